// The display and diagnosis windows that the view menus open, with their
// pages and groups. The measured value is bounded by its range while no
// characterisation is set, and by the characterisation's display range
// otherwise; the measured-value page follows the chosen V0H0 source.
#include "item_ids.h"
#include "row_index.h"

using family::MenuEntry;
using family::MenuRow;
using family::Op;
using family::endGroup;
using family::groupIf;
using family::item;
using family::member;
using family::otherwise;
using family::qualified;
using family::qualifiedMember;

namespace {

// Two rows, Val_sensor_display and group_sensor_display, share this label and both list
// kSensorDisplay, so editing it relabels both.
constexpr char kSensorPressure[] = "V7H8   Sensor Pressure  |de|V7H8   Sensordruck (P)";
// Two rows share this label: BarVal_pa_input_display shows the input value with its range bounds,
// and Group_display_pa_input shows the value with its ui1 entries.
constexpr char kDisplayValue[] = "V6H6   Display Value  |de|V6H6   Eingelesener Wert";
// BarVal_pv_display and Group_display_primary share this label, so both rows of the measured-value
// page carry the same title.
constexpr char kMeasuredValue[] = "V0H0   Measured Value  |de|V0H0   Me\xDFwert";

// Entries appear in this order in the display window: the func1 page, then the two measured-value
// pages defined below.
constexpr MenuEntry kDisplay[] = {
    item(ddid::Page_display_func1), item(ddid::Page_display_measure), item(ddid::Page_display_measure_2)};
// Only the second entry switches. When phys_pa_select_v0h0 equals 0 the page shows the
// primary-value group; any other value shows the PA input group. The bar and the sensor value come
// in either case. For example, a select value of 1 gives BarVal_pv_display,
// Group_display_pa_input, Val_sensor_display.
constexpr MenuEntry kDisplayMeasure[] = {
    groupIf(ddid::phys_pa_select_v0h0, Op::Equal, 0),
        item(ddid::BarVal_pv_display), item(ddid::Group_display_primary),
    otherwise(),
        item(ddid::BarVal_pv_display), item(ddid::Group_display_pa_input),
    endGroup(),
    item(ddid::Val_sensor_display)};
// Both entries are groups: the first has its row below, with the first secondary value and its two
// status parts.
constexpr MenuEntry kDisplayMeasure2[] = {item(ddid::Group_display_secondary), item(ddid::Group_display_secondary_2)};
// The bar always shows member std_V0H0 unqualified. Its two bounds switch on trans1_lin_type. With
// 0 they are the qualified members std_V0H1 and std_V0H2. With any other value they are the
// qualified trans1_displ_lin_beg and trans1_displ_lin_end.
constexpr MenuEntry kPvDisplay[] = {
    groupIf(ddid::trans1_lin_type, Op::Equal, 0),
        member(ddid::profil_par, "std_V0H0"), qualifiedMember(ddid::profil_par, "std_V0H1"),
        qualifiedMember(ddid::profil_par, "std_V0H2"),
    otherwise(),
        member(ddid::profil_par, "std_V0H0"), qualified(ddid::trans1_displ_lin_beg),
        qualified(ddid::trans1_displ_lin_end),
    endGroup()};
// This single-entry list is used by two rows, so a second entry would appear in both.
constexpr MenuEntry kSensorDisplay[] = {item(ddid::trans1_sensor_value)};
// Shows the primary value followed by its status quality and its status limit, as three plain
// items.
constexpr MenuEntry kDisplayPrimary[] = {
    item(ddid::trans1_primary_value), item(ddid::trans1_primary_value_status_quality),
    item(ddid::trans1_primary_value_status_limit)};
// The PA input value is followed by the func1 AI lower and upper range values as its bounds; both
// bounds are qualified.
constexpr MenuEntry kPaInputDisplay[] = {
    item(ddid::phys_pa_input_value), qualified(ddid::func1_AI_pv_lower_range_value),
    qualified(ddid::func1_AI_pv_upper_range_value)};
// Shows the same input value as kPaInputDisplay, but with its ui1 and ui1_limit items instead of
// range bounds.
constexpr MenuEntry kDisplayPaInput[] = {
    item(ddid::phys_pa_input_value), item(ddid::phys_pa_input_value_ui1), item(ddid::phys_pa_input_value_ui1_limit)};
// Shows the first secondary value with its status quality and limit, in the same pattern as
// kDisplayPrimary.
constexpr MenuEntry kDisplaySecondary[] = {
    item(ddid::trans1_secondary_value_1_value), item(ddid::trans1_secondary_value_1_status_quality),
    item(ddid::trans1_secondary_value_1_status_limit)};
// Six alarm pages: the overview and the sum come first, then hi-hi, hi, lo and lo-lo in that
// order.
constexpr MenuEntry kAlarmStates[] = {
    item(ddid::Page_alarm_overview_func1), item(ddid::Page_alarm_sum_func1),    item(ddid::Page_alarm_hi_hi_alm_func1),
    item(ddid::Page_alarm_hi_alm_func1),   item(ddid::Page_alarm_lo_alm_func1), item(ddid::Page_alarm_lo_lo_alm_func1)};
// Four diagnosis pages in this order; the general and transducer-block pages have their rows in
// this table.
constexpr MenuEntry kDiagnosis[] = {
    item(ddid::Page_diagnosis_general), item(ddid::Page_diagnosis_phys_block), item(ddid::Page_diagnosis_trans_block),
    item(ddid::Page_diagnosis_func1)};
// Tag description, install date and last matrix error code are the only qualified entries; the
// other seven are plain items.
constexpr MenuEntry kDiagnosisGeneral[] = {
    qualified(ddid::phys_tag_desc),  item(ddid::phys_device_man_id),      item(ddid::phys_device_id),
    item(ddid::phys_device_ser_num), item(ddid::phys_software_rev),       item(ddid::phys_hardware_rev),
    qualified(ddid::phys_install_date), item(ddid::phys_diagnosis),        item(ddid::phys_matrix_error_code),
    qualified(ddid::phys_matrix_last_error_code)};
// Nine plain items of the trans1 block, from its object and class data through revisions to the
// actual mode.
constexpr MenuEntry kDiagnosisTransBlock[] = {
    item(ddid::trans1_blk_object),  item(ddid::trans1_blk_parent_class), item(ddid::trans1_blk_class),
    item(ddid::trans1_blk_dd_reference), item(ddid::trans1_blk_dd_rev), item(ddid::trans1_blk_profile),
    item(ddid::trans1_blk_profile_rev),  item(ddid::trans1_st_rev),     item(ddid::trans1_actual_mode)};

// Each row pairs an id with a label and, where a list is attached, with its entries.
// Bar_out_display gets a label only. All rows here use DDA_OFFLINE.
constexpr MenuRow kMenus[] = {
    MenuRow(ddid::OnlineWindow_display, DDA_OFFLINE)
        .label("Display  |de|Me\xDFwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di "
               "misura/processo  |es|Visualizar valores medidos")
        .entries(kDisplay),
    MenuRow(ddid::Page_display_measure, DDA_OFFLINE)
        .label("Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido")
        .entries(kDisplayMeasure),
    MenuRow(ddid::Page_display_measure_2, DDA_OFFLINE)
        .label("Measured Value (Secondary Values)  |de|Me\xDFwert (Sekund\xE4rvariablen)  |fr|Valeur de mesure (variables "
               "secondaires)  |it|Valori di misurazione (variabile secondaria)")
        .entries(kDisplayMeasure2),
    MenuRow(ddid::Bar_out_display, DDA_OFFLINE)
        .label("Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"),
    MenuRow(ddid::BarVal_pv_display, DDA_OFFLINE).label(kMeasuredValue).entries(kPvDisplay),
    MenuRow(ddid::Val_sensor_display, DDA_OFFLINE).label(kSensorPressure).entries(kSensorDisplay),
    MenuRow(ddid::group_sensor_display, DDA_OFFLINE).label(kSensorPressure).entries(kSensorDisplay),
    MenuRow(ddid::Group_display_primary, DDA_OFFLINE).label(kMeasuredValue).entries(kDisplayPrimary),
    MenuRow(ddid::BarVal_pa_input_display, DDA_OFFLINE).label(kDisplayValue).entries(kPaInputDisplay),
    MenuRow(ddid::Group_display_pa_input, DDA_OFFLINE).label(kDisplayValue).entries(kDisplayPaInput),
    MenuRow(ddid::Group_display_secondary, DDA_OFFLINE)
        .label("Wert (Secondary Value 1)  |de|Wert (Sekund\xE4rvariable 1)  |fr|Valeur (variable secondaire 1)  "
               "|it|Valore (variabile secondaria 1)")
        .entries(kDisplaySecondary),
    MenuRow(ddid::OnlineWindow_S_alarm_func1_AI, DDA_OFFLINE)
        .label("Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma")
        .entries(kAlarmStates),
    MenuRow(ddid::OnlineWindow_diagnosis, DDA_OFFLINE)
        .label("Device Status  |de|Ger\xE4tezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del "
               "aparato")
        .entries(kDiagnosis),
    MenuRow(ddid::Page_diagnosis_general, DDA_OFFLINE)
        .label("General  |de|Allgemein  |fr|G\xE9n\xE9ral  |it|Generale  |es|General").entries(kDiagnosisGeneral),
    MenuRow(ddid::Page_diagnosis_trans_block, DDA_OFFLINE)
        .label("Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  |es|Bloque "
               "transductor")
        .entries(kDiagnosisTransBlock),
};

}  // namespace

// Exports the kMenus array as device_display_windows, so any row added to the array becomes part
// of this set.
const family::MenuRows ddrows::device_display_windows{kMenus};
