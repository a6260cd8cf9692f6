// The item register: id, name, kind and subsystem of all 880 items, and the
// registration type and class mask of every variable. One X-macro list
// (item_register.def) is the single source; every per-id table, switch and
// registration run is derived from it at compile time.
#pragma once

#include <array>
#include <cstdint>

#include "objmodel.h"

// ITEM(id, name, kind token, subsystem, registration type, class mask, data category)
//
// Kind tokens: VARIABLE, COMMAND, MENU, METHOD, METHOD_PARAM (the one method
// that takes a named parameter), COLLECTION, UNIT, REFRESH, BLOCK.
//
// DD_SELECT_<kind>(variable, menu, method, methodParam, other) picks the
// argument for the item's kind, so that one expansion can emit code only for
// the kinds it concerns.
#define DD_SELECT_VARIABLE(v, m, me, mp, o) v
#define DD_SELECT_MENU(v, m, me, mp, o) m
#define DD_SELECT_METHOD(v, m, me, mp, o) me
#define DD_SELECT_METHOD_PARAM(v, m, me, mp, o) mp
#define DD_SELECT_COMMAND(v, m, me, mp, o) o
#define DD_SELECT_COLLECTION(v, m, me, mp, o) o
#define DD_SELECT_UNIT(v, m, me, mp, o) o
#define DD_SELECT_REFRESH(v, m, me, mp, o) o
#define DD_SELECT_BLOCK(v, m, me, mp, o) o

namespace ddreg {

constexpr std::int32_t kItemCount = 880;
constexpr std::int32_t kTableSize = kItemCount + 1;

constexpr enumDDObjectKind kindCode_VARIABLE = DDO_VARIABLE;
constexpr enumDDObjectKind kindCode_COMMAND = DDO_COMMAND;
constexpr enumDDObjectKind kindCode_MENU = DDO_MENU;
constexpr enumDDObjectKind kindCode_METHOD = DDO_METHOD;
constexpr enumDDObjectKind kindCode_METHOD_PARAM = DDO_METHOD;
constexpr enumDDObjectKind kindCode_COLLECTION = DDO_COLLECTION;
constexpr enumDDObjectKind kindCode_UNIT = DDO_UNIT;
constexpr enumDDObjectKind kindCode_REFRESH = DDO_REFRESH;
constexpr enumDDObjectKind kindCode_BLOCK = DDO_BLOCK;

struct ItemInfo {
    std::int32_t id;
    const char* name;
    enumDDObjectKind kind;
    std::int32_t subsystem;
    enumDDVariableType variableType;  // variables only
    std::uint32_t classMask;          // variables only
};

// Entry 0 is no item (id 0, null name).
inline constexpr std::array<ItemInfo, kTableSize> kItems = {{
    {0, nullptr, DDO_NONE, 0, DDV_FLOAT, 0},
#define ITEM(id, name, kind, sub, vtype, mask, cat) \
    {id, #name, kindCode_##kind, sub, static_cast<enumDDVariableType>(vtype), mask},
#include "item_register.def"
#undef ITEM
}};

// Data category per id; the host reads it, the module gives it no meaning.
inline constexpr std::int16_t kDataCategory[kTableSize] = {
    0,
#define ITEM(id, name, kind, sub, vtype, mask, cat) cat,
#include "item_register.def"
#undef ITEM
};

// True when id names an item of the given kind.
constexpr bool isKind(std::int32_t id, enumDDObjectKind kind) {
    return id >= 1 && id <= kItemCount && kItems[static_cast<std::size_t>(id)].kind == kind;
}

}  // namespace ddreg
