/*
 * Loads a checked module file through the platform loader and looks up its exports by name. The
 * constructor confirms the checked file still sits at its path, opens it, and keeps the handle in
 * a shared pointer whose deleter closes the library. Objects made by the module hold copies of
 * that pointer, so the library stays loaded until they and the LoadedModule are gone.
 * besideExecutable builds the default module path from the running program's directory.
 */
#include "loaded_module.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate text, which LocalFree releases.
    // When no message exists, length is 0 and the text reads "error <code>".
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string why = length ? utf8(std::wstring(text, length)) : "error " + std::to_string(code);
    ::LocalFree(text);
    return why;
}

void* openLibrary(const std::string& name, const std::string&, std::string& why) {
    HMODULE handle = ::LoadLibraryW(wide(name).c_str());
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
        // When the path is longer than the buffer, GetModuleFileNameW fills the buffer and returns
        // its size, so the loop doubles the buffer (260, 520, ...) until n is less than the size.
        // A return of 0 gives an empty path.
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
    if (name == path) return why;
    // Each search resumes past the inserted path, so a path that itself contains the name is not
    // replaced again. For example, with name "m.so" and path "./lib/m.so", the next search starts
    // after "./lib/m.so".
    for (std::size_t at = why.find(name); at != std::string::npos; at = why.find(name, at + path.size()))
        why.replace(at, name.size(), path);
    return why;
}

void* openLibrary(const std::string& name, const std::string& path, std::string& why) {
    // RTLD_NOW resolves every undefined symbol at load time, so a missing dependency fails here
    // with the loader's message instead of at the first call.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) why = loaderError(name, path);
    return handle;
}

void closeLibrary(void* handle) { dlclose(handle); }

void* librarySymbol(void* handle, const char* name) { return dlsym(handle, name); }

// Where /proc is not mounted (a chroot, some containers) the executable's
// path cannot be read; a module given by path still loads.
std::string executablePath() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        throw BadInput(std::string("cannot find the module beside the program: /proc/self/exe does not read (") +
                       std::strerror(errno) + ")");
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

constexpr const char* kSeparators = "/";
#endif

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : LoadedModule(CheckedModuleFile(path)) {}

LoadedModule::LoadedModule(CheckedModuleFile file) : path_(file.path()), loadedPath_(file.loaderName()) {
    // A file put at the path since the check is refused; one put there after
    // this confirmation, or rewritten in place, is loaded unchecked, as by
    // any host.
    if (!file.stillNamed())
        throw BadInput("module '" + path_ + "' does not load: the path no longer leads to the file checked");
    std::string why;
    void* const handle = openLibrary(loadedPath_, path_, why);
    if (!handle) throw BadInput("module '" + path_ + "' does not load: " + why);
    // The deleter closes the library once the last holder lets go. handle_ keeps the raw handle
    // for symbol lookups without touching the count.
    library_ = std::shared_ptr<void>(handle, closeLibrary);
    handle_ = handle;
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
    // A path without a separator yields ".", so the module is looked for in the current directory.
    // For example, "/usr/bin/ddhost" gives "/usr/bin/" followed by the module file name.
    const std::string dir = separator == std::string::npos ? std::string(".") : self.substr(0, separator);
    return dir + kSeparators[0] + DDHOST_MODULE_FILE;
}

}  // namespace ddhost
