// The module file, loaded with dlopen (LoadLibrary on Windows) and closed
// when the last user is gone.
#pragma once

#include <string>

namespace ddhost {

class LoadedModule {
public:
    // Throws BadInput when the file is damaged or does not load.
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const std::string& path() const { return path_; }
    // The export of that name, or null when the module has none.
    void* find(const char* name) const;
    // The export of that name; throws BadInput when the module has none.
    template <class Fn>
    Fn require(const char* name) const {
        return reinterpret_cast<Fn>(requireSymbol(name));
    }

    // The module file beside the running executable.
    static std::string besideExecutable();

private:
    void* requireSymbol(const char* name) const;
    std::string path_;
    void* handle_ = nullptr;
};

}  // namespace ddhost
