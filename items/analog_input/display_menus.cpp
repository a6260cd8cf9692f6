// The block's pages: the output displays, the diagnosis page, the alarm
// windows with their overview, summary and four limit pages, the display
// page with its groups, and the simulation dialog with its pages and groups.
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"
#include "texts.h"

using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;
using family::qualified;
using namespace analoginput;

namespace {

// Each alarm page: the record's unacknowledged flag, state and subcode, the
// limit, then the record's value (the time stamp is not shown).
template <std::int32_t Record, std::int32_t Limit>
inline constexpr MenuEntry kAlarmPage[] = {item(Record), item(Record + 1), item(Record + 3), qualified(Limit),
                                           item(Record + 4)};
// kAlarmPage above relies on this layout, taking offsets +1, +3 and +4 from the record's first id.
// Example: Record = func1_AI_hi_alm_unacknowledged gives the flag, +1 state, +3 subcode, then
// func1_AI_hi_lim, then +4 value. Only the upper-alarm subcode and lower-alarm value are checked
// here; the spacing of five ids between records is asserted in alarm_records.cpp.
static_assert(ddid::func1_AI_hi_hi_alm_subcode == ddid::func1_AI_hi_hi_alm_unacknowledged + 3 &&
                  ddid::func1_AI_lo_lo_alm_value == ddid::func1_AI_lo_lo_alm_unacknowledged + 4,
              "a record's fields follow its unacknowledged flag");

// The output value alone, for the Val_func1_out_display page.
constexpr MenuEntry kOutDisplay[] = {item(ddid::func1_AI_out_value)};
// Value with its lower and upper range, for BarVal_out_display_func1; that page is itself an entry
// of kDisplayPage and kDisplayGroup.
constexpr MenuEntry kOutBar[] = {qualified(ddid::func1_AI_out_value), qualified(ddid::func1_AI_out_lower_range_value),
                                 qualified(ddid::func1_AI_out_upper_range_value)};
// Seven of the twelve block record members, then st_rev, the actual mode and the simulation flag;
// reserve, execution time, parameter count, view index and view-list count are left out.
constexpr MenuEntry kDiagnosis[] = {
    item(ddid::func1_AI_blk_object),        item(ddid::func1_AI_blk_parent_class), item(ddid::func1_AI_blk_class),
    item(ddid::func1_AI_blk_dd_reference),  item(ddid::func1_AI_blk_dd_rev),      item(ddid::func1_AI_blk_profile),
    item(ddid::func1_AI_blk_profile_rev),   item(ddid::func1_AI_st_rev),          item(ddid::func1_AI_actual_mode),
    qualified(ddid::func1_AI_simulation_enabled)};
// Entries are the six alarm pages that have rows in kMenus; the S and M online windows share this
// one list.
constexpr MenuEntry kAlarmWindow[] = {
    item(ddid::Page_alarm_overview_func1), item(ddid::Page_alarm_sum_func1),    item(ddid::Page_alarm_hi_hi_alm_func1),
    item(ddid::Page_alarm_hi_alm_func1),   item(ddid::Page_alarm_lo_alm_func1), item(ddid::Page_alarm_lo_lo_alm_func1)};
// The states and the values under the overview's own descriptions.
constexpr MenuEntry kAlarmOverview[] = {
    qualified(ddid::func1_AI_hi_hi_lim),          qualified(ddid::func1_AI_hi_lim),
    qualified(ddid::func1_AI_lo_lim),             qualified(ddid::func1_AI_lo_lo_lim),
    member(ddid::func1_blank, "hi_hi_alm_state"), member(ddid::func1_blank, "hi_alm_state"),
    member(ddid::func1_blank, "lo_alm_state"),    member(ddid::func1_blank, "lo_lo_alm_state"),
    member(ddid::func1_blank, "hi_hi_alm_value"), member(ddid::func1_blank, "hi_alm_value"),
    member(ddid::func1_blank, "lo_alm_value"),    member(ddid::func1_blank, "lo_lo_alm_value")};
// The four alarm-summary members, in the order read_func1_AI_alarm lists them.
constexpr MenuEntry kAlarmSum[] = {
    item(ddid::func1_AI_current_state_alarm_sum), item(ddid::func1_AI_unacknowledged_state_alarm_sum),
    item(ddid::func1_AI_unreported_state_alarm_sum), item(ddid::func1_AI_disabled_state_alarm_sum)};
// Refers to three rows of kMenus: the bar page and the output and input groups.
constexpr MenuEntry kDisplayPage[] = {item(ddid::BarVal_out_display_func1), item(ddid::Group_display_func1_out),
                                      item(ddid::Group_display_func1_in)};
constexpr MenuEntry kDisplayGroup[] = {item(ddid::BarVal_out_display_func1), qualified(ddid::func1_AI_out_status_quality),
                                       qualified(ddid::func1_AI_out_status_limit)};
// alarm_sum comes from the func1_short collection, so it shows under kAlarmSummary.
constexpr MenuEntry kDisplayOut[] = {item(ddid::func1_AI_actual_mode), qualified(ddid::func1_AI_out_status_quality),
                                     qualified(ddid::func1_AI_out_status_limit), member(ddid::func1_short, "alarm_sum")};
constexpr MenuEntry kDisplayIn[] = {qualified(ddid::func1_AI_simulation_enabled)};
// Dialog holding the input and output simulation pages, each with its own row in kMenus.
constexpr MenuEntry kSimulationDialog[] = {item(ddid::Page_simulation_input_func1),
                                           item(ddid::Page_simulation_output_func1)};
constexpr MenuEntry kSimulationInput[] = {item(ddid::func1_AI_simulation_enabled),
                                          item(ddid::Group_simulate_input_func1)};
// Value before its status here, while read_func1_AI_simulate puts the status byte first; menu
// order need not follow command order.
constexpr MenuEntry kSimulateInput[] = {item(ddid::func1_AI_simulate_value), item(ddid::func1_AI_simulate_status_quality),
                                        item(ddid::func1_AI_simulate_status_limit)};
constexpr MenuEntry kSimulationOutput[] = {item(ddid::func1_AI_target_mode), item(ddid::func1_AI_actual_mode),
                                           item(ddid::Group_simulate_output_func1)};
constexpr MenuEntry kSimulateOutput[] = {item(ddid::func1_AI_out_value), item(ddid::func1_AI_out_status_quality),
                                         item(ddid::func1_AI_out_status_limit)};

// Every menu row is made through this with DDA_OFFLINE and a label; help and entries are chained
// on by each caller in kMenus.
constexpr MenuRow page(std::int32_t id, const char* label) { return MenuRow(id, DDA_OFFLINE).label(label); }

// Pages refer to each other by id: each menu id used here as an entry, such as
// Group_display_func1_out in kDisplayPage, has its own row in this table. The four alarm pages
// instantiate kAlarmPage with the record's first id and its limit.
constexpr MenuRow kMenus[] = {
    page(ddid::Val_func1_out_display, kBlockLabel).help(kOutputValueHelp).entries(kOutDisplay),
    page(ddid::BarVal_out_display_func1, kOutputValue).help(kOutputValueHelp).entries(kOutBar),
    page(ddid::Page_diagnosis_func1, kBlockLabel).entries(kDiagnosis),
    page(ddid::OnlineWindow_S_alarm_func1, kBlockLabel).entries(kAlarmWindow),
    page(ddid::OnlineWindow_M_alarm_func1, kBlockLabel).entries(kAlarmWindow),
    page(ddid::Page_alarm_overview_func1,
         "Overview  |de|\xDC" "bersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis")
        .help(sharedtext::kAlarmOverviewHelp)
        .entries(kAlarmOverview),
    page(ddid::Page_alarm_hi_hi_alm_func1, kUpperAlarm)
        .entries(kAlarmPage<ddid::func1_AI_hi_hi_alm_unacknowledged, ddid::func1_AI_hi_hi_lim>),
    page(ddid::Page_alarm_hi_alm_func1, kUpperWarning)
        .entries(kAlarmPage<ddid::func1_AI_hi_alm_unacknowledged, ddid::func1_AI_hi_lim>),
    page(ddid::Page_alarm_lo_alm_func1, kLowerWarning)
        .entries(kAlarmPage<ddid::func1_AI_lo_alm_unacknowledged, ddid::func1_AI_lo_lim>),
    page(ddid::Page_alarm_lo_lo_alm_func1, kLowerAlarm)
        .entries(kAlarmPage<ddid::func1_AI_lo_lo_alm_unacknowledged, ddid::func1_AI_lo_lo_lim>),
    page(ddid::Page_alarm_sum_func1, kAlarmSummary).entries(kAlarmSum),
    page(ddid::Page_display_func1, kBlockLabel).entries(kDisplayPage),
    page(ddid::Group_display_func1, kBlockLabel).entries(kDisplayGroup),
    page(ddid::Group_display_func1_out, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida").entries(kDisplayOut),
    page(ddid::Group_display_func1_in, "Input  |de|Eingang  |fr|Entr\xE9" "e  |it|Ingresso  |es|Entrada")
        .entries(kDisplayIn),
    page(ddid::OnlineDialog_simulation_func1, kBlockLabel).entries(kSimulationDialog),
    page(ddid::Page_simulation_input_func1,
         "Simulation (Measured Value)  |de|Simulation (Me\xDFwert)  |fr|Simulation (Valeur de mesure)  "
         "|it|Simulazione (valore di misura)  |es|Simulaci\xF3n (valor medido)")
        .entries(kSimulationInput),
    page(ddid::Group_simulate_input_func1, kSimulationValue).entries(kSimulateInput),
    page(ddid::Page_simulation_output_func1,
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
         "|es|Simulaci\xF3n (salida)")
        .entries(kSimulationOutput),
    page(ddid::Group_simulate_output_func1, kOutputValue).entries(kSimulateOutput),
};

}  // namespace

// Publishes the twenty menu rows.
const family::MenuRows ddrows::analog_input_pages{kMenus};
