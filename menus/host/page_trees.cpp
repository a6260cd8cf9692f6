// The page trees below the host's offline and online root menus: profile
// pages (identification, input, output, human interface, certificates) and
// one page per group of the operating matrix. The offline pages are written
// out; each online page is its offline twin, 29 ids higher, made online and
// naming the online twins of the pages it opens. Only the six matrix pages of
// the online tree are lists of their own.
#include <array>
#include <utility>

#include "host_texts.h"
#include "item_ids.h"
#include "row_index.h"

using namespace ddid;
using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;
using family::qualified;
using family::qualifiedMember;

namespace {

// The number of offline pages; the asserts below tie it to the id run and to the size of
// kOfflinePages, so adding a page means changing this count and the ids together.
constexpr std::int32_t kPageCount = 28;
// Every page's online id is its offline id plus this distance, taken from the profile pages and
// pinned to 29 by the assert below.
constexpr std::int32_t kTwinDistance = Tab_s_PA_Profil_online - Tab_s_PA_Profil_offline;
// The offline ids form one unbroken run, so isOfflinePage can be a range test and a page's array
// index equals its id minus Tab_s_PA_Profil_offline.
static_assert(Tab_s_VT_vA_offline == Tab_s_PA_Profil_offline + kPageCount - 1, "offline pages are one id run");
// Only the first and last pairs are checked; the ids in between are taken to keep the same
// distance.
static_assert(kTwinDistance == 29 && Tab_s_VT_vA_online == Tab_s_VT_vA_offline + kTwinDistance,
              "online pages follow their twins at one distance");
// The six matrix pages are the last six ids, so offline.id - Tab_s_VT_v0_offline gives 0 to 5, the
// index into kOnlineMatrixPages.
static_assert(Tab_s_VT_v0_offline + 5 == Tab_s_VT_vA_offline, "the six matrix pages close the run");

// Tells page entries from variable entries only by id range; it is what decides which entries get
// moved to the online twin.
constexpr bool isOfflinePage(std::int32_t id) { return id >= Tab_s_PA_Profil_offline && id <= Tab_s_VT_vA_offline; }
// Takes an offline id only. Tab_s_VT_Std_Matrix_offline sits just below the run (inItemOrder puts
// it one before V0), so it is not a matrix page and its entries are renamed like any other opening
// page.
constexpr bool isMatrixPage(std::int32_t offlineId) {
    return offlineId >= Tab_s_VT_v0_offline && offlineId <= Tab_s_VT_vA_offline;
}

// Shared by the function block's interface page and the profile's interface page.
constexpr char kHumanInterface[] =
    "Human Interface  |de|Anzeige- und Bedienoberfl\xE4" "che  |fr|Interface de contr\xF4le-commande  |it|Superficie di "
    "controllo e di comando  |es|Interface de manejo y visualizaci\xF3n";
// The matrix labels are named once because the offline and online matrix pages both use them.
constexpr char kMatrixV0[] = "V0 Calibration  |de|V0 Grundabgleich";
constexpr char kMatrixV2[] = "V2 Transmitter Info  |de|V2 Transmitter Info";
constexpr char kMatrixV6[] = "V6 Profibus Parameter  |de|V6 Profibusparameter";
constexpr char kMatrixV7[] = "V7 Additional Function  |de|V7 Zusatzfunktionen";
constexpr char kMatrixV9[] = "V9  Service  |de|V9 Service";
constexpr char kMatrixVA[] = "VA User Information  |de|VA Benutzer-Informationen";

// Every entry here names an offline page, so the online root gets the five online twins.
constexpr MenuEntry kProfil[] = {item(Tab_s_ident_offline), item(Tab_s_input_offline), item(Tab_s_output_offline),
                                 item(Tab_s_interface_offline), item(Tab_s_certificates_offline)};
constexpr MenuEntry kIdent[] = {item(Tab_s_ident_opunit_offline), item(Tab_s_ident_device_offline)};
constexpr MenuEntry kOpunit[] = {item(phys_tag_desc), item(phys_descriptor), item(phys_message)};
constexpr MenuEntry kDevice[] = {
    item(phys_device_man_id), item(phys_device_id),       item(phys_device_ser_num), item(phys_software_rev),
    item(phys_hardware_rev),  item(phys_blk_profile_rev), item(phys_st_rev),         item(phys_ident_number),
    item(phys_install_date),  item(trans1_sensor_type),   item(trans1_sensor_ser_num)};
constexpr MenuEntry kInput[] = {item(Tab_s_trans1_offline)};
constexpr MenuEntry kTrans1[] = {
    item(trans1_st_rev), item(trans1_primary_value_type), item(Tab_s_trans1_input_meassurelimit_offline),
    item(Tab_s_trans1_input_meassurerange_offline), item(Tab_s_input_table_offline),
    item(Tab_s_input_table_coordinate_offline)};
constexpr MenuEntry kMeasureLimit[] = {item(trans1_sensor_unit), item(trans1_sensor_low_limit),
                                       item(trans1_sensor_high_limit)};
constexpr MenuEntry kMeasureRange[] = {item(trans1_secondary_value_1_unit), item(trans1_scale_in_lower_value),
                                       item(trans1_scale_in_upper_value)};
constexpr MenuEntry kTable[] = {item(trans1_lin_type)};

// The point count, then x before y for every point, although y has the lower id.
constexpr std::int32_t kPoints = 31;
// Point n has y at trans1_tab_y_value_0 + 2n and x one above it; for example point 30's x is
// trans1_tab_x_value_0 + 60, which the second half checks.
static_assert(trans1_tab_x_value_0 == trans1_tab_y_value_0 + 1 &&
                  trans1_tab_x_value_30 == trans1_tab_x_value_0 + 2 * (kPoints - 1),
              "table points run y, x from point 0 to 30");
// Wraps the array so a constexpr function can return it by value; it holds 1 + 2 * 31 = 63
// entries.
struct CoordinateList {
    MenuEntry entries[1 + 2 * kPoints];
};
// Fills entry 0 with the point count, then each point's x and y; for n = 1, entries 3 and 4 get
// trans1_tab_x_value_0 + 2 and trans1_tab_y_value_0 + 2.
constexpr CoordinateList coordinates() {
    CoordinateList list{};
    list.entries[0] = item(trans1_tab_coordinate_number_loc);
    for (std::int32_t n = 0; n < kPoints; ++n) {
        list.entries[1 + 2 * n] = item(trans1_tab_x_value_0 + 2 * n);
        list.entries[2 + 2 * n] = item(trans1_tab_y_value_0 + 2 * n);
    }
    return list;
}
// Built during compilation; the coordinates page points at its entries array, so it must outlive
// the page table, which namespace scope gives it.
constexpr CoordinateList kCoordinates = coordinates();

constexpr MenuEntry kOutput[] = {item(Tab_s_func1_offline)};
// Mixes variables with six page entries; only the page entries change in the online twin, the
// variables are copied as they are.
constexpr MenuEntry kFunc1[] = {
    item(func1_AI_st_rev),           item(func1_AI_out_unit),          item(func1_AI_out_unit_text),
    item(func1_AI_pv_ftime),         item(Tab_s_func1_batch_offline),  item(Tab_s_func1_pv_range_offline),
    item(Tab_s_func1_outscale_offline), item(Tab_s_func1_limits_offline), item(Tab_s_func1_FSafe_offline),
    item(Tab_s_func1_interface_offline)};
constexpr MenuEntry kBatch[] = {item(func1_AI_batch_id), item(func1_AI_batch_unit), item(func1_AI_batch_operation),
                                item(func1_AI_batch_phase)};
constexpr MenuEntry kPvRange[] = {item(func1_AI_pv_lower_range_value), item(func1_AI_pv_upper_range_value)};
constexpr MenuEntry kOutScale[] = {item(func1_AI_out_lower_range_value), item(func1_AI_out_upper_range_value)};
constexpr MenuEntry kLimits[] = {item(func1_AI_lo_lo_lim), item(func1_AI_lo_lim), item(func1_AI_hi_lim),
                                 item(func1_AI_hi_hi_lim), item(func1_AI_alarm_hys)};
constexpr MenuEntry kFSafe[] = {item(func1_AI_FSafeType), item(func1_AI_FSafeValue)};
constexpr MenuEntry kFunc1Interface[] = {item(func1_AI_out_decimal_point)};
constexpr MenuEntry kInterface[] = {item(Tab_s_interface_set_offline)};
constexpr MenuEntry kInterfaceSet[] = {qualified(trans1_cal_point_lo), qualified(trans1_cal_point_hi),
                                       item(trans1_cal_min_span)};
constexpr MenuEntry kCertificates[] = {qualified(phys_device_certification)};
// Opens the six matrix pages; its online twin is renamed by rule and so points at the online
// matrix pages of kOnlineMatrixPages.
constexpr MenuEntry kStdMatrix[] = {item(Tab_s_VT_v0_offline), item(Tab_s_VT_v2_offline), item(Tab_s_VT_v6_offline),
                                    item(Tab_s_VT_v7_offline), item(Tab_s_VT_v9_offline), item(Tab_s_VT_vA_offline)};

// The matrix pages, offline.
constexpr MenuEntry kOfflineV0[] = {
    qualifiedMember(profil_par, "std_V0H0"), member(profil_par, "std_V0H1"), member(profil_par, "std_V0H2"),
    qualifiedMember(profil_par, "std_V0H3"), qualifiedMember(profil_par, "std_V0H4"), item(trans1_bias_press),
    qualified(trans1_auto_bias_press), item(trans1_damping), member(profil_par, "std_V0H9")};
constexpr MenuEntry kOfflineV2[] = {
    qualified(phys_matrix_error_code), item(phys_matrix_last_error_code), qualified(phys_matrix_device_software_nr),
    qualifiedMember(profil_par, "std_V2H7"), qualifiedMember(profil_par, "std_V2H8"),
    qualifiedMember(profil_par, "std_V2H9")};
constexpr MenuEntry kOfflineV6[] = {
    member(profil_par, "std_V6H0"), item(phys_pa_set_unit_to_bus_offline), qualifiedMember(profil_par, "std_V6H2"),
    qualifiedMember(profil_par, "std_V6H3_1"), qualifiedMember(profil_par, "std_V6H3_2"),
    item(phys_pa_select_second_cyc_val), item(phys_pa_select_v0h0), qualifiedMember(profil_par, "std_V6H6"),
    qualified(phys_pa_profile_rev)};
constexpr MenuEntry kOfflineV7[] = {
    qualifiedMember(profil_par, "std_V7H4"), qualifiedMember(profil_par, "std_V7H5"),
    qualifiedMember(profil_par, "std_V7H6"), qualifiedMember(profil_par, "std_V7H7"),
    qualifiedMember(profil_par, "std_V7H8")};
constexpr MenuEntry kOfflineV9[] = {
    qualified(phys_bus_address), qualifiedMember(profil_par, "std_V9H5"), qualified(trans1_sensor_trim_off_value),
    qualifiedMember(profil_par, "std_V9H7"), qualified(trans1_biased_pressure), member(profil_par, "std_V9H9")};
constexpr MenuEntry kOfflineVA[] = {member(profil_par, "std_VAH0"), member(profil_par, "std_VAH1"),
                                    qualifiedMember(profil_par, "std_VAH2"), qualifiedMember(profil_par, "std_VAH3")};

// Every offline page starts with offline access and only a label; entries are added per page.
constexpr MenuRow page(std::int32_t id, const char* label) { return MenuRow(id, DDA_OFFLINE).label(label); }

// In item order.
constexpr MenuRow kOfflinePages[] = {
    page(Tab_s_PA_Profil_offline,
         "Pressure Meter  |de|Druckme\xDF" "einrichtung  |fr|Dispositif de mesure de la pression  |it|Misuratore di "
         "pressione  |es|Transductor de presi\xF3n")
        .entries(kProfil),
    page(Tab_s_ident_offline,
         "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificaci\xF3n")
        .entries(kIdent),
    page(Tab_s_ident_opunit_offline,
         "Operation Unit  |de|Betriebseinheit  |fr|Unit\xE9 de commande  |it|Unit\xE0 operativa  |es|Unidad operativa")
        .entries(kOpunit),
    page(Tab_s_ident_device_offline, "Device  |de|Ger\xE4t  |fr|Appareil  |it|Dispositivo  |es|Aparato").entries(kDevice),
    page(Tab_s_input_offline, "Input  |de|Eingang  |fr|Entr\xE9" "e  |it|Ingresso  |es|Entrada").entries(kInput),
    page(Tab_s_trans1_offline, "Transducer Block 1  |fr|Bloc transmetteur 1  |it|Blocco trasduttore 1")
        .entries(kTrans1),
    page(Tab_s_trans1_input_meassurelimit_offline,
         "Measuring Limits  |de|Me\xDFgrenzen  |fr|Etendue de mesure  |it|Limiti di misura  |es|L\xEDmites de medida")
        .entries(kMeasureLimit),
    page(Tab_s_trans1_input_meassurerange_offline,
         "Measuring Range  |de|Me\xDF" "bereich  |fr|Etendue de mesure  |it|Campo di misura  |es|Zona de medida")
        .entries(kMeasureRange),
    page(Tab_s_input_table_offline,
         "Characterization  |de|Kennlinie  |fr|Caract\xE9ristique  |it|Curva caratteristica  |es|Caracter\xEDstica")
        .entries(kTable),
    page(Tab_s_input_table_coordinate_offline,
         "Coordinates  |de|St\xFCtzstellen  |fr|Valeurs coordonn\xE9" "es  |it|Coordinate")
        .entries(kCoordinates.entries),
    page(Tab_s_output_offline, hosttext::kOutput).entries(kOutput),
    page(Tab_s_func1_offline, hosttext::kAnalogInputBlock).entries(kFunc1),
    page(Tab_s_func1_batch_offline,
         "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Informaci\xF3n "
         "batch")
        .entries(kBatch),
    page(Tab_s_func1_pv_range_offline,
         "Process Value Scale  |de|Me\xDFwertskalierung  |fr|Fen\xEAtre de mesure  |it|Scala di valori di misura  "
         "|es|Escala v. medidos")
        .entries(kPvRange),
    page(Tab_s_func1_outscale_offline,
         "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
         "|es|Escala de salida")
        .entries(kOutScale),
    page(Tab_s_func1_limits_offline,
         "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|L\xEDmites de "
         "salida")
        .entries(kLimits),
    page(Tab_s_func1_FSafe_offline,
         "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
         "|es|Comportamiento en caso de fallo")
        .entries(kFSafe),
    page(Tab_s_func1_interface_offline, kHumanInterface).entries(kFunc1Interface),
    page(Tab_s_interface_offline, kHumanInterface).entries(kInterface),
    page(Tab_s_interface_set_offline,
         "Sensor Calibration  |de|Sensorabgleich  |fr|Calibrage capteur  |it|Taratura sensore  |es|Calibraci\xF3n del "
         "sensor")
        .entries(kInterfaceSet),
    page(Tab_s_certificates_offline,
         "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
         "|it|Certificati e omologazioni  |es|Certificados y homologaciones")
        .entries(kCertificates),
    page(Tab_s_VT_Std_Matrix_offline,
         "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)")
        .entries(kStdMatrix),
    page(Tab_s_VT_v0_offline, kMatrixV0).entries(kOfflineV0),
    page(Tab_s_VT_v2_offline, kMatrixV2).entries(kOfflineV2),
    page(Tab_s_VT_v6_offline, kMatrixV6).entries(kOfflineV6),
    page(Tab_s_VT_v7_offline, kMatrixV7).entries(kOfflineV7),
    page(Tab_s_VT_v9_offline, kMatrixV9).entries(kOfflineV9),
    page(Tab_s_VT_vA_offline, kMatrixVA).entries(kOfflineVA),
};

// Checks index k against id Tab_s_PA_Profil_offline + k, the link onlinePage(k) and kOnlinePages
// depend on; a page listed out of order stops compilation.
constexpr bool inItemOrder() {
    for (std::int32_t k = 0; k < kPageCount; ++k)
        if (kOfflinePages[k].id != Tab_s_PA_Profil_offline + k) return false;
    return true;
}
// Both the count and the order must hold, so a missing or doubled page is caught here too.
static_assert(sizeof kOfflinePages / sizeof kOfflinePages[0] == kPageCount && inItemOrder(),
              "one offline page per id, in item order");

// The online matrix pages set no qualification; V0 shows the automatic bias
// through its matrix position, V2 adds the sensor calibration code and V6
// names the online unit-to-bus variable.
constexpr MenuEntry kOnlineV0[] = {
    member(profil_par, "std_V0H0"), member(profil_par, "std_V0H1"), member(profil_par, "std_V0H2"),
    member(profil_par, "std_V0H3"), member(profil_par, "std_V0H4"), item(trans1_bias_press),
    member(profil_par, "std_V0H6"), item(trans1_damping),          member(profil_par, "std_V0H9")};
// One entry longer than its offline twin, which is why these pages cannot be derived from the
// offline ones.
constexpr MenuEntry kOnlineV2[] = {
    item(phys_matrix_error_code),   item(phys_matrix_last_error_code), item(phys_matrix_device_software_nr),
    member(profil_par, "std_V2H7"), member(profil_par, "std_V2H8"),    member(profil_par, "std_V2H9"),
    item(sensor_abgleich_code)};
constexpr MenuEntry kOnlineV6[] = {
    member(profil_par, "std_V6H0"),   item(phys_pa_set_unit_to_bus_online), member(profil_par, "std_V6H2"),
    member(profil_par, "std_V6H3_1"), member(profil_par, "std_V6H3_2"),     item(phys_pa_select_second_cyc_val),
    item(phys_pa_select_v0h0),        member(profil_par, "std_V6H6"),       item(phys_pa_profile_rev)};
constexpr MenuEntry kOnlineV7[] = {member(profil_par, "std_V7H4"), member(profil_par, "std_V7H5"),
                                   member(profil_par, "std_V7H6"), member(profil_par, "std_V7H7"),
                                   member(profil_par, "std_V7H8")};
constexpr MenuEntry kOnlineV9[] = {
    item(phys_bus_address),      member(profil_par, "std_V9H5"), item(trans1_sensor_trim_off_value),
    member(profil_par, "std_V9H7"), item(trans1_biased_pressure),  member(profil_par, "std_V9H9")};
constexpr MenuEntry kOnlineVA[] = {member(profil_par, "std_VAH0"), member(profil_par, "std_VAH1"),
                                   member(profil_par, "std_VAH2"), member(profil_par, "std_VAH3")};

// Kept in the order V0, V2, V6, V7, V9, VA so that index 0 to 5 matches the offline matrix ids.
constexpr MenuRow kOnlineMatrixPages[] = {
    MenuRow(Tab_s_VT_v0_online, DDA_ONLINE).label(kMatrixV0).entries(kOnlineV0),
    MenuRow(Tab_s_VT_v2_online, DDA_ONLINE).label(kMatrixV2).entries(kOnlineV2),
    MenuRow(Tab_s_VT_v6_online, DDA_ONLINE).label(kMatrixV6).entries(kOnlineV6),
    MenuRow(Tab_s_VT_v7_online, DDA_ONLINE).label(kMatrixV7).entries(kOnlineV7),
    MenuRow(Tab_s_VT_v9_online, DDA_ONLINE).label(kMatrixV9).entries(kOnlineV9),
    MenuRow(Tab_s_VT_vA_online, DDA_ONLINE).label(kMatrixVA).entries(kOnlineVA),
};
// Only the first and last ids are checked; the order in between rests on this list.
static_assert(kOnlineMatrixPages[0].id == Tab_s_VT_v0_offline + kTwinDistance &&
                  kOnlineMatrixPages[5].id == Tab_s_VT_vA_offline + kTwinDistance,
              "the online matrix pages are the twins of the offline ones, in order");

// A page that opens other pages needs its entries renamed; the others share
// their twin's entry list.
constexpr bool opensPages(const MenuRow& offline) {
    // Only entries of kind Item whose id lies in the offline page run count; members never do, and
    // a page such as the operation unit page, with variables only, gives false.
    for (std::size_t k = 0; k < offline.entryCount; ++k)
        if (offline.entryList[k].kind == MenuEntry::Kind::Item && isOfflinePage(offline.entryList[k].id)) return true;
    return false;
}
// Matrix pages are left out because onlinePage takes them whole from kOnlineMatrixPages.
constexpr bool renamedByRule(const MenuRow& offline) { return !isMatrixPage(offline.id) && opensPages(offline); }

// The renamed entry lists, page after page: an entry naming an offline page
// names its online twin.
constexpr std::size_t renamedCount() {
    // Counts the whole entry list of each renamed page, variables included, since the online twin
    // needs one full list; kProfil adds 5 and kStdMatrix adds 6.
    std::size_t n = 0;
    for (const MenuRow& offline : kOfflinePages)
        if (renamedByRule(offline)) n += offline.entryCount;
    return n;
}
// Fixes the size of kRenamed at compile time; it must be worked out by the same rule renamed()
// fills with, or the array would be too short or too long.
constexpr std::size_t kRenamedCount = renamedCount();

// Fills the pages' blocks in kOfflinePages order, the same order onlinePage walks when it finds
// where a page's block starts.
constexpr std::array<MenuEntry, kRenamedCount> renamed() {
    std::array<MenuEntry, kRenamedCount> entries{};
    std::size_t n = 0;
    for (const MenuRow& offline : kOfflinePages) {
        if (!renamedByRule(offline)) continue;
        for (std::size_t k = 0; k < offline.entryCount; ++k) {
            MenuEntry e = offline.entryList[k];
            // For example item(Tab_s_ident_offline) becomes Tab_s_ident_offline + 29, its online
            // twin; every other entry is copied unchanged.
            if (e.kind == MenuEntry::Kind::Item && isOfflinePage(e.id)) e.id += kTwinDistance;
            entries[n++] = e;
        }
    }
    return entries;
}
constexpr std::array<MenuEntry, kRenamedCount> kRenamed = renamed();

// The online twin of offline page k: online access and the twin's id; label,
// entries and qualifications are the twin's, with its page entries renamed.
constexpr MenuRow onlinePage(std::size_t k) {
    const MenuRow& offline = kOfflinePages[k];
    // Matrix twins are the written-out rows, not copies of the offline ones.
    if (isMatrixPage(offline.id)) return kOnlineMatrixPages[offline.id - Tab_s_VT_v0_offline];
    // The copy keeps label, entry count, entry pointer and qualifications, so a page that opens
    // nothing shares its offline twin's entry array.
    MenuRow online = offline;
    online.id = offline.id + kTwinDistance;
    online.access = DDA_ONLINE;
    // Matrix pages have already returned, so this test picks the same pages as renamedByRule.
    if (!opensPages(offline)) return online;
    // Sums the entry counts of the renamed pages before k; for the identification page, k = 1,
    // that is kProfil's 5, so its two entries start at kRenamed[5].
    std::size_t first = 0;
    for (std::size_t j = 0; j < k; ++j)
        if (renamedByRule(kOfflinePages[j])) first += kOfflinePages[j].entryCount;
    // Only the pointer changes; the entry count copied above is the length of this page's block in
    // kRenamed.
    online.entryList = kRenamed.data() + first;
    return online;
}

// Expands onlinePage(0) to onlinePage(27) into one array initializer, so the whole online table is
// built during compilation.
template <std::size_t... K>
constexpr std::array<MenuRow, sizeof...(K)> onlinePages(std::index_sequence<K...>) {
    return {{onlinePage(K)...}};
}
// kOnlinePages[k] is the twin of kOfflinePages[k], with ids running from Tab_s_PA_Profil_online.
constexpr std::array<MenuRow, kPageCount> kOnlinePages = onlinePages(std::make_index_sequence<kPageCount>{});

}  // namespace

// Both tables point into arrays with static storage, so the entry pointers they hold stay valid
// for the whole run of the program.
const family::MenuRows ddrows::host_offline_pages{kOfflinePages};
const family::MenuRows ddrows::host_online_pages{kOnlinePages};
