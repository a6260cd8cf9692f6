// The registry kept as files: where keys and values land, what never leaves
// the root, what the system registry refuses, and one writer at a time.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "descriptor.h"
#include "platform.h"
#include "registry_keys.h"
#include "registry_root.h"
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

// Runs each job in a process of its own, all let go at once, and gives their
// exit statuses in order (-1 for one that did not exit). A job that hangs is
// ended by its alarm, so that a hang fails the test instead of stopping it.
std::vector<int> runAtOnce(const std::vector<std::function<int()>>& jobs) {
    int gate[2];
    if (::pipe(gate) != 0) return {};
    std::vector<pid_t> processes;
    for (const auto& job : jobs) {
        const pid_t process = ::fork();
        if (process == 0) {
            ::alarm(120);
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

int inChild(const std::function<int()>& job) { return runAtOnce({job}).at(0); }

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

    Status writeNumber(Registry::Key key, const char* name) {
        const unsigned char number[] = {1, 0, 0, 0};
        return registry.setValue(key, name, Registry::ValueType::number32, number, sizeof number);
    }

    // A change made through a key's handle.
    struct Change {
        const char* name;
        std::function<Status(Registry::Key)> run;
    };
};

TEST_F(FileRegistry, DeviceTypeTextIsOneKeyInsideTheRoot) {
    ASSERT_EQ(create("SOFTWARE\\Skelder\\PB\\DTMs\\R22\\Quorval M / QVx 2x / PA / V1.0...V1.2"), Status::ok);
    const std::string parent = hive + "/SOFTWARE/Skelder/PB/DTMs/R22";
    EXPECT_EQ(entries(parent), std::set<std::string>{"Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2"});
    EXPECT_EQ(entries(root.path()), (std::set<std::string>{"HKEY_LOCAL_MACHINE", platform::kRegistryLockName}));
}

TEST_F(FileRegistry, NamesThatWouldLeaveOrBendTheLayoutAreRefusedOrEncoded) {
    for (const char* refused : {"..", ".", "a\\..", "..\\a", "a\\\\b", "\\a", "a\\"})
        EXPECT_EQ(create(refused), Status::failed) << refused;
    EXPECT_EQ(create(nullptr), Status::failed);  // no name at all
    EXPECT_TRUE(entries(root.path()).empty());
    for (const char* encoded : {".hidden", "50%", "@value", "tab\there", "del\x7F"})
        EXPECT_EQ(create(encoded), Status::ok);
    EXPECT_EQ(entries(hive), (std::set<std::string>{"%2Ehidden", "50%25", "%40value", "tab%09here", "del%7F"}));
    EXPECT_EQ(registry.deleteSubKey(machine, ""), Status::failed);  // no key named
    EXPECT_EQ(entries(root.path()), (std::set<std::string>{"HKEY_LOCAL_MACHINE", platform::kRegistryLockName}));
}

TEST_F(FileRegistry, ValuesAreWrittenWholeWithTheirType) {
    const unsigned char style[] = {1, 0, 0, 0};
    // No hive yet: a write that fails, not a key that is not there.
    EXPECT_EQ(registry.setValue(machine, "Style", Registry::ValueType::number32, style, 4), Status::failed);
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

// A writer killed while writing a value or deleting a key leaves its
// temporary or its ".deleted-" directory behind. Only the lock holder
// writes, so the next value written, key made or key deleted in that
// directory removes every such entry, whatever its name carries.
TEST_F(FileRegistry, ChangesRemoveTheLeftovers) {
    struct Leftover {
        std::string name;
        bool directory;
    };
    const std::vector<Leftover> leftovers = {
        {".value-new", false},   {".value-a1B2c3", false},  {".value-4242-a1B2c3", false},
        {".deleted-key", true},  {".deleted-a1B2c3", true},
    };
    const std::vector<Change> changes = {
        {"value written", [&](Registry::Key key) { return writeNumber(key, "Style"); }},
        {"key made", [&](Registry::Key) { return create("Module\\Inner"); }},
        {"key deleted", [&](Registry::Key key) { return registry.deleteSubKey(key, "Old"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        fs::remove_all(hive + "/Module");
        ASSERT_EQ(create("Module\\Old"), Status::ok);
        const std::string module = hive + "/Module/";
        for (const Leftover& l : leftovers) {
            if (l.directory) {
                fs::create_directories(module + l.name + "/key");
                std::ofstream(module + l.name + "/key/@DLLPATH") << "REG_SZ\n";
            } else {
                std::ofstream(module + l.name) << "REG_SZ\n";
            }
        }
        Registry::Key key = 0;
        ASSERT_EQ(registry.openKey(machine, "Module", key), Status::ok);
        EXPECT_EQ(change.run(key), Status::ok);
        registry.close(key);
        EXPECT_EQ(hiddenEntries(module), std::set<std::string>{});  // nor any of the change's own
    }
}

// Nothing inside the hive is reached through a link: a link at a key's place
// is no key to make, open or delete, and what it points to stays as it was;
// nor is the lock file, where a link would have a change make a file elsewhere.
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
        {platform::kRegistryLockName, outside.path() + "/lock", "create", [&] { return create("R22\\Other"); }},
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

// What stands at the lock file's name and is no regular file of one name is
// never taken for the lock: the change fails, and a file elsewhere that a
// hard link puts there keeps its mode and its bytes.
TEST_F(FileRegistry, ALockFileThatIsNoRegularFileOfOneNameIsRefused) {
    ASSERT_EQ(create("Module"), Status::ok);
    TempDirectory outside;
    const std::string elsewhere = outside.path() + "/file", lock = platform::registryLockFile(root.path());
    std::ofstream(elsewhere) << "kept";
    fs::permissions(elsewhere, fs::perms(0666));
    struct Row {
        const char* what;
        std::function<void()> make;
    };
    for (const Row& r : std::vector<Row>{
             {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
             {"a directory", [&] { fs::create_directory(lock); }},
             {"a hard link to a file elsewhere", [&] { fs::create_hard_link(elsewhere, lock); }},
         }) {
        SCOPED_TRACE(r.what);
        fs::remove(lock);
        r.make();
        EXPECT_EQ(create("Module\\Inner"), Status::failed);
        EXPECT_FALSE(fs::exists(hive + "/Module/Inner"));
    }
    EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0666));
    EXPECT_EQ(fileText(elsewhere), "kept");
    fs::remove(lock);
    EXPECT_EQ(create("Module\\Inner"), Status::ok);
}

// A link inside a key being deleted goes with the key, never followed: what
// it points to stays, and nothing hidden is left to stop the next change.
TEST_F(FileRegistry, ALinkInsideADeletedKeyIsRemovedNeverFollowed) {
    TempDirectory outside;
    fs::create_directories(outside.path() + "/Folder/Inner");
    std::ofstream(outside.path() + "/Folder/@Value") << "REG_SZ\nkept";
    const auto before = tree(outside.path());
    ASSERT_EQ(create("R22\\Device"), Status::ok);
    fs::create_directory_symlink(outside.path() + "/Folder", hive + "/R22/Device/Linked");
    Registry::Key r22 = 0;
    ASSERT_EQ(registry.openKey(machine, "R22", r22), Status::ok);
    EXPECT_EQ(registry.deleteSubKey(r22, "Device"), Status::ok);
    registry.close(r22);
    EXPECT_FALSE(fs::exists(hive + "/R22/Device"));
    EXPECT_EQ(tree(outside.path()), before);
    EXPECT_EQ(hiddenEntries(root.path()), std::set<std::string>{});
    EXPECT_EQ(create("R22\\Device"), Status::ok);
}

// Several processes registering and unregistering one entry at once: every
// key is made and every delete answers ok or notFound; a value is refused
// only where a delete took its key away meanwhile. Once they have ended
// nothing hidden is left and the entry is gone or whole.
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
            // A refused value's key was deleted meanwhile: the rest would be refused too.
            for (const std::string& value : values)
                if (registry.setValue(key, value.c_str() + 1, Registry::ValueType::number32, number, 4) != Status::ok)
                    break;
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

// Runs job in a loop until seconds have passed; the number of its answers
// that were wrong, at most 255, for an exit status.
int repeatFor(double seconds, const std::function<int()>& job) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int wrong = 0;
    while (std::chrono::steady_clock::now() < end) wrong = std::min(wrong + job(), 255);
    return wrong;
}

// A key looked up while another process deletes it and makes it again is
// found or not found, never failed: a lookup takes no lock, so the folders
// it reads may be taken away under it.
TEST_F(FileRegistry, ALookupRacingADeleteNeverFails) {
    ASSERT_EQ(create("P\\K\\Kept"), Status::ok);
    const auto deleting = [&] {
        Registry::Key parent = 0;
        if (registry.openKey(machine, "P", parent) != Status::ok) return 1;
        const bool done = registry.deleteSubKey(parent, "K\\Kept") == Status::ok &&
                          registry.deleteSubKey(parent, "K") == Status::ok && create("P\\K\\Kept") == Status::ok;
        registry.close(parent);
        return done ? 0 : 1;
    };
    const auto looking = [&] {
        int failed = 0;
        for (const char* path : {"P\\K\\Kept", "P\\K", "P\\k\\kept"}) {
            Registry::Key key = 0;
            failed += registry.openKey(machine, path, key) == Status::failed;
            registry.close(key);
        }
        return failed;
    };
    EXPECT_EQ(runAtOnce({[&] { return repeatFor(2, deleting); }, [&] { return repeatFor(2, looking); },
                         [&] { return repeatFor(2, looking); }}),
              std::vector<int>(3, 0));
}

// A lock file removed while writers change the registry (what people do to
// a lock file after "busy") lets in a second writer, but never puts one
// value's bytes under another's name: a writer whose lock file has gone
// changes nothing more, and each writes through a temporary of its own.
TEST_F(FileRegistry, ALockFileRemovedMeanwhileMixesNoValues) {
    ASSERT_EQ(create("Module"), Status::ok);
    const std::string names = "ABCDE";
    const auto bytesOf = [](char name) { return std::string(100 + 50 * (name - 'A'), name); };
    const auto writing = [&] {
        Registry::Key key = 0;
        if (registry.openKey(machine, "Module", key) != Status::ok) return 1;
        for (const char name : names) {
            const std::string bytes = bytesOf(name);
            (void)registry.setValue(key, std::string(1, name).c_str(), Registry::ValueType::text,
                                    reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<std::uint32_t>(bytes.size()));
        }
        registry.close(key);
        return 0;
    };
    // Each value file present holds its own bytes.
    const auto mixed = [&] {
        int wrong = 0;
        for (const char name : names) {
            const std::string held = fileText(hive + "/Module/@" + name);
            wrong += !held.empty() && held != "REG_SZ\n" + bytesOf(name);
        }
        return wrong;
    };
    const auto removing = [&] {
        ::unlink(platform::registryLockFile(root.path()).c_str());
        ::usleep(2000);
        return 0;
    };
    std::vector<std::function<int()>> jobs(6, [&] { return repeatFor(2, writing); });
    jobs.push_back([&] { return repeatFor(2, removing); });
    jobs.push_back([&] { return repeatFor(2, mixed); });
    EXPECT_EQ(runAtOnce(jobs), std::vector<int>(8, 0));
    EXPECT_EQ(writing() + mixed(), 0);
    EXPECT_EQ(hiddenEntries(root.path()), std::set<std::string>{});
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
    // A file at a key's place is no key.
    std::ofstream(hive + "/Software/File") << "x";
    EXPECT_EQ(registry.openKey(machine, "SOFTWARE\\File", key), Status::notFound);
    EXPECT_EQ(registry.deleteSubKey(machine, "SOFTWARE\\File"), Status::notFound);
}

TEST_F(FileRegistry, DeleteTakesOnlyAKeyWithoutSubKeys) {
    ASSERT_EQ(create("R22\\Device\\Inner"), Status::ok);
    Registry::Key parent = 0;
    ASSERT_EQ(registry.openKey(machine, "R22", parent), Status::ok);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device"), Status::failed);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device\\Inner"), Status::ok);
    // A directory at a value's place is no sub key: it goes with the key.
    fs::create_directories(hive + "/R22/Device/@DLLPATH/inside");
    EXPECT_EQ(registry.deleteSubKey(parent, "Device"), Status::ok);
    EXPECT_EQ(registry.deleteSubKey(parent, "Device"), Status::notFound);
    registry.close(parent);
    EXPECT_TRUE(entries(hive + "/R22").empty());
}

// A key path asked from outside the registry (as ddhost does) is found as
// the registry finds it: in the stored letter case, never through a link, a
// file at a key's place no key, and only as deep as it is there.
TEST_F(FileRegistry, KeyFoldersAreFoundAsTheRegistryFindsThem) {
    TempDirectory outside;
    fs::create_directories(outside.path() + "/Below");
    ASSERT_EQ(create("Software\\Skelder\\A / B"), Status::ok);
    const std::string software = hive + "/Software";
    fs::create_directory_symlink(outside.path(), software + "/Linked");
    std::ofstream(software + "/File") << "x";
    struct Row {
        const char* keyPath;
        std::vector<std::string> folders;
    };
    for (const Row& r : std::vector<Row>{
             {"SOFTWARE\\skelder\\a / b", {hive, software, software + "/Skelder", software + "/Skelder/A %2F B"}},
             {"SOFTWARE\\Missing\\Below", {hive, software}},
             {"SOFTWARE\\Linked\\Below", {hive, software}},
             {"SOFTWARE\\File", {hive, software}}}) {
        EXPECT_EQ(platform::registryKeyFolders(root.path(), r.keyPath), r.folders) << r.keyPath;
    }
    TempDirectory unwritten;
    EXPECT_EQ(platform::registryKeyFolders(unwritten.path(), "SOFTWARE"), std::vector<std::string>{});
}

// Whether a key has keys of its own, asked from outside, is what the
// registry's delete goes by: a directory is one, a link to a directory, a
// value's or the layout's own entry is not.
TEST_F(FileRegistry, TheKeysOfAKeysOwnAreCountedAsTheDeleteCountsThem) {
    TempDirectory outside;
    const std::string device = hive + "/Device";
    struct Row {
        const char* what;
        std::function<void()> make;
        bool subKeys;
    };
    for (const Row& r : std::vector<Row>{
             {"nothing", [] {}, false},
             {"a key", [&] { fs::create_directory(device + "/Inner"); }, true},
             {"a link to a directory", [&] { fs::create_directory_symlink(outside.path(), device + "/Linked"); },
              false},
             {"a directory at a value's place", [&] { fs::create_directory(device + "/@Value"); }, false},
             {"a leftover directory", [&] { fs::create_directory(device + "/.deleted-1-1-1"); }, false}}) {
        SCOPED_TRACE(r.what);
        fs::remove_all(device);
        ASSERT_EQ(create("Device"), Status::ok);
        r.make();
        EXPECT_EQ(platform::registryKeyHasSubKeys(device), r.subKeys);
        EXPECT_EQ(registry.deleteSubKey(machine, "Device"), r.subKeys ? Status::failed : Status::ok);
    }
    EXPECT_FALSE(platform::registryKeyHasSubKeys(hive + "/Missing"));
}

// A handle of a key that another handle deleted changes nothing, even where
// a key of the same name has been made again (whose directory may reuse the
// deleted one's inode number).
TEST_F(FileRegistry, AHandleOfADeletedKeyChangesNothing) {
    const std::vector<Change> changes = {
        {"value written", [&](Registry::Key stale) { return writeNumber(stale, "V"); }},
        {"key made",
         [&](Registry::Key stale) {
             Registry::Key key = 0;
             const Status status = registry.createKey(stale, "Inner", key);
             registry.close(key);
             return status;
         }},
        {"key deleted", [&](Registry::Key stale) { return registry.deleteSubKey(stale, "Kept"); }},
    };
    Registry::Key parent = 0;
    ASSERT_EQ(registry.createKey(machine, "P", parent), Status::ok);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        for (int round = 0; round < 20; ++round) {
            Registry::Key stale = 0;
            ASSERT_EQ(registry.createKey(machine, "P\\K", stale), Status::ok);
            ASSERT_EQ(registry.deleteSubKey(parent, "K"), Status::ok);
            ASSERT_EQ(create("P\\K\\Kept"), Status::ok);
            const auto before = tree(hive);
            EXPECT_EQ(change.run(stale), Status::failed);
            EXPECT_EQ(tree(hive), before);
            registry.close(stale);
            ASSERT_EQ(registry.deleteSubKey(parent, "K\\Kept"), Status::ok);
            ASSERT_EQ(registry.deleteSubKey(parent, "K"), Status::ok);
        }
    }
    registry.close(parent);
}

// A writer waits for a held lock a bounded time, then fails, and the lock
// tells why; once the lock is let go it succeeds.
TEST_F(FileRegistry, AWriterGivesUpOnAHeldLock) {
    ASSERT_EQ(create("Module"), Status::ok);
    platform::Descriptor held(::open(platform::registryLockFile(root.path()).c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(held);
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
    EXPECT_TRUE(platform::registryBusy(root.path()));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(create("Module\\Inner"), Status::failed);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, platform::kRegistryLockWait);
    EXPECT_LT(waited, platform::kRegistryLockWait + std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(hive + "/Module/Inner"));
    held.reset();
    EXPECT_FALSE(platform::registryBusy(root.path()));
    EXPECT_EQ(create("Module\\Inner"), Status::ok);
}

// A writer waiting on a lock file that is then removed, and so on the lock
// of no one, takes the lock file named now once it gets the old one: while
// another holds a new one it waits, and where none was made it makes one.
TEST_F(FileRegistry, AWriterWaitingOnARemovedLockFileTakesTheOneNamedNow) {
    ASSERT_EQ(create("Module"), Status::ok);
    const std::string lock = platform::registryLockFile(root.path());
    for (const bool another : {true, false}) {
        SCOPED_TRACE(another ? "another lock file made and held" : "none made");
        fs::remove_all(hive + "/Module/Inner");
        const platform::Descriptor old(::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_EQ(::flock(old.get(), LOCK_EX), 0);
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::alarm(60);
            ::_exit(static_cast<int>(create("Module\\Inner")));
        }
        ASSERT_GT(writer, 0);
        ::usleep(200 * 1000);  // the writer has opened the old file and waits on it
        ASSERT_EQ(::unlink(lock.c_str()), 0);
        platform::Descriptor named;
        if (another) {
            named.reset(::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
            ASSERT_EQ(::flock(named.get(), LOCK_EX), 0);
        }
        ASSERT_EQ(::flock(old.get(), LOCK_UN), 0);  // the writer shares the descriptor: closing would not do
        if (another) {
            ::usleep(300 * 1000);
            EXPECT_FALSE(fs::exists(hive + "/Module/Inner"));
            ASSERT_EQ(::flock(named.get(), LOCK_UN), 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == static_cast<int>(Status::ok)) << status;
        EXPECT_TRUE(fs::is_directory(hive + "/Module/Inner"));
    }
}

const CStrPP kModulePath("/opt/dd/SKDVTPB151C0201.so");
const char* const kEntryFolder = "/HKEY_LOCAL_MACHINE/SOFTWARE/Skelder/PB/DTMs/R22/Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2";

int openDescriptors() {
    int count = 0;
    DIR* listing = ::opendir("/proc/self/fd");
    while (listing != nullptr && ::readdir(listing) != nullptr) ++count;
    if (listing != nullptr) ::closedir(listing);
    return count;
}

// Register and unregister leave no descriptor open, and take descriptor 0
// like any other where standard input is closed.
TEST(FileRegistryDescriptors, RegistrationClosesWhatItOpens) {
    TempDirectory dir;
    ScopedEnvironment setting("DD_REGISTRY_ROOT", dir.path().c_str());
    const StandardInputClosed noInput;
    const int before = openDescriptors();
    EXPECT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(unregisterModule(platform::systemRegistry()), 0);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_TRUE(StandardInputClosed::zeroFree());
    EXPECT_FALSE(fs::exists(dir.path() + kEntryFolder));
}

// Short of descriptors, an unregister deletes the entry or fails; it never
// answers success with the entry kept.
TEST(FileRegistryDescriptors, UnregisterShortOfDescriptorsDeletesOrFails) {
    TempDirectory dir;
    ScopedEnvironment setting("DD_REGISTRY_ROOT", dir.path().c_str());
    const std::string entry = dir.path() + kEntryFolder;
    std::set<int> answers;
    for (rlim_t limit = 3; limit <= 12; ++limit) {
        SCOPED_TRACE(limit);
        ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
        const int status = inChild([limit] {
            for (int fd = 3; fd < 1024; ++fd) ::close(fd);
            const rlimit few{limit, limit};
            if (::setrlimit(RLIMIT_NOFILE, &few) != 0) return 99;
            return unregisterModule(platform::systemRegistry()) == 0 ? 0 : 1;
        });
        answers.insert(status);
        ASSERT_TRUE(status == 0 || status == 1) << status;
        if (status == 0) {
            EXPECT_FALSE(fs::exists(entry));
        }
    }
    EXPECT_EQ(answers, (std::set<int>{0, 1}));  // the limits reach from too few to enough
}

// The tests run as root; these steps run as a user who owns nothing of the
// registry but what each row gives it.
class FileRegistryOtherUser : public ::testing::Test {
protected:
    TempDirectory dir;
    const std::string registryRoot = dir.path() + "/registry";
    const std::string entry = registryRoot + kEntryFolder;
    const std::string parent = fs::path(entry).parent_path().string();
    uid_t uid = 65534;
    gid_t gid = 65534;

    mode_t umaskBefore = ::umask(022);  // the usual one, which makes what is written readable to all

    void TearDown() override { ::umask(umaskBefore); }
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run steps as another user";
        if (const passwd* nobody = ::getpwnam("nobody")) {
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
        }
        fs::permissions(dir.path(), fs::perms(0755));
        ScopedEnvironment setting("DD_REGISTRY_ROOT", registryRoot.c_str());
        ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
    }

    // Runs job as the other user, in the registry at root.
    int asOtherUser(const std::string& root, const std::function<int()>& job) { return inChild(otherUser(root, job)); }
    std::function<int()> otherUser(const std::string& root, const std::function<int()>& job) {
        return [this, root, job] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) return 99;
            ::setenv("DD_REGISTRY_ROOT", root.c_str(), 1);
            return job();
        };
    }
    void giveAway(const std::string& path) { ASSERT_EQ(::chown(path.c_str(), uid, gid), 0) << path; }
};

int registering() {
    return registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole) == 0 ? 0 : 1;
}
int unregistering() { return unregisterModule(platform::systemRegistry()) == 0 ? 0 : 1; }

// A refused permission is a failure, and the entry stays as it was.
TEST_F(FileRegistryOtherUser, RefusedPermissionFailsAndKeepsTheEntry) {
    struct Row {
        const char* what;
        std::function<void()> give;
        std::function<int()> job;
    };
    const std::vector<Row> rows = {
        {"register, lock not its own", [] {}, registering},
        {"unregister, lock not its own", [] {}, unregistering},
        {"register, key not writable", [&] { giveAway(platform::registryLockFile(registryRoot)); }, registering},
        {"unregister, parent not writable", [&] { giveAway(platform::registryLockFile(registryRoot)); },
         unregistering},
        {"unregister, key not readable",
         [&] {
             giveAway(platform::registryLockFile(registryRoot));
             giveAway(parent);
             fs::permissions(entry, fs::perms(0700));
         },
         unregistering},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.give();
        const auto before = tree(registryRoot);
        EXPECT_EQ(asOtherUser(registryRoot, r.job), 1);
        EXPECT_EQ(tree(registryRoot), before);
        ASSERT_EQ(::chown(platform::registryLockFile(registryRoot).c_str(), 0, 0), 0);
        ASSERT_EQ(::chown(parent.c_str(), 0, 0), 0);
        fs::permissions(entry, fs::perms(0755));
    }
}

// Only the registry's owner can open its lock file: another user can
// neither read it nor hold it, and the owner's changes go on while it tries.
TEST_F(FileRegistryOtherUser, AnotherUserCannotHoldTheLock) {
    const std::string lock = platform::registryLockFile(registryRoot);
    // Exits 0 when it cannot open the lock file; holds it for a while when it can.
    const auto holding = [lock] {
        for (const int flags : {O_RDONLY, O_RDWR}) {
            const platform::Descriptor held(::open(lock.c_str(), flags | O_CLOEXEC));
            if (held) {
                ::flock(held.get(), LOCK_EX);
                ::sleep(platform::kRegistryLockWait.count() + 2);
                return 1;
            }
            if (errno != EACCES) return 2;
        }
        return 0;
    };
    const auto changing = [] {
        ::usleep(200 * 1000);  // once the other user has tried
        return unregistering() * 2 + registering();
    };
    EXPECT_EQ(runAtOnce({otherUser(registryRoot, holding), changing}), (std::vector<int>{0, 0}));
}

// Another user reads what root registered, and registers into a registry of
// its own.
TEST_F(FileRegistryOtherUser, ReadsTheEntryAndRegistersIntoItsOwn) {
    const std::string value = entry + "/@DLLPATH";
    EXPECT_EQ(asOtherUser(registryRoot, [&] { return std::ifstream(value).good() ? 0 : 1; }), 0);
    const std::string own = dir.path() + "/own";
    fs::create_directory(own);
    giveAway(own);
    EXPECT_EQ(asOtherUser(own + "/registry", [] { return registering() * 2 + unregistering(); }), 0);
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : before_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(before_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t before_;
};

std::string modeOf(const std::string& path) {
    struct stat info {};
    char octal[8] = "none";
    if (::lstat(path.c_str(), &info) == 0) std::snprintf(octal, sizeof octal, "%04o", info.st_mode & 07777);
    return octal;
}

// No umask widens what the registry makes: folders (the root and those above
// it that it made included) at most 0755, values 0644, the lock file 0600,
// so that a careless umask lets no other user rewrite where hosts find the
// module. A narrower umask narrows them further.
TEST(FileRegistryModes, NoUmaskWidensWhatTheRegistryMakes) {
    struct Row {
        mode_t mask;
        std::string folder, value, lock;
    };
    for (const Row& r : std::vector<Row>{
             {0000, "0755", "0644", "0600"}, {0022, "0755", "0644", "0600"}, {0077, "0700", "0600", "0600"}}) {
        SCOPED_TRACE(r.mask);
        TempDirectory dir;
        const std::string root = dir.path() + "/above/registry";
        ScopedEnvironment setting("DD_REGISTRY_ROOT", root.c_str());
        {
            const ScopedUmask mask(r.mask);
            ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
        }
        // By path below dir.
        const std::string lock = platform::registryLockFile(root);
        std::map<std::string, std::string> expected, found;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            const std::string path = entry.path().string(), name = path.substr(dir.path().size());
            expected[name] = entry.is_directory() ? r.folder : path == lock ? r.lock : r.value;
            found[name] = modeOf(path);
        }
        EXPECT_EQ(found, expected);
        EXPECT_EQ(found.size(), 15u);  // above, root, lock, 7 key folders, 5 values
    }
}

// A lock file that an earlier build made readable to all is narrowed by its
// owner's next change.
TEST(FileRegistryModes, AWiderLockFileIsNarrowed) {
    TempDirectory dir;
    ScopedEnvironment setting("DD_REGISTRY_ROOT", dir.path().c_str());
    const std::string lock = platform::registryLockFile(dir.path());
    ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    ASSERT_EQ(unregisterModule(platform::systemRegistry()), 0);
    EXPECT_EQ(modeOf(lock), "0600");
}

// The writer narrows only a lock file of its own: another user's keeps its
// mode, as the writer found it.
TEST(FileRegistryModes, ALockFileOfAnotherUserKeepsItsMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the lock file away";
    TempDirectory dir;
    ScopedEnvironment setting("DD_REGISTRY_ROOT", dir.path().c_str());
    const std::string lock = platform::registryLockFile(dir.path());
    ASSERT_EQ(registerModule(platform::systemRegistry(), kModulePath, module::NameReport::whole), 0);
    ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    ASSERT_EQ(unregisterModule(platform::systemRegistry()), 0);
    EXPECT_EQ(modeOf(lock), "0644");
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
        std::string problem;           // why there is no root; empty where there is one
    };
    for (const Row& r : std::vector<Row>{
             {"below a file", dir.path() + "/file/below", "", dir.path(), ""},
             {"hive a link", dir.path() + "/linked", "", dir.path(), ""},
             {"relative root", "registry", dir.path(), dir.path(), "DD_REGISTRY_ROOT is not an absolute path"},
             {"relative home", "", "", "home", "DD_REGISTRY_ROOT is not set, HOME is not an absolute path"},
             {"relative home and data", "", "data", "home",
              "DD_REGISTRY_ROOT is not set, XDG_DATA_HOME is not an absolute path and HOME is not an absolute path"},
             {"relative data, no home", "", "data", "",
              "DD_REGISTRY_ROOT is not set, XDG_DATA_HOME is not an absolute path and HOME is not set"},
             {"nothing set", "", "", "", "DD_REGISTRY_ROOT, XDG_DATA_HOME and HOME are not set"}}) {
        SCOPED_TRACE(r.what);
        ScopedEnvironment root("DD_REGISTRY_ROOT", r.root.empty() ? nullptr : r.root.c_str());
        ScopedEnvironment data("XDG_DATA_HOME", r.data.empty() ? nullptr : r.data.c_str());
        ScopedEnvironment home("HOME", r.home.empty() ? nullptr : r.home.c_str());
        Registry::Key machine = 0;
        EXPECT_EQ(platform::systemRegistry().connectLocalMachine(machine), Status::failed);
        EXPECT_EQ(platform::registryRoot().problem, r.problem);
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

// The first registrations into a registry not made yet, run at once, each
// make what they find missing or find it made: every one succeeds. (The root
// is given with a trailing slash, as a user may write it.)
TEST(FileRegistryRoot, FirstRegistrationsAtOnceAllSucceed) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        TempDirectory dir;
        ScopedEnvironment setting("DD_REGISTRY_ROOT", (dir.path() + "/above/registry/").c_str());
        EXPECT_EQ(runAtOnce(std::vector<std::function<int()>>(8, registering)), std::vector<int>(8, 0));
    }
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
        {"value on the hive",
         [](Registry& r, Registry::Key machine) {
             const unsigned char number[] = {1, 0, 0, 0};
             return r.setValue(machine, "Style", Registry::ValueType::number32, number, sizeof number);
         },
         Status::failed},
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
