// A writer's wait for the file-kept registry's lock: fair, and bounded by
// what it waits for. The lock file carries two records that writers read and
// write beside the flock, never synced:
//   - the holder's mark, new each time a writer takes the lock: a waiter
//     that sees it change knows the lock changed hands, so that it fails as
//     busy only when one holding lasts kRegistryLockWait without a break (a
//     stopped or hung writer), or when it has waited kRegistryQueueWait in
//     all behind other writers' turns;
//   - the head of the queue: the writer that has waited longest, beating
//     while it waits. Every other writer, one that has just let the lock go
//     and comes back for its next change included, leaves the lock to it, so
//     that a writer never loses the lock to those that came after it.
// A head whose beat stops (a killed writer) is passed over after a while. A
// record that cannot be read, or reads torn, counts as none: the records
// steer the order of the writers, never whether the lock is held.
#pragma once

#if !defined(_WIN32)

#include <chrono>
#include <cstdint>

namespace platform {

class LockWait {
public:
    // One record as the lock file holds it.
    struct Record {
        std::uint64_t id = 0;     // the holding or the wait it stands for, never the same twice
        std::uint64_t since = 0;  // when the wait began, in the system's wall-clock nanoseconds
        std::uint64_t beat = 0;   // counts a waiter's tries, so that others see it live
        std::uint64_t check = 0;  // tells a whole record from a torn or empty one
    };

    LockWait();

    // Reads the lock file's records: whether this writer may try for the
    // lock now (no one waits ahead of it).
    bool mayTry(int lockFile);
    // Tried and missed: this writer waits at the head of the queue.
    void missed(int lockFile);
    // Has the lock: marks the holding, and leaves the head's place.
    void took(int lockFile);
    // Leaves the head's place, if it holds it, without the lock.
    void leave(int lockFile);
    // Whether the wait has lasted its bound.
    bool tooLong() const;
    // The pause between two tries, of a millisecond or so, varied so that
    // waiters do not move in step.
    void pause();

private:
    static Record sealed(Record record);
    static bool whole(const Record& record);
    bool aheadOf(const Record& other) const;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start_;
    Clock::time_point heldSince_;  // when the holder's mark last changed, as this writer saw it
    Record holder_;                // the holder's mark, as last read
    Record head_;                  // the queue's head, as last read
    Clock::time_point headMoved_;  // when the head last beat, as this writer saw it
    Record own_;                   // this writer's wait
    bool heading_ = false;         // this writer has written itself as the head
    Clock::time_point beaten_;     // when it last wrote itself as the head
};

}  // namespace platform

#endif
