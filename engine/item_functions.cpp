// The attribute function of every item, generated from the item register:
// calc_<item> hands its own id to the family of its kind, which fills the
// object from the item's row. Every item has one (a test holds it); without
// one the object would come back as it is.
#include "device_attribute_calculation.h"
#include "relation_items.h"
#include "row_index.h"


namespace {

template <class Row, class Fill>
CDDObject* fillFrom(const Row* row, Fill fill, const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item) {
    return row ? fill(calc, context, item, *row) : item;
}

CDDObject* family_VARIABLE(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return fillFrom(family::variableRow(id), family::fillVariable, c, context, item);
}
CDDObject* family_MENU(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return fillFrom(family::menuRow(id), family::fillMenu, c, context, item);
}
CDDObject* family_METHOD(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return fillFrom(family::methodRow(id), family::fillMethod, c, context, item);
}
CDDObject* family_METHOD_PARAM(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return family_METHOD(c, context, item, id);
}
CDDObject* family_COLLECTION(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return fillFrom(family::collectionRow(id), family::fillCollection, c, context, item);
}
CDDObject* family_COMMAND(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return fillFrom(family::commandRow(id), family::fillCommand, c, context, item);
}
CDDObject* family_BLOCK(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return fillFrom(family::blockRow(id), family::fillBlock, c, context, item);
}
CDDObject* family_UNIT(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return relations::fillRelation(c, context, item, id);
}
CDDObject* family_REFRESH(const DeviceAttributeCalculation& c, std::int32_t context, CDDObject* item, std::int32_t id) {
    return relations::fillRelation(c, context, item, id);
}

}  // namespace

#define ITEM(id, name, kind, sub, vtype, mask, cat)                                 \
    CDDObject* DeviceAttributeCalculation::calc_##name(std::int32_t context, CDDObject* item) {            \
        return family_##kind(*this, context, item, id);                             \
    }
#include "item_register.def"
#undef ITEM
