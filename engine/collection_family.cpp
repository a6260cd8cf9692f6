/*
 * Fills a collection object from its constant row. A non-collection, or another item's row,
 * returns the object untouched. Otherwise the object gets an empty label and a fresh member set
 * with one member per row entry, in row order, and is marked as having its attributes.
 */
#include "collection_family.h"

#include <memory>

#include "row_index.h"

namespace family {

CDDObject* fillCollection(const DeviceAttributeCalculation& calc, std::int32_t, CDDObject* item,
                          const CollectionRow& row) {
    auto* collection = dynamic_cast<CDDCollection*>(item);
    if (!collection || !rowFits(item, row.id)) return item;
    TempObjectPool pool;  // a collection keeps nothing in it
    collection->putLabel(CStrPP(""));
    collection->setMemberSet(new CDDMemberSet);
    for (std::size_t k = 0; k < row.memberCount; ++k) {
        const CollectionMember& m = row.memberList[k];
        std::unique_ptr<CDDMember> member(new CDDMember(CStrPP(m.name)));
        // A member whose item has no definition is still added, only without one.
        if (const CDDDefinition* definition = calc.definition(m.item)) member->putDefinition(*definition);
        member->putDescription(CStrPP(m.description));
        member->putHelp(CStrPP(""));
        collection->getMemberSet()->Add(*member);
    }
    collection->putAttributesAvailable(true);
    return item;
}

}  // namespace family
