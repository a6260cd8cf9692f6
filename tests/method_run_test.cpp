/*
 * Drives method runs through runMethodBody and executeMethod against the recording reference host,
 * then checks the result code, the host's builtin transcript or the trace journal, and that no
 * method environment or persistent object is left alive. Each body is a lambda that calls
 * MethodRun builtins in order. script().abortAfter sets after how many cancellable builtins an
 * abort becomes pending, and the noAbort flag decides whether a pending abort ends the run. The
 * results seen are 0 for a run that reaches its end, -2 for an aborted run, and -1 when there is
 * no environment or the named parameter is rejected.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "method_run.h"
#include "module_fixture.h"

namespace {

using ddtest::Module;

// Keeps only each transcript line's builtin name, in order, so tests compare call sequences
// without their arguments or results.
std::vector<std::string> builtins(const refhost::ReferenceHost& host) {
    std::vector<std::string> r;
    for (const auto& l : host.transcript()) r.push_back(l.builtin);
    return r;
}

// Runs a body on a fresh meth_abort method object with context 4. The argument defaults to 0, and
// the object is released when the call returns.
template <class Body>
std::int32_t run(Module& m, bool noAbort, Body body, std::int32_t argument = 0) {
    auto method = m.object(ddid::meth_abort);
    return runMethodBody(m.calc, 4, method.get(), argument, noAbort, &m.host, body);
}

// Without a body, executeMethod makes only the four frame calls, in order: get the environment,
// bind it (context, the item's id and name, argument 17), read the result and delete it.
TEST(MethodRun, EmptyBodyMakesOnlyTheFrameCalls) {
    Module m;
    auto method = m.object(ddid::std_NodeAddress);
    ddtrace::Scope scope;
    EXPECT_EQ(m.calc.executeMethod(4, method.get(), 17, false), 0);
    EXPECT_EQ(ddtest::journal(), (std::vector<std::string>{"host.getMethodEnvironment(4)",
                                                           "env.bindRun(4,692 std_NodeAddress,17)",
                                                           "env.getResult()", "env.delete()"}));
    EXPECT_EQ(m.host.environmentsAlive(), 0);
}

// abortAfter = 1 makes the abort pending once acknowledge, the first cancellable builtin, has run.
// Without noAbort, isAborted leads to processAbort and putResult, and the run answers -2 before
// bodyCheckpoint. With noAbort the run goes on to bodyCheckpoint and answers 0.
TEST(MethodRun, PendingAbortAfterACancellableBuiltin) {
    struct Case {
        bool noAbort;
        std::int32_t result;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, -2, {"bindRun", "putLocalVariables", "acknowledge", "isAborted", "processAbort", "putResult",
                     "getResult"}},
        {true, 0, {"bindRun", "putLocalVariables", "acknowledge", "isAborted", "bodyCheckpoint", "getResult"}},
    };
    for (const auto& c : cases) {
        Module m;
        m.host.script().abortAfter = 1;
        const std::int32_t r = run(m, c.noAbort, [](MethodRun& run) {
            run.acknowledge("message", {});
            run.bodyCheckpoint();
        });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(builtins(m.host), c.calls);
        EXPECT_EQ(m.host.environmentsAlive(), 0);
    }
}

// The abort is seen through isAborted straight after getItemId, so putIntegerValue never reaches
// the host.
TEST(MethodRun, AbortPendingAfterANonCancellableBuiltinIsSeenAtTheNextCheck) {
    Module m;
    m.host.script().abortAfter = 1;
    const std::int32_t r = run(m, false, [](MethodRun& run) {
        run.getItemId(ddid::trans1_sensor_unit);  // abort becomes pending here...
        // ...and is noticed right away: the check follows the builtin.
        run.putIntegerValue(ddid::phys_factory_reset, 1);
    });
    EXPECT_EQ(r, -2);
    EXPECT_EQ(builtins(m.host), (std::vector<std::string>{"bindRun", "getItemId", "isAborted", "processAbort",
                                                          "putResult", "getResult"}));
}

// abort() never consults isAborted. It goes straight to abortRun and putResult and gives -2 under
// both noAbort settings.
TEST(MethodRun, ExplicitAbortEndsTheRunWhateverNoAbortSays) {
    for (bool noAbort : {false, true}) {
        Module m;
        const std::int32_t r = run(m, noAbort, [](MethodRun& run) {
            run.abort();
        });
        EXPECT_EQ(r, -2);
        EXPECT_EQ(builtins(m.host), (std::vector<std::string>{"bindRun", "abortRun", "putResult", "getResult"}));
    }
}

// The runtime_error leaves run unchanged, and the transcript stops at the isAborted check after
// acknowledge. The environment is still deleted and the count of live persistent objects returns
// to its starting value.
TEST(MethodRun, AnExceptionOfAnotherTypePassesAndTheEnvironmentIsStillDeleted) {
    Module m;
    const auto start = CDDPersistent::liveObjects();
    EXPECT_THROW(run(m, false,
                     [](MethodRun& run) {
                         run.acknowledge("m", {});
                         throw std::runtime_error("host failure");
                     }),
                 std::runtime_error);
    EXPECT_EQ(builtins(m.host), (std::vector<std::string>{"bindRun", "putLocalVariables", "acknowledge",
                                                          "isAborted"}));
    EXPECT_EQ(m.host.environmentsAlive(), 0);
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

// putLocalVariables records each local's value at the moment of the builtin call. ret shows 0 at
// editVariableValue and 3 at acknowledge, and var_id shows the id that getItemId returned.
TEST(MethodRun, LocalsAreShownWithTheirValuesOfThatMoment) {
    Module m;
    run(m, false, [](MethodRun& run) {
        std::int32_t ret = 0;
        std::vector<std::int32_t> var_id{0};
        std::string sz;
        float hyst = 0.5f;
        var_id[0] = run.getItemId(ddid::trans1_sensor_unit);
        run.editVariableValue("Begin %{0}", {MethodLocal::integer("ret", ret), MethodLocal::ids("var_id", var_id),
                                             MethodLocal::text("sz", sz), MethodLocal::real("hyst", hyst)},
                              ddid::trans1_meas_begin, var_id.data());
        ret = 3;
        run.acknowledge("done", {MethodLocal::integer("ret", ret)});
    });
    std::vector<std::string> shown;
    for (const auto& l : m.host.transcript())
        if (l.builtin == "putLocalVariables") shown.push_back(l.args);
    EXPECT_EQ(shown, (std::vector<std::string>{"{ret=int:0,var_id=longs:[339],sz=text:\"\",hyst=float:0.5}",
                                               "{ret=int:3}"}));
}

// With the host set to answer null at an object call, no environment is obtained and executeMethod
// answers -1.
TEST(MethodRun, NoEnvironmentAnswersMinusOne) {
    Module m;
    m.host.resetFaults();
    m.host.nullAtObjectCall(1);
    auto method = m.object(ddid::std_Update);
    EXPECT_EQ(m.calc.executeMethod(1, method.get(), 0, false), -1);
}

// integer is the parameter's value, valueReads is the expected number of sink.getCurrentValue
// calls, and errors is the expected number of host errors.
struct NamedParameterCase {
    const char* what;
    const char* name;
    std::int32_t integer;
    bool withParameter;
    std::int32_t result;
    std::size_t valueReads;
    std::size_t errors;
    bool secondParameter = false;  // a further parameter that would fail if it were read
};

// The entry takes no part in the body: every entry runs the same frame; a
// reference reads its variable once, before the environment is asked for.
TEST(MethodRun, NamedParameterOfTheTableEntryMethod) {
    const NamedParameterCase cases[] = {
        {"own integer", "", 7, true, 0, 0, 0},
        {"literal 5", "", 5, true, 0, 0, 0},
        {"literal -1", "", -1, true, 0, 0, 0},
        {"literal past the last point", "", 31, true, 0, 0, 0},
        {"largest literal", "", 2147483647, true, 0, 0, 0},
        {"variable's current value", "entry", ddid::trans1_tab_coordinate_number_loc, true, 0, 1, 0},
        {"the integer decides, not the name", "trans1_tab_x_value_0", ddid::trans1_tab_coordinate_number_loc, true,
         0, 1, 0},
        {"a second parameter is ignored", "", 5, true, 0, 0, 0, true},
        {"no parameter", "", 0, false, -1, 0, 1},
        {"integer names no variable", "entry", ddid::read_phys_blk, true, -1, 0, 1},
        {"integer out of range", "entry", 9999, true, -1, 0, 1},
        {"variable without a current value", "entry", ddid::trans1_tab_x_value_0, true, -1, 1, 1},
    };
    // Each case starts with trans1_tab_coordinate_number_loc holding 31 and trans1_tab_x_value_0
    // holding no value. A parameter naming the first is read once and accepted; one naming the
    // second is read once and rejected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Module m;
        m.host.setValue("trans1_tab_coordinate_number_loc", CDDCommonVariant(31u));
        m.host.clearValue("trans1_tab_x_value_0");
        CDDMethod method(*m.calc.definition(ddid::method_set_tab_entry));
        if (c.withParameter)
            method.getDefinition()->getNamedParameters()->Add(CDDNamedVariant(c.name, CDDCommonVariant(c.integer)));
        if (c.secondParameter)
            method.getDefinition()->getNamedParameters()->Add(CDDNamedVariant("entry", CDDCommonVariant(9999)));
        const auto start = CDDPersistent::liveObjects();
        ddtrace::Scope scope;
        EXPECT_EQ(m.calc.executeMethod(1, &method, 0, false), c.result);
        EXPECT_EQ(ddtest::count("sink.getCurrentValue"), c.valueReads);
        EXPECT_EQ(m.host.errors().size(), c.errors);
        EXPECT_EQ(CDDPersistent::liveObjects(), start);
        EXPECT_EQ(m.host.environmentsAlive(), 0);
        // A rejected parameter is reported with the ":   0,  0 : " prefix, and the environment is
        // never asked for.
        if (c.errors) {
            EXPECT_EQ(m.host.errors()[0].rfind(":   0,  0 : ", 0), 0u);
            EXPECT_EQ(ddtest::count("host.getMethodEnvironment"), 0u);
        }
        // Among sink reads and environment requests, the environment request comes last, so any
        // variable read happens before the frame starts.
        if (c.result == 0) {
            EXPECT_EQ(builtins(m.host), (std::vector<std::string>{"bindRun", "bodyCheckpoint", "getResult"}));
            EXPECT_EQ(ddtest::journal({"sink.", "host.getMethodEnvironment"}).back(), "host.getMethodEnvironment(1)");
        }
        // The variable that is read is the one whose id is the parameter's integer, whatever name
        // the parameter carries.
        if (c.valueReads) {
            EXPECT_EQ(ddtest::journal("sink.").front(),
                      "sink.getCurrentValue(1," + m.calc.definition(c.integer)->getName().str() + ")");
        }
    }
}

}  // namespace
