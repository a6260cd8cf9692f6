// The specialist and maintenance parameter tables and their profile tabs.
// A table is labelled with the device's product designation as the host
// holds it; a maintenance tab lists its specialist twin's sections, each by
// its own maintenance twin where there is one.
#include "item_ids.h"
#include "row_index.h"

using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::qualified;

namespace {

// Both profile tabs share this label, just as the input, output, construction and certificate rows
// share theirs.
constexpr char kPressureMeter[] = "Pressure Meter  |de|Druckme\xDF" "einrichtung  |fr|Dispositif de mesure de la pression  "
                                  "|it|Misuratore di pressione  |es|Transductor de presi\xF3n";
constexpr char kInput[] = "Input  |de|Eingang  |fr|Entr\xE9" "e  |it|Ingresso  |es|Entrada";
constexpr char kOutput[] = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
constexpr char kConstruction[] = "Mechanical Construction  |de|Konstruktiver Aufbau  |fr|Construction  |it|Esecuzione  "
                                 "|es|Construcci\xF3n";
constexpr char kCertificates[] = "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et "
                                 "homologations  |it|Certificati e omologazioni  |es|Certificados y homologaciones";

// The specialist table offers the standard matrix view first and the PA profile second;
// kMainMaintenance mirrors it with the m tabs.
constexpr MenuEntry kMainSpecialist[] = {item(ddid::Tab_s_VT_Std_Matrix), item(ddid::Tab_s_PA_Profil)};
constexpr MenuEntry kMainMaintenance[] = {item(ddid::Tab_m_VT_Std_Matrix), item(ddid::Tab_m_PA_Profil)};
// The specialist profile has five tabs; the maintenance profile lists seven.
constexpr MenuEntry kSProfile[] = {
    item(ddid::Tab_s_ident), item(ddid::Tab_s_input), item(ddid::Tab_s_output), item(ddid::Tab_s_interface),
    item(ddid::Tab_s_certificates)};
// The maintenance profile adds the operating conditions and the construction.
constexpr MenuEntry kMProfile[] = {
    item(ddid::Tab_m_ident),   item(ddid::Tab_m_input),     item(ddid::Tab_m_output),
    item(ddid::Tab_s_opconds), item(ddid::Tab_m_const),     item(ddid::Tab_s_interface),
    item(ddid::Tab_m_certificates)};
// The input tab holds one section each: Tab_s_trans1 here and Tab_m_trans1 for maintenance.
constexpr MenuEntry kSInput[] = {item(ddid::Tab_s_trans1)};
constexpr MenuEntry kMInput[] = {item(ddid::Tab_m_trans1)};
// The output tab also holds one section each: Tab_s_func1 here and Tab_m_func1 for maintenance.
constexpr MenuEntry kSOutput[] = {item(ddid::Tab_s_func1)};
constexpr MenuEntry kMOutput[] = {item(ddid::Tab_m_func1)};
// This list has no maintenance twin, so the maintenance profile lists Tab_s_opconds itself.
constexpr MenuEntry kOpconds[] = {item(ddid::Tab_s_trans1_opconds_proc)};
// The construction tab holds its design and process sections; kMConst lists their maintenance
// twins in the same order.
constexpr MenuEntry kSConst[] = {item(ddid::Tab_s_trans1_const_design), item(ddid::Tab_s_trans1_const_proc)};
constexpr MenuEntry kMConst[] = {item(ddid::Tab_m_trans1_const_design), item(ddid::Tab_m_trans1_const_proc)};
// Both profiles list Tab_s_interface, so this one section serves both.
constexpr MenuEntry kInterface[] = {item(ddid::Tab_s_interface_set)};
// The two calibration points are qualified, while the minimum span stays a plain item.
constexpr MenuEntry kInterfaceSet[] = {
    qualified(ddid::trans1_cal_point_lo), qualified(ddid::trans1_cal_point_hi), item(ddid::trans1_cal_min_span)};
// The specialist and maintenance certificate rows both use this one list.
constexpr MenuEntry kCertificateEntries[] = {qualified(ddid::phys_device_certification)};

// The two main tables take their label from phys_device_id through labelFrom, instead of a fixed
// text like the other rows.
constexpr MenuRow kMenus[] = {
    MenuRow(ddid::Table_Main_Specialist, DDA_OFFLINE).labelFrom(ddid::phys_device_id).entries(kMainSpecialist),
    MenuRow(ddid::Table_Main_Maintenance, DDA_OFFLINE).labelFrom(ddid::phys_device_id).entries(kMainMaintenance),
    MenuRow(ddid::Tab_s_PA_Profil, DDA_OFFLINE).label(kPressureMeter).entries(kSProfile),
    MenuRow(ddid::Tab_m_PA_Profil, DDA_OFFLINE).label(kPressureMeter).entries(kMProfile),
    MenuRow(ddid::Tab_s_input, DDA_OFFLINE).label(kInput).entries(kSInput),
    MenuRow(ddid::Tab_m_input, DDA_OFFLINE).label(kInput).entries(kMInput),
    MenuRow(ddid::Tab_s_output, DDA_OFFLINE).label(kOutput).entries(kSOutput),
    MenuRow(ddid::Tab_m_output, DDA_OFFLINE).label(kOutput).entries(kMOutput),
    MenuRow(ddid::Tab_s_opconds, DDA_OFFLINE)
        .label("Operating Conditions  |de|Einsatzbedingungen  |fr|Conditions de service  |it|Condizioni di esercizio  "
               "|es|Condiciones de servicio")
        .entries(kOpconds),
    MenuRow(ddid::Tab_s_const, DDA_OFFLINE).label(kConstruction).entries(kSConst),
    MenuRow(ddid::Tab_m_const, DDA_OFFLINE).label(kConstruction).entries(kMConst),
    MenuRow(ddid::Tab_s_interface, DDA_OFFLINE)
        .label("Human Interface  |de|Anzeige- und Bedienoberfl\xE4" "che  |fr|Interface de contr\xF4le-commande  "
               "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualizaci\xF3n")
        .entries(kInterface),
    MenuRow(ddid::Tab_s_interface_set, DDA_OFFLINE)
        .label("Sensor Calibration  |de|Sensorabgleich  |fr|Calibrage capteur  |it|Taratura sensore  |es|Calibraci\xF3n "
               "del sensor")
        .entries(kInterfaceSet),
    MenuRow(ddid::Tab_s_certificates, DDA_OFFLINE).label(kCertificates).entries(kCertificateEntries),
    MenuRow(ddid::Tab_m_certificates, DDA_OFFLINE).label(kCertificates).entries(kCertificateEntries),
};

}  // namespace

// Exports kMenus as the device_parameter_tables row set.
const family::MenuRows ddrows::device_parameter_tables{kMenus};
