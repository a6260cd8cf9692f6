// The maker's own parameters of the transducer block, each labelled with its
// position in the operating matrix, and the local span that the range
// methods compute. Their helps are the empty text.
#include "item_ids.h"
#include "row_index.h"
#include "block_header.h"

using family::EnumRow;
using family::Op;
using family::Value;
using family::VariableRow;
using family::when;
using blockheader::parameter;

namespace {

// The code under which the device lets the sensor table be written.
constexpr std::int32_t kSensorTableAccess = 961;

constexpr EnumRow kConfirm[] = {{1, "Confirm  |de|Best\xE4tigen", ""}};

constexpr VariableRow real(std::int32_t id, const char* label, double defaultValue) {
    return parameter(id, DDV_FLOAT, 0, label, "").defaults(Value::real(defaultValue));
}

constexpr VariableRow confirmation(std::int32_t id, const char* label) {
    return parameter(id, DDV_ENUMERATED, 1, label, "")
        .maxEnum(0)
        .defaults(Value::integer(1))
        .rows(kConfirm)
        .readWrite();
}

constexpr VariableRow kVariables[] = {
    real(ddid::trans1_meas_begin, "V0H1   Lower Range Value  |de|V0H1   Me\xDF" "anfang", 0.0).readWrite(),
    // Only the range methods read and write it; no command carries it.
    VariableRow(ddid::span, DDV_FLOAT)
        .label("SPAN")
        .classes(ddclass::kLocal)
        .defaults(Value::real(0.0))
        .steps(family::orders::kClassBeforeLabel),
    real(ddid::trans1_meas_end, "V0H2   Upper Range Value  |de|V0H2   Me\xDF" "ende", 1.0).readWrite(),
    confirmation(ddid::trans1_auto_meas_begin, "V0H3   Set Lower Value  |de|V0H3   Setze Me\xDF" "anfang"),
    confirmation(ddid::trans1_auto_meas_end, "V0H4   Set Upper Value  |de|V0H4   Setze Me\xDF" "ende"),
    real(ddid::trans1_bias_press, "V0H5   Set Bias Pressure  |de|V0H5   Setze Bias Druck", 0.0).readWrite(),
    confirmation(ddid::trans1_auto_bias_press, "V0H6   Bias Pressure Autom.  |de|V0H6   Bias Druck Autom."),
    real(ddid::trans1_damping, "V0H7   Set Output Damping  |de|V0H7   D\xE4mpfung Ausgang", 0.0).unit("s").readWrite(),
    real(ddid::trans1_sensor_trim_off, "V9H5   Zero Correction  |de|V9H5   Korrektur Nullpunkt", 0.0).readWrite(),
    real(ddid::trans1_sensor_trim_off_value, "V9H6   Zero Correction Value  |de|V9H6   Wert Nullpunkt-Korrektur", 0.0).read(),
    parameter(ddid::trans1_sensor_tab_index, DDV_UNSIGNED, 1, "V2H7   Sensor Tab Index  |de|V2H7   Sensor Daten Index", "")
        .defaults(Value::integer(0)).readWrite(),
    parameter(ddid::trans1_sensor_tab_value, DDV_UNSIGNED, 2, "V2H8   Sensor Tab Value  |de|V2H8   Sensor Daten Wert", "")
        .classes(ddclass::kDynamic, ddclass::kContained)
        .defaults(Value::integer(0))
        .writableWhen(when(ddid::sensor_abgleich_code, Op::Equal, kSensorTableAccess)),
    real(ddid::trans1_biased_pressure, "V9H8   Biased Pressure  |de|V9H8   Druck nach Biaskorrektur", 0.0).read(),
};

}  // namespace

const family::VariableRows ddrows::transducer_manufacturer_parameters{kVariables};
