// The block's process values: the raw sensor pressure and its limits, the
// calibration points, and the trimmed, primary and secondary values, each
// with the quality and limit parts of its PA status byte.
#include "item_ids.h"
#include "pa_status.h"
#include "row_index.h"
#include "block_header.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::parameter;

namespace {

// The values run from 0 to 3 without gaps and are the only rows of the transmitter type. That row
// passes maxEnum(3), sets no default and is readable and writable.
constexpr EnumRow kTransmitterTypes[] = {
    {0, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presi\xF3n"},
    {1, "Flow  |de|Durchflu\xDF  |fr|D\xE9" "bit  |it|Portata  |es|Flujo"},
    {2, "Level  |de|F\xFCllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
    {3, "Volume  |de|Volumen  |fr|Volume  |it|Volume  |es|Volumen"},
};
// There is a single row here. The unit row's default, 1997, is this row's value, so the default is
// always one of the listed entries.
constexpr EnumRow kSecondaryValue2Units[] = {
    {1997, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
};

// Every quality row uses this label, and every limit row uses kLimitLabel. The host can therefore
// tell the four status pairs apart only by their position after their value.
constexpr char kQualityLabel[] = "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad";
constexpr char kLimitLabel[] = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";
// The quality rows and the limit rows share this one help text.
constexpr char kStatusHelp[] =
    "Contains the following states of quality: Good, Uncertain, Bad."
    "  |de|Enth\xE4lt folgende Qualtit\xE4tszustandsmeldungen: Gut, Unsicher, Schlecht."
    "  |fr|Contient les messages d'\xE9tat de qualit\xE9 suivants : bon, douteux, mauvais."
    "  |it|Contiene i seguenti messaggi di stato di qualit\xE0: buono, incerto, scarto."
    "  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.";

// Unlike the helper in manufacturer_parameters, this one takes a help text and sets neither a
// default nor access. Each row below therefore adds its own .defaults() where it has one, and
// .read() or .readWrite().
constexpr VariableRow real(std::int32_t id, const char* label, const char* help) {
    return parameter(id, DDV_FLOAT, 0, label, help);
}

// A value the device measures anew.
constexpr VariableRow measured(std::int32_t id, const char* label, const char* help) {
    // These rows are read-only, dynamic and contained. Of the rows built this way, only the raw
    // sensor value adds a default, 0.0; the trimmed, primary and both secondary values have none.
    return real(id, label, help).classes(ddclass::kDynamic, ddclass::kContained).read();
}

// The status byte's quality part: the bad row's value as its default.
constexpr VariableRow quality(std::int32_t id) {
    // All four quality rows come from here, so a change to the label, help, default or access
    // changes every one of them. The rows themselves are pastatus::kQuality.
    return parameter(id, DDV_ENUMERATED, 1, kQualityLabel, kStatusHelp)
        .classes(ddclass::kDynamic, ddclass::kContained)
        .maxEnum(0)
        .defaults(Value::integer(0))
        .rows(pastatus::kQuality)
        .read();
}

// Unlike quality(), this sets no default and passes maxEnum(3). The entries come from
// pastatus::kLimit. All four limit rows share this build.
constexpr VariableRow limit(std::int32_t id) {
    return parameter(id, DDV_ENUMERATED, 1, kLimitLabel, kStatusHelp)
        .classes(ddclass::kDynamic, ddclass::kContained)
        .maxEnum(3)
        .rows(pastatus::kLimit)
        .read();
}

// Each measured value except the raw one is followed by its quality row and then its limit row, in
// the order trimmed, primary, secondary 1, secondary 2. The sensor limits and the minimum
// calibration span are read-only; the span has no default. The two calibration points are readable
// and writable with default 0.0. The transmitter type and the unit of secondary value 2 are the
// only writable enumerations here.
constexpr VariableRow kVariables[] = {
    measured(ddid::trans1_sensor_value,
             "Pressure Raw Value"
             "  |de|Druck Rohwert"
             "  |fr|Valeur brute de pression"
             "  |it|Pressione valore grezzo"
             "  |es|Valor bruto de presi\xF3n ",
             "The raw process pressure value in engineering units."
             "  |de|Der gemessene Rohwert des Proze\xDF" "drucks in physikalischer Einheit"
             "  |fr|Valeur brute mesur\xE9" "e de la pression de processus dans l'unit\xE9 physique."
             "  |it|Valore di misura grezzo della pressione di processo in unit\xE0 fisica."
             "  |es|Valor bruto de presi\xF3n: el valor bruto medido de la presi\xF3n de proceso   expresado en unidades f\xEDsicas ")
        .defaults(Value::real(0.0)),
    real(ddid::trans1_sensor_high_limit,
         "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  |es|Valor final m\xE1x",
         "Defines the maximum usable value for the measuring range (sensor)."
         "  |de|Bestimmt den max. nutzbaren Wert f\xFCr den Me\xDF" "bereich (Sensor)."
         "  |fr|D\xE9" "finit la valeur max. utilisable pour l'\xE9tendue de mesure (capteur)."
         "  |it|Determina il valore massimo utilizzabile per il campo di misura.   (trasduttore)."
         "  |es|Determina el m\xE1ximo valor utilizable para el rango de medida (sensor).")
        .defaults(Value::real(0.0)).read(),
    real(ddid::trans1_sensor_low_limit,
         "Lower Value Min"
         "  |de|Anfangswert Min"
         "  |fr|Valeur initiale min."
         "  |it|Valore iniziale min"
         "  |es|Valor inicial m\xEDn. ",
         "Defines the minimum usable value for the measuring range (sensor)."
         "  |de|Bestimmt den min. nutzbaren Wert f\xFCr den Me\xDF" "bereich (Sensor)."
         "  |fr|D\xE9" "finit la valeur min. utilisable pour l'\xE9tendue de mesure (capteur)."
         "  |it|Determina il valore minimo utilizzabile per il campo di misura (trasduttore)."
         "  |es|Define el valor m\xEDnimo utilizable para el rango de medida (sensor)")
        .defaults(Value::real(0.0)).read(),
    real(ddid::trans1_cal_point_hi,
         "Upper Calibration Point"
         "  |de|Oberer Abgleichpunkt"
         "  |fr|Point de calibrage sup\xE9rieur"
         "  |it|Punto di compensazione superiore"
         "  |es|Punto superior de calibraci\xF3n",
         "The maximum adjustment of the sensor."
         "  |de|Die maximale Verstellung des Sensors."
         "  |fr|R\xE9glage maximum du capteur."
         "  |it|Lo scostamento massimo del trasduttore"
         "  |es|Dl ajuste m\xE1ximo del sensor.")
        .defaults(Value::real(0.0)).readWrite(),
    real(ddid::trans1_cal_point_lo,
         "Lower Calibration Point"
         "  |de|Unterer Abgleichpunkt"
         "  |fr|Point de calibrage inf\xE9rieur"
         "  |it|Punto di compensazione inferiore"
         "  |es|Punto inferior de calibraci\xF3n",
         "The minimum adjustment of the sensor."
         "  |de|Die minimale Verstellung des Sensors."
         "  |fr|R\xE9glage minimum du capteur."
         "  |it|Lo scostamento minimo del trasduttore"
         "  |es|El ajuste m\xEDnimo del sensor.")
        .defaults(Value::real(0.0)).readWrite(),
    real(ddid::trans1_cal_min_span,
         "Calibration Span Min"
         "  |de|Kleinste Abgleichspanne"
         "  |fr|Ecart de calibrage minimum"
         "  |it|Intervallo minimo di compensazione"
         "  |es|Alcance m\xEDnimo de calibraci\xF3n",
         "Defines the smallest allowable difference between the upper and lower   calibration points."
         "  |de|Bestimmt die kleinste zul\xE4ssige Differenz zwischen oberem und unterem   Abgleichpunkt."
         "  |fr|D\xE9" "finit la diff\xE9rence minimum admissible entre le point de calibrage   sup\xE9rieur et le point de calibrage inf\xE9rieur."
         "  |it|Intervallo minimo di compensazione: Determina la differenza minima   consentita fra il punto inferiore e superiore di compensazione."
         "  |es|Define la m\xEDnima diferencia admisible entre los puntos de calibraci\xF3n   superior e inferior.")
        .read(),
    measured(ddid::trans1_trimmed_value,
             "Pressure Trimmed Value"
             "  |de|Druck bereinigter Wert"
             "  |fr|Veleur compens\xE9" "e de pression "
             "  |it|Pressione valore corretto"
             "  |es|Valor calibrado de la presi\xF3n",
             "The trimmed process value in engineering units."
             "  |de|Der bereinigte Wert des Proze\xDF" "drucks in physikalischer Einheit"
             "  |fr|La valeur compens\xE9" "e de la pression de processus dans l'unit\xE9 physique."
             "  |it|Il valore corretto della pressione di processo in unit\xE0 fisica."
             "  |es|El valor calibrado de la presi\xF3n del proceso en unidades t\xE9" "cnicas"),
    quality(ddid::trans1_trimmed_status_quality),
    limit(ddid::trans1_trimmed_status_limit),
    measured(ddid::trans1_primary_value,
             "Measured Value  |de|Me\xDFwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido",
             "Measured Value: The measured, corrected and trimmed pressure value   at the transmitter output. The measured value is processed further   in the function block."
             "  |de|Me\xDFwert: Der gemessene, korrigierte und abgeglichene Druck am Ausgang   des Me\xDFumformers. Der Me\xDFwert wird im Funktionsblock weiterverarbeitet."
             "  |fr|Valeur de mesure : la pression mesur\xE9" "e, corrig\xE9" "e et compens\xE9" "e \xE0 la   sortie du transmetteur. La valeur de mesure est trait\xE9" "e dans le bloc   fonctionnel."
             "  |it|Valore di misura: La pressione misurata, corretta e calibrata all'uscita   del trasduttore di misura. Il valore di misura viene elaborato ulteriormente   nel blocco funzionale."
             "  |es|Valor medido: la presi\xF3n medida, corregida y calibrada a la salida   del transductor de medida. Posteriormente, el valor medido se procesa   en el bloque funcional. "),
    quality(ddid::trans1_primary_value_status_quality),
    limit(ddid::trans1_primary_value_status_limit),
    parameter(ddid::trans1_primary_value_type, DDV_ENUMERATED, 2,
              "Transmitter Type"
              "  |de|Me\xDFumformertyp"
              "  |fr|Type de transmetteur"
              "  |it|Tipo trasduttore di misura"
              "  |es|Tipo de transductor de medida",
              "Type of measurement application this Field Device is intended to   be used with (Diff, Gage, Absolute, Liquid level)."
              "  |de|Anwendung, f\xFCr die der Me\xDFumformer eingesetzt wird (Diff-Druck, \xDC" "berdruck,   Absolutdruck, F\xFCllstand.)"
              "  |fr|Application pour laquelle le transmetteur est utilis\xE9 (Pression diff.,   pression, pression absolue, niveau)."
              "  |it|Applicazione per cui viene usato il trasduttore di misura (pressione   differenziale, pressione, pressione assoluta, livello di riempimento)."
              "  |es|Tipo de transductor: aplicaci\xF3n para la cual se emplea el transductor   de medida (presi\xF3n diferencial, presi\xF3n, presi\xF3n absoluta, nivel.)")
        .maxEnum(3).rows(kTransmitterTypes).readWrite(),
    measured(ddid::trans1_secondary_value_1_value,
             "Wert (Secondary Value 1)"
             "  |de|Wert (Sekund\xE4rvariable 1)"
             "  |fr|Valeur (variable secondaire 1)"
             "  |it|Valore (variabile secondaria 1)",
             "This parameter contains the Pressure value and status available to   the Function Block."
             "  |de|Dieser Parameter enth\xE4lt den Druckme\xDFwert und Status f\xFCr den Funktion Block.  "
             "  |fr|Ce param\xE8tre contient la valeur de pression et l'\xE9tat du bloc fonctionnel"
             "  |it|Il parametro comprende il valore di pressione e di stato trasferibili   al blocco funzionale"),
    quality(ddid::trans1_secondary_value_1_status_quality),
    limit(ddid::trans1_secondary_value_1_status_limit),
    measured(ddid::trans1_secondary_value_2_value,
             "Wert (Secondary Value 2)"
             "  |de|Wert (Sekund\xE4rvariable 2)"
             "  |fr|Valeur (variable secondaire 2)"
             "  |it|Valore (variabile secondaria 2)",
             "This parameter contains the measured value after input scaling and   status available to the Function Block. The related unit is the SECONDARY_VALUE_UNIT_2."
             "  |de|Dieser Parameter enth\xE4lt den Messwert nach Eingansskalierung und   den Status f\xFCr den Funktion Block. Die bezogene Einheit ist: SECONDARY_VALUE_UNIT_2."
             "  |fr|Ce param\xE8tre contient la valeur mesur\xE9" "e apr\xE8s \xE9" "chelonnement et l'\xE9tat   du bloc fonctionnel. L'unit\xE9 correspondante est la SECONDARY_VALUE_UNIT_2."
             "  |it|Il parametro comprende i valori misurati, scalati al momento dell'immissione   e i valori di stato trasferibili al blocco funzionale. L'unit\xE0 di   riferimento \xE8 definita in SECONDARY_VALUE_UNIT_2."),
    quality(ddid::trans1_secondary_value_2_status_quality),
    limit(ddid::trans1_secondary_value_2_status_limit),
    // One unit only, although the device lets it be written.
    parameter(ddid::trans1_secondary_value_2_unit, DDV_ENUMERATED, 2,
              "Unit (Secondary Value 2)"
              "  |de|Einheit (Sekund\xE4rvariable 2)"
              "  |fr|Unit\xE9 (variable secondaire 2)"
              "  |it|Unit\xE0 (variabile secondaria 2)",
              "This parameter contains the units of the SECONDARY_VALUE_2 defined   by the manufacturer."
              "  |de|Dieser Parameter ist die Einheit der Sekund\xE4rvariablen 2"
              "  |fr|Ce param\xE8tre est l'unit\xE9 de la variable secondaire 2"
              "  |it|Questo parametro contiene l'unit\xE0 della SECONDARY_VALUE_2 definita   dal costruttore.")
        .maxEnum(0).defaults(Value::integer(1997)).rows(kSecondaryValue2Units).readWrite(),
};

}  // namespace

// The process value rows are published under this name, in the order of kVariables.
const family::VariableRows ddrows::transducer_process_values{kVariables};
