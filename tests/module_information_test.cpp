// The information object as a host reads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "item_register.h"
#include "module_information.h"

namespace {

// Each call wraps a new GetInformation object in ModuleObjectPtr, so each test owns what it
// creates and releases it.
ModuleObjectPtr<ModuleInformation> information() { return ModuleObjectPtr<ModuleInformation>(GetInformation()); }

TEST(ModuleInformation, NumbersAndTextsInSlotOrder) {
    using Number = std::int32_t (ModuleInformation::*)() const;
    using Text = CStrPP (ModuleInformation::*)() const;
    // Each row pairs a pointer to an accessor with its expected answer, so a single loop checks
    // every slot.
    const std::pair<Number, std::int32_t> numbers[] = {
        {&ModuleInformation::infoNumber01, 1},    {&ModuleInformation::manufacturerId, 17},
        {&ModuleInformation::infoNumber03, 101},  {&ModuleInformation::infoNumber04, 103},
        {&ModuleInformation::identNumber, 5404},  {&ModuleInformation::infoNumber07, 102},
        {&ModuleInformation::infoNumber08, 104},  {&ModuleInformation::infoNumber11, 21},
    };
    const std::pair<Text, const char*> texts[] = {
        {&ModuleInformation::manufacturerName, "Vantrel"},
        {&ModuleInformation::deviceTypeText, "Quorval M / QVx 2x / PA / V1.0...V1.2"},
        {&ModuleInformation::descriptionText, "Pressure"},
        {&ModuleInformation::documentationFile, "SKDVTPB151C0201.html"},
        {&ModuleInformation::keyList, ""},
        {&ModuleInformation::versionCaption, "Version:"},
        {&ModuleInformation::moduleVersion, "1.5.153.348"},
        {&ModuleInformation::versionText, "1.0.1"},
        {&ModuleInformation::technicalDescription, "1:17;5404,2,1"},
        {&ModuleInformation::buildDate, "Tue Oct 20 20:13:51 2015"},
    };
    const auto info = information();
    ASSERT_NE(info, nullptr);
    // ((*info).*operation)() calls the accessor that the member pointer names on the information
    // object.
    for (const auto& [operation, expected] : numbers) EXPECT_EQ(((*info).*operation)(), expected);
    for (const auto& [operation, expected] : texts) EXPECT_EQ(((*info).*operation)().str(), expected);
}

// The prefix is built from the object's own numbers. With 17 and 5404 it is "1:17;5404,", and
// rfind(prefix, 0) == 0 tests that the description starts with it.
TEST(ModuleInformation, TechnicalDescriptionCarriesMakerAndIdentNumber) {
    const auto info = information();
    const std::string prefix =
        "1:" + std::to_string(info->manufacturerId()) + ";" + std::to_string(info->identNumber()) + ",";
    EXPECT_EQ(info->technicalDescription().str().rfind(prefix, 0), 0u);
}

// Numbers without an entry, such as -1, 3, 16, 10000 and 10008, answer an empty name.
TEST(ModuleInformation, StandardMenuNames) {
    const std::pair<std::int32_t, const char*> rows[] = {
        {-1, ""},  {0, "download_variables"}, {2, "DTM_online_root_menu"}, {3, ""},
        {14, "__menu_Observe"}, {15, "__SKD__CommunicationMenu"}, {16, ""}, {10000, ""},
        {10003, "DTM_Reset"}, {10004, "DTM_LockUnlock"}, {10007, "__menu_Observe"}, {10008, ""},
    };
    const auto info = information();
    for (const auto& [n, name] : rows) EXPECT_EQ(info->standardMenuName(n).str(), name) << n;

    // Every name but the host's communication menu is a menu of this module.
    for (std::int32_t n = -2; n <= 10010; n = n == 20 ? 9990 : n + 1) {
        const std::string name = info->standardMenuName(n).str();
        if (name.empty() || name == "__SKD__CommunicationMenu") continue;
        bool isMenu = false;
        // item.name is tested first because a register entry may have no name.
        for (const auto& item : ddreg::kItems) isMenu = isMenu || (item.name && name == item.name && item.kind == DDO_MENU);
        EXPECT_TRUE(isMenu) << n << " " << name;
    }
}

// Special item numbers outside 0 to 2 answer an empty name.
TEST(ModuleInformation, SpecialItemNames) {
    const std::pair<std::int32_t, const char*> rows[] = {
        {-1, ""}, {0, "__SKD__CommunicationMenu"}, {1, "__SKD__BusAddress"}, {2, "phys_tag_desc"}, {3, ""},
    };
    const auto info = information();
    for (const auto& [n, name] : rows) EXPECT_EQ(info->specialItemName(n).str(), name) << n;
}

TEST(ModuleInformation, KeyTableIsEmpty) {
    const auto info = information();
    EXPECT_EQ(info->keyList().str(), "");
    for (const char* key : {"", "DLLPATH", "Vantrel"}) EXPECT_EQ(info->lookupKey(key).str(), "") << key;
}

// The expected value is derived from the reported path itself. A path with no dot is expected back
// whole.
TEST(ModuleInformation, PathWithoutExtensionIsThePathBeforeItsLastDot) {
    const auto info = information();
    const std::string path = info->modulePath().str();
    const std::size_t dot = path.rfind('.');
    EXPECT_EQ(info->modulePathWithoutExtension().str(), dot == std::string::npos ? path : path.substr(0, dot));
}

// Releasing the first object before asking for another changes nothing. A fresh object still
// reports the same path, and the remaining second object still gives the same device type text.
TEST(ModuleInformation, EveryCallGivesAnotherObjectWithTheSameAnswers) {
    auto first = information();
    const auto second = information();
    EXPECT_NE(first.get(), second.get());
    const std::string path = first->modulePath().str();
    first.reset();
    EXPECT_EQ(information()->modulePath().str(), path);
    EXPECT_EQ(second->deviceTypeText().str(), information()->deviceTypeText().str());
}

}  // namespace
