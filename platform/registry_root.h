// Where the file-kept registry of POSIX systems lives, and the lock its
// writers take. The module reads these to keep its registry there; ddhost
// reads them to tell a user where to look, and whether another process was
// changing the registry, when a registration fails. One rule for both, so
// that they never disagree.
#pragma once

#if !defined(_WIN32)

#include <chrono>
#include <string>

namespace platform {

struct RegistryRoot {
    std::string folder;   // absolute; empty when no root can be had
    std::string problem;  // why there is none, when folder is empty
};

// $DD_REGISTRY_ROOT, or else dd-registry under the user's data folder
// ($XDG_DATA_HOME, or $HOME/.local/share). A relative setting would make the
// registry follow the current folder: a relative DD_REGISTRY_ROOT leaves no
// root, a relative XDG_DATA_HOME or HOME is passed over.
RegistryRoot registryRoot();

// The file in the root that every change to the registry locks, one change
// at a time, and how long a change waits for it before it fails.
std::string registryLockFile(const std::string& folder);
constexpr std::chrono::seconds kRegistryLockWait{5};

// Whether another process holds the lock of the registry in folder now.
bool registryBusy(const std::string& folder);

}  // namespace platform

#endif
