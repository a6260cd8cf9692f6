// The menu family driven with synthetic rows through the recording host:
// access placements, plain, qualified and member entries, conditional groups
// that nest, and a label from a value.
#include "module_fixture.h"
#include "menu_family.h"

namespace {

using namespace ddtest;
using namespace family;

using Lines = std::vector<std::string>;

// Tests fillMenu on synthetic rows built with MenuRow, comparing the call journal and the filled
// menu's entries with fixed expectations. The fixture stores a two-member collection before each
// test. fill() makes a fresh menu, runs fillMenu and returns the journal, so entries() and menu
// always refer to the last fill. Rows vary where access is put, which texts and action lists are
// given, how entries are formed, which groups apply under the current values, and where the label
// comes from. Host faults are injected by call number to check that failures pass through without
// leaking objects.
constexpr std::int32_t kMenu = ddid::Tab_s_ident;
constexpr std::int32_t kLinType = ddid::trans1_lin_type;
constexpr std::int32_t kAbort = ddid::local_abort;

const char kV0H0[] = "V0H0   Measured Value  |de|V0H0   Me\xDFwert";

class MenuFamily : public ModuleTest {
protected:
    // Stores two members of profil_par. std_V0H0 leads to trans1_primary_value with description
    // kV0H0 and empty help, and std_V0H1 leads to trans1_sensor_value with description V0H1 and
    // help "help 1". The member tests expect exactly these texts.
    MenuFamily() {
        storeCollection(ddid::profil_par, {{"std_V0H0", ddid::trans1_primary_value, kV0H0, ""},
                                           {"std_V0H1", ddid::trans1_sensor_value, "V0H1", "help 1"}});
    }
    Lines fill(const MenuRow& row) {
        // Replacing menu frees the object of any earlier fill, so each call starts from an
        // unfilled menu.
        menu = object<CDDMenu>(kMenu);
        ddtrace::Scope scope;
        // fillMenu must return the menu it was given.
        EXPECT_EQ(fillMenu(calc, kContext, menu.get(), row), menu.get());
        return journal();
    }
    // The entries as names, a qualified one marked with "+".
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const CDDMenuItem& e : menu->items()->items())
            out.push_back(e.definition().getName().str() + (e.qualifications().count(1) ? "+" : ""));
        return out;
    }

    std::unique_ptr<CDDMenu> menu;
};

constexpr MenuEntry kTwoPlain[] = {item(ddid::phys_tag_desc), qualified(ddid::phys_message)};

// By default access comes first; accessAfterLabel puts it right after the label; accessLast puts
// it after the entries and before putAttributesAvailable. DDA_ONLINE is journalled as putAccess(0)
// and DDA_OFFLINE as putAccess(1).
TEST_F(MenuFamily, AccessPlacements) {
    const MenuRow first = MenuRow(kMenu, DDA_ONLINE)
                              .label("L")
                              .help("H")
                              .preReadAction(ddid::method_phys_factory_reset_params)
                              .preWriteAction(ddid::method_phys_factory_reset_warm)
                              .postWriteAction(ddid::method_phys_factory_reset_address)
                              .entries(kTwoPlain);
    // The qualification of phys_message is journalled before its Add call.
    const Lines entryLines = {"CDDMenu::setMenuItems()", "CDDMenuItemList::Add(\"phys_tag_desc\",-1,-1)",
                              "CDDMenuItem::putQualification(1,true)", "CDDMenuItemList::Add(\"phys_message\",-1,-1)"};
    // Each text is put empty first and then with its value, and each action list is filled by Add
    // before its set call.
    Lines expected = {"CDDMenu::putAccess(0)",
                      "CDDMenu::putLabel(\"\")",
                      "CDDMenu::putLabel(\"L\")",
                      "CDDMenu::putHelp(\"\")",
                      "CDDMenu::putHelp(\"H\")",
                      "CDDDefinitionList::Add(\"method_phys_factory_reset_params\",-1,-1)",
                      "CDDMenu::setPreReadActions()",
                      "CDDDefinitionList::Add(\"method_phys_factory_reset_warm\",-1,-1)",
                      "CDDMenu::setPreWriteActions()",
                      "CDDDefinitionList::Add(\"method_phys_factory_reset_address\",-1,-1)",
                      "CDDMenu::setPostWriteActions()",
                      "CDDMenu::setMenuItems()",
                      "CDDMenuItemList::Add(\"phys_tag_desc\",-1,-1)",
                      "CDDMenuItem::putQualification(1,true)",
                      "CDDMenuItemList::Add(\"phys_message\",-1,-1)",
                      "CDDObject::putAttributesAvailable(true)"};
    EXPECT_EQ(fill(first), expected);

    const MenuRow afterLabel = MenuRow(kMenu, DDA_OFFLINE).accessAfterLabel().label("L").entries(kTwoPlain);
    expected = {"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"L\")", "CDDMenu::putAccess(1)"};
    expected.insert(expected.end(), entryLines.begin(), entryLines.end());
    expected.push_back("CDDObject::putAttributesAvailable(true)");
    EXPECT_EQ(fill(afterLabel), expected);

    const MenuRow last = MenuRow(kMenu, DDA_OFFLINE).accessLast().label("L").entries(kTwoPlain);
    expected = {"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"L\")"};
    expected.insert(expected.end(), entryLines.begin(), entryLines.end());
    expected.push_back("CDDMenu::putAccess(1)");
    expected.push_back("CDDObject::putAttributesAvailable(true)");
    EXPECT_EQ(fill(last), expected);
}

TEST_F(MenuFamily, AMenuWithoutEntriesStillGetsItsList) {
    // With no label, help, actions or entries, the menu still gets setMenuItems, leaving a
    // non-null but empty item list.
    EXPECT_EQ(fill(MenuRow(kMenu, DDA_OFFLINE)),
              (Lines{"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")", "CDDMenu::setMenuItems()",
                     "CDDObject::putAttributesAvailable(true)"}));
    ASSERT_NE(menu->items(), nullptr);
    EXPECT_TRUE(menu->items()->items().empty());
}

constexpr MenuEntry kMembers[] = {member(ddid::profil_par, "std_V0H0"), qualifiedMember(ddid::profil_par, "std_V0H1")};

// Two collection lookups and one member lookup per entry; the second
// collection object is gone at once, the first and the member at the end.
TEST_F(MenuFamily, MemberEntriesTakeDefinitionAndTextsFromTheHost) {
    const Lines lines = fill(MenuRow(kMenu, DDA_ONLINE).entries(kMembers));
    // Each member entry takes its definition from the member lookup, and its description and help
    // from the collection lookup. The empty help of std_V0H0 is still put.
    const Lines expected = {"CDDMenu::putAccess(0)",
                            "CDDMenu::putLabel(\"\")",
                            "CDDMenu::setMenuItems()",
                            "host.getCatalogueSink()",
                            "sink.getCollectionObject(77)",
                            "host.getCatalogueSink()",
                            "sink.getMemberObject(77,std_V0H0)",
                            "CDDMenuItem::putDefinition(\"trans1_primary_value\")",
                            "host.getCatalogueSink()",
                            "sink.getCollectionObject(77)",
                            std::string("CDDMenuItem::putDescription(\"") + kV0H0 + "\")",
                            "CDDMenuItem::putHelp(\"\")",
                            "CDDMenuItemList::Add(\"trans1_primary_value\",-1,-1)",
                            "host.getCatalogueSink()",
                            "sink.getCollectionObject(77)",
                            "host.getCatalogueSink()",
                            "sink.getMemberObject(77,std_V0H1)",
                            "CDDMenuItem::putDefinition(\"trans1_sensor_value\")",
                            "host.getCatalogueSink()",
                            "sink.getCollectionObject(77)",
                            "CDDMenuItem::putDescription(\"V0H1\")",
                            "CDDMenuItem::putHelp(\"help 1\")",
                            "CDDMenuItem::putQualification(1,true)",
                            "CDDMenuItemList::Add(\"trans1_sensor_value\",-1,-1)",
                            "CDDObject::putAttributesAvailable(true)"};
    EXPECT_EQ(lines, expected);
    // Only the second member is qualified, shown by the "+" suffix.
    EXPECT_EQ(entries(), (std::vector<std::string>{"trans1_primary_value", "trans1_sensor_value+"}));
    EXPECT_EQ(*menu->items()->items()[1].help(), CStrPP("help 1"));
}

// A host that gives nothing leaves out what rests on it; a host that throws
// passes through with every object freed.
TEST_F(MenuFamily, MemberEntriesWhenTheHostGivesNothingOrThrows) {
    constexpr MenuEntry unknown[] = {member(ddid::profil_par, "std_V9H9"), item(ddid::phys_message)};
    fill(MenuRow(kMenu, DDA_ONLINE).entries(unknown));
    // A member the collection does not have is left out, while the plain item after it is kept.
    EXPECT_EQ(entries(), (std::vector<std::string>{"phys_message"}));

    // The sixth object-giving call is the first entry's second collection lookup.
    host.resetFaults();
    host.nullAtObjectCall(6);
    fill(MenuRow(kMenu, DDA_ONLINE).entries(kMembers));
    // With that lookup null, the first entry keeps its definition but gets no description or help;
    // the second entry is unaffected.
    EXPECT_EQ(entries(), (std::vector<std::string>{"trans1_primary_value", "trans1_sensor_value+"}));
    EXPECT_FALSE(menu->items()->items()[0].description().has_value());
    EXPECT_FALSE(menu->items()->items()[0].help().has_value());
    EXPECT_TRUE(menu->items()->items()[1].description().has_value());

    // Each member entry makes six host calls: getCatalogueSink three times and three lookups.
    // Calls 1 to 12 therefore cover every host call of the two entries, and throwing at any of
    // them must reach the caller.
    for (std::int64_t call = 1; call <= 12; ++call) {
        const std::int64_t start = CDDPersistent::liveObjects();
        {
            auto m = object<CDDMenu>(kMenu);
            host.resetFaults();
            host.throwAtCall(call);
            EXPECT_THROW(fillMenu(calc, kContext, m.get(), MenuRow(kMenu, DDA_ONLINE).entries(kMembers)),
                         refhost::HostFault)
                << call;
        }
        EXPECT_EQ(CDDPersistent::liveObjects(), start) << call;
    }
    host.resetFaults();
}

// Groups are read where they stand; a nested group only when its outer one
// holds; an else-group stands in for a failed group.
constexpr MenuEntry kGroups[] = {
    item(ddid::phys_tag_desc),
    groupIf(kAbort, Op::Equal, 0),
        item(ddid::phys_descriptor),
        groupIf(kLinType, Op::Greater, 0),
            item(ddid::trans1_primary_value_unit),
        endGroup(),
        item(ddid::phys_message),
    endGroup(),
    groupIf(kLinType, Op::NotEqual, 0),
        member(ddid::profil_par, "std_V0H0"),
    otherwise(),
        qualified(ddid::trans1_sensor_type),
    endGroup(),
    item(ddid::phys_install_date),
};

// Case 1: abort 0 and lin type 10 make every group hold, so local_abort is read once and
// trans1_lin_type twice, and the member resolves to trans1_primary_value. Case 2: lin type 0 fails
// the nested group and the second group, so the unit is skipped and the otherwise entry
// trans1_sensor_type+ appears. Case 3: abort 1 fails the outer group, so its nested group is never
// read, leaving two reads.
TEST_F(MenuFamily, ConditionalGroupsNest) {
    const MenuRow row = MenuRow(kMenu, DDA_OFFLINE).entries(kGroups);
    struct Case {
        int abort, linType;
        std::vector<std::string> reads, entries;
    };
    const std::string a = "local_abort", l = "trans1_lin_type";
    const Case cases[] = {
        {0, 10, {a, l, l},
         {"phys_tag_desc", "phys_descriptor", "trans1_primary_value_unit", "phys_message", "trans1_primary_value",
          "phys_install_date"}},
        {0, 0, {a, l, l}, {"phys_tag_desc", "phys_descriptor", "phys_message", "trans1_sensor_type+", "phys_install_date"}},
        {1, 10, {a, l}, {"phys_tag_desc", "trans1_primary_value", "phys_install_date"}},
    };
    for (const Case& c : cases) {
        set(kAbort, CDDCommonVariant(c.abort));
        set(kLinType, CDDCommonVariant(c.linType));
        std::vector<std::string> reads;
        for (const std::string& line : fill(row))
            if (line.rfind("sink.getCurrentValue(77,", 0) == 0) reads.push_back(line.substr(24, line.size() - 25));
        EXPECT_EQ(reads, c.reads) << c.abort << "," << c.linType;
        EXPECT_EQ(entries(), c.entries) << c.abort << "," << c.linType;
    }
}

// The label is read from phys_device_id after the empty placeholder label. An empty value still
// gives a second putLabel and leaves the label empty. With the value cleared, the read yields
// nothing and only the placeholder is put.
TEST_F(MenuFamily, LabelFromAValue) {
    const MenuRow row = MenuRow(kMenu, DDA_OFFLINE).labelFrom(ddid::phys_device_id).entries(kTwoPlain);
    set(ddid::phys_device_id, CDDCommonVariant("QUORVAL M QMP 41"));
    const Lines lines = fill(row);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")", "host.getCatalogueSink()",
                     "sink.getCurrentValue(77,phys_device_id)", "CDDMenu::putLabel(\"QUORVAL M QMP 41\")"}));
    set(ddid::phys_device_id, CDDCommonVariant(""));
    fill(row);
    EXPECT_EQ(count("CDDMenu::putLabel"), 2u);
    EXPECT_EQ(*menu->label(), CStrPP(""));
    host.clearValue("phys_device_id");
    fill(row);
    EXPECT_EQ(count("CDDMenu::putLabel"), 1u) << "no value, no second label";
}

}  // namespace
