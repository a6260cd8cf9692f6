// The operating matrix as a collection: each position VxHy of the device's
// matrix is a member that stands for the block variable holding it, so that
// menus name positions and the host shows the position's own text. Also the
// two methods that go with the matrix view: the transfer and the alarm preset.
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"

using namespace ddid;
using family::CollectionMember;
using family::CollectionRow;
using family::MethodOrder;
using family::MethodRow;

namespace {

// Member names that are also placeholder variables still stand for the block
// variable; V6H3 is the block's output status under two descriptions.
constexpr CollectionMember kPositions[] = {
    {"std_V0H0", trans1_primary_value, "V0H0   Measured Value  |de|V0H0   Me\xDFwert"},
    {"std_V0H1", trans1_scale_in_lower_value, "V0H1   Lower Range Value  |de|V0H1   Me\xDF" "anfang"},
    {"std_V0H2", trans1_scale_in_upper_value, "V0H2   Upper Range Value  |de|V0H2   Me\xDF" "ende"},
    {"std_V0H9", trans1_sensor_unit, "V0H9   Select Pressure Unit  |de|V0H9   W\xE4hle Druckeinheit"},
    {"std_V2H3", trans1_min_sensor_value, "V2H3   Min. Pressure  |de|V2H3   Min. Druck"},
    {"std_V2H4", trans1_max_sensor_value, "V2H4   Max. Pressure  |de|V2H4   Max. Druck"},
    {"std_V2H7", trans1_sensor_tab_index, "V2H7   Sensor Tab Index  |de|V2H7   Sensor Daten Index"},
    {"std_V2H8", trans1_sensor_tab_value, "V2H8   Sensor Tab Value  |de|V2H8   Sensor Daten Wert"},
    {"std_V6H0", phys_ident_number, "V6H0   Ident Number"},
    {"std_V7H4", trans1_cal_point_lo, "V7H4   Low Sensor Calibration  |de|V7H4   Low Sensor Calibration"},
    {"std_V7H5", trans1_cal_point_hi, "V7H5   High Sensor Calibration  |de|V7H5   High Sensor Calibration"},
    {"std_V7H6", trans1_sensor_low_limit, "V7H6   Lower Sensor Limit  |de|V7H6   Untere Me\xDFgrenze"},
    {"std_V7H7", trans1_sensor_high_limit, "V7H7   Upper Sensor Limit  |de|V7H7   Obere Me\xDFgrenze"},
    {"std_V7H8", trans1_sensor_value, "V7H8   Sensor Pressure  |de|V7H8   Sensordruck (P)"},
    {"std_V9H7", trans1_trimmed_value, "V9H7   Unbiased Pressure  |de|V9H7   Druck vor Biaskorrektur"},
    {"std_V9H9", phys_write_locking, "V9H9   Security Locking  |de|V9H9   Verriegelung"},
    {"std_VAH0", phys_tag_desc, "VAH0   Set Tag Number  |de|VAH0   Me\xDFstelle"},
    {"std_VAH1", phys_message, "VAH1   Set User Text  |de|VAH1   Anwender Text"},
    {"std_VAH2", phys_device_ser_num, "VAH2   Serial Number  |de|VAH2   Seriennummer"},
    {"std_VAH3", trans1_sensor_ser_num, "VAH3   Serial No. Sensor  |de|VAH3   Seriennummer Sensor"},
    {"std_V9H5", trans1_sensor_trim_off, "V9H5   Zero Correction  |de|V9H5   Korrektur Nullpunkt"},
    {"std_V6H1", phys_pa_set_unit_to_bus, "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit"},
    {"std_V6H2", func1_AI_out_value, "V6H2   Output Value  |de|V6H2   Out Value"},
    {"std_V6H3", func1_AI_out_status_limit, "V6H3   Output Status  |de|V6H3   Out Status"},
    {"std_V6H6", phys_pa_input_value, "V6H6   Display Value  |de|V6H6   Eingelesener Wert"},
    {"std_V2H9", phys_factory_reset, "V2H9   Default Values  |de|V2H9   Werkswerte"},
    {"std_V0H3", trans1_auto_meas_begin, "V0H3   Set Lower Value  |de|V0H3   Setze Me\xDF" "anfang"},
    {"std_V0H4", trans1_auto_meas_end, "V0H4   Set Upper Value  |de|V0H4   Setze Me\xDF" "ende"},
    {"std_V0H6", trans1_auto_bias_press, "V0H6   Bias Pressure Autom.  |de|V0H6   Bias Druck Autom."},
    {"std_V6H3_1", func1_AI_out_status_quality, "V6H3   Output Status Qualitiy  |de|V6H3   Out Status Qualit\xE4t"},
    {"std_V6H3_2", func1_AI_out_status_limit, "V6H3   Output Status Limit  |de|V6H3   Out Status Limit"},
};

constexpr CollectionRow kProfilPar = CollectionRow(profil_par).members(kPositions);

// The alarm limits the block is sent while the preset runs (single precision).
constexpr float kPresetLimit = 3.4e38f;

// Sends one limit as the preset and gives the host's variable its value back.
// The host's variable holds the preset only while it is sent: a run that ends
// there puts the saved value back before it ends.
void presetLimit(MethodRun& run, std::int32_t limit, float preset, std::int32_t writeLimit) {
    const float saved = run.getFloatValue(limit);
    try {
        run.putFloatValue(limit, preset);
        run.writeCommand(writeLimit);
    } catch (const MethodAbort&) {
        run.putFloatValue(limit, saved);
        throw;
    } catch (int) {
        run.putFloatValue(limit, saved);
        throw;
    }
    run.putFloatValue(limit, saved);
}

void presetAlarm(MethodRun& run) {
    presetLimit(run, func1_AI_hi_hi_lim, kPresetLimit, write_func1_AI_hi_hi_lim);
    presetLimit(run, func1_AI_lo_lo_lim, -kPresetLimit, write_func1_AI_lo_lo_lim);
    run.bodyCheckpoint();
}

constexpr MethodRow kMethods[] = {
    // The transfer itself is the host's: the body has no statement.
    MethodRow(method_set, DDA_OFFLINE, ddclass::kMethodContained)
        .label("Transfer  |de|\xDC" "bertragen  |fr|Transf\xE9rer  |it|Trasferisci  |es|Transferir")
        .help("Transfer: Transfers the inputs to the field device  |de|\xDC" "bertragen: \xDC" "bertr\xE4gt Eingaben zum Feldger\xE4t.  "
              "|fr|Transf\xE9rer : transf\xE8re les entr\xE9" "es \xE0 l'appareil de terrain.  |it|Trasferisci: Trasferisce dati "
              "all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo."),
    MethodRow(method_preset_alarm, DDA_OFFLINE, ddclass::kMethodService)
        .order(MethodOrder::LabelAccessClass)
        .body(presetAlarm),
};

}  // namespace

const family::CollectionRows ddrows::host_operating_matrix{kProfilPar};
const family::MethodRows ddrows::host_matrix_methods{kMethods};
