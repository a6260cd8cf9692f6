// The system calls that the file-kept registry makes, wrapped at link time
// (the linker's --wrap) so that a test can fail the 1st, 2nd, 3rd ... of
// them, or every one from the N-th on, and can see what a change left
// unsynced and which descriptors it closed twice. Calls count only between
// arm() and disarm(); outside that they pass through untouched.
#pragma once

#include <string>
#include <vector>

namespace failing_calls {

// Counts calls from now on, tracking what they change. Call failAt (from 1)
// fails, and every later one when persistent; 0 fails none.
void arm(long failAt, bool persistent);
void disarm();

// Calls counted since arm(), and the name of the one that failed first
// (empty when none did).
long calls();
std::string failedCall();

// Closes since arm() that found no descriptor to close: one descriptor
// closed twice, which in a process with threads closes another's file.
long badCloses();

// What a change left that a power failure could undo: directories with an
// entry made, renamed or removed and not synced since, and files renamed
// into place before their bytes were synced. Each named by its path.
std::vector<std::string> unsynced();

}  // namespace failing_calls
