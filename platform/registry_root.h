// Where the file-kept registry of POSIX systems lives. The module reads it
// to keep its registry there; ddhost reads it to tell a user where to look
// when a registration fails. One rule for both, so that they never disagree.
#pragma once

#if !defined(_WIN32)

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

}  // namespace platform

#endif
