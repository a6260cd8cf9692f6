// How the block scales and presents its value and how it meets a failure:
// the input and output ranges, the output's decimal point, the
// linearisation type and the fail-safe mode with its value.
#include "item_ids.h"
#include "row_index.h"
#include "texts.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using namespace analoginput;

namespace {

// Shared by the input and output upper range rows; only their help texts tell them apart.
constexpr char kUpperValue[] = "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";
// Shared by the input and output lower range rows, in the same way as kUpperValue.
constexpr char kLowerValue[] =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";

// Eight choices, 0 to 7 digits, each labelled with its own number. The decimal point row takes
// these rows with maxEnum 0 and a default of 2, so fresh values offer two digits after the point.
constexpr EnumRow kDecimalPoint[] = {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}};
// The only characterization offered, value 0. The lin_type row also defaults to 0, so the sole
// selectable type is its default.
constexpr EnumRow kLinType[] = {{0, "Linear  |de|Linear  |fr|Lin\xE9" "aire  |it|Lineare  |es|Lineal"}};
// Three failure reactions, each with an English text followed by four translations. By their
// texts, 0 puts the substitute value on the output, 1 keeps the last valid output and 2 leaves the
// incorrectly calculated value on it. The fail-safe type row defaults to 1.
constexpr EnumRow kFailSafe[] = {
    {0, "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert \xFC" "bernommen  "
        "|fr|La valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito "
        "dall'uscita  |es|El valor de salida adopta el valor de sustituci\xF3n"},
    {1, "Storing last valid Output Value.  |de|Speichern des letzten g\xFCltigen Ausgangswerts.  |fr|Enregistrement "
        "de la derni\xE8re valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |es|Guardando el "
        "\xFAltimo valor de salida."},
    {2, "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Me\xDFwert an  |fr|La "
        "valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita \xE8 errato  |es|La salida "
        "tiene aplicado un valor de medida incorrecto."},
};

// Every row built here is contained and can be read and written; none carries a range. Enumerated
// rows get a size of 1 byte. Any other type is given 0, so the four range floats and the fail-safe
// value pass no width of their own.
constexpr VariableRow setting(std::int32_t id, enumDDVariableType type, const char* label, const char* help) {
    return VariableRow(id, type, type == DDV_ENUMERATED ? 1 : 0)
        .label(label).help(help).classes(ddclass::kContained).readWrite();
}

// Both ranges default to 0 at the lower end and 1 at the upper end. The output pair is the span
// the hysteresis default divides by 100: (1 - 0) / 100 gives 0.01. Because these rows set no
// bounds on one another, a lower value is not checked against its upper value here.
constexpr VariableRow kVariables[] = {
    setting(ddid::func1_AI_pv_upper_range_value, DDV_FLOAT, kUpperValue,
            "Defines the operational upper range value of the input value (100%)   in engineering units."
            "  |de|Legt den Endwert des Betriebsbereichs des Eingangswerts (100 %) in technischer Einheit fest."
            "  |fr|D\xE9" "finit la valeur finale de la plage de service de la valeur d'entr\xE9" "e (100 %) en "
            "unit\xE9 physique."
            "  |it|Definisce il valore finale del campo operativo del valore di ingresso (100 %) in unit\xE0 "
            "ingegneristiche."
            "  |es|Define el valor final del rango de trabajo del valor de entrada (100 %) en unidades t\xE9" "cnicas.")
        .defaults(Value::real(1.0)),
    setting(ddid::func1_AI_pv_lower_range_value, DDV_FLOAT, kLowerValue,
            "Defines the operational lower range value of the input value (0%)   in engineering units."
            "  |de|Legt den Anfangswert des Betriebsbereichs des Eingangswerts (0 %) in technischer Einheit fest."
            "  |fr|D\xE9" "finit la valeur initiale de la plage de service de la valeur d'entr\xE9" "e (0 %) en "
            "unit\xE9 physique."
            "  |it|Definisce il valore iniziale del campo operativo del valore di ingresso (0 %) in unit\xE0 "
            "ingegneristiche."
            "  |es|Define el valor inicial del rango de trabajo del valor de entrada (0 %) en unidades t\xE9" "cnicas.")
        .defaults(Value::real(0.0)),
    setting(ddid::func1_AI_out_upper_range_value, DDV_FLOAT, kUpperValue,
            "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering "
            "units."
            "  |de|Endwert (Ausgangssignalbereich): oberer Bereichswert der Prozessgr\xF6\xDF" "e (100 %) in "
            "technischer Einheit."
            "  |fr|Valeur finale (plage du signal de sortie) : valeur haute de la grandeur de process (100 %) en "
            "unit\xE9 physique."
            "  |it|Valore finale (campo del segnale di uscita): valore superiore della variabile di processo "
            "(100 %) in unit\xE0 ingegneristiche."
            "  |es|Valor final (rango de la se\xF1" "al de salida): valor superior de la variable de proceso (100 %) "
            "en unidades t\xE9" "cnicas.")
        .defaults(Value::real(1.0)),
    setting(ddid::func1_AI_out_lower_range_value, DDV_FLOAT, kLowerValue,
            "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering "
            "units."
            "  |de|Anfangswert (Ausgangssignalbereich): unterer Bereichswert der Prozessgr\xF6\xDF" "e (0 %) in "
            "technischer Einheit."
            "  |fr|Valeur initiale (plage du signal de sortie) : valeur basse de la grandeur de process (0 %) en "
            "unit\xE9 physique."
            "  |it|Valore iniziale (campo del segnale di uscita): valore inferiore della variabile di processo "
            "(0 %) in unit\xE0 ingegneristiche."
            "  |es|Valor inicial (rango de la se\xF1" "al de salida): valor inferior de la variable de proceso (0 %) "
            "en unidades t\xE9" "cnicas.")
        .defaults(Value::real(0.0)),
    setting(ddid::func1_AI_out_decimal_point, DDV_ENUMERATED,
            "Decimal Point  |de|Dezimalpunkt  |fr|Point d\xE9" "cimal  |it|Punto decimale  |es|Punto decimal",
            "The number of digits to the right of the decimal point."
            "  |de|Die Anzahl der Stellen rechts vom Dezimalpunkt."
            "  |fr|Le nombre de chiffres \xE0 droite du point d\xE9" "cimal."
            "  |it|Il numero di cifre a destra del punto decimale."
            "  |es|El n\xFAmero de d\xEDgitos a la derecha del punto decimal.")
        .maxEnum(0).defaults(Value::integer(2)).rows(kDecimalPoint),
    setting(ddid::func1_AI_lin_type, DDV_ENUMERATED,
            "Characterization Type  |de|Kennlinientyp  |fr|Type de caract\xE9ristique  |it|Tipo curve caratteristiche  "
            "|es|Tipo de caracter\xEDstica",
            "Selects the type of linearization. The selection LINEAR means no   linearization."
            "  |de|W\xE4hlt die Art der Linearisierung. Die Auswahl LINEAR bedeutet keine Linearisierung."
            "  |fr|S\xE9lectionne le type de lin\xE9" "arisation. La s\xE9lection LINEAIRE signifie aucune "
            "lin\xE9" "arisation."
            "  |it|Seleziona il tipo di linearizzazione. La selezione LINEARE significa nessuna linearizzazione."
            "  |es|Selecciona el tipo de linealizaci\xF3n. La selecci\xF3n LINEAL significa sin linealizaci\xF3n.")
        .maxEnum(0).defaults(Value::integer(0)).rows(kLinType),
    setting(ddid::func1_AI_FSafeType, DDV_ENUMERATED, kFailSafeMode,
            "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected "
            "after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'."
            "  |de|Ausfallverhalten: Legt die Reaktion des Ger\xE4ts fest, wenn ein Fehler des verwendeten "
            "Sollwerts nach der 'Fail-Safe-Zeit' noch erkannt wird oder wenn sein Status 'Gehe in Fail-Safe' ist."
            "  |fr|Comportement en cas de panne : d\xE9" "finit la r\xE9" "action de l'appareil si un d\xE9" "faut de "
            "la consigne utilis\xE9" "e est encore d\xE9tect\xE9 apr\xE8s le 'temps de s\xE9" "curit\xE9' ou si son "
            "\xE9tat est 'initialiser la s\xE9" "curit\xE9'."
            "  |it|Comportamento in caso di guasto: definisce la reazione dell'apparecchio se un guasto del "
            "setpoint utilizzato \xE8 ancora rilevato dopo il 'tempo di sicurezza' o se il suo stato \xE8 'vai in "
            "posizione di sicurezza'."
            "  |es|Comportamiento en caso de fallo: define la reacci\xF3n del aparato si se sigue detectando un "
            "fallo de la consigna utilizada tras el 'tiempo de autoprotecci\xF3n' o si su estado es 'pasa a "
            "autoprotecci\xF3n'.")
        .maxEnum(0).defaults(Value::integer(1)).rows(kFailSafe),
    // The host keeps an integer default, although the value is a float.
    setting(ddid::func1_AI_FSafeValue, DDV_FLOAT,
            "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de s\xE9" "curit\xE9 par d\xE9" "faut  "
            "|it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotecci\xF3n",
            "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of "
            "this parameter is the same as the OUT one."
            "  |de|Vorgabewert f\xFCr den Parameter OUT, wenn ein Fehler des Sensors oder der Sensorelektronik "
            "erkannt wird. Die Einheit dieses Parameters ist die von OUT."
            "  |fr|Valeur par d\xE9" "faut du param\xE8tre OUT en cas de d\xE9" "faut du capteur ou de son "
            "\xE9lectronique. L'unit\xE9 de ce param\xE8tre est celle de OUT."
            "  |it|Valore prefissato per il parametro OUT, se viene rilevato un guasto del sensore o della sua "
            "elettronica. L'unit\xE0 di questo parametro \xE8 quella di OUT.")
        .defaults(Value::integer(0)),
};

}  // namespace

// Exposes the eight settings as one set: four range values, the decimal point, the
// characterization type and the fail-safe type with its value.
const family::VariableRows ddrows::analog_input_ranges{kVariables};
