// How the registry's writers fare when many processes change it at once, as
// several hosts registering and unregistering side by side do. Each process
// has a key of its own under one shared parent; in each round it makes its
// key and writes four values into it, and every 5th round it deletes its
// key. Every change (createKey, setValue, deleteSubKey) is timed.
//
//   dd_registry_contention [PROCESSES [ROUNDS]]     (defaults 32 and 60)
//
// The registry is the one under $DD_REGISTRY_ROOT (its keys are left there);
// when that is not set, a fresh temporary folder, removed at the end. Prints
// the changes made, how many failed and how many of those failed as busy (a
// failed change that took at least kRegistryLockWait: the registry gives no
// cause, and only a change that waited out the lock takes that long), the
// slowest change, percentiles of the change time, and the processor time
// that the processes used in all, waiting included. Exits 0 when it ran,
// busy failures included; 1 when it could not run.
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform.h"
#include "registry_root.h"

namespace {

using Clock = std::chrono::steady_clock;
using Registry = platform::Registry;

constexpr const char* kParentKey = "SOFTWARE\\Skelder\\Contention";
constexpr int kDeleteEvery = 5;
constexpr int kValues = 4;
constexpr int kChangesPerRound = 1 + kValues + 1;  // at most: the key, its values, a delete

enum Kind : std::uint8_t { createKey, setValue, deleteSubKey };
const char* const kKindNames[] = {"createKey", "setValue", "deleteSubKey"};

struct Change {
    std::int64_t nanoseconds;
    Kind kind;
    bool failed;
};

struct Value {
    const char* name;
    Registry::ValueType type;
    const unsigned char* data;
    std::uint32_t size;
};

// One process's changes, in memory shared with the parent, which reads them
// once the process has ended.
struct Slot {
    Change* changes;
    int count;
};

bool parseCount(const char* text, long limit, int& value) {
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < 1 || parsed > limit) return false;
    value = static_cast<int>(parsed);
    return true;
}

// Times one change and keeps it in slot.
template <typename Call>
bool timed(Slot& slot, Kind kind, Call call) {
    const auto start = Clock::now();
    const Registry::Status status = call();
    const auto took = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
    slot.changes[slot.count++] = {took.count(), kind, status != Registry::Status::ok};
    return status == Registry::Status::ok;
}

// One process's rounds, started when the gate opens. Exit status 0 when it
// ran, whatever its changes answered.
int runProcess(int index, int rounds, int gate, Slot& slot) {
    char ignored;
    while (::read(gate, &ignored, 1) < 0 && errno == EINTR) {
    }
    Registry& registry = platform::systemRegistry();
    Registry::Key root = 0;
    if (registry.connectLocalMachine(root) != Registry::Status::ok) return 1;
    const std::string path = std::string(kParentKey) + "\\Host" + std::to_string(index);
    // What a registration writes: two texts and two numbers.
    const std::string text = "/opt/hosts/" + std::to_string(index) + "/SKDVTPB151C0201.so";
    const auto* textBytes = reinterpret_cast<const unsigned char*>(text.c_str());
    const auto textSize = static_cast<std::uint32_t>(text.size() + 1);
    const unsigned char one[4] = {1, 0, 0, 0};
    const Value values[kValues] = {{"DLLPATH", Registry::ValueType::text, textBytes, textSize},
                                   {"Description", Registry::ValueType::text, textBytes, textSize},
                                   {"BottomBarStyle", Registry::ValueType::number32, one, sizeof one},
                                   {"WriteNotAvailable", Registry::ValueType::number32, one, sizeof one}};
    for (int round = 0; round < rounds; ++round) {
        Registry::Key key = 0;
        if (timed(slot, createKey, [&] { return registry.createKey(root, path.c_str(), key); })) {
            for (const Value& value : values)
                timed(slot, setValue,
                      [&] { return registry.setValue(key, value.name, value.type, value.data, value.size); });
            registry.close(key);
        }
        if (round % kDeleteEvery == kDeleteEvery - 1)
            timed(slot, deleteSubKey, [&] { return registry.deleteSubKey(root, path.c_str()); });
    }
    registry.close(root);
    return 0;
}

double seconds(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; }

// The nearest-rank percentile of sorted times.
double percentile(const std::vector<std::int64_t>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return seconds(sorted[std::max<std::size_t>(rank, 1) - 1]);
}

int fail(const std::string& what) {
    std::fprintf(stderr, "dd_registry_contention: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int processes = 32, rounds = 60;
    if (argc > 3 || (argc > 1 && !parseCount(argv[1], 4096, processes)) ||
        (argc > 2 && !parseCount(argv[2], 100000, rounds)))
        return fail("usage: dd_registry_contention [PROCESSES [ROUNDS]]");

    // A registry of its own unless one is named.
    std::string temporary;
    if (const char* root = std::getenv("DD_REGISTRY_ROOT"); root == nullptr || *root == '\0') {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/dd-registry-contention-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) return fail("cannot make " + pattern + ": " + std::strerror(errno));
        temporary = pattern;
        ::setenv("DD_REGISTRY_ROOT", temporary.c_str(), 1);
    }
    const std::string root = std::getenv("DD_REGISTRY_ROOT");
    Registry::Key hive = 0;
    if (platform::systemRegistry().connectLocalMachine(hive) != Registry::Status::ok)
        return fail("cannot reach a registry under " + root);
    platform::systemRegistry().close(hive);

    const std::size_t room = static_cast<std::size_t>(rounds) * kChangesPerRound;
    const std::size_t size = (sizeof(Slot) + sizeof(Change) * room) * processes;
    void* shared = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return fail(std::string("cannot map the results: ") + std::strerror(errno));
    Slot* const slots = static_cast<Slot*>(shared);
    Change* const changes = reinterpret_cast<Change*>(slots + processes);
    for (int index = 0; index < processes; ++index) slots[index] = {changes + room * index, 0};

    // Every process waits on the gate until the last one is forked, then all
    // go at once when its write end is closed.
    int gate[2];
    if (::pipe(gate) != 0) return fail(std::string("cannot make the gate: ") + std::strerror(errno));
    std::vector<pid_t> children;
    std::string problem;
    for (int index = 0; index < processes; ++index) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            ::_exit(runProcess(index, rounds, gate[0], slots[index]));
        }
        if (child < 0) {
            problem = std::string("cannot fork: ") + std::strerror(errno);
            break;
        }
        children.push_back(child);
    }
    const auto start = Clock::now();
    ::close(gate[1]);
    ::close(gate[0]);
    for (const pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problem = "a process could not run its rounds";
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    rusage used{};
    ::getrusage(RUSAGE_CHILDREN, &used);
    if (!temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    if (!problem.empty()) return fail(problem);

    std::vector<std::int64_t> times;
    Change slowest{0, createKey, false};
    long failed = 0, busy = 0;
    const auto busyAt = std::chrono::duration_cast<std::chrono::nanoseconds>(platform::kRegistryLockWait).count();
    for (int index = 0; index < processes; ++index) {
        const Slot& own = slots[index];
        for (int k = 0; k < own.count; ++k) {
            const Change& change = own.changes[k];
            times.push_back(change.nanoseconds);
            failed += change.failed;
            busy += change.failed && change.nanoseconds >= busyAt;
            if (change.nanoseconds > slowest.nanoseconds) slowest = change;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("processes %d, rounds %d, registry %s, %.2f s\n", processes, rounds, root.c_str(), wall);
    std::printf("changes %zu, failed %ld, busy %ld\n", times.size(), failed, busy);
    std::printf("slowest %.4f s (%s, %s)\n", seconds(slowest.nanoseconds), kKindNames[slowest.kind],
                slowest.failed ? "failed" : "ok");
    std::printf("change time: median %.4f s, 90th %.4f s, 99th %.4f s, 99.9th %.4f s\n", percentile(times, 0.5),
                percentile(times, 0.9), percentile(times, 0.99), percentile(times, 0.999));
    const auto cpu = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    std::printf("processor time %.2f s (user %.2f s, system %.2f s)\n", cpu(used.ru_utime) + cpu(used.ru_stime),
                cpu(used.ru_utime), cpu(used.ru_stime));
    return 0;
}
