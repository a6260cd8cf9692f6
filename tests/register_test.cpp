/*
 * Checks the static item register against its own rules: ids run densely from 1 to kItemCount with
 * slot 0 empty, and names are identifiers that stay unique when case is ignored. The counts per
 * kind are pinned. The registration-class bits must agree with which commands carry or read each
 * variable, and the data-category table may mark only ids 17 to 35.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "item_ids.h"
#include "item_register.h"
#include "row_index.h"

namespace {

// Lowers each byte through unsigned char, because tolower on a negative char is undefined.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(ItemRegister, IdsAreDenseAndNamesUniqueIgnoringCase) {
    // Holds lower-cased names, so two names that differ only in case count as a duplicate.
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
    // Slot 0 holds a null name, which lets kItems be indexed by id directly.
    EXPECT_EQ(ddreg::kItems[0].name, nullptr);
}

TEST(ItemRegister, CountsPerKind) {
    std::map<enumDDObjectKind, int> kinds;
    for (std::int32_t id = 1; id <= ddreg::kItemCount; ++id) ++kinds[ddreg::kItems[static_cast<std::size_t>(id)].kind];
    // The map must match exactly, so any added, removed or re-kinded item changes a count; the
    // counts sum to 880.
    EXPECT_EQ(kinds, (std::map<enumDDObjectKind, int>{{DDO_VARIABLE, 334}, {DDO_COMMAND, 242},
                                                      {DDO_MENU, 210}, {DDO_METHOD, 78},
                                                      {DDO_COLLECTION, 4}, {DDO_UNIT, 7},
                                                      {DDO_REFRESH, 2}, {DDO_BLOCK, 3}}));
}

// The registration classes follow from the commands: a variable a command
// carries is a contained block parameter (but the five output and
// diagnostic values), a variable no command carries is local (but six
// transducer parameters), and only values a command reads are dynamic.
TEST(ItemRegister, RegistrationClassesFollowTheCommands) {
    // carried collects every variable that any command's data items reference; read collects only
    // those referenced by read commands.
    std::set<std::int32_t> carried, read;
    for (std::int32_t id = 1; id <= ddreg::kItemCount; ++id) {
        const family::CommandRow* command = family::commandRow(id);
        if (!command) continue;
        for (const family::DataItem& item : *command) {
            if (item.kind != DDD_REFERENCE) continue;
            carried.insert(item.value);
            if (command->isRead()) read.insert(item.value);
        }
    }
    const std::set<std::int32_t> carriedNotContained = {ddid::phys_matrix_error_code, ddid::func1_AI_out_value,
                                                        ddid::func1_AI_out_status_quality,
                                                        ddid::func1_AI_out_status_limit,
                                                        ddid::phys_write_locking_DIAGNOSTIC};
    const std::set<std::int32_t> containedNotCarried = {
        ddid::trans1_low_flow_cut_off,      ddid::trans1_temperature_unit, ddid::trans1_scale_out_lower_value,
        ddid::trans1_scale_out_upper_value, ddid::trans1_displ_lin_beg,    ddid::trans1_displ_lin_end};
    for (const ddreg::ItemInfo& item : ddreg::kItems) {
        if (item.kind != DDO_VARIABLE) continue;
        const bool isCarried = carried.count(item.id) > 0;
        const bool contained = (item.classMask & ddclass::bit(ddclass::kContained)) != 0;
        // A carried variable is contained unless it is in carriedNotContained, and an uncarried
        // one is contained only if it is in containedNotCarried; the != below expresses both
        // cases.
        const bool exception = (isCarried ? carriedNotContained : containedNotCarried).count(item.id) > 0;
        EXPECT_EQ(contained, isCarried != exception) << item.name;
        // A variable is local exactly when it is neither carried nor contained.
        EXPECT_EQ((item.classMask & ddclass::bit(ddclass::kLocal)) != 0, !isCarried && !contained) << item.name;
        if (item.classMask & ddclass::bit(ddclass::kDynamic)) {
            EXPECT_TRUE(read.count(item.id)) << item.name;
        }
    }
}

TEST(ItemRegister, DataCategoryMarksOnlyTheBusParameters) {
    for (std::int32_t id = 0; id <= ddreg::kItemCount; ++id)
        EXPECT_EQ(ddreg::kDataCategory[id], (id >= 17 && id <= 35) ? 3 : 0) << id;
}

}  // namespace
