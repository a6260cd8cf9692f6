// The module's interface as a host sees it: the calculation object and the
// exported functions. The order of the virtual operations is the contract
// with the host, which calls them by their place: place k is entry k of the
// object's virtual table.
//
// Place 0 releases the object. A C++ virtual destructor would not do: GCC
// and mingw-w64 give it two entries (one that destroys, one that also
// frees), which would move every later place by one. So place 0 is an
// ordinary virtual operation in the shape of the Windows compiler's deleting
// destructor, and the destructor itself is protected and non-virtual, so that
// `delete` through the interface does not compile. Hold the objects with
// `ModuleObjectPtr`, which releases through place 0.
//
// What stays specific to the compiler (none of it is part of the place
// contract, so a host and object model built with another compiler still
// cannot load a GCC-built DLL):
//   - results returned by value (the information object's CStrPP texts): GCC
//     passes the hidden result pointer where the Windows compiler passes
//     `this`, and the other way round (32-bit: ECX against the stack;
//     64-bit: RCX against RDX);
//   - the exported C++ names of the object model;
//   - the GCC runtime libraries;
//   - the places of the host's own interfaces (host_interfaces.h).
#pragma once

#include <cstdint>
#include <memory>

#include "host_interfaces.h"

// The flags of place 0: with kReleaseMemory the object's memory is released
// in the module after the object is destroyed; without it the object is only
// destroyed.
constexpr unsigned int kReleaseMemory = 1u;

class AttributeCalculation {
public:
    // Destroys the object, releases its memory when bit 0 of flags is set,
    // and returns the object's address.
    virtual void* destroy(unsigned int flags) noexcept = 0;                           // 0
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

protected:
    ~AttributeCalculation() = default;
};

// Owns a module object and releases it through place 0, as a host does.
struct ReleaseThroughPlace0 {
    template <class Interface>
    void operator()(Interface* object) const {
        if (object) object->destroy(kReleaseMemory);
    }
};
template <class Interface>
using ModuleObjectPtr = std::unique_ptr<Interface, ReleaseThroughPlace0>;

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
// A new calculation object, or null when no memory. The caller owns it and
// releases it through place 0 (destroy with kReleaseMemory), never delete.
DDMODULE_EXPORT AttributeCalculation* GetAttributeCalculation() noexcept;
}

using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
using GetAttributeCalculationFn = AttributeCalculation* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(std::int16_t**, std::int32_t*);
