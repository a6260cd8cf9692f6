// The analog-input block's filler variables: they take the places of the OUT
// scale members that one of its two reads leaves to the other. Plain numbers
// of the member's width, with no label text, no help and no handling.
#include "command_family.h"

namespace {

struct FillerRow {
    enumDDVariableType type;
    std::int32_t size;  // 0: a float has no size
    const char* format;
};

constexpr std::int32_t kCommandCarried = 14;

CDDObject* fillFiller(CDDObject* item, const FillerRow& row) {
    auto* variable = dynamic_cast<CDDVariable*>(item);
    if (!variable) return item;
    variable->putLabel(CStrPP(""));
    resetVariableClass(variable->getClass());
    variable->getClass()->putClassInfo(kCommandCarried, true);
    auto type = std::make_unique<CDDType>(row.type);
    ddcommand::handOver(type, [&](CDDType* t) { variable->setTypeInfo(t); });
    if (row.size > 0) variable->getTypeInfo()->putSize(row.size);
    variable->getTypeInfo()->putScalingFactor(1.0);
    variable->getTypeInfo()->putDisplayFormat(CStrPP(row.format));
    variable->getTypeInfo()->putEditFormat(CStrPP(row.format));
    variable->getTypeInfo()->putMaxRangeNo(-1);
    variable->putAttributesAvailable(true);
    return variable;
}

constexpr FillerRow kTwoBytes{DDV_UNSIGNED, 2, "%u"};
constexpr FillerRow kOneByte{DDV_UNSIGNED, 1, "%u"};
constexpr FillerRow kFloat{DDV_FLOAT, 0, "%G"};

}  // namespace

CDDObject* DeviceAttributeCalculation::calc_dummy_2bytes_value(std::int32_t, CDDObject* item) {
    return fillFiller(item, kTwoBytes);
}
CDDObject* DeviceAttributeCalculation::calc_dummy_1byte_value(std::int32_t, CDDObject* item) {
    return fillFiller(item, kOneByte);
}
CDDObject* DeviceAttributeCalculation::calc_dummy_float_value(std::int32_t, CDDObject* item) {
    return fillFiller(item, kFloat);
}
