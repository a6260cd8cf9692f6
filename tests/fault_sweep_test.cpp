// Sweeps every host call of a catalogue build, and of one calculation,
// validity and method request per item: the host throws at call N (first
// sweep) or gives null from the N-th call that gives an object (second sweep).
// Nothing may crash or leak, and the next request must work.
#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using ddtest::Module;

enum class Fault { Throw, Null };

void inject(refhost::ReferenceHost& host, Fault fault, std::int64_t n) {
    host.resetFaults();
    if (fault == Fault::Throw) host.throwAtCall(n);
    else host.nullAtObjectCall(n);
}

std::int64_t counted(const refhost::ReferenceHost& host, Fault fault) {
    return fault == Fault::Throw ? host.calls() : host.objectCalls();
}

// The requests a host makes for one item.
void request(Module& m, std::int32_t id) {
    auto item = m.object(id);
    m.calc.calculateAttributes05(1, item.get());
    switch (item->kind()) {
    case DDO_VARIABLE: m.calc.calcVariableValidity(1, item.get()); break;
    case DDO_MENU: m.calc.calcMenuValidity(1, item.get()); break;
    case DDO_METHOD:
        m.calc.calcMethodValidity(1, item.get());
        if (id == ddid::method_set_tab_entry) {
            // Its entry as a reference, so that the value read is swept too.
            m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(31u));
            item->getDefinition()->getNamedParameters()->Add(
                CDDNamedVariant("entry", CDDCommonVariant(ddid::trans1_tab_coordinate_number_loc)));
        }
        m.calc.executeMethod(1, item.get(), 0, false);
        break;
    default: break;
    }
}

void sweepBuild(Fault fault) {
    std::int64_t total = 0;
    {
        Module m(false);
        m.host.resetFaults();
        m.calc.buildCatalogue();
        total = counted(m.host, fault);
    }
    const auto start = CDDPersistent::liveObjects();
    for (std::int64_t n = 1; n <= total + 1; ++n) {
        {
            Module m(false);
            inject(m.host, fault, n);
            try {
                m.calc.buildCatalogue();
            } catch (const refhost::HostFault&) {
            }
            m.host.resetFaults();
            m.calc.buildCatalogue();
            EXPECT_NE(m.calc.definition(880), nullptr);
        }
        ASSERT_EQ(CDDPersistent::liveObjects(), start) << "leak with a fault at build call " << n;
    }
}

void sweepRequests(Fault fault) {
    for (std::int32_t id = 1; id <= 880; ++id) {
        Module m;
        m.host.resetFaults();
        request(m, id);  // values a method stores are in place from here on
        const std::int64_t total = counted(m.host, fault);
        const auto baseline = CDDPersistent::liveObjects();
        for (std::int64_t n = 1; n <= total + 1; ++n) {
            inject(m.host, fault, n);
            try {
                request(m, id);
            } catch (const refhost::HostFault&) {
            }
            m.host.resetFaults();
            request(m, id);
            ASSERT_EQ(CDDPersistent::liveObjects(), baseline) << "item " << id << ", fault at call " << n;
            ASSERT_EQ(m.host.environmentsAlive(), 0) << "item " << id << ", fault at call " << n;
        }
    }
}

TEST(FaultSweep, ThrowingHostDuringTheBuild) { sweepBuild(Fault::Throw); }
TEST(FaultSweep, NullFromTheHostDuringTheBuild) { sweepBuild(Fault::Null); }
TEST(FaultSweep, ThrowingHostDuringRequests) { sweepRequests(Fault::Throw); }
TEST(FaultSweep, NullFromTheHostDuringRequests) { sweepRequests(Fault::Null); }

}  // namespace
