// Commands of the linearisation table: one read per point 0..30 and one
// write per point 0..29, each carrying the point's x, then its y. Ids run
// read, write, read, write ... from read_trans1_tab_value_0 on, and the
// coordinates of point N stand y first in the id order (y at 527 + 2N, x at
// 528 + 2N), so the rows are made from that rule.
#include "command_family.h"

using namespace ddcommand;

namespace {

constexpr std::int32_t kPoints = 31;
// The last point is only ever read.
constexpr std::size_t kRowCount = 2 * kPoints - 1;
// Every point travels through the one table-point parameter.
constexpr std::int32_t kPointIndex = 44;

constexpr std::array<Row, kRowCount> makeRows() {
    std::array<Row, kRowCount> rows{};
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

constexpr std::array<Row, kRowCount> kRows = makeRows();

}  // namespace

const Table ddcommand::kLinearisationCommands = {kRows.data(), kRows.size()};

#define DD_TABLE_POINT(n)                     \
    DD_COMMAND_CALC(read_trans1_tab_value_##n) \
    DD_COMMAND_CALC(write_trans1_tab_value_##n)

DD_TABLE_POINT(0)
DD_TABLE_POINT(1)
DD_TABLE_POINT(2)
DD_TABLE_POINT(3)
DD_TABLE_POINT(4)
DD_TABLE_POINT(5)
DD_TABLE_POINT(6)
DD_TABLE_POINT(7)
DD_TABLE_POINT(8)
DD_TABLE_POINT(9)
DD_TABLE_POINT(10)
DD_TABLE_POINT(11)
DD_TABLE_POINT(12)
DD_TABLE_POINT(13)
DD_TABLE_POINT(14)
DD_TABLE_POINT(15)
DD_TABLE_POINT(16)
DD_TABLE_POINT(17)
DD_TABLE_POINT(18)
DD_TABLE_POINT(19)
DD_TABLE_POINT(20)
DD_TABLE_POINT(21)
DD_TABLE_POINT(22)
DD_TABLE_POINT(23)
DD_TABLE_POINT(24)
DD_TABLE_POINT(25)
DD_TABLE_POINT(26)
DD_TABLE_POINT(27)
DD_TABLE_POINT(28)
DD_TABLE_POINT(29)
DD_COMMAND_CALC(read_trans1_tab_value_30)
