// The module file, loaded with dlopen (LoadLibrary on Windows) and closed
// when the last user is gone: the LoadedModule, or an object the module made.
#pragma once

#include <memory>
#include <string>

#include "attribute_calculation.h"
#include "module_file_check.h"

namespace ddhost {

// Releases a module object through place 0 while the module's code is still
// loaded, then lets go of its share of the module.
struct ReleaseBeforeUnload {
    std::shared_ptr<const void> module;
    template <class Interface>
    void operator()(Interface* object) const {
        ReleaseThroughPlace0()(object);
    }
};
// A module object that keeps its module loaded until it is released.
template <class Interface>
using LoadedObject = std::unique_ptr<Interface, ReleaseBeforeUnload>;

class LoadedModule {
public:
    // Throws BadInput when the file is damaged or does not load.
    explicit LoadedModule(const std::string& path);
    // Loads the file that was checked by its path, once that path is
    // confirmed to name it still; throws BadInput when another file has
    // taken its place or it does not load.
    explicit LoadedModule(CheckedModuleFile file);
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // The path as the user gave it.
    const std::string& path() const { return path_; }
    // The name the loader was given, by which the module names itself.
    const std::string& loadedPath() const { return loadedPath_; }
    // The export of that name, or null when the module has none.
    void* find(const char* name) const;
    // The export of that name; throws BadInput when the module has none.
    template <class Fn>
    Fn require(const char* name) const {
        return reinterpret_cast<Fn>(requireSymbol(name));
    }
    // The object that the export of that name makes, null when it makes
    // none; throws BadInput when the module has no such export.
    template <class Interface>
    LoadedObject<Interface> create(const char* name) const {
        using Create = Interface* (*)();
        return LoadedObject<Interface>(require<Create>(name)(), ReleaseBeforeUnload{library_});
    }

    // The module file beside the running executable; throws BadInput when
    // the executable's own path cannot be read.
    static std::string besideExecutable();

private:
    void* requireSymbol(const char* name) const;
    std::string path_, loadedPath_;
    std::shared_ptr<const void> library_;  // the loaded library
    void* handle_ = nullptr;               // the library's, while library_ holds it
};

}  // namespace ddhost
