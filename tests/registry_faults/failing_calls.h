// The system calls that the file-kept registry makes, wrapped at link time
// (the linker's --wrap) so that a test can fail the 1st, 2nd, 3rd ... of
// them, or every one from the N-th on, and can see what a change left
// unsynced and which descriptors it closed twice. Calls count only between
// arm() and disarm(); outside that they pass through untouched.
#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace failing_calls {

// Counts calls from now on, tracking what they change. Call failAt (from 1)
// fails, and every later one when persistent; 0 fails none.
void arm(long failAt, bool persistent);
void disarm();

// After arm(): fails the k-th call (from 1) named call, "unlinkat" say, and
// when persistent every later one of that name too.
void failNamed(const std::string& call, long k, bool persistent);

// After arm(): runs action (its own calls not counted) right before call n,
// which then runs as usual.
void before(long n, std::function<void()> action);

// After arm(): runs action (its own calls not counted) right before the
// k-th call (from 1) named call, "renameat" say; one action for each call
// and count given.
void beforeCall(const std::string& call, long k, std::function<void()> action);

// After arm(): every write answers EINTR once, then writes 3 bytes at most;
// a directory's fsync answers EINVAL, as on a file system that cannot sync
// one.
void answerOddly();

// After arm(): the writers' lock file. unlockedChanges() counts the
// directories and files made and the entries renamed or removed (the lock
// file's own making aside) while this process held no flock on the file that
// lockFile names then, but for the call right after the action: a writer
// confirms its lock before a step, not within it.
void watchLock(const std::string& lockFile);
long unlockedChanges();

// After arm(): the lock's wait runs in a time of its own. The monotonic
// clock that it reads stands still but for its pauses, each of which moves
// the clock on by the time asked for and returns at once, after running
// atPause (its own calls not counted) with the time waited so far.
void ownTime(std::function<void(std::chrono::nanoseconds waited)> atPause = {});

// Pauses of the lock's wait since arm(), in either time.
long pauses();

// Calls of one name counted since arm().
long callsOf(const std::string& call);

// Calls counted since arm(), the name of the one that failed first (empty
// when none did), and the names of all that failed.
long calls();
std::string failedCall();
std::set<std::string> failedNames();

// Closes since arm() that found no descriptor to close: one descriptor
// closed twice, which in a process with threads closes another's file.
long badCloses();

// What a change left that a power failure could undo: directories with an
// entry made, renamed or removed and not synced since, and files renamed
// into place before their bytes were synced. Each named by its path. With
// visibleOnly, only directories where a visible entry (its name and the
// directory's path without a step beginning with ".") changed: what a reader
// of the registry would miss.
std::vector<std::string> unsynced(bool visibleOnly = false);

}  // namespace failing_calls
