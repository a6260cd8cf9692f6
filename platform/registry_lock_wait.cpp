#if !defined(_WIN32)

#include "registry_lock_wait.h"

#include <unistd.h>

#include <atomic>
#include <random>
#include <thread>

#include "registry_root.h"

namespace platform {

namespace {

// Where the records stand in the lock file: the holder's mark, then the head.
constexpr off_t kHolderAt = 0;
constexpr off_t kHeadAt = sizeof(LockWait::Record);
constexpr std::size_t kRecords = 2;

constexpr std::uint64_t kSeal = 0x5245474C4F434B31;  // "REGLOCK1"

// How often the head beats: far less often than it tries, since the others
// need only see that it lives, and each write costs the file system.
constexpr std::chrono::milliseconds kHeadBeat{20};
// A head whose beat has not moved for this long was killed, or is stuck
// where it cannot take the lock: the others go on without it. Far longer
// than a beat, so that a busy machine's slow turn is no death.
constexpr std::chrono::milliseconds kHeadGone{200};

std::uint64_t wallClock() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// A number no other holding or wait has: the process, its count of them, and
// the clock, for processes of other PID namespaces that share the registry.
std::uint64_t uniqueId() {
    static std::atomic<std::uint32_t> count{0};
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ((static_cast<std::uint64_t>(::getpid()) << 32) | count++) ^ (now * 0x9E3779B97F4A7C15);
}

}  // namespace

LockWait::LockWait() : start_(Clock::now()), heldSince_(start_), headMoved_(start_) {
    own_.id = uniqueId();
    own_.since = wallClock();
}

LockWait::Record LockWait::sealed(Record record) {
    record.check = record.id ^ record.since ^ record.beat ^ kSeal;
    return record;
}

bool LockWait::whole(const Record& record) {
    return record.id != 0 && record.check == (record.id ^ record.since ^ record.beat ^ kSeal);
}

bool LockWait::aheadOf(const Record& other) const {
    return own_.since != other.since ? own_.since < other.since : own_.id < other.id;
}

bool LockWait::mayTry(int lockFile) {
    const Clock::time_point now = Clock::now();
    // What cannot be read stays zero, which is no record.
    Record records[kRecords] = {};
    (void)::pread(lockFile, records, sizeof records, kHolderAt);
    const Record holder = records[0];
    const Record head = whole(records[1]) ? records[1] : Record();
    if (holder.id != holder_.id || holder.check != holder_.check) heldSince_ = now;
    if (head.id != head_.id || head.beat != head_.beat) headMoved_ = now;
    holder_ = holder;
    head_ = head;
    return head.id == 0 || head.id == own_.id || now - headMoved_ >= kHeadGone || aheadOf(head);
}

void LockWait::missed(int lockFile) {
    const Clock::time_point now = Clock::now();
    if (heading_ && head_.id == own_.id && now - beaten_ < kHeadBeat) return;
    ++own_.beat;
    const Record head = sealed(own_);
    // Not written, this writer only waits without its place.
    if (::pwrite(lockFile, &head, sizeof head, kHeadAt) == sizeof head) head_ = head;
    heading_ = true;
    beaten_ = now;
}

void LockWait::took(int lockFile) {
    Record records[kRecords] = {};
    records[0].id = uniqueId();
    records[0].since = wallClock();
    records[0] = sealed(records[0]);
    // Its own place as the head goes with the same write; another's stays.
    std::size_t size = sizeof(Record);
    if (heading_) {
        Record head;
        if (::pread(lockFile, &head, sizeof head, kHeadAt) == sizeof head && head.id == own_.id)
            size = sizeof records;
        heading_ = false;
    }
    // Not written, waiters count this holding as the last one's.
    (void)::pwrite(lockFile, records, size, kHolderAt);
}

void LockWait::leave(int lockFile) {
    if (!heading_) return;
    heading_ = false;
    Record head;
    if (::pread(lockFile, &head, sizeof head, kHeadAt) != sizeof head || head.id != own_.id)
        return;
    const Record none;
    (void)::pwrite(lockFile, &none, sizeof none, kHeadAt);
}

bool LockWait::tooLong() const {
    const Clock::time_point now = Clock::now();
    return now - heldSince_ >= kRegistryLockWait || now - start_ >= kRegistryQueueWait;
}

void LockWait::pause() {
    thread_local std::minstd_rand random(static_cast<std::uint_fast32_t>(uniqueId()));
    // The head tries often, so that the lock lies free for as short a time
    // as can be between two holders; the others only watch.
    const bool head = heading_ && head_.id == own_.id;
    std::uniform_int_distribution<int> microseconds(head ? 50 : 500, head ? 150 : 1500);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
}

}  // namespace platform

#endif
