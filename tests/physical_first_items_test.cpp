// The physical block's first items through the calculation object: the
// identification and software-revision variables, the block's menus, the
// reset methods and GetNumericSoftwareRevision, each by a few telling facts.
#include "module_fixture.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;

class PhysicalFirstItems : public ModuleTest {
protected:
    // Lists each entry's name, marked with "+" when the item carries qualification 1, so one
    // string compares both.
    std::vector<std::string> entries(const CDDMenu& menu) const {
        std::vector<std::string> out;
        for (const CDDMenuItem& e : menu.items()->items())
            out.push_back(e.definition().getName().str() + (e.qualifications().count(1) ? "+" : ""));
        return out;
    }
};

// Variables whose only label call is the empty one; the revision list also receives the full
// revision label.
constexpr std::int32_t kIdentVariables[] = {1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 16};
constexpr std::int32_t kRevisionVariables[] = {48, 49, 50, 51, 52, 53, 54, 55};

// A read-only variable journals three putHandling calls and reads as readable; the others here
// journal none. Rows are "value description", and maxEnumIndex must equal the leading number of
// the last row, which std::stoi takes, so "2 1.2" with its padding gives 2.
TEST_F(PhysicalFirstItems, IdentificationVariablesByTheirTellingFacts) {
    struct Fact {
        std::int32_t id;
        const char* defaultValue;  // null: no default
        bool readOnly;             // else no handling call at all
        Lines rows;                // "value description"
    };
    const Fact facts[] = {
        {ddid::__SKD__phys_device_man_id, nullptr, true, {}},
        {ddid::__SKD__device_man_id, "int:17", false, {}},
        {ddid::__SKD__phys_device_id, nullptr, true, {}},
        {ddid::__SKD__DD_device_id, nullptr, false, {"0 QUORVAL M       "}},
        {ddid::__SKD__software_rev, nullptr, false, {"0 1.0             ", "1 1.1             ", "2 1.2             "}},
        {ddid::__SKD__dummy__16bit, nullptr, false, {}},
        {ddid::__SKD__profile_rev, nullptr, false, {"768 3.0"}},
        {ddid::__SKD__ident_number, nullptr, false, {"5404 Quorval M / QVx 2x / PA / V1.0...V1.2"}},
    };
    for (const Fact& f : facts) {
        auto v = calculate<CDDVariable>(f.id);
        const CDDType& type = *v->type();
        EXPECT_EQ(type.defaultValue() ? type.defaultValue()->describe() : "none",
                  f.defaultValue ? f.defaultValue : "none") << f.id;
        EXPECT_EQ(count("CDDVariable::putHandling"), f.readOnly ? 3u : 0u) << f.id;
        EXPECT_EQ(v->readable().value_or(false), f.readOnly) << f.id;
        Lines rows;
        for (const CDDEnumerator& e : type.enumerators().items()) {
            rows.push_back(std::to_string(e.value()) + " " + e.description().str());
            // No enumerator here carries help text.
            EXPECT_EQ(e.help(), CStrPP("")) << f.id;
        }
        EXPECT_EQ(rows, f.rows) << f.id;
        if (!f.rows.empty()) {
            EXPECT_EQ(*type.maxEnumIndex(), std::stoi(f.rows.back())) << f.id;
        }
    }
    // The device name fills the 16 bytes of the device id.
    EXPECT_EQ(calculate<CDDVariable>(ddid::__SKD__DD_device_id)->type()->enumerators().items()[0].description().Length(),
              16);
}

// The first calculation's whole journal, in order: the empty label, ten class flags cleared, flag
// 14 set, the type's size, scaling, formats and range number, three handling calls, and the
// closing putAttributesAvailable.
TEST_F(PhysicalFirstItems, TheFirstVariableMakesExactlyTheseCalls) {
    calculate<CDDVariable>(ddid::__SKD__phys_device_man_id);
    Lines expected = {"CDDVariable::putLabel(\"\")"};
    for (int k : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(k) + ",false)");
    for (const char* line :
         {"CDDVariableClass::putClassInfo(14,true)", "CDDVariable::setTypeInfo(2)", "CDDType::putSize(2)",
          "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
          "CDDType::putMaxRangeNo(-1)", "CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
          "CDDVariable::putHandling(1,true)", "CDDObject::putAttributesAvailable(true)"})
        expected.push_back(line);
    EXPECT_EQ(journal(), expected);
}

// The identification variables journal only the empty label, with no help or host call. The
// revision variables journal the empty label, then the full multilingual one, then the three
// handling calls, and among them only phys_software_rev_numeric has a default value.
TEST_F(PhysicalFirstItems, LabelsHelpAndHostCallsOfTheVariables) {
    const std::string revision =
        "CDDVariable::putLabel(\"Software Revision  |de|Software-Revision  |fr|R\xE9vision logiciel  |it|Versione "
        "software  |es|Revisi\xF3n de software\")";
    for (std::int32_t id : kIdentVariables) {
        calculate<CDDVariable>(id);
        EXPECT_EQ(journal({"CDDVariable::putLabel", "CDDVariable::putHelp", "host."}),
                  Lines{"CDDVariable::putLabel(\"\")"}) << id;
    }
    for (std::int32_t id : kRevisionVariables) {
        auto v = calculate<CDDVariable>(id);
        EXPECT_EQ(journal({"CDDVariable::putLabel", "CDDVariable::putHelp", "host.", "CDDVariable::putHandling"}),
                  (Lines{"CDDVariable::putLabel(\"\")", revision, "CDDVariable::putHandling(0,false)",
                         "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)"}))
            << id;
        EXPECT_EQ(v->type()->defaultValue().has_value(), id == ddid::phys_software_rev_numeric) << id;
    }
}

// Per menu: its access, its entries with "+" for qualified ones, and the count of host and sink
// calls, which only the Observe menu makes. The last trace entry must mark the attributes
// available.
TEST_F(PhysicalFirstItems, MenusByTheirTellingFacts) {
    struct Fact {
        std::int32_t id;
        int access;
        std::size_t hostCalls;
        Lines entries;
    };
    keepModuleCollections();
    const Fact facts[] = {
        {ddid::_SKDGSD_channel_module_setup, 1, 0,
         {"_SKDGSD_ChannelSetup01", "_SKDGSD_ChannelSetup02", "_SKDGSD_ChannelSetup03"}},
        {ddid::__menu_Observe, 0, 12, {"trans1_primary_value", "trans1_sensor_value", "func1_AI_out_value"}},
        {ddid::Page_reset, 1, 0,
         {"phys_diagnosis", "method_phys_factory_reset_params", "method_phys_factory_reset_warm",
          "method_phys_factory_reset_address", "method_phys_factory_reset_device_specific"}},
        {ddid::Tab_m_ident, 1, 0, {"Tab_m_ident_opunit", "Tab_m_ident_device"}},
        {ddid::Tab_m_ident_opunit, 1, 0, {"phys_tag_desc+", "phys_descriptor", "phys_message"}},
        {ddid::Tab_s_ident_device, 1, 0,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number", "phys_install_date", "trans1_sensor_type",
          "trans1_sensor_ser_num"}},
        {ddid::Tab_m_ident_device, 1, 0,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number+", "phys_install_date+"}},
    };
    for (const Fact& f : facts) {
        auto menu = calculate<CDDMenu>(f.id);
        EXPECT_EQ(*menu->access(), f.access) << f.id;
        EXPECT_EQ(entries(*menu), f.entries) << f.id;
        EXPECT_EQ(journal({"host.", "sink."}).size(), f.hostCalls) << f.id;
        EXPECT_EQ(ddtrace::entries().back().op, "CDDObject::putAttributesAvailable");
    }
}

// Six catalogue lookups, all on collection 77: four for the collection and two for members. The
// member std_V7H8 gives the second item's description and the third item gets none. Once the menu
// goes out of scope the live count returns to where it began.
TEST_F(PhysicalFirstItems, ObserveMakesSixCatalogueLookups) {
    keepModuleCollections();
    const std::int64_t start = CDDPersistent::liveObjects();
    {
        auto menu = calculate<CDDMenu>(ddid::__menu_Observe);
        EXPECT_EQ(journal({"sink."}),
                  (Lines{"sink.getCollectionObject(77)", "sink.getMemberObject(77,std_V0H0)",
                         "sink.getCollectionObject(77)", "sink.getCollectionObject(77)",
                         "sink.getMemberObject(77,std_V7H8)", "sink.getCollectionObject(77)"}));
        EXPECT_EQ(*menu->items()->items()[1].description(), CStrPP("V7H8   Sensor Pressure  |de|V7H8   Sensordruck (P)"));
        EXPECT_FALSE(menu->items()->items()[2].description().has_value());
        EXPECT_EQ(*menu->label(), CStrPP("Observe  |de| Beobachten"));
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

// The channel page journals its empty label before the real one, then its access and its items, in
// that order; the reset page's help starts with its English text followed by |de|.
TEST_F(PhysicalFirstItems, HeadsOfTheChannelPageAndTheResetPage) {
    calculate<CDDMenu>(ddid::_SKDGSD_channel_module_setup);
    const Lines lines = journal();
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"Channel Module Setup\")", "CDDMenu::putAccess(1)",
                     "CDDMenu::setMenuItems()"}));
    auto reset = calculate<CDDMenu>(ddid::Page_reset);
    EXPECT_EQ(journal({"CDDMenu::put"}).size(), 5u);  // access, two labels, two helps
    // rfind from position 0 matches only at the start, so this tests a prefix.
    EXPECT_EQ(reset->help()->str().rfind("Commands the field device electronics to reset.  |de|", 0), 0u);
}

// The three methods journal the same label and validity calls but differ in order: the two reset
// methods put their class before access 0, while GetNumericSoftwareRevision puts access 1 first.
// Each ends with class set {14} and no help.
TEST_F(PhysicalFirstItems, MethodAttributes) {
    const std::string classReset = "CDDMethodClass::putClassInfo(2,false)";
    struct Fact {
        std::int32_t id;
        Lines head;  // the calls before the label
        const char* label;
    };
    const Fact facts[] = {
        {ddid::method_phys_factory_reset_params, {classReset, "CDDMethod::putAccess(0)"},
         "Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison  |it|Reset "
         "allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro"},
        {ddid::method_phys_factory_reset_address, {classReset, "CDDMethod::putAccess(0)"},
         "Reset Address to '126'  |de|R\xFC" "cksetzen der Adresse auf '126'  |fr|Remise de l'adresse \xE0 '126'  "
         "|it|Riportare l'indirizzo su '126'  |es|Reponer direcci\xF3n a '126'"},
        {ddid::GetNumericSoftwareRevision, {"CDDMethod::putAccess(1)", classReset}, "GetNumericSoftwareRevision"},
    };
    for (const Fact& f : facts) {
        auto method = calculate<CDDMethod>(f.id);
        // The filter keeps CDDMethod calls plus the class line, and exactly these four lines must
        // remain.
        EXPECT_EQ(journal({"CDDMethod::", classReset}),
                  (Lines{f.head[0], f.head[1], "CDDMethod::putLabel(\"" + std::string(f.label) + "\")",
                         "CDDMethod::putValidity(true)"}))
            << f.id;
        EXPECT_EQ(method->classes().setCodes(), std::vector<std::int32_t>{14});
        EXPECT_FALSE(method->help().has_value());
    }
}

// Both runs share the first three transcript lines: the bind, writing 2712 to phys_factory_reset
// and the write command. Without an abort the body passes two checkpoints and ends with 0. With
// abortAfter = 1 the first isAborted reports true, the abort is processed, -2 is stored and
// returned, and no checkpoint is reached.
TEST_F(PhysicalFirstItems, ResetAddressWithAndWithoutAPendingAbort) {
    const Lines head = {"bindRun(77,42 method_phys_factory_reset_address,5)",
                        "putIntegerValue(phys_factory_reset,2712)=true", "writeCommand(write_phys_factory_reset)=0"};
    EXPECT_EQ(run(ddid::method_phys_factory_reset_address), 0);
    Lines expected = head;
    for (const char* l : {"isAborted()=false", "bodyCheckpoint()", "bodyCheckpoint()", "getResult()=0"})
        expected.push_back(l);
    EXPECT_EQ(transcript(), expected);

    // Clearing first makes the second transcript hold only the aborted run.
    host.clearTranscript();
    host.script().abortAfter = 1;
    EXPECT_EQ(run(ddid::method_phys_factory_reset_address), -2);
    expected = head;
    for (const char* l : {"isAborted()=true", "processAbort(0)", "putResult(-2)", "getResult()=-2"})
        expected.push_back(l);
    EXPECT_EQ(transcript(), expected);
}

TEST_F(PhysicalFirstItems, ResetDialogsShowTheirLocals) {
    struct Fact {
        std::int32_t id;
        Lines dialog;
        const char* code;
    };
    const Fact facts[] = {
        {ddid::method_phys_factory_reset_params,
         {"putLocalVariables({})",
          "acknowledge(\"Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de "
          "livraison  |it|Reset allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro\",null)=0"},
         "putIntegerValue(phys_factory_reset,1)=true"},
        {ddid::method_phys_factory_reset_warm,
         {"putLocalVariables({sz=text:\"Warm start|de|Warmstart|fr|D\xE9marrage \xE0 chaud|it|Avvio a caldo|sp|Arranque "
          "en caliente\",iLen=int:512})",
          "acknowledge(\"Warm start|de|Warmstart|fr|D\xE9marrage \xE0 chaud|it|Avvio a caldo|sp|Arranque en "
          "caliente\",null)=0"},
         "putIntegerValue(phys_factory_reset,2506)=true"},
        {ddid::method_phys_factory_reset_device_specific,
         {"putLocalVariables({sz=text:\"\"})",
          "editVariableValue(\"Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset\",null,"
          "phys_factory_reset)=0"},
         nullptr},
    };
    for (const Fact& f : facts) {
        host.clearTranscript();
        EXPECT_EQ(run(f.id), 0);
        const Lines t = transcript();
        EXPECT_EQ(Lines(t.begin() + 1, t.begin() + 4), (Lines{f.dialog[0], f.dialog[1], "isAborted()=false"})) << f.id;
        EXPECT_EQ(t[4], f.code ? f.code : "writeCommand(write_phys_factory_reset)=0") << f.id;
    }
}

// Each case sets the five characters phys_software_rev_001 to _005 and expects the number the
// method stores and how many integer reads it made. The first two character sets differ yet both
// give 102, after 11 and 13 reads, so the read count follows the characters; the last set yields 0
// after 7 reads.
TEST_F(PhysicalFirstItems, NumericSoftwareRevision) {
    struct Case {
        std::vector<int> characters;  // phys_software_rev_001 to _005
        std::int32_t number;
        std::size_t reads;
    };
    const Case cases[] = {
        {{49, 46, 48, 50, 46}, 102, 11},
        {{48, 49, 46, 48, 50}, 102, 13},
        {{57, 57, 57, 57, 57}, 99999, 15},
        {{47, 58, 32, 46, 65}, 0, 7},
    };
    for (const Case& c : cases) {
        set(ddid::phys_software_rev_000, 55);  // a digit the method does not look at
        // This relies on _001 to _005 having consecutive ids.
        for (std::size_t k = 0; k < 5; ++k) set(ddid::phys_software_rev_001 + static_cast<std::int32_t>(k), c.characters[k]);
        host.clearTranscript();
        EXPECT_EQ(run(ddid::GetNumericSoftwareRevision), 0);
        const Lines t = transcript();
        // The run reads the numeric revision command first, then checks for an abort.
        EXPECT_EQ(t[1], "readCommand(read_phys_software_rev_numeric)=0");
        EXPECT_EQ(t[2], "isAborted()=false");
        EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("getIntegerValue(", 0) == 0; }),
                  static_cast<std::ptrdiff_t>(c.reads));
        // The run ends by writing the number, passing one checkpoint and returning 0, and the host
        // then holds that same number.
        EXPECT_EQ(Lines(t.end() - 3, t.end()),
                  (Lines{"putIntegerValue(phys_software_rev_numeric," + std::to_string(c.number) + ")=true",
                         "bodyCheckpoint()", "getResult()=0"}));
        EXPECT_EQ(host.value("phys_software_rev_numeric")->getInt(), c.number);
    }
}

// An abort at each cancellable builtin in turn ends the run with -2 and skips
// what follows; with noAbort the run goes to its end; nothing outlives a run.
TEST_F(PhysicalFirstItems, EveryMethodWithAnAbortAtEachCancellableBuiltin) {
    // cancellables counts the builtins an abort can stop, and checkpoints counts the
    // bodyCheckpoint lines a full run passes; the reset-address method has one cancellable builtin
    // but two checkpoints.
    struct Method {
        std::int32_t id;
        std::int32_t cancellables;
        std::size_t checkpoints;
    };
    const Method methods[] = {
        {ddid::method_phys_factory_reset_params, 2, 2},   {ddid::method_phys_factory_reset_warm, 2, 2},
        {ddid::method_phys_factory_reset_address, 1, 2},  {ddid::method_phys_factory_reset_device_specific, 2, 2},
        {ddid::GetNumericSoftwareRevision, 1, 1},
    };
    // The values the runs write live in the host from the start.
    set(ddid::phys_factory_reset, 0);
    set(ddid::phys_software_rev_numeric, 0);
    // The methods run one after another against the host values set just above.
    for (const Method& m : methods) sweepAborts(m.id, m.cancellables, m.checkpoints);
}

}  // namespace
