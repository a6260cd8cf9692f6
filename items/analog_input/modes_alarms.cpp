// The block's filter time and channel, its mode parameter (target, actual,
// permitted and normal mode), its alarm summary (current, unacknowledged,
// unreported and disabled states of the limit alarms) and its batch
// parameter. None depends on another value.
#include "block_header.h"
#include "block_modes.h"
#include "item_ids.h"
#include "row_index.h"
#include "status_rows.h"
#include "texts.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::parameter;
using namespace analoginput;
using namespace blockmodes;

namespace {

// The channel's only selectable value. The channel row's maxEnum of 273 equals it.
constexpr EnumRow kChannel[] = {{273, "pv"}};

// The function block knows AUTO, MAN and out of service only.
constexpr auto kBlockModes = compose<3>({blockmodes::kModes}, {0x02, 0x20});

// Four distinct single bits, one for each limit alarm or warning, plus one row taken from
// blockmodes::kAlarms. Because they are separate bits, several can be set together in the two-byte
// bit-enumerated summaries. The summaries' maxEnum of 0x8000 lies above all four limit bits.
constexpr EnumRow kAlarmBits[] = {
    {0x0200, kUpperAlarmBit},  {0x0400, kUpperWarningBit}, {0x0800, kLowerAlarmBit},
    {0x1000, kLowerWarningBit}, blockmodes::kAlarms[1],
};

// Shared builder for the four mode parameters: a one-byte value whose rows are the three modes of
// kBlockModes, defaulting to blockmodes::kAuto. It sets no access, so each caller adds its own.
// Only the target mode gets readWrite; the actual, permitted and normal modes are read only.
constexpr VariableRow mode(std::int32_t id, enumDDVariableType type, const char* label, const char* help) {
    // maxEnum(0) is given here, as for the other enumerations of this block that list their rows.
    // The channel row instead carries the value of its one row.
    return parameter(id, type, 1, label, help).maxEnum(0).defaults(Value::integer(blockmodes::kAuto)).rows(kBlockModes);
}

// All four alarm summaries share width, rows, classes and access. Each is dynamic and contained
// and is only read, so none is writable through these rows.
constexpr VariableRow alarmSum(std::int32_t id, const char* label, const char* help) {
    return VariableRow(id, DDV_BIT_ENUMERATED, 2)
        .label(label).help(help).classes(ddclass::kDynamic, ddclass::kContained).maxEnum(0x8000).rows(kAlarmBits)
        .read();
}

// Batch parameters are unsigned values of the given byte size. They start at 0 and can be read and
// written. batch_id is four bytes wide; unit, operation and phase are two.
constexpr VariableRow batch(std::int32_t id, std::int32_t size, const char* label, const char* help) {
    return parameter(id, DDV_UNSIGNED, size, label, help).defaults(Value::integer(0)).readWrite();
}

// The filter time is a float whose default is given as the integer 1. Its range runs from the real
// 0.0 to the integer 300, shown in the unit "s". Of the modes, only the actual mode is classed
// dynamic, like the alarm summaries. The permitted mode alone is bit-enumerated over the same
// three mode rows, so it can mark several modes at once; the other modes each hold one.
constexpr VariableRow kVariables[] = {
    parameter(ddid::func1_AI_pv_ftime, DDV_FLOAT, 0,
              "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  "
              "|it|Costante tempo filtro  |es|Constante de periodo de filtro",
              "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% "
              "resulting from a jump at the filter   input. The engineering unit of this parameter is always seconds."
              "  |de|Dieser Parameter enth\xE4lt die Zeitkonstante f\xFCr den Anstieg des Ausgangs auf 63,21 % nach "
              "einem Sprung am Filtereingang. Die Einheit dieses Parameters ist immer Sekunden."
              "  |fr|Ce param\xE8tre contient la constante de temps de mont\xE9" "e de la sortie jusqu'\xE0 63,21 % "
              "apr\xE8s un saut \xE0 l'entr\xE9" "e du filtre. L'unit\xE9 de ce param\xE8tre est toujours la seconde."
              "  |it|Questo parametro contiene la costante di tempo per la salita dell'uscita fino al 63,21 % dopo "
              "un salto all'ingresso del filtro. L'unit\xE0 di questo parametro \xE8 sempre il secondo."
              "  |es|Este par\xE1metro contiene la constante de tiempo de subida de la salida hasta el 63,21 % tras "
              "un salto en la entrada del filtro. La unidad de este par\xE1metro es siempre el segundo.")
        .defaults(Value::integer(1)).range(family::Bound::of(Value::real(0.0)), family::Bound::of(Value::integer(300)))
        .unit("s").readWrite(),
    parameter(ddid::func1_AI_channel, DDV_ENUMERATED, 2, "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal",
              "The number of the channel that is connected to this function   block. It defines the associated "
              "transducer block."
              "  |de|Die Nummer des Kanals, der mit diesem Funktionsblock verbunden ist. Sie legt den zugeh\xF6rigen "
              "Transducer Block fest."
              "  |fr|Le num\xE9ro de la voie reli\xE9" "e \xE0 ce bloc de fonction. Il d\xE9" "finit le bloc "
              "transducteur associ\xE9."
              "  |it|Il numero del canale collegato a questo blocco funzionale. Definisce il blocco trasduttore "
              "associato."
              "  |es|El n\xFAmero del canal conectado a este bloque de funci\xF3n. Define el bloque transductor "
              "asociado.")
        .maxEnum(273).rows(kChannel).readWrite(),
    mode(ddid::func1_AI_target_mode, DDV_ENUMERATED, kTargetModeLabel, kTargetModeHelp).readWrite(),
    mode(ddid::func1_AI_actual_mode, DDV_ENUMERATED, kActualModeLabel, kActualModeHelp)
        .classes(ddclass::kDynamic, ddclass::kContained).read(),
    mode(ddid::func1_AI_permitted_mode, DDV_BIT_ENUMERATED, kPermittedModeLabel, kPermittedModeHelp).read(),
    mode(ddid::func1_AI_normal_mode, DDV_ENUMERATED, kNormalModeLabel, kNormalModeHelp).read(),
    alarmSum(ddid::func1_AI_current_state_alarm_sum, kCurrentAlarmSumLabel, kCurrentAlarmSumHelp),
    alarmSum(ddid::func1_AI_unacknowledged_state_alarm_sum, kUnacknowledgedAlarmSumLabel, kUnacknowledgedAlarmSumHelp),
    alarmSum(ddid::func1_AI_unreported_state_alarm_sum, kUnreportedAlarmSumLabel, kUnreportedAlarmSumHelp),
    alarmSum(ddid::func1_AI_disabled_state_alarm_sum, kDisabledAlarmSumLabel, kDisabledAlarmSumHelp),
    batch(ddid::func1_AI_batch_id, 4, "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
          "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms "
          "...) to the batch."
          "  |de|Kennzeichnet eine bestimmte Charge, damit ger\xE4tebezogene Informationen (z. B. Fehler, Alarme "
          "...) der Charge zugeordnet werden k\xF6nnen."
          "  |fr|Identifie un lot donn\xE9 pour permettre d'y associer des informations li\xE9" "es \xE0 "
          "l'\xE9quipement (p. ex. d\xE9" "fauts, alarmes ...)."
          "  |it|Identifica un determinato lotto per consentire di associarvi informazioni relative "
          "all'apparecchiatura (p. es. guasti, allarmi ...)."
          "  |es|Identifica un lote determinado para poder asignarle informaci\xF3n relativa al equipo (p. ej. "
          "fallos, alarmas ...)."),
    batch(ddid::func1_AI_batch_unit, 2, "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
          "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, "
          "drier)."
          "  |de|Kennzeichnet die aktive Teilrezeptprozedur des Steuerrezepts oder die zugeh\xF6rige Teilanlage "
          "(z. B. Reaktor, Zentrifuge, Trockner)."
          "  |fr|Identifie la proc\xE9" "dure d'unit\xE9 active de la recette de commande ou l'unit\xE9 associ\xE9" "e "
          "(p. ex. r\xE9" "acteur, centrifugeuse, s\xE9" "choir)."
          "  |it|Identifica la procedura di unit\xE0 attiva della ricetta di controllo o l'unit\xE0 associata "
          "(p. es. reattore, centrifuga, essiccatore)."
          "  |es|Identifica el procedimiento de unidad activo de la receta de control o la unidad asociada (p. "
          "ej. reactor, centr\xED" "fuga, secador)."),
    batch(ddid::func1_AI_batch_operation, 2,
          "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
          "Identifies the active Control Recipe Operation."
          "  |de|Kennzeichnet die aktive Grundoperation des Steuerrezepts."
          "  |fr|Identifie l'op\xE9ration active de la recette de commande."
          "  |it|Identifica l'operazione attiva della ricetta di controllo."
          "  |es|Identifica la operaci\xF3n activa de la receta de control."),
    batch(ddid::func1_AI_batch_phase, 2, "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
          "Identifies the active Control Recipe Phase."
          "  |de|Kennzeichnet die aktive Phase des Steuerrezepts."
          "  |fr|Identifie la phase active de la recette de commande."
          "  |it|Identifica la fase attiva della ricetta di controllo."
          "  |es|Identifica la fase activa de la receta de control."),
};

}  // namespace

// Exposes all fourteen rows as one set: filter time, channel, four modes, four alarm summaries and
// four batch parameters.
const family::VariableRows ddrows::analog_input_modes_alarms{kVariables};
