// The item register: id, name, kind and subsystem of all 880 items, and the
// registration type and class mask of every variable. One X-macro list
// (item_register.def) is the single source; every per-id table, switch and
// registration run is derived from it at compile time.
#pragma once

#include <array>
#include <cstdint>

#include "item_classes.h"
#include "objmodel.h"

// ITEM(...) is described at the top of item_register.def.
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

// The register's named tokens.
enum Subsystem : std::int32_t {
    sub_RELATIONS = 2,
    sub_TABLES = 3,
    sub_PHYSICAL = 4,
    sub_ANALOG_INPUT = 5,
    sub_TRANSDUCER = 6,
    sub_LINEARISATION = 7,
    sub_DEVICE_MENUS = 8,
    sub_HOST_MENUS = 9,
};

constexpr enumDDVariableType type_NO_TYPE = DDV_FLOAT;  // not looked at for other kinds
constexpr enumDDVariableType type_FLOAT = DDV_FLOAT;
constexpr enumDDVariableType type_INTEGER = DDV_INTEGER;
constexpr enumDDVariableType type_UNSIGNED = DDV_UNSIGNED;
constexpr enumDDVariableType type_ENUMERATED = DDV_ENUMERATED;
constexpr enumDDVariableType type_BIT_ENUMERATED = DDV_BIT_ENUMERATED;
constexpr enumDDVariableType type_STRING = DDV_STRING;
constexpr enumDDVariableType type_TIME_STAMP = DDV_TIME_STAMP;

using ddclass::bit;
constexpr std::uint32_t classes_NO_CLASS = 0;
constexpr std::uint32_t classes_LOCAL = bit(ddclass::kLocal);
constexpr std::uint32_t classes_CONTAINED = bit(ddclass::kContained);
constexpr std::uint32_t classes_DYNAMIC_CONTAINED = bit(ddclass::kDynamic) | bit(ddclass::kContained);
constexpr std::uint32_t classes_INPUT_CONTAINED = bit(ddclass::kInput) | bit(ddclass::kContained);
constexpr std::uint32_t classes_DYNAMIC_OUTPUT = bit(ddclass::kDynamic) | bit(ddclass::kOutput);
constexpr std::uint32_t classes_DIAGNOSTIC = bit(ddclass::kDiagnostic);
constexpr std::uint32_t classes_DYNAMIC_DIAGNOSTIC = bit(ddclass::kDynamic) | bit(ddclass::kDiagnostic);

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
    {id, #name, kindCode_##kind, sub_##sub, type_##vtype, classes_##mask},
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

// True for the one method that takes a named parameter.
inline constexpr bool kNamedParameter[kTableSize] = {
    false,
#define ITEM(id, name, kind, sub, vtype, mask, cat) DD_SELECT_##kind(false, false, false, true, false),
#include "item_register.def"
#undef ITEM
};

// True when id names an item of the given kind.
constexpr bool isKind(std::int32_t id, enumDDObjectKind kind) {
    return id >= 1 && id <= kItemCount && kItems[static_cast<std::size_t>(id)].kind == kind;
}

}  // namespace ddreg
