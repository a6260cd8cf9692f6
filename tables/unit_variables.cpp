// The unit variables whose enumerators are unit code lists: the analog-input
// block's output unit, the transducer block's two pressure units and its
// primary-value unit, whose list, default and write access follow the block's
// linearisation type.
#include "item_ids.h"
#include "unit_codes.h"
#include "row_index.h"

using family::Chosen;
using family::EnumList;
using family::EnumRow;
using family::Op;
using family::Value;
using family::VariableRow;

namespace {

// The rows point at the unit table's own texts.
constexpr auto kEngineeringUnits = unitcodes::rowsOf<EnumRow>(unitcodes::kEngineeringUnitCodes);
// Each of these lists, like kEngineeringUnits, is built at compile time by rowsOf from the
// matching unitcodes table, so its rows and texts follow that table. kPressureUnits serves both
// pressure units and the fallback of kListByType.
constexpr auto kPressureUnits = unitcodes::rowsOf<EnumRow>(unitcodes::kPressureUnitCodes);
constexpr auto kFlowUnits = unitcodes::rowsOf<EnumRow>(unitcodes::kFlowUnitCodes);
constexpr auto kLevelUnits = unitcodes::rowsOf<EnumRow>(unitcodes::kLevelUnitCodes);
constexpr auto kVolumeMassUnits = unitcodes::rowsOf<EnumRow>(unitcodes::kVolumeMassUnitCodes);

// These are codes in the unit tables' numbering. kBar is the default of both pressure units and
// the fallback default of the primary-value unit. kPercent is the default of the output unit and
// the primary-value default for types 10, 240 and 1.
constexpr std::int32_t kBar = 1137;
constexpr std::int32_t kPercent = 1342;

// Each text holds one section per language. The English section comes first without a marker, and
// each other section follows a "|xx|" marker. This label is shared by the output unit and the
// primary-value unit.
constexpr const char* kUnitLabel = "Unit  |de|Einheit  |fr|Unit\xE9  |it|Unit\xE0  |es|Unidad";

// Help of the analog-input output unit only; the primary-value unit uses kPrimaryUnitHelp with the
// same label.
constexpr const char* kOutUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, "
    "Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit."
    "  |de|Technische Einheit, in der der Digitalwert, die minimale Messspanne, der obere und der untere "
    "Messbereichswert sowie die untere und die obere Sensorgrenze angezeigt werden."
    "  |fr|Unit\xE9 physique dans laquelle s'affichent la valeur num\xE9rique, l'\xE9tendue de mesure minimale, "
    "les valeurs haute et basse de l'\xE9" "chelle ainsi que les limites basse et haute du capteur."
    "  |it|Unit\xE0 ingegneristica in cui vengono visualizzati il valore digitale, il campo minimo, i valori di "
    "fondo scala superiore e inferiore e i limiti inferiore e superiore del sensore."
    "  |es|Unidad de ingenier\xED" "a con la que se muestran el valor digital, el rango m\xEDnimo, los valores "
    "superior e inferior del rango y los l\xEDmites inferior y superior del sensor.";

// Label and help of the sensor pressure unit, passed to pressureUnit together with that unit's
// post-edit method.
constexpr const char* kSensorUnitLabel =
    "Unit Pressure Raw Value  |de|Einheit Druck Rohwert  |fr|Unit\xE9 de pression valeurs brutes"
    "  |it|Unit\xE0 di pressione valore grezzo  |es|Unidad de valor bruto de presi\xF3n";
constexpr const char* kSensorUnitHelp =
    "Defines the engineering unit for the pressure raw value"
    "  |de|Legt die technische Einheit f\xFCr den Druck-Rohwert fest"
    "  |fr|D\xE9" "finit l'unit\xE9 physique de la valeur brute de pression"
    "  |it|Definisce l'unit\xE0 ingegneristica del valore grezzo di pressione";

// Label and help of the secondary-value unit, the second caller of pressureUnit.
constexpr const char* kSecondaryUnitLabel =
    "Unit (Secondary Value 1)  |de|Einheit (Sekund\xE4rvariable 1)  |fr|Unit\xE9 (variable secondaire 1)"
    "  |it|Unit (Secondary Value 1)  |es|Unidad (variable secundaria 1)";
constexpr const char* kSecondaryUnitHelp =
    "This parameter is the unit of the SECONDARY_VALUE_1."
    "  |de|Dieser Parameter ist die Einheit von SECONDARY_VALUE_1."
    "  |fr|Ce param\xE8tre est l'unit\xE9 de SECONDARY_VALUE_1."
    "  |it|Questo parametro \xE8 l'unit\xE0 di SECONDARY_VALUE_1.";

// Help of the primary-value unit, the row whose list and default follow the linearisation type.
constexpr const char* kPrimaryUnitHelp =
    "Measuring Range Unit: The engineering unit of the pressure transmitter   after a possible signal "
    "characterization (e.g. SQRT)."
    "  |de|Einheit des Messbereichs: die technische Einheit des Druckmessumformers nach einer eventuellen "
    "Signalkennlinie (z. B. Radizierung)."
    "  |fr|Unit\xE9 de la gamme de mesure : l'unit\xE9 physique du transmetteur de pression apr\xE8s une "
    "\xE9ventuelle caract\xE9risation du signal (p. ex. SQRT)."
    "  |it|Unit\xE0 del campo di misura: l'unit\xE0 ingegneristica del trasmettitore di pressione dopo "
    "un'eventuale caratterizzazione del segnale (ad es. SQRT)."
    "  |es|Unidad del rango de medida: la unidad de ingenier\xED" "a del transmisor de presi\xF3n tras una "
    "posible caracterizaci\xF3n de la se\xF1" "al (p. ej. SQRT).";

// The primary-value unit by linearisation type: pressure 0, square root 10,
// level linear 240, lying cylinder 20, user-defined level 1. Each attribute
// reads the type once. The default knows no lying cylinder: it keeps "bar".
constexpr family::Selection<Value, 4> kDefaultByType({{0, Value::integer(kBar)},
                                                      {10, Value::integer(kPercent)},
                                                      {240, Value::integer(kPercent)},
                                                      {1, Value::integer(kPercent)}},
                                                     Value::integer(kBar));
// The keys are those of kDefaultByType plus 20. Types 240 and 1 share the level list, and only 20
// picks the volume/mass list. A type in neither table, say 5, falls back to the pressure list,
// just as it falls back to the kBar default.
constexpr family::Selection<EnumList, 5> kListByType({{0, kPressureUnits},
                                                     {10, kFlowUnits},
                                                     {240, kLevelUnits},
                                                     {20, kVolumeMassUnits},
                                                     {1, kLevelUnits}},
                                                    kPressureUnits);

// The two pressure units differ only in their texts and in the method that,
// after an edit, hands the code on to the other one.
constexpr VariableRow pressureUnit(std::int32_t id, const char* label, const char* help, std::int32_t postEdit) {
    // Both rows are contained, two-byte enumerated variables with a fixed pressure list, the kBar
    // default and read-write access. They name their own order of steps, kDefaultAfterEnumerators,
    // which the other rows in kVariables do not set.
    return VariableRow(id, DDV_ENUMERATED, 2)
        .label(label)
        .help(help)
        .classes(ddclass::kContained)
        .maxEnum(1523)
        .defaults(Value::integer(kBar))
        .rows(kPressureUnits)
        .readWrite()
        .action(family::ActionKind::PostEdit, postEdit)
        .steps(family::orders::kDefaultAfterEnumerators);
}

// The output unit has a fixed list, the kPercent default, the input class and constant read-write
// access. The primary-value unit reads trans1_lin_type for its default, its list and its write
// condition. For example, type 10 yields kFlowUnits, kPercent and writable because 10 > 0, while
// type 0 yields kPressureUnits, kBar and no write by that condition.
constexpr VariableRow kVariables[] = {
    VariableRow(ddid::func1_AI_out_unit, DDV_ENUMERATED, 2)
        .label(kUnitLabel)
        .help(kOutUnitHelp)
        .classes(ddclass::kInput, ddclass::kContained)
        .maxEnum(0)
        .defaults(Value::integer(kPercent))
        .rows(kEngineeringUnits)
        .readWrite(),
    VariableRow(ddid::trans1_primary_value_unit, DDV_ENUMERATED, 2)
        .label(kUnitLabel)
        .help(kPrimaryUnitHelp)
        .classes(ddclass::kContained)
        .maxEnum(0)
        .defaults(kDefaultByType.on(ddid::trans1_lin_type))
        .rows(kListByType.on(ddid::trans1_lin_type))
        .writableWhen(family::when(ddid::trans1_lin_type, Op::Greater, 0)),
    pressureUnit(ddid::trans1_sensor_unit, kSensorUnitLabel, kSensorUnitHelp,
                 ddid::meth_trans1_sensor_unit__has_changed),
    pressureUnit(ddid::trans1_secondary_value_1_unit, kSecondaryUnitLabel, kSecondaryUnitHelp,
                 ddid::meth_trans1_secondary_value_1_unit__has_changed),
};

}  // namespace

// The table exposes the four rows in the order they stand in kVariables.
const family::VariableRows ddrows::unit_variables{kVariables};
