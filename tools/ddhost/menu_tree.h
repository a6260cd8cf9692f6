// The menu tree below a menu, one line per entry, indented by depth.
#pragma once

#include <cstdint>
#include <string>

#include "session.h"

namespace ddhost {

// Each line: the entry's label in the chosen language (the menu entry's own
// description where it has one, else the item's label), its item name in
// brackets, and "(invalid)" where the item's validity request answers false.
// Entries follow the menus as the module calculates them now, so that
// conditional entries reflect the current values.
std::string menuTree(Session& session, std::int32_t root, const TextStyle& text);

}  // namespace ddhost
