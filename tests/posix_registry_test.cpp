// The registry kept as files: where keys and values land, what never leaves
// the root, and what the system registry refuses.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform.h"
#include "self_registration.h"
#include "temp_directory.h"

namespace {

namespace fs = std::filesystem;
using Registry = platform::Registry;
using Status = Registry::Status;

std::set<std::string> entries(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
}

// Every entry below directory with what it holds: a file's bytes, a link's
// target, "/" for a directory.
std::map<std::string, std::string> tree(const std::string& directory) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        const std::string& path = entry.path().string();
        found[path] = entry.is_symlink()     ? fs::read_symlink(path).string()
                      : entry.is_directory() ? "/"
                                             : fileText(path);
    }
    return found;
}

// The names of this layout's own (temporaries, keys being deleted) anywhere
// below directory.
std::set<std::string> hiddenEntries(const std::string& directory) {
    std::set<std::string> hidden;
    for (const auto& [path, held] : tree(directory))
        if (fs::path(path).filename().string()[0] == '.') hidden.insert(path);
    return hidden;
}

// An entry locked the way a live writer or deleter holds its own: through
// another open file description, so this process's registry finds it taken.
class LockedEntry {
public:
    explicit LockedEntry(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0) << path;
    }
    ~LockedEntry() { ::close(fd_); }
    LockedEntry(const LockedEntry&) = delete;
    LockedEntry& operator=(const LockedEntry&) = delete;

private:
    int fd_;
};

// Runs each job in a process of its own, all let go at once, and gives their
// exit statuses in order (-1 for one that did not exit).
std::vector<int> runAtOnce(const std::vector<std::function<int()>>& jobs) {
    int gate[2];
    if (::pipe(gate) != 0) return {};
    std::vector<pid_t> processes;
    for (const auto& job : jobs) {
        const pid_t process = ::fork();
        if (process == 0) {
            ::close(gate[1]);
            char none;
            while (::read(gate[0], &none, 1) < 0 && errno == EINTR) {
            }
            ::_exit(job());
        }
        processes.push_back(process);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // the closed pipe lets them go
    std::vector<int> statuses;
    for (const pid_t process : processes) {
        int status = 0;
        const bool exited = process > 0 && ::waitpid(process, &status, 0) == process && WIFEXITED(status);
        statuses.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}

class FileRegistry : public ::testing::Test {
protected:
    TempDirectory root;
    ScopedEnvironment setting{"DD_REGISTRY_ROOT", root.path().c_str()};
    Registry& registry = platform::systemRegistry();
    Registry::Key machine = 0;
    const std::string hive = root.path() + "/HKEY_LOCAL_MACHINE";

    void SetUp() override { ASSERT_EQ(registry.connectLocalMachine(machine), Status::ok); }
    void TearDown() override { registry.close(machine); }

    Status create(const char* path) {
        Registry::Key key = 0;
        const Status status = registry.createKey(machine, path, key);
        if (status == Status::ok) registry.close(key);
        return status;
    }
};

TEST_F(FileRegistry, DeviceTypeTextIsOneKeyInsideTheRoot) {
    ASSERT_EQ(create("SOFTWARE\\Skelder\\PB\\DTMs\\R22\\Quorval M / QVx 2x / PA / V1.0...V1.2"), Status::ok);
    const std::string parent = hive + "/SOFTWARE/Skelder/PB/DTMs/R22";
    EXPECT_EQ(entries(parent), std::set<std::string>{"Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2"});
    EXPECT_EQ(entries(root.path()), std::set<std::string>{"HKEY_LOCAL_MACHINE"});
}

TEST_F(FileRegistry, NamesThatWouldLeaveOrBendTheLayoutAreRefusedOrEncoded) {
    for (const char* refused : {"..", ".", "a\\..", "..\\a", "a\\\\b", "\\a", "a\\"})
        EXPECT_EQ(create(refused), Status::failed) << refused;
    EXPECT_TRUE(entries(root.path()).empty());
    for (const char* encoded : {".hidden", "50%", "@value", "tab\there"}) EXPECT_EQ(create(encoded), Status::ok);
    EXPECT_EQ(entries(hive), (std::set<std::string>{"%2Ehidden", "50%25", "%40value", "tab%09here"}));
    EXPECT_EQ(entries(root.path()), std::set<std::string>{"HKEY_LOCAL_MACHINE"});
}

TEST_F(FileRegistry, ValuesAreWrittenWholeWithTheirType) {
    Registry::Key key = 0;
    ASSERT_EQ(registry.createKey(machine, "Module", key), Status::ok);
    const unsigned char text[] = "C:\\a.dll";
    const unsigned char number[] = {1, 0, 0, 0};
    EXPECT_EQ(registry.setValue(key, "DLLPATH", Registry::ValueType::text, text, sizeof text), Status::ok);
    EXPECT_EQ(registry.setValue(key, "Style", Registry::ValueType::number32, number, 4), Status::ok);
    EXPECT_EQ(registry.setValue(key, "Style", Registry::ValueType::number32, number, 4), Status::ok);
    registry.close(key);

    EXPECT_EQ(entries(hive + "/Module"), (std::set<std::string>{"@DLLPATH", "@Style"}));  // no temporary left
    EXPECT_EQ(fileText(hive + "/Module/@DLLPATH"), std::string("REG_SZ\nC:\\a.dll") + '\0');
    EXPECT_EQ(fileText(hive + "/Module/@Style"), std::string("REG_DWORD\n\x01") + std::string(3, '\0'));
    EXPECT_EQ(registry.setValue(key, "Closed", Registry::ValueType::text, text, sizeof text), Status::failed);
}

// A process killed while writing a value or deleting a key leaves its
// temporary or its ".deleted-" directory behind, unlocked. The next value
// written, key made or key deleted in that directory removes every one that
// nobody holds locked, and none that a live process holds, whatever process
// id its name carries (a writer in another pid namespace or on another
// machine is no process here).
TEST_F(FileRegistry, ChangesRemoveTheLeftoversNobodyHolds) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    struct Leftover {
        std::string name;
        bool directory, held;
    };
    const std::vector<Leftover> leftovers = {
        {".value-" + std::to_string(gone) + "-a1B2c3", false, false},
        {".value-" + std::to_string(gone) + "-d4E5f6", false, true},
        {".value-" + std::to_string(getpid()) + "-a1B2c3", false, false},
        {".value-a1B2c3", false, false},
        {".value-d4E5f6", false, true},
        {".deleted-a1B2c3", true, false},
        {".deleted-d4E5f6", true, true},
    };
    const unsigned char number[] = {1, 0, 0, 0};
    struct Change {
        const char* name;
        std::function<Status(Registry::Key)> run;
    };
    const std::vector<Change> changes = {
        {"value written",
         [&](Registry::Key key) { return registry.setValue(key, "Style", Registry::ValueType::number32, number, 4); }},
        {"key made", [&](Registry::Key) { return create("Module\\Inner"); }},
        {"key deleted", [&](Registry::Key key) { return registry.deleteSubKey(key, "Old"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        fs::remove_all(hive + "/Module");
        ASSERT_EQ(create("Module\\Old"), Status::ok);
        const std::string module = hive + "/Module/";
        std::vector<std::unique_ptr<LockedEntry>> held;
        for (const Leftover& l : leftovers) {
            if (l.directory) {
                fs::create_directories(module + l.name + "/key");
                std::ofstream(module + l.name + "/key/@DLLPATH") << "REG_SZ\n";
            } else {
                std::ofstream(module + l.name) << "REG_SZ\n";
            }
            if (l.held) held.push_back(std::make_unique<LockedEntry>(module + l.name));
        }
        Registry::Key key = 0;
        ASSERT_EQ(registry.openKey(machine, "Module", key), Status::ok);
        EXPECT_EQ(change.run(key), Status::ok);
        registry.close(key);
        std::set<std::string> stays;
        for (const Leftover& l : leftovers)
            if (l.held) stays.insert(module + l.name);
        EXPECT_EQ(hiddenEntries(module), stays);  // nor any of the change's own
    }
}

// Nothing inside the hive is reached through a link: a link at a key's place
// is no key to make, open or delete, and what it points to stays as it was.
// A link at a value's place is replaced, never written through. The root
// itself may be a link: it is the user's setting.
TEST_F(FileRegistry, NoLinkInsideTheHiveIsFollowed) {
    TempDirectory outside;
    fs::create_directories(outside.path() + "/Skelder/Device");
    std::ofstream(outside.path() + "/Skelder/Device/@DLLPATH") << "REG_SZ\nelsewhere";
    const auto before = tree(outside.path());
    ASSERT_EQ(create("R22"), Status::ok);
    Registry::Key r22 = 0;
    ASSERT_EQ(registry.openKey(machine, "R22", r22), Status::ok);
    const auto open = [&](const char* path) {
        Registry::Key key = 0;
        const Status status = registry.openKey(machine, path, key);
        if (status == Status::ok) registry.close(key);
        return status;
    };
    struct Row {
        const char* link;  // below the root
        std::string target;
        const char* step;
        std::function<Status()> run;
    };
    const std::string device = outside.path() + "/Skelder/Device";
    const std::vector<Row> rows = {
        {"HKEY_LOCAL_MACHINE/R22/Device", device, "create", [&] { return create("R22\\Device"); }},
        {"HKEY_LOCAL_MACHINE/R22/Device", device, "create below", [&] { return create("R22\\Device\\Inner"); }},
        {"HKEY_LOCAL_MACHINE/R22/Device", device, "open", [&] { return open("R22\\Device"); }},
        {"HKEY_LOCAL_MACHINE/R22/Device", device, "delete", [&] { return registry.deleteSubKey(r22, "Device"); }},
        {"HKEY_LOCAL_MACHINE/R22/DEVICE", device, "create in another case", [&] { return create("R22\\Device"); }},
        {"HKEY_LOCAL_MACHINE/SOFTWARE", outside.path(), "create below",
         [&] { return create("SOFTWARE\\Skelder\\Device"); }},
        {"HKEY_LOCAL_MACHINE/SOFTWARE", outside.path(), "open below", [&] { return open("SOFTWARE\\Skelder"); }},
        {"HKEY_LOCAL_MACHINE/SOFTWARE", outside.path(), "delete below",
         [&] { return registry.deleteSubKey(machine, "SOFTWARE\\Skelder\\Device"); }},
        {"HKEY_LOCAL_MACHINE/SOFTWARE", outside.path(), "delete",
         [&] { return registry.deleteSubKey(machine, "SOFTWARE"); }},
        {"HKEY_LOCAL_MACHINE/R22/Dangling", outside.path() + "/none", "create",
         [&] { return create("R22\\Dangling"); }},
        {"HKEY_LOCAL_MACHINE/R22/Dangling", outside.path() + "/none", "open", [&] { return open("R22\\Dangling"); }},
        {"HKEY_LOCAL_MACHINE", outside.path(), "create below", [&] { return create("Skelder\\Device"); }},
        {"HKEY_LOCAL_MACHINE", outside.path(), "open below", [&] { return open("Skelder"); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.step) + " at the link " + r.link);
        const std::string link = root.path() + "/" + r.link, aside = link + ".aside";
        if (fs::exists(link)) fs::rename(link, aside);  // the hive, made a link after it was connected
        fs::create_directory_symlink(r.target, link);
        EXPECT_EQ(r.run(), Status::failed);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), r.target);
        EXPECT_EQ(tree(outside.path()), before);
        fs::remove(link);
        if (fs::exists(aside)) fs::rename(aside, link);
    }
    registry.close(r22);

    Registry::Key key = 0;
    ASSERT_EQ(registry.createKey(machine, "Module", key), Status::ok);
    fs::create_symlink(device + "/@DLLPATH", hive + "/Module/@DLLPATH");
    const unsigned char text[] = "C:\\a.dll";
    EXPECT_EQ(registry.setValue(key, "DLLPATH", Registry::ValueType::text, text, sizeof text), Status::ok);
    registry.close(key);
    EXPECT_EQ(fileText(hive + "/Module/@DLLPATH"), std::string("REG_SZ\nC:\\a.dll") + '\0');
    EXPECT_FALSE(fs::is_symlink(hive + "/Module/@DLLPATH"));
    EXPECT_EQ(tree(outside.path()), before);

    const std::string linkedRoot = outside.path() + "/root";
    fs::create_directory_symlink(root.path(), linkedRoot);
    ScopedEnvironment linked("DD_REGISTRY_ROOT", linkedRoot.c_str());
    Registry::Key linkedMachine = 0;
    ASSERT_EQ(registry.connectLocalMachine(linkedMachine), Status::ok);
    EXPECT_EQ(registry.openKey(linkedMachine, "Module", key), Status::ok);
    registry.close(key);
    registry.close(linkedMachine);
}

// Several processes registering and unregistering one entry at once: every
// answer is ok, or notFound where a delete came first, and once they have
// ended nothing hidden is left and the entry is gone or whole.
TEST_F(FileRegistry, RegisteringAndUnregisteringAtOnceLeaveNothingBehind) {
    const char* parentKey = "SOFTWARE\\Skelder\\PB\\DTMs\\R22";
    const char* entryKey = "SOFTWARE\\Skelder\\PB\\DTMs\\R22\\Quorval M";
    const std::set<std::string> values = {"@DLLPATH", "@Description", "@TechnicalDescription", "@BottomBarStyle",
                                          "@WriteNotAvailableVariablesToDevice"};
    ASSERT_EQ(create(parentKey), Status::ok);
    constexpr int kRounds = 40;
    // Each process exits with the number of answers that were wrong.
    const auto registering = [&] {
        int wrong = 0;
        const unsigned char number[] = {1, 0, 0, 0};
        for (int round = 0; round < kRounds; ++round) {
            Registry::Key key = 0;
            if (registry.createKey(machine, entryKey, key) != Status::ok) {
                ++wrong;
                continue;
            }
            for (const std::string& value : values) {
                const Status status =
                    registry.setValue(key, value.c_str() + 1, Registry::ValueType::number32, number, 4);
                wrong += status == Status::failed;
            }
            registry.close(key);
        }
        return std::min(wrong, 255);
    };
    const auto unregistering = [&] {
        int wrong = 0;
        for (int round = 0; round < kRounds; ++round) {
            Registry::Key parent = 0;
            if (registry.openKey(machine, parentKey, parent) != Status::ok) {
                ++wrong;
                continue;
            }
            wrong += registry.deleteSubKey(parent, "Quorval M") == Status::failed;
            registry.close(parent);
        }
        return std::min(wrong, 255);
    };
    const std::vector<int> wrong =
        runAtOnce({registering, unregistering, registering, unregistering, registering, unregistering, registering,
                   unregistering});
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
    EXPECT_EQ(hiddenEntries(root.path()), std::set<std::string>{});
    const std::string entry = hive + "/SOFTWARE/Skelder/PB/DTMs/R22/Quorval M";
    if (fs::exists(entry)) {
        EXPECT_EQ(entries(entry), values);
    }
}

// Two processes deleting one key at once: one deletes it, the other finds it
// gone; neither fails.
TEST_F(FileRegistry, TwoDeletesOfOneKeyNeverFail) {
    Registry::Key parent = 0;
    ASSERT_EQ(registry.createKey(machine, "R22", parent), Status::ok);
    const auto deleting = [&] { return static_cast<int>(registry.deleteSubKey(parent, "Device")); };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(create("R22\\Device"), Status::ok);
        std::vector<int> answers = runAtOnce({deleting, deleting});
        std::sort(answers.begin(), answers.end());
        ASSERT_EQ(answers, (std::vector<int>{static_cast<int>(Status::ok), static_cast<int>(Status::notFound)}));
    }
    registry.close(parent);
    EXPECT_TRUE(entries(hive + "/R22").empty());
}

TEST_F(FileRegistry, OpenFindsKeysRegardlessOfCase) {
    ASSERT_EQ(create("Software\\Skelder"), Status::ok);
    Registry::Key key = 0;
    EXPECT_EQ(registry.openKey(machine, "SOFTWARE\\skelder", key), Status::ok);
    registry.close(key);
    EXPECT_EQ(registry.openKey(machine, "SOFTWARE\\Missing", key), Status::notFound);
    EXPECT_EQ(create("SOFTWARE\\SKELDER\\PB"), Status::ok);
    EXPECT_EQ(entries(hive + "/Software/Skelder"), std::set<std::string>{"PB"});
}

TEST_F(FileRegistry, DeleteTakesOnlyAKeyWithoutSubKeys) {
    ASSERT_EQ(create("R22\\Device\\Inner"), Status::ok);
    Registry::Key parent = 0;
    ASSERT_EQ(registry.openKey(machine, "R22", parent), Status::ok);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device"), Status::failed);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device\\Inner"), Status::ok);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device"), Status::ok);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device"), Status::notFound);
    registry.close(parent);
    EXPECT_TRUE(entries(hive + "/R22").empty());
}

// A root that is no directory, a hive that is a link, and a relative setting,
// which would make the registry follow the current directory.
TEST(FileRegistryRoot, UnusableRootFailsToConnect) {
    TempDirectory dir;
    std::ofstream(dir.path() + "/file").put('x');
    fs::create_directories(dir.path() + "/linked/target");
    fs::create_directory_symlink(dir.path() + "/linked/target", dir.path() + "/linked/HKEY_LOCAL_MACHINE");
    struct Row {
        const char* what;
        std::string root, data, home;  // empty: not set
    };
    for (const Row& r : std::vector<Row>{
             {"below a file", dir.path() + "/file/below", "", dir.path()},
             {"hive a link", dir.path() + "/linked", "", dir.path()},
             {"relative root", "registry", dir.path(), dir.path()},
             {"relative home", "", "", "home"},
             {"relative home and data", "", "data", "home"},
             {"no home", "", "", ""}}) {
        SCOPED_TRACE(r.what);
        ScopedEnvironment root("DD_REGISTRY_ROOT", r.root.empty() ? nullptr : r.root.c_str());
        ScopedEnvironment data("XDG_DATA_HOME", r.data.empty() ? nullptr : r.data.c_str());
        ScopedEnvironment home("HOME", r.home.empty() ? nullptr : r.home.c_str());
        Registry::Key machine = 0;
        EXPECT_EQ(platform::systemRegistry().connectLocalMachine(machine), Status::failed);
    }
}

// Creates the key Module in the registry that the environment names.
void createModuleKey() {
    Registry& registry = platform::systemRegistry();
    Registry::Key machine = 0, key = 0;
    ASSERT_EQ(registry.connectLocalMachine(machine), Status::ok);
    EXPECT_EQ(registry.createKey(machine, "Module", key), Status::ok);
    registry.close(key);
    registry.close(machine);
}

TEST(FileRegistryRoot, DefaultsToTheUsersDataDirectory) {
    TempDirectory data, home;
    ScopedEnvironment noRoot("DD_REGISTRY_ROOT", nullptr);
    ScopedEnvironment homeSetting("HOME", home.path().c_str());
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", data.path().c_str());
        createModuleKey();
        EXPECT_TRUE(fs::is_directory(data.path() + "/dd-registry/HKEY_LOCAL_MACHINE/Module"));
    }
    ScopedEnvironment noXdg("XDG_DATA_HOME", nullptr);
    createModuleKey();
    EXPECT_TRUE(fs::is_directory(home.path() + "/.local/share/dd-registry/HKEY_LOCAL_MACHINE/Module"));
    // A relative HOME is not used, an absolute XDG_DATA_HOME still is.
    ScopedEnvironment relativeHome("HOME", "home");
    ScopedEnvironment xdg("XDG_DATA_HOME", (data.path() + "/later").c_str());
    createModuleKey();
    EXPECT_TRUE(fs::is_directory(data.path() + "/later/dd-registry/HKEY_LOCAL_MACHINE/Module"));
}

// In a registry never written, what finds nothing to read or to remove
// leaves the file system as it was: no root, no hive.
TEST(FileRegistryRoot, NeverWrittenRegistryStaysUnmade) {
    struct Row {
        const char* step;
        std::function<Status(Registry&, Registry::Key)> run;
        Status status;
    };
    const std::vector<Row> rows = {
        {"open",
         [](Registry& r, Registry::Key machine) {
             Registry::Key key = 0;
             return r.openKey(machine, "SOFTWARE\\Skelder", key);
         },
         Status::notFound},
        {"delete", [](Registry& r, Registry::Key machine) { return r.deleteSubKey(machine, "SOFTWARE"); },
         Status::notFound},
        {"create with a refused name",
         [](Registry& r, Registry::Key machine) {
             Registry::Key key = 0;
             return r.createKey(machine, "SOFTWARE\\..", key);
         },
         Status::failed},
        {"unregister",
         [](Registry& r, Registry::Key) { return unregisterModule(r) == 0 ? Status::ok : Status::failed; },
         Status::ok},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        TempDirectory dir;
        ScopedEnvironment setting("DD_REGISTRY_ROOT", (dir.path() + "/registry").c_str());
        Registry& registry = platform::systemRegistry();
        Registry::Key machine = 0;
        ASSERT_EQ(registry.connectLocalMachine(machine), Status::ok);
        EXPECT_EQ(row.run(registry, machine), row.status);
        registry.close(machine);
        EXPECT_TRUE(entries(dir.path()).empty());
    }
}

}  // namespace
