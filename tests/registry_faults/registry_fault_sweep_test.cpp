// Each system call of a change to the file-kept registry failed in turn: the
// 1st, the 2nd, the 3rd ... until the change runs through without meeting
// the failure, once failing that call alone and once every call from it on.
// Nothing may crash; a change answers done only when it is whole; a failure
// is answered at once, never waited out; no descriptor is closed twice; and
// the next change without failures leaves the entry whole or gone, nothing
// hidden left and nothing unsynced.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "descriptor.h"
#include "failing_calls.h"
#include "platform.h"
#include "registry_lock_wait.h"
#include "registry_root.h"
#include "self_registration.h"
#include "temp_directory.h"

namespace {

namespace fs = std::filesystem;
using Registry = platform::Registry;
using Status = Registry::Status;

const CStrPP kModulePath("/opt/dd/SKDVTPB151C0201.so");
const std::string kParentFolder = "/HKEY_LOCAL_MACHINE/SOFTWARE/Skelder/PB/DTMs/R22";
const std::string kEntryFolder = kParentFolder + "/Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2";
// What writers killed mid-change leave: temporaries, and keys half deleted,
// in the entry's folder and in its parent's.
const std::vector<std::string> kLeftovers = {kEntryFolder + "/.value-1-1-1", kEntryFolder + "/.deleted-1-1-1",
                                             kParentFolder + "/.value-1-1-1", kParentFolder + "/.deleted-1-1-1"};

// The registry, counting its notFound answers: with the entry there, a
// failure must never be told as a key that is not there.
class Answers final : public Registry {
public:
    explicit Answers(Registry& inner) : inner_(inner) {}
    Status connectLocalMachine(Key& root) override { return note(inner_.connectLocalMachine(root)); }
    Status createKey(Key parent, const char* subKey, Key& key) override {
        return note(inner_.createKey(parent, subKey, key));
    }
    Status openKey(Key parent, const char* subKey, Key& key) override {
        return note(inner_.openKey(parent, subKey, key));
    }
    Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                    std::uint32_t size) override {
        return note(inner_.setValue(key, name, type, data, size));
    }
    Status deleteSubKey(Key key, const char* subKey) override { return note(inner_.deleteSubKey(key, subKey)); }
    void close(Key key) override { inner_.close(key); }

    int notFound = 0;

private:
    Status note(Status status) {
        notFound += status == Status::notFound;
        return status;
    }
    Registry& inner_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// The sweep syncs some thousand times: in memory, where a sync costs
// nothing, when the machine has a memory-backed folder.
std::filesystem::path scratchFolder() {
    const char* memory = "/dev/shm";
    return ::access(memory, W_OK | X_OK) == 0 ? fs::path(memory) : fs::temp_directory_path();
}

enum class Start {
    empty,       // no registry yet, not even its root
    whole,       // the entry whole, with killed writers' leftovers and a lock file an earlier build made 0644
    withSubKey,  // the same, and a key of its own below the entry
};

struct Change {
    const char* name;
    bool registers;  // register, or unregister
    Start start;
    std::set<std::string> calls{};  // the wrapped functions it calls beside everyone's, each of which the sweep fails
};

// What every change calls: the lock and its records, the lookups, the syncs.
const std::set<std::string> kEveryChangesCalls = {"open",  "openat",    "lstat",   "flock",    "fstat", "fstatat", "pread",
                                                  "pwrite", "fdopendir", "readdir", "closedir", "fsync", "close"};

std::set<std::string> wrappedCalls() {
    std::set<std::string> names;
    std::istringstream all(DD_WRAPPED_NAMES);
    for (std::string name; all >> name;) names.insert(name);
    return names;
}

class RegistryFaultSweep : public ::testing::Test {
protected:
    TempDirectory base{scratchFolder()};
    // The root and the folder above it are made by the first change.
    const std::string root = base.path() + "/data/dd-registry";
    const std::string lock = platform::registryLockFile(root);
    ScopedEnvironment setting{"DD_REGISTRY_ROOT", root.c_str()};
    std::map<std::string, std::string> wholeEntry, entryBefore;

    void SetUp() override {
        ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
        wholeEntry = tree(root + kEntryFolder);
        ASSERT_EQ(wholeEntry.size(), 5u);
    }

    void prepare(const Change& change) {
        fs::remove_all(base.path() + "/data");
        if (change.start != Start::empty) {
            ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
            for (const std::string& leftover : kLeftovers) {
                if (fs::path(leftover).filename().string().rfind(".value-", 0) == 0) {
                    std::ofstream(root + leftover) << "REG_SZ\nhalf";
                } else {
                    fs::create_directories(root + leftover + "/key");
                    std::ofstream(root + leftover + "/key/@DLLPATH") << "REG_SZ\n";
                }
            }
            fs::permissions(lock, fs::perms(0644));
        }
        if (change.start == Start::withSubKey) fs::create_directory(root + kEntryFolder + "/Inner");
        entryBefore = tree(root + kEntryFolder);
    }

    // An unregister of an entry with a key of its own is refused every time.
    static bool refused(const Change& change) { return change.start == Start::withSubKey; }

    // Hidden entries but the killed writers' leftovers.
    std::set<std::string> ownHiddenEntries() {
        std::set<std::string> own;
        for (const std::string& path : hiddenEntries(root)) {
            bool leftover = false;
            for (const std::string& killed : kLeftovers) leftover = leftover || path.rfind(root + killed, 0) == 0;
            if (!leftover) own.insert(path);
        }
        return own;
    }

    std::int32_t run(const Change& change, Registry& registry) {
        return change.registers ? registerModule(registry, kModulePath, module::NameReport::whole)
                                : unregisterModule(registry);
    }

    // What a change leaves: done, the entry whole or gone with the killed
    // writers' leftovers around it gone and the lock file narrowed; refused,
    // the entry as it was.
    void expectDone(const Change& change) {
        if (refused(change)) {
            EXPECT_EQ(tree(root + kEntryFolder), entryBefore);
            return;
        }
        const std::map<std::string, std::string> gone;
        EXPECT_EQ(tree(root + kEntryFolder), change.registers ? wholeEntry : gone);
        for (const std::string& leftover : kLeftovers) EXPECT_FALSE(fs::exists(root + leftover)) << leftover;
        if (fs::exists(lock)) {
            EXPECT_EQ(fs::status(lock).permissions() & fs::perms::all, fs::perms(0600));
        }
    }

    // The change without failures, after one that met a failure.
    void expectCleanChange(const Change& change) {
        failing_calls::arm(0, false);
        const std::int32_t result = run(change, platform::systemRegistry());
        failing_calls::disarm();
        EXPECT_EQ(result == 0, !refused(change));
        EXPECT_EQ(failing_calls::badCloses(), 0);
        EXPECT_TRUE(failing_calls::unsynced().empty()) << joined(failing_calls::unsynced());
        expectDone(change);
        if (!refused(change)) {
            EXPECT_EQ(hiddenEntries(root), std::set<std::string>{});
        }
    }

    // Fails call n, or every call from n on, until a run meets no failure;
    // the number of calls of that run. Adds the functions failed to failed.
    long sweep(const Change& change, bool persistent, std::set<std::string>& failed) {
        for (long n = 1;; ++n) {
            prepare(change);
            Answers answers(platform::systemRegistry());
            failing_calls::arm(n, persistent);
            const auto start = std::chrono::steady_clock::now();
            const std::int32_t result = run(change, answers);
            const auto took = std::chrono::steady_clock::now() - start;
            failing_calls::disarm();
            const std::string first = failing_calls::failedCall();
            for (const std::string& name : failing_calls::failedNames()) failed.insert(name);
            SCOPED_TRACE(first.empty() ? "no call failed" : first + " failed");
            EXPECT_EQ(failing_calls::badCloses(), 0);
            if (first.empty()) {
                EXPECT_EQ(result == 0, !refused(change));
                EXPECT_TRUE(failing_calls::unsynced().empty()) << joined(failing_calls::unsynced());
                expectDone(change);
                return failing_calls::calls();
            }
            EXPECT_LT(took, platform::kRegistryLockWait / 2);
            EXPECT_EQ(answers.notFound, 0);
            if (result == 0 || refused(change)) {
                EXPECT_EQ(result == 0, !refused(change));
                expectDone(change);
                EXPECT_TRUE(failing_calls::unsynced(true).empty()) << joined(failing_calls::unsynced(true));
                if (change.registers) {
                    EXPECT_EQ(hiddenEntries(root), std::set<std::string>{});
                }
            } else if (!persistent) {
                // Its own temporaries go, as long as removing them does not fail too.
                EXPECT_EQ(ownHiddenEntries(), std::set<std::string>{});
            }
            expectCleanChange(change);
            if (HasFailure()) return -1;
        }
    }
};

TEST_F(RegistryFaultSweep, EachFailingCallIsAnsweredAndLeavesNothingHalfDone) {
    const std::vector<Change> changes = {
        {"register into an empty registry", true, Start::empty, {"mkdirat", "write", "renameat"}},
        {"register over a whole entry", true, Start::whole, {"fchmod", "write", "renameat", "unlinkat"}},
        {"unregister", false, Start::whole, {"fchmod", "mkdirat", "renameat", "unlinkat"}},
        {"unregister of an entry with a key of its own", false, Start::withSubKey, {"fchmod", "unlinkat"}},
    };
    // Each function the seam wraps is failed in each change that calls it: a
    // call that does its work past the seam (renameat2 for renameat, say)
    // leaves it unfailed.
    std::set<std::string> all;
    for (const Change& change : changes) {
        for (const bool persistent : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (persistent ? ", every call from one on failing" : ", one call failing"));
            std::set<std::string> failed;
            const long calls = sweep(change, persistent, failed);
            ASSERT_GT(calls, 0);
            std::cout << change.name << (persistent ? " (persistent)" : "") << ": " << calls << " calls\n";
            std::set<std::string> expected = kEveryChangesCalls;
            expected.insert(change.calls.begin(), change.calls.end());
            EXPECT_EQ(failed, expected);
            all.insert(failed.begin(), failed.end());
        }
    }
    EXPECT_EQ(all, wrappedCalls());
}

// Every call of one function failing, from the first on, in each change:
// the change answers at once (a failure that the lock's wait took for a
// busy registry would take seconds), done only when whole.
TEST_F(RegistryFaultSweep, EveryCallOfOneFunctionFailingIsAnsweredAtOnce) {
    for (const Change& change : {Change{"register into an empty registry", true, Start::empty},
                                 Change{"register over a whole entry", true, Start::whole},
                                 Change{"unregister", false, Start::whole}}) {
        for (const std::string& call : wrappedCalls()) {
            SCOPED_TRACE(std::string(change.name) + ", every " + call + " failing");
            prepare(change);
            failing_calls::arm(0, false);
            failing_calls::failNamed(call, 1, true);
            const auto start = std::chrono::steady_clock::now();
            const std::int32_t result = run(change, platform::systemRegistry());
            const auto took = std::chrono::steady_clock::now() - start;
            failing_calls::disarm();
            EXPECT_LT(took, platform::kRegistryLockWait / 2);
            EXPECT_EQ(failing_calls::badCloses(), 0);
            if (result == 0) expectDone(change);
            expectCleanChange(change);
            if (HasFailure()) return;
        }
    }
}

// A value is not written where a killed writer's leftover beside it cannot
// be removed, as a key is not made or deleted there: the change fails.
TEST_F(RegistryFaultSweep, AValueBesideALeftoverThatCannotBeRemovedIsNotWritten) {
    Registry& registry = platform::systemRegistry();
    Registry::Key machine = 0, key = 0;
    ASSERT_EQ(registry.connectLocalMachine(machine), Status::ok);
    ASSERT_EQ(registry.createKey(machine, "Module", key), Status::ok);
    const std::string folder = root + "/HKEY_LOCAL_MACHINE/Module";
    std::ofstream(folder + "/.value-1-1-1") << "REG_SZ\nhalf";
    const unsigned char number[] = {1, 0, 0, 0};
    failing_calls::arm(0, false);
    failing_calls::failNamed("unlinkat", 1, false);
    EXPECT_EQ(registry.setValue(key, "Kept", Registry::ValueType::number32, number, sizeof number), Status::failed);
    failing_calls::disarm();
    EXPECT_EQ(failing_calls::failedCall().rfind("unlinkat", 0), 0u) << failing_calls::failedCall();
    EXPECT_FALSE(fs::exists(folder + "/@Kept"));
    EXPECT_EQ(registry.setValue(key, "Kept", Registry::ValueType::number32, number, sizeof number), Status::ok);
    EXPECT_EQ(hiddenEntries(root), std::set<std::string>{});
    registry.close(key);
    registry.close(machine);
}

// The lock file removed (what people do to a lock file after "busy") right
// before each system call of a change in turn: from then on another writer
// may take a lock of its own, so nothing is made, renamed or removed but
// under the lock that registry.lock names, and a change answers done only
// when whole.
TEST_F(RegistryFaultSweep, AChangeWhoseLockFileIsRemovedChangesNothingMore) {
    for (const Change& change : {Change{"register into an empty root", true, Start::empty},
                                 Change{"register over a whole entry", true, Start::whole},
                                 Change{"unregister", false, Start::whole}}) {
        SCOPED_TRACE(change.name);
        long n = 1;
        for (;; ++n) {
            prepare(change);
            fs::create_directories(root);  // the root holds the lock file: it is made before there is a lock
            failing_calls::arm(0, false);
            failing_calls::watchLock(lock);
            failing_calls::before(n, [&] { fs::remove(lock); });
            const std::int32_t result = run(change, platform::systemRegistry());
            failing_calls::disarm();
            if (failing_calls::calls() < n) break;
            SCOPED_TRACE("removed before call " + std::to_string(n));
            EXPECT_EQ(failing_calls::unlockedChanges(), 0);
            if (result == 0) expectDone(change);
            expectCleanChange(change);
            if (HasFailure()) return;
        }
        EXPECT_GT(n, 1) << "no call was counted";
    }
}

// A register's value renamed into place right after the writer confirmed
// its lock, when the lock file was removed in between and another writer
// took a lock of its own, wrote its first value into a temporary and was
// killed before it renamed it: each value rename in turn. Whatever the
// register answers, none of its values ever holds the other writer's bytes.
TEST_F(RegistryFaultSweep, AnotherWritersTemporaryIsNeverRenamedIntoPlace) {
    const CStrPP otherModule("/opt/other/Other.so");
    const Change change{"register over a whole entry", true, Start::whole};
    long k = 1;
    for (;; ++k) {
        prepare(change);
        int other = -1;
        failing_calls::arm(0, false);
        failing_calls::beforeCall("renameat", k, [&] {
            fs::remove(lock);
            const pid_t writer = ::fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                failing_calls::arm(0, false);
                failing_calls::beforeCall("renameat", 1, [] { ::_exit(0); });
                registerModule(platform::systemRegistry(), otherModule, module::NameReport::whole);
                ::_exit(1);
            }
            ::waitpid(writer, &other, 0);
        });
        run(change, platform::systemRegistry());
        failing_calls::disarm();
        if (other == -1) break;  // the register renamed fewer than k values
        SCOPED_TRACE("before rename " + std::to_string(k));
        EXPECT_TRUE(WIFEXITED(other) && WEXITSTATUS(other) == 0) << "the other writer never reached its rename: " << other;
        for (const auto& [path, bytes] : tree(root + kEntryFolder)) {
            if (path.find("/.", root.size()) != std::string::npos) continue;  // a temporary or a key half deleted
            const auto whole = wholeEntry.find(path);
            EXPECT_TRUE(whole != wholeEntry.end() && bytes == whole->second) << path << " holds " << bytes;
        }
        expectCleanChange(change);
        if (HasFailure()) return;
    }
    EXPECT_GT(k, 1) << "no value was renamed into place";
}

// A file system's odd but lawful answers: every write interrupted once
// before it writes, and then writing a few bytes only; a directory that
// cannot be synced (EINVAL). A change still writes every value whole.
TEST_F(RegistryFaultSweep, InterruptedAndShortWritesAndUnsyncableFoldersStillGiveWholeValues) {
    for (const Change& change : {Change{"register into an empty registry", true, Start::empty},
                                 Change{"register over a whole entry", true, Start::whole},
                                 Change{"unregister", false, Start::whole}}) {
        SCOPED_TRACE(change.name);
        prepare(change);
        failing_calls::arm(0, false);
        failing_calls::answerOddly();
        const std::int32_t result = run(change, platform::systemRegistry());
        failing_calls::disarm();
        EXPECT_EQ(result, 0);
        expectDone(change);
    }
}

namespace lock_wait {

// One process tells another that a point was reached, through a pipe made
// before the fork.
class Signal {
public:
    Signal() { EXPECT_EQ(::pipe(ends_), 0); }
    ~Signal() {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    void give() { (void)!::write(ends_[1], "x", 1); }
    // False when nothing came within a minute: the other process has gone
    // another way, which the test then reports instead of hanging.
    bool await() {
        pollfd ready{ends_[0], POLLIN, 0};
        char none;
        return ::poll(&ready, 1, 60 * 1000) == 1 && ::read(ends_[0], &none, 1) == 1;
    }

private:
    int ends_[2] = {-1, -1};
};

// Runs job in a child process, with the calls counted and its actions
// armed; its exit status, or -1 when it did not exit.
pid_t inChild(const std::function<void()>& arming, const std::function<int()>& job) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);  // a hang fails the test instead of stopping it
        failing_calls::arm(0, false);
        arming();
        ::_exit(job());
    }
    return child;
}

int exitStatus(pid_t child) {
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RegistryLockWait : public ::testing::Test {
protected:
    TempDirectory root{scratchFolder()};
    ScopedEnvironment setting{"DD_REGISTRY_ROOT", root.path().c_str()};
    Registry& registry = platform::systemRegistry();
    const std::string lock = platform::registryLockFile(root.path());

    void SetUp() override {
        Registry::Key machine = 0, key = 0;
        ASSERT_EQ(registry.connectLocalMachine(machine), Status::ok);
        ASSERT_EQ(registry.createKey(machine, "Module", key), Status::ok);
        registry.close(key);
        registry.close(machine);
    }

    // Writes the text value name of the key Module; 0 when written.
    int write(const char* name, const std::string& text) {
        Registry::Key machine = 0, key = 0;
        Status status = registry.connectLocalMachine(machine);
        if (status == Status::ok) status = registry.openKey(machine, "Module", key);
        if (status == Status::ok)
            status = registry.setValue(key, name, Registry::ValueType::text,
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<std::uint32_t>(text.size()));
        registry.close(key);
        registry.close(machine);
        return status == Status::ok ? 0 : 1;
    }

    std::string valueFile(const char* name) { return root.path() + "/HKEY_LOCAL_MACHINE/Module/@" + name; }

    // Holds the lock from the rename of its value on until let go.
    static std::function<void()> holdingUntil(Signal& holding, Signal& go) {
        return [h = &holding, g = &go] { failing_calls::beforeCall("renameat", 1, [h, g] { h->give(), g->await(); }); };
    }
    // Tells when it waits: its first look at the holder's mark follows a
    // try that missed the lock.
    static std::function<void()> waitingAs(Signal& waiting) {
        return [w = &waiting] { failing_calls::beforeCall("pread", 1, [w] { w->give(); }); };
    }

    // A write of this process's own, in the wait's own time, while this
    // process holds the lock through a descriptor of its own, as another
    // writer would; atPause acts at each pause with the time waited, arming
    // once the calls are counted. The write's result, and the time it waited.
    // A wait that outlasts every bound gets the lock, so that it ends in a
    // write done, which the test sees, rather than in a hang.
    std::pair<int, std::chrono::nanoseconds> writeWhileHeld(
        const std::function<void(int held, std::chrono::nanoseconds waited)>& atPause,
        const std::function<void()>& arming = [] {}) {
        const platform::Descriptor held(::open(lock.c_str(), O_RDWR | O_CLOEXEC));
        EXPECT_EQ(::flock(held.get(), LOCK_EX), 0);
        std::chrono::nanoseconds waited{};
        failing_calls::arm(0, false);
        arming();
        failing_calls::ownTime([&](std::chrono::nanoseconds now) {
            waited = now;
            atPause(held.get(), now);
            if (now > platform::kRegistryTotalWait + std::chrono::seconds(1)) ::flock(held.get(), LOCK_UN);
        });
        const int result = write("V", "waiter");
        failing_calls::disarm();
        return {result, waited};
    }
};

// Behind a holding that never ends, a change fails as busy once that one
// holding has lasted the bound, within a pause. It tries often while the
// holding is young, as a change's is, so that it takes the lock soon after
// a short holding, and less often the longer the holding lasts, so that the
// wait costs little of a processor. So too where the holder takes no part
// (a lock file that holds no mark, as `flock` by hand leaves it), and where
// looks at the mark fail: that is no change of hands.
TEST_F(RegistryLockWait, AHoldingThatLastsTheBoundFailsTheChange) {
    const struct {
        const char* what;
        std::function<void()> make, arming;
    } rows[] = {
        {"the lock file as writers leave it", [] {}, [] {}},
        {"a look at the mark failing meanwhile", [] {}, [] { failing_calls::failNamed("pread", 100, false); }},
        {"every look at the mark failing from one on", [] {}, [] { failing_calls::failNamed("pread", 100, true); }},
        {"a lock file that holds no mark", [&] { fs::resize_file(lock, 0); }, [] {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.make();
        long early = 0;  // tries in the holding's first 20 ms
        const auto [result, waited] = writeWhileHeld(
            [&](int, std::chrono::nanoseconds now) {
                if (now <= std::chrono::milliseconds(20)) early = failing_calls::pauses();
            },
            row.arming);
        EXPECT_EQ(result, 1);
        EXPECT_GE(early, 10);
        EXPECT_GE(waited, platform::kRegistryLockWait);
        EXPECT_LT(waited, platform::kRegistryLockWait + std::chrono::milliseconds(20));
        EXPECT_LE(failing_calls::pauses(), platform::kRegistryLockWait / std::chrono::milliseconds(5));
        EXPECT_FALSE(fs::exists(valueFile("V")));
    }
}

// The lock changing hands every second, none holding it long: the change
// waits on, and fails as busy only once it has waited the bound in all.
TEST_F(RegistryLockWait, TurnsWithoutEndFailTheChangeAfterTheBoundInAll) {
    auto turnAt = std::chrono::nanoseconds(std::chrono::seconds(1));
    const auto [result, waited] = writeWhileHeld([&](int held, std::chrono::nanoseconds now) {
        if (now < turnAt) return;
        platform::LockWait::took(held);  // what the next holder writes
        turnAt += std::chrono::seconds(1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_GE(waited, platform::kRegistryTotalWait);
    EXPECT_LT(waited, platform::kRegistryTotalWait + std::chrono::milliseconds(20));
}

// Writers taking their turns for longer than the bound in all, none of them
// holding the lock that long, keep a writer behind them waiting, not failing
// as busy: the registry is in use, not stuck. The writers are real ones; the
// waiter, in its own time, lets the first go after 3 s and the second after
// 6 s, each time waiting until the lock has changed hands.
TEST_F(RegistryLockWait, TurnsLongerThanTheBoundInAllAreNoBusyRegistry) {
    const auto turn = platform::kRegistryLockWait * 3 / 5;
    Signal firstHolding, firstGo, secondWaiting, secondHolding, secondGo;
    const pid_t first = inChild(holdingUntil(firstHolding, firstGo), [&] { return write("A", "first"); });
    ASSERT_TRUE(firstHolding.await());
    const pid_t second = inChild(
        [&] {
            waitingAs(secondWaiting)();
            holdingUntil(secondHolding, secondGo)();
        },
        [&] { return write("B", "second"); });
    ASSERT_TRUE(secondWaiting.await());
    int stage = 0, secondStatus = -1;
    std::chrono::nanoseconds waited{};
    failing_calls::arm(0, false);
    failing_calls::ownTime([&](std::chrono::nanoseconds now) {
        waited = now;
        if (stage == 0 && now >= turn) {
            firstGo.give();
            stage = secondHolding.await() ? 1 : 3;
        } else if (stage == 1 && now >= 2 * turn) {
            secondGo.give();
            secondStatus = exitStatus(second);
            stage = 2;
        }
    });
    const int result = write("C", "waiter");
    failing_calls::disarm();
    EXPECT_EQ(stage, 2) << "the lock did not change hands as planned";
    EXPECT_EQ(exitStatus(first), 0);
    EXPECT_EQ(secondStatus, 0);
    EXPECT_EQ(result, 0) << "the waiter failed as busy";
    EXPECT_GT(waited, platform::kRegistryLockWait) << "the turns were not that long";
    EXPECT_EQ(fileText(valueFile("C")), "REG_SZ\nwaiter");
}

// A writer killed or stopped while it waits leaves nothing that holds up a
// later change: with no one else about, that change takes the lock at its
// first try, without a pause.
TEST_F(RegistryLockWait, AWaiterKilledOrStoppedWhileItWaitsHoldsNoOneUp) {
    for (const int signal : {SIGKILL, SIGSTOP}) {
        SCOPED_TRACE(::strsignal(signal));
        Signal holding, go, waiting;
        const pid_t holder = inChild(holdingUntil(holding, go), [&] { return write("V", "holder"); });
        ASSERT_TRUE(holding.await());
        const pid_t waiter = inChild(waitingAs(waiting), [&] { return write("V", "waiter"); });
        ASSERT_TRUE(waiting.await());
        ASSERT_EQ(::kill(waiter, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(waiter, &status, WUNTRACED), waiter);
        EXPECT_TRUE(WIFSIGNALED(status) || WIFSTOPPED(status)) << status;
        go.give();
        EXPECT_EQ(exitStatus(holder), 0);
        failing_calls::arm(0, false);
        EXPECT_EQ(write("V", "after"), 0);
        failing_calls::disarm();
        EXPECT_EQ(failing_calls::callsOf("flock"), 1);
        EXPECT_EQ(failing_calls::pauses(), 0);
        EXPECT_EQ(fileText(valueFile("V")), "REG_SZ\nafter");
        if (WIFSTOPPED(status)) {
            ::kill(waiter, SIGKILL);
            EXPECT_EQ(exitStatus(waiter), -1);
        }
    }
}

// A lock file that gains a second name while a writer waits is refused once
// the writer has the lock: a name elsewhere may lead to a file that others
// lock by another way.
TEST_F(RegistryLockWait, ALockFileThatGainsASecondNameWhileAWriterWaitsIsRefused) {
    const std::string secondName = root.path() + "/elsewhere";
    const int result = writeWhileHeld([&](int held, std::chrono::nanoseconds) {
        if (fs::exists(secondName)) return;
        fs::create_hard_link(lock, secondName);
        ::flock(held, LOCK_UN);
    }).first;
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(fs::exists(valueFile("V")));
    fs::remove(secondName);
    EXPECT_EQ(write("V", "after"), 0);
}

}  // namespace lock_wait

}  // namespace
