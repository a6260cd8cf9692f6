/*
 * Builds, on the first lookup, one id-indexed array for each row family from every table listed in
 * row_tables.def, and answers the per-family row lookups from it. An Index keeps at most one row
 * per item id, and the first row in table order wins. It records as text any row whose id is not
 * an item of its family, or whose id is already taken. hasRow picks the family from the item's
 * kind in the register. indexFaults gathers the recorded texts of all families into one list.
 */
#include "row_index.h"

#include "relation_items.h"

namespace family {

namespace {

// Holds one slot per possible id, so a lookup is a single array access and a null slot means no
// row. Rows are held by pointer, so each table must live as long as the index.
template <class Row>
struct Index {
    std::array<const Row*, ddreg::kTableSize> byId{};
    std::vector<std::string> faults;

    void add(const RowTable<Row>& table, const char* tableName, enumDDObjectKind kind) {
        for (const Row& row : table) {
            const std::int32_t id = row.id;
            // A row whose id is not an item of this family is only recorded, so no lookup can ever
            // reach it.
            if (!ddreg::isKind(id, kind)) {
                faults.push_back(std::string(tableName) + ": row for " + std::to_string(id) + ", no item of its family");
                continue;
            }
            const Row*& slot = byId[static_cast<std::size_t>(id)];
            // For a duplicate id the earlier row stays in the slot, and the later one appears only
            // as a fault.
            if (slot) {
                faults.push_back(std::string(tableName) + ": second row for " + ddreg::kItems[static_cast<std::size_t>(id)].name);
                continue;
            }
            slot = &row;
        }
    }
    const Row* find(std::int32_t id) const {
        // An id outside 0 to kTableSize-1, such as -1, gives null instead of reading outside the
        // array.
        return id >= 0 && id < ddreg::kTableSize ? byId[static_cast<std::size_t>(id)] : nullptr;
    }
};

// Every table goes into the index of its family, in one pass on first use.
struct Indexes {
    Index<VariableRow> variables;
    Index<MenuRow> menus;
    Index<MethodRow> methods;
    Index<CollectionRow> collections;
    Index<CommandRow> commands;
    Index<BlockRow> blocks;
};

const Indexes& indexes() {
    // The lambda runs once, on the first call from any lookup. A function-local static is
    // initialised thread-safely, and the result is never changed afterwards.
    static const Indexes all = [] {
        Indexes i;
// Each entry of row_tables.def expands to one add call for its family, so a newly listed table is
// indexed without any change here. The stringised name is used only in fault texts.
#define DD_VARIABLE_ROWS(table) i.variables.add(ddrows::table, #table, DDO_VARIABLE);
#define DD_MENU_ROWS(table) i.menus.add(ddrows::table, #table, DDO_MENU);
#define DD_METHOD_ROWS(table) i.methods.add(ddrows::table, #table, DDO_METHOD);
#define DD_COLLECTION_ROWS(table) i.collections.add(ddrows::table, #table, DDO_COLLECTION);
#define DD_COMMAND_ROWS(table) i.commands.add(ddrows::table, #table, DDO_COMMAND);
#define DD_BLOCK_ROWS(table) i.blocks.add(ddrows::table, #table, DDO_BLOCK);
#include "row_tables.def"
#undef DD_VARIABLE_ROWS
#undef DD_MENU_ROWS
#undef DD_METHOD_ROWS
#undef DD_COLLECTION_ROWS
#undef DD_COMMAND_ROWS
#undef DD_BLOCK_ROWS
        return i;
    }();
    return all;
}

}  // namespace

const VariableRow* variableRow(std::int32_t id) { return indexes().variables.find(id); }
const MenuRow* menuRow(std::int32_t id) { return indexes().menus.find(id); }
const MethodRow* methodRow(std::int32_t id) { return indexes().methods.find(id); }
const CollectionRow* collectionRow(std::int32_t id) { return indexes().collections.find(id); }
const CommandRow* commandRow(std::int32_t id) { return indexes().commands.find(id); }
const BlockRow* blockRow(std::int32_t id) { return indexes().blocks.find(id); }

bool hasRow(std::int32_t id) {
    // Ids outside 1 to kItemCount are no items, so they have no row.
    if (id < 1 || id > ddreg::kItemCount) return false;
    switch (ddreg::kItems[static_cast<std::size_t>(id)].kind) {
    case DDO_VARIABLE: return variableRow(id) != nullptr;
    case DDO_MENU: return menuRow(id) != nullptr;
    case DDO_METHOD: return methodRow(id) != nullptr;
    case DDO_COLLECTION: return collectionRow(id) != nullptr;
    case DDO_COMMAND: return commandRow(id) != nullptr;
    case DDO_BLOCK: return blockRow(id) != nullptr;
    // Units and refresh items have no row table; they count as having a row when the relation
    // items hold one for them.
    case DDO_UNIT:
    case DDO_REFRESH: return relations::hasRelation(id);
    default: return false;
    }
}

// Faults come family by family in the member order of Indexes, each family's faults in table
// order.
std::vector<std::string> indexFaults() {
    std::vector<std::string> all;
    const Indexes& i = indexes();
    for (const std::vector<std::string>* f : {&i.variables.faults, &i.menus.faults, &i.methods.faults,
                                              &i.collections.faults, &i.commands.faults, &i.blocks.faults})
        all.insert(all.end(), f->begin(), f->end());
    return all;
}

bool rowFits(const CDDObject* item, std::int32_t rowId) {
    // A null item never fits; otherwise the id of the item's definition must equal the row's id.
    return item && item->getcDefinition()->getID() == rowId;
}

}  // namespace family
