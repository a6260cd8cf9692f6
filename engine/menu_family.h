// The menu family: one constant row per menu item, and the one routine that
// fills a CDDMenu from a row.
//
// The entries of a menu are one flat constant list in menu order. Plain
// entries name an item, member entries a member of a collection
// ("collection.member"); either may be qualified. A conditional group is
// written between groupIf(...) and endGroup(), with an optional otherwise()
// before the entries of its else-group; groups nest:
//
//   constexpr MenuEntry kEntries[] = {
//       groupIf(ddid::trans1_lin_type, Op::Equal, 0),
//           member(ddid::profil_par, "std_V0H0"), qualifiedMember(ddid::profil_par, "std_V0H1"),
//       otherwise(),
//           member(ddid::profil_par, "std_V0H0"), qualified(ddid::trans1_displ_lin_beg),
//       endGroup(),
//   };
#pragma once

#include <cstddef>
#include <cstdint>

#include "family_conditions.h"

namespace family {

struct MenuEntry {
    enum class Kind : std::uint8_t { Item, Member, If, Else, End };
    Kind kind = Kind::Item;
    bool qualified = false;
    std::int32_t id = 0;           // the item; for a member entry the collection
    const char* member = nullptr;  // member entries
    Test test{};                   // groups
};

constexpr MenuEntry item(std::int32_t id) { return MenuEntry{MenuEntry::Kind::Item, false, id, nullptr, {}}; }
constexpr MenuEntry qualified(std::int32_t id) { return MenuEntry{MenuEntry::Kind::Item, true, id, nullptr, {}}; }
constexpr MenuEntry member(std::int32_t collection, const char* name) {
    return MenuEntry{MenuEntry::Kind::Member, false, collection, name, {}};
}
constexpr MenuEntry qualifiedMember(std::int32_t collection, const char* name) {
    return MenuEntry{MenuEntry::Kind::Member, true, collection, name, {}};
}
constexpr MenuEntry groupIf(std::int32_t variable, Op op, std::int32_t constant) {
    return MenuEntry{MenuEntry::Kind::If, false, 0, nullptr, Test{variable, op, constant}};
}
constexpr MenuEntry otherwise() { return MenuEntry{MenuEntry::Kind::Else, false, 0, nullptr, {}}; }
constexpr MenuEntry endGroup() { return MenuEntry{MenuEntry::Kind::End, false, 0, nullptr, {}}; }

// Where putAccess stands among the head calls.
enum class AccessPlacement : std::uint8_t {
    First,       // access, label, help, action lists, entries
    AfterLabel,  // label, help, access, action lists, entries
    Last,        // label, help, action lists, entries, access
};

struct MenuRow {
    std::int32_t id;
    enumDDAccessType access;
    AccessPlacement placement = AccessPlacement::First;
    const char* labelText = nullptr;  // null: only the empty label
    std::int32_t labelVariable = 0;   // label from this variable's current value
    const char* helpText = nullptr;   // null: no help call at all
    std::int32_t preRead = 0, preWrite = 0, postWrite = 0;  // action methods
    const MenuEntry* entryList = nullptr;
    std::size_t entryCount = 0;

    constexpr MenuRow(std::int32_t itemId, enumDDAccessType accessType) : id(itemId), access(accessType) {}

    constexpr MenuRow label(const char* t) const { MenuRow r = *this; r.labelText = t; return r; }
    constexpr MenuRow labelFrom(std::int32_t variable) const { MenuRow r = *this; r.labelVariable = variable; return r; }
    constexpr MenuRow help(const char* t) const { MenuRow r = *this; r.helpText = t; return r; }
    constexpr MenuRow accessAfterLabel() const { MenuRow r = *this; r.placement = AccessPlacement::AfterLabel; return r; }
    constexpr MenuRow accessLast() const { MenuRow r = *this; r.placement = AccessPlacement::Last; return r; }
    constexpr MenuRow preReadAction(std::int32_t m) const { MenuRow r = *this; r.preRead = m; return r; }
    constexpr MenuRow preWriteAction(std::int32_t m) const { MenuRow r = *this; r.preWrite = m; return r; }
    constexpr MenuRow postWriteAction(std::int32_t m) const { MenuRow r = *this; r.postWrite = m; return r; }
    template <std::size_t N>
    constexpr MenuRow entries(const MenuEntry (&list)[N]) const {
        // Every group closes, and otherwise() stands once at most, inside one.
        constexpr int kDepth = 8;
        bool otherwiseSeen[kDepth] = {};
        int depth = 0;
        for (const MenuEntry& e : list) {
            if (e.kind == MenuEntry::Kind::If) {
                if (++depth == kDepth) throw std::logic_error("menu groups nest too deep");
                otherwiseSeen[depth] = false;
            }
            if ((e.kind == MenuEntry::Kind::End || e.kind == MenuEntry::Kind::Else) && depth == 0)
                throw std::logic_error("menu group not open");
            if (e.kind == MenuEntry::Kind::Else) {
                if (otherwiseSeen[depth]) throw std::logic_error("second otherwise() in one group");
                otherwiseSeen[depth] = true;
            }
            if (e.kind == MenuEntry::Kind::End) --depth;
        }
        if (depth != 0) throw std::logic_error("menu group not closed");
        MenuRow r = *this;
        r.entryList = list;
        r.entryCount = N;
        return r;
    }
};

// Fills the menu from its row and returns the same object. An object of
// another kind is returned unchanged.
CDDObject* fillMenu(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                    const MenuRow& row);

}  // namespace family
