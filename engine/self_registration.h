// The module's registry entry, by which hosts find the module and its device
// type: HKEY_LOCAL_MACHINE\SOFTWARE\Skelder\PB\DTMs\R22\<device type text>.
#pragma once

#include <cstdint>

#include "module_state.h"
#include "objmodel.h"
#include "platform.h"

// What DllRegisterServer and DllUnregisterServer give when the registry
// refuses a step (SELFREG_E_CLASS).
constexpr std::int32_t kSelfRegistrationFailed = static_cast<std::int32_t>(0x80040201u);

// Writes the key and its five values; 0, or kSelfRegistrationFailed when the
// root, the key or any value could not be had (the other values are still
// written). A module path made from a cut or missing name names no file: it
// is refused before anything is written.
std::int32_t registerModule(platform::Registry& registry, const CStrPP& modulePath, module::NameReport nameReport);

// Deletes the device type's key, leaving its parent; 0 also when there was
// no key to delete.
std::int32_t unregisterModule(platform::Registry& registry);
