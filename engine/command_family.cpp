/*
 * Fills command and block objects from constant rows. fillCommand attaches the block object it
 * gets through the host's catalogue sink, when there is one, and installs a new index and
 * transaction set. It then builds one transaction numbered 0 whose two lists come from the row's
 * data items. addDataItem turns one entry into a constant or a masked variable reference, and
 * newList creates and installs an empty list. fillBlock sets the row's type and otherwise only
 * fixed block attributes.
 */
#include "command_family.h"

#include <memory>

#include "row_index.h"

namespace family {

namespace {

void addDataItem(const DeviceAttributeCalculation& calc, CDDTransaction& transaction, bool toReply,
                 const DataItem& row) {
    CDDDataItem item;
    item.putKind(row.kind);
    if (row.kind == DDD_CONSTANT) {
        item.putConstantValue(CDDCommonVariant(static_cast<int>(row.value)));
    } else {
        // A reference whose variable has no definition is still added with its mask.
        if (const CDDDefinition* variable = calc.definition(row.value)) item.getReference()->putDefinition(*variable);
        item.putMask(row.mask);
    }
    (toReply ? transaction.getReply() : transaction.getRequest())->Add(item, -1, -1);
}

void newList(CDDTransaction& transaction, bool reply) {
    auto list = std::make_unique<CDDDataItemList>();
    handOver(list, [&](CDDDataItemList* l) { reply ? transaction.setReply(l) : transaction.setRequest(l); });
}

}  // namespace

CDDObject* fillCommand(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                       const CommandRow& row) {
    auto* command = dynamic_cast<CDDCommand*>(item);
    if (!command || !rowFits(item, row.id)) return item;
    const CommandRow* r = &row;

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
    // Every item lands in the list made just before the loop: for a read, the reply list from the
    // newList above; for a write, the request list from the first newList. The other list stays
    // empty.
    for (const DataItem& d : *r) addDataItem(calc, transaction, r->isRead(), d);
    if (!r->isRead()) newList(transaction, true);

    command->getTransactionSet()->Insert(transaction);
    command->putAttributesAvailable(true);
    return command;
}

CDDObject* fillBlock(const DeviceAttributeCalculation&, std::int32_t, CDDObject* item, const BlockRow& row) {
    auto* block = dynamic_cast<CDDBlock*>(item);
    if (!block || !rowFits(item, row.id)) return item;
    block->putType(row.type);
    block->putNumber(1);
    block->putBlockKind(DDBK_STANDARD);
    block->putAttributesAvailable(true);
    return block;
}

}  // namespace family
