#include "loaded_module.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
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

void* openLibrary(const std::string& path, std::string& why) {
    HMODULE handle = ::LoadLibraryW(wide(path).c_str());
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
void* openLibrary(const std::string& path, std::string& why) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : "unknown reason";
    }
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

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    std::string why;
    handle_ = openLibrary(checkedModuleFile(path), why);
    if (!handle_) throw BadInput("module '" + path + "' does not load: " + why);
}

LoadedModule::~LoadedModule() {
    if (handle_) closeLibrary(handle_);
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
