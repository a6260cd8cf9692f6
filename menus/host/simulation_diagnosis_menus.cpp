// The host's simulation and diagnosis menus: the analog-input block's two
// simulation pages, its alarm pages and the device-status pages, all online.
// These menus set their access last.
#include "host_texts.h"
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"

using namespace ddid;
using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;
using family::qualified;

namespace {

// One alarm page per limit (hi_hi, hi, lo, lo_lo): the alarm's unacknowledged
// flag, state, subcode, the limit itself (qualified) and the alarm value.
constexpr std::int32_t kAlarmStride = func1_AI_hi_alm_unacknowledged - func1_AI_hi_hi_alm_unacknowledged;
// Pins the id layout that alarmEntries computes with. From one alarm to the next the ids advance
// by a stride of five, and lo_lo's first id lies three strides after hi_hi's. Each alarm's state,
// subcode and value sit at offsets 1, 3 and 4 from its first id, and lo_lo_lim lies three ids
// after hi_hi_lim. If the item ids are renumbered so that any of this no longer holds, the build
// stops here instead of the limit pages listing other items.
static_assert(kAlarmStride == 5 && func1_AI_lo_lo_alm_unacknowledged == func1_AI_hi_hi_alm_unacknowledged + 3 * 5 &&
                  func1_AI_hi_hi_alm_state == func1_AI_hi_hi_alm_unacknowledged + 1 &&
                  func1_AI_hi_hi_alm_subcode == func1_AI_hi_hi_alm_unacknowledged + 3 &&
                  func1_AI_hi_hi_alm_value == func1_AI_hi_hi_alm_unacknowledged + 4 &&
                  func1_AI_lo_lo_lim == func1_AI_hi_hi_lim + 3,
              "each alarm's items lie at one stride, the limits in a run");

// The five entries are wrapped in a struct because a constexpr function cannot return a bare array
// by value; the pages below pass the inner array to entries().
struct AlarmEntries {
    MenuEntry entries[5];
};
// k picks the alarm, 0 for hi_hi and 3 for lo_lo as the assertion fixes them. For k = 2 the first
// id is hi_hi's flag plus 10, and the page lists that id, +1, +3, the limit hi_hi_lim + 2 marked
// qualified, and +4. Offset 2 of each alarm's run is never listed.
constexpr AlarmEntries alarmEntries(std::int32_t k) {
    const std::int32_t first = func1_AI_hi_hi_alm_unacknowledged + k * kAlarmStride;
    return AlarmEntries{{item(first), item(first + 1), item(first + 3), qualified(func1_AI_hi_hi_lim + k),
                         item(first + 4)}};
}
// Computed at compile time, one per limit page. k runs from 0 to 3, so the last page ends at
// lo_lo's value, offset 4 of the run that the assertion places at hi_hi + 15.
constexpr AlarmEntries kHiHiAlarm = alarmEntries(0);
constexpr AlarmEntries kHiAlarm = alarmEntries(1);
constexpr AlarmEntries kLoAlarm = alarmEntries(2);
constexpr AlarmEntries kLoLoAlarm = alarmEntries(3);

// Both entries are ids of pages that are themselves rows of kMenus below, so this menu opens only
// those two pages.
constexpr MenuEntry kSimulation[] = {item(Page_simulation_input_func1_online),
                                     item(Page_simulation_output_func1_online)};
constexpr MenuEntry kSimulationInput[] = {item(func1_AI_simulation_enabled), item(func1_AI_simulate_value),
                                          item(func1_AI_simulate_status_quality),
                                          item(func1_AI_simulate_status_limit)};
// The block's target and actual modes come before its output value and status; of the status, only
// the limit part goes through qualified.
constexpr MenuEntry kSimulationOutput[] = {item(func1_AI_target_mode), item(func1_AI_actual_mode),
                                           item(func1_AI_out_value), item(func1_AI_out_status_quality),
                                           qualified(func1_AI_out_status_limit)};
// Opens the alarm window and the device-status window, each of which is a row of kMenus with that
// same id.
constexpr MenuEntry kDiagnosis[] = {item(OnlineWindow_S_alarm_func1_online), item(OnlineWindow_diagnosis_online)};
// The limits, then the alarms' states and values as the block's collection
// names them.
constexpr MenuEntry kAlarmOverview[] = {
    qualified(func1_AI_hi_hi_lim),          qualified(func1_AI_hi_lim),
    qualified(func1_AI_lo_lim),             qualified(func1_AI_lo_lo_lim),
    member(func1_blank, "hi_hi_alm_state"), member(func1_blank, "hi_alm_state"),
    member(func1_blank, "lo_alm_state"),    member(func1_blank, "lo_lo_alm_state"),
    member(func1_blank, "hi_hi_alm_value"), member(func1_blank, "hi_alm_value"),
    member(func1_blank, "lo_alm_value"),    member(func1_blank, "lo_lo_alm_value")};
constexpr MenuEntry kAlarmSum[] = {item(func1_AI_current_state_alarm_sum), item(func1_AI_unacknowledged_state_alarm_sum),
                                   item(func1_AI_unreported_state_alarm_sum), item(func1_AI_disabled_state_alarm_sum)};
// The alarm window's six pages: overview and summary first, then the four limit pages. Each page
// is a row of kMenus with the matching id, and the limit pages take their entries from the
// AlarmEntries values above.
constexpr MenuEntry kAlarmWindow[] = {
    item(Page_alarm_overview_func1_online), item(Page_alarm_sum_func1_online),
    item(Page_alarm_hi_hi_alm_func1_online), item(Page_alarm_hi_alm_func1_online),
    item(Page_alarm_lo_alm_func1_online), item(Page_alarm_lo_lo_alm_func1_online)};
// General data of the physical block. The tag, install date and last error code are qualified
// entries, the rest are plain items.
constexpr MenuEntry kGeneral[] = {
    qualified(phys_tag_desc), item(phys_device_man_id),     item(phys_device_id),
    item(phys_device_ser_num), item(phys_software_rev),     item(phys_hardware_rev),
    qualified(phys_install_date), item(phys_diagnosis),     item(phys_matrix_error_code),
    qualified(phys_matrix_last_error_code)};
// The physical, transducer and function block pages list the same nine fields in the same order.
// The function block's page adds its simulation switch as a qualified tenth entry.
constexpr MenuEntry kPhysBlock[] = {
    item(phys_blk_object),       item(phys_blk_parent_class), item(phys_blk_class),
    item(phys_blk_dd_reference), item(phys_blk_dd_rev),       item(phys_blk_profile),
    item(phys_blk_profile_rev),  item(phys_st_rev),           item(phys_actual_mode)};
constexpr MenuEntry kTransBlock[] = {
    item(trans1_blk_object),       item(trans1_blk_parent_class), item(trans1_blk_class),
    item(trans1_blk_dd_reference), item(trans1_blk_dd_rev),       item(trans1_blk_profile),
    item(trans1_blk_profile_rev),  item(trans1_st_rev),           item(trans1_actual_mode)};
constexpr MenuEntry kFunc1Block[] = {
    item(func1_AI_blk_object),       item(func1_AI_blk_parent_class), item(func1_AI_blk_class),
    item(func1_AI_blk_dd_reference), item(func1_AI_blk_dd_rev),       item(func1_AI_blk_profile),
    item(func1_AI_blk_profile_rev),  item(func1_AI_st_rev),           item(func1_AI_actual_mode),
    qualified(func1_AI_simulation_enabled)};
// The transducer block's page is its offline one; the online one is named by
// no menu.
constexpr MenuEntry kDeviceStatus[] = {item(Page_diagnosis_general_online), item(Page_diagnosis_phys_block_online),
                                       item(Page_diagnosis_trans_block), item(Page_diagnosis_func1_online)};

// Shared start of every row in kMenus. The access is fixed to DDA_ONLINE and accessLast() is
// applied before the label, so no row differs in either. Callers chain entries after this, and
// only the overview page adds help.
constexpr MenuRow menu(std::int32_t id, const char* label) {
    return MenuRow(id, DDA_ONLINE).accessLast().label(label);
}

// Each row's id must be the id that other entries use to open it. For example, kDiagnosis names
// OnlineWindow_S_alarm_func1_online and OnlineWindow_diagnosis_online, both rows further down.
// Three rows reuse hosttext::kAnalogInputBlock as their label; the others spell their labels
// inline, with each language's variant after its |de|, |fr|, |it| or |es| marker.
constexpr MenuRow kMenus[] = {
    menu(DTM_Simulation_menu, hosttext::kAnalogInputBlock).entries(kSimulation),
    menu(Page_simulation_input_func1_online,
         "Simulation (Measured Value)  |de|Simulation (Me\xDFwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione "
         "(valore di misura)  |es|Simulaci\xF3n (valor medido)")
        .entries(kSimulationInput),
    menu(Page_simulation_output_func1_online,
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
         "|es|Simulaci\xF3n (salida)")
        .entries(kSimulationOutput),
    menu(DTM_Diagnosis_menu, "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver").entries(kDiagnosis),
    menu(Page_alarm_overview_func1_online, "Overview  |de|\xDC" "bersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis")
        .help(sharedtext::kAlarmOverviewHelp)
        .entries(kAlarmOverview),
    menu(Page_alarm_sum_func1_online,
         "Alarm Summary  |de|Summenalarm  |fr|Alarme group\xE9" "e  |it|Allarme cumulativo  |es|Alarma agrupada")
        .entries(kAlarmSum),
    menu(Page_alarm_hi_hi_alm_func1_online,
         "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme sup\xE9rieure  |it|Limite allarme superiore  "
         "|es|L\xEDmite superior de alarma")
        .entries(kHiHiAlarm.entries),
    menu(Page_alarm_hi_alm_func1_online,
         "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement sup\xE9rieure  |it|Limite di avviso "
         "superiore  |es|L\xEDmite superior de advertencia")
        .entries(kHiAlarm.entries),
    menu(Page_alarm_lo_alm_func1_online,
         "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inf\xE9rieure  |it|Limite di avviso "
         "inferiore  |es|L\xEDmite inferior de advertencia")
        .entries(kLoAlarm.entries),
    menu(Page_alarm_lo_lo_alm_func1_online,
         "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inf\xE9rieure  |it|Limite allarme inferiore  "
         "|es|L\xEDmite inferior de alarma")
        .entries(kLoLoAlarm.entries),
    menu(OnlineWindow_S_alarm_func1_online, hosttext::kAnalogInputBlock).entries(kAlarmWindow),
    menu(Page_diagnosis_general_online, "General  |de|Allgemein  |fr|G\xE9n\xE9ral  |it|Generale  |es|General")
        .entries(kGeneral),
    menu(Page_diagnosis_phys_block_online,
         "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque f\xEDsico")
        .entries(kPhysBlock),
    menu(Page_diagnosis_trans_block_online,
         "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  |es|Bloque "
         "transductor")
        .entries(kTransBlock),
    menu(Page_diagnosis_func1_online, hosttext::kAnalogInputBlock).entries(kFunc1Block),
    menu(OnlineWindow_diagnosis_online,
         "Device Status  |de|Ger\xE4tezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del "
         "aparato")
        .entries(kDeviceStatus),
};

}  // namespace

// Publishes kMenus under ddrows::host_simulation_diagnosis_menus, the name by which the rest of
// the program reaches these rows.
const family::MenuRows ddrows::host_simulation_diagnosis_menus{kMenus};
