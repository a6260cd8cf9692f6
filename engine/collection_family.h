// The collection family: one constant row per collection item (its members:
// name, item, description), and the one routine that fills a CDDCollection
// from a row. Menus name a member as "collection.member" and show the
// member's description in place of the item's label.
#pragma once

#include <cstddef>
#include <cstdint>

#include "family_conditions.h"

namespace family {

struct CollectionMember {
    const char* name;
    std::int32_t item;
    const char* description;
};

struct CollectionRow {
    std::int32_t id;
    const CollectionMember* memberList = nullptr;
    std::size_t memberCount = 0;

    constexpr explicit CollectionRow(std::int32_t itemId) : id(itemId) {}
    template <std::size_t N>
    constexpr CollectionRow members(const CollectionMember (&list)[N]) const {
        CollectionRow r = *this;
        r.memberList = list;
        r.memberCount = N;
        return r;
    }
};

// Fills the collection from its row and returns the same object: the empty
// label, a new member set, each member in the row's order with the empty
// help. An object of another kind, or another item's row, leaves the object
// unchanged.
CDDObject* fillCollection(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                          const CollectionRow& row);

}  // namespace family
