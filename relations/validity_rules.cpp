// The validity rule of every variable, menu and method: one rule row per
// item id and one evaluator. A rule is a constant answer or a chain of up to
// two tests of current values, each asked of the host only while the tests
// before it hold.
#include <array>
#include <cstddef>

#include "validity_rules.h"

#include "family_conditions.h"
#include "item_ids.h"

using hostcall::Compare;

namespace {

using family::Test;

struct Rule {
    bool answer;  // the answer of a rule without tests
    std::size_t testCount;
    Test tests[2];
};

constexpr Rule kAlways{true, 0, {}};
constexpr Rule kNever{false, 0, {}};

constexpr Rule when(std::int32_t variable, Compare op, int constant) {
    return {true, 1, {{variable, op, constant}, {}}};
}

// A point of the linearisation table is valid while the user-defined
// characterisation is chosen and the table uses more than `point` coordinates.
constexpr Rule tablePoint(int point) {
    return {true,
            2,
            {{ddid::trans1_lin_type, Compare::Equal, 1},
             {ddid::trans1_tab_coordinate_number_loc, Compare::Greater, point}}};
}

struct ItemRule {
    std::int32_t item;
    Rule rule;
};

// Every rule but the default true and the table points, in id order.
constexpr ItemRule kItemRules[] = {
    {ddid::func1_AI_FSafeValue, when(ddid::func1_AI_FSafeType, Compare::Equal, 0)},
    {ddid::trans1_low_flow_cut_off, when(ddid::trans1_lin_type, Compare::Equal, 10)},
    {ddid::trans1_scale_out_lower_value, when(ddid::trans1_lin_type, Compare::Greater, 0)},
    {ddid::trans1_scale_out_upper_value, when(ddid::trans1_lin_type, Compare::Greater, 0)},
    {ddid::trans1_primary_value, when(ddid::phys_pa_select_v0h0, Compare::Equal, 0)},
    {ddid::Tab_s_trans1_opconds_proc, kNever},
    {ddid::Tab_s_trans1_input_meassurerange, kAlways},
    {ddid::Tab_m_trans1_input_meassurerange, kAlways},
    {ddid::Tab_s_trans1_input_workrange, when(ddid::trans1_lin_type, Compare::Greater, 0)},
    {ddid::trans1_tab_coordinate_number_loc, when(ddid::trans1_lin_type, Compare::Equal, 1)},
    {ddid::Tab_s_input_table_coordinate, when(ddid::trans1_lin_type, Compare::Equal, 1)},
    {ddid::meth_invisible, kNever},
    {ddid::Tab_s_trans1_input_meassurerange_offline, kAlways},
    {ddid::Tab_s_input_table_coordinate_offline, when(ddid::trans1_lin_type, Compare::Equal, 1)},
    {ddid::Tab_s_trans1_input_meassurerange_online, kAlways},
    {ddid::Tab_s_input_table_coordinate_online, when(ddid::trans1_lin_type, Compare::Equal, 1)},
};

// The table's points k = 0..30: y of point k has id first + 2k, x the id after.
constexpr std::int32_t kFirstPoint = ddid::trans1_tab_y_value_0;
constexpr int kPointCount = 31;
static_assert(ddid::trans1_tab_x_value_0 == kFirstPoint + 1 &&
                  ddid::trans1_tab_y_value_30 == kFirstPoint + 2 * (kPointCount - 1) &&
                  ddid::trans1_tab_x_value_30 == kFirstPoint + 2 * kPointCount - 1,
              "the table points alternate y and x in id order");

constexpr std::array<Rule, ddreg::kTableSize> makeRules() {
    std::array<Rule, ddreg::kTableSize> rules{};
    for (Rule& rule : rules) rule = kAlways;
    for (int point = 0; point < kPointCount; ++point) {
        rules[static_cast<std::size_t>(kFirstPoint + 2 * point)] = tablePoint(point);
        rules[static_cast<std::size_t>(kFirstPoint + 2 * point + 1)] = tablePoint(point);
    }
    for (const ItemRule& row : kItemRules) rules[static_cast<std::size_t>(row.item)] = row.rule;
    return rules;
}

constexpr std::array<Rule, ddreg::kTableSize> kRules = makeRules();

constexpr bool rulesOnlyForValidatedKinds() {
    for (const ItemRule& row : kItemRules)
        if (!ddreg::isKind(row.item, DDO_VARIABLE) && !ddreg::isKind(row.item, DDO_MENU) &&
            !ddreg::isKind(row.item, DDO_METHOD))
            return false;
    return true;
}
static_assert(rulesOnlyForValidatedKinds(), "only variables, menus and methods have validity rules");

}  // namespace

// Every current value is asked afresh, in the request's context; a value the
// host does not give fails its test.
bool relations::validity(const DeviceAttributeCalculation& calc, std::int32_t context, std::int32_t item) {
    if (item < 0 || item >= ddreg::kTableSize) return false;
    const Rule& rule = kRules[static_cast<std::size_t>(item)];
    if (rule.testCount == 0) return rule.answer;
    TempObjectPool pool;
    for (std::size_t k = 0; k < rule.testCount; ++k) {
        const Test& test = rule.tests[k];
        const CDDCommonVariant* value =
            hostcall::currentValue(calc.attachedHost(), pool, context, calc.definition(test.variable));
        if (!hostcall::compare(value, test.op, test.constant)) return false;
    }
    return true;
}
