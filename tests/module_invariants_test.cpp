// Invariants that hold over the whole module: every item is built from its
// row; variables agree with their registration; every text keeps the
// module's text rule.
#include <algorithm>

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


// Every item has its row, and the index took every row it was given: each
// item is filled (attributes available) and no object comes back untouched.
TEST_F(ModuleInvariants, EveryItemHasItsRowAndIsFilled) {
    EXPECT_EQ(family::indexFaults(), std::vector<std::string>{});
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        if (info.id == 0) continue;
        EXPECT_TRUE(family::hasRow(info.id)) << info.name;
        std::unique_ptr<CDDObject> object(newItemObject(*calc.definition(info.id)));
        ddtrace::Scope scope;
        EXPECT_EQ(calc.calculateAttributes05(kContext, object.get()), object.get());
        ASSERT_FALSE(ddtrace::entries().empty()) << info.name;
        EXPECT_EQ(ddtrace::entries().back().text(), "CDDObject::putAttributesAvailable(true)") << info.name;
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

// Every variable agrees with its registration: the same type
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
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        if (info.kind != DDO_VARIABLE) continue;
        auto v = calculate<CDDVariable>(info.id);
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
}

// The labels and helps of menus and methods and the descriptions of the
// collections' members keep the text rule too.
TEST_F(ModuleInvariants, MenuMethodAndMemberTextsKeepTheTextRule) {
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        std::vector<std::string> texts;
        if (info.kind == DDO_MENU) {
            const auto menu = calculate<CDDMenu>(info.id);
            for (const auto* t : {&menu->label(), &menu->help()})
                if (t->has_value()) texts.push_back((*t)->str());
        } else if (info.kind == DDO_METHOD) {
            const auto method = calculate<CDDMethod>(info.id);
            for (const auto* t : {&method->label(), &method->help()})
                if (t->has_value()) texts.push_back((*t)->str());
        } else if (info.kind == DDO_COLLECTION) {
            const auto collection = calculate<CDDCollection>(info.id);
            for (const CDDMember& m : collection->members()->items()) texts.push_back(m.getDescription().str());
        }
        for (const std::string& text : texts) EXPECT_EQ(ddtest::textFault(text), "") << info.name << ": " << text;
    }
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
        {"accelerator\tF5", true},
    };
    for (const Case& c : cases) EXPECT_EQ(ddtest::textFault(c.text).empty(), c.good) << c.text;
}

}  // namespace
