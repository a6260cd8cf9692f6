// The transducer block's header parameters: the twelve members of the block
// object record, the static revision, tag, strategy and alert key, the mode
// parameter and the four alarm sums. Modes and alarm bits are the rows every
// block shares; which mode has a default differs from the physical block.
#include "block_modes.h"
#include "item_ids.h"
#include "row_index.h"
#include "block_header.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::kProfileRevisions;
using blockheader::kProfiles;
using blockheader::parameter;

namespace {

// Every parameter built by mode() takes this value as its max enum index, following the rule that
// a mode without a default names its largest value. The actual mode is the one exception: after
// mode() it calls maxEnum(0) again, because it gains a default. The same bound is given to the
// permitted mode, even though that one is bit-enumerated rather than enumerated. If the shared
// mode rows ever gain a larger value, this constant is the single place where the bound for these
// mode parameters would have to follow.
constexpr std::int32_t kOutOfService = 0x80;

// This table has a single row, 3, which is the only value the block-object parameter can label.
// That parameter has no default, so its max enum index is 3, the largest value here. The rest of
// the file follows the same pattern: enumerations with a default use maxEnum(0), and those without
// one name their largest row value. Adding a row with a larger value would therefore also mean
// raising that parameter's maxEnum.
constexpr EnumRow kBlockObject[] = {
    {3, "Transducer Block"
            "  |de|Transducer Block"
            "  |fr|Bloc transducteur"
            "  |it|Blocco trasduttore"
            "  |es|Bloque transductor"},
};
// This table also has a single row, 1. The parent-class parameter defaults to 1, so its default is
// exactly this row. Because it has a default, that parameter uses maxEnum(0) instead of naming the
// largest value. Changing this row's value without also changing the default would leave the
// default with no text to show.
constexpr EnumRow kParentClass[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presi\xF3n"},
};
// The class values are not contiguous. Values 1 to 4 name pressure classes, then the table jumps
// to 250 to 253, and values 5 to 249 have no row, so no text here. The class parameter defaults to
// 4, which is the "Pressure Level Flow" row, so that row must keep its value for the default to
// keep a label. Because it has a default, that parameter uses maxEnum(0) rather than 253, the
// largest value here.
constexpr EnumRow kBlockClass[] = {
    {1, "Differential"
            "  |de|Differenzdruck"
            "  |fr|Pression diff\xE9rentielle"
            "  |it|Pressione differenziale"
            "  |es|Presi\xF3n diferencial"},
    {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presi\xF3n absoluta"},
    {3, "Gage  |de|\xDC" "berdruck  |fr|Pression  |it|Pressione  |es|Sobrepresi\xF3n"},
    {4, "Pressure Level Flow"
            "  |de|Druck F\xFCllstand Durchflu\xDF"
            "  |fr|Pression Niveau D\xE9" "bit"
            "  |it|Pressione livello portata"
            "  |es|Presi\xF3n Nivel Flujo"},
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado"},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
    {253, "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial"},
};

// A mode without a default names its largest value as the max enum index.
constexpr VariableRow mode(std::int32_t id, enumDDVariableType type, const char* label, const char* help) {
    // Each of the four mode parts shares size 1, the shared mode rows and kOutOfService as its
    // bound, while the caller picks the type. The permitted mode is bit-enumerated and the other
    // three are enumerated. Callers add their own access afterwards. The actual mode also adds its
    // classes, maxEnum(0) and the AUTO default, and these later calls in the chain follow what
    // this helper set.
    return parameter(id, type, 1, label, help).maxEnum(kOutOfService).rows(blockmodes::kModes);
}

// Builds each of the four alarm sums: current, unacknowledged, unreported and disabled. Unlike
// mode(), this helper fixes the access itself, so callers pass only an id, a label and a help text
// and add nothing. All four therefore come out read-only, with the same type, size, classes and
// rows, and differ only in id and texts.
constexpr VariableRow alarmSum(std::int32_t id, const char* label, const char* help) {
    // The alarm sums are two-byte bit-enumerations over the shared alarm rows. They are marked
    // dynamic and contained, the same pair of classes the actual mode is given. They default to 0,
    // a value with no bit set. Because that default exists, they use maxEnum(0), matching the
    // file's rule that parameters with a default do not name their largest value.
    return parameter(id, DDV_BIT_ENUMERATED, 2, label, help)
        .classes(ddclass::kDynamic, ddclass::kContained)
        .maxEnum(0)
        .defaults(Value::integer(0))
        .rows(blockmodes::kAlarms)
        .read();
}

// There are 24 rows: the twelve block-object members from reserve to number of view lists, then
// the static revision, tag, strategy and alert key, then the four mode parts, then the four alarm
// sums. Only the tag, strategy, alert key and target mode are read-write; every other row is
// read-only. Defaults are given to the parent class (1), class (4), profile (16385), profile
// revision (768), static revision (0), actual mode (AUTO) and the four alarm sums (0). The tag is
// a 32-byte string, and the DD reference is the only four-byte value here.
constexpr VariableRow kVariables[] = {
    parameter(ddid::trans1_blk_reserve, DDV_UNSIGNED, 1,
              blockheader::kReserveLabel,
              "Parameter is reserved and contains no relevant data."
              "  |de|Parameter ist reserviert und enth\xE4lt keine relevanten Daten."
              "  |fr|Le param\xE8tre est r\xE9serv\xE9 et ne contient pas de donn\xE9" "es importantes."
              "  |it|Questo parametro \xE8 riservato e non contiene dati di rilievo"
              "  |es|El par\xE1metro est\xE1 reservado y no contiene datos relevantes.")
        .read(),
    parameter(ddid::trans1_blk_object, DDV_ENUMERATED, 1,
              blockheader::kObjectLabel,
              "Type of related block."
              "  |de|Typ des entsprechenden Blocks."
              "  |fr|Type du bloc correspondant."
              "  |it|Tipo del relativo blocco."
              "  |es|Tipo del respectivo bloque")
        .maxEnum(3).rows(kBlockObject).read(),
    parameter(ddid::trans1_blk_parent_class, DDV_ENUMERATED, 1,
              blockheader::kParentClassLabel,
              "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.)."
              "  |de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchflu\xDF usw.)."
              "  |fr|Cat\xE9gorie principale : d\xE9" "finit la cat\xE9gorie principale du bloc transmetteur   (pression, temp\xE9rature, d\xE9" "bit, etc.)."
              "  |it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, temperatura, portata etc.)"
              "  |es|Clase principal: define la clase principal del bloque transductor,   (presi\xF3n, temperatura, caudal etc.)")
        .maxEnum(0).defaults(Value::integer(1)).rows(kParentClass).read(),
    parameter(ddid::trans1_blk_class, DDV_ENUMERATED, 1,
              blockheader::kClassLabel,
              "Class: Defines the transducer block class (Differential, Absolute, Gage)."
              "  |de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, \xDC" "berdruck)."
              "  |fr|Cat\xE9gorie : d\xE9" "finit la cat\xE9gorie principale du bloc transmetteur   (pression diff\xE9rentielle, pression absolue, pression)."
              "  |it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione assoluta, sovrapressione)."
              "  |es|Clase: define la clase del bloque transductor (presi\xF3n diferencial,   presi\xF3n absoluta, sobrepresi\xF3n)")
        .maxEnum(0).defaults(Value::integer(4)).rows(kBlockClass).read(),
    parameter(ddid::trans1_blk_dd_reference, DDV_UNSIGNED, 4,
              blockheader::kDdReferenceLabel,
              "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description."
              "  |de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Ger\xE4tetyp,   der Ger\xE4terevisionsnummer und der Device-Description-Revisionsnummer   zusammen."
              "  |fr|La r\xE9" "f\xE9rence DD se compose du code du fabricant, du type d'appareil,   du num\xE9ro de r\xE9vision de l'appareil et du num\xE9ro de r\xE9vision de la   description de l'appareil."
              "  |it|\xC8 composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description."
              "  |es|La referencia DD consta del c\xF3" "digo de fabricante, el modelo de aparato,   el n\xFAmero de revisi\xF3n del aparato y el n\xFAmero de revisi\xF3n de la descripci\xF3    n del aparato")
        .read(),
    parameter(ddid::trans1_blk_dd_rev, DDV_UNSIGNED, 2,
              blockheader::kDdRevLabel,
              "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host."
              "  |de|Revision der Ger\xE4tebeschreibung (z.B. andere Men\xFCstruktur, das ist   nicht die Ger\xE4te-Revision). Pro Ger\xE4tetyp (Device Type) und Ger\xE4te-Revision   (Device Revision) ist immer nur eine Revision der Ger\xE4tebeschreibung   (DD-Revision) im Host m\xF6glich."
              "  |fr|R\xE9vision de la description de l'appareil (par ex. structure de menu   diff\xE9rente, ce n'est pas la r\xE9vision de l'appareil). Une seule r\xE9vision   de la description d'appareil (r\xE9vision DD) est possible dans un h\xF4te   par type d'appareil et r\xE9vision d'appareil."
              "  |it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   \xE8 disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision). "
              "  |es|Revisi\xF3n DD: Revisi\xF3n de la descripci\xF3n del aparato (p.ej. estructura   de men\xFA modificada, \xE9sta no es la revisi\xF3n del aparato). Hay una   sola revisi\xF3n DD posible por tipo de aparato y por revisi\xF3n de aparato   en un host.")
        .read(),
    parameter(ddid::trans1_blk_profile, DDV_ENUMERATED, 2,
              blockheader::kProfileLabel,
              "Class and term of the profile associated with the block."
              "  |de|Klasse und Bezeichnung des zum Block geh\xF6renden Profils."
              "  |fr|Cat\xE9gorie et d\xE9signation du profil associ\xE9 au bloc."
              "  |it|Classe e denominazione del profilo appartenente al blocco."
              "  |es|Clase y denominaci\xF3n del perfil asociado al bloque.")
        .maxEnum(0).defaults(Value::integer(16385)).rows(kProfiles).read(),
    parameter(ddid::trans1_blk_profile_rev, DDV_ENUMERATED, 2,
              blockheader::kProfileRevLabel,
              "Revision number of the profile relating to the block."
              "  |de|Revisionsnummer des Blockprofils."
              "  |fr|Num\xE9ro de r\xE9vision du profil de bloc."
              "  |it|Versione del profilo blocco"
              "  |es|Versi\xF3n del perfil referido al bloque.")
        .maxEnum(0).defaults(Value::integer(768)).rows(kProfileRevisions).read(),
    parameter(ddid::trans1_blk_execution_time, DDV_UNSIGNED, 1,
              blockheader::kExecutionTimeLabel,
              "Parameter is reserved for future use and contains no relevant data."
              "  |de|Parameter ist reserviert f\xFCr k\xFCnftige Anwendungen und enth\xE4lt keine   relevanten Daten."
              "  |fr|Ce param\xE8tre est r\xE9serv\xE9 aux applications futures et ne contient   pas de donn\xE9" "es importantes. "
              "  |it|Questo parametro \xE8 riservato per future applicazioni e non contiene   dati di rilievo."
              "  |es|Par\xE1metro reservado para usos futuros; no contiene datos relevantes.")
        .read(),
    parameter(ddid::trans1_blk_num_parameters, DDV_UNSIGNED, 2,
              blockheader::kNumParametersLabel,
              "Number of used indices (parameters) of a block including the non-implemented   optional parameters."
              "  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schlie\xDFt die nicht implementierten optionalen Parameter eines   Blocks mit ein."
              "  |fr|Nombre d'indices utilis\xE9s dans un bloc (param\xE8tres de bloc). Ne comprend   pas les param\xE8tres impl\xE9ment\xE9s en option."
              "  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco."
              "  |es|Cantidad de \xEDndices utilizados de un bloque, incluidos los par\xE1metros   opcionales no implementados.")
        .read(),
    parameter(ddid::trans1_blk_index_view_1, DDV_UNSIGNED, 2,
              blockheader::kIndexView1Label,
              "The index of the View 1."
              "  |de|Index View_1: Index der Anzeigeliste 1."
              "  |fr|Index de la liste d'affichage 1."
              "  |it|Indice della lista di visualizzazione 1"
              "  |es|Indice de View_1: El \xEDndice del listado 1.")
        .read(),
    parameter(ddid::trans1_blk_num_view_lists, DDV_UNSIGNED, 1,
              blockheader::kNumViewListsLabel,
              "Number of view lists defined in a block."
              "  |de|Anzahl der Anzeigelisten die in einem Block definiert sind."
              "  |fr|Nombre de listes d'affichage d\xE9" "finies dans un bloc."
              "  |it|Numero delle liste di visualizzazione che sono definite in un blocco."
              "  |es|N\xFAmero de listados de visualizaci\xF3n definidos en un bloque.")
        .read(),
    parameter(ddid::trans1_st_rev, DDV_UNSIGNED, 2,
              blockheader::kStRevLabel,
              "The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter."
              "  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenh\xE4ngen.   Wird nach jeder Parameter\xE4nderung inkrementiert."
              "  |fr|Date de r\xE9vision des donn\xE9" "es statiques associ\xE9" "es \xE0 un bloc. Est incr\xE9ment\xE9" "e   \xE0 chaque modification de param\xE8tre."
              "  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri."
              "  |es|El nivel de revisi\xF3n de datos est\xE1ticos relacionados con el bloque.   Se incrementa cada vez que se cambian par\xE1metros. ")
        .defaults(Value::integer(0)).read(),
    parameter(ddid::trans1_tag_desc, DDV_STRING, 32,
              blockheader::kTagLabel,
              "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant."
              "  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung f\xFCr das Feldger\xE4t in   der Anlage zu vergeben."
              "  |fr|Rep\xE8re d'identification dans l'installation : nom univoque donn\xE9   par l'utilisateur \xE0 l'appareil."
              "  |it|Contrassegno dei dispositivi che pu\xF2 essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto."
              "  |es|Identificador de los medios de producci\xF3n que se puede utilizar libremente.   Es aconsejable asignar un identificador un\xEDvoco al aparato de campo   dentro de la instalaci\xF3n. ")
        .readWrite(),
    parameter(ddid::trans1_strategy, DDV_UNSIGNED, 2,
              blockheader::kStrategyLabel,
              "The strategy field can be used to help group blocks. These data are   not checked or processed by the block."
              "  |de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn gepr\xFC" "ft."
              "  |fr|Le champ Strat\xE9gie peut \xEAtre utilis\xE9 pour regrouper des blocs. La   valeur n'est ni trait\xE9" "e, ni v\xE9rifi\xE9" "e par le bloc."
              "  |it|Il campo strategia pu\xF2 essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco."
              "  |es|El campo de estrategia se puede utilizar para la agrupaci\xF3n de bloques.   Estos datos no son verificados o procesados por el bloque.")
        .readWrite(),
    parameter(ddid::trans1_alert_key, DDV_UNSIGNED, 1,
              blockheader::kAlertKeyLabel,
              "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block."
              "  |de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann."
              "  |fr|Le param\xE8tre d'alarme (0 \xE0 255) poss\xE8" "de une valeur d\xE9" "finie par l'utilisateur,   utilis\xE9" "e pour trier les alarmes ou les \xE9v\xE9nements g\xE9n\xE9r\xE9s par un bloc."
              "  |it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che pu\xF2 essere usato per la disposizione di allarmi o eventi generati   da un blocco."
              "  |es|El par\xE1metro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. ")
        .readWrite(),
    mode(ddid::trans1_target_mode, DDV_ENUMERATED,
         blockmodes::kTargetModeLabel,
         "Defines the target mode of the block."
         "  |de|Einstellbarer Modus f\xFCr den Block."
         "  |fr|Mode pouvant \xEAtre d\xE9" "fini pour un bloc."
         "  |it|Modo operativo per il blocco."
         "  |es|Modos de destino: Modo ajustable para el bloque.")
        .readWrite(),
    // The only mode with a default: AUTO.
    mode(ddid::trans1_actual_mode, DDV_ENUMERATED,
         blockmodes::kActualModeLabel,
         "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block."
         "  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt."
         "  |fr|Le mode actuel indique le mode de fonctionnement qui peut \xEAtre r\xE9" "alis\xE9.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a \xE9t\xE9 atteint. Le mode actuel est activ\xE9 par le bloc."
         "  |it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   \xE8 stato raggiunto. Il modo attuale viene impostato dal gruppo."
         "  |es|El modo actual indica el modo de operaci\xF3n que se puede alcanzar.   La comparaci\xF3n del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ")
        .classes(ddclass::kDynamic, ddclass::kContained).maxEnum(0).defaults(Value::integer(blockmodes::kAuto)).read(),
    mode(ddid::trans1_permitted_mode, DDV_BIT_ENUMERATED,
         blockmodes::kPermittedModeLabel,
         "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block."
         "  |de|Dieser Teil des Modusparameters zeigt an, welcher Modus f\xFCr den Block   m\xF6glich ist."
         "  |fr|Cette partie du param\xE8tre de mode indique le mode possible pour le bloc."
         "  |it|Questa parte del parametro indica il modo consentito per il gruppo."
         "  |es|El atributo de modo permitido es la parte del par\xE1metro que indica   cu\xE1l de los modos de servicio es compatible con el bloque. ")
        .read(),
    mode(ddid::trans1_normal_mode, DDV_ENUMERATED,
         blockmodes::kNormalModeLabel,
         "To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block."
         "  |de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu k\xF6nnen, wird ein entsprechendes Attribut im Modus-Parameter   zur Verf\xFCgung gestellt. Der Normalmodus stellt den gew\xFCnschten Betriebsmodus dar."
         "  |fr|Pour assister l'op\xE9rateur lors de la s\xE9lection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le param\xE8tre de   mode. Le mode normal repr\xE9sente le mode de fonctionnement souhait\xE9."
         "  |it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato."
         "  |es|Para ayudar al operador a seleccionar el modo normal de operaci\xF3n,   en el par\xE1metro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operaci\xF3n deseado. ")
        .read(),
    alarmSum(ddid::trans1_current_state_alarm_sum,
             blockmodes::kCurrentAlarmSumLabel,
             "The alarm sum of the current alarm state."
             "  |de|Summenalarm f\xFCr Alarmstatus AKTUELL."
             "  |fr|Alarme group\xE9" "e pour l'\xE9tat d'alarme ACTUEL"
             "  |it|Allarme cumulativo per lo stato di allarme ATTUALE"
             "  |es|La alarma agrupada para el status de alarma ACTUAL."),
    alarmSum(ddid::trans1_unacknowledged_state_alarm_sum,
             blockmodes::kUnacknowledgedAlarmSumLabel,
             "The alarm sum of the unacknowledged alarm state."
             "  |de|Summenalarm f\xFCr Alarmstatus UNQUITTIERT."
             "  |fr|Alarme group\xE9" "e pour l'\xE9tat d'alarme NON ACQUITTE."
             "  |it|Allarme cumulativo per stato di allarme NON CONFERMATO."
             "  |es|Alarma agrupada para el status IGNORADO."),
    alarmSum(ddid::trans1_unreported_state_alarm_sum,
             blockmodes::kUnreportedAlarmSumLabel,
             "The alarm sum of the unreported alarm state."
             "  |de|Summenalarm f\xFCr Alarmstatus UNGEMELDET."
             "  |fr|Alarme group\xE9" "e pour l'\xE9tat d'alarme NON SIGNALE."
             "  |it|Allarme cumulativo per stato di allarme NON SEGNALATO"
             "  |es|Alarma agrupada para el status de alarma NO DECLARADA."),
    alarmSum(ddid::trans1_disabled_state_alarm_sum,
             blockmodes::kDisabledAlarmSumLabel,
             "The alarm sum of the disabled alarm state."
             "  |de|Summenalarm f\xFCr Alarmstatus DEAKTIVIERT."
             "  |fr|Somme d'alarme pour l'\xE9tat d'alarme DESACTIVE"
             "  |it|Allarme cumulativo per stato di allarme DISATTIVATO."
             "  |es|Alarma agrupada para el status de alarma DESACTIVADA."),
};

}  // namespace

// This is the only name the file gives to other code. Everything above it sits in the unnamed
// namespace and so has internal linkage, which means these tables and helpers can be renamed or
// changed without touching other files. Rows added to or removed from kVariables reach other code
// only through this object.
const family::VariableRows ddrows::transducer_block_header{kVariables};
