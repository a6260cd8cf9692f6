// The block's four limits on its output value and their one hysteresis. The
// limits form a chain, each bounded by its neighbours' current values and the
// outer two by +-3.4e38; the hysteresis defaults to a hundredth of the output
// span. After each edit the check method keeps the hysteresis below the
// distance of the two alarm limits.
#include <cmath>
#include <vector>

#include "display_format.h"
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"
#include "texts.h"

using family::ActionKind;
using family::Bound;
using family::Difference;
using family::MethodOrder;
using family::MethodRow;
using family::Value;
using family::VariableRow;
using namespace analoginput;

namespace {

// Not the largest float: the description's own bound, as a double.
constexpr double kOuterLimit = 3.4e38;

// Every one of the five is checked by the method after an edit.
template <std::int32_t Id>
constexpr VariableRow limitSetting(const char* label, const char* help) {
    // Every limit row is a contained float that can be read and written. It is displayed with the
    // format ownValueFormat builds for this same id. After each edit it runs
    // method_check_func1_AI_alarm_hys, which is kCheck below. Passing the id as a template
    // argument hands ownValueFormat a constant.
    return VariableRow(Id, DDV_FLOAT)
        .label(label).help(help).classes(ddclass::kContained).format(ownValueFormat<Id>()).readWrite()
        .action(ActionKind::PostEdit, ddid::method_check_func1_AI_alarm_hys);
}

// The ranges chain the four limits. hi_hi_lim lies between the current hi_lim and +3.4e38. hi_lim
// lies between the current hi_hi_lim, given first as the maximum, and lo_lim. lo_lim lies between
// hi_lim and lo_lo_lim. lo_lo_lim lies between -3.4e38 and lo_lim. Both upper limits default to
// +3.4e38 and both lower ones to -3.4e38, so fresh values already meet every bound. With the
// output scale defaults of 0 and 1, the hysteresis starts at 0.01.
constexpr VariableRow kVariables[] = {
    limitSetting<ddid::func1_AI_alarm_hys>(
        "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hyst\xE9r\xE8se   |it|Isteresi valore limite  "
        "|es|Valor l\xEDmite de la hist\xE9resis",
        "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value "
        "exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   "
        "alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the "
        "warnings."
        "  |de|Hysterese in der technischen Einheit der Ausgangsskalierung. Ein Alarm tritt auf, wenn ein Wert eine "
        "obere Grenze \xFC" "berschreitet. Der Alarm bleibt bestehen, bis der Wert unter die Grenze abz\xFCglich der "
        "Hysterese f\xE4llt. F\xFCr untere Grenzen gilt die umgekehrte Richtung. Die Hysterese gilt auch f\xFCr die "
        "Warnungen."
        "  |fr|Hyst\xE9r\xE8se exprim\xE9" "e dans l'unit\xE9 de l'\xE9" "chelle de sortie. Une alarme se produit "
        "lorsqu'une valeur d\xE9passe une limite sup\xE9rieure. L'alarme reste active jusqu'\xE0 ce que la valeur "
        "descende sous la limite moins l'hyst\xE9r\xE8se. Le sens est invers\xE9 pour les limites inf\xE9rieures. "
        "L'hyst\xE9r\xE8se vaut aussi pour les avertissements."
        "  |it|Isteresi espressa nell'unit\xE0 della scala di uscita. Un allarme si verifica quando un valore supera "
        "un limite superiore. L'allarme resta attivo finch\xE9 il valore non scende sotto il limite meno l'isteresi. "
        "Per i limiti inferiori la direzione \xE8 invertita. L'isteresi vale anche per gli avvisi."
        "  |es|Hist\xE9resis expresada en la unidad de la escala de salida. Se produce una alarma cuando un valor "
        "supera un l\xEDmite superior. La alarma se mantiene hasta que el valor baja del l\xEDmite menos la "
        "hist\xE9resis. Para los l\xEDmites inferiores el sentido es el inverso. La hist\xE9resis vale tambi\xE9n para "
        "las advertencias.")
        .defaults(Difference{ddid::func1_AI_out_upper_range_value, ddid::func1_AI_out_lower_range_value, 100}),
    limitSetting<ddid::func1_AI_hi_hi_lim>(
        kUpperAlarm,
        "The setting for the upper alarm limit in engineering units"
        "  |de|Der Wert der oberen Alarmgrenze in technischer Einheit"
        "  |fr|Valeur de la limite d'alarme sup\xE9rieure en unit\xE9 physique"
        "  |it|Valore del limite superiore di allarme in unit\xE0 ingegneristiche"
        "  |es|Valor del l\xEDmite superior de alarma en unidades t\xE9" "cnicas")
        .defaults(Value::real(kOuterLimit))
        .range(Bound::current(ddid::func1_AI_hi_lim), Bound::of(Value::real(kOuterLimit))),
    limitSetting<ddid::func1_AI_hi_lim>(
        kUpperWarning,
        "The setting for the upper warning limit in engineering units"
        "  |de|Der Wert der oberen Warngrenze in technischer Einheit"
        "  |fr|Valeur de la limite d'avertissement sup\xE9rieure en unit\xE9 physique"
        "  |it|Valore del limite superiore di avviso in unit\xE0 ingegneristiche"
        "  |es|Valor del l\xEDmite superior de advertencia en unidades t\xE9" "cnicas")
        .defaults(Value::real(kOuterLimit))
        .rangeMaxFirst(Bound::current(ddid::func1_AI_hi_hi_lim), Bound::current(ddid::func1_AI_lo_lim)),
    limitSetting<ddid::func1_AI_lo_lim>(
        kLowerWarning,
        "The setting for the lower warning limit in engineering units"
        "  |de|Der Wert der unteren Warngrenze in technischer Einheit"
        "  |fr|Valeur de la limite d'avertissement inf\xE9rieure en unit\xE9 physique"
        "  |it|Valore del limite inferiore di avviso in unit\xE0 ingegneristiche"
        "  |es|Valor del l\xEDmite inferior de advertencia en unidades t\xE9" "cnicas")
        .defaults(Value::real(-kOuterLimit))
        .rangeMaxFirst(Bound::current(ddid::func1_AI_hi_lim), Bound::current(ddid::func1_AI_lo_lo_lim)),
    limitSetting<ddid::func1_AI_lo_lo_lim>(
        kLowerAlarm,
        "The setting for the lower alarm limit in engineering units"
        "  |de|Der Wert der unteren Alarmgrenze in technischer Einheit"
        "  |fr|Valeur de la limite d'alarme inf\xE9rieure en unit\xE9 physique"
        "  |it|Valore del limite inferiore di allarme in unit\xE0 ingegneristiche"
        "  |es|Valor del l\xEDmite inferior de alarma en unidades t\xE9" "cnicas")
        .defaults(Value::real(-kOuterLimit))
        .range(Bound::of(Value::real(-kOuterLimit)), Bound::current(ddid::func1_AI_lo_lim)),
};

// Passed to run.acknowledge only after checkAlarmHysteresis has replaced the hysteresis. The
// English text comes first, and each further language follows its |xx| marker, as in the labels.
constexpr char kHysteresisInvalid[] =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value."
    "  |de|Die Hysterese des Fehlersignals ist ung\xFCltig und wird auf 5 Prozent des Alarmgrenzwerts gesetzt."
    "  |fr|L'hyst\xE9r\xE8se du signal d'erreur n'est pas valable et sera r\xE9gl\xE9" "e \xE0 5 pour cent de la "
    "valeur limite d'alarme."
    "  |it|L'isteresi del segnale di errore non \xE8 valida e verr\xE0 impostata al 5 percento del valore limite "
    "di allarme."
    "  |es|La hist\xE9resis de la se\xF1" "al de error no es v\xE1lida y se ajustar\xE1 al 5 por ciento del valor "
    "l\xEDmite de alarma.";

// A hysteresis must be at least 0 and below the distance of the alarm
// limits; otherwise it becomes 5 % of that distance and the user is told.
void checkAlarmHysteresis(MethodRun& run) {
    const float hi_hi_lim = run.getFloatValue(ddid::func1_AI_hi_hi_lim);
    const float lo_lo_lim = run.getFloatValue(ddid::func1_AI_lo_lo_lim);
    // The float distance is made positive, so the check does not rely on hi_hi_lim lying above
    // lo_lo_lim. With the defaults +3.4e38 and -3.4e38, this float subtraction overflows to
    // infinity, so the double path below yields 6.8e38.
    float fDiff = hi_hi_lim - lo_lo_lim;
    const float hyst = run.getFloatValue(ddid::func1_AI_alarm_hys);
    if (fDiff < 0) fDiff = -fDiff;
    // Limits the host cannot give as numbers leave the hysteresis alone.
    if (!std::isfinite(hi_hi_lim) || !std::isfinite(lo_lo_lim)) return;
    // Two finite limits far apart overflow a float distance; the double one
    // keeps the check and the replacement finite.
    const double distance =
        std::isfinite(fDiff) ? fDiff : std::fabs(static_cast<double>(hi_hi_lim) - static_cast<double>(lo_lo_lim));
    // Only a negative hysteresis, or one that reaches the distance, goes on to be replaced.
    // Example: limits 100 and 20 give a distance of 80. A hysteresis of 90 or -1 is replaced,
    // while 79.9 stays. A NaN hysteresis fails both comparisons and is left unchanged.
    if (!(hyst < 0 || hyst >= distance)) return;
    // The replacement is computed in double and then narrowed. A distance of 80 gives 4. The
    // largest distance of 6.8e38 gives 3.4e37, which still fits a float.
    const float hyst_new = static_cast<float>(distance * 0.05);
    // The new value is written before the acknowledgement, and nothing here depends on that call's
    // outcome.
    run.putFloatValue(ddid::func1_AI_alarm_hys, hyst_new);
    // The ids run.getItemId returns for the hysteresis and the output unit go with the message as
    // one list local named var_id.
    std::vector<std::int32_t> var_id(2);
    var_id[0] = run.getItemId(ddid::func1_AI_alarm_hys);
    var_id[1] = run.getItemId(ddid::func1_AI_out_unit);
    // The message also receives both limits, the old and new hysteresis, and fDiff as named real
    // locals. fDiff is the float distance, which is infinite whenever the double distance was
    // used.
    run.acknowledge(kHysteresisInvalid,
                    {MethodLocal::real("hi_hi_lim", hi_hi_lim), MethodLocal::real("lo_lo_lim", lo_lo_lim),
                     MethodLocal::real("hyst", hyst), MethodLocal::real("hyst_new", hyst_new),
                     MethodLocal::real("fDiff", fDiff), MethodLocal::ids("var_id", var_id)});
}

// The method each limit row names as its post-edit action. It is marked DDA_OFFLINE, has the
// method-service class and uses the LabelAccessClass order.
constexpr MethodRow kCheck = MethodRow(ddid::method_check_func1_AI_alarm_hys, DDA_OFFLINE, ddclass::kMethodService)
                                 .order(MethodOrder::LabelAccessClass).body(checkAlarmHysteresis);

}  // namespace

// Exposes the five limit variables and, as a separate set, the single check method.
const family::VariableRows ddrows::analog_input_limits{kVariables};
const family::MethodRows ddrows::analog_input_hysteresis_check{kCheck};
