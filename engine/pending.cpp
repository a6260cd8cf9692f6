/*
 * Each name listed in pending.def becomes three members: calc_ returns the item unchanged, and
 * valid_ always answers true. run_ runs an empty body in the method frame, giving -1 without a
 * host or environment and otherwise the environment's result.
 */
#include "device_attribute_calculation.h"
#include "method_run.h"

using DAC = DeviceAttributeCalculation;

#define PENDING_CALC(name) \
    CDDObject* DAC::calc_##name(std::int32_t, CDDObject* item) { return item; }
#define PENDING_VALID(name) \
    bool DAC::valid_##name(std::int32_t, CDDObject*) { return true; }
#define PENDING_RUN(name)                                                                           \
    std::int32_t DAC::run_##name(std::int32_t context, CDDObject* method, std::int32_t argument,    \
                                 bool noAbort, CalculationHost* runHost) {                          \
        return runMethodBody(*this, context, method, argument, noAbort, runHost, [](MethodRun&) {}); \
    }
#include "pending.def"
