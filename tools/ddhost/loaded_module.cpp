#include "loaded_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "bad_input.h"
#include "module_file_check.h"

namespace ddhost {

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    handle_ = dlopen(checkedModuleFile(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        throw BadInput("module '" + path + "' does not load: " + (why ? why : "unknown reason"));
    }
}

LoadedModule::~LoadedModule() {
    if (handle_) dlclose(handle_);
}

void* LoadedModule::find(const char* name) const { return dlsym(handle_, name); }

void* LoadedModule::requireSymbol(const char* name) const {
    void* symbol = find(name);
    if (!symbol) throw BadInput("module '" + path_ + "' lacks the export " + name);
    return symbol;
}

std::string LoadedModule::besideExecutable() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string self = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
    const std::size_t slash = self.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : self.substr(0, slash);
    return dir + "/" + DDHOST_MODULE_FILE;
}

}  // namespace ddhost
