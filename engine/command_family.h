// The command family: every command of the module is one constant row (block,
// relative index, operation, data items) and one routine fills a CDDCommand
// from it. The same rows give the catalogue its request and reply sets, so a
// command's transaction and its relation sets cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "device_attribute_calculation.h"
#include "item_ids.h"

namespace family {

// Hands an object to a set... operation that takes it over. The owner lets
// go only once the call has returned, so the object is not lost when the
// call fails before it took it.
template <class T, class Set>
void handOver(std::unique_ptr<T>& object, Set&& set) {
    set(object.get());
    object.release();
}

// The longest data-item list of the module (a block-object record).
constexpr std::size_t kMaxDataItems = 12;

struct DataItem {
    enumDDDataItemType kind = DDD_REFERENCE;
    std::int32_t value = 0;  // the variable's id, or the constant itself
    std::int32_t mask = 0;   // variable references only
};

// A reference to a variable, with the mask of the bits it takes (0: all).
constexpr DataItem var(std::int32_t variable, std::int32_t mask = 0) { return {DDD_REFERENCE, variable, mask}; }
// An integer sent as it stands.
constexpr DataItem constant(std::int32_t value) { return {DDD_CONSTANT, value, 0}; }

struct CommandRow {
    std::int32_t id = 0;
    std::int32_t block = 0;
    std::int32_t index = 0;
    enumDDCommandOperationType operation = DDC_READ;
    std::size_t count = 0;
    std::array<DataItem, kMaxDataItems> items{};

    bool isRead() const { return operation == DDC_READ; }
    const DataItem* begin() const { return items.data(); }
    const DataItem* end() const { return items.data() + count; }
};

// Row maker of one block: block.read(id, index, {items}) / block.write(...).
struct Block {
    std::int32_t id;

    constexpr CommandRow read(std::int32_t command, std::int32_t index, std::initializer_list<DataItem> items) const {
        return make(command, index, DDC_READ, items);
    }
    constexpr CommandRow write(std::int32_t command, std::int32_t index, std::initializer_list<DataItem> items) const {
        return make(command, index, DDC_WRITE, items);
    }

private:
    constexpr CommandRow make(std::int32_t command, std::int32_t index, enumDDCommandOperationType op,
                       std::initializer_list<DataItem> items) const {
        if (items.size() > kMaxDataItems) throw std::length_error("too many data items for one command");
        CommandRow row;
        row.id = command;
        row.block = id;
        row.index = index;
        row.operation = op;
        row.count = items.size();
        std::size_t i = 0;
        for (const DataItem& item : items) row.items[i++] = item;
        return row;
    }
};

constexpr Block physicalBlock{ddid::physical_block};
constexpr Block functionBlock{ddid::function_block_1};
constexpr Block transducerBlock{ddid::transducer_block_1};

// Fills the command object from its row and returns it. An object that is
// no command, or another item's row, comes back as it is; a missing
// catalogue or block object leaves the block out.
CDDObject* fillCommand(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                       const CommandRow& row);

// A block item: its type, number 1 and block kind 0.
struct BlockRow {
    std::int32_t id;
    enumDDBlockType type;
};

CDDObject* fillBlock(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                     const BlockRow& row);

}  // namespace family

