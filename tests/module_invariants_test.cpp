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

// Items that the device description gives one text carry it byte for byte.
TEST_F(ModuleInvariants, ItemsThatShareATextCarryTheSameOne) {
    const auto helpOf = [this](std::int32_t id) -> std::string {
        std::unique_ptr<CDDObject> item = object(id);
        calc.calculateAttributes05(kContext, item.get());
        const std::optional<CStrPP>* help = nullptr;
        if (auto* v = dynamic_cast<CDDVariable*>(item.get())) help = &v->help();
        if (auto* m = dynamic_cast<CDDMenu*>(item.get())) help = &m->help();
        return help && help->has_value() ? (*help)->str() : std::string("(none)");
    };
    const std::vector<std::vector<std::int32_t>> sameHelp = {
        {ddid::Page_reset, ddid::OnlineDialog_reset, ddid::DTM_Reset},
        {ddid::phys_write_locking, ddid::phys_write_locking_BACKUP, ddid::phys_write_locking_DIAGNOSTIC},
        {ddid::Page_alarm_overview_func1, ddid::Page_alarm_overview_func1_online},
    };
    for (const auto& group : sameHelp)
        for (std::int32_t id : group) EXPECT_EQ(helpOf(id), helpOf(group.front())) << def(id).getName().str();
}

// A write command sends its variables to the block and relative index that
// the read command of the same variables reads them from.
TEST_F(ModuleInvariants, EveryWriteCommandAddressesWhatItsReadCommandReads) {
    std::size_t pairs = 0;
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        const std::string name = info.id != 0 ? info.name : "";
        if (info.kind != DDO_COMMAND || name.rfind("write_", 0) != 0) continue;
        const CDDDefinition* read = host.catalogue().definition("read_" + name.substr(6));
        ASSERT_NE(read, nullptr) << name;
        const auto write = calculate<CDDCommand>(info.id);
        const auto readBack = calculate<CDDCommand>(read->getID());
        ASSERT_TRUE(write->block() && readBack->block() && write->index() && readBack->index()) << name;
        EXPECT_EQ(write->block()->getcDefinition()->getName().str(), readBack->block()->getcDefinition()->getName().str())
            << name;
        EXPECT_EQ(write->index()->index(), readBack->index()->index()) << name;
        ++pairs;
    }
    EXPECT_GT(pairs, 0u);
}

// The device's parameter tables come in twins: the maintenance menu has the
// access and label of the specialist menu and lists the same entries in the
// same order, each replaced by its maintenance twin (Tab_m_ for Tab_s_) where
// one exists, qualifications included. The maintenance profile alone adds
// two sections between output and human interface.
TEST_F(ModuleInvariants, ParameterTableTwinsFollowTheTwinRule) {
    struct Twins {
        std::int32_t specialist, maintenance;
        std::vector<std::string> addedAfterOutput;
    };
    const Twins twins[] = {
        {ddid::Table_Main_Specialist, ddid::Table_Main_Maintenance, {}},
        {ddid::Tab_s_PA_Profil, ddid::Tab_m_PA_Profil, {"Tab_s_opconds", "Tab_m_const"}},
        {ddid::Tab_s_input, ddid::Tab_m_input, {}},
        {ddid::Tab_s_output, ddid::Tab_m_output, {}},
        {ddid::Tab_s_const, ddid::Tab_m_const, {}},
        {ddid::Tab_s_certificates, ddid::Tab_m_certificates, {}},
    };
    const auto twinOf = [this](const std::string& name) {
        if (name.rfind("Tab_s_", 0) != 0) return name;
        const std::string twin = "Tab_m_" + name.substr(6);
        return host.catalogue().definition(twin) ? twin : name;
    };
    // Each entry as its name and qualifications.
    const auto entries = [](const CDDMenu& menu) {
        std::vector<std::string> out;
        for (const CDDMenuItem& e : menu.items()->items()) {
            std::string entry = e.definition().getName().str();
            for (const auto& [code, on] : e.qualifications()) entry += " q" + std::to_string(code) + (on ? "+" : "-");
            out.push_back(entry);
        }
        return out;
    };
    for (const Twins& t : twins) {
        const auto specialist = calculate<CDDMenu>(t.specialist);
        const auto maintenance = calculate<CDDMenu>(t.maintenance);
        const std::string name = def(t.maintenance).getName().str();
        EXPECT_EQ(maintenance->access(), specialist->access()) << name;
        EXPECT_EQ(maintenance->label(), specialist->label()) << name;
        std::vector<std::string> expected;
        for (const std::string& entry : entries(*specialist)) {
            const std::size_t blank = entry.find(' ');
            expected.push_back(twinOf(entry.substr(0, blank)) + (blank == std::string::npos ? "" : entry.substr(blank)));
            if (entry.rfind("Tab_s_output", 0) == 0)
                expected.insert(expected.end(), t.addedAfterOutput.begin(), t.addedAfterOutput.end());
        }
        EXPECT_EQ(entries(*maintenance), expected) << name;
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
