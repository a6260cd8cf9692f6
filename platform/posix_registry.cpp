// The registry on POSIX systems, kept as files under one root directory:
//
//   <root>/HKEY_LOCAL_MACHINE/<key>/<sub key>/...   one directory per key
//   <key directory>/@<value name>                    one file per value
//
// The root is the one registryRoot() names (registry_root.h). Key paths are
// split on backslashes only; every other character belongs to the key name,
// and the characters that a file name cannot carry or that this layout
// reserves are written as %XX, so that a name such as "A / B...C" stays one
// directory inside the root. A value file holds its type on the first line
// ("REG_SZ" or "REG_DWORD") and then the value's bytes as given; it is
// written to a temporary file (".value-XXXXXX") that is renamed over the old
// one, so a value is never seen half written. A key is deleted by renaming it
// into a hidden ".deleted-XXXXXX/key" beside it and then removing that. Names
// beginning with "." are this layout's own and are never a key or a value.
//
// Nothing inside the hive follows a symbolic link: a link at a key's place is
// refused, one at a value's place is replaced by the rename. The root itself
// may be a link; it is the user's setting.
//
// Several processes may use one registry at once, from other pid namespaces
// too, so they agree through flock locks, never through process ids:
// - a value is written under a shared lock on its key's directory, a key is
//   made under an exclusive lock on the directory it is made in, and deleted
//   under a shared lock on its parent and an exclusive one on itself: a key
//   never moves away while a value or a key is being put into it;
// - a temporary file or a ".deleted-" directory is locked exclusively by its
//   maker until it is gone. One that a killed process left is unlocked; the
//   next value written, key made or key deleted in that directory removes it.
// Over NFS a lock on a directory is seen only on its own machine; a
// temporary's lock, taken on a file open for writing, on every machine.
#if !defined(_WIN32)

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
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
constexpr const char* kTemporaryPrefix = ".value-";
constexpr const char* kDeletedPrefix = ".deleted-";
// How often a step that another process got in the way of is tried anew.
constexpr int kAttempts = 16;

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

// The directory names of a backslash-separated key path, every one checked
// before anything is made; false when a name cannot be a key.
bool keyDirectoryNames(const std::string& subKey, std::vector<std::string>& names) {
    for (std::size_t start = 0; !subKey.empty();) {
        const std::size_t end = subKey.find('\\', start);
        names.emplace_back();
        if (!keyDirectoryName(subKey.substr(start, end - start), names.back())) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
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

// An open file or directory, closed with its owner (which drops its locks).
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A directory inside the hive, never reached through a link.
int openDirectory(int parent, const std::string& name) {
    return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Waits for a lock. A file system without flock answers at once with an
// error: there the work goes on unguarded, and no cleaner removes anything,
// since it cannot take a lock either.
void hold(int fd, int operation) {
    while (::flock(fd, operation) != 0 && errno == EINTR) {
    }
}

// A lock held for a scope, on a descriptor that outlives it. (A lock meant
// to last as long as its descriptor needs none: closing ends it.)
class Held {
public:
    Held(int fd, int operation) : fd_(fd) { hold(fd, operation); }
    ~Held() { ::flock(fd_, LOCK_UN); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    int fd_;
};

Directories::Identity identityOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// Whether what entry was opened as is still linked in directory under name:
// what a process that lost a race finds moved away or removed.
bool inPlace(int directory, const std::string& name, int entry) {
    struct stat opened {}, named {};
    return ::fstat(entry, &opened) == 0 && opened.st_nlink > 0 &&
           ::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The names in an open directory but "." and "..".
bool entryNames(int directory, std::vector<std::string>& names) {
    // A descriptor of its own: duplicates share one read position.
    const int own = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return false;
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
        ::close(own);
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

enum class Found { none, key, link };

// Searches directory for the key directory name: an entry of exactly that
// spelling wins, otherwise the first equal but for ASCII letter case, as in
// the system registry. A link at a key's place is found as such, to be
// refused.
Found findKey(int directory, const std::string& name, std::string& storedName) {
    std::vector<std::string> names;
    entryNames(directory, names);
    Found found = Found::none;
    for (const std::string& entry : names) {
        const bool exact = entry == name;
        if (!exact && (found != Found::none || !equalIgnoringCase(name, entry.c_str()))) continue;
        struct stat info {};
        if (::fstatat(directory, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode)) continue;
        storedName = entry;
        found = S_ISLNK(info.st_mode) ? Found::link : Found::key;
        if (exact) break;
    }
    return found;
}

// Whether the key has keys of its own; false when it cannot be read.
bool readSubKeys(int key, bool& any) {
    std::vector<std::string> names;
    if (!entryNames(key, names)) return false;
    any = false;
    for (const std::string& name : names) {
        struct stat info {};
        if (name[0] != '.' && ::fstatat(key, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode))
            any = true;
    }
    return true;
}

// Removes name from directory, a directory with everything in it; a link is
// removed, never followed.
void removeTree(int directory, const std::string& name) {
    if (::unlinkat(directory, name.c_str(), 0) == 0) return;
    const Descriptor inner(openDirectory(directory, name));
    std::vector<std::string> names;
    if (!inner || !entryNames(inner.get(), names)) return;
    for (const std::string& entry : names) removeTree(inner.get(), entry);
    ::unlinkat(directory, name.c_str(), AT_REMOVEDIR);
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A process killed while writing a value or deleting a key leaves its
// temporary or its ".deleted-" directory behind, unlocked. One whose lock can
// be taken now is used by no one: it is removed while the lock is held, so
// that its maker, should it be one just made, sees that and makes another.
void removeLeftovers(int directory) {
    std::vector<std::string> names;
    entryNames(directory, names);
    for (const std::string& name : names) {
        const bool deleted = startsWith(name, kDeletedPrefix);
        if (!deleted && !startsWith(name, kTemporaryPrefix)) continue;
        // Over NFS an exclusive lock wants a file open for writing.
        const int access = deleted ? O_RDONLY | O_DIRECTORY : O_RDWR;
        const Descriptor entry(::openat(directory, name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (entry && ::flock(entry.get(), LOCK_EX | LOCK_NB) == 0 && inPlace(directory, name, entry.get()))
            removeTree(directory, name);
    }
}

// Six characters for a hidden entry's name. An entry of that name already
// there is never taken over (O_EXCL, mkdir): a clash costs one more try.
std::string randomSuffix() {
    static std::atomic<std::uint64_t> drawn{0};
    std::uint64_t x = drawn.fetch_add(1) + (static_cast<std::uint64_t>(::getpid()) << 32) +
                      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;  // the mixing of splitmix64
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i, x /= 62) suffix += letters[x % 62];
    return suffix;
}

enum class EntryType { file, directory };

// A new hidden entry in directory, locked exclusively while entry stays open.
// A cleaner may lock and remove an entry just made before its maker locks it:
// the maker confirms after locking that its entry is still in place, and
// else makes another.
bool makeLocked(int directory, const char* prefix, EntryType type, std::string& name, Descriptor& entry) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = prefix + randomSuffix();
        const char* path = name.c_str();
        Descriptor made(type == EntryType::file
                            ? ::openat(directory, path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                            : (::mkdirat(directory, path, 0700) == 0 ? openDirectory(directory, name) : -1));
        if (!made) {
            if (errno == EEXIST || errno == ENOENT) continue;
            return false;
        }
        hold(made.get(), LOCK_EX);
        if (inPlace(directory, name, made.get())) {
            entry = std::move(made);
            return true;
        }
    }
    return false;
}

// What a walk does where a key is not there.
enum class Missing { notFound, make };

// An open key directory, with the directory it was found in and its name
// there, to confirm that it is still in place.
struct Place {
    Descriptor parent, directory;
    std::string name;

    bool inPlace() const { return platform::inPlace(parent.get(), name, directory.get()); }

    // One directory further down, never through a link.
    Registry::Status descend(const std::string& child) {
        Descriptor opened(openDirectory(directory.get(), child));
        if (!opened) return errno == ENOENT ? Registry::Status::notFound : Registry::Status::failed;
        parent = std::move(directory);
        directory = std::move(opened);
        name = child;
        return Registry::Status::ok;
    }
};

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
        if (::lstat(hive.c_str(), &info) == 0 ? !S_ISDIR(info.st_mode) : errno != ENOENT) return Status::failed;
        root = remember({base, {}, {}});
        return Status::ok;
    }

    Status createKey(Key parent, const char* subKey, Key& key) override {
        return openKey(parent, subKey, Missing::make, key);
    }

    Status openKey(Key parent, const char* subKey, Key& key) override {
        return openKey(parent, subKey, Missing::notFound, key);
    }

    Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                    std::uint32_t size) override {
        OpenKey open;
        if (!lookup(key, open) || (data == nullptr && size != 0)) return Status::failed;
        Place place;
        const Status entered = enter(open, {}, place);
        if (entered != Status::ok) return entered;
        const int directory = place.directory.get();
        std::string temporary;
        Descriptor file;
        if (!makeLocked(directory, kTemporaryPrefix, EntryType::file, temporary, file)) return Status::failed;
        const std::string header = type == ValueType::text ? "REG_SZ\n" : "REG_DWORD\n";
        const std::string target = "@" + encode(name ? name : "");
        // The temporary stays locked until it is renamed, so that no cleaner takes it.
        const bool ok = writeAll(file.get(), header.data(), header.size()) &&
                        writeAll(file.get(), reinterpret_cast<const char*>(data), size) && ::fsync(file.get()) == 0 &&
                        ::renameat(directory, temporary.c_str(), directory, target.c_str()) == 0;
        if (!ok) ::unlinkat(directory, temporary.c_str(), 0);
        return ok ? Status::ok : Status::failed;
    }

    Status deleteSubKey(Key key, const char* subKey) override {
        OpenKey open;
        std::vector<std::string> names;
        if (!lookup(key, open) || subKey == nullptr || !keyDirectoryNames(subKey, names) || names.empty())
            return Status::failed;
        const std::string name = names.back();
        names.pop_back();
        Place parent;
        const Status entered = enter(open, names, parent);
        if (entered != Status::ok) return entered;
        const int directory = parent.directory.get();
        std::string stored;
        const Found found = findKey(directory, name, stored);
        if (found != Found::key) return found == Found::link ? Status::failed : Status::notFound;
        const Descriptor target(openDirectory(directory, stored));
        if (!target) return errno == ENOENT ? Status::notFound : Status::failed;
        // Waits for the values being written into the key. Another deleter
        // that was first has moved it away: the key is gone either way.
        hold(target.get(), LOCK_EX);
        const auto gone = [&] { return !inPlace(directory, stored, target.get()); };
        if (gone()) return Status::notFound;
        // A key with sub keys of its own stays, as the system registry has it.
        bool subKeys = false;
        if (!readSubKeys(target.get(), subKeys)) return gone() ? Status::notFound : Status::failed;
        if (subKeys) return Status::failed;
        // Out of sight in one step, then removed; a removal cut short leaves
        // only a hidden directory behind, never half a key.
        std::string trashName;
        Descriptor trash;
        if (!makeLocked(directory, kDeletedPrefix, EntryType::directory, trashName, trash)) return Status::failed;
        const bool moved = ::renameat(directory, stored.c_str(), trash.get(), "key") == 0;
        const Status status = moved ? Status::ok : gone() ? Status::notFound : Status::failed;
        removeTree(directory, trashName);
        return status;
    }

    void close(Key key) override {
        std::lock_guard<std::mutex> lock(mutex_);
        open_.erase(key);
    }

private:
    struct OpenKey {
        std::string root;                // as connected; the hive is below it
        std::vector<std::string> names;  // the key's stored directory names below the hive; none for the hive
        Directories::Identity identity;  // the key's directory: one deleted and made anew is another key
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

    Status openKey(Key parent, const char* subKey, Missing missing, Key& key) {
        key = 0;
        OpenKey open;
        std::vector<std::string> names;
        if (!lookup(parent, open) || subKey == nullptr || !keyDirectoryNames(subKey, names)) return Status::failed;
        // A key on the way that another process deleted meanwhile is made anew.
        Status status = Status::notFound;
        for (int attempt = 0; status == Status::notFound && attempt < (missing == Missing::make ? kAttempts : 1);
             ++attempt) {
            Place place;
            std::vector<std::string> stored = open.names;
            status = walk(open, names, missing, place, stored);
            if (status == Status::ok) key = remember({open.root, stored, identityOf(place.directory.get())});
        }
        return status;
    }

    // Opens an open key's directory from the root down; for the hive, made
    // first when missing is make. A key deleted since it was opened, maybe
    // made anew, is not found.
    static Status reach(const OpenKey& open, Missing missing, Place& place) {
        const bool makeHive = missing == Missing::make && open.names.empty();
        if (makeHive) {
            std::error_code ignored;
            std::filesystem::create_directories(open.root, ignored);
        }
        place.directory = Descriptor(::open(open.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!place.directory) return errno == ENOENT ? Status::notFound : Status::failed;
        if (makeHive && ::mkdirat(place.directory.get(), kLocalMachine, 0755) != 0 && errno != EEXIST)
            return Status::failed;
        Status status = place.descend(kLocalMachine);
        for (auto it = open.names.begin(); status == Status::ok && it != open.names.end(); ++it)
            status = place.descend(*it);
        if (status == Status::ok && !open.names.empty() && !(identityOf(place.directory.get()) == open.identity))
            return Status::notFound;
        return status;
    }

    // Opens the directory of the key at names below an open key for a change
    // in it: locked shared, so that no deleter moves it away meanwhile (until
    // the place is closed), and cleared of leftovers.
    static Status enter(const OpenKey& open, const std::vector<std::string>& names, Place& place) {
        std::vector<std::string> stored;
        const Status reached = walk(open, names, Missing::notFound, place, stored);
        if (reached != Status::ok) return reached;
        hold(place.directory.get(), LOCK_SH);
        if (!place.inPlace()) return Status::notFound;
        removeLeftovers(place.directory.get());
        return Status::ok;
    }

    // Follows the key directory names from an open key, making missing keys
    // when asked; stored gets the names as found.
    static Status walk(const OpenKey& open, const std::vector<std::string>& names, Missing missing, Place& place,
                       std::vector<std::string>& stored) {
        Status status = reach(open, missing, place);
        for (auto it = names.begin(); status == Status::ok && it != names.end(); ++it) {
            std::string found;
            status = step(place, *it, missing, found);
            stored.push_back(found);
        }
        return status;
    }

    static Status step(Place& place, const std::string& name, Missing missing, std::string& stored) {
        Found found = findKey(place.directory.get(), name, stored);
        if (found == Found::link) return Status::failed;
        if (found == Found::key) {
            const Status status = place.descend(stored);
            if (status != Status::notFound) return status;  // else deleted since the search
        }
        if (missing == Missing::notFound) return Status::notFound;
        // Searched again and made under the lock: two processes making one
        // key in two letter cases make one key, and no deleter takes the
        // directory meanwhile.
        const Held lock(place.directory.get(), LOCK_EX);
        if (!place.inPlace()) return Status::notFound;
        found = findKey(place.directory.get(), name, stored);
        if (found == Found::link) return Status::failed;
        if (found == Found::none) {
            removeLeftovers(place.directory.get());
            stored = name;
            if (::mkdirat(place.directory.get(), name.c_str(), 0755) != 0) return Status::failed;
        }
        return place.descend(stored);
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
