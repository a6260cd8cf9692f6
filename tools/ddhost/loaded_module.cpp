#include "loaded_module.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cctype>
#endif

#include <vector>

#include "bad_input.h"
#include "module_file_check.h"
#include "wide_text.h"

namespace ddhost {

namespace {

#if defined(_WIN32)
std::string lastError() {
    const DWORD code = ::GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string why = length ? utf8(std::wstring(text, length)) : "error " + std::to_string(code);
    ::LocalFree(text);
    return why;
}

void* openLibrary(CheckedModuleFile& file, std::string& why) {
    HMODULE handle = ::LoadLibraryW(wide(file.loaderName()).c_str());
    if (!handle) why = lastError();
    return reinterpret_cast<void*>(handle);
}

void closeLibrary(void* handle) { ::FreeLibrary(reinterpret_cast<HMODULE>(handle)); }

void* librarySymbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(reinterpret_cast<HMODULE>(handle), name));
}

std::string executablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return std::string();
        if (n < buffer.size()) return utf8(std::wstring(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
}

constexpr const char* kSeparators = "\\/";
#else
// The loader's words, with the file named as the user named it.
std::string loaderError(const std::string& name, const std::string& path) {
    const char* error = dlerror();
    std::string why = error ? error : "unknown reason";
    for (std::size_t at = why.find(name); at != std::string::npos; at = why.find(name, at)) {
        const std::size_t end = at + name.size();
        if (end < why.size() && std::isdigit(static_cast<unsigned char>(why[end]))) {  // another descriptor
            at = end;
            continue;
        }
        why.replace(at, name.size(), path);
        at += path.size();
    }
    return why;
}

// Whether the loader already holds an object under this name: one loaded
// before through a descriptor of the same number, which a module that cannot
// be unloaded keeps for the life of the process. The loader hands that
// object back for the name, whatever file the descriptor now has open. An
// object the loader holds because it is the same file is no such case: it is
// the file checked.
bool nameTaken(const std::string& name) {
    void* resident = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!resident) return false;
    link_map* map = nullptr;
    const bool taken = ::dlinfo(resident, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr ||
                       name == map->l_name;
    dlclose(resident);
    return taken;
}

// Loads the file checked through its open descriptor, under a name the
// loader has not seen; the loader opens no path that could meanwhile name
// another file. (Device and inode of the loaded mapping would not do for a
// confirmation: on an overlay file system the mapping shows the file below,
// the descriptor the overlay's.)
void* openLibrary(CheckedModuleFile& file, std::string& why) {
    while (nameTaken(file.loaderName())) {
        if (!file.moveUp()) {
            why = "no descriptor is free for a name the loader has not seen";
            return nullptr;
        }
    }
    const std::string name = file.loaderName();
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) why = loaderError(name, file.path());
    return handle;
}

void closeLibrary(void* handle) { dlclose(handle); }

void* librarySymbol(void* handle, const char* name) { return dlsym(handle, name); }

std::string executablePath() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
}

constexpr const char* kSeparators = "/";
#endif

// The library and the file it was loaded from, held open until the library
// is closed.
struct LoadedLibrary {
    explicit LoadedLibrary(CheckedModuleFile checked) : file(std::move(checked)) {}
    ~LoadedLibrary() {
        if (handle) closeLibrary(handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    CheckedModuleFile file;
    void* handle = nullptr;
};

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : LoadedModule(CheckedModuleFile(path)) {}

LoadedModule::LoadedModule(CheckedModuleFile file) : path_(file.path()) {
    const auto library = std::make_shared<LoadedLibrary>(std::move(file));
    std::string why;
    library->handle = openLibrary(library->file, why);
    if (!library->handle) throw BadInput("module '" + path_ + "' does not load: " + why);
    handle_ = library->handle;
    library_ = library;
}

void* LoadedModule::find(const char* name) const { return librarySymbol(handle_, name); }

void* LoadedModule::requireSymbol(const char* name) const {
    void* symbol = find(name);
    if (!symbol) throw BadInput("module '" + path_ + "' lacks the export " + name);
    return symbol;
}

std::string LoadedModule::besideExecutable() {
    const std::string self = executablePath();
    const std::size_t separator = self.find_last_of(kSeparators);
    const std::string dir = separator == std::string::npos ? std::string(".") : self.substr(0, separator);
    return dir + kSeparators[0] + DDHOST_MODULE_FILE;
}

}  // namespace ddhost
