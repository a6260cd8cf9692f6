// Commands of the linearisation table: one read per point 0..30 and one
// write per point 0..29, each carrying the point's x, then its y. Ids run
// read, write, read, write ... from read_trans1_tab_value_0 on; the
// coordinates come from the table's point rule (table_points.h).
#include "row_index.h"
#include "table_points.h"

using namespace family;

namespace {

using tablepoints::kPoints;
// The last point is only ever read.
constexpr std::size_t kRowCount = 2 * kPoints - 1;
// Every point travels through the one table-point parameter.
constexpr std::int32_t kPointIndex = 44;

constexpr std::array<CommandRow, kRowCount> makeRows() {
    std::array<CommandRow, kRowCount> rows{};
    for (std::int32_t n = 0; n < kPoints; ++n) {
        const std::int32_t read = ddid::read_trans1_tab_value_0 + 2 * n;
        const std::int32_t x = tablepoints::x(n);
        const std::int32_t y = tablepoints::y(n);
        rows[static_cast<std::size_t>(2 * n)] = transducerBlock.read(read, kPointIndex, {var(x), var(y)});
        if (n + 1 < kPoints)
            rows[static_cast<std::size_t>(2 * n + 1)] = transducerBlock.write(read + 1, kPointIndex, {var(x), var(y)});
    }
    return rows;
}

constexpr std::array<CommandRow, kRowCount> kRows = makeRows();

}  // namespace

const family::CommandRows ddrows::linearisation_table_commands{kRows};
