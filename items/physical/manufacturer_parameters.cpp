// The physical block's manufacturer-specific parameters: the sensor's type
// and serial number that the transducer block's commands carry, the
// parameters at positions of the operating matrix, the PA input value record
// (value, status quality and limit, one more byte), and the page that gathers
// them in matrix order.
#include "item_ids.h"
#include "row_index.h"
#include "pa_status.h"

using family::EnumRow;
using family::MenuEntry;
using family::MenuRow;
using family::Value;
using family::VariableRow;
using family::item;

namespace {

// Four rows give their Spanish text under "|sp|", before the Italian one;
// three have an English and a German text only.
constexpr EnumRow kSensorTypes[] = {
    {0, "Diff (DP) PN 160  |de|Diff-Druck PN 160  |fr|Pression Diff PN 160  |sp|Presi\xF3n dif. PN 160  "
        "|it|Pressione differenziale PN 160"},
    {1, "Gage (GP)  |de|\xDC" "berdruck (GP)  |fr|Pression (GP)  |it|Pressione (GP)  |es|Sobrepresi\xF3n (GP)"},
    {2, "Absolute (AP)  |de|Absolutdruck (AP)  |fr|Pression absolue (AP)  |it|Pressione assoluta (AP)  "
        "|es|Presi\xF3n absoluta (AP)"},
    {3, "Diff (HP) PN 420  |de|Diff-Druck PN 420  |fr|Pression Diff PN 420  |sp|Presi\xF3n dif. PN 420  "
        "|it|Pressione differenziale PN 420"},
    {4, "Liquid level (LT)  |de|F\xFCllstand (LT/LLT)  |fr|Niveau (LT/LLT)  |it|Livello di riempimento (LT/LLT)  "
        "|es|Nivel (LT/LLT)"},
    {5, "Draft range (DR) PN 32  |de|Kleiner Diff-Druck PN 32  |fr|Faible pression Diff PN 32  "
        "|sp|Presi\xF3n dif. peque\xF1" "a PN 32  |it|Piccola pressione differenziale PN 32"},
    {6, "Diff (DP) PN 320  |de|Diff-Druck PN 320"},
    {237, "Absolute  |de|Absolutdruck"},
    {238, "Diff (DP) PN 240  |de|Diff-Druck PN 240"},
    {239, "Diff (DP) PN 315  |de|Diff-Druck PN 315  |fr|Pression Diff PN 315  |sp|Presi\xF3n dif. Pn 315  "
          "|it|Pressione differenziale PN 315"},
    {253, "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial"},
};

// The diagnostic codes' help, each code's text once, in English and German.
// The help of the variables strings them together as the device description
// does: two codes without a line break between them (E115 and E116, E120 and
// E121), and the row of E121 with the heading of E120.
#define DIAG_101_EN "E101: Electronic instrument fault (Alarm).\n  Contact Vantrel Service."
// Hex escapes in these texts are single bytes. Where a letter a to f would follow an escape, the
// literal is split, as in "\xDC" "berdruck", because otherwise the escape would take that letter
// in as part of its number.
#define DIAG_101_DE "E101: Elektronischer Ger\xE4tefehler (St\xF6rung).\n  Vantrel Service kontaktieren."
#define DIAG_102_EN "E102: Electronic fault in maximum pointer (Warning).\n  Reset (Code 5140), re-calibrate device."
// The literals on the continued lines are joined into one string at compile time, so only the
// blanks inside the quotes reach the text, such as the one after "(Code 5140)".
#define DIAG_102_DE                                                                                            \
    "E102: Elektronischer Ger\xE4tefehler bei der Schleppzeigeranzeige (Warnung).\n  Reset (Code 5140) "      \
    "durchf\xFChren, Ger\xE4t neu abgleichen."
#define DIAG_103_EN \
    "E103: Initialisation in progress (Warning).\n  Lasts approx. 6 s. If fault persists contact Vantrel Service."
#define DIAG_103_DE                                                                                            \
    "E103: Initialisierung l\xE4uft (Warnung).\n  Dauert ca. 6 s. Bleibt der Fehler bestehen, Vantrel Service " \
    "kontaktieren."
#define DIAG_104_EN "E104: Sensor calibration fault (Warning).\n  Re-calibrate sensor."
#define DIAG_104_DE "E104: Sensorabgleich - Fehler (Warnung).\n  Sensor neu abgleichen."
#define DIAG_106_EN "E106: Up/download active (Alarm).\n  Wait until procedure completed."
#define DIAG_106_DE "E106: UP-Download aktiv (St\xF6rung).\n  Warten, bis der Vorgang abgeschlossen ist."
#define DIAG_110_EN                                                                       \
    "E110: Check sum error (Alarm).\n  Reset transmitter (Code 5410). If the fault remains please\n  contact " \
    "Vantrel Service."
#define DIAG_110_DE                                                                                          \
    "E110: Checksummenfehler (St\xF6rung).\n  Reset des Transmitters (Code 5410) durchf\xFChren. Bleibt der " \
    "Fehler bestehen, bitte\n  Vantrel Service kontaktieren."
// E101, E111 and E114 have the same wording apart from the code. Each still has its own macro, so
// each row and the shared help show the right code.
#define DIAG_111_EN "E111: Electronic instrument fault (Alarm).\n  Contact Vantrel Service."
#define DIAG_111_DE "E111: Elektronischer Ger\xE4tefehler (St\xF6rung).\n  Vantrel Service kontaktieren."
#define DIAG_114_EN "E114: Electronic instrument fault (Alarm).\n  Contact Vantrel Service."
#define DIAG_114_DE "E114: Elektronischer Ger\xE4tefehler (St\xF6rung).\n  Vantrel Service kontaktieren."
// DIAG_ALL joins E115 and E116 with two blanks instead of a blank line, so in the shared help E116
// follows on the same line as E115's last sentence.
#define DIAG_115_EN "E115: Sensor overpressure (Alarm).\n  Remains until overpressure disappears."
#define DIAG_115_DE \
    "E115: Sensor \xDC" "berdruck (St\xF6rung).\n  Bleibt bestehen, bis der \xDC" "berdruck verschwindet."
#define DIAG_116_EN "E116: Download error (Alarm).\n  Restart download with corrected data or reset transmitter."
#define DIAG_116_DE                                                                                          \
    "E116: Fehler beim Download (St\xF6rung).\n  Download mit korrigierten Daten erneut starten oder "      \
    "Transmitter zur\xFC" "cksetzen."
// E120's text is built from a separate head so that the E121 row's help can reuse that head.
// DIAG_120_EN expands to the head followed by "\n  Remains until underpressure disappears.".
#define DIAG_120_HEAD_EN "E120: Sensor underpressure (Alarm)."
#define DIAG_120_HEAD_DE "E120: Sensor Unterdruck (St\xF6rung)."
#define DIAG_120_EN DIAG_120_HEAD_EN "\n  Remains until underpressure disappears."
#define DIAG_120_DE DIAG_120_HEAD_DE "\n  Bleibt bestehen, bis der Unterdruck verschwindet."
// E121 is kept as a head and a rest. The shared help joins E121's own head to the rest, while the
// E121 row in kDiagnosticCodes pairs the rest with E120's head. The rest ends with its own line
// break, so DIAG_ALL adds only two blanks before E602.
#define DIAG_121_HEAD_EN "E121: Check sum error."
#define DIAG_121_HEAD_DE "E121: Checksummenfehler."
#define DIAG_121_REST_EN "\n  Main electronics defective.\n  Replace main electronics.\n"
#define DIAG_121_REST_DE "\n  Hauptelektronik defekt.\n  Hauptelektronik austauschen.\n"
#define DIAG_602_EN                                                                                        \
    "E602: Linearisation curve does not rise continuously (Warning).\n  Check the values entered.\n  Does " \
    "the volume always increase with level ?"
#define DIAG_602_DE                                                                                         \
    "E602: Nicht monoton steigende Beh\xE4lterkennlinie (Warnung).\n  Eingegebene Werte pr\xFC" "fen.\n  "  \
    "Nimmt das Volumen mit dem F\xFCllstand immer zu ?"
#define DIAG_604_EN \
    "E604: Less than two value pairs entered in linearisation curve (Warning).\n  Check the values entered."
#define DIAG_604_DE                                                                                   \
    "E604: Beh\xE4lterkennlinie besteht aus weniger als 2 St\xFCtzpunkten (Warnung).\n  Eingegebene " \
    "Werte pr\xFC" "fen."
#define DIAG_605_EN                                                                                   \
    "E605: Incomplete manual linearisation table (Alarm).\n  Activate linearisation curve after entry " \
    "of all value pairs."
#define DIAG_605_DE                                                                                   \
    "E605: Manuelle Linearisierungskurve unvollst\xE4ndig (St\xF6rung).\n  Linearisierungskurve nach " \
    "Eingabe aller Wertepaare aktivieren."
// E610 appears in the shared help only; kDiagnosticCodes has no row with value 610.
#define DIAG_610_EN "E610: Calibration error, same pressure for V0H1 and V0H2 (Alarm).\n  Check calibration."
#define DIAG_610_DE "E610: Abgleichfehler, gleicher Druck f\xFCr V0H1 und V0H2 (St\xF6rung).\n  Abgleich pr\xFC" "fen."

// Builds the whole help for one language by pasting L onto each name: DIAG_ALL(EN) takes every _EN
// macro and DIAG_ALL(DE) every _DE one. Entries are separated by a line break, a blank line and a
// two-blank indent. The exceptions are E115 to E116 and E120 to E121, which are joined by two
// blanks only. The text ends with a blank line. A name used here must exist for both EN and DE, or
// one of the two expansions fails to compile.
#define DIAG_ALL(L)                                                                                          \
    DIAG_101_##L "\n\n  " DIAG_102_##L "\n\n  " DIAG_103_##L "\n\n  " DIAG_104_##L "\n\n  " DIAG_106_##L     \
    "\n\n  " DIAG_110_##L "\n\n  " DIAG_111_##L "\n\n  " DIAG_114_##L "\n\n  " DIAG_115_##L "  " DIAG_116_##L \
    "\n\n  " DIAG_120_##L "  " DIAG_121_HEAD_##L DIAG_121_REST_##L "  " DIAG_602_##L "\n\n  " DIAG_604_##L    \
    "\n\n  " DIAG_605_##L "\n\n  " DIAG_610_##L "\n\n"
// Pastes the code into both language names and puts the "  |de|" marker between them. For example,
// DIAG_ROW_HELP(104) gives "E104: Sensor calibration fault (Warning).\n  Re-calibrate sensor.
// |de|" followed by the German E104 text. It needs both DIAG_<code>_EN and DIAG_<code>_DE, which
// code 121 lacks, so the 121 row spells its help out.
#define DIAG_ROW_HELP(code) DIAG_##code##_EN "  |de|" DIAG_##code##_DE

// One array holding the English list, then the German one after the marker. It is the help of both
// the diagnostic code and the last diagnostic code, so the text is stored once for both.
constexpr char kDiagnosticHelp[] = DIAG_ALL(EN) "  |de|" DIAG_ALL(DE);

// Each row gives a value, a label and a help. The label is the first line of that code's text, and
// the help is the full text through DIAG_ROW_HELP; the exceptions are value 0, which has its own
// help, and value 121. Values rise from 0 through 101 to 605, with gaps. Both diagnostic variables
// default to 0, the no-error row.
constexpr EnumRow kDiagnosticCodes[] = {
    {0, "No error, no warning  |de|Kein Fehler, keine Warnung",
     "Hilfe, No error, no warning  |de|Hilfe, Kein Fehler, keine Warnung"},
    {101, "E101: Electronic instrument fault (Alarm).  |de|E101: Elektronischer Ger\xE4tefehler (St\xF6rung).",
     DIAG_ROW_HELP(101)},
    {102, "E102: Electronic fault in maximum pointer (Warning).  |de|E102: Elektronischer Ger\xE4tefehler bei der "
          "Schleppzeigeranzeige (Warnung).",
     DIAG_ROW_HELP(102)},
    {103, "E103: Initialisation in progress (Warning).  |de|E103: Initialisierung l\xE4uft (Warnung).",
     DIAG_ROW_HELP(103)},
    {104, "E104: Sensor calibration fault (Warning).  |de|E104: Sensorabgleich - Fehler (Warnung)",
     DIAG_ROW_HELP(104)},
    {106, "E106: Up/download active (Alarm)..  |de|E106: UP-Download aktiv (St\xF6rung).", DIAG_ROW_HELP(106)},
    {110, "E110: Check sum error (Alarm).  |de|E110: Checksummenfehler (St\xF6rung).", DIAG_ROW_HELP(110)},
    {111, "E111: Electronic instrument fault (Alarm).  |de|E111: Elektronischer Ger\xE4tefehler (St\xF6rung).",
     DIAG_ROW_HELP(111)},
    {114, "E114: Electronic instrument fault (Alarm).  |de|E114: Elektronischer Ger\xE4tefehler (St\xF6rung).",
     DIAG_ROW_HELP(114)},
    {115, "E115: Sensor overpressure (Alarm).  |de|E115: Sensor \xDC" "berdruck (St\xF6rung).", DIAG_ROW_HELP(115)},
    {116, "E116: Download error (Alarm).  |de|E116: Fehler beim Download (St\xF6rung).", DIAG_ROW_HELP(116)},
    {120, "E120: Sensor underpressure (Alarm).  |de|E120: Sensor Unterdruck (St\xF6rung)", DIAG_ROW_HELP(120)},
    {121, "E121: Check sum error.  |de|E121: Checksummenfehler",
     DIAG_120_HEAD_EN DIAG_121_REST_EN "  |de|" DIAG_120_HEAD_DE DIAG_121_REST_DE},
    {602, "E602: Linearisation curve does not rise continuously (Warning).  |de|E602: Nicht monoton steigende "
          "Beh\xE4lterkennlinie (Warnung).",
     DIAG_ROW_HELP(602)},
    {604, "E604: Less than two value pairs entered in linearisation curve (Warning).  |de|E604: Beh\xE4lterkennlinie "
          "besteht aus weniger als 2 St\xFCtzpunkten (Warnung).",
     DIAG_ROW_HELP(604)},
    {605, "E605: Incomplete manual linearisation table (Alarm).  |de|E605: Manuelle Linearisierungskurve "
          "unvollst\xE4ndig (St\xF6rung).",
     DIAG_ROW_HELP(605)},
};

// Values 0 and 1 for phys_pa_select_v0h0 (matrix V6H5); its default 0 picks the first row.
constexpr EnumRow kDisplayAssignment[] = {
    {0, "Measured Value  |de|Hauptme\xDFwert"},
    {1, "Display Value  |de|Eingelesener Wert"},
};

// Values 0 to 2 for phys_pa_select_second_cyc_val (matrix V6H4); its default 0 picks the sensor
// value.
constexpr EnumRow kSecondCyclicValue[] = {
    {0, "Sensor value  |de|Sensorwert"},
    {1, "Trimmed Value  |de|Abgeglichener Wert"},
    {2, "Pressure bias correction  |de|Druck Biaskorrektur"},
};

// The English help keeps the three blanks after "is" of the device
// description.
constexpr char kSensorTypeHelp[] =
    "Sensor Type: Type of measurement application this Field Device is   intended to be used with (Diff, Gage, "
    "Absolute, Liquidlevel).  |de|Sensortyp: Art der Messanwendung, f\xFCr die dieses Feldger\xE4t bestimmt ist "
    "(Differenzdruck, \xDC" "berdruck, Absolutdruck, F\xFCllstand).  |fr|Type de capteur : type d'application de "
    "mesure pour laquelle cet appareil de terrain est pr\xE9vu (pression diff\xE9rentielle, relative, absolue, "
    "niveau).  |it|Tipo di sensore: tipo di applicazione di misura per cui \xE8 previsto questo apparecchio di "
    "campo (pressione differenziale, relativa, assoluta, livello).  |es|Tipo de sensor: tipo de aplicaci\xF3n de "
    "medida para la que est\xE1 previsto este aparato de campo (presi\xF3n diferencial, relativa, absoluta, nivel).";
// The serial number's help, with English first, then German, French, Italian and Spanish, each
// after its marker.
constexpr char kSensorSerialNumberHelp[] =
    "Number that uniquely identifies the sensor.  |de|Nummer, die den Sensor eindeutig kennzeichnet.  "
    "|fr|Num\xE9ro qui identifie le capteur de mani\xE8re univoque.  |it|Numero che identifica il trasduttore in "
    "modo univoco.  |es|N\xFAmero que identifica el sensor de forma un\xEDvoca.";
// Shared by the quality variable and the limit variable, which the read command fills from two
// masks of the same byte of the PA input value record.
constexpr char kQualityHelp[] =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enth\xE4lt die folgenden "
    "Qualit\xE4tszust\xE4nde: Gut, Unsicher, Schlecht.  |fr|Contient les \xE9tats de qualit\xE9 suivants : Bon, "
    "Douteux, Mauvais.  |it|Contiene i seguenti stati di qualit\xE0: Buono, Incerto, Scarto.  |es|Contiene los "
    "siguientes estados de calidad: Bueno, Inseguro, Malo.";

// Labels of matrix parameters begin with their position, as "V2H0", and kSpecParameter follows
// those positions. The diagnostic code is dynamic, diagnostic and read-only, while the last
// diagnostic code is read-write to match write_phys_matrix_last_error_code. The PA input value
// record is four variables filled by one command: the float, then quality and limit from masks
// 0xFC and 0x03 of one byte, then ui2. Sensor type and serial number have no matrix position and
// are not on the page.
constexpr VariableRow kVariables[] = {
    VariableRow(ddid::trans1_sensor_type, DDV_ENUMERATED, 2)
        .label("Sensor Type  |de|Sensor Typ  |fr|Type de transmetteur  |it|Tipo di traduttore  |es|Tipo de sensor")
        .help(kSensorTypeHelp).classes(ddclass::kContained).maxEnum(253).rows(kSensorTypes).read(),
    VariableRow(ddid::trans1_sensor_ser_num, DDV_UNSIGNED, 4)
        .label("Sensor Serial Number  |de|Sensor-Seriennummer  |fr|Num\xE9ro de s\xE9rie du capteur  |it|Numero di "
               "serie del trasduttore  |es|N\xFAmero de serie del sensor")
        .help(kSensorSerialNumberHelp).classes(ddclass::kContained).format("8u").read(),
    VariableRow(ddid::phys_matrix_error_code, DDV_ENUMERATED, 2)
        .label("V2H0   Diagnostic Code  |de|V2H0   Diagnose Code").help(kDiagnosticHelp).classes(ddclass::kDynamic, ddclass::kDiagnostic)
        .maxEnum(0).defaults(Value::integer(0)).rows(kDiagnosticCodes).read(),
    VariableRow(ddid::phys_matrix_last_error_code, DDV_ENUMERATED, 2)
        .label("V2H1   Last Diagnostic Code  |de|V2H1   Letzter Diagnose Code").help(kDiagnosticHelp).classes(ddclass::kContained)
        .maxEnum(0).defaults(Value::integer(0)).rows(kDiagnosticCodes).readWrite(),
    VariableRow(ddid::phys_bus_address, DDV_UNSIGNED, 1)
        .label("V9H4   Instrument Address  |de|V9H4   Ger\xE4teadresse").help("").classes(ddclass::kContained)
        .defaults(Value::integer(0)).read(),
    VariableRow(ddid::phys_matrix_device_software_nr, DDV_UNSIGNED, 2)
        .label("V2H2   Software No.  |de|V2H2   Software Nummer").help("").classes(ddclass::kContained)
        .defaults(Value::integer(8220)).read(),
    VariableRow(ddid::phys_pa_input_value, DDV_FLOAT)
        .label("V6H6   Display Value  |de|V6H6   Eingelesener Wert").help("").classes(ddclass::kDynamic, ddclass::kContained)
        .defaults(Value::real(0.0)).read(),
    VariableRow(ddid::phys_pa_input_value_ui1, DDV_ENUMERATED, 1)
        .label(pastatus::kQualityLabel).help(kQualityHelp)
        .classes(ddclass::kDynamic, ddclass::kContained).maxEnum(0).defaults(Value::integer(0)).rows(pastatus::kQuality).read(),
    VariableRow(ddid::phys_pa_input_value_ui1_limit, DDV_ENUMERATED, 1)
        .label(pastatus::kLimitLabel).help(kQualityHelp).classes(ddclass::kDynamic, ddclass::kContained)
        .maxEnum(3).rows(pastatus::kLimit).read(),
    VariableRow(ddid::phys_pa_input_value_ui2, DDV_UNSIGNED, 1)
        .label("pa_input_value_ui2").help("").classes(ddclass::kDynamic, ddclass::kContained).defaults(Value::integer(0)).read(),
    VariableRow(ddid::phys_pa_select_v0h0, DDV_ENUMERATED, 1)
        .label("V6H5   Select V0H0  |de|V6H5   Zuordnung Anzeige").help("").classes(ddclass::kContained).maxEnum(0)
        .defaults(Value::integer(0)).rows(kDisplayAssignment).readWrite(),
    VariableRow(ddid::phys_pa_profile_rev, DDV_STRING, 16)
        .label("V6H7   Profile Version  |de|V6H7   Profil Revision").help("").classes(ddclass::kContained)
        .defaults(Value::text("3.0")).read(),
    VariableRow(ddid::phys_pa_select_second_cyc_val, DDV_ENUMERATED, 1)
        .label("V6H4   2nd Cyclic Value  |de|V6H4   2. zyklischer Wert").help("").classes(ddclass::kContained).maxEnum(0)
        .defaults(Value::integer(0)).rows(kSecondCyclicValue).readWrite(),
};

// The matrix placeholders std_V6H1 and std_V6H6 stand as items here, not as
// members of profil_par: the page asks the host nothing.
constexpr MenuEntry kSpecParameter[] = {
    item(ddid::phys_matrix_error_code), item(ddid::phys_matrix_last_error_code),
    item(ddid::phys_matrix_device_software_nr), item(ddid::std_V6H1), item(ddid::phys_pa_select_second_cyc_val),
    item(ddid::phys_pa_select_v0h0), item(ddid::std_V6H6), item(ddid::phys_pa_profile_rev),
    item(ddid::phys_bus_address)};

// An offline page of nine entries in rising matrix position: V2H0, V2H1, V2H2, V6H1, V6H4, V6H5,
// V6H6, V6H7, and last V9H4 for the bus address. Neither the PA input value record nor the sensor
// variables appear on it.
constexpr MenuRow kSpecParameterMenu = MenuRow(ddid::Tab_spec_parameter, DDA_OFFLINE)
                                           .label("Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter")
                                           .entries(kSpecParameter);

}  // namespace

// These two definitions are the only names of this file reachable from other translation units;
// kVariables and the page stay in the anonymous namespace.
const family::VariableRows ddrows::physical_manufacturer_parameters{kVariables};
const family::MenuRows ddrows::physical_manufacturer_menu{kSpecParameterMenu};
