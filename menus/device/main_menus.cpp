// The device's main menus: the specialist and maintenance main menus, their
// device and view menus, the calibrating procedures and the zero correction.
// The reference calibration is offered only while a characterisation is set.
#include "item_ids.h"
#include "row_index.h"

using family::MenuEntry;
using family::MenuRow;
using family::Op;
using family::endGroup;
using family::groupIf;
using family::item;

namespace {

// Both main menus share this label, just as the device menus share kDevice and the view menus
// share kView.
constexpr char kMainMenu[] =
    "&Main Menu  |de|&Hauptmen\xFC  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Men\xFA principal";
constexpr char kDevice[] = "&Device  |de|&Ger\xE4t  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";
constexpr char kView[] = "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver";

// The specialist main menu holds the specialist Device menu, then the specialist View menu; the
// maintenance menu mirrors it with the M menus.
constexpr MenuEntry kMainSpecialist[] = {item(ddid::Menu_S_Device), item(ddid::Menu_S_View)};
constexpr MenuEntry kMainMaintenance[] = {item(ddid::Menu_M_Device), item(ddid::Menu_M_View)};
// Tab_s_VT_v0 puts the V0 matrix page directly in the device menu. Menu_Procedures and the
// zero-correction dialog get their rows below.
constexpr MenuEntry kSpecialistDevice[] = {
    item(ddid::std_NodeAddress),         item(ddid::std_LoadinDevice),   item(ddid::std_LoadinPC),
    item(ddid::OnlineDialog_simulation), item(ddid::OnlineDialog_reset), item(ddid::Tab_s_VT_v0),
    item(ddid::OnlineDialog_sensor_trim_vt), item(ddid::Menu_Procedures), item(ddid::OnlineDialog_sensor_trim_off),
    item(ddid::OnlineDialog_write_locking)};
// The reference calibration appears only when trans1_lin_type is non-zero. The four other methods
// always appear. With trans1_lin_type 0 the menu starts at meth_set_auto_meas_begin and has four
// entries.
constexpr MenuEntry kProcedures[] = {
    groupIf(ddid::trans1_lin_type, Op::NotEqual, 0),
        item(ddid::meth_calibrate_reference),
    endGroup(),
    item(ddid::meth_set_auto_meas_begin), item(ddid::meth_set_auto_meas_end), item(ddid::meth_set_auto_bias_press),
    item(ddid::meth_set_unit_to_bus)};
// The zero-correction dialog shows the single item trans1_sensor_trim_off.
constexpr MenuEntry kZeroCorrection[] = {item(ddid::trans1_sensor_trim_off)};
// The maintenance device menu offers only the two load entries, without the specialist dialogs.
constexpr MenuEntry kMaintenanceDevice[] = {item(ddid::std_LoadinDevice), item(ddid::std_LoadinPC)};
// The two view menus differ in the function block's alarm window only.
constexpr MenuEntry kSpecialistView[] = {
    item(ddid::OnlineWindow_display), item(ddid::OnlineWindow_S_alarm_func1_AI), item(ddid::OnlineWindow_diagnosis),
    item(ddid::std_Funktionsleiste),  item(ddid::std_Statuszeile),               item(ddid::std_Update)};
// This list matches kSpecialistView except for its second entry, OnlineWindow_S_alarm_func1, which
// replaces the _AI window.
constexpr MenuEntry kMaintenanceView[] = {
    item(ddid::OnlineWindow_display), item(ddid::OnlineWindow_S_alarm_func1), item(ddid::OnlineWindow_diagnosis),
    item(ddid::std_Funktionsleiste),  item(ddid::std_Statuszeile),            item(ddid::std_Update)};

// Defines the two main menus and the submenus reached from them; the windows and dialogs they list
// come from other row sets.
constexpr MenuRow kMenus[] = {
    MenuRow(ddid::Menu_Main_Specialist, DDA_OFFLINE).label(kMainMenu).entries(kMainSpecialist),
    MenuRow(ddid::Menu_Main_Maintenance, DDA_OFFLINE).label(kMainMenu).entries(kMainMaintenance),
    MenuRow(ddid::Menu_S_Device, DDA_OFFLINE).label(kDevice).entries(kSpecialistDevice),
    MenuRow(ddid::Menu_Procedures, DDA_OFFLINE).label("Calibrating Procedures  |de|Abgleichprozeduren")
        .entries(kProcedures),
    MenuRow(ddid::OnlineDialog_sensor_trim_off, DDA_OFFLINE)
        .label("V9H5   Zero Correction  |de|V9H5   Korrektur Nullpunkt").entries(kZeroCorrection),
    MenuRow(ddid::Menu_M_Device, DDA_OFFLINE).label(kDevice).entries(kMaintenanceDevice),
    MenuRow(ddid::Menu_S_View, DDA_OFFLINE).label(kView).entries(kSpecialistView),
    MenuRow(ddid::Menu_M_View, DDA_OFFLINE).label(kView).entries(kMaintenanceView),
};

}  // namespace

// Exports kMenus as the device_main_menus row set.
const family::MenuRows ddrows::device_main_menus{kMenus};
