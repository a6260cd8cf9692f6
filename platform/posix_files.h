// Directory helpers shared by the POSIX module-file lookup and the file-kept
// registry.
#pragma once

#if !defined(_WIN32)

#include <cstdint>
#include <mutex>
#include <string>

namespace platform {

enum class EntryKind { any, directory };

// Searches directory for name; an entry of exactly that spelling wins,
// otherwise the first entry equal but for ASCII letter case. Gives the
// entry's stored spelling.
bool findInDirectory(const std::string& directory, const std::string& name, EntryKind kind,
                     std::string& storedName);

// Whether two names are equal but for ASCII letter case (kept with the
// registry's key rules, in registry_keys.cpp).
bool equalIgnoringCase(const std::string& a, const char* b);

bool isDirectory(const std::string& path);

// What the search for stored names reads of the file system, so that a test
// can count the directory scans.
class Directories {
public:
    struct Identity {
        std::uint64_t device = 0, inode = 0;
        bool operator==(const Identity& o) const { return device == o.device && inode == o.inode; }
    };
    virtual ~Directories() = default;
    // One scan of directory, as findInDirectory for any kind of entry.
    virtual bool find(const std::string& directory, const std::string& name, std::string& storedName) = 0;
    // The entry that path names (a last symbolic link itself); false when none.
    virtual bool identify(const std::string& path, Identity& identity) = 0;
};

Directories& systemDirectories();

// The stored spelling of an absolute path's last component, each directory
// on the way looked up in the stored directory before it (ModuleFiles::
// findStoredName). The start-up asks for every prefix of a path in turn, so
// a path that continues the one asked before goes on from where that one
// ended: k components cost k lookups, not a walk from the root for each.
// A component that exists as spelled needs no scan.
class StoredNames {
public:
    explicit StoredNames(Directories& directories) : directories_(directories) {}
    bool find(const std::string& path, std::string& storedName);

private:
    bool lookUp(const std::string& directory, const std::string& name, std::string& storedName);
    Directories& directories_;
    std::mutex mutex_;
    std::string lastPath_, lastStored_;  // the last path found, and its stored spelling
};

}  // namespace platform

#endif
