#include "command_family.h"

#include <memory>

namespace ddcommand {

namespace {

void addDataItem(const DeviceAttributeCalculation& calc, CDDTransaction& transaction, bool toReply,
                 const DataItem& row) {
    CDDDataItem item;
    item.putKind(row.kind);
    if (row.kind == DDD_CONSTANT) {
        item.putConstantValue(CDDCommonVariant(static_cast<int>(row.value)));
    } else {
        if (const CDDDefinition* variable = calc.definition(row.value)) item.getReference()->putDefinition(*variable);
        item.putMask(row.mask);
    }
    (toReply ? transaction.getReply() : transaction.getRequest())->Add(item, -1, -1);
}

void newList(CDDTransaction& transaction, bool reply) {
    auto list = std::make_unique<CDDDataItemList>();
    handOver(list, [&](CDDDataItemList* l) { reply ? transaction.setReply(l) : transaction.setRequest(l); });
}

using Index = std::array<const Row*, ddreg::kTableSize>;

Index buildIndex() {
    Index index{};
    for (const Table* table :
         {&kPhysicalCommands, &kAnalogInputCommands, &kTransducerCommands, &kLinearisationCommands, &kHostCommands})
        for (std::size_t i = 0; i < table->count; ++i) {
            const Row& r = table->rows[i];
            if (ddreg::isKind(r.id, DDO_COMMAND)) index[static_cast<std::size_t>(r.id)] = &r;
        }
    return index;
}

}  // namespace

const Row* row(std::int32_t id) {
    static const Index index = buildIndex();
    return id >= 0 && id < ddreg::kTableSize ? index[static_cast<std::size_t>(id)] : nullptr;
}

CDDObject* fill(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item, std::int32_t id) {
    auto* command = dynamic_cast<CDDCommand*>(item);
    const Row* r = row(id);
    if (!command || !r) return item;

    TempObjectPool pool;
    if (CatalogueSink* sink = hostcall::sink(calc.attachedHost()))
        if (CDDBlock* block = pool.keep(sink->getBlockObject(context, calc.definition(r->block))))
            command->putBlock(*block);

    auto index = std::make_unique<CDDIndex>(r->index);
    handOver(index, [&](CDDIndex* i) { command->setIndex(i); });
    command->putOperation(r->operation);
    auto transactions = std::make_unique<CDDTransactionSet>();
    handOver(transactions, [&](CDDTransactionSet* s) { command->setTransactionSet(s); });

    CDDTransaction transaction(0);
    newList(transaction, false);
    // A read sets its (empty) request list, then its reply list and fills
    // that; a write fills its request list before the empty reply list.
    if (r->isRead()) newList(transaction, true);
    for (const DataItem& d : *r) addDataItem(calc, transaction, r->isRead(), d);
    if (!r->isRead()) newList(transaction, true);

    command->getTransactionSet()->Insert(transaction);
    command->putAttributesAvailable(true);
    return command;
}

}  // namespace ddcommand

CDDObject* fillBlock(CDDObject* item, enumDDBlockType type) {
    auto* block = dynamic_cast<CDDBlock*>(item);
    if (!block) return item;
    block->putType(type);
    block->putNumber(1);
    block->putBlockKind(DDBK_STANDARD);
    block->putAttributesAvailable(true);
    return block;
}
