// Unit to bus: the analog-input block's output takes over the transducer's
// unit. The device parameter itself, and two confirmations held by the host
// whose post-edit methods do the work: offline by copying the unit and the
// range among the host's values, online by the device's own switch followed
// by reading the output scale back.
#include "item_ids.h"
#include "row_index.h"
#include "method_run.h"
#include "shared_texts.h"

using family::ActionKind;
using family::EnumRow;
using family::MethodOrder;
using family::MethodRow;
using family::VariableRow;

namespace {

using sharedtext::kSetUnitToBus;

constexpr EnumRow kSwitch[] = {{0, "0"}, {1, "1"}};
constexpr EnumRow kConfirm[] = {{1, "confirm|de|Best\xE4tigen"}};

// The two confirmations differ only in their post-edit method.
constexpr VariableRow confirmation(std::int32_t id, std::int32_t method) {
    return VariableRow(id, DDV_ENUMERATED, 1)
        .label(kSetUnitToBus).help("").classes(ddclass::kLocal).maxEnum(1).rows(kConfirm).readWrite()
        .action(ActionKind::PostEdit, method);
}

constexpr VariableRow kVariables[] = {
    VariableRow(ddid::phys_pa_set_unit_to_bus, DDV_ENUMERATED, 1).classes(ddclass::kContained).maxEnum(1).rows(kSwitch).read(),
    confirmation(ddid::phys_pa_set_unit_to_bus_offline, ddid::set_unit_to_bus_offline_post_edit),
    confirmation(ddid::phys_pa_set_unit_to_bus_online, ddid::set_unit_to_bus_online_post_edit),
};

// The value travels as a float, unit codes included.
void copyFloat(MethodRun& run, std::int32_t from, std::int32_t to) {
    const float value = run.getFloatValue(from);
    run.putFloatValue(to, value);
}

// Without linearisation the output shows the sensor's unit, otherwise the
// primary value's; the range follows the PV scale.
void setUnitToBusOffline(MethodRun& run) {
    if (run.getIntegerValue(ddid::trans1_lin_type) != 0)
        copyFloat(run, ddid::trans1_primary_value_unit, ddid::func1_AI_out_unit);
    else
        copyFloat(run, ddid::trans1_sensor_unit, ddid::func1_AI_out_unit);
    copyFloat(run, ddid::func1_AI_pv_lower_range_value, ddid::func1_AI_out_lower_range_value);
    copyFloat(run, ddid::func1_AI_pv_upper_range_value, ddid::func1_AI_out_upper_range_value);
    run.bodyCheckpoint();
}

// The device switches its output unit itself; the output scale is read back
// afterwards, unit and decimal point first.
void setUnitToBusOnline(MethodRun& run) {
    run.writeCommand(ddid::write_phys_pa_set_unit_to_bus);
    run.readCommand(ddid::read_func1_AI_out_scale_2);
    run.readCommand(ddid::read_func1_AI_out_scale);
}

constexpr MethodRow kMethods[] = {
    MethodRow(ddid::set_unit_to_bus_offline_post_edit, DDA_OFFLINE, ddclass::kContained)
        .order(MethodOrder::ClassLabelAccess).label(kSetUnitToBus).body(setUnitToBusOffline),
    MethodRow(ddid::set_unit_to_bus_online_post_edit, DDA_ONLINE, ddclass::kContained)
        .order(MethodOrder::ClassLabelAccess).label(kSetUnitToBus).body(setUnitToBusOnline),
};

}  // namespace

const family::VariableRows ddrows::physical_unit_to_bus{kVariables};
const family::MethodRows ddrows::physical_unit_to_bus_methods{kMethods};
