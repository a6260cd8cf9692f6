// A writer's wait for the file-kept registry's lock. A writer tries for the
// flock without blocking, and pauses between two tries: the longer the lock
// has been held without a break, the longer the pause. The holder writes a
// mark into the lock file, new each time a writer takes the lock, so that a
// waiter that sees the mark change knows the lock changed hands: it fails as
// busy only when one holding lasts kRegistryLockWait without a break (a
// stopped or hung writer), or when it has waited kRegistryTotalWait in all.
// A waiter writes nothing, so that one killed or stopped while it waits
// leaves nothing that a later change reads; and no waiter goes before
// another, so that nothing but the kernel's lock needs to live for a wait to
// end. A mark that cannot be read or written counts as no change: the mark
// decides when a waiter gives up, never whether the lock is held.
#pragma once

#if !defined(_WIN32)

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

class LockWait {
public:
    using Duration = std::chrono::nanoseconds;

    LockWait();

    // After a missed try: reads the holder's mark from the lock file open at
    // lockFile (-1 when none is open); false once the wait has lasted its
    // bounds.
    bool goOn(int lockFile);
    // The pause before the next try: a millisecond or so, up to ten behind a
    // holding that has lasted.
    void pause();
    // The lock taken: marks the holding as a new one.
    static void took(int lockFile);

private:
    static Duration now();

    const Duration start_;
    Duration heldSince_;         // when the holder's mark last changed, as this writer saw it
    Duration heldFor_{};         // how long the holding had lasted at the last look
    std::uint64_t mark_ = 0;     // the holder's mark, as last read
    std::minstd_rand random_;    // varies the pauses, so that waiters do not try in step
};

}  // namespace platform

#endif
