// The coordinates page: the count, then each point's input coordinate before
// its output coordinate, all 31 points on every call; which of them are valid
// is left to their own validity rules.
#include <array>
#include <utility>

#include "row_index.h"
#include "table_points.h"

using family::MenuEntry;
using family::MenuRow;

namespace {

constexpr char kCoordinates[] = "Coordinates  |de|St\xFCtzstellen  |fr|Valeurs coordonn\xE9" "es  |it|Coordinate";

constexpr std::size_t kEntryCount = 1 + 2 * tablepoints::kPoints;

struct Entries {
    MenuEntry list[kEntryCount];
};

constexpr Entries makeEntries() {
    Entries e{};
    e.list[0] = family::item(ddid::trans1_tab_coordinate_number_loc);
    for (std::int32_t n = 0; n < tablepoints::kPoints; ++n) {
        e.list[static_cast<std::size_t>(1 + 2 * n)] = family::item(tablepoints::x(n));
        e.list[static_cast<std::size_t>(2 + 2 * n)] = family::item(tablepoints::y(n));
    }
    return e;
}

constexpr Entries kEntries = makeEntries();

constexpr MenuRow kCoordinatesMenu =
    MenuRow(ddid::Tab_s_input_table_coordinate, DDA_OFFLINE).label(kCoordinates).entries(kEntries.list);

}  // namespace

const family::MenuRows ddrows::linearisation_coordinates_menu{kCoordinatesMenu};
