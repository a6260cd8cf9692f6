// Commands of the linearisation table: one read per point 0..30 and one
// write per point 0..29, each carrying the point's x, then its y. Ids run
// read, write, read, write ... from read_trans1_tab_value_0 on, and the
// coordinates of point N stand y first in the id order (y at 527 + 2N, x at
// 528 + 2N), so the rows are made from that rule.
#include "row_index.h"

using namespace family;

namespace {

constexpr std::int32_t kPoints = 31;
// The last point is only ever read.
constexpr std::size_t kRowCount = 2 * kPoints - 1;
// Every point travels through the one table-point parameter.
constexpr std::int32_t kPointIndex = 44;

constexpr std::array<CommandRow, kRowCount> makeRows() {
    std::array<CommandRow, kRowCount> rows{};
    for (std::int32_t n = 0; n < kPoints; ++n) {
        const std::int32_t read = ddid::read_trans1_tab_value_0 + 2 * n;
        const std::int32_t x = ddid::trans1_tab_x_value_0 + 2 * n;
        const std::int32_t y = ddid::trans1_tab_y_value_0 + 2 * n;
        rows[static_cast<std::size_t>(2 * n)] = transducerBlock.read(read, kPointIndex, {var(x), var(y)});
        if (n + 1 < kPoints)
            rows[static_cast<std::size_t>(2 * n + 1)] = transducerBlock.write(read + 1, kPointIndex, {var(x), var(y)});
    }
    return rows;
}

constexpr std::array<CommandRow, kRowCount> kRows = makeRows();

}  // namespace

const family::CommandRows ddrows::linearisation_table_commands{kRows};
