// The analog-input block's filler variables: they take the places of the OUT
// scale members that one of its two reads leaves to the other. Plain numbers
// of the member's width, with no label text, no help and no handling.
#include "item_ids.h"
#include "variable_family.h"

using DAC = DeviceAttributeCalculation;
using family::VariableRow;

namespace {

constexpr VariableRow kFillers[] = {
    VariableRow(ddid::dummy_2bytes_value, DDV_UNSIGNED, 2).classes(14),
    VariableRow(ddid::dummy_1byte_value, DDV_UNSIGNED, 1).classes(14),
    VariableRow(ddid::dummy_float_value, DDV_FLOAT).classes(14),
};

template <std::int32_t Id>
constexpr const VariableRow& row() {
    return family::rowOf<kFillers, Id>();
}

}  // namespace

CDDObject* DAC::calc_dummy_2bytes_value(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::dummy_2bytes_value>());
}
CDDObject* DAC::calc_dummy_1byte_value(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::dummy_1byte_value>());
}
CDDObject* DAC::calc_dummy_float_value(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::dummy_float_value>());
}
