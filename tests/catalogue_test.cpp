/*
 * Checks the catalogue that buildCatalogue hands to the reference host: the order and count of
 * items added to the sink, that each definition matches the ddreg register row of its id, the type
 * and class flags of registered variables, and that building twice neither keeps the first build's
 * definitions nor leaks. Tests trace host and sink calls inside a ddtrace::Scope, count journal
 * entries by operation name, and count live persistent objects before and after destruction.
 */
#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using ddtest::Module;

TEST(CatalogueBuild, RegistersEveryItemKindByKindInIdOrder) {
    Module m(false);
    ddtrace::Scope scope;
    m.calc.buildCatalogue();

    std::vector<std::int32_t> added;
    std::vector<std::int32_t> kinds;
    // Only sink.addObject entries are kept; their item is the id handed over, so added holds ids
    // in hand-over order.
    for (const auto& e : ddtrace::entries())
        if (e.op == "sink.addObject") added.push_back(e.item);
    ASSERT_EQ(added.size(), 880u);
    EXPECT_EQ(added.front(), 60);
    EXPECT_EQ(added.back(), 873);
    // The order is not plain id order: 60, 220 and 349 form the first kind's run, and 1 cannot be
    // ascending after 349, so it starts the next kind's run.
    EXPECT_EQ(std::vector<std::int32_t>(added.begin(), added.begin() + 4), (std::vector<std::int32_t>{60, 220, 349, 1}));

    // Kind by kind, ascending within a kind.
    const enumDDObjectKind order[] = {DDO_BLOCK, DDO_VARIABLE, DDO_COMMAND, DDO_MENU,
                                      DDO_METHOD, DDO_COLLECTION, DDO_UNIT, DDO_REFRESH};
    std::size_t pos = 0;
    for (enumDDObjectKind k : order) {
        // last restarts at 0 for each kind, so ascending order is required only within a run; a
        // kind with no items leaves pos where it is.
        std::int32_t last = 0;
        while (pos < added.size() && m.calc.definition(added[pos])->getKind() == k) {
            EXPECT_GT(added[pos], last);
            last = added[pos++];
        }
    }
    // pos reaches the end only if every id fell into the runs of the listed kinds in this order;
    // an unlisted kind or an id out of order stops the scan early.
    EXPECT_EQ(pos, added.size());
    EXPECT_EQ(m.host.catalogue().addCount(), 880);
    // A sink for every hand-over: 880 items, 242 request and 242 reply sets,
    // one for the whole unit-dependency pass.
    EXPECT_EQ(ddtest::count("host.getCatalogueSink"), 880u + 484u + 1u);
    EXPECT_EQ(ddtest::count("sink.putUnitDependencySet"), 334u);
}

TEST(CatalogueBuild, DefinitionsCarryTheRegister) {
    Module m;
    // Id 0 has no definition and kItems is indexed by id directly, so its row 0 is not an item.
    EXPECT_EQ(m.calc.definition(0), nullptr);
    for (std::int32_t id = 1; id <= 880; ++id) {
        const CDDDefinition* d = m.calc.definition(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->getID(), id);
        EXPECT_EQ(d->getName().str(), ddreg::kItems[static_cast<std::size_t>(id)].name);
        EXPECT_EQ(d->getKind(), ddreg::kItems[static_cast<std::size_t>(id)].kind);
    }
}

struct RegisteredVariable {
    std::int32_t id;
    enumDDVariableType type;
    std::vector<std::int32_t> classes;
};

TEST(CatalogueBuild, RegisteredVariablesCarryTypeAndAllClassFlags) {
    Module m(false);
    ddtrace::Scope scope;
    m.calc.buildCatalogue();
    const RegisteredVariable rows[] = {
        {ddid::__SKD__phys_device_man_id, DDV_INTEGER, {14}},
        {ddid::phys_device_id, DDV_STRING, {14}},
        {ddid::func1_AI_blk_profile, DDV_UNSIGNED, {14}},  // registered unlike its attribute function
        {ddid::func1_AI_blk_reserve, DDV_INTEGER, {14}},
        {ddid::phys_write_locking_DIAGNOSTIC, DDV_UNSIGNED, {10}},
        {ddid::func1_AI_out_value, DDV_FLOAT, {9, 15}},
        {ddid::phys_matrix_error_code, DDV_ENUMERATED, {9, 10}},
        {ddid::_SKDGSD_SIFlag, DDV_INTEGER, {12}},
    };
    for (const auto& r : rows) {
        // dynamic_cast gives null when the catalogue object for the id is missing or not a
        // variable; the assertion then reports the id.
        auto* v = dynamic_cast<const CDDVariable*>(m.host.catalogue().object(r.id));
        ASSERT_NE(v, nullptr) << r.id;
        ASSERT_NE(v->type(), nullptr);
        EXPECT_EQ(v->type()->code(), r.type) << r.id;
        EXPECT_EQ(v->classes().setCodes(), r.classes) << r.id;
    }
    // All 19 flags are set explicitly for each variable, in code order.
    EXPECT_EQ(ddtest::count("CDDVariableClass::putClassInfo"), 334u * 19u);
    // Journal entries 0 to 18 are the first variable's nineteen flags with the flag code first; of
    // these, code 14 is set true while 0 and 18 are false.
    const auto calls = ddtest::journal("CDDVariableClass::putClassInfo");
    EXPECT_EQ(calls[0], "CDDVariableClass::putClassInfo(0,false)");
    EXPECT_EQ(calls[14], "CDDVariableClass::putClassInfo(14,true)");
    EXPECT_EQ(calls[18], "CDDVariableClass::putClassInfo(18,false)");
}

TEST(CatalogueBuild, SecondBuildReplacesDefinitionsAndLeaksNothing) {
    // What the calculation object owns is what its destruction frees.
    auto ownedAfterBuilds = [](int builds) {
        refhost::ReferenceHost host;
        auto calc = std::make_unique<DeviceAttributeCalculation>();
        calc->attachHost(&host);
        for (int k = 0; k < builds; ++k) calc->buildCatalogue();
        const auto before = CDDPersistent::liveObjects();
        calc.reset();
        return before - CDDPersistent::liveObjects();
    };
    const auto start = CDDPersistent::liveObjects();
    const auto once = ownedAfterBuilds(1);
    EXPECT_GT(once, 880);
    // Equal counts after one and two builds mean a second build replaces the first build's objects
    // rather than adding to them.
    EXPECT_EQ(ownedAfterBuilds(2), once);
    EXPECT_EQ(CDDPersistent::liveObjects(), start);

    Module m;
    m.calc.buildCatalogue();
    // The default Module has already built once, so one more build brings the host's add count to
    // 1760 = 2 × 880.
    EXPECT_EQ(m.calc.definition(74)->getName().str(), "phys_tag_desc");
    EXPECT_EQ(m.host.catalogue().addCount(), 1760);
}

}  // namespace
