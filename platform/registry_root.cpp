/*
 * Decides where the registry lives from the environment, names its lock file, tells whether that
 * lock is held now, and escapes key names into directory names. registryRoot tries
 * DD_REGISTRY_ROOT, then XDG_DATA_HOME, then HOME; when none serves, it returns an empty folder
 * and a text naming what is wrong with each setting. registryBusy takes the writers' flock without
 * blocking and lets it go again at once. registryKeyName is the escaping that keyDirectoryNames
 * applies to each part of a key path.
 */
#if !defined(_WIN32)

#include "registry_root.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

#include "descriptor.h"

namespace platform {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string unusable(const char* name, const std::string& value) {
    return std::string(name) + (value.empty() ? " is not set" : " is not an absolute path");
}

// A name's character that the layout writes as %XX: what a file name cannot
// carry, a value's mark "@", the escape itself, and a leading "." (the
// layout's own entries).
bool reserved(unsigned char c, bool first) {
    return c < 0x20 || c == 0x7F || c == '/' || c == '%' || c == '@' || (first && c == '.');
}

}  // namespace

RegistryRoot registryRoot() {
    const std::string root = environment("DD_REGISTRY_ROOT");
    if (!root.empty()) {
        if (absolute(root)) return {root, {}};
        return {{}, unusable("DD_REGISTRY_ROOT", root)};
    }
    const std::string data = environment("XDG_DATA_HOME");
    if (absolute(data)) return {data + "/dd-registry", {}};
    const std::string home = environment("HOME");
    if (absolute(home)) return {home + "/.local/share/dd-registry", {}};
    if (data.empty() && home.empty()) return {{}, "DD_REGISTRY_ROOT, XDG_DATA_HOME and HOME are not set"};
    // With DD_REGISTRY_ROOT unset, XDG_DATA_HOME "data" and HOME unset, this reads
    // "DD_REGISTRY_ROOT is not set, XDG_DATA_HOME is not an absolute path and HOME is not set".
    std::string problem = unusable("DD_REGISTRY_ROOT", root) + ", ";
    if (!data.empty()) problem += unusable("XDG_DATA_HOME", data) + " and ";
    return {{}, problem + unusable("HOME", home)};
}

std::string registryLockFile(const std::string& folder) { return folder + "/" + kRegistryLockName; }

std::string lockFileProblem(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    if (info.st_nlink > 1) return "it has " + std::to_string(info.st_nlink) + " names (hard links)";
    return std::string();
}

bool registryBusy(const std::string& folder) {
    // Whatever stands there, opening it neither blocks nor takes a terminal.
    const Descriptor lock(
        ::open(registryLockFile(folder).c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A lock file that is missing or cannot be opened counts as not busy.
    if (!lock) return false;
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno == EWOULDBLOCK;
    return false;  // closing the descriptor lets the lock go again
}

std::string registryKeyName(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Only the first character escapes a ".": ".x" becomes "%2Ex" while "x.y" stays, and "A/B"
        // becomes "A%2FB".
        if (reserved(c, i == 0)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace platform

#endif
