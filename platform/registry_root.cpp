#if !defined(_WIN32)

#include "registry_root.h"

#include <cstdlib>

namespace platform {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

}  // namespace

RegistryRoot registryRoot() {
    const std::string root = environment("DD_REGISTRY_ROOT");
    if (!root.empty()) {
        if (absolute(root)) return {root, {}};
        return {{}, "DD_REGISTRY_ROOT is not an absolute path"};
    }
    std::string data = environment("XDG_DATA_HOME");
    if (!absolute(data)) {
        const std::string home = environment("HOME");
        if (!absolute(home)) return {{}, "DD_REGISTRY_ROOT is not set and HOME is not an absolute path"};
        data = home + "/.local/share";
    }
    return {data + "/dd-registry", {}};
}

}  // namespace platform

#endif
