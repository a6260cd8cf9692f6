// What ddhost asks of the module's information object. This is the only
// place that knows the object's interface.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "loaded_module.h"

namespace ddhost {

// Every answer of the information object, keyed by operation name; the
// numbered operations (standardMenuName, specialItemName) as objects from
// the number to the name, for the numbers that have one. None when the module
// has no GetInformation export or gives no object.
std::optional<nlohmann::ordered_json> informationAnswers(const LoadedModule& module);

// The online root menu: standard menu 2 of the information object, or its
// known name when the module cannot be asked.
std::string onlineRootMenu(const LoadedModule& module);

// Why the module refuses to register, where its path is the cause: empty, or
// the path's length and the limit. The module keeps a path of 259 bytes at
// most, refuses to register one it would keep cut, and then names itself by
// another path than the one it was loaded by. (On Windows the module spells
// its path as the system stores it, so there the two differ anyway.)
std::string modulePathCause(const LoadedModule& module);

// The module's device type text as it answers it (Windows-1252), which names
// its registry entry; empty when the module cannot be asked.
std::string deviceTypeText(const LoadedModule& module);

}  // namespace ddhost
