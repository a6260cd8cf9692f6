// The four alarm records of the block's limits (upper alarm, upper warning,
// lower warning, lower alarm), five read-only fields each: unacknowledged,
// state, time stamp, subcode and value. The records differ only in their
// texts, so their twenty rows come from one rule.
#include <array>
#include <cstddef>
#include <utility>

#include "block_modes.h"
#include "item_ids.h"
#include "row_index.h"
#include "texts.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using namespace analoginput;

namespace {

// Label of field 0 when warning is false; the two warning records take kUnacknowledgedWarnings
// below instead.
constexpr char kUnacknowledgedAlarms[] =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non valid\xE9" "e  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas";
constexpr char kUnacknowledgedWarnings[] =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non valid\xE9s  |it|Avvisi non confermati  "
    "|es|Advertencias ignoradas";
// Label of field 4 for the upper and lower alarm records; kWarningValue below serves the two
// warning records.
constexpr char kAlarmValue[] =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|es|Valor de salida de la alarma";
constexpr char kWarningValue[] =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  "
    "|es|Valor de salida de advertencia";
// Label of field 2, used by all four records, since no record carries its own time-stamp text.
constexpr char kTimeStamp[] = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora";
constexpr char kTimeStampHelp[] =
    "The time of day when a change in limit state was detected that was   unreported."
    "  |de|Die Uhrzeit, zu der eine noch nicht gemeldete \xC4nderung des Grenzwertzustands erkannt wurde."
    "  |fr|L'heure \xE0 laquelle un changement d'\xE9tat de limite non encore signal\xE9 a \xE9t\xE9 d\xE9tect\xE9."
    "  |it|L'ora in cui \xE8 stata rilevata una variazione dello stato limite non ancora segnalata."
    "  |es|La hora en que se detect\xF3 un cambio del estado l\xEDmite a\xFAn no declarado.";
// Label of field 3, the subcode field of size 2; only its help differs per record, through
// causeHelp.
constexpr char kCause[] = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";
// Row 0 text of the two warning records in kStates; the alarm records take their first state row
// from blockmodes::kAlarms[0] instead.
constexpr char kNoWarning[] =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";

// Per-record inputs to field(): everything else in a field row is fixed by the field's position k
// alone.
struct AlarmRecord {
    std::int32_t first;  // the unacknowledged field; the others follow in record order
    // True selects the warning labels for fields 0 and 4; set for the upper and lower warning
    // records only.
    bool warning;
    // Label of field 1; collections.cpp reuses the same four state texts for the overview's state
    // members.
    const char* stateLabel;
    // Help of field 1; causeHelp and valueHelp below become the help of fields 3 and 4.
    const char* stateHelp;
    const char* causeHelp;
    const char* valueHelp;
};

// The order is upper alarm, upper warning, lower warning, lower alarm. kStates is indexed by the
// same position r, so moving a record here without moving its kStates row gives it another
// record's enumeration. Each first id lies five above the one before, as the static_assert below
// checks.
constexpr AlarmRecord kRecords[] = {
    {ddid::func1_AI_hi_hi_alm_unacknowledged, false, kUpperAlarmState,
     "Status: The status for the upper alarm.  |de|Status: Der Zustand des oberen Alarms.  |fr|Etat : l'\xE9tat de "
     "l'alarme sup\xE9rieure.  |it|Stato: lo stato dell'allarme superiore.  |es|Status: el estado de la alarma "
     "superior.",
     "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache des oberen Alarms.  |fr|Cause : la cause de "
     "l'alarme sup\xE9rieure.  |it|Causa: la causa dell'allarme superiore.  |es|Causa: la causa de la alarma "
     "superior.",
     "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der "
     "Ausgangswert zum Zeitpunkt des oberen Alarms  |fr|Valeur de sortie d'alarme : la valeur de sortie au moment "
     "de l'alarme sup\xE9rieure  |it|Valore di uscita allarme: il valore di uscita al momento dell'allarme "
     "superiore  |es|Valor de salida de la alarma: el valor de salida en el momento de la alarma superior"},
    {ddid::func1_AI_hi_alm_unacknowledged, true, kUpperWarningState,
     "Status: The status for upper warning.  |de|Status: Der Zustand der oberen Warnung.  |fr|Etat : l'\xE9tat de "
     "l'avertissement sup\xE9rieur.  |it|Stato: lo stato dell'avviso superiore.  |es|Status: el estado de la "
     "advertencia superior.",
     "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der oberen Warnung.  |fr|Cause : la cause "
     "de l'avertissement sup\xE9rieur.  |it|Causa: la causa dell'avviso superiore.  |es|Causa: la causa de la "
     "advertencia superior.",
     "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Der "
     "Ausgangswert zum Zeitpunkt der oberen Warnung  |fr|Valeur de sortie d'avertissement : la valeur de sortie au "
     "moment de l'avertissement sup\xE9rieur  |it|Valore di uscita avviso: il valore di uscita al momento "
     "dell'avviso superiore  |es|Valor de salida de advertencia: el valor de salida en el momento de la "
     "advertencia superior"},
    {ddid::func1_AI_lo_alm_unacknowledged, true, kLowerWarningState,
     "Status: The status for lower warning.  |de|Status: Der Zustand der unteren Warnung.  |fr|Etat : l'\xE9tat de "
     "l'avertissement inf\xE9rieur.  |it|Stato: lo stato dell'avviso inferiore.  |es|Status: el estado de la "
     "advertencia inferior.",
     "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der unteren Warnung.  |fr|Cause : la cause "
     "de l'avertissement inf\xE9rieur.  |it|Causa: la causa dell'avviso inferiore.  |es|Causa: la causa de la "
     "advertencia inferior.",
     "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Der "
     "Ausgangswert zum Zeitpunkt der unteren Warnung  |fr|Valeur de sortie d'avertissement : la valeur de sortie "
     "au moment de l'avertissement inf\xE9rieur  |it|Valore di uscita avviso: il valore di uscita al momento "
     "dell'avviso inferiore  |es|Valor de salida de advertencia: el valor de salida en el momento de la "
     "advertencia inferior"},
    {ddid::func1_AI_lo_lo_alm_unacknowledged, false, kLowerAlarmState,
     "Status: The status for the lower alarm.  |de|Status: Der Zustand des unteren Alarms.  |fr|Etat : l'\xE9tat "
     "de l'alarme inf\xE9rieure.  |it|Stato: lo stato dell'allarme inferiore.  |es|Status: el estado de la alarma "
     "inferior.",
     "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache des unteren Alarms.  |fr|Cause : la cause de "
     "l'alarme inf\xE9rieure.  |it|Causa: la causa dell'allarme inferiore.  |es|Causa: la causa de la alarma "
     "inferior.",
     "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Der "
     "Ausgangswert zum Zeitpunkt des unteren Alarms  |fr|Valeur de sortie d'alarme : la valeur de sortie au "
     "moment de l'alarme inf\xE9rieure  |it|Valore di uscita allarme: il valore di uscita al momento "
     "dell'allarme inferiore  |es|Valor de salida de la alarma: el valor de salida en el momento de la alarma "
     "inferior"},
};

// Fields per record: the id step inside a record in field(), and the divisor that splits a flat
// index into record and field in allFields().
constexpr std::size_t kFields = 5;
static_assert(ddid::func1_AI_hi_alm_unacknowledged == ddid::func1_AI_hi_hi_alm_unacknowledged + 5 &&
                  ddid::func1_AI_lo_alm_unacknowledged == ddid::func1_AI_hi_hi_alm_unacknowledged + 10 &&
                  ddid::func1_AI_lo_lo_alm_unacknowledged == ddid::func1_AI_hi_hi_alm_unacknowledged + 15 &&
                  ddid::func1_AI_hi_hi_alm_state == ddid::func1_AI_hi_hi_alm_unacknowledged + 1 &&
                  ddid::func1_AI_lo_lo_alm_value == ddid::func1_AI_lo_lo_alm_unacknowledged + 4,
              "each record's five fields follow one another, the records in a row");

// The state rows of each record: quiet, then its limit raised.
constexpr EnumRow kStates[][2] = {
    {blockmodes::kAlarms[0], {1, kUpperAlarmBit}},
    {{0, kNoWarning}, {1, kUpperWarningBit}},
    {{0, kNoWarning}, {1, kLowerWarningBit}},
    {blockmodes::kAlarms[0], {1, kLowerAlarmBit}},
};

// Field k of record r; every field is a value the device reports.
constexpr VariableRow field(std::size_t r, std::size_t k) {
    // r indexes kRecords and kStates alike; in a constant evaluation an r past the four records is
    // an error rather than a wrong row.
    const AlarmRecord& a = kRecords[r];
    // Example: r = 2, k = 1 gives func1_AI_lo_alm_unacknowledged + 1, the id of the lower
    // warning's state row.
    const std::int32_t id = a.first + static_cast<std::int32_t>(k);
    // Builds what every field shares: read-only, with the dynamic and contained classes. Only
    // type, size, label and help vary from case to case.
    auto fieldRow = [&](enumDDVariableType type, std::int32_t size, const char* label, const char* help) {
        return VariableRow(id, type, size).label(label).help(help).classes(ddclass::kDynamic, ddclass::kContained).read();
    };
    // The cases follow the record order (unacknowledged, state, time stamp, subcode, value), the
    // same order the alarm-record read commands list the members in.
    switch (k) {
    case 0: return fieldRow(DDV_UNSIGNED, 1, a.warning ? kUnacknowledgedWarnings : kUnacknowledgedAlarms, " ");
    // The state defaults to 0 and takes its two rows from kStates[r], the second being 1 with the
    // record's own limit text.
    case 1: return fieldRow(DDV_ENUMERATED, 1, a.stateLabel, a.stateHelp)
                .maxEnum(0).defaults(Value::integer(0)).rows(kStates[r]);
    case 2: return fieldRow(DDV_TIME_STAMP, 0, kTimeStamp, kTimeStampHelp);
    case 3: return fieldRow(DDV_UNSIGNED, 2, kCause, a.causeHelp);
    // Any k from 4 up lands here; allFields() passes only 0 to 4, so this is the float value
    // field. For r = 1, a warning record, the label is kWarningValue.
    default: return fieldRow(DDV_FLOAT, 0, a.warning ? kWarningValue : kAlarmValue, a.valueHelp);
    }
}

// Expands one field(I / kFields, I % kFields) per index at compile time, so the table is built
// with no runtime code.
template <std::size_t... I>
constexpr std::array<VariableRow, sizeof...(I)> allFields(std::index_sequence<I...>) {
    // Example: I = 7 gives record 1, field 2, the upper warning's time stamp; I = 19 gives record
    // 3, field 4, the lower alarm's value.
    return {{field(I / kFields, I % kFields)...}};
}

// 4 records times 5 fields gives 20 rows, in ascending id order by the layout asserted above.
constexpr auto kVariables = allFields(std::make_index_sequence<std::size(kRecords) * kFields>());

}  // namespace

// Publishes the twenty rows under ddrows for the rest of the program.
const family::VariableRows ddrows::analog_input_alarm_records{kVariables};
