// Module file name and stored component names on POSIX systems: the dynamic
// loader names the module, a directory search gives a component's spelling.
#if !defined(_WIN32)

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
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
        std::string name;
        if (::dladdr(reinterpret_cast<void*>(&moduleAnchor), &info) != 0 && info.dli_fname != nullptr)
            name = info.dli_fname;
        // A module loaded by a relative name is reported as loaded: make it
        // absolute against the directory the load happened in.
        if (!name.empty() && name[0] != '/') {
            const std::string directory = currentDirectory();
            name = directory.empty() ? std::string() : directory + (directory.back() == '/' ? "" : "/") + name;
        }
        if (name.empty()) {
            buffer[0] = '\0';
            return 0;
        }
        if (name.size() >= size) {
            std::memcpy(buffer, name.data(), size - 1);
            buffer[size - 1] = '\0';
            return size;
        }
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return static_cast<std::uint32_t>(name.size());
    }

    bool findStoredName(const std::string& path, std::string& storedName) override {
        return names.find(path, storedName);
    }

private:
    StoredNames names{systemDirectories()};
};

class SystemDirectories final : public Directories {
public:
    bool find(const std::string& directory, const std::string& name, std::string& storedName) override {
        return findInDirectory(directory, name, EntryKind::any, storedName);
    }
    bool identify(const std::string& path, Identity& identity) override {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return false;
        identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
        return true;
    }
};

std::string within(const std::string& directory, const std::string& name) {
    return directory.empty() || directory == "/" ? "/" + name : directory + "/" + name;
}

// The name with the case of every ASCII letter turned.
std::string turnedCase(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace

Directories& systemDirectories() {
    static SystemDirectories directories;
    return directories;
}

bool StoredNames::find(const std::string& path, std::string& storedName) {
    if (path.empty() || path[0] != '/') return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t slash = path.rfind('/');
    const std::string reportedDirectory = path.substr(0, slash);

    // The directories on the way may be spelled in another case too.
    std::string directory;  // stored spelling; empty for the root
    if (!reportedDirectory.empty() && reportedDirectory == lastPath_) {
        directory = lastStored_;
    } else {
        for (std::size_t start = 1; start <= slash;) {
            const std::size_t end = path.find('/', start);
            std::string stored;
            if (!lookUp(directory, path.substr(start, end - start), stored)) return false;
            directory = within(directory, stored);
            start = end + 1;
        }
    }
    const bool found = lookUp(directory, path.substr(slash + 1), storedName);
    lastPath_ = found ? path : std::string();
    lastStored_ = found ? within(directory, storedName) : std::string();
    return found;
}

// A scan prefers the entry of exactly the name's spelling, so where one
// exists the scan is not needed. A directory that ignores letter case finds
// an entry under any spelling: there the name with its case turned reaches
// the same entry, and only a scan tells the stored spelling.
bool StoredNames::lookUp(const std::string& directory, const std::string& name, std::string& storedName) {
    if (name.empty()) return false;
    const std::string spelled = within(directory, name);
    const std::string turned = turnedCase(name);
    Directories::Identity entry, variant;
    if (directories_.identify(spelled, entry) &&
        (turned == name || !directories_.identify(within(directory, turned), variant) || !(variant == entry))) {
        storedName = name;
        return true;
    }
    return directories_.find(directory.empty() ? "/" : directory, name, storedName);
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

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
