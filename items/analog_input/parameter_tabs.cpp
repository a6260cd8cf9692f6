// The block's two parameter views and their tab pages. The maintenance view
// (Tab_m_) shows the same parameters as the specialist view (Tab_s_), each
// variable qualified but the static revision, and lists the Tab_m_ twins of
// the pages that have one; the batch and interface pages stand in both.
#include <cstddef>

#include "item_ids.h"
#include "row_index.h"
#include "texts.h"

using family::MenuEntry;
using family::MenuRow;
using namespace analoginput;

namespace {

// Selects which column of a TabEntry inView reads, and whether the qualified form can apply at
// all.
enum class View { Specialist, Maintenance };

// One entry of a view: the item each view shows, and whether the
// maintenance view qualifies it.
struct TabEntry {
    // Item shown by the specialist view.
    std::int32_t specialist;
    // Item shown by the maintenance view. It differs from specialist only for twin pages.
    std::int32_t maintenance;
    // Set only by variable(). inView consults it for the maintenance view alone.
    bool qualifiedInMaintenance;
};
// Both views show the same item unqualified. This is used for the static revision and for the
// batch and interface pages, which have no Tab_m_ version.
constexpr TabEntry same(std::int32_t id) { return {id, id, false}; }
// A variable shown plainly in the specialist view and qualified in the maintenance view.
constexpr TabEntry variable(std::int32_t id) { return {id, id, true}; }
// A page that exists once per view; neither view qualifies it.
constexpr TabEntry twin(std::int32_t specialist, std::int32_t maintenance) { return {specialist, maintenance, false}; }

// Wraps the array so that a constexpr function can return it by value, which a bare C array cannot
// be.
template <std::size_t N>
struct EntryList {
    MenuEntry entries[N];
};

// Keeps the source order and length N. Example: variable(out_unit) becomes item(out_unit) in the
// specialist list and qualified(out_unit) in the maintenance list. twin(Tab_s_func1_limits,
// Tab_m_func1_limits) becomes an item of the first or of the second page.
template <std::size_t N>
constexpr EntryList<N> inView(const TabEntry (&tab)[N], View view) {
    EntryList<N> out{};
    for (std::size_t k = 0; k < N; ++k) {
        const TabEntry& t = tab[k];
        out.entries[k] = view == View::Specialist      ? family::item(t.specialist)
                         : t.qualifiedInMaintenance ? family::qualified(t.maintenance)
                                                    : family::item(t.maintenance);
    }
    return out;
}

constexpr TabEntry kFunc1[] = {
    same(ddid::func1_AI_st_rev),
    variable(ddid::func1_AI_out_unit),
    variable(ddid::func1_AI_out_unit_text),
    variable(ddid::func1_AI_pv_ftime),
    same(ddid::Tab_s_func1_batch),
    twin(ddid::Tab_s_func1_pv_range, ddid::Tab_m_func1_pv_range),
    twin(ddid::Tab_s_func1_outscale, ddid::Tab_m_func1_outscale),
    twin(ddid::Tab_s_func1_limits, ddid::Tab_m_func1_limits),
    twin(ddid::Tab_s_func1_FSafe, ddid::Tab_m_func1_FSafe),
    same(ddid::Tab_s_func1_interface),
};
constexpr TabEntry kPvRange[] = {variable(ddid::func1_AI_pv_lower_range_value),
                                 variable(ddid::func1_AI_pv_upper_range_value)};
constexpr TabEntry kOutScale[] = {variable(ddid::func1_AI_out_lower_range_value),
                                  variable(ddid::func1_AI_out_upper_range_value)};
constexpr TabEntry kFailSafe[] = {variable(ddid::func1_AI_FSafeType), variable(ddid::func1_AI_FSafeValue)};
// From the lowest limit to the highest.
constexpr TabEntry kLimits[] = {variable(ddid::func1_AI_lo_lo_lim), variable(ddid::func1_AI_lo_lim),
                                variable(ddid::func1_AI_hi_lim), variable(ddid::func1_AI_hi_hi_lim),
                                variable(ddid::func1_AI_alarm_hys)};

// Each source list is expanded into both views at compile time. Only their entries arrays are
// used, by kMenus.
constexpr auto kSFunc1 = inView(kFunc1, View::Specialist);
constexpr auto kMFunc1 = inView(kFunc1, View::Maintenance);
constexpr auto kSPvRange = inView(kPvRange, View::Specialist);
constexpr auto kMPvRange = inView(kPvRange, View::Maintenance);
constexpr auto kSOutScale = inView(kOutScale, View::Specialist);
constexpr auto kMOutScale = inView(kOutScale, View::Maintenance);
constexpr auto kSFailSafe = inView(kFailSafe, View::Specialist);
constexpr auto kMFailSafe = inView(kFailSafe, View::Maintenance);
constexpr auto kSLimits = inView(kLimits, View::Specialist);
constexpr auto kMLimits = inView(kLimits, View::Maintenance);

// Plain entries rather than TabEntry lists: these pages exist once, and both top pages reach them
// through same().
constexpr MenuEntry kBatch[] = {family::item(ddid::func1_AI_batch_id), family::item(ddid::func1_AI_batch_unit),
                                family::item(ddid::func1_AI_batch_operation), family::item(ddid::func1_AI_batch_phase)};
constexpr MenuEntry kInterface[] = {family::item(ddid::func1_AI_out_decimal_point)};

// Shared by the specialist and maintenance versions of the process value page.
constexpr char kProcessValueScale[] =
    "Process Value Scale  |de|Me\xDFwertskalierung  |fr|Fen\xEAtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos";
// Lower-case "scale", as the device names it.
constexpr char kOutputScale[] =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
    "|es|Escala de salida";
// Shared by both limits pages. Their entries run from lo_lo_lim up to the hysteresis.
constexpr char kOutputLimits[] =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|es|L\xEDmites de salida";

// Every tab page is an offline menu with a label. Entries are attached per row in kMenus.
constexpr MenuRow tab(std::int32_t id, const char* label) { return MenuRow(id, DDA_OFFLINE).label(label); }

// Twelve pages: two top pages, six specialist subpages and four maintenance twins. Each
// Tab_s_/Tab_m_ pair shares its label, so the two views differ only in their entries.
constexpr MenuRow kMenus[] = {
    tab(ddid::Tab_s_func1, kBlockLabel).entries(kSFunc1.entries),
    tab(ddid::Tab_m_func1, kBlockLabel).entries(kMFunc1.entries),
    tab(ddid::Tab_s_func1_batch,
        "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
        "|es|Informaci\xF3n batch")
        .entries(kBatch),
    tab(ddid::Tab_s_func1_pv_range, kProcessValueScale).entries(kSPvRange.entries),
    tab(ddid::Tab_s_func1_outscale, kOutputScale).entries(kSOutScale.entries),
    tab(ddid::Tab_s_func1_FSafe, kFailSafeMode).entries(kSFailSafe.entries),
    tab(ddid::Tab_m_func1_pv_range, kProcessValueScale).entries(kMPvRange.entries),
    tab(ddid::Tab_m_func1_outscale, kOutputScale).entries(kMOutScale.entries),
    tab(ddid::Tab_m_func1_FSafe, kFailSafeMode).entries(kMFailSafe.entries),
    tab(ddid::Tab_s_func1_limits, kOutputLimits).entries(kSLimits.entries),
    tab(ddid::Tab_m_func1_limits, kOutputLimits).entries(kMLimits.entries),
    tab(ddid::Tab_s_func1_interface,
        "Human Interface  |de|Anzeige- und Bedienoberfl\xE4" "che  |fr|Interface de contr\xF4le-commande  "
        "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualizaci\xF3n")
        .entries(kInterface),
};

}  // namespace

// Exposes the twelve pages as one set.
const family::MenuRows ddrows::analog_input_parameter_tabs{kMenus};
