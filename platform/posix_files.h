// Directory helpers shared by the POSIX module-file lookup and the file-kept
// registry.
#pragma once

#if !defined(_WIN32)

#include <string>

namespace platform {

enum class EntryKind { any, directory };

// Searches directory for name; an entry of exactly that spelling wins,
// otherwise the first entry equal but for ASCII letter case. Gives the
// entry's stored spelling.
bool findInDirectory(const std::string& directory, const std::string& name, EntryKind kind,
                     std::string& storedName);

bool equalIgnoringCase(const std::string& a, const char* b);

bool isDirectory(const std::string& path);

}  // namespace platform

#endif
