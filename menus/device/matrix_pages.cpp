// The manufacturer-specific operating matrix: the specialist view with one
// page per group and the maintenance view with its own page of group V0.
// Every page is made from one table of positions: a position reached through
// the operating-matrix collection is a member entry, the others name their
// variable. The maintenance V0 page shows some positions otherwise (the
// column maintenance) and ends with the range methods, which hold no position.
#include <cstddef>
#include <iterator>

#include "item_ids.h"
#include "row_index.h"

using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;

namespace {

// Pages are compared only for equality, by positionsOn and specialistPage, so the order of the
// enumerators has no effect on any page.
enum class Page : std::uint8_t { V0, V2, V6, V7, V9, VA };

// How the maintenance page of group V0 shows a position.
enum class Twin : std::uint8_t {
    Same,       // as the specialist page
    Plain,      // the variable itself instead of the member
    Qualified,  // as the specialist page, with qualification 1
};

// Each row of kPositions yields one entry on its specialist page, and on the maintenance page as
// well for V0.
struct Position {
    Page page;
    // This field is read only by membersNameTheirCode. The code is compared as a prefix up to its
    // terminating null.
    const char* code;       // where the member's name and the variable's label begin
    const char* member;     // of profil_par; null: the page names the variable
    // This variable becomes the entry when member is null, or on the maintenance V0 page when the
    // Twin is Plain.
    std::int32_t variable;  // at the position (the one profil_par gives the member)
    // This defaults to Same, so rows outside V0 never set it; maintenanceEntry reads it only for
    // V0 rows.
    Twin maintenance = Twin::Same;
};

// Within a page, row order is entry order, and page sizes are counted from this table, so adding a
// row lengthens its page. V6H3 has two rows with members std_V6H3_1 and std_V6H3_2. Both pass the
// name check because only the code prefix is compared.
constexpr Position kPositions[] = {
    {Page::V0, "V0H0", "std_V0H0",   ddid::trans1_primary_value},
    {Page::V0, "V0H1", "std_V0H1",   ddid::trans1_scale_in_lower_value,    Twin::Qualified},
    {Page::V0, "V0H2", "std_V0H2",   ddid::trans1_scale_in_upper_value,    Twin::Qualified},
    {Page::V0, "V0H3", "std_V0H3",   ddid::trans1_auto_meas_begin,         Twin::Plain},
    {Page::V0, "V0H4", "std_V0H4",   ddid::trans1_auto_meas_end,           Twin::Plain},
    {Page::V0, "V0H5", nullptr,      ddid::trans1_bias_press,              Twin::Qualified},
    {Page::V0, "V0H6", "std_V0H6",   ddid::trans1_auto_bias_press,         Twin::Plain},
    {Page::V0, "V0H7", nullptr,      ddid::trans1_damping},
    {Page::V0, "V0H9", "std_V0H9",   ddid::trans1_sensor_unit},
    {Page::V2, "V2H0", nullptr,      ddid::phys_matrix_error_code},
    {Page::V2, "V2H1", nullptr,      ddid::phys_matrix_last_error_code},
    {Page::V2, "V2H2", nullptr,      ddid::phys_matrix_device_software_nr},
    {Page::V2, "V2H7", "std_V2H7",   ddid::trans1_sensor_tab_index},
    {Page::V2, "V2H8", "std_V2H8",   ddid::trans1_sensor_tab_value},
    {Page::V2, "V2H9", "std_V2H9",   ddid::phys_factory_reset},
    {Page::V2, "V9H9", nullptr,      ddid::sensor_abgleich_code},  // the locking code, once more
    {Page::V6, "V6H0", "std_V6H0",   ddid::phys_ident_number},
    {Page::V6, "V6H1", "std_V6H1",   ddid::phys_pa_set_unit_to_bus},
    {Page::V6, "V6H2", "std_V6H2",   ddid::func1_AI_out_value},
    {Page::V6, "V6H3", "std_V6H3_1", ddid::func1_AI_out_status_quality},
    {Page::V6, "V6H3", "std_V6H3_2", ddid::func1_AI_out_status_limit},
    {Page::V6, "V6H4", nullptr,      ddid::phys_pa_select_second_cyc_val},
    {Page::V6, "V6H5", nullptr,      ddid::phys_pa_select_v0h0},
    {Page::V6, "V6H6", "std_V6H6",   ddid::phys_pa_input_value},
    {Page::V6, "V6H7", nullptr,      ddid::phys_pa_profile_rev},
    {Page::V7, "V7H4", "std_V7H4",   ddid::trans1_cal_point_lo},
    {Page::V7, "V7H5", "std_V7H5",   ddid::trans1_cal_point_hi},
    {Page::V7, "V7H6", "std_V7H6",   ddid::trans1_sensor_low_limit},
    {Page::V7, "V7H7", "std_V7H7",   ddid::trans1_sensor_high_limit},
    {Page::V7, "V7H8", "std_V7H8",   ddid::trans1_sensor_value},
    {Page::V9, "V9H4", nullptr,      ddid::phys_bus_address},
    {Page::V9, "V9H5", "std_V9H5",   ddid::trans1_sensor_trim_off},
    {Page::V9, "V9H6", nullptr,      ddid::trans1_sensor_trim_off_value},
    {Page::V9, "V9H7", "std_V9H7",   ddid::trans1_trimmed_value},
    {Page::V9, "V9H8", nullptr,      ddid::trans1_biased_pressure},
    {Page::V9, "V9H9", "std_V9H9",   ddid::phys_write_locking},
    {Page::VA, "VAH0", "std_VAH0",   ddid::phys_tag_desc},
    {Page::VA, "VAH1", "std_VAH1",   ddid::phys_message},
    {Page::VA, "VAH2", "std_VAH2",   ddid::phys_device_ser_num},
    {Page::VA, "VAH3", "std_VAH3",   ddid::trans1_sensor_ser_num},
};

// A member is named "std_" and its position's code.
constexpr bool membersNameTheirCode() {
    // Rows with a null member are skipped, so those rows may carry any code.
    for (const Position& p : kPositions) {
        if (!p.member) continue;
        const char prefix[] = "std_";
        // A member shorter than "std_" stops the check at its terminating null, because the null
        // differs from the prefix character.
        for (std::size_t k = 0; k < 4; ++k)
            if (p.member[k] != prefix[k]) return false;
        // The loop stops at the code's end, so trailing characters such as "_1" in "std_V6H3_1"
        // are never compared.
        for (std::size_t k = 0; p.code[k]; ++k)
            if (p.member[4 + k] != p.code[k]) return false;
    }
    return true;
}
// The check runs at compile time, so a member that does not spell its code stops the build.
static_assert(membersNameTheirCode(), "a position's member names its code");

// These methods hold no position and are appended, in this order, after the maintenance V0
// positions.
constexpr std::int32_t kRangeMethods[] = {
    ddid::meth_trans1_meas_begin, ddid::meth_trans1_meas_end, ddid::meth_trans1_bias_press};

constexpr MenuEntry specialistEntry(const Position& p) {
    return p.member ? member(ddid::profil_par, p.member) : item(p.variable);
}

// The function starts from the specialist entry. Plain replaces it with item(variable), and
// Qualified flags whichever entry it has. For example, V0H5 has a null member, so it becomes a
// qualified item(trans1_bias_press); V0H3 becomes a plain item(trans1_auto_meas_begin).
constexpr MenuEntry maintenanceEntry(const Position& p) {
    MenuEntry e = specialistEntry(p);
    if (p.maintenance == Twin::Plain) e = item(p.variable);
    if (p.maintenance == Twin::Qualified) e.qualified = true;
    return e;
}

// The count is constexpr so that it can size Entries. Page::V0 gives 9.
constexpr std::size_t positionsOn(Page page) {
    std::size_t n = 0;
    for (const Position& p : kPositions) n += p.page == page ? 1 : 0;
    return n;
}

// The array is wrapped so that a constexpr function can return it by value.
template <std::size_t N>
struct Entries {
    MenuEntry list[N];
};

// The function uses the same page test as positionsOn, so k ends exactly at the array size.
template <Page P>
constexpr Entries<positionsOn(P)> specialistPage() {
    Entries<positionsOn(P)> page{};
    std::size_t k = 0;
    for (const Position& p : kPositions)
        if (p.page == P) page.list[k++] = specialistEntry(p);
    return page;
}

// For V0 the page has 9 positions plus 3 methods, giving 12 entries: positions first, then the
// range methods.
constexpr Entries<positionsOn(Page::V0) + std::size(kRangeMethods)> maintenanceV0() {
    Entries<positionsOn(Page::V0) + std::size(kRangeMethods)> page{};
    std::size_t k = 0;
    for (const Position& p : kPositions)
        if (p.page == Page::V0) page.list[k++] = maintenanceEntry(p);
    for (std::int32_t method : kRangeMethods) page.list[k++] = item(method);
    return page;
}

// All pages are built at compile time, and each .list is passed to entries below.
constexpr auto kSV0 = specialistPage<Page::V0>();
constexpr auto kMV0 = maintenanceV0();
constexpr auto kSV2 = specialistPage<Page::V2>();
constexpr auto kSV6 = specialistPage<Page::V6>();
constexpr auto kSV7 = specialistPage<Page::V7>();
constexpr auto kSV9 = specialistPage<Page::V9>();
constexpr auto kSVA = specialistPage<Page::VA>();

constexpr char kStandardView[] =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)";
constexpr char kCalibration[] = "V0 Calibration  |de|V0 Grundabgleich";

// The six specialist tabs appear in page order, matching the Page enumerators.
constexpr MenuEntry kSpecialistView[] = {
    item(ddid::Tab_s_VT_v0), item(ddid::Tab_s_VT_v2), item(ddid::Tab_s_VT_v6),
    item(ddid::Tab_s_VT_v7), item(ddid::Tab_s_VT_v9), item(ddid::Tab_s_VT_vA)};
// The maintenance matrix view offers only its own V0 page.
constexpr MenuEntry kMaintenanceView[] = {item(ddid::Tab_m_VT_v0)};

// The two V0 rows are the only rows in this table registered with DDA_ONLINE; all others use
// DDA_OFFLINE.
constexpr MenuRow kMenus[] = {
    MenuRow(ddid::Tab_s_VT_Std_Matrix, DDA_OFFLINE).label(kStandardView).entries(kSpecialistView),
    MenuRow(ddid::Tab_m_VT_Std_Matrix, DDA_OFFLINE).label(kStandardView).entries(kMaintenanceView),
    MenuRow(ddid::Tab_s_VT_v0, DDA_ONLINE).label(kCalibration).entries(kSV0.list),
    MenuRow(ddid::Tab_m_VT_v0, DDA_ONLINE).label(kCalibration).entries(kMV0.list),
    MenuRow(ddid::Tab_s_VT_v2, DDA_OFFLINE).label("V2 Transmitter Info  |de|V2 Transmitter Info").entries(kSV2.list),
    MenuRow(ddid::Tab_s_VT_v6, DDA_OFFLINE).label("V6 Profibus Parameter  |de|V6 Profibusparameter").entries(kSV6.list),
    MenuRow(ddid::Tab_s_VT_v7, DDA_OFFLINE).label("V7 Additional Function  |de|V7 Zusatzfunktionen").entries(kSV7.list),
    MenuRow(ddid::Tab_s_VT_v9, DDA_OFFLINE).label("V9  Service  |de|V9 Service").entries(kSV9.list),
    MenuRow(ddid::Tab_s_VT_vA, DDA_OFFLINE).label("VA User Information  |de|VA Benutzer-Informationen")
        .entries(kSVA.list),
};

}  // namespace

// Exports kMenus as the device_matrix_pages row set.
const family::MenuRows ddrows::device_matrix_pages{kMenus};
