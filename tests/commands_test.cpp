// Commands, blocks and the command relation sets of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "module_fixture.h"

namespace {

// Fixture helpers over the module: resolving a name to its id, and computing one command's
// attributes.
class Commands : public ddtest::ModuleTest {
protected:

    // Gives -1 when the catalogue has no definition of that name; TellingRows uses this to show
    // that write_trans1_tab_value_30 does not exist.
    std::int32_t idOf(const std::string& name) const {
        const CDDDefinition* d = host.catalogue().definition(name);
        return d ? d->getID() : -1;
    }

    // Builds a command for the definition of id, fills it with calculateAttributes05 (context 7
    // unless given), and checks that the call returns the same object; the caller owns the result.
    std::unique_ptr<CDDCommand> command(std::int32_t id, std::int32_t context = 7) {
        auto c = std::make_unique<CDDCommand>(*calc.definition(id));
        EXPECT_EQ(calc.calculateAttributes05(context, c.get()), c.get());
        return c;
    }
};

// Falls back to a static transaction numbered -1 when the command has no transaction set or not
// exactly one transaction, so callers need no null checks; being static, the returned reference
// outlives the call.
const CDDTransaction& onlyTransaction(const CDDCommand& c) {
    static const CDDTransaction none(-1);
    if (!c.transactions() || c.transactions()->items().size() != 1) return none;
    return c.transactions()->items().front();
}

// The data items a command carries: a read's reply, a write's request.
const std::vector<CDDDataItem>& carried(const CDDCommand& c) {
    static const std::vector<CDDDataItem> none;
    const CDDTransaction& t = onlyTransaction(c);
    // DDC_READ selects the reply list and any other operation the request list; the static empty
    // vector stands in for a missing list.
    const CDDDataItemList* list = c.operation() == DDC_READ ? t.reply() : t.request();
    return list ? list->items() : none;
}

// Only DDD_REFERENCE items give an id, so constants drop out, which lets the result be compared
// with the host's relation sets; a null list gives an empty vector.
std::vector<std::int32_t> referencedIds(const CDDDataItemList* list) {
    std::vector<std::int32_t> ids;
    if (list)
        for (const CDDDataItem& item : list->items())
            if (item.kind() == DDD_REFERENCE) ids.push_back(item.reference().definition().getID());
    return ids;
}

std::vector<std::int32_t> setIds(const std::vector<CDDDefinition>& set) {
    std::vector<std::int32_t> ids;
    for (const CDDDefinition& d : set) ids.push_back(d.getID());
    return ids;
}

// "name" for a whole variable, "name&252" for a masked one, "const int:1"
// for a constant; "&none" marks a missing mask call.
std::string describe(const CDDDataItem& item) {
    // A constant without a value reads "const ?".
    std::string text = item.kind() == DDD_CONSTANT
                           ? "const " + (item.constantValue() ? item.constantValue()->describe() : std::string("?"))
                           : item.reference().definition().getName().str();
    // A reference with no mask at all reads "&none", so a missing putMask call is told apart from
    // putMask(0); a constant without a mask keeps its plain text.
    if (!item.mask()) return item.kind() == DDD_CONSTANT ? text : text + "&none";
    // Mask 0 means the whole variable; 0xFC prints as "&252" and 0x03 as "&3".
    return *item.mask() == 0 ? text : text + "&" + std::to_string(*item.mask());
}

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST_F(Commands, WholeTableAgreesWithTheRelationSets) {
    // Subsystems 4 and 9 share the physical block and 6 and 7 the transducer block; a command of
    // any other subsystem makes at() throw and fails the test.
    const std::map<std::int32_t, std::int32_t> blockOfSubsystem = {
        {4, ddid::physical_block}, {9, ddid::physical_block},  {5, ddid::function_block_1},
        {6, ddid::transducer_block_1}, {7, ddid::transducer_block_1}};
    const auto& sets = host.catalogue().transactionSets();

    int commands = 0, reads = 0, writes = 0, entries = 0, readOnly = 0, writeOnly = 0, empty = 0;
    int qualityMasks = 0, limitMasks = 0;
    std::set<std::int32_t> distinct;
    std::map<std::int32_t, int> perBlock;

    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        // Rows with an id below 1 are skipped along with every non-command row.
        if (info.id < 1 || info.kind != DDO_COMMAND) continue;
        SCOPED_TRACE(info.name);
        ++commands;
        auto c = command(info.id);
        // Read or write is decided by the "read" name prefix, and the computed operation must
        // agree with it.
        const bool read = startsWith(info.name, "read");
        (read ? reads : writes)++;
        EXPECT_EQ(c->operation(), read ? DDC_READ : DDC_WRITE);
        EXPECT_TRUE(c->attributesAvailable());

        ASSERT_TRUE(c->block());
        const std::int32_t block = c->block()->getcDefinition()->getID();
        EXPECT_EQ(block, blockOfSubsystem.at(info.subsystem));
        ++perBlock[block];

        ASSERT_EQ(c->transactions()->items().size(), 1u);
        const CDDTransaction& t = onlyTransaction(*c);
        EXPECT_EQ(t.number(), 0);
        ASSERT_TRUE(t.request() && t.reply());
        // The side a command does not use must still be present, but empty: a read's request, a
        // write's reply.
        EXPECT_TRUE((read ? t.request() : t.reply())->items().empty());

        auto it = sets.find(info.id);
        ASSERT_NE(it, sets.end());
        ASSERT_TRUE(it->second.haveRequest && it->second.haveReply);
        // The relation sets must list the same variable ids in the same order as the transaction's
        // reference items; constant items appear in neither.
        EXPECT_EQ(setIds(it->second.request), referencedIds(t.request()));
        EXPECT_EQ(setIds(it->second.reply), referencedIds(t.reply()));

        const std::size_t req = it->second.request.size(), rep = it->second.reply.size();
        entries += static_cast<int>(req + rep);
        // Each bool adds 0 or 1; a command whose request and reply sets are both non-empty falls
        // in none of the three counts.
        readOnly += req == 0 && rep > 0;
        writeOnly += req > 0 && rep == 0;
        empty += req == 0 && rep == 0;
        for (const auto* list : {&it->second.request, &it->second.reply})
            for (const CDDDefinition& d : *list) {
                EXPECT_TRUE(ddreg::isKind(d.getID(), DDO_VARIABLE)) << d.getName().str();
                distinct.insert(d.getID());
            }

        // A status byte is always a quality item (0xFC) right before its
        // limit item (0x03); every other mask is 0.
        const auto& items = carried(*c);
        for (std::size_t k = 0; k < items.size(); ++k) {
            // A missing mask counts as 0, so an item without a putMask call passes as a whole
            // variable here.
            const std::int32_t mask = items[k].mask().value_or(0);
            if (mask == 0xFC) {
                ++qualityMasks;
                ASSERT_LT(k + 1, items.size());
                EXPECT_EQ(items[k + 1].mask().value_or(0), 0x03);
            } else if (mask == 0x03) {
                ++limitMasks;
                ASSERT_GT(k, 0u);
                EXPECT_EQ(items[k - 1].mask().value_or(0), 0xFC);
            } else {
                EXPECT_EQ(mask, 0);
            }
        }
    }

    // 147 + 95 = 242 commands, one relation set each, and 146 + 93 + 3 = 242, so no command has
    // variables on both sides; 419 entries over 275 distinct variables means some variables serve
    // several commands; 58 + 49 + 135 = 242 per block.
    EXPECT_EQ(commands, 242);
    EXPECT_EQ(reads, 147);
    EXPECT_EQ(writes, 95);
    EXPECT_EQ(sets.size(), 242u);
    EXPECT_EQ(entries, 419);
    EXPECT_EQ(distinct.size(), 275u);
    EXPECT_EQ(readOnly, 146);
    EXPECT_EQ(writeOnly, 93);
    EXPECT_EQ(empty, 3);
    EXPECT_EQ(qualityMasks, 9);
    EXPECT_EQ(limitMasks, 9);
    EXPECT_EQ(perBlock[ddid::physical_block], 58);
    EXPECT_EQ(perBlock[ddid::function_block_1], 49);
    EXPECT_EQ(perBlock[ddid::transducer_block_1], 135);
}

TEST_F(Commands, TellingRows) {
    const std::string b8 = "__SKD__dummy__8bit", b16 = "__SKD__dummy__16bit", b32 = "__SKD__dummy__32bit";
    struct Case {
        const char* command;
        std::int32_t index;
        std::vector<std::string> items;
    };
    // Each row gives the command's index and its carried items as describe prints them: the first
    // pads one real item with dummy fillers, read_phys_pa_input_value splits a status byte into
    // &252 and &3, the index-45 write carries only a constant, and write_trans1_proc_conn_type
    // carries nothing.
    const Case cases[] = {
        {"read__SKD__profile_rev", 0, {b8, b8, b8, b8, b32, b16, b16, "__SKD__phys_profile_rev", b8, b16, b16, b8}},
        {"read_phys_pa_input_value",
         46,
         {"phys_pa_input_value", "phys_pa_input_value_ui1&252", "phys_pa_input_value_ui1_limit&3",
          "phys_pa_input_value_ui2"}},
        {"write_phys_pa_set_unit_to_bus", 45, {"const int:1"}},
        {"read_func1_AI_out_scale_2",
         12,
         {"dummy_float_value", "dummy_float_value", "func1_AI_out_unit", "func1_AI_out_decimal_point"}},
        {"read_func1_AI_simulate",
         34,
         {"func1_AI_simulate_status_quality&252", "func1_AI_simulate_status_limit&3", "func1_AI_simulate_value",
          "func1_AI_simulation_enabled"}},
        {"write_trans1_tab_value_0", 44, {"trans1_tab_x_value_0", "trans1_tab_y_value_0"}},
        {"read_trans1_tab_value_17", 44, {"trans1_tab_x_value_17", "trans1_tab_y_value_17"}},
        {"read_trans1_tab_value_30", 44, {"trans1_tab_x_value_30", "trans1_tab_y_value_30"}},
        {"read_phys_diagnosis_extension", 14, {"phys_diagnosis_extension"}},
        {"read_phys_diagnosis_mask", 15, {"phys_diagnosis_mask"}},
        {"read_phys_device_id", 11, {"phys_device_id"}},
        {"write_trans1_proc_conn_type", 25, {}},
        {"read_phys_write_locking_DIAGNOSTIC", 18, {"phys_write_locking_DIAGNOSTIC"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        const std::int32_t id = idOf(k.command);
        ASSERT_GT(id, 0);
        auto c = command(id);
        // The index must exist before its value can be compared.
        ASSERT_TRUE(c->index());
        EXPECT_EQ(c->index()->index(), k.index);
        std::vector<std::string> items;
        for (const CDDDataItem& item : carried(*c)) items.push_back(describe(item));
        EXPECT_EQ(items, k.items);
    }
    // The table has no write for its last point.
    EXPECT_EQ(idOf("write_trans1_tab_value_30"), -1);
}

TEST_F(Commands, ReadAndWriteCallOrder) {
    struct Case {
        std::int32_t command;
        std::vector<std::string> calls;
    };
    // Journal texts shared by every reference item: putKind(1) starts it and Add(-1,-1) appends
    // it.
    const std::string item = "CDDDataItem::putKind(1)";
    const std::string add = "CDDDataItemList::Add(-1,-1)";
    // Both cases fetch the sink and block object before putBlock, then set index and operation (2
    // read, 3 write); a read sets both lists before filling the reply, a write fills the request
    // before setting the reply, and a constant item has no putMask call.
    const Case cases[] = {
        {ddid::read_func1_AI_out,
         {"host.getCatalogueSink()", "sink.getBlockObject(7)", "CDDCommand::putBlock(\"function_block_1\")",
          "CDDCommand::setIndex(10)", "CDDCommand::putOperation(2)", "CDDCommand::setTransactionSet()",
          "CDDTransaction::setRequest()", "CDDTransaction::setReply()",
          item, "CDDReference::putDefinition(\"func1_AI_out_value\")", "CDDDataItem::putMask(0)", add,
          item, "CDDReference::putDefinition(\"func1_AI_out_status_quality\")", "CDDDataItem::putMask(252)", add,
          item, "CDDReference::putDefinition(\"func1_AI_out_status_limit\")", "CDDDataItem::putMask(3)", add,
          "CDDTransactionSet::Insert(0)", "CDDObject::putAttributesAvailable(true)"}},
        {ddid::write_phys_pa_set_unit_to_bus,
         {"host.getCatalogueSink()", "sink.getBlockObject(7)", "CDDCommand::putBlock(\"physical_block\")",
          "CDDCommand::setIndex(45)", "CDDCommand::putOperation(3)", "CDDCommand::setTransactionSet()",
          "CDDTransaction::setRequest()", "CDDDataItem::putKind(0)", "CDDDataItem::putConstantValue(int:1)", add,
          "CDDTransaction::setReply()", "CDDTransactionSet::Insert(0)",
          "CDDObject::putAttributesAvailable(true)"}},
    };
    for (const Case& k : cases) {
        CDDCommand c(*calc.definition(k.command));
        // The scope opens after the command is constructed, so only calls made by
        // calculateAttributes05 are journaled.
        ddtrace::Scope scope;
        calc.calculateAttributes05(7, &c);
        std::vector<std::string> calls;
        for (const ddtrace::Entry& e : ddtrace::entries()) calls.push_back(e.text());
        EXPECT_EQ(calls, k.calls) << c.getcDefinition()->getName().str();
    }
}

TEST_F(Commands, HostBlockObjectNeverOutlivesTheCall) {
    const std::int64_t base = CDDPersistent::liveObjects();
    // No fault, then a throw at each host call of the command in turn.
    for (std::int64_t throwAt = 0; throwAt <= 3; ++throwAt) {
        SCOPED_TRACE(throwAt);
        host.resetFaults();
        host.throwAtCall(throwAt);
        {
            CDDCommand c(*calc.definition(ddid::read_phys_blk));
            try {
                calc.calculateAttributes05(1, &c);
            } catch (const refhost::HostFault&) {
            }
            // The block is set only when the throw comes after the first two host calls, which
            // fetch the sink and the block object before putBlock; a throw at call 3 leaves the
            // block in place.
            EXPECT_EQ(c.block() != nullptr, throwAt == 0 || throwAt > 2);
        }
        // Checked after the command's scope closes, so the command and whatever it holds must be
        // freed whether the call finished or threw.
        EXPECT_EQ(CDDPersistent::liveObjects(), base);
    }
    host.resetFaults();
}

TEST_F(Commands, MissingCatalogueOrBlockLeavesTheBlockOut) {
    // Object call 1 is the catalogue, 2 the block object.
    for (std::int64_t nullAt : {1, 2}) {
        SCOPED_TRACE(nullAt);
        host.resetFaults();
        host.nullAtObjectCall(nullAt);
        auto c = command(ddid::write_trans1_tag_desc);
        EXPECT_EQ(c->block(), nullptr);
        ASSERT_EQ(carried(*c).size(), 1u);
        EXPECT_TRUE(c->attributesAvailable());
    }
    host.resetFaults();
}

TEST_F(Commands, RelationSetsAlternateOnAFreshCatalogueInIdOrder) {
    // A separate host and calculation give a catalogue that no earlier build touched, and the
    // scope covers only this build.
    refhost::ReferenceHost fresh;
    DeviceAttributeCalculation other;
    other.attachHost(&fresh);
    ddtrace::Scope scope;
    other.buildCatalogue();

    // Only the host's side of the journal.
    std::vector<ddtrace::Entry> calls;
    for (const ddtrace::Entry& e : ddtrace::entries())
        if (startsWith(e.op, "host.") || startsWith(e.op, "sink.")) calls.push_back(e);

    std::vector<std::int32_t> order;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        // Each set call must directly follow a getCatalogueSink; a reply must name the same item
        // as the latest request, with that request two entries back, just before the reply's own
        // sink fetch.
        const bool request = calls[k].op == "sink.putTransactionRequestSet";
        const bool reply = calls[k].op == "sink.putTransactionReplySet";
        if (!request && !reply) continue;
        ASSERT_GT(k, 0u);
        EXPECT_EQ(calls[k - 1].op, "host.getCatalogueSink");
        if (request) {
            order.push_back(calls[k].item);
        } else {
            ASSERT_FALSE(order.empty());
            EXPECT_EQ(calls[k].item, order.back());
            EXPECT_EQ(calls[k - 2].op, "sink.putTransactionRequestSet");
        }
    }
    // 242 request sets in ascending id order, bounded by the two named commands.
    ASSERT_EQ(order.size(), 242u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.front(), ddid::read__SKD__phys_device_man_id);
    EXPECT_EQ(order.back(), ddid::read_phys_write_locking_DIAGNOSTIC);
}

TEST(CommandRelations, ThrowingCatalogueLeaksNothing) {
    const std::int64_t base = CDDPersistent::liveObjects();
    // Where the relation sets begin among the host calls of a build.
    std::int64_t first = 0, total = 0;
    {
        refhost::ReferenceHost host;
        DeviceAttributeCalculation calc;
        calc.attachHost(&host);
        ddtrace::Scope scope;
        calc.buildCatalogue();
        std::int64_t n = 0;
        for (const ddtrace::Entry& e : ddtrace::entries()) {
            if (!startsWith(e.op, "host.") && !startsWith(e.op, "sink.")) continue;
            ++n;
            if (!first && e.op == "sink.putTransactionRequestSet") first = n - 1;  // its catalogue fetch
        }
        total = host.calls();
    }
    ASSERT_GT(first, 0);
    // Throwing at each call from that fetch to the last must abort every build with HostFault, and
    // once all these hosts and calculations are gone, liveObjects must be back at base.
    for (std::int64_t at = first; at <= total; ++at) {
        refhost::ReferenceHost host;
        DeviceAttributeCalculation calc;
        calc.attachHost(&host);
        host.throwAtCall(at);
        EXPECT_THROW(calc.buildCatalogue(), refhost::HostFault) << at;
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), base);
}

TEST_F(Commands, BlocksAndFillers) {
    struct BlockCase {
        std::int32_t id;
        std::int32_t type;
    };
    // Each block type must get exactly type, number 1, block kind 0 and availability, in that
    // order, and no label.
    for (const BlockCase& k : {BlockCase{ddid::physical_block, DDB_PHYSICAL},
                               BlockCase{ddid::function_block_1, DDB_FUNCTION},
                               BlockCase{ddid::transducer_block_1, DDB_TRANSDUCER}}) {
        CDDBlock b(*calc.definition(k.id), DDBK_STANDARD);
        ddtrace::Scope scope;
        EXPECT_EQ(calc.calculateAttributes05(3, &b), &b);
        std::vector<std::string> calls;
        for (const ddtrace::Entry& e : ddtrace::entries()) calls.push_back(e.text());
        EXPECT_EQ(calls, (std::vector<std::string>{"CDDBlock::putType(" + std::to_string(k.type) + ")",
                                                   "CDDBlock::putNumber(1)", "CDDBlock::putBlockKind(0)",
                                                   "CDDObject::putAttributesAvailable(true)"}));
        EXPECT_FALSE(b.label());
    }

    struct FillerCase {
        std::int32_t id;
        enumDDVariableType type;
        std::optional<std::int32_t> size;
        const char* format;
    };
    // The byte fillers are unsigned with size 2 or 1 and format %u; the float filler has no size
    // and format %G.
    for (const FillerCase& k : {FillerCase{ddid::dummy_2bytes_value, DDV_UNSIGNED, 2, "%u"},
                                FillerCase{ddid::dummy_1byte_value, DDV_UNSIGNED, 1, "%u"},
                                FillerCase{ddid::dummy_float_value, DDV_FLOAT, std::nullopt, "%G"}}) {
        SCOPED_TRACE(k.id);
        CDDVariable v(*calc.definition(k.id));
        // Handling is set to readable before the call, so readable staying true and writable
        // staying unset show the filler leaves handling alone.
        v.putHandling(DDH_READ, true);  // what the host had stays: a filler never touches handling
        calc.calculateAttributes05(3, &v);
        EXPECT_EQ(v.label(), CStrPP(""));
        EXPECT_FALSE(v.help());
        EXPECT_EQ(v.classes().setCodes(), std::vector<std::int32_t>{14});
        ASSERT_TRUE(v.type());
        EXPECT_EQ(v.type()->code(), k.type);
        EXPECT_EQ(v.type()->size(), k.size);
        EXPECT_EQ(v.type()->displayFormat(), CStrPP(k.format));
        EXPECT_EQ(v.type()->editFormat(), CStrPP(k.format));
        EXPECT_EQ(v.type()->scalingFactor(), 1.0);
        EXPECT_EQ(v.type()->maxRangeNo(), -1);
        EXPECT_EQ(v.readable(), true);
        EXPECT_FALSE(v.writable());
        EXPECT_TRUE(v.attributesAvailable());
    }
}
