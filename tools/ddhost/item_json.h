// An item object as JSON: the attributes its calculation set, named after the
// object-model operation that sets them (without put/set, lower-camel).
// Attributes that were not set are absent.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "reference_host.h"
#include "session.h"

namespace ddhost {

// "variable", "command", "menu" ...; "kind <code>" for kinds the module has none of.
std::string kindName(enumDDObjectKind kind);
nlohmann::ordered_json valueJson(const CDDCommonVariant& value);
nlohmann::ordered_json itemJson(const CDDObject& item, std::optional<bool> valid, const refhost::Catalogue& catalogue,
                        const TextStyle& text);

}  // namespace ddhost
