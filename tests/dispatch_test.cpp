/*
 * Tests how the calculation object routes a request by the id of the item it is given. Calculation
 * slots hand back any object whose id is not a catalogue item, without touching the host or the
 * journal. Validity and execute requests for an id of the wrong kind report one error through the
 * host, while negative ids are turned down with no report. After detachHost, requests answer as
 * for no item. A second attachHost replaces the first host. destroy releases memory only when
 * asked.
 */
#include <gtest/gtest.h>

#include <new>

#include "module_fixture.h"

namespace {

using ddtest::Module;

// Every object made here is a variable, whatever its id, so ids with no catalogue item (negative,
// 0, 881) can be handed to the dispatch.
CDDVariable objectWithId(std::int32_t id, const char* name = "x") {
    return CDDVariable(CDDDefinition(id, name, DDO_VARIABLE));
}

TEST(Dispatch, CalculationOfANegativeOrUnknownIdReturnsTheObjectUntouched) {
    Module m;
    // The ids are negative, zero, one past the last item (880) and far beyond.
    for (std::int32_t id : {-1, 0, 881, 5000}) {
        CDDVariable v = objectWithId(id);
        ddtrace::Scope scope;
        // resetFaults also restarts the host's call count, so calls() below counts only this one
        // request.
        m.host.resetFaults();
        EXPECT_EQ(m.calc.calculateAttributes05(1, &v), &v) << id;
        EXPECT_TRUE(ddtrace::entries().empty()) << id;
        EXPECT_EQ(m.host.calls(), 0) << id;
    }
    // A null object passes through as null rather than being dereferenced.
    EXPECT_EQ(m.calc.calculateAttributes26(1, nullptr), nullptr);
}

TEST(Dispatch, EveryCalculationSlotReachesTheItemFunction) {
    Module m;
    using Slot = CDDObject* (AttributeCalculation::*)(std::int32_t, CDDObject*);
    const Slot slots[] = {&AttributeCalculation::calculateAttributes05, &AttributeCalculation::calculateAttributes06,
                          &AttributeCalculation::calculateAttributes07, &AttributeCalculation::calculateAttributes08,
                          &AttributeCalculation::calculateAttributes09, &AttributeCalculation::calculateAttributes10,
                          &AttributeCalculation::calculateAttributes11, &AttributeCalculation::calculateAttributes12,
                          &AttributeCalculation::calculateAttributes13, &AttributeCalculation::calculateAttributes15,
                          &AttributeCalculation::calculateAttributes18, &AttributeCalculation::calculateAttributes19,
                          &AttributeCalculation::calculateAttributes20, &AttributeCalculation::calculateAttributes21,
                          &AttributeCalculation::calculateAttributes22, &AttributeCalculation::calculateAttributes24,
                          &AttributeCalculation::calculateAttributes25, &AttributeCalculation::calculateAttributes26};
    // Going through the AttributeCalculation reference tests the interface the host sees, not the
    // concrete class.
    AttributeCalculation& iface = m.calc;
    for (Slot s : slots) {
        // A fresh item per slot keeps one slot's changes from reaching the next; 3 is the context
        // passed along.
        auto item = m.object(1);
        EXPECT_EQ((iface.*s)(3, item.get()), item.get());
    }
}

struct IllegalCase {
    const char* what;
    std::int32_t id;
    // The expected text is null when the request must be turned down without a report.
    const char* expected;  // error text, null for no report
};

TEST(Dispatch, ValidityAndMethodRequestsReportIdsOfAnotherKind) {
    // An item id of another kind is reported with its catalogue name. Ids 0 and 881 are reported
    // with the name "x". Negative ids are refused silently, with validity false and execute -1.
    const IllegalCase cases[] = {
        {"variable validity of a menu", ddid::__menu_Observe,
         ":   0,  0 : illegal object ID (calculate Variable validity) for object __menu_Observe"},
        {"method validity of id 0", 0, ":   0,  0 : illegal object ID (calculate Method validity) for object x"},
        {"menu validity of id 881", 881, ":   0,  0 : illegal object ID (calculate Menu validity) for object x"},
        {"method validity of -3", -3, nullptr},
        {"execute a variable", ddid::phys_tag_desc, ":   0,  0 : illegal method ID (execute)"},
        {"execute id 0", 0, ":   0,  0 : illegal method ID (execute)"},
        {"execute -1", -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Module m;
        // Only ids 1..880 index kItems directly, so that a report names the real item; for
        // example, 881 falls back to "x".
        const char* name = (c.id >= 1 && c.id <= 880) ? ddreg::kItems[static_cast<std::size_t>(c.id)].name : "x";
        CDDVariable v = objectWithId(c.id, name);
        const std::string w = c.what;
        // rfind(prefix, 0) == 0 is a starts-with test on the case's description; every "execute"
        // case falls through to the last branch.
        if (w.rfind("variable validity", 0) == 0) EXPECT_FALSE(m.calc.calcVariableValidity(1, &v));
        else if (w.rfind("method validity", 0) == 0) EXPECT_FALSE(m.calc.calcMethodValidity(1, &v));
        else if (w.rfind("menu validity", 0) == 0) EXPECT_FALSE(m.calc.calcMenuValidity(1, &v));
        else EXPECT_EQ(m.calc.executeMethod(1, &v, 0, false), -1);
        // A reported case must give exactly this one error and raise exactly once.
        if (c.expected) {
            EXPECT_EQ(m.host.errors(), std::vector<std::string>{c.expected});
            EXPECT_EQ(m.host.raises(), 1);
        } else {
            EXPECT_TRUE(m.host.errors().empty());
        }
    }
}

// Every item 1..880 goes to the validity request of its own kind, and kinds with no validity
// request are skipped. No error means each item's id is accepted there.
TEST(Dispatch, ValidityReachesTheRuleOfEveryItemOfTheKind) {
    Module m;
    for (std::int32_t id = 1; id <= 880; ++id) {
        auto item = m.object(id);
        switch (item->kind()) {
        case DDO_VARIABLE: m.calc.calcVariableValidity(1, item.get()); break;
        case DDO_MENU: m.calc.calcMenuValidity(1, item.get()); break;
        case DDO_METHOD: m.calc.calcMethodValidity(1, item.get()); break;
        default: break;
        }
    }
    EXPECT_TRUE(m.host.errors().empty());
}

TEST(Dispatch, RequestsWithoutAHostAnswerAsForNoItem) {
    DeviceAttributeCalculation calc;
    // The object reports ready both with no host and after detaching one.
    EXPECT_TRUE(calc.isReady());
    refhost::ReferenceHost host;
    calc.attachHost(&host);
    calc.buildCatalogue();
    calc.detachHost();
    EXPECT_TRUE(calc.isReady());
    // The catalogue built while attached outlives detachHost, so the definition can still be
    // looked up.
    CDDVariable v(*calc.definition(ddid::phys_tag_desc));
    EXPECT_EQ(calc.calculateAttributes05(1, &v), &v);
    EXPECT_FALSE(calc.calcVariableValidity(1, &v));
    EXPECT_EQ(calc.executeMethod(1, &v, 0, false), -1);
    // The former host must see no error from the requests made after detaching.
    EXPECT_TRUE(host.errors().empty());
}

TEST(Dispatch, ASecondAttachUsesTheNewHost) {
    Module m;
    refhost::ReferenceHost other;
    // This is attached without a detach first; the method's transcript must land only on the new
    // host.
    m.calc.attachHost(&other);
    auto method = m.object(ddid::std_Update);
    m.calc.executeMethod(1, method.get(), 0, false);
    EXPECT_FALSE(other.transcript().empty());
    EXPECT_TRUE(m.host.transcript().empty());
}

TEST(Dispatch, DestroyingADetachedObjectCallsNoHost) {
    // Comparing live persistent objects before and after shows that destroy released everything
    // the object built.
    const auto start = CDDPersistent::liveObjects();
    {
        refhost::ReferenceHost host;
        auto* calc = new DeviceAttributeCalculation;
        calc->attachHost(&host);
        calc->buildCatalogue();
        calc->detachHost();
        host.resetFaults();
        // With the host detached, destroy through the base pointer makes no host call even though
        // the host is still alive; kReleaseMemory also frees the object itself.
        static_cast<AttributeCalculation*>(calc)->destroy(kReleaseMemory);
        EXPECT_EQ(host.calls(), 0);
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

// Place 0 releases the object's memory only with bit 0 of its flags; without
// it the object is destroyed and its memory stays the holder's.
TEST(Dispatch, PlaceZeroReleasesMemoryOnlyWhenAsked) {
    const auto start = CDDPersistent::liveObjects();
    // Raw storage plus placement new lets the test own the memory, so destroy(0) can be checked
    // for leaving it alone.
    void* const storage = ::operator new(sizeof(DeviceAttributeCalculation));
    {
        refhost::ReferenceHost host;
        auto* calc = new (storage) DeviceAttributeCalculation;
        calc->attachHost(&host);
        calc->buildCatalogue();
        // destroy(0) hands back the object's own address, which is the storage.
        EXPECT_EQ(static_cast<AttributeCalculation*>(calc)->destroy(0), storage);
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
    // Still ours: had place 0 released it, the sanitizers report a double release here.
    ::operator delete(storage);
}

}  // namespace
