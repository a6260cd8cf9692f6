// Why a self-registration export failed, where ddhost can tell it by looking
// at the file-kept registry from outside: the module's answer carries no
// cause. Off Windows only.
#pragma once

#if !defined(_WIN32)

#include <chrono>
#include <string>

namespace ddhost {

struct RegistrationAttempt {
    std::string folder;         // the registry's root
    bool unregistering = false;
    std::string entryKey;       // the module's entry below HKEY_LOCAL_MACHINE, as the module spells it
    std::chrono::steady_clock::duration took{};  // how long the export ran
};

// The cause, described; empty where none of these is seen: the lock file
// refused (no regular file of one name, or another user's), a folder of the
// registry that the change writes in not writable by this user (the root,
// or a key on the way as the registry finds it), this user's own lock file
// that it cannot read and write, an entry with keys of its own that
// unregistering leaves; and else, after a change that ran as long as a wait
// for the lock, the lock held by another process when ddhost looked.
std::string registryFailureCause(const RegistrationAttempt& attempt);

}  // namespace ddhost

#endif
