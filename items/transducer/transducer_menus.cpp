// The transducer block's menus: the sensor-calibration dialog and its pages,
// the display group of secondary value 2, the two drag-pointer pages, and
// the block's tabs in their specialist (Tab_s_) and maintenance (Tab_m_)
// twins. A maintenance twin qualifies the entries the user may change.
#include "item_ids.h"
#include "row_index.h"

using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::qualified;

namespace {

// Shared by Tab_s_trans1 and Tab_m_trans1. Each label is English first, then further languages,
// each opened by two blanks and a |code| tag. This one carries only fr and it, and
// kManufacturerSpecific carries only de, so the set of languages differs from label to label.
constexpr char kTransducerBlock[] = "Transducer Block 1  |fr|Bloc transmetteur 1  |it|Blocco trasduttore 1";
// Used by all four measuring-limits rows, both the measrange and meassurelimit IDs in each twin,
// so editing it retitles all four tabs at once.
constexpr char kMeasuringLimits[] = "Measuring Limits"
                                    "  |de|Me\xDFgrenzen"
                                    "  |fr|Etendue de mesure"
                                    "  |it|Limiti di misura"
                                    "  |es|L\xEDmites de medida";
constexpr char kCharacterization[] = "Characterization"
                                     "  |de|Kennlinie"
                                     "  |fr|Caract\xE9ristique"
                                     "  |it|Curva caratteristica"
                                     "  |es|Caracter\xEDstica";
// Titles the design tabs, which hold nothing but the sensor sub-tab of their own twin.
constexpr char kDesign[] = "Design  |de|Bauform  |fr|Forme  |it|Struttura  |es|Dise\xF1o";
constexpr char kSensor[] = "Sensor"
                           "  |de|Me\xDFzelle"
                           "  |fr|Cellule de mesure"
                           "  |it|Cella di misura"
                           "  |es|C\xE9lula de medida";
constexpr char kProcessConnection[] = "Process Connection"
                                      "  |de|Prozessanschluss"
                                      "  |fr|Raccord vers process"
                                      "  |it|Connessione di processo"
                                      "  |es|Conexi\xF3n al proceso";
// The German text is split into two literals after \xDF because b is a hex digit: written as one
// literal, the hex escape would run on into the following letters. The same split is needed
// wherever an escape is followed by a letter from a to f, as in the process-conditions and
// trimmed-value labels.
constexpr char kMeasuringRange[] = "Measuring Range"
                                   "  |de|Me\xDF" "bereich"
                                   "  |fr|Etendue de mesure"
                                   "  |it|Campo di misura"
                                   "  |es|Zona de medida";
constexpr char kWorkingRange[] = "Working Range"
                                 "  |de|Arbeitsbereich"
                                 "  |fr|Etendue de travail"
                                 "  |it|Campo di lavoro"
                                 "  |es|Rango de trabajo";
constexpr char kManufacturerSpecific[] = "Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter";

// The calibration dialog shows the lower page before the upper one; each page is a menu row of its
// own in kMenus.
constexpr MenuEntry kSensorTrim[] = {item(ddid::Page_cal_point_lo), item(ddid::Page_cal_point_hi)};
// The two calibration pages differ only in their first entry, the point being set. Both also list
// the minimum span, the live sensor value and the trimmed-value group, so the result can be seen
// on whichever page is open.
constexpr MenuEntry kCalPointLo[] = {item(ddid::trans1_cal_point_lo), item(ddid::trans1_cal_min_span),
                                     item(ddid::trans1_sensor_value), item(ddid::Group_cal_trimmed)};
constexpr MenuEntry kCalPointHi[] = {item(ddid::trans1_cal_point_hi), item(ddid::trans1_cal_min_span),
                                     item(ddid::trans1_sensor_value), item(ddid::Group_cal_trimmed)};
// Lists the same three variables, in the same order, that the read_trans1_trimmed_value command
// carries: the value, then its quality and limit parts.
constexpr MenuEntry kCalTrimmed[] = {item(ddid::trans1_trimmed_value), item(ddid::trans1_trimmed_status_quality),
                                     item(ddid::trans1_trimmed_status_limit)};
// Mirrors the variable list of the read_trans1_secondary_value_2 command.
constexpr MenuEntry kSecondary2[] = {item(ddid::trans1_secondary_value_2_value),
                                     item(ddid::trans1_secondary_value_2_status_quality),
                                     item(ddid::trans1_secondary_value_2_status_limit)};
// Only the stored minimum and maximum are qualified; the reset entry stays a plain item. Each
// variable qualified in this file has a write row in transducer_commands, here at 46 and 45.
constexpr MenuEntry kPressurePointer[] = {qualified(ddid::trans1_min_sensor_value),
                                          qualified(ddid::trans1_max_sensor_value),
                                          item(ddid::reset_pressure_pointer)};
constexpr MenuEntry kTemperaturePointer[] = {qualified(ddid::trans1_min_temperature),
                                             qualified(ddid::trans1_max_temperature),
                                             item(ddid::reset_temperatur_pointer)};
// The specialist and maintenance tab lists have the same shape and differ only in pointing at
// Tab_s_ or Tab_m_ sub-tabs. st_rev and primary_value_type are plain items in both. The
// measuring-limits entry uses the meassurelimit ID, not measrange.
constexpr MenuEntry kSTrans1[] = {item(ddid::trans1_st_rev),
                                  item(ddid::trans1_primary_value_type),
                                  item(ddid::Tab_s_trans1_input_meassurelimit),
                                  item(ddid::Tab_s_trans1_input_meassurerange),
                                  item(ddid::Tab_s_trans1_input_workrange),
                                  item(ddid::Tab_s_input_table)};
constexpr MenuEntry kMTrans1[] = {item(ddid::trans1_st_rev),
                                  item(ddid::trans1_primary_value_type),
                                  item(ddid::Tab_m_trans1_input_meassurelimit),
                                  item(ddid::Tab_m_trans1_input_meassurerange),
                                  item(ddid::Tab_m_trans1_input_workrange),
                                  item(ddid::Tab_m_input_table)};
// The one measuring-limits tab that lists the unit last.
constexpr MenuEntry kSMeasRange[] = {item(ddid::trans1_sensor_low_limit), item(ddid::trans1_sensor_high_limit),
                                     item(ddid::trans1_sensor_unit)};
constexpr MenuEntry kSMeasLimit[] = {item(ddid::trans1_sensor_unit), item(ddid::trans1_sensor_low_limit),
                                     item(ddid::trans1_sensor_high_limit)};
// Of the three entries, only the unit is qualified: the low and high limits have only read rows in
// transducer_commands, while the unit has a write row at 14. Both maintenance measuring-limits IDs
// use this one list.
constexpr MenuEntry kMMeasLimit[] = {qualified(ddid::trans1_sensor_unit), item(ddid::trans1_sensor_low_limit),
                                     item(ddid::trans1_sensor_high_limit)};
constexpr MenuEntry kSInputTable[] = {item(ddid::trans1_lin_type)};
constexpr MenuEntry kMInputTable[] = {qualified(ddid::trans1_lin_type)};
// Each design tab opens only the sensor tab of its own twin, and that sensor tab has no entries.
constexpr MenuEntry kSDesign[] = {item(ddid::Tab_s_trans1_const_design_sensor)};
constexpr MenuEntry kMDesign[] = {item(ddid::Tab_m_trans1_const_design_sensor)};
// Shows the unit of secondary value 1 with the scale-in bounds. The maintenance twin qualifies all
// three, each of which has a write row (30, 59 and 60).
constexpr MenuEntry kSMeasuringRange[] = {item(ddid::trans1_secondary_value_1_unit),
                                          item(ddid::trans1_scale_in_lower_value),
                                          item(ddid::trans1_scale_in_upper_value)};
constexpr MenuEntry kMMeasuringRange[] = {qualified(ddid::trans1_secondary_value_1_unit),
                                          qualified(ddid::trans1_scale_in_lower_value),
                                          qualified(ddid::trans1_scale_in_upper_value)};
// The working range holds only the primary value unit, which is qualified in the maintenance twin.
constexpr MenuEntry kSWorkRange[] = {item(ddid::trans1_primary_value_unit)};
constexpr MenuEntry kMWorkRange[] = {qualified(ddid::trans1_primary_value_unit)};
// The maintenance twin shows the first seven of these.
constexpr MenuEntry kSpecParameters[] = {
    item(ddid::trans1_scale_in_lower_value), item(ddid::trans1_scale_in_upper_value), item(ddid::std_V0H3),
    item(ddid::std_V0H4),                    item(ddid::trans1_bias_press),           item(ddid::std_V0H6),
    item(ddid::trans1_damping),              item(ddid::trans1_sensor_trim_off),      item(ddid::trans1_sensor_trim_off_value),
    item(ddid::trans1_biased_pressure)};
// Seven keeps the scale-in bounds, V0H3, V0H4, bias_press, V0H6 and damping. It drops the last
// three entries: trim_off, its value and the biased pressure. The count must not exceed the ten
// entries of kSpecParameters, and reordering that array changes what the maintenance tab shows.
constexpr std::size_t kMaintenanceSpecParameters = 7;

// Builds a labelled menu with no entries, used for the sensor, process-connection and
// process-conditions tabs. Every menu here, with or without entries, is marked DDA_OFFLINE.
constexpr MenuRow menu(std::int32_t id, const char* label) { return MenuRow(id, DDA_OFFLINE).label(label); }

// N is deduced from the array reference, so only a real array binds here and its length comes with
// it. A bare pointer has to go through firstEntries instead.
template <std::size_t N>
constexpr MenuRow menu(std::int32_t id, const char* label, const MenuEntry (&entries)[N]) {
    return menu(id, label).entries(entries);
}

// The first entries of a list.
constexpr MenuRow firstEntries(MenuRow row, const MenuEntry* entries, std::size_t count) {
    row.entryList = entries;
    row.entryCount = count;
    return row;
}

// One row per menu ID, with each Tab_s_ row next to its Tab_m_ twin. The maintenance
// manufacturer-specific row starts from the entry-less menu and then points at the shared
// kSpecParameters with a shorter count, so both twins read the same array.
constexpr MenuRow kMenus[] = {
    menu(ddid::OnlineDialog_sensor_trim, "Sensor Calibration"
                                         "  |de|Sensorabgleich"
                                         "  |fr|Calibrage capteur"
                                         "  |it|Compensazione trasduttore"
                                         "  |es|Calibraci\xF3n del sensor", kSensorTrim),
    menu(ddid::Page_cal_point_lo, "Lower Sensor Calibration"
                                  "  |de|Unterer Abgleich"
                                  "  |fr|Calibrage inf\xE9rieur"
                                  "  |it|Compensazione inferiore"
                                  "  |es|Calibraci\xF3n inferior", kCalPointLo),
    menu(ddid::Page_cal_point_hi, "Upper Sensor Calibration"
                                  "  |de|Oberer Abgleich"
                                  "  |fr|Calibrage sup\xE9rieur"
                                  "  |it|Compensazione superiore"
                                  "  |es|Calibraci\xF3n superior", kCalPointHi),
    // Three blanks before "|it|".
    menu(ddid::Group_cal_trimmed, "Pressure Trimmed Value"
                                  "  |de|Druck bereinigter Wert"
                                  "  |fr|Veleur compens\xE9" "e de pression "
                                  "  |it|Pressione valore corretto"
                                  "  |es|Valor calibrado de la presi\xF3n", kCalTrimmed),
    menu(ddid::Group_display_secondary_2, "Wert (Secondary Value 2)"
                                          "  |de|Wert (Sekund\xE4rvariable 2)"
                                          "  |fr|Valeur (variable secondaire 2)"
                                          "  |it|Valore (variabile secondaria 2)", kSecondary2),
    menu(ddid::Page_pressure_pointer, "Pressure Pointer"
                                      "  |de|Schleppzeiger Druck"
                                      "  |fr|Indicateur de pression"
                                      "  |it|Indicatore di pressione", kPressurePointer),
    menu(ddid::Page_sens_temp_pointer, "Sensor Temperature Pointer"
                                       "  |de|Schleppzeiger Sensortemperatur"
                                       "  |fr|Indicateur de la pression du capteur"
                                       "  |it|Indicatore temperatura trasduttore", kTemperaturePointer),
    menu(ddid::Tab_s_trans1, kTransducerBlock, kSTrans1),
    menu(ddid::Tab_m_trans1, kTransducerBlock, kMTrans1),
    menu(ddid::Tab_s_trans1_input_measrange, kMeasuringLimits, kSMeasRange),
    menu(ddid::Tab_s_trans1_input_meassurelimit, kMeasuringLimits, kSMeasLimit),
    menu(ddid::Tab_m_trans1_input_measrange, kMeasuringLimits, kMMeasLimit),
    menu(ddid::Tab_m_trans1_input_meassurelimit, kMeasuringLimits, kMMeasLimit),
    menu(ddid::Tab_s_input_table, kCharacterization, kSInputTable),
    menu(ddid::Tab_m_input_table, kCharacterization, kMInputTable),
    menu(ddid::Tab_s_trans1_const_design, kDesign, kSDesign),
    menu(ddid::Tab_m_trans1_const_design, kDesign, kMDesign),
    menu(ddid::Tab_s_trans1_const_design_sensor, kSensor),
    menu(ddid::Tab_m_trans1_const_design_sensor, kSensor),
    menu(ddid::Tab_s_trans1_const_proc, kProcessConnection),
    menu(ddid::Tab_m_trans1_const_proc, kProcessConnection),
    menu(ddid::Tab_s_trans1_opconds_proc, "Process Conditions"
                                          "  |de|Proze\xDF" "bedingungen"
                                          "  |fr|Conditions du processus"
                                          "  |it|Condizioni di processo"
                                          "  |es|Condiciones de proceso"),
    menu(ddid::Tab_s_trans1_input_meassurerange, kMeasuringRange, kSMeasuringRange),
    menu(ddid::Tab_m_trans1_input_meassurerange, kMeasuringRange, kMMeasuringRange),
    menu(ddid::Tab_s_trans1_input_workrange, kWorkingRange, kSWorkRange),
    menu(ddid::Tab_m_trans1_input_workrange, kWorkingRange, kMWorkRange),
    menu(ddid::Tab_s_spec_trans1_parameter, kManufacturerSpecific, kSpecParameters),
    firstEntries(menu(ddid::Tab_m_spec_trans1_parameter, kManufacturerSpecific), kSpecParameters,
                 kMaintenanceSpecParameters),
};

}  // namespace

// Publishes kMenus as ddrows::transducer_menus. The rows, labels and entry arrays all live in the
// unnamed namespace and are reachable only through this object.
const family::MenuRows ddrows::transducer_menus{kMenus};
