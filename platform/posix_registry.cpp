// The registry on POSIX systems, kept as files under one root directory:
//
//   <root>/HKEY_LOCAL_MACHINE/<key>/<sub key>/...   one directory per key
//   <key directory>/@<value name>                    one file per value
//
// The root is the one registryRoot() names (registry_root.h). Key paths are
// split on backslashes only; every other character belongs to the key name, and the
// characters that a file name cannot carry or that this layout reserves are
// written as %XX, so that a name such as "A / B...C" stays one directory
// inside the root. A value file holds its type on the first line ("REG_SZ"
// or "REG_DWORD") and then the value's bytes as given; it is written to a
// temporary file (".value-<writer's process id>-XXXXXX") that is renamed over
// the old one, so a value is never seen half written. Names beginning with
// "." are this layout's own (temporary files, keys being deleted) and are
// never a key or a value.
#if !defined(_WIN32)

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform.h"
#include "posix_files.h"
#include "registry_root.h"

namespace platform {

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

constexpr const char* kLocalMachine = "HKEY_LOCAL_MACHINE";

bool reserved(unsigned char c, bool first) {
    return c < 0x20 || c == 0x7F || c == '/' || c == '%' || c == '@' || (first && c == '.');
}

std::string encode(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (reserved(c, i == 0)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A key name as its directory name; false for a name that cannot be a key.
bool keyDirectoryName(const std::string& name, std::string& directoryName) {
    if (name.empty() || name == "." || name == "..") return false;
    directoryName = encode(name);
    return true;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

constexpr const char* kTemporaryPrefix = ".value-";
constexpr std::size_t kTemporarySuffix = 6;  // the XXXXXX that mkstemp fills

// The process id in a temporary's name; 0 for another name.
pid_t temporaryWriter(const std::string& name) {
    const std::size_t prefix = std::char_traits<char>::length(kTemporaryPrefix);
    if (name.compare(0, prefix, kTemporaryPrefix) != 0) return 0;
    const std::size_t dash = name.find('-', prefix);
    if (dash == std::string::npos || dash == prefix || name.size() != dash + 1 + kTemporarySuffix) return 0;
    long long writer = 0;
    for (std::size_t i = prefix; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9' || writer > INT_MAX / 10) return 0;
        writer = writer * 10 + (name[i] - '0');
    }
    return writer <= INT_MAX ? static_cast<pid_t>(writer) : 0;
}

// A writer killed while writing leaves its temporary behind. The next write
// in the key removes those whose writer is gone, never one that a live
// writer may still rename.
void removeStaleTemporaries(const std::string& directory) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const pid_t writer = temporaryWriter(it->path().filename().string());
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

class FileRegistry final : public Registry {
public:
    // A registry never written has no directory yet: the first key created
    // makes it, so that opening or deleting in it leaves nothing behind.
    Status connectLocalMachine(Key& root) override {
        root = 0;
        const std::string base = registryRoot().folder;
        if (base.empty()) return Status::failed;
        const std::string hive = base + "/" + kLocalMachine;
        struct stat info {};
        if (::stat(hive.c_str(), &info) == 0 ? !S_ISDIR(info.st_mode) : errno != ENOENT) return Status::failed;
        root = remember({hive, true});
        return Status::ok;
    }

    Status createKey(Key parent, const char* subKey, Key& key) override { return walk(parent, subKey, true, key); }

    Status openKey(Key parent, const char* subKey, Key& key) override { return walk(parent, subKey, false, key); }

    Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                    std::uint32_t size) override {
        OpenKey open;
        if (!lookup(key, open) || (data == nullptr && size != 0)) return Status::failed;
        const std::string target = open.directory + "/@" + encode(name ? name : "");
        removeStaleTemporaries(open.directory);
        std::string temporary = open.directory + "/" + kTemporaryPrefix + std::to_string(::getpid()) + "-" +
                                std::string(kTemporarySuffix, 'X');
        const int fd = ::mkstemp(temporary.data());
        if (fd < 0) return Status::failed;
        const std::string header = type == ValueType::text ? "REG_SZ\n" : "REG_DWORD\n";
        bool ok = writeAll(fd, header.data(), header.size()) &&
                  writeAll(fd, reinterpret_cast<const char*>(data), size) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
        if (!ok) ::unlink(temporary.c_str());
        return ok ? Status::ok : Status::failed;
    }

    Status deleteSubKey(Key key, const char* subKey) override {
        OpenKey parent;
        if (!lookup(key, parent) || subKey == nullptr || subKey[0] == '\0') return Status::failed;
        std::string target;
        const Status found = resolve(parent.directory, subKey, false, false, target);
        if (found != Status::ok) return found;
        // A key with sub keys of its own stays, as the system registry has it.
        std::error_code error;
        for (std::filesystem::directory_iterator it(target, error), end; !error && it != end; it.increment(error)) {
            const std::string entry = it->path().filename().string();
            if (entry[0] != '.' && isDirectory(it->path().string())) return Status::failed;
        }
        if (error) return Status::failed;
        // Out of sight in one step, then removed; a removal cut short leaves
        // only a hidden directory behind, never half a key.
        const std::string keyParent = target.substr(0, target.rfind('/'));
        std::string trash = keyParent + "/.deleted-XXXXXX";
        if (::mkdtemp(trash.data()) == nullptr) return Status::failed;
        if (::rename(target.c_str(), (trash + "/key").c_str()) != 0) {
            ::rmdir(trash.c_str());
            return Status::failed;
        }
        std::filesystem::remove_all(trash, error);
        return Status::ok;
    }

    void close(Key key) override {
        std::lock_guard<std::mutex> lock(mutex_);
        open_.erase(key);
    }

private:
    struct OpenKey {
        std::string directory;
        bool hive = false;  // HKEY_LOCAL_MACHINE, whose directory may not be made yet
    };

    Key remember(const OpenKey& open) {
        std::lock_guard<std::mutex> lock(mutex_);
        const Key key = next_++;
        open_[key] = open;
        return key;
    }

    bool lookup(Key key, OpenKey& open) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = open_.find(key);
        if (it == open_.end()) return false;
        open = it->second;
        return true;
    }

    Status walk(Key parent, const char* subKey, bool create, Key& key) {
        key = 0;
        OpenKey open;
        if (!lookup(parent, open) || subKey == nullptr) return Status::failed;
        std::string directory;
        const Status status = resolve(open.directory, subKey, create && open.hive, create, directory);
        if (status == Status::ok) key = remember({directory, open.hive && directory == open.directory});
        return status;
    }

    // Follows the backslash-separated key names of subKey from directory,
    // creating missing keys when asked, and first the directory itself when
    // makeStart. A key name matches an existing key regardless of letter
    // case, as in the system registry.
    static Status resolve(std::string directory, const std::string& subKey, bool makeStart, bool create,
                          std::string& result) {
        // Every name is checked before anything is created.
        std::vector<std::string> names;
        for (std::size_t start = 0; !subKey.empty();) {
            const std::size_t end = subKey.find('\\', start);
            names.emplace_back();
            if (!keyDirectoryName(subKey.substr(start, end - start), names.back())) return Status::failed;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (makeStart) {
            std::error_code error;
            std::filesystem::create_directories(directory, error);
            if (!isDirectory(directory)) return Status::failed;
        }
        for (const std::string& name : names) {
            std::string stored;
            if (findInDirectory(directory, name, EntryKind::directory, stored)) {
                directory += "/" + stored;
            } else if (!create) {
                return Status::notFound;
            } else {
                directory += "/" + name;
                if (::mkdir(directory.c_str(), 0755) != 0 && !(errno == EEXIST && isDirectory(directory)))
                    return Status::failed;
            }
        }
        result = directory;
        return Status::ok;
    }

    std::mutex mutex_;
    std::map<Key, OpenKey> open_;
    Key next_ = 1;
};

}  // namespace

Registry& systemRegistry() {
    static FileRegistry registry;
    return registry;
}

}  // namespace platform

#endif
