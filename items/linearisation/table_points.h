// The point rule of the linearisation table: 31 points, point N being the
// pair y[N] (527 + 2N) and x[N] (528 + 2N), y first in id order, and the
// table-entry method 655 + N that selects it. The coordinate variables, the
// table commands, the coordinates menu and the table-entry methods are all
// made from this one rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "item_ids.h"

namespace tablepoints {

constexpr std::int32_t kPoints = 31;

constexpr std::int32_t y(std::int32_t n) { return ddid::trans1_tab_y_value_0 + 2 * n; }
constexpr std::int32_t x(std::int32_t n) { return ddid::trans1_tab_x_value_0 + 2 * n; }
constexpr std::int32_t entryMethod(std::int32_t n) { return ddid::method_set_tab_entry_0 + n; }

// The register keeps the layout the rule assumes: the count, then the pairs
// y, x without a gap up to the coordinates menu, and the entry methods in
// point order.
static_assert(ddid::trans1_tab_coordinate_number_loc + 1 == y(0), "the count stands right before y[0]");
static_assert(x(0) == y(0) + 1 && y(1) == x(0) + 1, "y[N], x[N], y[N + 1] follow each other");
static_assert(y(kPoints - 1) == ddid::trans1_tab_y_value_30 && x(kPoints - 1) == ddid::trans1_tab_x_value_30,
              "31 pairs");
static_assert(x(kPoints - 1) + 1 == ddid::Tab_s_input_table_coordinate, "the menu follows the last pair");
static_assert(entryMethod(kPoints - 1) == ddid::method_set_tab_entry_30, "one entry method per point");

// A table of N rows made by row(k) for k = 0 .. N - 1, for rows that have no
// default to fill an array with first.
template <class Row, std::size_t N, class Make, std::size_t... K>
constexpr std::array<Row, N> generate(Make row, std::index_sequence<K...>) {
    return {{row(K)...}};
}

template <class Row, std::size_t N, class Make>
constexpr std::array<Row, N> generate(Make row) {
    return generate<Row, N>(row, std::make_index_sequence<N>());
}

}  // namespace tablepoints
