// The generator's identification variables: the device-side values that the
// read commands fill, the local values naming the device this module
// describes, and the fillers of the block object record.
#include "item_ids.h"
#include "manufacturer_codes.h"
#include "variable_family.h"

using DAC = DeviceAttributeCalculation;
using family::EnumRow;
using family::Value;
using family::VariableRow;

namespace {

constexpr EnumRow kDeviceName[] = {{0, "QUORVAL M       "}};
constexpr EnumRow kSoftwareRevisions[] = {
    {0, "1.0             "}, {1, "1.1             "}, {2, "1.2             "}};
constexpr EnumRow kProfileRevision[] = {{768, "3.0"}};
constexpr EnumRow kIdentNumber[] = {{5404, "Quorval M / QVx 2x / PA / V1.0...V1.2"}};

constexpr VariableRow kVariables[] = {
    VariableRow(ddid::__SKD__phys_device_man_id, DDV_INTEGER, 2).classes(14).read(),
    VariableRow(ddid::__SKD__device_man_id, DDV_INTEGER, 2).classes(12).defaults(Value::integer(manufacturer::kDeviceMaker)),
    VariableRow(ddid::__SKD__phys_device_id, DDV_STRING, 16).classes(14).read(),
    VariableRow(ddid::__SKD__DD_device_id, DDV_ENUMERATED, 1).classes(12).maxEnum(0).rows(kDeviceName),
    VariableRow(ddid::__SKD__phys_software_rev, DDV_STRING, 16).classes(14).read(),
    VariableRow(ddid::__SKD__software_rev, DDV_ENUMERATED, 1).classes(12).maxEnum(2).rows(kSoftwareRevisions),
    VariableRow(ddid::__SKD__dummy__8bit, DDV_UNSIGNED, 1).classes(14),
    VariableRow(ddid::__SKD__dummy__16bit, DDV_UNSIGNED, 2).classes(14),
    VariableRow(ddid::__SKD__dummy__32bit, DDV_UNSIGNED, 4).classes(14),
    VariableRow(ddid::__SKD__phys_profile_rev, DDV_INTEGER, 2).classes(14).read(),
    VariableRow(ddid::__SKD__profile_rev, DDV_ENUMERATED, 2).classes(12).maxEnum(768).rows(kProfileRevision),
    VariableRow(ddid::__SKD__ident_number, DDV_ENUMERATED, 2).classes(12).maxEnum(5404).rows(kIdentNumber),
};

template <std::int32_t Id>
constexpr const VariableRow& row() {
    return family::rowOf<kVariables, Id>();
}

}  // namespace

CDDObject* DAC::calc___SKD__phys_device_man_id(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__phys_device_man_id>());
}
CDDObject* DAC::calc___SKD__device_man_id(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__device_man_id>());
}
CDDObject* DAC::calc___SKD__phys_device_id(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__phys_device_id>());
}
CDDObject* DAC::calc___SKD__DD_device_id(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__DD_device_id>());
}
CDDObject* DAC::calc___SKD__phys_software_rev(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__phys_software_rev>());
}
CDDObject* DAC::calc___SKD__software_rev(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__software_rev>());
}
CDDObject* DAC::calc___SKD__dummy__8bit(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__dummy__8bit>());
}
CDDObject* DAC::calc___SKD__dummy__16bit(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__dummy__16bit>());
}
CDDObject* DAC::calc___SKD__dummy__32bit(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__dummy__32bit>());
}
CDDObject* DAC::calc___SKD__phys_profile_rev(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__phys_profile_rev>());
}
CDDObject* DAC::calc___SKD__profile_rev(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__profile_rev>());
}
CDDObject* DAC::calc___SKD__ident_number(std::int32_t context, CDDObject* item) {
    return family::fillVariable(*this, context, item, row<ddid::__SKD__ident_number>());
}
