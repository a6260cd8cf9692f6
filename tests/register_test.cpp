#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "item_register.h"

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(ItemRegister, IdsAreDenseAndNamesUniqueIgnoringCase) {
    std::set<std::string> names;
    for (std::int32_t id = 1; id <= ddreg::kItemCount; ++id) {
        const auto& item = ddreg::kItems[static_cast<std::size_t>(id)];
        EXPECT_EQ(item.id, id);
        const std::string name = item.name;
        EXPECT_GE(name.size(), 4u) << name;
        EXPECT_LE(name.size(), 64u) << name;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') << name;
        EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                                [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
            << name;
        EXPECT_TRUE(names.insert(lower(name)).second) << "duplicate " << name;
    }
    EXPECT_EQ(ddreg::kItems[0].name, nullptr);
}

TEST(ItemRegister, CountsPerKindAndSubsystem) {
    std::map<enumDDObjectKind, int> kinds;
    std::map<int, int> subsystems;
    for (std::int32_t id = 1; id <= ddreg::kItemCount; ++id) {
        ++kinds[ddreg::kItems[static_cast<std::size_t>(id)].kind];
        ++subsystems[ddreg::kItems[static_cast<std::size_t>(id)].subsystem];
    }
    EXPECT_EQ(kinds, (std::map<enumDDObjectKind, int>{{DDO_VARIABLE, 334}, {DDO_COMMAND, 242},
                                                      {DDO_MENU, 210}, {DDO_METHOD, 78},
                                                      {DDO_COLLECTION, 4}, {DDO_UNIT, 7},
                                                      {DDO_REFRESH, 2}, {DDO_BLOCK, 3}}));
    EXPECT_EQ(subsystems, (std::map<int, int>{{2, 9}, {3, 5}, {4, 171}, {5, 161}, {6, 185}, {7, 160},
                                              {8, 95}, {9, 94}}));
}

TEST(ItemRegister, RegistrationTypesAndMasksFollowTheirDistribution) {
    std::map<int, int> types;
    std::map<std::uint32_t, int> masks;
    for (const auto& item : ddreg::kItems) {
        if (item.kind != DDO_VARIABLE) continue;
        ++types[item.variableType];
        ++masks[item.classMask];
    }
    EXPECT_EQ(types, (std::map<int, int>{{0, 110}, {2, 18}, {3, 68}, {4, 97}, {5, 17}, {7, 20}, {18, 4}}));
    EXPECT_EQ(masks, (std::map<std::uint32_t, int>{{0x4000, 213}, {0x4200, 59}, {0x4800, 4}, {0x1000, 53},
                                                   {0x8200, 3}, {0x600, 1}, {0x400, 1}}));
}

TEST(ItemRegister, DataCategoryMarksOnlyTheBusParameters) {
    for (std::int32_t id = 0; id <= ddreg::kItemCount; ++id)
        EXPECT_EQ(ddreg::kDataCategory[id], (id >= 17 && id <= 35) ? 3 : 0) << id;
}

}  // namespace
