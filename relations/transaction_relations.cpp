#include <memory>

#include "row_index.h"

// The request and reply variable sets of every command, in ascending command
// id, taken from the same rows that fill the commands themselves: a read's
// variables form its reply set, a write's its request set, and a constant
// adds nothing.
void DeviceAttributeCalculation::buildTransactionRelations() {
    for (std::int32_t id = 1; id < ddreg::kTableSize; ++id) {
        const family::CommandRow* row = family::commandRow(id);
        const CDDDefinition* command = definitions[static_cast<std::size_t>(id)];
        if (!row || !command) continue;

        auto ref = std::make_unique<CDDTransactionRef>(0, *command);
        auto request = std::make_unique<CDDDefinitionSet>();
        auto reply = std::make_unique<CDDDefinitionSet>();
        CDDDefinitionSet& carried = row->isRead() ? *reply : *request;
        for (const family::DataItem& item : *row)
            if (item.kind == DDD_REFERENCE && definition(item.value)) carried.Insert(*definition(item.value));

        // Both sets go over for every command, empty ones too, each on a
        // freshly fetched catalogue.
        if (CatalogueSink* sink = hostcall::sink(host)) sink->putTransactionRequestSet(ref.get(), request.get());
        if (CatalogueSink* sink = hostcall::sink(host)) sink->putTransactionReplySet(ref.get(), reply.get());
        // Freed as they were made, the reference last.
        request.reset();
        reply.reset();
        ref.reset();
    }
}
