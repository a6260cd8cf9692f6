// The frame every method body runs in: it obtains and binds the method
// environment, turns an integer abort into the result -2, reads the result and
// releases everything on every path. Bodies only write their statements, as
// calls on the MethodRun they are given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "device_attribute_calculation.h"

// A local variable of a method, as the environment is shown it before a
// dialog: its name and where its current value lives.
struct MethodLocal {
    enum Type { INT, LONG, FLOAT, TEXT, IDS };
    const char* name;
    Type type;
    const void* value;

    static MethodLocal integer(const char* n, const std::int32_t& v) { return {n, INT, &v}; }
    static MethodLocal longValue(const char* n, const std::int32_t& v) { return {n, LONG, &v}; }
    static MethodLocal real(const char* n, const float& v) { return {n, FLOAT, &v}; }
    // Text locals are held as std::string so that no text can overrun them.
    static MethodLocal text(const char* n, const std::string& v) { return {n, TEXT, &v}; }
    static MethodLocal ids(const char* n, const std::vector<std::int32_t>& v) { return {n, IDS, &v}; }
};

using MethodLocals = std::initializer_list<MethodLocal>;

// Ends a run early with the result -2: the method's own abort, or a pending
// abort found by the check after a cancellable builtin.
struct MethodAbort {};

class MethodRun {
public:
    MethodRun(const DeviceAttributeCalculation& calc, std::int32_t context, bool noAbort,
              MethodEnvironment& env, TempObjectPool& pool, CDDCommonVariant& builtinResult)
        : calc_(calc), context_(context), noAbort_(noAbort), env_(env), pool_(pool), result_(builtinResult) {}

    std::int32_t context() const { return context_; }
    MethodEnvironment& environment() { return env_; }

    // Dialog builtins: the locals are shown first, an abort check follows.
    std::int32_t acknowledge(const char* text, MethodLocals locals, const std::int32_t* ids = nullptr);
    std::int32_t editVariableValue(const char* prompt, MethodLocals locals, std::int32_t variable,
                                   const std::int32_t* ids = nullptr);
    std::int32_t selectFromList(const char* prompt, const char* options, MethodLocals locals,
                                const std::int32_t* ids = nullptr);
    // Further cancellable builtins.
    std::int32_t getItemId(std::int32_t item);
    // The environment's status of the send; callers may ignore it.
    std::int32_t readCommand(std::int32_t command);
    std::int32_t writeCommand(std::int32_t command);
    // Builtins without an abort check.
    bool addAbortMethod(std::int32_t method);
    bool putFloatValue(std::int32_t variable, float value);
    bool putIntegerValue(std::int32_t variable, std::int32_t value);
    bool putUnsignedValue(std::int32_t variable, std::int32_t value);
    float getFloatValue(std::int32_t variable);
    double getEditedFloatValue();
    std::int32_t getIntegerValue(std::int32_t variable);
    std::int32_t getUnsignedValue(std::int32_t variable);
    void bodyCheckpoint() { env_.bodyCheckpoint(); }

    // The method's own abort statement, and its processAbort variant.
    [[noreturn]] void abort();
    [[noreturn]] void processAbort();

    // Checked after every cancellable builtin.
    void pendingAbortCheck();

private:
    CStrPP name(std::int32_t id) const;
    void showLocals(MethodLocals locals);

    const DeviceAttributeCalculation& calc_;
    std::int32_t context_;
    bool noAbort_;
    MethodEnvironment& env_;
    TempObjectPool& pool_;
    CDDCommonVariant& result_;
};

// Runs one method body in the frame. Answers -1 when there is no host or the
// host gives no environment. A MethodAbort, or an integer the environment
// throws, ends the run with the result -2.
template <class Body>
std::int32_t runMethodBody(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* method,
                           std::int32_t argument, bool noAbort, CalculationHost* host, Body&& body) {
    CDDCommonVariant builtinResult;
    if (!host) return -1;
    std::unique_ptr<MethodEnvironment> env(host->getMethodEnvironment(context));
    if (!env) return -1;
    TempObjectPool pool;
    env->bindRun(context, host, method ? method->getDefinition() : nullptr, argument);
    try {
        MethodRun run(calc, context, noAbort, *env, pool, builtinResult);
        body(run);
    } catch (const MethodAbort&) {
        env->putResult(-2);
    } catch (int) {
        env->putResult(-2);
    }
    const std::int32_t result = env->getResult();
    env.reset();
    return result;
}

// A body given by its row: null is a body without statements.
inline std::int32_t runMethodBody(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* method,
                                  std::int32_t argument, bool noAbort, CalculationHost* host,
                                  void (*statements)(MethodRun&)) {
    return runMethodBody(calc, context, method, argument, noAbort, host, [statements](MethodRun& run) {
        if (statements) statements(run);
    });
}
