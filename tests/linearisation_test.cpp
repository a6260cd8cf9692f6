// The linearisation table: the coordinate count and coordinates, the
// coordinates menu and the table methods, read from the call journal and the
// method transcript of the reference host.
#include <cstdio>
#include <string>
#include <vector>

#include "module_fixture.h"

namespace {

using ddtest::join;
using ddtest::journal;
using Lines = std::vector<std::string>;

// Checks the module's linearisation table by calculating its objects and comparing three things
// with fixed expectations: the recorded attribute journal, the resulting action lists and menu
// entries, and the host transcript of method runs. The fixture helpers walk the register.
// coordinates() finds the x and y value variables by name prefix, and tableMethods() finds the
// table's methods. Loop tests therefore cover every member, while other tests spell out a few call
// by call. Each test reads journal() or transcript() right after the calculate or run it checks.
// The two constants are the openings of the input and output help texts.
constexpr char kInputStart[] = "Input value of the coordinate.";
constexpr char kOutputStart[] = "Output value of the coordinate.";

class Linearisation : public ddtest::ModuleTest {
protected:
    // The names of a definition list, or "none" for a list never set.
    static Lines names(const CDDDefinitionList* list) {
        // A null list means the calculation never set that action list. Returning the single name
        // "none" lets a test tell it apart from a list that was set but empty, which yields an
        // empty vector.
        if (!list) return {"none"};
        Lines out;
        for (const CDDDefinition& d : list->items()) out.push_back(d.getName().str());
        return out;
    }

    // Every coordinate of the register by name: its point and whether it is x.
    struct Coordinate {
        std::int32_t id;
        std::string point;
        bool input;
    };
    // Scans every register item with a non-zero id and keeps those whose name starts with an x or
    // y value prefix; point is the rest of the name. For example, trans1_tab_y_value_15 gives
    // point "15" with input false.
    static std::vector<Coordinate> coordinates() {
        std::vector<Coordinate> out;
        for (const ddreg::ItemInfo& info : ddreg::kItems) {
            if (info.id == 0) continue;
            const std::string name = info.name;
            // Both prefixes are tried on each name. At most one can match, because they have the
            // same length and differ only at the x/y letter.
            for (const char* prefix : {"trans1_tab_x_value_", "trans1_tab_y_value_"}) {
                const std::string p = prefix;
                if (name.compare(0, p.size(), p) == 0)
                    out.push_back({info.id, name.substr(p.size()), p == "trans1_tab_x_value_"});
            }
        }
        return out;
    }

    // The methods of the table: start, end, the named-parameter entry, the
    // count query and one entry method per point.
    static std::vector<std::int32_t> tableMethods() {
        std::vector<std::int32_t> out;
        for (const ddreg::ItemInfo& info : ddreg::kItems) {
            // Only items of method kind are considered, so a variable sharing one of these names
            // would not be counted.
            if (info.id == 0 || info.kind != DDO_METHOD) continue;
            const std::string name = info.name;
            // The 20-character prefix test matches method_set_tab_entry itself and each
            // method_set_tab_entry_N. With entries for points 0 to 30 and the three exact names,
            // that is 1 + 31 + 3 = 35 methods.
            if (name.compare(0, 20, "method_set_tab_entry") == 0 || name == "method_start_table_transfer" ||
                name == "method_end_table_transfer" || name == "method_get_actual_number")
                out.push_back(info.id);
        }
        return out;
    }
};

// Samples x and y points across the range, including both ends, 0 and 30. SCOPED_TRACE tags any
// failure with the point's label.
TEST_F(Linearisation, TellingPointsAgainstTheirLiterals) {
    struct Row {
        std::int32_t id;
        const char* label;
        double defaultValue;
        const char* helpStart;
    };
    const Row rows[] = {
        {ddid::trans1_tab_y_value_0, "          y[0]", 0.0, kOutputStart},
        {ddid::trans1_tab_x_value_0, "          x[0]", 0.0, kInputStart},
        {ddid::trans1_tab_y_value_1, "          y[1]", 0.0333333, kOutputStart},
        {ddid::trans1_tab_x_value_1, "          x[1]", 0.0333333, kOutputStart},
        {ddid::trans1_tab_x_value_2, "          x[2]", 0.0666667, kInputStart},
        {ddid::trans1_tab_x_value_3, "          x[3]", 0.1, kInputStart},
        {ddid::trans1_tab_y_value_5, "          y[5]", 0.166667, kOutputStart},
        {ddid::trans1_tab_x_value_10, "          x[10]", 0.333333, kInputStart},
        {ddid::trans1_tab_y_value_15, "          y[15]", 0.5, kOutputStart},
        {ddid::trans1_tab_x_value_29, "          x[29]", 0.966667, kInputStart},
        {ddid::trans1_tab_y_value_30, "          y[30]", 1.0, kOutputStart},
        {ddid::trans1_tab_x_value_30, "          x[30]", 1.0, kOutputStart},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        auto v = calculate<CDDVariable>(r.id);
        EXPECT_EQ(v->label()->str(), r.label);
        const CDDCommonVariant& d = *v->type()->defaultValue();
        // The default is first checked to be of DOUBLE kind, then read as a double.
        EXPECT_EQ(d.kind(), CDDCommonVariant::DOUBLE);
        EXPECT_EQ(d.getDouble(), r.defaultValue);  // exactly the double of the six-digit decimal
        // rfind with start position 0 can only match at the very start, so a result of 0 means the
        // help begins with the given text.
        EXPECT_EQ(v->help()->str().rfind(r.helpStart, 0), 0u);
    }
    // The default of point 1 is the six-digit decimal, not a third of a tenth.
    EXPECT_NE(calculate<CDDVariable>(ddid::trans1_tab_x_value_1)->type()->defaultValue()->getDouble(), 1.0 / 30);
}

// Compares the whole attribute journal of three variables: the coordinate count, the first input
// point and a middle output point.
TEST_F(Linearisation, CallSequencesOfTheCountAndOfBothCoordinates) {
    // Both help texts are compared verbatim, including their double spaces and the trailing space
    // of the input text. Literals are split where a hex escape is followed by a letter that is
    // itself a hex digit, which would otherwise extend the escape.
    const std::string outputHelp =
        "Output value of the coordinate. Defines the output value of the point   specified by the coordinate index "
        "(user-defined characteristic).  |de|St\xFCtzstellen-Ausgangswert. Definiert den Ausgangswert des \xFC"
        "ber die   St\xFCtzstellen-Nr. bestimmten Punktes (Anwenderlinearisierung).  |fr|Valeur de sortie du noeud "
        "d'interpolation. D\xE9"
        "finit la valeur de sortie   du point d\xE9termin\xE9 par le biais du No de noeud d'interpolation (lin\xE9"
        "arisation   utilisateur).  |it|Valore di uscita delle coordinate. Definisce il valore di uscita   del "
        "punto di riferimento delle coordinate (linearizzazione utiente).  |es|Valor inicial de la coordinada: "
        "Define el valor inicial del punto   especificado a trav\xE9s del \xED"
        "ndice coordinado (linealizaci\xF3n definida   por el usuario).";
    const std::string inputHelp =
        "Input value of the coordinate. Defines the input value of the point   specified by the coordinate index "
        "(user-defined characteristic).  |de|St\xFCtzstellen-Eingangswert. Definiert den Eingangswert des \xFC"
        "ber die   St\xFCtzstellen-Nr. bestimmten Punktes (Anwenderlinearisierung).  |fr|Valeur d'entr\xE9"
        "e du noeud d'interpolation. D\xE9"
        "finit la valeur d'entr\xE9"
        "e   du point d\xE9termin\xE9 par le biais du No de noeud d'interpolation (lin\xE9"
        "arisation   utilisateur).  |it|Valore di ingresso del punto di riferimento delle coordinate. Definisce   "
        "il valore di ingresso del punto di riferimento delle coordinate (linearizzazione utente).  |es|Valor de "
        "entrada de la coordinada: Define el valor de entrada del   punto especificado a trav\xE9s del \xED"
        "ndice coordinado (linealizaci\xF3n   definida por el usuario). ";
    // This is the shared opening of every float coordinate's type: class info 14, type info 0,
    // scaling 1, %G formats and range number -1. The default value follows separately because it
    // differs per point.
    const Lines floatHead = {"CDDVariableClass::putClassInfo(14,true)", "CDDVariable::setTypeInfo(0)",
                             "CDDType::putScalingFactor(1)",         "CDDType::putDisplayFormat(\"%G\")",
                             "CDDType::putEditFormat(\"%G\")",        "CDDType::putMaxRangeNo(-1)"};
    // These four handling calls are expected identically for input and output points.
    const Lines readWrite = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                             "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"};
    struct Case {
        std::int32_t id;
        Lines calls;
    };
    // Each expected journal puts the label and help first empty and then with their text, followed
    // by the class reset and the type calls. The count is formatted with %u, has size 1 and is
    // limited to 0..31 with default 0, while the points put no size. Each action list is filled by
    // its Add calls and then handed over by the matching set call.
    const Case cases[] = {
        {ddid::trans1_tab_coordinate_number_loc,
         join({{"CDDVariable::putLabel(\"\")",
                "CDDVariable::putLabel(\"Number of used Coordinates  |de|Anzahl benutzter St\xFCtzstellen\")",
                "CDDVariable::putHelp(\"\")",
                "CDDVariable::putHelp(\"The actual number of used coordinates.  |de|Aktuelle Anzahl benutzter "
                "St\xFCtzstellen.\")"},
               ddtest::kClassReset,
               {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::setTypeInfo(3)", "CDDType::putSize(1)",
                "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")",
                "CDDType::putMaxRangeNo(0)", "CDDType::putDefaultValue(int:0)", "CDDType::putMinValues(0,int:0)",
                "CDDType::putMaxValues(0,int:31)", "CDDObject::putAttributesAvailable(true)"}})},
        {ddid::trans1_tab_x_value_0,
         join({{"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"          x[0]\")",
                "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"" + inputHelp + "\")"},
               ddtest::kClassReset, floatHead, {"CDDType::putDefaultValue(double:0)"}, readWrite,
               {"CDDDefinitionList::Add(\"method_set_tab_entry_0\",-1,-1)", "CDDVariable::setPreReadActions()",
                "CDDDefinitionList::Add(\"method_start_table_transfer\",-1,-1)",
                "CDDDefinitionList::Add(\"method_set_tab_entry_0\",-1,-1)", "CDDVariable::setPreWriteActions()",
                "CDDObject::putAttributesAvailable(true)"}})},
        {ddid::trans1_tab_y_value_15,
         join({{"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"          y[15]\")",
                "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"" + outputHelp + "\")"},
               ddtest::kClassReset, floatHead, {"CDDType::putDefaultValue(double:0.5)"}, readWrite,
               {"CDDDefinitionList::Add(\"method_end_table_transfer\",-1,-1)", "CDDVariable::setPostWriteActions()",
                "CDDObject::putAttributesAvailable(true)"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calculate<CDDVariable>(c.id);
        EXPECT_EQ(journal(), c.calls);
        // The same again: nothing is kept between calls.
        calculate<CDDVariable>(c.id);
        EXPECT_EQ(journal(), c.calls);
    }
}

// Checks all 62 coordinates, 31 x and 31 y for points 0 to 30. An input point reads and writes
// through its own entry method, and point 0 also starts the transfer first; an output point only
// ends the transfer after a write. Example: x_value_7 gets pre-read and pre-write
// {method_set_tab_entry_7}, while y_value_7 gets only post-write {method_end_table_transfer}.
TEST_F(Linearisation, ActionListsOfEveryCoordinate) {
    const auto all = coordinates();
    ASSERT_EQ(all.size(), 62u);
    for (const Coordinate& c : all) {
        SCOPED_TRACE(c.id);
        auto v = calculate<CDDVariable>(c.id);
        // Unlike the count variable, no coordinate puts a size into its type.
        EXPECT_EQ(ddtest::count("CDDType::putSize"), 0u);
        // value_or(false) makes an unset readable flag fail the check instead of throwing.
        EXPECT_TRUE(v->readable().value_or(false));
        EXPECT_TRUE(v->writable().value_or(false));  // point 30 too, though no command writes it
        EXPECT_EQ(names(v->postEditActions()), Lines{"none"});
        const std::string entry = "method_set_tab_entry_" + c.point;
        if (c.input) {
            EXPECT_EQ(names(v->preReadActions()), Lines{entry});
            EXPECT_EQ(names(v->preWriteActions()),
                      c.point == "0" ? (Lines{"method_start_table_transfer", entry}) : Lines{entry});
            EXPECT_EQ(names(v->postWriteActions()), Lines{"none"});
        } else {
            EXPECT_EQ(names(v->preReadActions()), Lines{"none"});
            EXPECT_EQ(names(v->preWriteActions()), Lines{"none"});
            EXPECT_EQ(names(v->postWriteActions()), Lines{"method_end_table_transfer"});
        }
    }
}

TEST_F(Linearisation, CoordinatesMenuListsTheCountThenEachInputBeforeItsOutput) {
    // The expected menu is the count followed by x then y for each point 0 to 30, 63 entries in
    // all.
    Lines expected = {"trans1_tab_coordinate_number_loc"};
    for (int n = 0; n <= 30; ++n) {
        expected.push_back("trans1_tab_x_value_" + std::to_string(n));
        expected.push_back("trans1_tab_y_value_" + std::to_string(n));
    }
    // No value changes the list: all 31 pairs on every call.
    for (std::int32_t count : {0, 31}) {
        set(ddid::trans1_lin_type, CDDCommonVariant(0));
        set(ddid::trans1_tab_coordinate_number_loc, CDDCommonVariant(static_cast<unsigned>(count)));
        auto menu = calculate<CDDMenu>(ddid::Tab_s_input_table_coordinate);
        const Lines calls = journal();
        // The size check keeps the four-element slice below within the journal.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(Lines(calls.begin(), calls.begin() + 4),
                  (Lines{"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")",
                         "CDDMenu::putLabel(\"Coordinates  |de|St\xFCtzstellen  |fr|Valeurs coordonn\xE9"
                         "es  |it|Coordinate\")",
                         "CDDMenu::setMenuItems()"}));
        // No help is put and no current value is read, which is why the count set above cannot
        // change the menu.
        EXPECT_EQ(ddtest::count("CDDMenu::putHelp"), 0u);
        EXPECT_EQ(ddtest::count("sink.getCurrentValue"), 0u);
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
        Lines entries;
        for (const CDDMenuItem& item : menu->items()->items()) {
            entries.push_back(item.definition().getName().str());
            // No coordinate entry is qualified.
            EXPECT_TRUE(item.qualifications().empty());
        }
        EXPECT_EQ(entries, expected);
    }
}

// Uses the journal of method_set_tab_entry_0 as the reference and requires each of the 35 table
// methods, entry_0 included, to reproduce it exactly.
TEST_F(Linearisation, TableMethodsShareOneAttributeSequence) {
    const auto methods = tableMethods();
    ASSERT_EQ(methods.size(), 35u);
    calculate<CDDMethod>(ddid::method_set_tab_entry_0);
    const Lines first = journal();
    // At least five lines are needed so the first-two and last-three slices below stay in range
    // and do not overlap.
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(Lines(first.begin(), first.begin() + 2), (Lines{"CDDMethod::putLabel(\"\")", "CDDMethod::putAccess(1)"}));
    EXPECT_EQ(Lines(first.end() - 3, first.end()), (Lines{"CDDMethodClass::putClassInfo(2,true)",
                                                          "CDDMethod::putValidity(true)",
                                                          "CDDObject::putAttributesAvailable(true)"}));
    for (std::int32_t id : methods) {
        SCOPED_TRACE(id);
        calculate<CDDMethod>(id);
        EXPECT_EQ(journal(), first);
    }
}

// Runs each table method except method_set_tab_entry and method_end_table_transfer, with and
// without noAbort. Each run must yield the bind line, one checkpoint and a zero result. The bound
// string is built from the method's own id and name, so it is the only line that changes. The
// end-transfer method is then checked to run with no checkpoint at all.
TEST_F(Linearisation, CheckpointBodiesDifferOnlyInTheMethodBound) {
    const auto methods = tableMethods();
    std::size_t checkpointBodies = 0;
    for (std::int32_t id : methods) {
        if (id == ddid::method_set_tab_entry || id == ddid::method_end_table_transfer) continue;
        ++checkpointBodies;
        const std::string name = calc.definition(id)->getName().str();
        const std::string bound = "bindRun(77," + std::to_string(id) + " " + name + ",5)";
        // A scripted abort never becomes pending: no builtin here is cancellable.
        for (bool noAbort : {false, true}) {
            SCOPED_TRACE(bound + (noAbort ? " noAbort" : ""));
            // Clearing before each run keeps the comparison to this run's host calls only.
            host.clearTranscript();
            host.script().abortAfter = 1;
            EXPECT_EQ(run(id, noAbort), 0);
            EXPECT_EQ(transcript(), (Lines{bound, "bodyCheckpoint()", "getResult()=0"}));
            // No host environment may stay alive once the run returns.
            EXPECT_EQ(host.environmentsAlive(), 0);
        }
    }
    // 35 table methods minus the two skipped ones gives 33.
    EXPECT_EQ(checkpointBodies, 33u);
    for (bool noAbort : {false, true}) {
        host.clearTranscript();
        EXPECT_EQ(run(ddid::method_end_table_transfer, noAbort), 0);
        EXPECT_EQ(transcript(), (Lines{"bindRun(77,591 method_end_table_transfer,5)", "getResult()=0"}));
    }
}

// For four methods, the checkpoint call is first made to throw a host fault, which must propagate
// out of run. It is then made to throw an integer, which run turns into the result -2 reported
// through putResult. In both cases no environment stays alive, and the count of live persistent
// objects returns to its value before the run.
TEST_F(Linearisation, FaultAtTheCheckpoint) {
    // The checkpoint is the run's third host call: environment, bindRun, checkpoint.
    constexpr std::int64_t kCheckpointCall = 3;
    for (std::int32_t id : {ddid::method_start_table_transfer, ddid::method_get_actual_number,
                            ddid::method_set_tab_entry_0, ddid::method_set_tab_entry_30}) {
        SCOPED_TRACE(id);
        const auto start = CDDPersistent::liveObjects();

        host.clearTranscript();
        // Faults are reset before each arming so that only the one chosen call fails.
        host.resetFaults();
        host.throwAtCall(kCheckpointCall);
        EXPECT_THROW(run(id), refhost::HostFault);
        EXPECT_EQ(host.transcript().size(), 1u);  // bindRun only
        EXPECT_EQ(host.environmentsAlive(), 0);
        EXPECT_EQ(CDDPersistent::liveObjects(), start);

        host.clearTranscript();
        host.resetFaults();
        host.throwIntegerAtCall(kCheckpointCall);
        EXPECT_EQ(run(id), -2);
        ASSERT_EQ(transcript().size(), 3u);
        EXPECT_EQ(transcript()[1], "putResult(-2)");
        EXPECT_EQ(host.environmentsAlive(), 0);
        EXPECT_EQ(CDDPersistent::liveObjects(), start);
    }
    // Leaves the host with no fault armed once the loop is done.
    host.resetFaults();
}

// Runs the standalone host program on method_set_tab_entry_7 through a shell, once plain and once
// with --no-abort. Both runs must print the same trace and end with a zero status.
TEST(LinearisationHost, DdhostRunsAnEntryMethodAsItsFrameAndOneCheckpoint) {
    for (const char* options : {"", " --no-abort"}) {
        SCOPED_TRACE(options);
        const std::string command = std::string(DDHOST_PATH) + " run method_set_tab_entry_7" + options;
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
        // pclose waits for the command and returns its termination status, which must be 0.
        EXPECT_EQ(pclose(out), 0);
        EXPECT_EQ(text, "bindRun(0,662 method_set_tab_entry_7,0)\nbodyCheckpoint()\ngetResult() -> 0\nresult 0\n");
    }
}

}  // namespace
