/*
 * Finds the file-kept registry's keys on POSIX systems by walking directories down from the root's
 * hive, holding one open descriptor at a time. A key path is first split into directory names and
 * escaped, with every part checked before any lookup. Each name is then looked up in the listing
 * of the directory already open, and the match is opened relative to that directory, replacing it.
 * registryKeyFolders records the stored spelling of each step as a path, and registryKeyHasSubKeys
 * counts the directories a key holds, passing over value and layout entries.
 */
#if !defined(_WIN32)

#include "registry_keys.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "posix_files.h"
#include "registry_root.h"

namespace platform {

using Status = Registry::Status;

bool keyDirectoryNames(const char* subKey, std::vector<std::string>& names) {
    if (subKey == nullptr) return false;
    const std::string path = subKey;
    // An empty path gives no names and true; names is only appended to, and on false it keeps the
    // names pushed before the bad part.
    for (std::size_t start = 0; !path.empty();) {
        const std::size_t end = path.find('\\', start);
        // For the last part end is npos, and substr clamps the count to the rest:
        // "Software\\Vendor" gives "Software" (0 to 8), then "Vendor" from 9 on. A doubled or
        // trailing backslash leaves an empty part, which fails.
        const std::string name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") return false;
        names.push_back(registryKeyName(name));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

Status failure(int error) { return error == ENOENT ? Status::notFound : Status::failed; }

Status openRoot(const std::string& root, Descriptor& folder) {
    folder.reset(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder ? Status::ok : failure(errno);
}

Status openChild(int parent, const std::string& name, Descriptor& child) {
    // O_DIRECTORY and O_NOFOLLOW make a plain file or a link under that name fail with an errno
    // other than ENOENT, so it counts as failed, not notFound.
    child.reset(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return child ? Status::ok : failure(errno);
}

Status openHive(const std::string& root, Descriptor& hive) {
    Descriptor base;
    const Status status = openRoot(root, base);
    // base is closed when it goes out of scope; the hive's descriptor stays open on its own.
    return status == Status::ok ? openChild(base.get(), kRegistryHiveName, hive) : status;
}

Status listEntries(int folder, std::vector<std::string>& names) {
    // A descriptor of its own: duplicates share one read position.
    Descriptor own(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!own) return Status::failed;
    DIR* listing = ::fdopendir(own.get());
    // On this failure own still holds the descriptor and closes it.
    if (listing == nullptr) return Status::failed;
    own.release();  // closed with the listing
    // readdir returns null both at the end and on an error, so only a changed errno tells the two
    // apart.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    const bool complete = errno == 0;
    return ::closedir(listing) == 0 && complete ? Status::ok : Status::failed;
}

// Only the first character decides: "@Default" and ".meta" are never keys.
bool keyName(const std::string& name) { return name[0] != '.' && name[0] != '@'; }

Status findSubKey(int folder, const std::string& name, std::string& stored) {
    std::vector<std::string> names;
    if (listEntries(folder, names) != Status::ok) return Status::failed;
    Status found = Status::notFound;
    for (const std::string& entry : names) {
        const bool exact = entry == name;
        // Once a case match is kept, other case matches are skipped, but an exact spelling is
        // still sought and replaces it: for "Run" among "RUN", "run", "Run", "RUN" is kept, "run"
        // skipped, and "Run" wins and ends the search.
        if (!exact && (found == Status::ok || !equalIgnoringCase(name, entry.c_str()))) continue;
        struct stat info {};
        if (::fstatat(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            return Status::failed;
        }
        // A link fails the whole lookup, even when it is only a case match.
        if (S_ISLNK(info.st_mode)) return Status::failed;
        if (!S_ISDIR(info.st_mode)) continue;
        stored = entry;
        found = Status::ok;
        if (exact) break;
    }
    return found;
}

Status openSubKey(Descriptor& folder, const std::string& name, std::string& stored) {
    Status status = findSubKey(folder.get(), name, stored);
    Descriptor child;
    // The child is opened by its stored spelling, not by the name asked for.
    if (status == Status::ok) status = openChild(folder.get(), stored, child);
    // On any failure folder keeps the parent, so a caller can stop at the deepest key it reached.
    if (status == Status::ok) folder = std::move(child);
    return status;
}

Status hasSubKeys(int folder, bool& any) {
    std::vector<std::string> names;
    if (listEntries(folder, names) != Status::ok) return Status::failed;
    any = false;
    for (const std::string& name : names) {
        struct stat info {};
        if (!keyName(name)) continue;
        // Unlike findSubKey, an entry gone since the listing fails the whole count here.
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return Status::failed;
        // The stat does not follow links, so a link to a directory is never counted as a key.
        any = any || S_ISDIR(info.st_mode);
    }
    return Status::ok;
}

std::vector<std::string> registryKeyFolders(const std::string& folder, const std::string& keyPath) {
    std::vector<std::string> folders, names;
    Descriptor key;
    if (!keyDirectoryNames(keyPath.c_str(), names) || openHive(folder, key) != Status::ok) return folders;
    folders.push_back(folder + "/" + kRegistryHiveName);
    for (const std::string& name : names) {
        std::string stored;
        // The walk stops at the first key that is not there: for "Software\\Missing\\X" with only
        // Software present, the result is the hive's folder and the folder of Software.
        if (openSubKey(key, name, stored) != Status::ok) break;
        folders.push_back(folders.back() + "/" + stored);
    }
    return folders;
}

bool registryKeyHasSubKeys(const std::string& keyFolder) {
    // A link at keyFolder itself fails the open, which yields false.
    const Descriptor key(::open(keyFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    bool any = false;
    return key && hasSubKeys(key.get(), any) == Status::ok && any;
}

// Kept with the key rules, which ddhost compiles as well: the module-file
// lookup compares names by the same rule.
bool equalIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    // Both strings must end together, so "abc" against "ABCD" is false; only A to Z are folded,
    // and other bytes must match exactly.
    return i == a.size() && b[i] == '\0';
}

}  // namespace platform

#endif
