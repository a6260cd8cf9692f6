// Validity rules: the answers against the current values they read, the
// requests they make, and the whole table under hosts with and without values.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "module_fixture.h"

using ddtest::entries;
using ddtest::Module;

namespace {

// The items whose rule reads trans1_lin_type, grouped by what enables them.
const std::int32_t kLowFlow[] = {ddid::trans1_low_flow_cut_off};
// Work-range items are valid for every read type in the rows below except 0, -3 and no value, so
// 10, 240.0, 20, 1 and 1.0f all enable them.
const std::int32_t kWorkRange[] = {ddid::trans1_scale_out_lower_value, ddid::trans1_scale_out_upper_value,
                                   ddid::Tab_s_trans1_input_workrange};
// Coordinate items, the count item among them, are valid only when the type compares equal to 1,
// whether it is given as an int or as 1.0f.
const std::int32_t kCoordinates[] = {ddid::trans1_tab_coordinate_number_loc, ddid::Tab_s_input_table_coordinate,
                                     ddid::Tab_s_input_table_coordinate_offline,
                                     ddid::Tab_s_input_table_coordinate_online};
// The first and last table points (count set to its maximum).
const std::int32_t kPoints[] = {ddid::trans1_tab_y_value_0, ddid::trans1_tab_x_value_0, ddid::trans1_tab_y_value_30,
                                ddid::trans1_tab_x_value_30};

// An empty linType leaves the host without a value; the three flags are the expected answers for
// each group, and the table points take the coordinates flag.
struct LinTypeRow {
    std::optional<CDDCommonVariant> linType;
    bool lowFlow, workRange, coordinates;
};

// Each row gets a fresh Module, so no value from an earlier row can change a later answer.
TEST(Validity, FollowsTheCharacterisationType) {
    // Values in several variant kinds: the comparison is numeric.
    const LinTypeRow rows[] = {
        {CDDCommonVariant(0), false, false, false},
        {CDDCommonVariant(10u), true, true, false},
        {CDDCommonVariant(240.0), false, true, false},
        {CDDCommonVariant::fromLong(20), false, true, false},
        {CDDCommonVariant(1), false, true, true},
        {CDDCommonVariant(1.0f), false, true, true},
        {CDDCommonVariant(-3), false, false, false},
        {std::nullopt, false, false, false},
    };
    for (const LinTypeRow& row : rows) {
        Module m;
        if (row.linType) m.host.setValue("trans1_lin_type", *row.linType);
        // A count of 31 keeps every point, up to index 30, below the count, so the points depend
        // only on the type.
        m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(31u));
        const std::string label = row.linType ? row.linType->describe() : "no value";
        const bool userTable = row.coordinates;
        // The lambda's scope limits the trace to one validity call, and the first read must be
        // trans1_lin_type, so the type is asked before anything else.
        auto check = [&](std::int32_t id, bool expected, std::size_t reads) {
            ddtrace::Scope scope;
            EXPECT_EQ(m.validity(id), expected) << label << " item " << id;
            const auto values = entries("sink.getCurrentValue");
            // ASSERT_EQ returns from the lambda on a wrong count, so values[0] is never read from
            // an empty list.
            ASSERT_EQ(values.size(), reads) << label << " item " << id;
            EXPECT_EQ(values[0].item, ddid::trans1_lin_type);
        };
        for (std::int32_t id : kLowFlow) check(id, row.lowFlow, 1);
        for (std::int32_t id : kWorkRange) check(id, row.workRange, 1);
        for (std::int32_t id : kCoordinates) check(id, row.coordinates, 1);
        // The count is asked only under the user-defined table.
        for (std::int32_t id : kPoints) check(id, userTable, userTable ? 2 : 1);
        // This item stays valid under every row, including the one with no value.
        EXPECT_TRUE(m.validity(ddid::Tab_m_trans1_input_workrange)) << label;
        // Reading a missing value leaves no error on the host.
        EXPECT_TRUE(m.host.errors().empty());
    }
}

// With the table enabled, a point is valid exactly when its index is below the count: with count
// 15, points 0 to 14 are valid and 15 to 30 are not; count 0 enables none and count 31 enables
// all.
TEST(Validity, TablePointsUpToTheCoordinateCount) {
    for (unsigned count : {0u, 1u, 2u, 15u, 30u, 31u}) {
        Module m;
        m.host.setValue("trans1_lin_type", CDDCommonVariant(1));
        m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(count));
        for (std::int32_t point = 0; point <= 30; ++point) {
            const bool expected = static_cast<unsigned>(point) < count;
            // The test relies on the y and x ids of successive points each stepping by 2 from
            // point 0.
            EXPECT_EQ(m.validity(ddid::trans1_tab_y_value_0 + 2 * point), expected)
                << "count " << count << " y point " << point;
            EXPECT_EQ(m.validity(ddid::trans1_tab_x_value_0 + 2 * point), expected)
                << "count " << count << " x point " << point;
        }
    }
}

TEST(Validity, TablePointAsksTypeThenCountInItsContext) {
    Module m;
    m.host.setValue("trans1_lin_type", CDDCommonVariant(1));
    m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(4u));
    ddtrace::Scope scope;
    // Point 3 is valid under count 4 because 3 < 4.
    EXPECT_TRUE(m.validity(ddid::trans1_tab_x_value_3, 42));
    std::vector<std::string> calls;
    for (const ddtrace::Entry& e : ddtrace::entries()) calls.push_back(e.text());
    // The sink is fetched again before each read, and context 42 reaches both reads.
    const std::vector<std::string> expected = {
        "host.getCatalogueSink()", "sink.getCurrentValue(42,trans1_lin_type)",
        "host.getCatalogueSink()", "sink.getCurrentValue(42,trans1_tab_coordinate_number_loc)"};
    EXPECT_EQ(calls, expected);
}

// variable is the name given to setValue and expected in the trace arguments; variableId is the
// item the trace records; an empty value leaves the host without one.
struct ComparisonRow {
    const char* variable;
    std::int32_t variableId;
    std::optional<int> value;
    std::int32_t item;
    bool expected;
};

// Each item is valid only when its selector holds 0; 1, 2 and a missing value all give false.
TEST(Validity, FailSafeValueAndPrimaryValueFollowTheirSelectors) {
    const ComparisonRow rows[] = {
        {"func1_AI_FSafeType", ddid::func1_AI_FSafeType, 0, ddid::func1_AI_FSafeValue, true},
        {"func1_AI_FSafeType", ddid::func1_AI_FSafeType, 1, ddid::func1_AI_FSafeValue, false},
        {"func1_AI_FSafeType", ddid::func1_AI_FSafeType, 2, ddid::func1_AI_FSafeValue, false},
        {"func1_AI_FSafeType", ddid::func1_AI_FSafeType, std::nullopt, ddid::func1_AI_FSafeValue, false},
        {"phys_pa_select_v0h0", ddid::phys_pa_select_v0h0, 0, ddid::trans1_primary_value, true},
        {"phys_pa_select_v0h0", ddid::phys_pa_select_v0h0, 1, ddid::trans1_primary_value, false},
        {"phys_pa_select_v0h0", ddid::phys_pa_select_v0h0, std::nullopt, ddid::trans1_primary_value, false},
    };
    for (const ComparisonRow& row : rows) {
        Module m;
        if (row.value) m.host.setValue(row.variable, CDDCommonVariant(*row.value));
        // Two contexts show that the caller's context, not a fixed one, is forwarded: the trace
        // arguments read "3,name" and then "900,name".
        for (std::int32_t context : {3, 900}) {
            ddtrace::Scope scope;
            EXPECT_EQ(m.validity(row.item, context), row.expected)
                << row.variable << " " << row.value.value_or(-1);
            const auto values = entries("sink.getCurrentValue");
            ASSERT_EQ(values.size(), 1u);
            EXPECT_EQ(values[0].item, row.variableId);
            EXPECT_EQ(values[0].args, std::to_string(context) + "," + row.variable);
            // One validity request fetches the sink exactly once.
            EXPECT_EQ(entries("host.getCatalogueSink").size(), 1u);
        }
    }
}

TEST(Validity, ConstantRulesAskNothing) {
    const std::pair<std::int32_t, bool> rows[] = {
        {ddid::Tab_s_trans1_opconds_proc, false},
        {ddid::meth_invisible, false},
        {ddid::Tab_s_trans1_input_meassurerange, true},
        {ddid::Tab_m_trans1_input_meassurerange, true},
        {ddid::Tab_s_trans1_input_meassurerange_offline, true},
        {ddid::Tab_s_trans1_input_meassurerange_online, true},
        {ddid::func1_AI_FSafeType, true},
        {ddid::Tab_m_trans1_input_workrange, true},
        {ddid::trans1_lin_type, true},
    };
    Module m;
    // A value is present, so zero host calls shows that these rules do not read it, not that a
    // read found nothing.
    m.host.setValue("trans1_lin_type", CDDCommonVariant(0));
    for (const auto& row : rows) {
        ddtrace::Scope scope;
        EXPECT_EQ(m.validity(row.first), row.second) << row.first;
        EXPECT_EQ(ddtest::hostCalls(), 0u) << row.first;
    }
}

// Every variable, menu and method answers through its own dispatcher without
// a report. Without values every rule that reads one fails; with the
// user-defined table full, only the square-root cut-off among them does.
TEST(Validity, WholeTableWithAndWithoutValues) {
    // These two rules are always false, with or without values.
    const std::set<std::int32_t> never = {ddid::Tab_s_trans1_opconds_proc, ddid::meth_invisible};
    for (bool withValues : {false, true}) {
        Module m;
        if (withValues) {
            m.host.setValue("trans1_lin_type", CDDCommonVariant(1));
            m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(31u));
            m.host.setValue("func1_AI_FSafeType", CDDCommonVariant(0));
            m.host.setValue("phys_pa_select_v0h0", CDDCommonVariant(0));
        }
        // The baseline catches any CDDPersistent object left alive across the full sweep.
        const auto live = CDDPersistent::liveObjects();
        std::int32_t asked = 0, reading = 0;
        for (std::int32_t id = 1; id <= ddreg::kItemCount; ++id) {
            if (!ddtest::isValidatedKind(id)) continue;
            ++asked;
            ddtrace::Scope scope;
            const bool answer = m.validity(id);
            const bool reads = !entries("sink.getCurrentValue").empty();
            reading += reads;
            // With values, trans1_lin_type is 1, which enables the table points and coordinates
            // but not the low-flow cut-off (only 10 does), so that item is the single reader that
            // still fails.
            const bool failsTest = reads && (!withValues || id == ddid::trans1_low_flow_cut_off);
            EXPECT_EQ(answer, never.count(id) == 0 && !failsTest)
                << "item " << id << (withValues ? " with values" : " without values");
        }
        // The number of validated items in the register.
        EXPECT_EQ(asked, 622);
        // Ten single comparisons and the 62 table points.
        EXPECT_EQ(reading, 72);
        EXPECT_TRUE(m.host.errors().empty());
        // A missing value neither raises nor reports.
        EXPECT_EQ(m.host.raises(), 0);
        EXPECT_EQ(CDDPersistent::liveObjects(), live);
    }
}

TEST(Validity, HostFaultsNeitherCrashNorLeak) {
    Module m;
    m.host.setValue("trans1_lin_type", CDDCommonVariant(1));
    m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(31u));
    const auto live = CDDPersistent::liveObjects();

    // Calls of a table point: sink, type, sink, count. No sink or no value
    // at any of them makes the answer false.
    for (std::int64_t call = 1; call <= 4; ++call) {
        // Faults are reset each time, so only the single call under test fails.
        m.host.resetFaults();
        // Object calls are counted from 1: sink, type, sink, count.
        m.host.nullAtObjectCall(call);
        EXPECT_FALSE(m.validity(ddid::trans1_tab_x_value_5)) << "null at call " << call;
    }
    // A throwing host passes through, and the value already read is freed.
    m.host.resetFaults();
    // Call 4 is the count read, which comes after the type value has already been read; the
    // live-object check after this shows that value was freed on the throw.
    m.host.throwAtCall(4);
    EXPECT_THROW(m.validity(ddid::trans1_tab_x_value_5), refhost::HostFault);
    m.host.resetFaults();
    EXPECT_EQ(CDDPersistent::liveObjects(), live);
    // Once the faults are cleared, the same point answers true again, so an earlier fault leaves
    // nothing behind.
    EXPECT_TRUE(m.validity(ddid::trans1_tab_x_value_5));
}

}  // namespace
