// Item ids by item name, for descriptors and method bodies:
// ddid::phys_tag_desc == 74. Generated from the item register.
#pragma once

#include <cstdint>

namespace ddid {
#define ITEM(id, name, kind, sub, vtype, mask, cat) constexpr std::int32_t name = id;
#include "item_register.def"
#undef ITEM
}  // namespace ddid
