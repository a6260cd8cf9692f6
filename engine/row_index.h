// Where the engine finds an item's row. Each subsystem folder exports its
// row tables under ddrows:: and lists them in its *_rows.def; the engine
// indexes every table by item id once, on first use, and the item function
// the register generates for an item hands that item's row to its family.
//
// A subsystem's file defines a table as
//
//   const family::MenuRows ddrows::physical_menus{kMenus};
//
// and its *_rows.def names it:  DD_MENU_ROWS(physical_menus)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection_family.h"
#include "command_family.h"
#include "menu_family.h"
#include "method_family.h"
#include "variable_family.h"

namespace family {

// A constant table of rows of one family.
template <class Row>
struct RowTable {
    const Row* rows = nullptr;
    std::size_t count = 0;
    constexpr RowTable() = default;
    template <std::size_t N>
    constexpr RowTable(const Row (&r)[N]) : rows(r), count(N) {}  // NOLINT: a table stands for its rows
    template <std::size_t N>
    constexpr RowTable(const std::array<Row, N>& r) : rows(r.data()), count(N) {}  // NOLINT
    // A table of one row.
    constexpr RowTable(const Row& r) : rows(&r), count(1) {}  // NOLINT
    RowTable(const Row&&) = delete;  // a table lives as long as the module
    const Row* begin() const { return rows; }
    const Row* end() const { return rows + count; }
};

using VariableRows = RowTable<VariableRow>;
using MenuRows = RowTable<MenuRow>;
using MethodRows = RowTable<MethodRow>;
using CollectionRows = RowTable<CollectionRow>;
using CommandRows = RowTable<CommandRow>;
using BlockRows = RowTable<BlockRow>;

// The row of an item, or null when its family has none.
const VariableRow* variableRow(std::int32_t id);
const MenuRow* menuRow(std::int32_t id);
const MethodRow* methodRow(std::int32_t id);
const CollectionRow* collectionRow(std::int32_t id);
const CommandRow* commandRow(std::int32_t id);
const BlockRow* blockRow(std::int32_t id);

// True when the family of the item's kind has a row for it.
bool hasRow(std::int32_t id);

// Rows the index could not take: an id that is no item of the table's
// family, or a second row for one item. Empty in a sound build.
std::vector<std::string> indexFaults();

// True when the object is the item the row describes: a family fills only
// its own item.
bool rowFits(const CDDObject* item, std::int32_t rowId);

}  // namespace family

namespace ddrows {
#define DD_VARIABLE_ROWS(table) extern const family::VariableRows table;
#define DD_MENU_ROWS(table) extern const family::MenuRows table;
#define DD_METHOD_ROWS(table) extern const family::MethodRows table;
#define DD_COLLECTION_ROWS(table) extern const family::CollectionRows table;
#define DD_COMMAND_ROWS(table) extern const family::CommandRows table;
#define DD_BLOCK_ROWS(table) extern const family::BlockRows table;
#include "row_tables.def"
#undef DD_VARIABLE_ROWS
#undef DD_MENU_ROWS
#undef DD_METHOD_ROWS
#undef DD_COLLECTION_ROWS
#undef DD_COMMAND_ROWS
#undef DD_BLOCK_ROWS
}  // namespace ddrows
