#if !defined(_WIN32)

#include "registry_lock_wait.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "registry_root.h"

namespace platform {

namespace {

// The mark stands at the lock file's start; what an earlier build wrote
// beyond it is never read.
constexpr off_t kMarkAt = 0;

// The pause between two tries: a tenth of how long the lock has been held
// without a break, within these, and half as long again or half as short
// at random, so that waiters do not try in step. Short against a change's
// few milliseconds; longer behind a long holding, where a later try costs
// little against the wait and saves a processor the tries.
constexpr std::chrono::milliseconds kShortPause{1}, kLongPause{10};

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
    heldFor_ = at - heldSince_;
    return heldFor_ < kRegistryLockWait && at - start_ < kRegistryTotalWait;
}

void LockWait::pause() {
    const std::int64_t mean = std::clamp<Duration>(heldFor_ / 10, kShortPause, kLongPause).count();
    std::uniform_int_distribution<std::int64_t> nanoseconds(mean / 2, mean * 3 / 2);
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
