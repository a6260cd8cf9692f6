// The block's characterization type and the variables around it: the low-flow
// cut-off, writable only while the characterization is square root, the input
// and output scaling, two hidden display values, the temperature unit and the
// drag pointers of pressure and temperature.
#include "item_ids.h"
#include "row_index.h"
#include "block_header.h"

using family::EnumRow;
using family::Op;
using family::Value;
using family::VariableRow;
using family::when;
using blockheader::parameter;

namespace {

// This is the value of the "Square root" row of kCharacterizationTypes. The low-flow cut-off is
// writable only while trans1_lin_type equals it. postLinType in scaling_methods also counts 10
// among the types that put the primary value unit to per cent, so the three places must agree.
constexpr std::int32_t kSquareRoot = 10;

// The unit row's default, 1001, is the second row here. "\xB0" "C" is split because C is a hex
// digit and would otherwise be read into the escape. Unlike the characterization types, these rows
// are in value order.
constexpr EnumRow kTemperatureUnits[] = {
    {1000, "K",
         "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1001, "\xB0" "C",
         "degree Celsius; delta-T 1\xB0" "C = delta-T 1K"
         "  |de|Grad Celsiuus ; delta-T 1\xB0" "C = delta-T 1K"
         "  |fr|Degr\xE9 Celsius ; delta-T 1\xB0" "C = delta-T 1K"
         "  |it|Gradi Celsius; delta T 1\xB0 C= delta T 1 K"
         "  |es|Grado Celsius; delta T 1\xB0" "C = delta T 1K"},
    {1002, "\xB0" "F",
         "degree Fahrenheit"
         "  |de|Grad Fahrenheit"
         "  |fr|Degr\xE9 Fahrenheit"
         "  |it|Gradi Fahrenheit"
         "  |es|Grados Fahrenheit"},
};
// Not in value order: the order the host shows them.
constexpr EnumRow kCharacterizationTypes[] = {
    {0, "Pressure  |de|Druck",
         "Linear  |de|Linear  |fr|Lin\xE9" "aire  |it|Lineare  |es|Lineal"},
    {10, "Square root"
             "  |de|Radiziert"
             "  |fr|Extraction de racine carr\xE9" "e"
             "  |it|Estratto di radice"
             "  |es|Extra\xED" "da la ra\xEDz",
         "Square root"
         "  |de|Radiziert"
         "  |fr|Extraction de racine carr\xE9" "e"
         "  |it|Estratto di radice"
         "  |es|Extrae la ra\xEDz cuadrada"},
    {240, "Level linear  |de|F\xFCllstand linear"},
    {20, "Level cylindric lying  |de|F\xFCllstand zylindrisch liegend"},
    {1, "Level (user defined)  |de|F\xFCllstand (benutzerdef. Kennlinie)"},
};

// Both lower scaling values share this label, the output one and the input one, and only their
// help texts differ. The same holds for kUpperValue and the two upper values.
constexpr char kLowerValue[] = "Lower Value"
                               "  |de|Anfangswert"
                               "  |fr|Valeur initiale"
                               "  |it|Valore iniziale"
                               "  |es|Valor inicial";
// This is the label of both upper scaling values.
constexpr char kUpperValue[] = "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";

// This helper sets no default and no access, so each row adds its own. The two display rows do not
// use it or parameter().
constexpr VariableRow real(std::int32_t id, const char* label, const char* help) {
    return parameter(id, DDV_FLOAT, 0, label, help);
}

// A display value without label, help, default or handling.
constexpr VariableRow display(std::int32_t id) {
    // The two display values are what the assign methods in scaling_methods copy into the output
    // scaling. trans1_displ_lin_beg goes to the lower value and trans1_displ_lin_end to the upper
    // one.
    return VariableRow(id, DDV_FLOAT).classes(ddclass::kContained);
}

// A drag pointer: the device resets it when it is written.
constexpr VariableRow pointer(std::int32_t id, const char* label, const char* help) {
    // These rows are writable and dynamic, since their values follow the process. pointer_reset
    // resets the same pointers through its write commands, not through these rows.
    return real(id, label, help).classes(ddclass::kDynamic, ddclass::kContained).readWrite();
}

// The input scaling defaults of 0.0 and 1.0 match the defaults of the manufacturer range values
// that the assign methods copy into them. Characterization type runs meth_post_trans1_lin_type
// after an edit, and its steps place actions before handling. The output upper value defaults to
// 100 as an integer.
constexpr VariableRow kVariables[] = {
    real(ddid::trans1_low_flow_cut_off,
         "Low Flow Cut Off"
         "  |de|Schleichmengenunterdr\xFC" "ckung"
         "  |fr|Suppression courant lent"
         "  |it|Soppressione delle quantit\xE0 diffuse"
         "  |es|Supresi\xF3n de flujo lento",
         "Low flow threshold value underneath which the transmitter indicates   zero flow."
         "  |de|Untere Durchflu\xDFschaltschwelle, unterhalb der der Me\xDFumformer keinen   Durchflu\xDF anzeigt."
         "  |fr|Limite inf\xE9rieure de commutation de d\xE9" "bit sous laquelle le transmetteur   affiche un d\xE9" "bit nul."
         "  |it|Limite di attivazione inferiore di portata sotto la quale l'attuatore   non indica alcuna portata."
         "  |es|Valor umbral del flujo lento por debajo del cual el transductor de   medida indica flujo cero. ")
        .defaults(Value::real(0.0)).unit("%").writableWhen(when(ddid::trans1_lin_type, Op::Equal, kSquareRoot)),
    parameter(ddid::trans1_temperature_unit, DDV_ENUMERATED, 2,
              "Temperature Unit"
              "  |de|Temperatureinheit"
              "  |fr|Unit\xE9 de temp\xE9rature"
              "  |it|Unit\xE0 di temperatura"
              "  |es|Unidad de temperatura",
              "Engineering unit to be displayed with the value representing temperature."
              "  |de|Physikalische Einheit, mit der digitale Wert f\xFCr Temperaturen gekennzeichnet werden"
              "  |fr|Unit\xE9 physique affich\xE9" "e avec la valeur num\xE9rique repr\xE9sentant la   temp\xE9rature."
              "  |it|Unit\xE0 fisica con cui vengono denominati valori digitali per temperature"
              "  |es|Unidad f\xEDsica que acompa\xF1" "a al valor digital de las temperaturas ")
        .maxEnum(0).defaults(Value::integer(1001)).rows(kTemperatureUnits).readWrite(),
    real(ddid::trans1_scale_out_lower_value, kLowerValue,
         "Lower Value: Lower range value (0%) of the working range of thelinearisated   Pressure Value. The related unit is the PRIMARY_VALUE_UNIT."
         "  |de|Anfangswert: Bestimmt den Betriebsanfangspunkt (0%) des Arbeitsbereichs   des liniearisierten Druckwerts, der in der PRIMARY_VALUE abgelegt   wird. Die zugeh\xF6rige physikalischer Einheit ist die PRIMARY_VALUE_UNIT."
         "  |fr|Valeur initiale : d\xE9" "finit le point initial de fonctionnement (0%)   de l'\xE9tendue de travail de la valeur de pression lin\xE9" "aris\xE9" "e qui est   m\xE9moris\xE9" "e dans PRIMARY_VALUE. La valeur physique correspondante est   la PRIMARY_VALUE_UNIT."
         "  |it|Valore iniziale. Determina il punto iniziale operativo (0%) del campo   di lavoro del valore della pressione linearizzato indicato in PRIMARY_VALUE.   L'unit\xE0 fisica corrispondente \xE8 la PRIMARY_VALUE_UNIT.")
        .defaults(Value::real(0.0)).readWrite(),
    // The one float whose default is an int.
    real(ddid::trans1_scale_out_upper_value, kUpperValue,
         "Upper Value: Upper range value (100%) of the working range of the   linearisated Pressure Value. The related unit is the PRIMARY_VALUE_UNIT."
         "  |de|Endwert: Bestimmt den Betriebsendpunkt (100%) des Arbeitsbereichs   des liniearisierten Druckwerts, der in der PRIMARY_VALUE abgelegt   wird. Die zugeh\xF6rige physikalischer Einheit ist die PRIMARY_VALUE_UNIT."
         "  |fr|Valeur finale : d\xE9" "finit le point final de fonctionnement (100%) de   l'\xE9tendue de travail de la valeur de pression lin\xE9" "aris\xE9" "e qui est   m\xE9moris\xE9" "e dans PRIMARY_VALUE. La valeur physique correspondante est   la PRIMARY_VALUE_UNIT."
         "  |it|Valore finale. Determina il punto finale operativo (100%) del campo   di lavoro del valore della pressione linearizzato indicato in PRIMARY_VALUE.   L'unit\xE0 fisica corrispondente \xE8 la PRIMARY_VALUE_UNIT.")
        .defaults(Value::integer(100)).readWrite(),
    display(ddid::trans1_displ_lin_beg),
    display(ddid::trans1_displ_lin_end),
    parameter(ddid::trans1_lin_type, DDV_ENUMERATED, 1,
              "Characterization Type"
              "  |de|Kennlinientyp"
              "  |fr|Type de caract\xE9ristique"
              "  |it|Tipo curve caratteristiche"
              "  |es|Tipo de caracter\xEDstica",
              "Selects the type of linearization. The selection LINEAR means no   linearization."
              "  |de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, da\xDF die Linearisierung ausgeschaltet ist."
              "  |fr|D\xE9" "finit le type de lin\xE9" "arisation. LINEAIRE signifie que la lin\xE9" "arisation   est d\xE9sactiv\xE9" "e."
              "  |it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione \xE8 disattivata."
              "  |es|Determina el tipo de linelizaci\xF3n. La selecci\xF3n de LINEAL significa   que la linealizaci\xF3n est\xE1 desactivada")
        .maxEnum(0).defaults(Value::integer(0)).rows(kCharacterizationTypes)
        .action(family::ActionKind::PostEdit, ddid::meth_post_trans1_lin_type)
        .readWrite().steps(family::orders::kActionsBeforeHandling),
    real(ddid::trans1_scale_in_lower_value, kLowerValue,
         "Lower Value: Lower range value (0%) of the input conversion of the   Pressure Value to be stored into SECONDARY_VALUE_2. The related unit   is the SECONDARY_VALUE_1_UNIT."
         "  |de|Anfangswert: Bestimmt den Betriebsanfangspunkt (0%) des Me\xDF" "bereichs   des Druckwerts, der in der SECONDARY_VALUE_2 abgelegt wird. Die zugeh\xF6rige   physikalischer Einheit ist die SECONDARY_VALUE_1_UNIT."
         "  |fr|Valeur initiale : d\xE9" "finit le point initial de fonctionnement (0%)   de l'\xE9tendue de mesure de la valeur de pression qui est m\xE9moris\xE9" "e   dans SECONDARY_VALUE_2. La valeur physique correspondante est la   SECONDARY_VALUE_1_UNIT."
         "  |it|Valore iniziale: determina il valore iniziale operativo (0%) del   campo di misurazione della pressione indicato in SECONDARY_VALUE_2.   L'unit\xE0 fisicale corrispondente \xE8 la SECONDARY_VALUE_1_UNIT.")
        .defaults(Value::real(0.0)).readWrite(),
    real(ddid::trans1_scale_in_upper_value, kUpperValue,
         "Upper Value: Upper range value (100%) of the input conversion of   the Pressure Value to be stored into SECONDARY_VALUE_2. The related   unit is the SECONDARY_VALUE_1_UNIT."
         "  |de|Endwert: Bestimmt den Betriebsendpunkt (100%) des Me\xDF" "bereichs des   Druckwerts, der in der SECONDARY_VALUE_2 abgelegt wird. Die zugeh\xF6rige   physikalischer Einheit ist die SECONDARY_VALUE_1_UNIT."
         "  |fr|Valeur finale : d\xE9" "finit le point final de fonctionnement (100%) de   l'\xE9tendue de mesure de la valeur de pression qui est m\xE9moris\xE9" "e dans   SECONDARY_VALUE_2. La valeur physique correspondante est la SECONDARY_VALUE_1_UNIT."
         "  |it|Valore finale: determina il valore finale operativo (100%) del campo   di misurazione della pressione indicato in SECONDARY_VALUE_2 . L'unit\xE0   fisica corrispondente \xE8 la SECONDARY_VALUE_1_UNIT.")
        .defaults(Value::real(1.0)).readWrite(),
    pointer(ddid::trans1_max_sensor_value,
            "Pressure Value Max  |de|Druckwert Max   |fr|Valeur de pression max.  |it|Valore massimo della pressione",
            "Holds the maximum process SENSOR_VALUE. A write access to this parameter   resets to the momentous value. The unit is defined in SENSOR_UNIT."
            "  |de|H\xE4lt  den h\xF6" "chsten Prozesswert. "
            "  |fr|Garde la valeur de processus SENSOR_VALUE maximale. Un acc\xE8s en \xE9" "criture   remet la valeur courante. L'unit\xE9 est d\xE9" "finie dans SENSOR_UNIT."
            "  |it|Mantiene il valore di processo massimo del trasduttore. L'accesso   in scrittura a questo parametro ripristina il valore momentaneo.   L'unit\xE0 \xE8 definita in SENSOR_UNIT."),
    pointer(ddid::trans1_min_sensor_value,
            "Pressure Value Min  |de|Druckwert Min  |fr|Valeur de pression min.  |it|Valore minimo della pressione",
            "Holds the minimum process SENSOR_VALUE. A write access to this parameter   resets to the momentous value. The unit is defined in SENSOR_UNIT."
            "  |de|H\xE4lt die kleinste Temperatur. "
            "  |fr|Garde la valeur de processus SENSOR_VALUE minimale. Un acc\xE8s en \xE9" "criture   remet la valeur courante. L'unit\xE9 est d\xE9" "finie dans SENSOR_UNIT."
            "  |it|Mantiene il valore di processo minimo del trasduttore. L'accesso   in scrittura a questo parametro ripristina il valore momentaneo.   L'unit\xE0 \xE8 definita in SENSOR_UNIT"),
    pointer(ddid::trans1_max_temperature,
            "Sensor Temperature Max"
            "  |de|Sensortemperatur Max"
            "  |fr|Temp\xE9rature de capteur max."
            "  |it|Temperatura massima del trasduttore",
            "Holds the maximum temperature."
            "  |de|H\xE4lt  die h\xF6" "chste Temperatur."
            "  |fr|Garde la temp\xE9rature maximale"
            "  |it|Mantiene la temperatura massima"),
    pointer(ddid::trans1_min_temperature,
            "Sensor Temperature Min"
            "  |de|Sensortemperatur Min"
            "  |fr|Temp\xE9rature de capteur min."
            "  |it|Temperatura minima del trasduttore",
            "Holds the minimum temperature."
            "  |de|H\xE4lt die kleinste Temperatur."
            "  |fr|Garde la temp\xE9rature minimale"
            "  |it|Mantiene la temperatura minima"),
};

}  // namespace

// The scaling variable rows are published under this name.
const family::VariableRows ddrows::transducer_scaling_variables{kVariables};
