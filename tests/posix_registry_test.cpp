// The registry kept as files: where keys and values land, what never leaves
// the root, and what the system registry refuses.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "platform.h"
#include "self_registration.h"
#include "temp_directory.h"

namespace {

namespace fs = std::filesystem;
using Registry = platform::Registry;
using Status = Registry::Status;

std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> entries(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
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
    EXPECT_EQ(contents(hive + "/Module/@DLLPATH"), std::string("REG_SZ\nC:\\a.dll") + '\0');
    EXPECT_EQ(contents(hive + "/Module/@Style"), std::string("REG_DWORD\n\x01") + std::string(3, '\0'));
    EXPECT_EQ(registry.setValue(key, "Closed", Registry::ValueType::text, text, sizeof text), Status::failed);
}

// A writer killed while writing a value leaves its temporary; the next write
// in that key removes the temporaries whose writer is gone, and only those.
TEST_F(FileRegistry, WriteRemovesTheTemporariesOfGoneWriters) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    struct Row {
        std::string name;
        bool stays;
    };
    const std::vector<Row> rows = {
        {".value-" + std::to_string(gone) + "-a1B2c3", false},
        {".value-" + std::to_string(getpid()) + "-a1B2c3", true},  // a writer at work
        {".value-1-a1B2c3", true},                                 // a live process, maybe another user's
        {".value-0-a1B2c3", true},                                 // no process
        {".value-a1B2c3", true},                                   // its writer unknown
    };
    Registry::Key key = 0;
    ASSERT_EQ(registry.createKey(machine, "Module", key), Status::ok);
    for (const Row& r : rows) std::ofstream(hive + "/Module/" + r.name) << "REG_SZ\n";
    const unsigned char number[] = {1, 0, 0, 0};
    EXPECT_EQ(registry.setValue(key, "Style", Registry::ValueType::number32, number, 4), Status::ok);
    registry.close(key);
    for (const Row& r : rows) EXPECT_EQ(fs::exists(hive + "/Module/" + r.name), r.stays) << r.name;
    EXPECT_TRUE(fs::exists(hive + "/Module/@Style"));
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

// A root that is no directory, and a relative setting, which would make the
// registry follow the current directory.
TEST(FileRegistryRoot, UnusableRootFailsToConnect) {
    TempDirectory dir;
    std::ofstream(dir.path() + "/file").put('x');
    struct Row {
        const char* what;
        std::string root, data, home;  // empty: not set
    };
    for (const Row& r : std::vector<Row>{
             {"below a file", dir.path() + "/file/below", "", dir.path()},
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
