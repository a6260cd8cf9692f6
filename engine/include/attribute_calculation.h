// The module's interface as a host sees it: the calculation object and the
// exported functions. The order of the virtual operations is the contract
// with the host, which calls them by their place.
#pragma once

#include <cstdint>

#include "host_interfaces.h"

class AttributeCalculation {
public:
    virtual ~AttributeCalculation() = default;                                        // 0
    virtual void attachHost(CalculationHost* host) = 0;                               // 1
    virtual bool isReady() = 0;                                                       // 2
    virtual void detachHost() = 0;                                                    // 3
    virtual void buildCatalogue() = 0;                                                // 4
    virtual CDDObject* calculateAttributes05(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes06(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes07(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes08(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes09(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes10(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes11(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes12(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes13(std::int32_t context, CDDObject* item) = 0;
    virtual bool calcMenuValidity(std::int32_t context, CDDObject* item) = 0;          // 14
    virtual CDDObject* calculateAttributes15(std::int32_t context, CDDObject* item) = 0;
    virtual bool calcMethodValidity(std::int32_t context, CDDObject* item) = 0;        // 16
    virtual std::int32_t executeMethod(std::int32_t context, CDDObject* method,        // 17
                                       std::int32_t argument, bool noAbort) = 0;
    virtual CDDObject* calculateAttributes18(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes19(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes20(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes21(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes22(std::int32_t context, CDDObject* item) = 0;
    virtual bool calcVariableValidity(std::int32_t context, CDDObject* item) = 0;      // 23
    virtual CDDObject* calculateAttributes24(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes25(std::int32_t context, CDDObject* item) = 0;
    virtual CDDObject* calculateAttributes26(std::int32_t context, CDDObject* item) = 0;
};

#if defined(_WIN32)
#define DDMODULE_EXPORT __declspec(dllexport)
#else
#define DDMODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Self-registration: 0, or SELFREG_E_CLASS when the registry refused a step.
DDMODULE_EXPORT std::int32_t DllRegisterServer() noexcept;
DDMODULE_EXPORT std::int32_t DllUnregisterServer() noexcept;
DDMODULE_EXPORT void GetAttributeCalcDataCategory(std::int16_t** table, std::int32_t* count);
// A new calculation object, owned by the caller; null when no memory.
DDMODULE_EXPORT AttributeCalculation* GetAttributeCalculation() noexcept;
}

using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
using GetAttributeCalculationFn = AttributeCalculation* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(std::int16_t**, std::int32_t*);
