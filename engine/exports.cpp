// The module's exported functions. None lets an exception out: a host or an
// installer calling through the C boundary could not catch it.
#include <new>

#include "device_attribute_calculation.h"
#include "device_module_information.h"
#include "module_state.h"
#include "platform.h"
#include "self_registration.h"

extern "C" {

// Registers the module under its path and report name; any exception becomes
// kSelfRegistrationFailed, so nothing crosses the C boundary.
DDMODULE_EXPORT std::int32_t DllRegisterServer() noexcept {
    try {
        return registerModule(platform::systemRegistry(), module::modulePath, module::moduleNameReport);
    } catch (...) {
        return kSelfRegistrationFailed;
    }
}

// Same guard as registration: a throwing step returns kSelfRegistrationFailed.
DDMODULE_EXPORT std::int32_t DllUnregisterServer() noexcept {
    try {
        return unregisterModule(platform::systemRegistry());
    } catch (...) {
        return kSelfRegistrationFailed;
    }
}

// Hands the host the module's constant per-id category table, kTableSize entries long, so entry k
// belongs to item id k and entry 0 to no item.
DDMODULE_EXPORT void GetAttributeCalcDataCategory(std::int16_t** table, std::int32_t* count) {
    *table = const_cast<std::int16_t*>(ddreg::kDataCategory);
    *count = ddreg::kTableSize;
}

// A failed allocation returns null instead of throwing; the caller releases the object through
// place 0.
DDMODULE_EXPORT AttributeCalculation* GetAttributeCalculation() noexcept {
    try {
        return new DeviceAttributeCalculation();
    } catch (...) {
        return nullptr;
    }
}

DDMODULE_EXPORT ModuleInformation* GetInformation() noexcept {
    try {
        return new DeviceModuleInformation();
    } catch (...) {
        return nullptr;
    }
}

}
