// Where the file-kept registry of POSIX systems lives, how it lays out its
// keys, and the lock its writers take. The module reads these to keep its
// registry there; ddhost reads them to tell a user where to look, and why a
// change failed. One rule for both, so that they never disagree.
#pragma once

#if !defined(_WIN32)

#include <sys/stat.h>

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

// The names in the root: the writers' lock file and the one hive.
constexpr const char* kRegistryLockName = "registry.lock";
constexpr const char* kRegistryHiveName = "HKEY_LOCAL_MACHINE";

// The file in the root that every change to the registry locks, one change
// at a time.
std::string registryLockFile(const std::string& folder);

// How long a change waits for the lock before it fails as busy: while one
// holding lasts without a break, and in all while other writers take their
// turns before it.
constexpr std::chrono::seconds kRegistryLockWait{5};
constexpr std::chrono::seconds kRegistryTotalWait{20};

// Why what stands at the lock file's name cannot be the lock file (no
// regular file, or one with other names as well, which locking would
// change), described; empty when it can.
std::string lockFileProblem(const struct stat& info);

// Whether another process holds the lock of the registry in folder now.
bool registryBusy(const std::string& folder);

// The directory name that a key name is kept under. A key path is split on
// backslashes only; every other character belongs to the name, and the
// characters that a file name cannot carry or that the layout reserves are
// written as %XX, so that a name such as "A / B...C" stays one directory.
std::string registryKeyName(const std::string& name);

}  // namespace platform

#endif
