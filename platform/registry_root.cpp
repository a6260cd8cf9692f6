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
    std::string problem = unusable("DD_REGISTRY_ROOT", root) + ", ";
    if (!data.empty()) problem += unusable("XDG_DATA_HOME", data) + " and ";
    return {{}, problem + unusable("HOME", home)};
}

std::string registryLockFile(const std::string& folder) { return folder + "/registry.lock"; }

bool registryBusy(const std::string& folder) {
    const Descriptor lock(::open(registryLockFile(folder).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!lock) return false;
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno == EWOULDBLOCK;
    return false;  // closing the descriptor lets the lock go again
}

}  // namespace platform

#endif
