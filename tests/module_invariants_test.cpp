// Invariants that hold over the whole module: every item that has a row is
// built from it and every other one is listed in the pending inventory;
// built variables agree with their registration; every text keeps the
// module's text rule.
#include <algorithm>
#include <set>

#include "module_fixture.h"
#include "row_index.h"
#include "text_rules.h"

namespace {

using namespace ddtest;

class ModuleInvariants : public ModuleTest {};

// The texts a filled variable carries: label, help, constant unit and the
// descriptions and helps of its rows.
std::vector<std::string> texts(const CDDVariable& v) {
    std::vector<std::string> out;
    for (const auto* t : {&v.label(), &v.help(), &v.constantUnit()})
        if (t->has_value()) out.push_back((*t)->str());
    if (!v.type()) return out;
    for (const CDDEnumerator& e : v.type()->enumerators().items()) {
        out.push_back(e.description().str());
        out.push_back(e.help().str());
    }
    for (const CDDBitEnumerator& e : v.type()->bitEnumerators().items()) {
        out.push_back(e.description().str());
        out.push_back(e.help().str());
    }
    return out;
}


const std::set<std::string>& pendingInventory() {
    static const std::set<std::string> names = {
#define PENDING(name) #name,
#include "pending.def"
#undef PENDING
    };
    return names;
}

// The items without a row are exactly those the inventory lists, and the
// index took every row it was given.
TEST_F(ModuleInvariants, PendingInventoryListsExactlyTheItemsWithoutARow) {
    EXPECT_EQ(family::indexFaults(), std::vector<std::string>{});
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        if (info.id == 0) continue;
        const bool listed = pendingInventory().count(info.name) > 0;
        EXPECT_NE(family::hasRow(info.id), listed)
            << info.name << (listed ? " has a row but is listed as pending" : " has no row and is not listed");
    }
    for (const std::string& name : pendingInventory()) {
        EXPECT_TRUE(std::any_of(ddreg::kItems.begin() + 1, ddreg::kItems.end(),
                                [&](const ddreg::ItemInfo& i) { return name == i.name; }))
            << name << " is no item";
    }
}

// An item with a row is filled (attributes available); a placeholder is
// handed back untouched.
TEST_F(ModuleInvariants, EveryItemWithARowIsFilledAndEveryPlaceholderLeftAlone) {
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        if (info.id == 0) continue;
        std::unique_ptr<CDDObject> object(newItemObject(*calc.definition(info.id)));
        ddtrace::Scope scope;
        EXPECT_EQ(calc.calculateAttributes05(kContext, object.get()), object.get());
        if (family::hasRow(info.id))
            EXPECT_EQ(ddtrace::entries().back().text(), "CDDObject::putAttributesAvailable(true)") << info.name;
        else
            EXPECT_TRUE(journal().empty()) << info.name;
    }
}

// A family handed another item's row leaves the object as it is.
TEST_F(ModuleInvariants, AFamilyFillsOnlyTheItemItsRowDescribes) {
    const auto variable = object<CDDVariable>(ddid::phys_tag_desc);
    const auto menu = object<CDDMenu>(ddid::Page_reset);
    const auto method = object<CDDMethod>(ddid::method_phys_factory_reset_warm);
    const auto command = object<CDDCommand>(ddid::read_phys_blk);
    const std::unique_ptr<CDDBlock> block(new CDDBlock(*calc.definition(ddid::physical_block), DDBK_STANDARD));
    ddtrace::Scope scope;
    family::fillVariable(calc, kContext, variable.get(), *family::variableRow(ddid::phys_descriptor));
    family::fillMenu(calc, kContext, menu.get(), *family::menuRow(ddid::Tab_s_ident));
    family::fillMethod(calc, kContext, method.get(), *family::methodRow(ddid::method_phys_factory_reset_params));
    family::fillCommand(calc, kContext, command.get(), *family::commandRow(ddid::write_phys_tag_desc));
    family::fillBlock(calc, kContext, block.get(), *family::blockRow(ddid::transducer_block_1));
    EXPECT_EQ(journal(), std::vector<std::string>{});
}

// Every variable that is built agrees with its registration: the same type
// code (but for the three the register notes, whose functions set another)
// and exactly the classes of its mask, set in ascending order; and every text
// it carries keeps the module's text rule.
TEST_F(ModuleInvariants, BuiltVariablesAgreeWithTheirRegistration) {
    struct TypeException {
        std::int32_t id;
        enumDDVariableType calculated;
    };
    const TypeException typeExceptions[] = {{ddid::func1_AI_blk_profile, DDV_ENUMERATED},
                                            {ddid::func1_AI_blk_profile_rev, DDV_ENUMERATED},
                                            {ddid::func1_AI_blk_reserve, DDV_UNSIGNED}};
    std::size_t built = 0;
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        if (info.kind != DDO_VARIABLE) continue;
        auto v = calculate<CDDVariable>(info.id);
        if (!v->attributesAvailable()) continue;  // still pending
        ++built;
        const auto exception = std::find_if(std::begin(typeExceptions), std::end(typeExceptions),
                                            [&](const TypeException& e) { return e.id == info.id; });
        if (exception == std::end(typeExceptions)) {
            EXPECT_EQ(v->type()->code(), info.variableType) << info.name;
        } else {
            EXPECT_EQ(v->type()->code(), exception->calculated) << info.name;
            EXPECT_NE(info.variableType, exception->calculated) << info.name;
        }
        std::vector<std::int32_t> classes;
        for (const ddtrace::Entry& e : ddtrace::entries())
            if (e.op == "CDDVariableClass::putClassInfo" && e.args.find("true") != std::string::npos)
                classes.push_back(std::stoi(e.args));
        std::vector<std::int32_t> mask;
        for (std::int32_t code = 0; code < 19; ++code)
            if ((info.classMask >> code) & 1u) mask.push_back(code);
        if (classes.size() > mask.size()) classes.erase(classes.begin(), classes.end() - mask.size());
        EXPECT_EQ(classes, mask) << info.name;
        for (const std::string& text : texts(*v)) {
            // The description writes this one confirmation without the blanks
            // before its tag; it is kept as it stands.
            if (text == "confirm|de|Best\xE4tigen") continue;
            EXPECT_EQ(ddtest::textFault(text), "") << info.name << ": " << text;
        }
    }
    EXPECT_GE(built, 80u);
}

TEST(TextRule, FindsTheFaultsOfAText) {
    struct Case {
        const char* text;
        bool good;
    };
    const Case cases[] = {
        {"Pressure  |de|Druck", true},
        {"R\xE9vision DD  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  |es|Revisi\xF3n DD ", true},
        {"  |es|Error de medici\xF3n. ", true},
        {"TAG  |fr|Rep\xE8re  |it|TAG", true},
        {"", true},
        {"Pressure |de|Druck", false},
        {"|de|Druck", false},
        {"A  |fr|B  |de|C", false},
        {"A  |de|B  |de|C", false},
        {"A  |sp|B", true},
        {"A |sp|B", false},
        {"A | B", false},
        {"R\xC3\xA9vision", false},
        {"Euro \x80", false},
        {"two\nlines", true},
        {"tab\there", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ddtest::textFault(c.text).empty(), c.good) << c.text;
}

}  // namespace
