// Sweeps every host call of a catalogue build plus one calculation and one
// validity request per item: the host throws at call N (first sweep) or gives
// null from the N-th call that gives an object (second sweep). Nothing may
// crash or leak, and the next request must work.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using ddtest::Module;

// One pass over the module: build, then every calculation, validity and
// method request once.
void exercise(Module& m) {
    m.calc->buildCatalogue();
    for (std::int32_t id = 1; id <= 880; ++id) {
        auto item = m.object(id);
        m.calc->calculateAttributes05(1, item.get());
        switch (item->kind()) {
        case DDO_VARIABLE: m.calc->calcVariableValidity(1, item.get()); break;
        case DDO_MENU: m.calc->calcMenuValidity(1, item.get()); break;
        case DDO_METHOD:
            m.calc->calcMethodValidity(1, item.get());
            if (id != ddid::method_set_tab_entry) m.calc->executeMethod(1, item.get(), 0, false);
            break;
        default: break;
        }
    }
}

std::int64_t hostCallsOfOnePass(bool objectCalls) {
    Module m(false);
    m.host.resetFaults();
    exercise(m);
    return objectCalls ? m.host.objectCalls() : m.host.calls();
}

TEST(FaultSweep, ThrowingHostNeverCrashesOrLeaks) {
    const std::int64_t total = hostCallsOfOnePass(false);
    ASSERT_GT(total, 880);
    const auto start = CDDPersistent::liveObjects();
    for (std::int64_t n = 1; n <= total + 1; ++n) {
        {
            Module m(false);
            m.host.resetFaults();
            m.host.throwAtCall(n);
            try {
                exercise(m);
            } catch (const refhost::HostFault&) {
            }
            m.host.resetFaults();
            m.calc->buildCatalogue();
            auto item = m.object(ddid::phys_tag_desc);
            EXPECT_EQ(m.calc->calculateAttributes05(1, item.get()), item.get());
            EXPECT_EQ(m.host.environmentsAlive(), 0) << n;
        }
        ASSERT_EQ(CDDPersistent::liveObjects(), start) << "leak with a throw at host call " << n;
    }
}

TEST(FaultSweep, NullFromTheHostNeverCrashesOrLeaks) {
    const std::int64_t total = hostCallsOfOnePass(true);
    const auto start = CDDPersistent::liveObjects();
    for (std::int64_t n = 1; n <= total + 1; ++n) {
        {
            Module m(false);
            m.host.resetFaults();
            m.host.nullAtObjectCall(n);
            exercise(m);
            m.host.resetFaults();
            m.calc->buildCatalogue();
            auto item = m.object(ddid::phys_tag_desc);
            EXPECT_EQ(m.calc->calculateAttributes05(1, item.get()), item.get());
        }
        ASSERT_EQ(CDDPersistent::liveObjects(), start) << "leak with null at object call " << n;
    }
}

}  // namespace
