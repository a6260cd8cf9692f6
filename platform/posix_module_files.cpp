// Module file name and stored component names on POSIX systems: the dynamic
// loader names the module, a directory search gives a component's spelling.
#if !defined(_WIN32)

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "posix_files.h"
#include "platform.h"

namespace platform {

namespace {

// Any address inside this module lets the loader tell which file it came from.
void moduleAnchor() {}

std::string currentDirectory() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

class PosixModuleFiles final : public ModuleFiles {
public:
    PathSyntax pathSyntax() const override { return {'/', 0}; }

    std::uint32_t moduleFileName(char* buffer, std::uint32_t size) override {
        if (buffer == nullptr || size == 0) return 0;
        Dl_info info{};
        if (::dladdr(reinterpret_cast<void*>(&moduleAnchor), &info) == 0 || info.dli_fname == nullptr ||
            info.dli_fname[0] == '\0') {
            buffer[0] = '\0';
            return 0;
        }
        // A module loaded by a relative name is reported as loaded: make it
        // absolute against the directory the load happened in.
        std::string name = info.dli_fname;
        if (name[0] != '/') {
            const std::string directory = currentDirectory();
            if (directory.empty()) {
                buffer[0] = '\0';
                return 0;
            }
            name = directory + (directory.back() == '/' ? "" : "/") + name;
        }
        if (name.size() >= size) {
            std::memcpy(buffer, name.data(), size - 1);
            buffer[size - 1] = '\0';
            return size;
        }
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return static_cast<std::uint32_t>(name.size());
    }

    // The directories on the way may be spelled in another case too, so each
    // component is looked up in the stored directory before it, from the root.
    bool findStoredName(const std::string& path, std::string& storedName) override {
        if (path.empty() || path[0] != '/') return false;
        std::string directory;
        for (std::size_t start = 1; start <= path.size();) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            if (!findInDirectory(directory.empty() ? "/" : directory, path.substr(start, end - start), EntryKind::any,
                                 storedName))
                return false;
            directory += "/" + storedName;
            start = end + 1;
        }
        return true;
    }
};

}  // namespace

bool findInDirectory(const std::string& directory, const std::string& name, EntryKind kind,
                     std::string& storedName) {
    if (name.empty()) return false;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (kind == EntryKind::directory && !isDirectory(directory + "/" + entry->d_name)) continue;
        if (name == entry->d_name) {  // the exact spelling wins over a case variant
            storedName = entry->d_name;
            found = true;
            break;
        }
        if (!found && equalIgnoringCase(name, entry->d_name)) {
            storedName = entry->d_name;
            found = true;
        }
    }
    ::closedir(dir);
    return found;
}

bool equalIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return i == a.size() && b[i] == '\0';
}

ModuleFiles& systemModuleFiles() {
    static PosixModuleFiles files;
    return files;
}

LoadTimeStart::LoadTimeStart(Application& application) {
    // No system entry point calls the application here; the library's own
    // initialisation reaches this object after the rest of the module state.
    application.initInstance();
}

}  // namespace platform

#endif
