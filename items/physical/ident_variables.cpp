// The generator's identification variables: the device-side values that the
// read commands fill, the local values naming the device this module
// describes, and the fillers of the block object record.
#include "item_ids.h"
#include "manufacturer_codes.h"
#include "row_index.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;

namespace {

// Its one row, value 0, has a text padded to sixteen characters, the width of the phys_device_id
// string that read__SKD__phys_device_id fills. The maxEnum(0) of __SKD__DD_device_id leaves this
// row as the variable's only value.
constexpr EnumRow kDeviceName[] = {{0, "QUORVAL M       "}};
// Values 0 to 2, each text padded to sixteen characters like phys_software_rev; the maxEnum(2) of
// __SKD__software_rev matches the last row.
constexpr EnumRow kSoftwareRevisions[] = {
    {0, "1.0             "}, {1, "1.1             "}, {2, "1.2             "}};
constexpr EnumRow kProfileRevision[] = {{768, "3.0"}};
// One row, value 5404, which is also the maxEnum of __SKD__ident_number.
constexpr EnumRow kIdentNumber[] = {{5404, "Quorval M / QVx 2x / PA / V1.0...V1.2"}};

// Each contained read variable is filled by a read__SKD__ command of physical_commands.cpp, and
// the local variable beside it holds the expected value. The dummy fillers of 1, 2 and 4 bytes
// take the block object record's other members.
constexpr VariableRow kVariables[] = {
    VariableRow(ddid::__SKD__phys_device_man_id, DDV_INTEGER, 2).classes(ddclass::kContained).read(),
    VariableRow(ddid::__SKD__device_man_id, DDV_INTEGER, 2).classes(ddclass::kLocal).defaults(Value::integer(manufacturer::kDeviceMaker)),
    VariableRow(ddid::__SKD__phys_device_id, DDV_STRING, 16).classes(ddclass::kContained).read(),
    VariableRow(ddid::__SKD__DD_device_id, DDV_ENUMERATED, 1).classes(ddclass::kLocal).maxEnum(0).rows(kDeviceName),
    VariableRow(ddid::__SKD__phys_software_rev, DDV_STRING, 16).classes(ddclass::kContained).read(),
    VariableRow(ddid::__SKD__software_rev, DDV_ENUMERATED, 1).classes(ddclass::kLocal).maxEnum(2).rows(kSoftwareRevisions),
    VariableRow(ddid::__SKD__dummy__8bit, DDV_UNSIGNED, 1).classes(ddclass::kContained),
    VariableRow(ddid::__SKD__dummy__16bit, DDV_UNSIGNED, 2).classes(ddclass::kContained),
    VariableRow(ddid::__SKD__dummy__32bit, DDV_UNSIGNED, 4).classes(ddclass::kContained),
    VariableRow(ddid::__SKD__phys_profile_rev, DDV_INTEGER, 2).classes(ddclass::kContained).read(),
    VariableRow(ddid::__SKD__profile_rev, DDV_ENUMERATED, 2).classes(ddclass::kLocal).maxEnum(768).rows(kProfileRevision),
    VariableRow(ddid::__SKD__ident_number, DDV_ENUMERATED, 2).classes(ddclass::kLocal).maxEnum(5404).rows(kIdentNumber),
};

}  // namespace

const family::VariableRows ddrows::physical_ident_variables{kVariables};
