/*
 * Wraps libc file, directory, lock, clock and sleep calls through the linker's __wrap_/__real_
 * pairs, so registry tests can fail a call by number or by name. They can also run an action
 * before a given call, get odd but legal answers, and keep their own monotonic clock. All wrappers
 * share one State, and nothing happens until arm, which resets it. While armed, the wrappers track
 * files written but not synced, folders changed but not synced, files renamed before a sync, and
 * changes made without the watched lock; unsynced and unlockedChanges report these. Actions run
 * with the state disarmed, so their own calls are neither counted nor failed.
 */
#include "failing_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "registry_root.h"

extern "C" {
// These reach the libc functions directly, so the bookkeeping below never counts or fails its own
// calls.
int __real_open(const char* path, int flags, ...);
int __real_openat(int folder, const char* path, int flags, ...);
int __real_mkdirat(int folder, const char* path, mode_t mode);
int __real_renameat(int from, const char* oldName, int to, const char* newName);
int __real_unlinkat(int folder, const char* path, int flags);
ssize_t __real_write(int fd, const void* data, size_t size);
ssize_t __real_pread(int fd, void* data, size_t size, off_t at);
ssize_t __real_pwrite(int fd, const void* data, size_t size, off_t at);
int __real_fsync(int fd);
int __real_flock(int fd, int operation);
int __real_fstat(int fd, struct stat* info);
int __real_fstatat(int folder, const char* path, struct stat* info, int flags);
int __real_lstat(const char* path, struct stat* info);
int __real_fchmod(int fd, mode_t mode);
DIR* __real_fdopendir(int fd);
struct dirent* __real_readdir(DIR* listing);
int __real_closedir(DIR* listing);
int __real_close(int fd);
int __real_clock_gettime(clockid_t clock, struct timespec* time);
int __real_nanosleep(const struct timespec* request, struct timespec* left);
}

namespace failing_calls {

namespace {

using Identity = std::pair<dev_t, ino_t>;

// State keys these by device and inode, so an entry is tracked whichever path reaches it.
struct Dirty {
    std::string path;      // for the message
    bool visible = false;  // a visible entry changed
};

struct State {
    bool armed = false;
    // count numbers each armed wrapped call from 1; a failAt of 0 never fails by count.
    long count = 0, failAt = 0;
    bool persistent = false;
    // Holds only the first failing call with its number; later failures leave it unchanged.
    std::string failed;
    std::set<std::string> failedNames;
    std::string failName;  // a call failed by name: its k-th, and every later one when persistent
    long failNameAt = 0, failNameCount = 0;
    bool failNamePersistent = false;
    long badCloses = 0;
    // dirtyFiles are files written since their last fsync; dirtyFolders are folders whose entries
    // changed since theirs.
    std::map<Identity, Dirty> dirtyFolders, dirtyFiles;
    std::vector<std::string> renamedUnsynced;
    long actionAt = 0;
    std::function<void()> action;
    std::map<std::string, long> namedCounts;
    std::map<std::pair<std::string, long>, std::function<void()>> namedActions;  // by call and count
    std::string lockFile;
    int lockHeld = -1;  // the descriptor this process holds a flock on
    long unlockedChanges = 0;
    // Set by answerOddly: writes alternate EINTR with short writes, and fsync on a directory gives
    // EINVAL.
    bool odd = false;
    bool interrupted = false;  // the last write answered EINTR
    bool ownTime = false;
    std::chrono::nanoseconds now{};  // the own time's clock
    std::function<void(std::chrono::nanoseconds)> atPause;
    long pauses = 0;
};

// Where the own time's clock starts: far from 0, as a monotonic clock is.
constexpr std::chrono::nanoseconds kOwnTimeStart = std::chrono::hours(1000);

State& state() {
    static State s;
    return s;
}

// Counts the call, running the action before it where one is due, and says
// whether it fails, with error in errno.
bool fails(const char* name, int error) {
    State& s = state();
    if (!s.armed) return false;
    // count is raised before any check, so arm(1) fails the first armed call.
    ++s.count;
    if (s.count == s.actionAt && s.action) {
        // A copy: the action may arm again (in a child process, say), which
        // drops the one kept here.
        const std::function<void()> action = s.action;
        // Disarming while the action runs keeps its calls from being counted or failed.
        s.armed = false;
        action();
        s.armed = true;
    }
    // Each name has its own count from 1, separate from the overall count.
    const long named = ++s.namedCounts[name];
    if (!s.namedActions.empty()) {
        const auto due = s.namedActions.find({name, named});
        if (due != s.namedActions.end()) {
            const std::function<void()> action = due->second;
            s.armed = false;
            action();
            s.armed = true;
        }
    }
    // persistent also fails every call after failAt; e.g. failAt 3 fails calls 3, 4, 5 and on.
    bool fail = s.failAt > 0 && (s.count == s.failAt || (s.persistent && s.count > s.failAt));
    if (s.failName == name) {
        ++s.failNameCount;
        // A name-based trigger adds to the count-based one: either one fails the call.
        fail = fail || s.failNameCount == s.failNameAt || (s.failNamePersistent && s.failNameCount > s.failNameAt);
    }
    if (!fail) return false;
    if (s.failed.empty()) s.failed = std::string(name) + " (call " + std::to_string(s.count) + ")";
    s.failedNames.insert(name);
    // A failing wrapper returns its failure value without calling libc, so errno here is all the
    // caller sees.
    errno = error;
    return true;
}

std::string pathOf(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink does not terminate the text, so the length n bounds the string; when it fails, the
    // path reads "descriptor N".
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "descriptor " + std::to_string(fd);
}

bool identityOf(int fd, Identity& identity) {
    struct stat info {};
    if (__real_fstat(fd, &info) != 0) return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

bool identityOf(int folder, const char* name, Identity& identity) {
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW takes the identity of the entry itself, so a symlink is not followed.
    if (__real_fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

// The entry name of folder was made, renamed or removed.
void changed(int folder, const char* name) {
    State& s = state();
    Identity identity;
    if (!s.armed || !identityOf(folder, identity)) return;
    Dirty& dirty = s.dirtyFolders[identity];
    dirty.path = pathOf(folder);
    // visible stays set once set; a change counts as visible only when the name does not start
    // with a dot and no folder on the path does, e.g. a change under "/reg/.tmp" is not visible.
    dirty.visible = dirty.visible || (name[0] != '.' && dirty.path.find("/.") == std::string::npos);
}

// An entry made, renamed or removed in folder: under the lock that the lock
// file names, or not. The call right after the action was confirmed before
// it; the lock file itself is made before there is a lock.
void treeChanged(const char* name) {
    State& s = state();
    if (!s.armed || s.lockFile.empty() || s.count == s.actionAt) return;
    if (std::string_view(name) == platform::kRegistryLockName) return;
    Identity held, named;
    struct stat info {};
    // The lock counts only while the descriptor holding the exclusive flock still refers to the
    // file now at lockFile; if that file was replaced or removed, later changes count as unlocked.
    const bool locked = s.lockHeld >= 0 && identityOf(s.lockHeld, held) &&
                        __real_lstat(s.lockFile.c_str(), &info) == 0 &&
                        held == Identity(info.st_dev, info.st_ino);
    s.unlockedChanges += !locked;
}

// Keeps errno of the call it follows.
struct SavedErrno {
    // Captures errno right after the real call and restores it at scope end, so the bookkeeping
    // after the call cannot change what the caller sees.
    int value = errno;
    ~SavedErrno() { errno = value; }
};

}  // namespace

void arm(long failAt, bool persistent) {
    State& s = state();
    // A fresh State clears all counts, triggers, actions, tracking and own time left from an
    // earlier run.
    s = State();
    s.failAt = failAt;
    s.persistent = persistent;
    s.armed = true;
}

// Keeps every counter and record for reading afterwards; from then on the wrappers go straight to
// libc.
void disarm() { state().armed = false; }

// failNameCount is not reset here, so k counts calls of that name since arm, including any made
// before this call.
void failNamed(const std::string& call, long k, bool persistent) {
    State& s = state();
    s.failName = call;
    s.failNameAt = k;
    s.failNamePersistent = persistent;
}

// Only one numbered action is kept; a second call replaces it.
void before(long n, std::function<void()> action) {
    state().actionAt = n;
    state().action = std::move(action);
}

void beforeCall(const std::string& call, long k, std::function<void()> action) {
    // Named actions coexist, keyed by call name and that name's count.
    state().namedActions[{call, k}] = std::move(action);
}

void answerOddly() { state().odd = true; }

// The clock starts at kOwnTimeStart; atPause receives the total time waited since then.
void ownTime(std::function<void(std::chrono::nanoseconds waited)> atPause) {
    State& s = state();
    s.ownTime = true;
    s.now = kOwnTimeStart;
    s.atPause = std::move(atPause);
}

long pauses() { return state().pauses; }

long callsOf(const std::string& call) {
    // find does not insert an entry for a name that was never called, as operator[] would.
    const auto found = state().namedCounts.find(call);
    return found == state().namedCounts.end() ? 0 : found->second;
}

void watchLock(const std::string& lockFile) { state().lockFile = lockFile; }
long unlockedChanges() { return state().unlockedChanges; }

long calls() { return state().count; }
std::string failedCall() { return state().failed; }
std::set<std::string> failedNames() { return state().failedNames; }
long badCloses() { return state().badCloses; }

// Lists the files renamed before a sync first, then the folders with unsynced entry changes;
// visibleOnly leaves out folders whose only changes were hidden ones.
std::vector<std::string> unsynced(bool visibleOnly) {
    const State& s = state();
    std::vector<std::string> found = s.renamedUnsynced;
    for (const auto& [identity, dirty] : s.dirtyFolders)
        if (dirty.visible || !visibleOnly) found.push_back("directory " + dirty.path);
    return found;
}

}  // namespace failing_calls

using failing_calls::changed;
using failing_calls::fails;
using failing_calls::identityOf;
using failing_calls::treeChanged;
using failing_calls::kOwnTimeStart;
using failing_calls::State;
using failing_calls::state;

extern "C" {

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // The mode argument is read only when O_CREAT says one was passed.
    const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    return fails("open", EMFILE) ? -1 : __real_open(path, flags, mode);
}

int __wrap_openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    if (fails("openat", EMFILE)) return -1;
    const int fd = __real_openat(folder, path, flags, mode);
    const failing_calls::SavedErrno saved;
    // Only creating opens count as changes under the lock.
    if (fd >= 0 && (flags & O_CREAT) != 0) treeChanged(path);
    return fd;
}

int __wrap_mkdirat(int folder, const char* path, mode_t mode) {
    if (fails("mkdirat", ENOSPC)) return -1;
    const int result = __real_mkdirat(folder, path, mode);
    const failing_calls::SavedErrno saved;
    if (result == 0) {
        changed(folder, path);
        treeChanged(path);
    }
    return result;
}

int __wrap_renameat(int from, const char* oldName, int to, const char* newName) {
    if (fails("renameat", EIO)) return -1;
    failing_calls::Identity moved;
    // The identity must be taken before the rename, because the old name is gone afterwards.
    const bool known = state().armed && identityOf(from, oldName, moved);
    const int result = __real_renameat(from, oldName, to, newName);
    const failing_calls::SavedErrno saved;
    if (result == 0) {
        if (known && state().dirtyFiles.count(moved) != 0)
            state().renamedUnsynced.push_back("file renamed to " + std::string(newName) + " before its bytes were synced");
        // Both the source folder and the target folder are marked as changed.
        changed(from, oldName);
        changed(to, newName);
        treeChanged(newName);
    }
    return result;
}

int __wrap_unlinkat(int folder, const char* path, int flags) {
    if (fails("unlinkat", EIO)) return -1;
    failing_calls::Identity removed;
    const bool known = state().armed && identityOf(folder, path, removed);
    const int result = __real_unlinkat(folder, path, flags);
    const failing_calls::SavedErrno saved;
    if (result == 0) {
        if (known) {
            state().dirtyFolders.erase(removed);  // gone: nothing in it to lose
            state().dirtyFiles.erase(removed);
        }
        changed(folder, path);
        treeChanged(path);
    }
    return result;
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
    if (fails("write", ENOSPC)) return -1;
    // Every other write returns EINTR without writing, and the writes in between write at most 3
    // bytes; e.g. 10 bytes take EINTR, 3, EINTR, 3 and so on, so callers must retry and loop.
    if (state().armed && state().odd) {
        state().interrupted = !state().interrupted;
        if (state().interrupted) {
            errno = EINTR;
            return -1;
        }
        size = std::min<size_t>(size, 3);
    }
    const ssize_t result = __real_write(fd, data, size);
    const failing_calls::SavedErrno saved;
    failing_calls::Identity identity;
    // Any write that wrote bytes marks its file dirty until an fsync of it succeeds.
    if (result > 0 && state().armed && identityOf(fd, identity)) state().dirtyFiles[identity] = {};
    return result;
}

ssize_t __wrap_pread(int fd, void* data, size_t size, off_t at) {
    return fails("pread", EIO) ? -1 : __real_pread(fd, data, size, at);
}

ssize_t __wrap_pwrite(int fd, const void* data, size_t size, off_t at) {
    return fails("pwrite", ENOSPC) ? -1 : __real_pwrite(fd, data, size, at);
}

int __wrap_fsync(int fd) {
    if (fails("fsync", EIO)) return -1;
    struct stat info {};
    // In odd mode an fsync on a directory fails with EINVAL and syncs nothing.
    if (state().armed && state().odd && __real_fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int result = __real_fsync(fd);
    const failing_calls::SavedErrno saved;
    failing_calls::Identity identity;
    if (result == 0 && state().armed && identityOf(fd, identity)) {
        // A successful fsync clears the descriptor's entry from both maps.
        state().dirtyFolders.erase(identity);
        state().dirtyFiles.erase(identity);
    }
    return result;
}

int __wrap_flock(int fd, int operation) {
    if (fails("flock", ENOLCK)) return -1;
    const int result = __real_flock(fd, operation);
    // The descriptor of an exclusive lock is remembered for treeChanged; close clears it.
    if (result == 0 && (operation & LOCK_EX) != 0) state().lockHeld = fd;
    return result;
}

int __wrap_fstat(int fd, struct stat* info) { return fails("fstat", EIO) ? -1 : __real_fstat(fd, info); }

int __wrap_fstatat(int folder, const char* path, struct stat* info, int flags) {
    return fails("fstatat", EIO) ? -1 : __real_fstatat(folder, path, info, flags);
}

int __wrap_lstat(const char* path, struct stat* info) { return fails("lstat", EIO) ? -1 : __real_lstat(path, info); }

int __wrap_fchmod(int fd, mode_t mode) { return fails("fchmod", EIO) ? -1 : __real_fchmod(fd, mode); }

DIR* __wrap_fdopendir(int fd) { return fails("fdopendir", ENOMEM) ? nullptr : __real_fdopendir(fd); }

struct dirent* __wrap_readdir(DIR* listing) {
    return fails("readdir", EIO) ? nullptr : __real_readdir(listing);
}

// A failed close has closed the descriptor all the same, as Linux's does.
int __wrap_closedir(DIR* listing) {
    // The real closedir runs even when the call is failed, so the stream is still freed and the
    // caller sees EIO.
    const bool fail = fails("closedir", EIO);
    const int result = __real_closedir(listing);
    // EBADF from the real call is counted as a bad close, but only while armed.
    if (result != 0 && errno == EBADF && state().armed) ++state().badCloses;
    if (fail) errno = EIO;
    return fail ? -1 : result;
}

int __wrap_close(int fd) {
    const bool fail = fails("close", EIO);
    // Cleared before the real close, so a later descriptor reusing the number is not taken for the
    // lock.
    if (fd == state().lockHeld) state().lockHeld = -1;
    const int result = __real_close(fd);
    if (result != 0 && errno == EBADF && state().armed) ++state().badCloses;
    if (fail) errno = EIO;
    return fail ? -1 : result;
}

int __wrap_clock_gettime(clockid_t clock, struct timespec* time) {
    const State& s = state();
    // Only CLOCK_MONOTONIC is faked, and only while armed with own time; e.g. 1000 h plus 1.5 s
    // gives tv_sec 3600001 and tv_nsec 500000000.
    if (!s.armed || !s.ownTime || clock != CLOCK_MONOTONIC) return __real_clock_gettime(clock, time);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(s.now);
    time->tv_sec = static_cast<time_t>(seconds.count());
    time->tv_nsec = static_cast<long>((s.now - seconds).count());
    return 0;
}

int __wrap_nanosleep(const struct timespec* request, struct timespec* left) {
    State& s = state();
    if (!s.armed) return __real_nanosleep(request, left);
    // Pauses are counted while armed whether or not own time is on.
    ++s.pauses;
    if (!s.ownTime) return __real_nanosleep(request, left);
    // With own time nothing really sleeps: the clock jumps by the request, and left is not
    // touched.
    s.now += std::chrono::seconds(request->tv_sec) + std::chrono::nanoseconds(request->tv_nsec);
    if (s.atPause) {
        const auto atPause = s.atPause;  // a copy: the action may arm again
        s.armed = false;
        atPause(s.now - kOwnTimeStart);
        s.armed = true;
    }
    return 0;
}

}  // extern "C"
