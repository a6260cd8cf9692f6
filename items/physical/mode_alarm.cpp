// The physical block's mode parameters, state-alarm sums and revision texts:
// constant descriptions of device values. The permitted mode offers the mode
// table as bits, the other three modes as values.
#include "block_header.h"
#include "item_ids.h"
#include "row_index.h"
#include "block_modes.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::parameter;
using blockmodes::kAlarms;
using blockmodes::kAuto;
using blockmodes::kModes;

namespace {

// Builds one of the four mode variables: a one-byte value made through blockheader::parameter,
// with rows kModes, maxEnum(0) and default kAuto. The caller chooses the type. The permitted mode
// is passed DDV_BIT_ENUMERATED, so it reads the kModes rows as bits, while the other three read
// them as single values. The function sets no access, so each caller must add read or readWrite
// itself, along with any extra classes.
constexpr VariableRow mode(std::int32_t id, enumDDVariableType type, const char* label, const char* help) {
    return parameter(id, type, 1, label, help).maxEnum(0).defaults(Value::integer(kAuto)).rows(kModes);
}

// Builds one of the four state-alarm sums: a two-byte, bit-enumerated, read-only value over
// kAlarms, dynamic and contained, with default 0, so no bit is set until a read fills it. The four
// are read together by read_phys_alarm at index 7, in the order they stand in kVariables.
constexpr VariableRow alarmSum(std::int32_t id, const char* label, const char* help) {
    return parameter(id, DDV_BIT_ENUMERATED, 2, label, help)
        .classes(ddclass::kDynamic, ddclass::kContained)
        .maxEnum(0)
        .defaults(Value::integer(0))
        .rows(kAlarms)
        .read();
}

// Builds a sixteen-character read-only revision string with default "1", used for the software
// revision at index 8 and the hardware revision at index 9. The same index 8 is also read as six
// one-byte characters plus a ten-character rest, which makes sixteen bytes, by
// read_phys_software_rev_numeric.
constexpr VariableRow revision(std::int32_t id, const char* label, const char* help) {
    return parameter(id, DDV_STRING, 16, label, help).defaults(Value::text("1")).read();
}

// Ten rows: four modes, four alarm sums and two revisions. Only the target mode is read-write,
// matching write_phys_target_mode at index 5. Actual, permitted and normal mode are read-only and
// arrive in one command at index 6, in that order. Only the actual mode also gets the dynamic
// class, since the block sets it. Each help gives English first, then German, French, Italian and
// Spanish after "|de|", "|fr|", "|it|" and "|es|". The English texts keep their runs of three
// blanks.
constexpr VariableRow kVariables[] = {
    mode(ddid::phys_target_mode, DDV_ENUMERATED,
         blockmodes::kTargetModeLabel,
         "Defines the target mode of the block."
         "  |de|Legt den Zielmodus des Blocks fest."
         "  |fr|D\xE9" "finit le mode cible du bloc."
         "  |it|Definisce il modo di destinazione del blocco."
         "  |es|Define el modo de destino del bloque.")
        .readWrite(),
    mode(ddid::phys_actual_mode, DDV_ENUMERATED,
         blockmodes::kActualModeLabel,
         "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block."
         "  |de|Das Attribut aktueller Modus gibt den Betriebsmodus wieder, den der Block erreichen kann. Der Vergleich von aktuellem Modus und Zielmodus zeigt, ob das Ziel erreicht wurde. Der aktuelle Modus wird vom Block gesetzt."
         "  |fr|L'attribut mode actuel refl\xE8te le mode de fonctionnement que le bloc peut atteindre. La comparaison du mode actuel avec le mode cible indique si la cible a \xE9t\xE9 atteinte. Le mode actuel est d\xE9" "fini par le bloc."
         "  |it|L'attributo modo attuale indica il modo di funzionamento che il blocco \xE8 in grado di raggiungere. Il confronto tra il modo attuale e quello di destinazione indica se la destinazione \xE8 stata raggiunta. Il modo attuale viene impostato dal blocco."
         "  |es|El atributo modo actual refleja el modo de funcionamiento que el bloque puede alcanzar. La comparaci\xF3n del modo actual con el de destino indica si se ha alcanzado el destino. El modo actual lo establece el bloque.")
        .classes(ddclass::kDynamic, ddclass::kContained)
        .read(),
    mode(ddid::phys_permitted_mode, DDV_BIT_ENUMERATED,
         blockmodes::kPermittedModeLabel,
         "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block."
         "  |de|Das Attribut erlaubter Modus ist der Teil des Modusparameters, der angibt, welche Betriebsmodi f\xFCr den Block zul\xE4ssig sind."
         "  |fr|L'attribut mode autoris\xE9 est la partie du param\xE8tre de mode qui indique quels modes de fonctionnement sont autoris\xE9s pour le bloc."
         "  |it|L'attributo modo permesso \xE8 la parte del parametro di modo che indica quali modi di funzionamento sono consentiti per il blocco."
         "  |es|El atributo modo permitido es la parte del par\xE1metro de modo que indica qu\xE9 modos de funcionamiento est\xE1n permitidos para el bloque.")
        .read(),
    mode(ddid::phys_normal_mode, DDV_ENUMERATED,
         blockmodes::kNormalModeLabel,
         "To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block."
         "  |de|Damit der Bediener unter den verf\xFCgbaren Betriebsmodi den normalen ausw\xE4hlen kann, enth\xE4lt der Modusparameter das Attribut Normalmodus. Eine Bedienoberfl\xE4" "che kann es nutzen, um den Bediener beim Einstellen des Betriebsmodus eines Blocks zu f\xFChren. Der Normalmodus ist der gew\xFCnschte Betriebsmodus des Blocks."
         "  |fr|Pour aider l'op\xE9rateur \xE0 choisir le mode de fonctionnement normal parmi les modes disponibles, le param\xE8tre de mode comporte un attribut mode normal. Une application d'interface utilisateur peut s'en servir pour guider l'op\xE9rateur lors du r\xE9glage du mode de fonctionnement d'un bloc. Le mode normal est le mode de fonctionnement souhait\xE9 du bloc."
         "  |it|Per aiutare l'operatore a scegliere il modo di funzionamento normale tra quelli disponibili, il parametro di modo contiene un attributo modo normale. Un'applicazione di interfaccia utente pu\xF2 utilizzarlo per guidare l'operatore nell'impostazione del modo di funzionamento di un blocco. Il modo normale \xE8 il modo di funzionamento desiderato del blocco."
         "  |es|Para ayudar al operador a seleccionar el modo de funcionamiento normal entre los disponibles, el par\xE1metro de modo incluye un atributo modo normal. Una aplicaci\xF3n de interfaz de usuario puede utilizarlo para guiar al operador al ajustar el modo de funcionamiento de un bloque. El modo normal es el modo de funcionamiento deseado del bloque.")
        .read(),
    alarmSum(ddid::phys_current_state_alarm_sum,
             blockmodes::kCurrentAlarmSumLabel,
             "The alarm sum of the current alarm state."
             "  |de|Der Summenalarm des aktuellen Alarmzustands."
             "  |fr|L'alarme group\xE9" "e de l'\xE9tat d'alarme actuel."
             "  |it|L'allarme cumulativo dello stato di allarme attuale."
             "  |es|La alarma agrupada del estado de alarma actual."),
    alarmSum(ddid::phys_unacknowledged_state_alarm_sum,
             blockmodes::kUnacknowledgedAlarmSumLabel,
             "The alarm sum of the unacknowledged alarm state."
             "  |de|Der Summenalarm des unquittierten Alarmzustands."
             "  |fr|L'alarme group\xE9" "e de l'\xE9tat d'alarme non acquitt\xE9."
             "  |it|L'allarme cumulativo dello stato di allarme non confermato."
             "  |es|La alarma agrupada del estado de alarma sin confirmar."),
    alarmSum(ddid::phys_unreported_state_alarm_sum,
             blockmodes::kUnreportedAlarmSumLabel,
             "The alarm sum of the unreported alarm state."
             "  |de|Der Summenalarm des ungemeldeten Alarmzustands."
             "  |fr|L'alarme group\xE9" "e de l'\xE9tat d'alarme non signal\xE9."
             "  |it|L'allarme cumulativo dello stato di allarme non segnalato."
             "  |es|La alarma agrupada del estado de alarma no declarado."),
    alarmSum(ddid::phys_disabled_state_alarm_sum,
             blockmodes::kDisabledAlarmSumLabel,
             "The alarm sum of the disabled alarm state."
             "  |de|Der Summenalarm des deaktivierten Alarmzustands."
             "  |fr|L'alarme group\xE9" "e de l'\xE9tat d'alarme d\xE9sactiv\xE9."
             "  |it|L'allarme cumulativo dello stato di allarme disattivato."
             "  |es|La alarma agrupada del estado de alarma desactivado."),
    revision(ddid::phys_software_rev,
             "Software Revision  |de|Software-Revision  |fr|R\xE9vision logiciel  |it|Versione software  |es|Revisi\xF3n de software",
             "This revision corresponds to the software or firmware that is embedded   in the Field Device."
             "  |de|Diese Revision entspricht der im Feldger\xE4t eingebetteten Software oder Firmware."
             "  |fr|Cette r\xE9vision correspond au logiciel ou au micrologiciel int\xE9gr\xE9 dans l'appareil de terrain."
             "  |it|Questa revisione corrisponde al software o al firmware integrato nell'apparecchio da campo."
             "  |es|Esta revisi\xF3n corresponde al software o firmware integrado en el aparato de campo."),
    revision(ddid::phys_hardware_rev,
             "Hardware Revision  |de|Hardware-Revision  |fr|R\xE9vision mat\xE9riel  |it|Versione hardware  |es|Revisi\xF3n de hardware",
             "Revision that corresponds to the electronics hardware of the Field Device."
             "  |de|Revision, die der Elektronik-Hardware des Feldger\xE4ts entspricht."
             "  |fr|R\xE9vision correspondant au mat\xE9riel \xE9lectronique de l'appareil de terrain."
             "  |it|Revisione corrispondente all'hardware elettronico dell'apparecchio da campo."
             "  |es|Revisi\xF3n correspondiente al hardware electr\xF3nico del aparato de campo."),
};

}  // namespace

// Exposes the ten rows under ddrows; kVariables itself stays in the anonymous namespace.
const family::VariableRows ddrows::physical_mode_alarm{kVariables};
