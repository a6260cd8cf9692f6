// The module's registry entry against a registry that can refuse any step.
#include <gtest/gtest.h>

#include <cstring>

#include "case_name.h"
#include "fake_platform.h"
#include "module_application.h"
#include "self_registration.h"

namespace {

using Status = platform::Registry::Status;
using Type = platform::Registry::ValueType;

// Unregistering deletes only kEntry, the module's own key directly under this parent, and leaves
// the parent in place.
const char* const kParent = "SOFTWARE\\Skelder\\PB\\DTMs\\R22";
const char* const kEntry = "SOFTWARE\\Skelder\\PB\\DTMs\\R22\\Quorval M / QVx 2x / PA / V1.0...V1.2";
const CStrPP kModulePath("C:\\Program Files\\Skelder\\SKDVTPB151C0201.dll");

// Text data includes its terminating NUL, so the byte count is strlen plus one.
fake::Registry::Value text(const char* name, const char* data) {
    return {name, Type::text, std::vector<unsigned char>(data, data + std::strlen(data) + 1)};
}
// The four bytes are copied in the machine's own byte order.
fake::Registry::Value number(const char* name, std::uint32_t data) {
    std::vector<unsigned char> bytes(4);
    std::memcpy(bytes.data(), &data, 4);
    return {name, Type::number32, bytes};
}

// The five values of the module's entry, in the order they must be written.
const std::vector<fake::Registry::Value> kEntryValues = {
    text("DLLPATH", kModulePath.ptr()),
    text("Description", "Pressure"),
    text("TechnicalDescription", "1:17;5404,2,1"),
    number("BottomBarStyle", 1),
    number("WriteNotAvailableVariablesToDevice", 1),
};

// No open handles left means every key the registration opened was closed again.
TEST(SelfRegistration, WritesTheFiveValuesInOrder) {
    fake::Registry registry;
    EXPECT_EQ(registerModule(registry, kModulePath, module::NameReport::whole), 0);
    EXPECT_EQ(registry.writes, kEntryValues);
    EXPECT_EQ(registry.keys.at(kEntry), kEntryValues);
    EXPECT_EQ(registry.writes[0].bytes.size(), std::strlen(kModulePath.ptr()) + 1);
    EXPECT_EQ(registry.openHandles(), 0u);
}

// Repeating registration leaves the keys unchanged, while the write log grows to ten entries, the
// second five equal to the first.
TEST(SelfRegistration, SecondRegistrationWritesTheSameAgain) {
    fake::Registry registry;
    ASSERT_EQ(registerModule(registry, kModulePath, module::NameReport::whole), 0);
    const auto keysAfterFirst = registry.keys;
    EXPECT_EQ(registerModule(registry, kModulePath, module::NameReport::whole), 0);
    EXPECT_EQ(registry.keys, keysAfterFirst);
    ASSERT_EQ(registry.writes.size(), 2 * kEntryValues.size());
    EXPECT_TRUE(std::equal(kEntryValues.begin(), kEntryValues.end(), registry.writes.begin() + 5));
}

TEST(SelfRegistration, UnregisterDeletesTheEntryAndKeepsItsParent) {
    fake::Registry registry;
    ASSERT_EQ(registerModule(registry, kModulePath, module::NameReport::whole), 0);
    EXPECT_EQ(unregisterModule(registry), 0);
    EXPECT_EQ(registry.keys.count(kEntry), 0u);
    EXPECT_EQ(registry.keys.count(kParent), 1u);
    EXPECT_EQ(registry.openHandles(), 0u);
}

// A fresh fake registry already holds one key, and unregistering leaves the count at one. With
// only the parent present the keys also stay the same.
TEST(SelfRegistration, UnregisterWhenNeverRegisteredSucceedsAndChangesNothing) {
    fake::Registry empty;
    EXPECT_EQ(unregisterModule(empty), 0);
    EXPECT_EQ(empty.keys.size(), 1u);

    fake::Registry parentOnly;
    // operator[] creates the parent key with no values.
    parentOnly.keys[kParent];
    const auto before = parentOnly.keys;
    EXPECT_EQ(unregisterModule(parentOnly), 0);
    EXPECT_EQ(parentOnly.keys, before);
    EXPECT_EQ(parentOnly.openHandles(), 0u);
}

// The name the system gives a registering module at start-up: its path, one
// too long for the name buffer, or none.
const std::string kCutName = "C:\\Program Files\\" + std::string(300, 'x') + "\\SKDVTPB151C0201.dll";
// An empty name means the system reports no name at all; reportable is derived from it further
// down.
const std::string kNoName;

// A refusal arms the fake to answer with status on the at-th occurrence of op, counted from 1 (a
// "set" at 5 is the last of the five values). An empty op refuses nothing, so those rows fail
// through the reported name alone.
struct Refusal {
    const char* label;
    bool registering;
    const char* op;
    int at;
    Status status;
    std::int32_t result;
    std::size_t valuesStored;  // registering: values that reached the entry
    const std::string& reportedName = kModulePath.str();
};

// A refused value leaves 4 of the 5 in the entry. A notFound on unregister's open or delete counts
// as success with result 0. The cut and empty names fail registration before any key is touched.
const Refusal kRefusals[] = {
    {"register cut name", true, "", 0, Status::ok, kSelfRegistrationFailed, 0, kCutName},
    {"register no name", true, "", 0, Status::ok, kSelfRegistrationFailed, 0, kNoName},
    {"register root", true, "connect", 1, Status::failed, kSelfRegistrationFailed, 0},
    {"register key", true, "create", 1, Status::failed, kSelfRegistrationFailed, 0},
    {"register first value", true, "set", 1, Status::failed, kSelfRegistrationFailed, 4},
    {"register last value", true, "set", 5, Status::failed, kSelfRegistrationFailed, 4},
    {"unregister root", false, "connect", 1, Status::failed, kSelfRegistrationFailed, 0},
    {"unregister parent refused", false, "open", 1, Status::failed, kSelfRegistrationFailed, 0},
    {"unregister parent absent", false, "open", 1, Status::notFound, 0, 0},
    {"unregister key refused", false, "delete", 1, Status::failed, kSelfRegistrationFailed, 0},
    {"unregister key absent", false, "delete", 1, Status::notFound, 0, 0},
};

DD_PRINT_CASE_AS_LABEL(Refusal)

class SelfRegistrationRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(SelfRegistrationRefused, ReportsFailureAndClosesEverything) {
    const Refusal& r = GetParam();
    fake::Registry registry;
    // Unregister rows need an entry to remove, and it is registered before the refusal is armed so
    // that only the unregister step meets it.
    if (!r.registering) {
        ASSERT_EQ(registerModule(registry, kModulePath, module::NameReport::whole), 0);
    }
    const auto before = registry.keys;
    registry.failOn(r.op, r.at, r.status);

    // The module's start-up as the system names the module.
    fake::ModuleFiles files;
    files.addFile(kModulePath.str());
    files.reported = r.reportedName;
    files.reportable = !r.reportedName.empty();
    CStrPP path, withoutExtension;
    module::NameReport report{};
    // Resolves path and report from the file the system names, just as the module does at
    // start-up; the registering rows then use that result instead of kModulePath.
    ModuleApplication(files, path, withoutExtension, report).resolveModulePaths();

    EXPECT_EQ(r.registering ? registerModule(registry, path, report) : unregisterModule(registry), r.result);
    EXPECT_EQ(registry.openHandles(), 0u);
    if (r.registering) {
        const auto entry = registry.keys.find(kEntry);
        // Counts the values held by the entry key, or 0 when the key was never created.
        EXPECT_EQ(entry == registry.keys.end() ? 0u : entry->second.size(), r.valuesStored);
        // A refused value does not stop the ones after it; a path that names
        // no file is never written.
        if (std::strcmp(r.op, "set") == 0) {
            // The write log records every attempted set, including the refused one, while the
            // entry keeps only the four that succeeded.
            EXPECT_EQ(registry.writes, kEntryValues);
        }
        if (report != module::NameReport::whole) {
            EXPECT_TRUE(registry.writes.empty());
        }
    } else {
        // Unregister rows, whether refused or absent, leave the registry's keys as they were.
        EXPECT_EQ(registry.keys, before);
    }
}

// Each instance is named by its label, so a failure names the refused step.
INSTANTIATE_TEST_SUITE_P(Steps, SelfRegistrationRefused, ::testing::ValuesIn(kRefusals), CaseName());

}  // namespace
