// The module file as the loader will read it, checked before it is loaded: a
// damaged file must be refused on one line, not crash the loader. What the
// check covers, and the damage it cannot see, is listed in README.md ("The
// command-line host").
#pragma once

#include <string>
#include <utility>

namespace ddhost {

// A module file, checked and held open until it is loaded and unloaded, so
// that the file loaded is the file checked, whatever happens to its path
// meanwhile. Where there is no ELF check (Windows), the system's loader
// alone checks, and nothing is held open.
class CheckedModuleFile {
public:
    // Throws BadInput when the file cannot be what the loader maps.
    explicit CheckedModuleFile(const std::string& path);
    ~CheckedModuleFile();
    CheckedModuleFile(CheckedModuleFile&& other) noexcept
        : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}
    CheckedModuleFile(const CheckedModuleFile&) = delete;
    CheckedModuleFile& operator=(const CheckedModuleFile&) = delete;
    CheckedModuleFile& operator=(CheckedModuleFile&&) = delete;

    // The path as the user gave it.
    const std::string& path() const { return path_; }
    // The open file; -1 where none is held.
    int descriptor() const { return descriptor_; }
    // The name to hand to the loader: the open file where one is held; else
    // the path, a bare file name standing for the file in the current folder,
    // not for a search of the library path.
    std::string loaderName() const;
    // Moves the open file to a higher descriptor, whose name the loader has
    // not seen; false when there is none.
    bool moveUp();

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace ddhost
