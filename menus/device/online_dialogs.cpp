// The online dialogs of the specialist device menu and the sensor
// calibration pages beneath them. Matrix positions are shown through the
// operating-matrix collection; the sensor table stays plain items.
#include "device_texts.h"
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"

using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;

namespace {

// The simulation dialog lists the func1 input page, then the output page.
constexpr MenuEntry kSimulation[] = {item(ddid::Page_simulation_input_func1), item(ddid::Page_simulation_output_func1)};
// The reset dialog shows the factory reset variable followed by the device diagnosis.
constexpr MenuEntry kReset[] = {item(ddid::phys_factory_reset), item(ddid::phys_diagnosis)};
// The software lock is reached as profil_par member std_V9H9, next to the hardware write
// protection as a plain item.
constexpr MenuEntry kWriteLocking[] = {member(ddid::profil_par, "std_V9H9"), item(ddid::phys_hw_write_protection)};
// The lower and upper calibration pages and the sensor data page each have their rows below.
constexpr MenuEntry kSensorTrim[] = {
    item(ddid::Page_cal_point_lo_vt), item(ddid::Page_cal_point_hi_vt), item(ddid::Page_sensor_data_calibration)};
// The two calibration points share everything but their own position.
constexpr MenuEntry kCalPointLo[] = {
    member(ddid::profil_par, "std_V7H4"), item(ddid::trans1_cal_min_span), member(ddid::profil_par, "std_V7H8"),
    item(ddid::Group_cal_trimmed_vt)};
// Both calibration pages end with Group_cal_trimmed_vt, whose row below shows member std_V9H7 with
// its status quality and limit.
constexpr MenuEntry kCalPointHi[] = {
    member(ddid::profil_par, "std_V7H5"), item(ddid::trans1_cal_min_span), member(ddid::profil_par, "std_V7H8"),
    item(ddid::Group_cal_trimmed_vt)};
// These three stay plain items, with no profil_par member, although the matrix pages also hold the
// last two as positions V2H7 and V2H8.
constexpr MenuEntry kSensorData[] = {
    item(ddid::sensor_abgleich_code), item(ddid::trans1_sensor_tab_index), item(ddid::trans1_sensor_tab_value)};
// The trimmed value is shown through its V9H7 member, followed by two plain status items.
constexpr MenuEntry kTrimmed[] = {
    member(ddid::profil_par, "std_V9H7"), item(ddid::trans1_trimmed_status_quality),
    item(ddid::trans1_trimmed_status_limit)};

// The reset and write-locking rows are the only rows here with a help text, both taken from
// sharedtext.
constexpr MenuRow kMenus[] = {
    MenuRow(ddid::OnlineDialog_simulation, DDA_OFFLINE)
        .label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulaci\xF3n").entries(kSimulation),
    MenuRow(ddid::OnlineDialog_reset, DDA_OFFLINE)
        .label(sharedtext::kMasterReset)
        .help(sharedtext::kMasterResetHelp)
        .entries(kReset),
    MenuRow(ddid::OnlineDialog_write_locking, DDA_OFFLINE)
        .label("Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de s\xE9" "curit\xE9  |it|Chiusura di sicurezza  "
               "|es|Cierre de seguridad")
        .help(sharedtext::kWriteLockingHelp)
        .entries(kWriteLocking),
    MenuRow(ddid::OnlineDialog_sensor_trim_vt, DDA_OFFLINE)
        .label("Sensor Calibration  |de|Sensorabgleich  |fr|Calibrage capteur  |it|Compensazione trasduttore  "
               "|es|Calibraci\xF3n del sensor")
        .entries(kSensorTrim),
    MenuRow(ddid::Page_cal_point_lo_vt, DDA_OFFLINE)
        .label("Lower Sensor Calibration  |de|Unterer Abgleich  |fr|Calibrage inf\xE9rieur  |it|Compensazione inferiore  "
               "|es|Calibraci\xF3n inferior")
        .entries(kCalPointLo),
    MenuRow(ddid::Page_cal_point_hi_vt, DDA_OFFLINE)
        .label("Upper Sensor Calibration  |de|Oberer Abgleich  |fr|Calibrage sup\xE9rieur  |it|Compensazione superiore  "
               "|es|Calibraci\xF3n superior")
        .entries(kCalPointHi),
    MenuRow(ddid::Page_sensor_data_calibration, DDA_OFFLINE).label("Sensor Data  |de|Sensor Daten").entries(kSensorData),
    MenuRow(ddid::Group_cal_trimmed_vt, DDA_OFFLINE)
        .label("Pressure Trimmed Value  |de|Druck bereinigter Wert  |fr|Veleur compens\xE9" "e de pression   |it|Pressione "
               "valore corretto  |es|Valor calibrado de la presi\xF3n")
        .entries(kTrimmed),
};

}  // namespace

// Exports kMenus as the device_online_dialogs row set.
const family::MenuRows ddrows::device_online_dialogs{kMenus};
