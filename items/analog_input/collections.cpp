// The block's collections: they let a page show a block value under a
// member's own description (the alarm overview, the output group).
#include "block_modes.h"
#include "item_ids.h"
#include "row_index.h"
#include "texts.h"

using family::CollectionMember;
using family::CollectionRow;
using namespace analoginput;

namespace {

// Four block values shown under the block's own label; each quoted name is the key that member()
// in display_menus.cpp picks a member by.
constexpr CollectionMember kFunc1[] = {
    {"actual_mode", ddid::func1_AI_actual_mode, kBlockLabel},
    {"simulation_enabled", ddid::func1_AI_simulation_enabled, kBlockLabel},
    {"out", ddid::func1_AI_out_value, kBlockLabel},
    {"simulate_value", ddid::func1_AI_simulate_value, kBlockLabel},
};

// Single member alarm_sum, which kDisplayOut picks as member(ddid::func1_short, "alarm_sum") to
// show the current alarm sum under kAlarmSummary.
constexpr CollectionMember kFunc1Short[] = {
    {"alarm_sum", ddid::func1_AI_current_state_alarm_sum, kAlarmSummary},
};

// Gives each value its overview wording. kAlarmOverview picks the eight state and value members by
// name, so a key renamed here but not there makes that lookup fail.
constexpr CollectionMember kFunc1Blank[] = {
    {"actual_mode", ddid::func1_AI_actual_mode, blockmodes::kActualModeLabel},
    {"simulation_enabled", ddid::func1_AI_simulation_enabled, kSimulation},
    {"out", ddid::func1_AI_out_value, kOutputValue},
    {"lo_lo_alm_state", ddid::func1_AI_lo_lo_alm_state, kLowerAlarmState},
    {"lo_alm_state", ddid::func1_AI_lo_alm_state, kLowerWarningState},
    {"hi_alm_state", ddid::func1_AI_hi_alm_state, kUpperWarningState},
    {"hi_hi_alm_state", ddid::func1_AI_hi_hi_alm_state, kUpperAlarmState},
    {"lo_lo_alm_value", ddid::func1_AI_lo_lo_alm_value,
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inf\xE9rieure  "
     "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
    {"lo_alm_value", ddid::func1_AI_lo_alm_value,
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement "
     "inf\xE9rieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
    // Two blanks inside the Italian part, as the device shows it.
    {"hi_alm_value", ddid::func1_AI_hi_alm_value,
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement "
     "sup\xE9rieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
    {"hi_hi_alm_value", ddid::func1_AI_hi_hi_alm_value,
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme sup\xE9rieure  "
     "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
};

// Three collections keyed by ddid::func1, func1_short and func1_blank, the ids that member() calls
// in display_menus.cpp name.
constexpr CollectionRow kCollections[] = {
    CollectionRow(ddid::func1).members(kFunc1),
    CollectionRow(ddid::func1_short).members(kFunc1Short),
    CollectionRow(ddid::func1_blank).members(kFunc1Blank),
};

}  // namespace

// Publishes the three collections.
const family::CollectionRows ddrows::analog_input_collections{kCollections};
