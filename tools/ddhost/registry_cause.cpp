#if !defined(_WIN32)

#include "registry_cause.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "registry_root.h"

namespace ddhost {

namespace {

// The folder that a change to the entry writes in and this user may not:
// the one that would make the root, the root itself (the lock file), and
// below it the deepest key there is on the way to the entry, which a
// register makes the rest in or writes the values into, or the entry and
// the key above it, which an unregister takes the entry out of. Empty when
// this user may write in them all.
std::string unwritableFolder(const RegistrationAttempt& attempt) {
    std::vector<std::string> folders;
    std::string above = attempt.folder;
    struct stat info {};
    while (::stat(above.c_str(), &info) != 0 && errno == ENOENT && above != "/")
        above = above.find_last_of('/') == 0 ? "/" : above.substr(0, above.find_last_of('/'));
    folders.push_back(above);
    const std::string entry = platform::registryKeyFolder(attempt.folder, attempt.entryKey);
    if (attempt.unregistering) {
        folders.push_back(entry.substr(0, entry.find_last_of('/')));
        folders.push_back(entry);
    } else {
        std::string deepest = entry;
        while (deepest.size() > attempt.folder.size() && ::stat(deepest.c_str(), &info) != 0)
            deepest = deepest.substr(0, deepest.find_last_of('/'));
        folders.push_back(deepest);
    }
    for (const std::string& folder : folders)
        if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(folder.c_str(), W_OK | X_OK) != 0)
            return folder;
    return std::string();
}

// Whether the key folder holds keys of its own: directories, not links,
// whose names are no value's ("@...") and not the layout's own (".").
bool hasSubKeys(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return false;
    bool any = false;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (name[0] == '.' || name[0] == '@') continue;
        any = any || (::lstat((folder + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    }
    ::closedir(listing);
    return any;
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
    const std::string unwritable = unwritableFolder(attempt);
    if (!unwritable.empty()) return "not writable by this user: " + unwritable;
    if (lockThere && ::access(lock.c_str(), R_OK | W_OK) != 0)
        return std::string(platform::kRegistryLockName) + " refused: it is another user's";
    // Only a change that waited out the lock fails that late, and then
    // someone holds it still.
    if (attempt.took >= platform::kRegistryLockWait && platform::registryBusy(attempt.folder))
        return "busy: another process is changing it";
    if (attempt.unregistering && hasSubKeys(platform::registryKeyFolder(attempt.folder, attempt.entryKey)))
        return "the entry has keys of its own";
    return std::string();
}

}  // namespace ddhost

#endif
