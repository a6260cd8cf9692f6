// Unit relations, refresh relations and unit dependency sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "module_fixture.h"

using ddtest::entries;
using ddtest::Module;
using ddtest::names;
using Names = std::vector<std::string>;

namespace {

// The catalogue calls and set inserts of the last request, as text.
Names lookupsAndInserts() {
    // Walks the whole journal and turns each traced catalogue call, set insert and setter into one
    // short token, ignoring every other op, so tests can compare call order as plain text. A
    // getCollectionObject becomes "collection <item id>", member and value lookups keep their args
    // (such as "member 5,std_V0H1"), and inserts keep the quoted name.
    Names r;
    for (const ddtrace::Entry& e : ddtrace::entries()) {
        if (e.op == "host.getCatalogueSink") r.push_back("sink");
        if (e.op == "sink.getCollectionObject") r.push_back("collection " + std::to_string(e.item));
        if (e.op == "sink.getMemberObject") r.push_back("member " + e.args);
        if (e.op == "sink.getCurrentValue") r.push_back("value " + e.args);
        if (e.op == "CDDDefinitionSet::Insert") r.push_back("insert " + e.args);
        // For the five setter ops everything up to "::" is dropped and the args are appended after
        // a space only when present. For example "CDDUnit::putUnit" with args
        // "\"trans1_sensor_unit\"" gives "putUnit \"trans1_sensor_unit\"", and a bare
        // "CDDRefresh::setReread" gives "setReread".
        if (e.op == "CDDUnit::putUnit" || e.op == "CDDUnit::setReread" || e.op == "CDDRefresh::setReread" ||
            e.op == "CDDRefresh::setChanged" || e.op == "CDDObject::putAttributesAvailable")
            r.push_back(e.op.substr(e.op.find("::") + 2) + (e.args.empty() ? "" : " " + e.args));
    }
    return r;
}

// One case of a unit relation's choice: the relation id, the channel and lin-type values put on
// the host (empty leaves the variable unset), the unit variable id expected to be chosen, and the
// variables whose current values must be asked for.
struct ChoiceRow {
    std::int32_t relation;
    std::optional<int> channel, linType;
    std::int32_t unit;
    std::vector<std::int32_t> reads;  // variables whose values are asked, in order
};

TEST(UnitRelations, UnitVariableFollowsTheInputs) {
    const std::int32_t lin = ddid::trans1_lin_type, channel = ddid::func1_AI_channel;
    const std::int32_t sensor = ddid::trans1_sensor_unit, primary = ddid::trans1_primary_value_unit,
                       secondary = ddid::trans1_secondary_value_1_unit;
    // With AI_PV_SCALE_UNIT a lin type of 0 chooses the sensor unit, and 10, 1, 240 or an unset
    // value choose the primary unit. AI_UNIT_BY_CHANNEL reads the channel first: 274 goes on to
    // read the lin type, 285 gives the secondary unit, and 273 or unset give the primary unit,
    // each without reading the lin type. The last four relations read no value at all.
    const ChoiceRow rows[] = {
        {ddid::AI_PV_SCALE_UNIT, {}, 0, sensor, {lin}},
        {ddid::AI_PV_SCALE_UNIT, {}, 10, primary, {lin}},
        {ddid::AI_PV_SCALE_UNIT, {}, 1, primary, {lin}},
        {ddid::AI_PV_SCALE_UNIT, {}, 240, primary, {lin}},
        {ddid::AI_PV_SCALE_UNIT, {}, {}, primary, {lin}},
        {ddid::AI_UNIT_BY_CHANNEL, 274, 0, sensor, {channel, lin}},
        {ddid::AI_UNIT_BY_CHANNEL, 274, 10, primary, {channel, lin}},
        {ddid::AI_UNIT_BY_CHANNEL, 274, {}, primary, {channel, lin}},
        {ddid::AI_UNIT_BY_CHANNEL, 285, 0, secondary, {channel}},
        {ddid::AI_UNIT_BY_CHANNEL, 273, 0, primary, {channel}},
        {ddid::AI_UNIT_BY_CHANNEL, {}, 0, primary, {channel}},
        {ddid::AI_1_OUT_SCALE_UNIT, 274, 0, ddid::func1_AI_out_unit, {}},
        {ddid::TB_SENSOR_UNIT, 274, 0, sensor, {}},
        {ddid::TB_SECONDARY_VALUE_1_UNIT, 274, 0, secondary, {}},
        {ddid::TB_SENSOR_UNIT_VT, 274, 0, sensor, {}},
        {ddid::TB_PRIMARY_UNIT, 274, 0, primary, {}},
    };
    // A fresh Module per row, so host values set for one row cannot leak into the next.
    for (const ChoiceRow& row : rows) {
        Module m;
        if (row.channel) m.host.setValue("func1_AI_channel", CDDCommonVariant(*row.channel));
        if (row.linType) m.host.setValue("trans1_lin_type", CDDCommonVariant(*row.linType));
        // The inner block ends the unit's lifetime before the check at the end of the loop body,
        // so every persistent object the request created must be gone by then.
        const auto live = CDDPersistent::liveObjects();
        {
            CDDUnit unit(m.def(row.relation));
            ddtrace::Scope scope;
            // The request hands back the same object it was given, filled in place.
            EXPECT_EQ(m.calc.calculateAttributes05(11, &unit), &unit);
            // Identifies the row in failure messages; an input left unset shows as -1.
            const std::string label = m.def(row.relation).getName().str() + " channel " +
                                      std::to_string(row.channel.value_or(-1)) + " lin " +
                                      std::to_string(row.linType.value_or(-1));
            ASSERT_TRUE(unit.unit().has_value()) << label;
            EXPECT_EQ(unit.unit()->getID(), row.unit) << label;
            Names expectedReads;
            // Each expected read is "<context>,<variable name>", the args form
            // sink.getCurrentValue is traced with; the context is 11 here.
            for (std::int32_t id : row.reads) expectedReads.push_back("11," + m.def(id).getName().str());
            Names reads;
            for (const ddtrace::Entry& e : entries("sink.getCurrentValue")) reads.push_back(e.args);
            EXPECT_EQ(reads, expectedReads) << label;
            // The values are read before anything is set on the object.
            const Names steps = lookupsAndInserts();
            // If putUnit never appears, the iterator is end() and the following none_of passes on
            // an empty range, so the unit checks above carry the test in that case.
            const auto putUnit = std::find_if(steps.begin(), steps.end(),
                                              [](const std::string& s) { return s.rfind("putUnit", 0) == 0; });
            EXPECT_TRUE(std::none_of(putUnit, steps.end(),
                                     [](const std::string& s) { return s.rfind("value", 0) == 0; }))
                << label;
            EXPECT_TRUE(unit.attributesAvailable());
        }
        EXPECT_EQ(CDDPersistent::liveObjects(), live);
    }
}

// One unit object is reused for two requests. Both the chosen unit and the re-read set must follow
// the lin type of the latest request, not keep what the first one chose.
TEST(UnitRelations, ConditionalUnitFollowsEachRequest) {
    Module m;
    CDDUnit unit(m.def(ddid::AI_PV_SCALE_UNIT));
    m.host.setValue("trans1_lin_type", CDDCommonVariant(0));
    m.calc.calculateAttributes05(1, &unit);
    EXPECT_EQ(unit.unit()->getID(), ddid::trans1_sensor_unit);
    m.host.setValue("trans1_lin_type", CDDCommonVariant(10));
    m.calc.calculateAttributes05(1, &unit);
    EXPECT_EQ(unit.unit()->getID(), ddid::trans1_primary_value_unit);
    EXPECT_EQ(names(unit.reread()), Names{"trans1_primary_value"});
}

// Re-read sets, with the operating-matrix members resolved by the host.
TEST(UnitRelations, RereadSetsInOrder) {
    // The expected re-read names per relation, in insert order, with the entries reached through
    // operating-matrix members already mapped to their variables.
    const std::pair<std::int32_t, Names> rows[] = {
        {ddid::AI_1_OUT_SCALE_UNIT,
         {"func1_AI_out_value", "func1_AI_out_upper_range_value", "func1_AI_out_lower_range_value",
          "func1_AI_alarm_hys", "func1_AI_hi_hi_lim", "func1_AI_hi_lim", "func1_AI_lo_lim", "func1_AI_lo_lo_lim",
          "func1_AI_hi_hi_alm_value", "func1_AI_hi_alm_value", "func1_AI_lo_alm_value", "func1_AI_lo_lo_alm_value",
          "func1_AI_FSafeValue"}},
        {ddid::TB_SENSOR_UNIT,
         {"trans1_sensor_value", "trans1_sensor_high_limit", "trans1_sensor_low_limit", "trans1_cal_point_hi",
          "trans1_cal_point_lo", "trans1_cal_min_span", "trans1_trimmed_value", "trans1_min_sensor_value",
          "trans1_max_sensor_value"}},
        {ddid::TB_SECONDARY_VALUE_1_UNIT,
         {"trans1_scale_in_lower_value", "trans1_scale_in_upper_value", "trans1_secondary_value_1_value"}},
        {ddid::TB_SENSOR_UNIT_VT,
         {"trans1_scale_in_lower_value", "trans1_scale_in_upper_value", "trans1_bias_press", "trans1_sensor_trim_off",
          "trans1_sensor_trim_off_value", "trans1_trimmed_value", "trans1_biased_pressure"}},
        {ddid::AI_PV_SCALE_UNIT, {"trans1_primary_value"}},
        {ddid::TB_PRIMARY_UNIT, {"trans1_scale_out_lower_value", "trans1_scale_out_upper_value"}},
        {ddid::AI_UNIT_BY_CHANNEL,
         {"func1_AI_pv_upper_range_value", "func1_AI_pv_lower_range_value", "func1_AI_simulate_value"}},
    };
    Module m;
    // Keeps the module's collections in the host catalogue so member references can resolve.
    // Without it TB_SENSOR_UNIT_VT keeps only four of its seven entries, as
    // MissingMembersAreLeftOut shows.
    m.keepModuleCollections();
    // The Module and its catalogue are shared by all rows; only the unit object is new for each
    // relation.
    for (const auto& row : rows) {
        CDDUnit unit(m.def(row.first));
        m.calc.calculateAttributes05(0, &unit);
        EXPECT_EQ(names(unit.reread()), row.second) << row.first;
    }
}

// Each member reference is resolved where it stands, on fresh sinks, and
// leads to the variable the operating matrix maps it to.
TEST(UnitRelations, MemberReferencesResolvedAtEveryUse) {
    Module m;
    m.keepModuleCollections();
    const std::string profil = "collection " + std::to_string(ddid::profil_par);
    CDDUnit unit(m.def(ddid::TB_SENSOR_UNIT_VT));
    ddtrace::Scope scope;
    m.calc.calculateAttributes05(5, &unit);
    // putUnit and setReread come before any lookup. Each member-referenced entry costs its own
    // sequence of sink, collection lookup, a second sink and a member lookup, so no sink is reused
    // between references. Plain entries are inserted with no lookup. The member args carry the
    // request's context 5.
    const Names expected = {
        "putUnit \"trans1_sensor_unit\"", "setReread",
        "sink", profil, "sink", "member 5,std_V0H1", "insert \"trans1_scale_in_lower_value\"",
        "sink", profil, "sink", "member 5,std_V0H2", "insert \"trans1_scale_in_upper_value\"",
        "insert \"trans1_bias_press\"", "insert \"trans1_sensor_trim_off\"", "insert \"trans1_sensor_trim_off_value\"",
        "sink", profil, "sink", "member 5,std_V9H7", "insert \"trans1_trimmed_value\"",
        "insert \"trans1_biased_pressure\"", "putAttributesAvailable true"};
    EXPECT_EQ(lookupsAndInserts(), expected);
}

// lookups is the expected total of collection and member lookups for the request.
TEST(RefreshRelations, SetsInOrder) {
    struct Row {
        std::int32_t relation;
        Names reread, changed;
        std::size_t lookups;
    };
    const Names range = {"trans1_scale_in_lower_value", "trans1_scale_in_upper_value"};
    // Each member reference costs one collection and one member lookup. Calibration's two
    // referenced re-read entries make 4. trans1_meas_begin_refresh has the same two references in
    // both of its sets, which makes 8.
    const Row rows[] = {
        {ddid::calibration_refresh,
         {"trans1_scale_in_lower_value", "trans1_scale_in_upper_value", "trans1_bias_press"},
         {"trans1_auto_meas_begin", "trans1_auto_meas_end", "trans1_auto_bias_press"},
         4},
        {ddid::trans1_meas_begin_refresh, range, range, 8},
    };
    for (const Row& row : rows) {
        Module m;
        m.keepModuleCollections();
        const auto live = CDDPersistent::liveObjects();
        {
            CDDRefresh refresh(m.def(row.relation));
            ddtrace::Scope scope;
            EXPECT_EQ(m.calc.calculateAttributes05(9, &refresh), &refresh);
            EXPECT_EQ(names(refresh.reread()), row.reread);
            EXPECT_EQ(names(refresh.changed()), row.changed);
            EXPECT_EQ(entries("sink.getCollectionObject").size() + entries("sink.getMemberObject").size(), row.lookups);
            // The re-read set is filled before the changed set is installed.
            Names expected = {"setReread"};
            for (const std::string& n : row.reread) expected.push_back("insert \"" + n + "\"");
            expected.push_back("setChanged");
            for (const std::string& n : row.changed) expected.push_back("insert \"" + n + "\"");
            expected.push_back("putAttributesAvailable true");
            // Drops the sink, collection and member tokens so that only setters and inserts are
            // compared with the expected order.
            Names steps;
            for (const std::string& s : lookupsAndInserts())
                if (s.rfind("sink", 0) != 0 && s.rfind("collection", 0) != 0 && s.rfind("member", 0) != 0)
                    steps.push_back(s);
            EXPECT_EQ(steps, expected);
        }
        EXPECT_EQ(CDDPersistent::liveObjects(), live);
    }
}

// A collection without the named member leaves the entry out.
TEST(Relations, MissingMembersAreLeftOut) {
    // Without kept collections every member-referenced entry drops out of its set, and the plain
    // entries keep their relative order.
    Module m;  // profil_par as registered: no members
    const auto live = CDDPersistent::liveObjects();
    {
        CDDUnit unit(m.def(ddid::TB_SENSOR_UNIT_VT));
        m.calc.calculateAttributes05(0, &unit);
        EXPECT_EQ(names(unit.reread()), (Names{"trans1_bias_press", "trans1_sensor_trim_off",
                                               "trans1_sensor_trim_off_value", "trans1_biased_pressure"}));
        CDDRefresh calibration(m.def(ddid::calibration_refresh));
        m.calc.calculateAttributes05(0, &calibration);
        EXPECT_EQ(names(calibration.reread()), Names{"trans1_bias_press"});
        CDDRefresh begin(m.def(ddid::trans1_meas_begin_refresh));
        m.calc.calculateAttributes05(0, &begin);
        EXPECT_TRUE(names(begin.reread()).empty());
        EXPECT_TRUE(names(begin.changed()).empty());
        // The empty names above cannot tell an installed empty set from no set; this checks that a
        // changed set was installed anyway.
        ASSERT_NE(begin.changed(), nullptr);
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), live);
    // A member that cannot be found is not reported to the host as an error.
    EXPECT_TRUE(m.host.errors().empty());
}

// The host and calc are built by hand rather than through Module so the trace scope is open while
// buildCatalogue runs.
TEST(UnitDependencies, OrderAndSets) {
    refhost::ReferenceHost host;
    DeviceAttributeCalculation calc;
    calc.attachHost(&host);
    ddtrace::Scope scope;
    calc.buildCatalogue();

    // One sink, fetched right before the first set, serves all 334.
    const auto& entries = ddtrace::entries();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [](const ddtrace::Entry& e) { return e.op == "sink.putUnitDependencySet"; });
    ASSERT_NE(first, entries.end());
    auto fetch = first;
    while (fetch != entries.begin() && std::prev(fetch)->op == "CDDDefinitionSet::Insert") --fetch;
    // Guarantees that std::prev(fetch) below is valid.
    ASSERT_NE(fetch, entries.begin());
    EXPECT_EQ(std::prev(fetch)->op, "host.getCatalogueSink");
    EXPECT_TRUE(std::none_of(first, entries.end(),
                             [](const ddtrace::Entry& e) { return e.op == "host.getCatalogueSink"; }));

    const auto& sets = host.catalogue().unitDependencies();
    // One set per variable: 334 of them, all variables and all distinct, as checked further down.
    // Only the first two sets are non-empty; the channel set names one relation, and the lin-type
    // set names two in that order.
    ASSERT_EQ(sets.size(), 334u);
    EXPECT_EQ(sets[0].first.getName().str(), "func1_AI_channel");
    EXPECT_EQ(names(sets[0].second), Names{"AI_UNIT_BY_CHANNEL"});
    EXPECT_EQ(sets[1].first.getName().str(), "trans1_lin_type");
    EXPECT_EQ(names(sets[1].second), (Names{"AI_PV_SCALE_UNIT", "AI_UNIT_BY_CHANNEL"}));
    EXPECT_EQ(sets[2].first.getID(), 141);
    EXPECT_EQ(sets[303].first.getID(), ddid::__SKD__phys_device_man_id);
    EXPECT_EQ(sets.back().first.getName().str(), "_SKDGSD_ChannelProtectionSlot03");
    EXPECT_TRUE(sets.back().second.empty());
    EXPECT_EQ(std::count_if(sets.begin(), sets.end(), [](const auto& s) { return !s.second.empty(); }), 2);

    std::set<std::int32_t> variables;
    for (const auto& s : sets) {
        EXPECT_TRUE(ddreg::isKind(s.first.getID(), DDO_VARIABLE)) << s.first.getID();
        variables.insert(s.first.getID());
    }
    EXPECT_EQ(variables.size(), 334u);
}

// The dependency sets are the inverse of the values the unit relations read
// on every branch.
TEST(UnitDependencies, InverseOfTheRelationsReads) {
    // Maps each variable whose value some unit relation reads to those relations' names, without
    // duplicates and in first-read order.
    std::map<std::int32_t, Names> readers;
    // Item ids run from 1 to kItemCount inclusive, and only unit relations are requested.
    for (std::int32_t relation = 1; relation <= ddreg::kItemCount; ++relation) {
        if (!ddreg::isKind(relation, DDO_UNIT)) continue;
        // Four channel choices times three lin-type choices give 12 requests per relation,
        // covering the 274, 285, other and unset paths. The union of reads therefore includes
        // every branch.
        for (std::optional<int> channel : {std::optional<int>(274), std::optional<int>(285), std::optional<int>(0),
                                           std::optional<int>()})
            for (std::optional<int> linType : {std::optional<int>(0), std::optional<int>(10), std::optional<int>()}) {
                Module m;
                if (channel) m.host.setValue("func1_AI_channel", CDDCommonVariant(*channel));
                if (linType) m.host.setValue("trans1_lin_type", CDDCommonVariant(*linType));
                CDDUnit unit(m.def(relation));
                ddtrace::Scope scope;
                m.calc.calculateAttributes05(0, &unit);
                for (const ddtrace::Entry& e : entries("sink.getCurrentValue")) {
                    // e.item is the variable whose value was asked for, which becomes the key of
                    // the inverse map.
                    Names& r = readers[e.item];
                    const std::string name = m.def(relation).getName().str();
                    if (std::find(r.begin(), r.end(), name) == r.end()) r.push_back(name);
                }
            }
    }
    // Only non-empty dependency sets are compared. The variables the relations read must match the
    // variables with a non-empty set exactly, with the relation names in the same order.
    Module m;
    std::map<std::int32_t, Names> nonEmpty;
    for (const auto& s : m.host.catalogue().unitDependencies())
        if (!s.second.empty()) nonEmpty[s.first.getID()] = names(s.second);
    EXPECT_EQ(nonEmpty, readers);
}

}  // namespace
