// How the file-kept registry of POSIX systems reads its keys: which entries
// of a key's directory are keys, and how a key is found by name (any ASCII
// letter case, its stored spelling, never through a link). The registry
// reads its keys by these; ddhost reads them to name why a change failed, so
// that both find and count the same keys. The layout is in posix_registry.cpp.
#pragma once

#if !defined(_WIN32)

#include <string>
#include <vector>

#include "descriptor.h"
#include "platform.h"

namespace platform {

// The directory names of a backslash-separated key path, every one checked
// before anything is made; false when a name cannot be a key.
bool keyDirectoryNames(const char* subKey, std::vector<std::string>& names);

// A system call's failure: notFound only where the entry looked for is not
// there.
Registry::Status failure(int error);

// The root directory; the root is the user's setting, so a link there is
// followed.
Registry::Status openRoot(const std::string& root, Descriptor& folder);

// A directory inside the hive, never reached through a link.
Registry::Status openChild(int parent, const std::string& name, Descriptor& child);

// The hive of the registry in root.
Registry::Status openHive(const std::string& root, Descriptor& hive);

// The names in an open directory but "." and "..".
Registry::Status listEntries(int folder, std::vector<std::string>& names);

// Whether an entry's name can be a sub key's: a value's ("@...") and this
// layout's own (".") never are.
bool keyName(const std::string& name);

// The stored name of the sub key name in folder: an entry of exactly that
// spelling wins, otherwise the first equal but for ASCII letter case, as in
// the system registry. A link at a key's place is refused. An entry gone
// since the listing is passed over: opening a key takes no lock, so a delete
// may take one away meanwhile.
Registry::Status findSubKey(int folder, const std::string& name, std::string& stored);

// Opens the sub key name of folder in place of folder.
Registry::Status openSubKey(Descriptor& folder, const std::string& name, std::string& stored);

// Whether the key open at folder has keys of its own.
Registry::Status hasSubKeys(int folder, bool& any);

// The folders of the key at keyPath (backslash-separated, below
// HKEY_LOCAL_MACHINE) in the registry in folder, as the registry finds them:
// the hive's first, then one for each key on the way, in its stored
// spelling; as deep as they are there, so none where there is no hive.
std::vector<std::string> registryKeyFolders(const std::string& folder, const std::string& keyPath);

// Whether the key directory keyFolder has keys of its own as the registry
// counts them; false where it cannot be read.
bool registryKeyHasSubKeys(const std::string& keyFolder);

}  // namespace platform

#endif
