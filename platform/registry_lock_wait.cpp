#if !defined(_WIN32)

#include "registry_lock_wait.h"

#include <time.h>
#include <unistd.h>

#include "registry_root.h"

namespace platform {

namespace {

// The mark stands at the lock file's start; what an earlier build wrote
// beyond it is never read.
constexpr off_t kMarkAt = 0;

// The pause between two tries, at random within these: short against a
// change's few milliseconds, long against a try's few microseconds.
constexpr std::chrono::microseconds kShortestPause{500}, kLongestPause{1500};

}  // namespace

// The clock and the sleep are the system's own calls, so that a test can run
// a wait in a time of its own.
LockWait::Duration LockWait::now() {
    timespec time{};
    (void)::clock_gettime(CLOCK_MONOTONIC, &time);
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
}

LockWait::LockWait()
    : start_(now()),
      heldSince_(start_),
      random_(static_cast<std::uint_fast32_t>(static_cast<std::uint64_t>(start_.count()) ^
                                              (static_cast<std::uint64_t>(::getpid()) << 20))) {}

bool LockWait::goOn(int lockFile) {
    const Duration at = now();
    std::uint64_t mark = 0;
    if (::pread(lockFile, &mark, sizeof mark, kMarkAt) < 0) mark = mark_;
    if (mark != mark_) heldSince_ = at;
    mark_ = mark;
    return at - heldSince_ < kRegistryLockWait && at - start_ < kRegistryTotalWait;
}

void LockWait::pause() {
    std::uniform_int_distribution<std::int64_t> nanoseconds(Duration(kShortestPause).count(),
                                                            Duration(kLongestPause).count());
    const std::int64_t pause = nanoseconds(random_);
    // A signal may end the pause early: the next try merely comes sooner.
    const timespec time{static_cast<time_t>(pause / 1000000000), static_cast<long>(pause % 1000000000)};
    (void)::nanosleep(&time, nullptr);
}

void LockWait::took(int lockFile) {
    std::uint64_t mark = 0;  // as it stays where the last cannot be read
    (void)::pread(lockFile, &mark, sizeof mark, kMarkAt);
    ++mark;
    // Not written, waiters count this holding as the last one's.
    (void)::pwrite(lockFile, &mark, sizeof mark, kMarkAt);
}

}  // namespace platform

#endif
