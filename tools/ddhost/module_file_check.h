// The module file as the loader will read it, checked before it is loaded: a
// damaged file must be refused on one line, not crash the loader. What the
// check covers, and the damage it cannot see, is listed in README.md ("The
// command-line host").
#pragma once

#include <string>

#if !defined(_WIN32)
#include "descriptor.h"
#endif

namespace ddhost {

// A module file, checked through a descriptor held open until the file is
// loaded, so that the load can confirm that its path still names the file
// checked. Where there is no ELF check (Windows), the system's loader alone
// checks, and nothing is held open.
class CheckedModuleFile {
public:
    // Throws BadInput when the file cannot be what the loader maps.
    explicit CheckedModuleFile(const std::string& path);

    // The path as the user gave it.
    const std::string& path() const { return path_; }
    // The name to hand to the loader: the path, made absolute against the
    // current folder, "." steps and doubled slashes left out, with its links
    // and ".." steps kept (on Windows, a bare file name with ".\" before it),
    // so that a bare file name stands for the file in the current folder, not
    // for a search of the library path, and the module names itself by the
    // path it was given.
    const std::string& loaderName() const { return loaderName_; }
    // The open file; -1 where none is held.
    int descriptor() const;
    // Whether the loader's name still leads to the file checked (the same
    // device and inode); true where nothing is held.
    bool stillNamed() const;

private:
    std::string path_, loaderName_;
#if !defined(_WIN32)
    platform::Descriptor descriptor_;
#endif
};

}  // namespace ddhost
