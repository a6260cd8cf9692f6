// The registry on POSIX systems, kept as files under one root directory:
//
//   <root>/registry.lock                             the writers' lock
//   <root>/HKEY_LOCAL_MACHINE/<key>/<sub key>/...   one directory per key
//   <key directory>/@<value name>                    one file per value
//
// The root is the one registryRoot() names, and key names become directory
// names by its rule (registry_root.h); keys are found and counted by the
// rules in registry_keys.h, which ddhost reads them by too. A value file
// holds its type on the first line ("REG_SZ" or "REG_DWORD") and then the
// value's bytes as given. Names beginning with "." are this layout's own and
// are never a key or a value.
//
// One change at a time: making a key, writing a value and deleting a key
// each hold an exclusive flock on the lock file, trying for it until it is
// free (registry_lock_wait.h) and failing as busy after a bound; opening a
// key takes no lock. The lock file must be a regular file of one name, and only
// its owner can open it, so that no other user can hold the writers off. A
// writer that has the lock confirms that the lock file's name still leads to
// the file it locked, and again before every step that changes the tree
// below the root: making a folder or a temporary, a rename, and each
// removal. A lock file removed or replaced meanwhile would let a second
// writer in; the first then stops at its next step and leaves what it made
// for the next holder, as a killed writer does. The root and the folders
// above it are made before the lock can be taken, since the root holds it.
// The holder is the only writer, so a hidden entry it meets in a directory
// it changes is a killed writer's leftover, removed then. A value is written to
// a hidden temporary file of the writer's own and renamed over the old one,
// and a key is renamed into a hidden directory before it is removed, so that
// a reader sees a value or a key whole or not at all. Every directory a
// change touched, the root and the directories above it that it made
// included, is synced before the change answers, so that an answered change
// survives a power failure.
//
// Nothing inside the hive follows a symbolic link: a link at a key's place is
// refused, one at a value's place is replaced by the rename. The root itself
// may be a link; it is the user's setting.
#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "descriptor.h"
#include "platform.h"
#include "posix_files.h"
#include "registry_keys.h"
#include "registry_lock_wait.h"
#include "registry_root.h"

namespace platform {

namespace {

using Status = Registry::Status;


// The widest modes of what the registry makes; a narrower umask narrows them
// further. What root writes can be read by every user and changed by none.
constexpr mode_t kFolderMode = 0755;         // keys, the hive, the root and the folders above it
constexpr mode_t kValueMode = 0644;          // value files
constexpr mode_t kLockMode = 0600;           // the lock file: a user who cannot open it cannot hold it
constexpr mode_t kDeletedFolderMode = 0700;  // a key on its way out

// A value being written and a key being deleted are hidden entries named
// with these prefixes; any such entry that the lock holder meets is a killed
// writer's leftover.
constexpr const char* kTemporaryPrefix = ".value-";
constexpr const char* kDeletedPrefix = ".deleted-";

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A name for a hidden entry of this writer's own. The process id keeps
// processes apart and the count a process's own names; the clock stands in
// for the process id where processes of other PID namespaces share the
// registry. The entry is made exclusively all the same, so that a name
// taken already fails the change and never writes into another's.
std::string hiddenName(const char* prefix) {
    static std::atomic<unsigned long> count{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return prefix + std::to_string(::getpid()) + "-" + std::to_string(count++) + "-" + std::to_string(now);
}

// Syncs a directory after an entry in it was made, renamed or removed. A
// file system that cannot sync a directory answers EINVAL: nothing to do.
Status syncFolder(int folder) {
    return ::fsync(folder) == 0 || errno == EINVAL ? Status::ok : Status::failed;
}

Status identityOf(int fd, Directories::Identity& identity) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Status::failed;
    identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    return Status::ok;
}

// The root directory, made with the directories above it that are missing,
// each synced into its parent. The root and what is above it are the user's
// setting: links there are followed.
Status openOrMakeRoot(const std::string& root, Descriptor& folder) {
    Status status = openRoot(root, folder);
    if (status != Status::notFound) return status;
    const std::size_t cut = root.find_last_of('/');
    if (cut == std::string::npos) return Status::failed;
    const std::string above = cut == 0 ? "/" : root.substr(0, cut), name = root.substr(cut + 1);
    if (above == root) return Status::failed;  // "/" itself not there: nothing above to make it in
    if (name.empty()) return openOrMakeRoot(above, folder);  // a trailing slash
    Descriptor parent;
    status = openOrMakeRoot(above, parent);
    if (status != Status::ok) return status;
    // Another process may make it meanwhile: it is there all the same.
    if (::mkdirat(parent.get(), name.c_str(), kFolderMode) != 0 && errno != EEXIST) return Status::failed;
    if (syncFolder(parent.get()) != Status::ok) return Status::failed;
    folder.reset(::openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder ? Status::ok : Status::failed;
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

// The lock file, made where there is none. What stands at its name and
// cannot be it is refused before it is opened, where opening a device may
// do something of its own, and checked again once open, where another file
// may have taken the name meanwhile: locking it would narrow its mode.
Status openLockFile(int root, Descriptor& file) {
    struct stat info {};
    if (::fstatat(root, kRegistryLockName, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!lockFileProblem(info).empty()) return Status::failed;
    } else if (errno != ENOENT) {
        return Status::failed;
    }
    file.reset(::openat(root, kRegistryLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                        kLockMode));
    if (file && ::fstat(file.get(), &info) == 0 && lockFileProblem(info).empty()) return Status::ok;
    file.reset();
    return Status::failed;
}

// The writers' lock, held from take() until the object is gone. A writer
// tries for it without blocking, pausing between tries, and gives up as
// busy after the bounds of its wait, so that a stopped or hung writer makes
// the others fail, never wait for ever. The steps that change the tree take
// the lock as a parameter: only its holder may take them, and each confirms
// first that it still holds it.
class WriterLock {
public:
    // makeRoot: the first key made in a registry makes its root.
    Status take(const std::string& root, bool makeRoot) {
        Status status = makeRoot ? openOrMakeRoot(root, root_) : openRoot(root, root_);
        if (status != Status::ok) return Status::failed;
        LockWait wait;
        for (;;) {
            if (!file_ && openLockFile(root_.get(), file_) != Status::ok) return Status::failed;
            if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) {
                status = confirm();
                if (status == Status::ok) {
                    LockWait::took(file_.get());
                    return narrow();
                }
                if (status != Status::notFound) return Status::failed;
                file_.reset();  // a lock file removed or replaced: take the one named now
            } else if (errno != EWOULDBLOCK) {  // a try that does not wait is never interrupted
                return Status::failed;
            }
            if (!wait.goOn(file_.get())) return Status::failed;
            wait.pause();
        }
    }

    // ok while the lock file's name leads to the file locked; notFound when
    // it has been removed or replaced since; failed when the file has been
    // given another name meanwhile (a hard link), or cannot be looked at.
    Status confirm() const {
        struct stat held {}, named {};
        if (::fstat(file_.get(), &held) != 0) return Status::failed;
        if (::fstatat(root_.get(), kRegistryLockName, &named, AT_SYMLINK_NOFOLLOW) != 0) return failure(errno);
        if (held.st_dev != named.st_dev || held.st_ino != named.st_ino) return Status::notFound;
        return lockFileProblem(held).empty() ? Status::ok : Status::failed;
    }

    // Before a step that changes the tree: a writer whose lock has gone
    // changes nothing more.
    bool stillHeld() const { return confirm() == Status::ok; }

    int root() const { return root_.get(); }

private:
    // A lock file that an earlier build made readable to others is narrowed
    // by its owner: whoever can open it can hold every writer off.
    Status narrow() const {
        struct stat info {};
        if (::fstat(file_.get(), &info) != 0) return Status::failed;
        if ((info.st_mode & 07777 & ~kLockMode) == 0 || info.st_uid != ::geteuid()) return Status::ok;
        return ::fchmod(file_.get(), kLockMode) == 0 ? Status::ok : Status::failed;
    }

    Descriptor root_;  // the root directory, which holds the lock file and the hive
    Descriptor file_;  // closing it lets the lock go
};

// Makes the key directory name in folder and syncs folder.
Status makeFolder(const WriterLock& lock, int folder, const std::string& name) {
    if (!lock.stillHeld() || ::mkdirat(folder, name.c_str(), kFolderMode) != 0) return Status::failed;
    return syncFolder(folder);
}

// Opens the sub key name of folder in place of folder, making it when it is
// not there.
Status openOrMakeSubKey(const WriterLock& lock, Descriptor& folder, const std::string& name, std::string& stored) {
    Status status = findSubKey(folder.get(), name, stored);
    if (status == Status::notFound) {
        stored = name;
        status = makeFolder(lock, folder.get(), name);
    }
    Descriptor child;
    if (status == Status::ok) status = openChild(folder.get(), stored, child);
    if (status == Status::ok) folder = std::move(child);
    return status;
}

// Removes the entry name from folder (flags: AT_REMOVEDIR for a directory)
// under the lock.
bool removeEntry(const WriterLock& lock, int folder, const std::string& name, int flags) {
    return lock.stillHeld() && ::unlinkat(folder, name.c_str(), flags) == 0;
}

// Removes name from folder, a directory with everything in it; a link is
// removed, never followed.
Status removeTree(const WriterLock& lock, int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return Status::failed;
    if (!S_ISDIR(info.st_mode)) return removeEntry(lock, folder, name, 0) ? Status::ok : Status::failed;
    Descriptor inner;
    std::vector<std::string> names;
    if (openChild(folder, name, inner) != Status::ok || listEntries(inner.get(), names) != Status::ok)
        return Status::failed;
    for (const std::string& entry : names)
        if (removeTree(lock, inner.get(), entry) != Status::ok) return Status::failed;
    return removeEntry(lock, folder, name, AT_REMOVEDIR) ? Status::ok : Status::failed;
}

// Removes what writers killed while changing folder left in it, and syncs
// folder when there was any.
Status removeLeftovers(const WriterLock& lock, int folder) {
    std::vector<std::string> names;
    if (listEntries(folder, names) != Status::ok) return Status::failed;
    bool removed = false;
    for (const std::string& name : names) {
        if (!startsWith(name, kTemporaryPrefix) && !startsWith(name, kDeletedPrefix)) continue;
        if (removeTree(lock, folder, name) != Status::ok) return Status::failed;
        removed = true;
    }
    return removed ? syncFolder(folder) : Status::ok;
}

// Writes the value file name in folder whole, through a temporary of this
// writer's own renamed over it, and syncs both.
Status writeValueFile(const WriterLock& lock, int folder, const std::string& name, const std::string& header,
                      const unsigned char* data, std::uint32_t size) {
    const std::string temporary = hiddenName(kTemporaryPrefix);
    if (!lock.stillHeld()) return Status::failed;
    Descriptor file(
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kValueMode));
    if (!file) return Status::failed;
    const bool written = writeAll(file.get(), header.data(), header.size()) &&
                         writeAll(file.get(), reinterpret_cast<const char*>(data), size) && ::fsync(file.get()) == 0;
    const bool closed = ::close(file.release()) == 0;
    if (!written || !closed || !lock.stillHeld() ||
        ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        (void)removeEntry(lock, folder, temporary, 0);  // or left, like a killed writer's, for the next holder
        return Status::failed;
    }
    return syncFolder(folder);
}

// Takes the key name out of parent in one rename, so that a reader sees it
// whole or not at all, then removes it. Once the rename is synced the key is
// deleted. The hidden directory goes whatever became of the delete, as a
// failed value's temporary does; what the removal cannot take (short of
// descriptors, say) stays behind like a killed writer's leftover, for the
// next writer.
Status removeKey(const WriterLock& lock, int parent, const std::string& name) {
    const std::string deletedName = hiddenName(kDeletedPrefix);
    const bool made = lock.stillHeld() && ::mkdirat(parent, deletedName.c_str(), kDeletedFolderMode) == 0;
    Status status = made ? Status::ok : Status::failed;
    Descriptor deleted;
    if (status == Status::ok) status = openChild(parent, deletedName, deleted);
    if (status == Status::ok && (!lock.stillHeld() || ::renameat(parent, name.c_str(), deleted.get(), "key") != 0))
        status = Status::failed;
    if (status == Status::ok) status = syncFolder(parent);
    deleted.reset();
    if (made && removeTree(lock, parent, deletedName) == Status::ok) (void)syncFolder(parent);
    return status;
}

class FileRegistry final : public Registry {
public:
    // A registry never written has no directory yet: the first key created
    // makes it, so that opening or deleting in it leaves nothing behind.
    Status connectLocalMachine(Key& root) override {
        root = 0;
        const std::string base = registryRoot().folder;
        if (base.empty()) return Status::failed;
        struct stat info {};
        const std::string hive = base + "/" + kRegistryHiveName;
        if (::lstat(hive.c_str(), &info) == 0 ? !S_ISDIR(info.st_mode) : errno != ENOENT) return Status::failed;
        root = remember({base, {}, nullptr});
        return Status::ok;
    }

    Status createKey(Key parent, const char* subKey, Key& key) override {
        key = 0;
        OpenKey from;
        std::vector<std::string> names;
        if (!lookup(parent, from) || !keyDirectoryNames(subKey, names)) return Status::failed;
        WriterLock lock;
        Descriptor folder;
        Status status = lock.take(from.root, true);
        if (status == Status::ok) status = openForChange(lock, from, true, folder);
        std::vector<std::string> stored = from.names;
        for (std::size_t k = 0; status == Status::ok && k < names.size(); ++k) {
            stored.emplace_back();
            status = removeLeftovers(lock, folder.get());
            if (status == Status::ok) status = openOrMakeSubKey(lock, folder, names[k], stored.back());
        }
        if (status != Status::ok) return Status::failed;
        key = remember({from.root, stored, std::make_shared<Descriptor>(std::move(folder))});
        return Status::ok;
    }

    Status openKey(Key parent, const char* subKey, Key& key) override {
        key = 0;
        OpenKey from;
        std::vector<std::string> names;
        if (!lookup(parent, from) || !keyDirectoryNames(subKey, names)) return Status::failed;
        Descriptor folder;
        Status status = from.folder ? openChild(from.folder->get(), ".", folder) : openHive(from.root, folder);
        std::vector<std::string> stored = from.names;
        for (std::size_t k = 0; status == Status::ok && k < names.size(); ++k) {
            stored.emplace_back();
            status = openSubKey(folder, names[k], stored.back());
        }
        if (status == Status::ok) key = remember({from.root, stored, std::make_shared<Descriptor>(std::move(folder))});
        return status;
    }

    Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                    std::uint32_t size) override {
        OpenKey open;
        if (!lookup(key, open) || (data == nullptr && size != 0)) return Status::failed;
        WriterLock lock;
        Descriptor folder;
        Status status = lock.take(open.root, false);
        if (status == Status::ok) status = openForChange(lock, open, false, folder);
        if (status == Status::ok) status = removeLeftovers(lock, folder.get());
        if (status != Status::ok) return Status::failed;
        const std::string header = type == ValueType::text ? "REG_SZ\n" : "REG_DWORD\n";
        return writeValueFile(lock, folder.get(), "@" + registryKeyName(name ? name : ""), header, data, size);
    }

    Status deleteSubKey(Key key, const char* subKey) override {
        OpenKey open;
        std::vector<std::string> names;
        if (!lookup(key, open) || !keyDirectoryNames(subKey, names) || names.empty()) return Status::failed;
        // In a registry never written there is nothing to delete, and no lock
        // file is left behind.
        Descriptor hive;
        if (!open.folder && openHive(open.root, hive) == Status::notFound) return Status::notFound;
        WriterLock lock;
        Descriptor parent, target;
        std::string name;
        Status status = lock.take(open.root, false);
        if (status == Status::ok) status = openForChange(lock, open, false, parent);
        for (std::size_t k = 0; status == Status::ok && k + 1 < names.size(); ++k)
            status = openSubKey(parent, names[k], name);
        // A key that an earlier delete took out of parent but could not
        // confirm is a leftover there now, gone with the others.
        if (status == Status::ok) status = removeLeftovers(lock, parent.get());
        if (status == Status::ok) status = findSubKey(parent.get(), names.back(), name);
        if (status == Status::ok) status = openChild(parent.get(), name, target);
        bool subKeys = false;
        if (status == Status::ok) status = hasSubKeys(target.get(), subKeys);
        if (status != Status::ok) return status;
        // A key with sub keys of its own stays, as the system registry has it.
        if (subKeys) return Status::failed;
        return removeKey(lock, parent.get(), name);
    }

    void close(Key key) override {
        std::lock_guard<std::mutex> lock(mutex_);
        open_.erase(key);
    }

private:
    struct OpenKey {
        std::string root;                            // as connected; the hive is below it
        std::vector<std::string> names;              // stored directory names below the hive; none for the hive
        std::shared_ptr<const Descriptor> folder;    // the key's directory, held open; none for the hive
    };

    Key remember(OpenKey open) {
        std::lock_guard<std::mutex> lock(mutex_);
        const Key key = next_++;
        open_[key] = std::move(open);
        return key;
    }

    bool lookup(Key key, OpenKey& open) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = open_.find(key);
        if (it == open_.end()) return false;
        open = it->second;
        return true;
    }

    // The hive of the locked root, made when it is not there.
    static Status openOrMakeHive(const WriterLock& lock, Descriptor& hive) {
        Status status = openChild(lock.root(), kRegistryHiveName, hive);
        if (status != Status::notFound) return status;
        status = makeFolder(lock, lock.root(), kRegistryHiveName);
        return status == Status::ok ? openChild(lock.root(), kRegistryHiveName, hive) : status;
    }

    // The open key's directory for a change, reached anew from the locked
    // root: failed when the key has been deleted since it was opened, even
    // when a key of that name has been made again. The handle holds its
    // directory open, so no other directory can take over its identity.
    static Status openForChange(const WriterLock& lock, const OpenKey& open, bool makeHive, Descriptor& folder) {
        Status status =
            makeHive && !open.folder ? openOrMakeHive(lock, folder) : openChild(lock.root(), kRegistryHiveName, folder);
        for (std::size_t k = 0; status == Status::ok && k < open.names.size(); ++k) {
            Descriptor child;
            status = openChild(folder.get(), open.names[k], child);
            folder = std::move(child);
        }
        if (!open.folder) return status;
        Directories::Identity held, reached;
        const bool same = status == Status::ok && identityOf(open.folder->get(), held) == Status::ok &&
                          identityOf(folder.get(), reached) == Status::ok && held == reached;
        return same ? Status::ok : Status::failed;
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
