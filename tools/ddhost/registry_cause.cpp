#if !defined(_WIN32)

#include "registry_cause.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "registry_keys.h"
#include "registry_root.h"

namespace ddhost {

namespace {

// The folders below the root on the way to the entry, as the registry finds
// them (its stored spelling, any letter case, no link followed).
struct WayToEntry {
    std::string deepest;        // the deepest there is; the root where there is no hive
    std::string parent, entry;  // the key above the entry and the entry; empty where not there
};

WayToEntry wayToEntry(const RegistrationAttempt& attempt) {
    WayToEntry way;
    // found holds the hive and then one folder for each key name, as deep as they are there.
    const std::vector<std::string> found = platform::registryKeyFolders(attempt.folder, attempt.entryKey);
    std::vector<std::string> names;
    if (!platform::keyDirectoryNames(attempt.entryKey.c_str(), names) || names.empty()) return way;
    way.deepest = found.empty() ? attempt.folder : found.back();
    if (found.size() >= names.size()) way.parent = found[names.size() - 1];
    if (found.size() > names.size()) way.entry = found.back();
    return way;
}

// The folder that a change to the entry writes in and this user may not:
// the one that would make the root, the root itself (the lock file), and
// below it the deepest key there is on the way to the entry, which a
// register makes the rest in or writes the values into, or the entry and
// the key above it, which an unregister takes the entry out of. Empty when
// this user may write in them all.
std::string unwritableFolder(const RegistrationAttempt& attempt, const WayToEntry& way) {
    std::vector<std::string> folders;
    std::string above = attempt.folder;
    struct stat info {};
    while (::stat(above.c_str(), &info) != 0 && errno == ENOENT && above != "/")
        above = above.find_last_of('/') == 0 ? "/" : above.substr(0, above.find_last_of('/'));
    folders.push_back(above);
    if (attempt.unregistering) {
        folders.push_back(way.parent);
        folders.push_back(way.entry);
    } else {
        folders.push_back(way.deepest);
    }
    for (const std::string& folder : folders)
        if (!folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
            ::access(folder.c_str(), W_OK | X_OK) != 0)
            return folder;
    return std::string();
}

// A run's time in seconds, to a tenth.
std::string seconds(std::chrono::steady_clock::duration took) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(took).count());
    return text;
}

}  // namespace

std::string registryFailureCause(const RegistrationAttempt& attempt) {
    const std::string lock = platform::registryLockFile(attempt.folder);
    struct stat info {};
    const bool lockThere = ::lstat(lock.c_str(), &info) == 0;
    if (lockThere) {
        const std::string problem = platform::lockFileProblem(info);
        if (!problem.empty()) return std::string(platform::kRegistryLockName) + " refused: " + problem;
    }
    const WayToEntry way = wayToEntry(attempt);
    const std::string unwritable = unwritableFolder(attempt, way);
    if (!unwritable.empty()) return "not writable by this user: " + unwritable;
    // Only its owner may open the lock file, so another user's is refused by
    // design; one of this user's own that it cannot open is no such refusal,
    // and is said as seen.
    if (lockThere && ::faccessat(AT_FDCWD, lock.c_str(), R_OK | W_OK, AT_EACCESS) != 0) {
        if (info.st_uid == ::geteuid()) return "not readable and writable by this user: " + lock;
        return std::string(platform::kRegistryLockName) + " refused: it is another user's";
    }
    if (attempt.unregistering && !way.entry.empty() && platform::registryKeyHasSubKeys(way.entry))
        return "the entry has keys of its own";
    // A change that ran as long as a wait for the lock may have failed for
    // it, or for another cause after others' turns: what was seen is said,
    // not taken for the cause.
    if (attempt.took >= platform::kRegistryLockWait && platform::registryBusy(attempt.folder))
        return "the lock was held by another process when ddhost looked, after a wait of " + seconds(attempt.took) +
               " s";
    return std::string();
}

}  // namespace ddhost

#endif
