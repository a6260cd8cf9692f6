// The device menus, matrix pages, placeholder variables and service methods
// through the calculation object: the guarded menus by their current values,
// the matrix pages by their counts and lookups, the write-locking defaults,
// the service methods' transcripts, their command status and the abort sweep.
#include <algorithm>
#include <deque>
#include <string>

#include "build_settings.h"
#include <map>

#include "module_fixture.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;

// Fixture helpers that turn a calculated menu or the host transcript into string lists, so each
// test can compare a whole menu or call sequence with one EXPECT_EQ.
class DeviceMenus : public ModuleTest {
protected:
    // The module's own operating-matrix collection, as a host keeps it.
    void storeMatrixCollection() {
        // The matrix collection is calculated for kContext, and each member's description is
        // mapped to its name, which entries() needs to print member entries.
        keepModuleCollections();
        CDDCollection matrix(*calc.definition(ddid::profil_par));
        calc.calculateAttributes05(kContext, &matrix);
        // The map is keyed by description, so two members with the same description leave only the
        // later member's name.
        for (const CDDMember& m : matrix.members()->items()) memberNames()[m.getDescription().str()] = m.getName().str();
    }

    // A member entry shows its member's description; the tests name it by
    // the member's name.
    static std::map<std::string, std::string>& memberNames() {
        // This function-local static is shared by every test in the fixture and is filled only by
        // storeMatrixCollection. In a test that never calls that, operator[] inserts an empty
        // name, so a member entry prints as "=item".
        static std::map<std::string, std::string> names;
        return names;
    }

    // An entry as "item", a member entry as "member=item"; "+" marks
    // qualification 1.
    static Lines entries(const CDDMenu& menu) {
        Lines out;
        // Example: an entry described by member std_V0H1 whose definition is
        // trans1_scale_in_lower_value and which carries qualification 1 prints as
        // "std_V0H1=trans1_scale_in_lower_value+"; a plain entry prints only the definition's
        // name.
        for (const CDDMenuItem& e : menu.items()->items())
            out.push_back((e.description() ? memberNames()[e.description()->str()] + "=" : "") + e.definition().getName().str() +
                          (e.qualifications().count(1) ? "+" : ""));
        return out;
    }

    static std::size_t members(const CDDMenu& menu) {
        // Counts only the member entries, that is, the entries that carry a description.
        std::size_t n = 0;
        for (const CDDMenuItem& e : menu.items()->items()) n += e.description() ? 1 : 0;
        return n;
    }

    // The transcript lines that start with one of the builtins.
    Lines calls(std::initializer_list<std::string> builtins) const {
        Lines out;
        // The compare takes the name plus "(", so "put" does not match "putResult(" and one
        // builtin cannot match a longer one. Transcript order is kept.
        for (const std::string& line : transcript())
            for (const std::string& b : builtins)
                if (line.compare(0, b.size() + 1, b + "(") == 0) out.push_back(line);
        return out;
    }
};

TEST_F(DeviceMenus, ProceduresOfferTheReferenceCalibrationOnlyWithACharacterisation) {
    // These four procedures appear for every lin type; only the reference calibration depends on
    // it.
    const Lines always = {"meth_set_auto_meas_begin", "meth_set_auto_meas_end", "meth_set_auto_bias_press",
                          "meth_set_unit_to_bus"};
    for (int linType : {0, 1, 10, 20, 240}) {
        set(ddid::trans1_lin_type, linType);
        auto menu = calculate<CDDMenu>(ddid::Menu_Procedures);
        Lines expected = always;
        // Any nonzero lin type, including 240, puts the calibration first; type 0 leaves it out.
        if (linType != 0) expected.insert(expected.begin(), "meth_calibrate_reference");
        EXPECT_EQ(entries(*menu), expected) << linType;
        // The menu's single sink call is one current-value read of trans1_lin_type in context 77.
        EXPECT_EQ(journal({"sink."}), Lines{"sink.getCurrentValue(77,trans1_lin_type)"}) << linType;
    }
}

TEST_F(DeviceMenus, MeasuredValueBarIsBoundedByRangeOrCharacterisation) {
    // Needed so that the bar's member entries print with member names.
    storeMatrixCollection();
    struct Case {
        int linType;
        Lines entries;
        std::size_t memberLookups;
    };
    // With lin type 0 the bar bounds come from the range values as members; with any other type
    // they come from the characterisation variables. The lookups follow from three per member
    // entry: 3 members give 9 and 1 member gives 3.
    const Case cases[] = {
        {0,
         {"std_V0H0=trans1_primary_value", "std_V0H1=trans1_scale_in_lower_value+",
          "std_V0H2=trans1_scale_in_upper_value+"},
         9},
        {1, {"std_V0H0=trans1_primary_value", "trans1_displ_lin_beg+", "trans1_displ_lin_end+"}, 3},
        {240, {"std_V0H0=trans1_primary_value", "trans1_displ_lin_beg+", "trans1_displ_lin_end+"}, 3},
    };
    for (const Case& c : cases) {
        set(ddid::trans1_lin_type, c.linType);
        // Persistent objects are counted before the inner block, so the menu is destroyed before
        // the count is checked again. Every object the calculation created must have been
        // released.
        const std::int64_t start = CDDPersistent::liveObjects();
        {
            auto menu = calculate<CDDMenu>(ddid::BarVal_pv_display);
            EXPECT_EQ(entries(*menu), c.entries) << c.linType;
            EXPECT_EQ(count("sink.getCollectionObject") + count("sink.getMemberObject"), c.memberLookups) << c.linType;
            EXPECT_EQ(count("sink.getCurrentValue"), 1u) << c.linType;
        }
        EXPECT_EQ(CDDPersistent::liveObjects(), start) << c.linType;
    }
}

// Only select 0 shows the primary group; 1 and 7 both switch to the PA input group.
TEST_F(DeviceMenus, DisplayPageFollowsTheChosenV0H0Source) {
    for (int select : {0, 1, 7}) {
        set(ddid::phys_pa_select_v0h0, select);
        auto menu = calculate<CDDMenu>(ddid::Page_display_measure);
        EXPECT_EQ(entries(*menu), (Lines{"BarVal_pv_display",
                                         select == 0 ? "Group_display_primary" : "Group_display_pa_input",
                                         "Val_sensor_display"}))
            << select;
    }
}

TEST_F(DeviceMenus, MatrixViewsAndPages) {
    storeMatrixCollection();
    struct Page {
        std::int32_t id;
        std::size_t entries;
        std::size_t members;
        int access;
    };
    // Each row gives the total entries, the member entries and the access. The member counts add
    // up to 0+0+7+4+3+6+5+3+4 = 32.
    const Page pages[] = {
        {ddid::Tab_s_VT_Std_Matrix, 6, 0, 1}, {ddid::Tab_m_VT_Std_Matrix, 1, 0, 1}, {ddid::Tab_s_VT_v0, 9, 7, 0},
        {ddid::Tab_m_VT_v0, 12, 4, 0},        {ddid::Tab_s_VT_v2, 7, 3, 1},         {ddid::Tab_s_VT_v6, 9, 6, 1},
        {ddid::Tab_s_VT_v7, 5, 5, 1},         {ddid::Tab_s_VT_v9, 6, 3, 1},         {ddid::Tab_s_VT_vA, 4, 4, 1},
    };
    std::size_t allMembers = 0;
    for (const Page& p : pages) {
        auto menu = calculate<CDDMenu>(p.id);
        EXPECT_EQ(menu->items()->items().size(), p.entries) << p.id;
        EXPECT_EQ(members(*menu), p.members) << p.id;
        EXPECT_EQ(*menu->access(), p.access) << p.id;
        // Each member entry costs three sink calls, so a page with no members makes none.
        EXPECT_EQ(journal({"sink."}).size(), 3 * p.members) << p.id;
        allMembers += members(*menu);
    }
    EXPECT_EQ(allMembers, 32u);
}

// The maintenance twin names V0H3 by its variable where the specialist page
// shows the member, qualifies V0H1, V0H2 and V0H5, and ends with the methods.
TEST_F(DeviceMenus, TheV0TwinsDifferInTheirColumnsOnly) {
    storeMatrixCollection();
    // Both lists come from the same stored member names, so a difference at an index is a column
    // difference and not a naming one.
    const Lines specialist = entries(*calculate<CDDMenu>(ddid::Tab_s_VT_v0));
    const Lines maintenance = entries(*calculate<CDDMenu>(ddid::Tab_m_VT_v0));
    EXPECT_EQ(specialist[3], "std_V0H3=trans1_auto_meas_begin");
    EXPECT_EQ(maintenance[3], "trans1_auto_meas_begin");
    EXPECT_EQ(specialist[5], "trans1_bias_press");
    EXPECT_EQ(maintenance[5], "trans1_bias_press+");
    EXPECT_EQ(maintenance[1], "std_V0H1=trans1_scale_in_lower_value+");
    // The maintenance page has 12 entries, so indexes 9 to 11 are its three trailing methods.
    EXPECT_EQ(Lines(maintenance.begin() + 9, maintenance.end()),
              (Lines{"meth_trans1_meas_begin", "meth_trans1_meas_end", "meth_trans1_bias_press"}));
}

TEST_F(DeviceMenus, ParameterTablesAreLabelledWithTheDesignation) {
    // Both a designation and an empty one are checked, so the label has to mirror the variable and
    // not fall back to a fixed text.
    for (const char* designation : {"QUORVAL M", ""}) {
        set(ddid::phys_device_id, CDDCommonVariant(designation));
        for (std::int32_t id : {ddid::Table_Main_Specialist, ddid::Table_Main_Maintenance}) {
            auto menu = calculate<CDDMenu>(id);
            EXPECT_EQ(*menu->label(), CStrPP(designation)) << id;
            // Each table's label costs exactly one current-value read.
            EXPECT_EQ(count("sink.getCurrentValue"), 1u) << id;
        }
    }
}

TEST_F(DeviceMenus, WriteLockingCodeIsTheBuildSetting) {
    // The expected default is built from the build setting, so the test still passes when that
    // setting changes.
    const std::string code = "default int:" + std::to_string(ddsettings::kWriteLockingUnlockCode);
    calculate<CDDVariable>(ddid::std_V9H9);
    // The placeholder std_V9H9 and sensor_abgleich_code share the same default code but differ in
    // class, type and access.
    EXPECT_EQ(shape(), "class 12 type 4 size 2 maxEnum 0 " + code + " rows 0 read");
    calculate<CDDVariable>(ddid::sensor_abgleich_code);
    EXPECT_EQ(shape(), "class 14 type 3 size 2 scale 1 display \"%u\" edit \"%u\" ranges -1 " + code + " read write");
}

TEST_F(DeviceMenus, PlaceholdersAndTheVariantList) {
    // The placeholder V0H3 has no help at all, while V9H5 puts an empty help twice.
    calculate<CDDVariable>(ddid::std_V0H3);
    EXPECT_EQ(shape(), "class 12 type 4 size 1 maxEnum 0 default int:0 rows 0 read");
    EXPECT_EQ(count("CDDVariable::putHelp"), 0u);
    calculate<CDDVariable>(ddid::std_V9H5);
    EXPECT_EQ(journal("CDDVariable::putHelp"), (Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")"}));
    // Three enumeration rows 0 to 2 with default 2, and no handling put.
    calculate<CDDVariable>(ddid::loc_device_id);
    EXPECT_EQ(shape(), "class 12 type 4 size 1 maxEnum 2 rows 0,1,2 default int:2");
    EXPECT_EQ(count("CDDVariable::putHandling"), 0u);
}

TEST_F(DeviceMenus, MethodAttributeOrder) {
    // For meth_abort the label is put before the access.
    calculate<CDDMethod>(ddid::meth_abort);
    EXPECT_EQ(journal({"CDDMethod::putLabel", "CDDMethod::putAccess"}),
              (Lines{"CDDMethod::putLabel(\"\")", "CDDMethod::putAccess(1)"}));
    calculate<CDDMethod>(ddid::std_NodeAddress);
    // For std_NodeAddress the access and the class info come before the label, and the label is
    // put only once.
    const Lines heads = journal({"CDDMethod::put", "CDDMethodClass::putClassInfo(14,true)"});
    EXPECT_EQ(heads.at(0), "CDDMethod::putAccess(1)");
    EXPECT_EQ(heads.at(1), "CDDMethodClass::putClassInfo(14,true)");
    // rfind at position 0 checks only the prefix of the label text.
    EXPECT_EQ(heads.at(2).rfind("CDDMethod::putLabel(\"Set Address...", 0), 0u);
    EXPECT_EQ(count("CDDMethod::putLabel"), 1u);
    calculate<CDDMethod>(ddid::meth_invisible);
    EXPECT_EQ(journal("CDDMethod::putValidity"), Lines{"CDDMethod::putValidity(false)"});
}

TEST_F(DeviceMenus, EnteringTheLowerRangeValue) {
    // Expected call names in order. The entry at index 2 keeps its arguments: var_id holds 339,
    // the id that getItemId returns.
    const Lines confirmed = {"addAbortMethod",    "getItemId",    "putLocalVariables({ret=int:0,var_id=longs:[339]})",
                             "editVariableValue", "writeCommand(write_trans1_scale_in_lower_value)=0",
                             "readCommand(read_trans1_scale_in_upper_value)=0", "readCommand(read_trans1_bias_press)=0",
                             "bodyCheckpoint()"};
    EXPECT_EQ(run(ddid::meth_trans1_meas_begin), 0);
    Lines got = calls({"addAbortMethod", "getItemId", "putLocalVariables", "editVariableValue", "writeCommand",
                       "readCommand", "bodyCheckpoint", "abortRun"});
    // Entries 0, 1 and 3 are cut at "(" so that only their names are compared; getItemId's full
    // line is checked on its own below.
    for (std::size_t k : {0u, 1u, 3u}) got[k] = got[k].substr(0, got[k].find('('));
    EXPECT_EQ(got, confirmed);
    EXPECT_EQ(calls({"getItemId"}), Lines{"getItemId(trans1_sensor_unit)=339"});

    host.clearTranscript();
    // Answering 1 to the first dialog aborts the method before any command is sent, and the
    // transcript ends with the abort sequence.
    host.script().answers = {1};
    EXPECT_EQ(run(ddid::meth_trans1_meas_begin), -2);
    const Lines t = transcript();
    EXPECT_EQ(Lines(t.end() - 4, t.end()),
              (Lines{"isAborted()=false", "abortRun()", "putResult(-2)", "getResult()=-2"}));
    EXPECT_TRUE(calls({"writeCommand", "readCommand", "bodyCheckpoint"}).empty());
}

TEST_F(DeviceMenus, ReferenceCalibration) {
    set(ddid::phys_factory_reset, 0);
    struct Case {
        std::deque<std::int32_t> answers;
        std::int32_t result;
        Lines commands;
        Lines locals;
    };
    const Case cases[] = {
        {{1, 0, 0, 0},
         0,
         {"putUnsignedValue(phys_factory_reset,6464)=true", "writeCommand(write_phys_factory_reset)=0",
          "writeCommand(write_trans1_auto_meas_begin)=0", "writeCommand(write_trans1_auto_meas_end)=0"},
         {"ret=int:0", "ret=int:1", "ret=int:0", "ret=int:0"}},
        {{0, 0, 0, 0},
         0,
         {"writeCommand(write_trans1_auto_meas_begin)=0", "writeCommand(write_trans1_auto_meas_end)=0"},
         {"ret=int:0", "ret=int:0", "ret=int:0", "ret=int:0"}},
        // Refused at level full: the lower value is taken, the upper not.
        {{0, 0, 1}, -2, {"writeCommand(write_trans1_auto_meas_begin)=0"}, {"ret=int:0", "ret=int:0", "ret=int:0"}},
    };
    for (const Case& c : cases) {
        host.clearTranscript();
        host.script().answers = c.answers;
        EXPECT_EQ(run(ddid::meth_calibrate_reference), c.result);
        EXPECT_EQ(calls({"putUnsignedValue", "writeCommand"}), c.commands) << c.answers.front();
        Lines locals;
        for (const std::string& line : calls({"putLocalVariables"}))
            locals.push_back(line.substr(19, line.find(',') - 19));
        EXPECT_EQ(locals, c.locals) << c.answers.front();
        // Whatever the answers, the first put of locals holds ret 0 and var_id [0].
        EXPECT_EQ(calls({"putLocalVariables"}).front(), "putLocalVariables({ret=int:0,var_id=longs:[0]})");
    }
}

TEST_F(DeviceMenus, FailedCommandStatusEndsTheRun) {
    set(ddid::phys_factory_reset, 0);
    struct Case {
        std::int32_t method;
        const char* command;
        std::deque<std::int32_t> answers;
    };
    const Case cases[] = {
        {ddid::meth_trans1_meas_begin, "write_trans1_scale_in_lower_value", {}},
        {ddid::meth_trans1_meas_end, "read_trans1_bias_press", {}},
        {ddid::meth_trans1_bias_press, "read_trans1_scale_in_lower_value", {}},
        {ddid::meth_trans1_sensor_unit, "write_trans1_sensor_unit", {}},
        {ddid::meth_trans1_sensor_unit, "read_trans1_scale_in_lower_value", {}},
        {ddid::meth_trans1_sensor_unit, "read_trans1_scale_in_upper_value", {}},
        {ddid::meth_trans1_sensor_unit, "read_trans1_bias_press", {}},
        {ddid::meth_calibrate_reference, "write_phys_factory_reset", {1}},
        {ddid::meth_calibrate_reference, "write_trans1_auto_meas_end", {}},
        {ddid::meth_set_auto_meas_begin, "write_trans1_auto_meas_begin", {}},
        {ddid::meth_set_auto_bias_press, "write_trans1_auto_bias_press", {}},
        {ddid::meth_set_unit_to_bus, "write_phys_pa_set_unit_to_bus", {}},
    };
    for (const Case& c : cases) {
        // A signed comparison: a negative status is no failure.
        for (std::int32_t status : {-1, 2999, 3000}) {
            for (bool noAbort : {false, true}) {
                const std::string at = std::string(c.command) + " " + std::to_string(status) + " " +
                                       (noAbort ? "noAbort" : "");
                host.clearTranscript();
                host.script().answers = c.answers;
                // Only the named command gets the forced status; every other command keeps its
                // default result.
                host.script().commandResults = {{c.command, status}};
                const std::int32_t result = run(c.method, noAbort);
                const Lines t = transcript();
                // Matching "Command(" plus the name finds a read or a write of that command.
                const auto sent = std::find_if(t.begin(), t.end(), [&](const std::string& l) {
                    return l.find(std::string("Command(") + c.command + ")") != std::string::npos;
                });
                // A case whose command is never sent stops the test here, since the slice below
                // would be meaningless.
                ASSERT_NE(sent, t.end()) << at;
                // Below 3000 the run succeeds and reaches its one checkpoint. At 3000 the abort
                // sequence follows the command line directly, whatever the noAbort flag.
                if (status < 3000) {
                    EXPECT_EQ(result, 0) << at;
                    EXPECT_EQ(calls({"bodyCheckpoint"}).size(), 1u) << at;
                } else {
                    EXPECT_EQ(result, -2) << at;
                    EXPECT_EQ(Lines(sent + 1, t.end()),
                              (Lines{"isAborted()=false", "abortRun()", "putResult(-2)", "getResult()=-2"}))
                        << at;
                }
            }
        }
    }
    host.script().commandResults.clear();
}

// The status of a send is not a dialog's answer: the locals shown after the
// reset keep the chosen option.
TEST_F(DeviceMenus, CommandStatusIsHeldApartFromTheLocals) {
    set(ddid::phys_factory_reset, 0);
    // Answer 1 chooses the reset, and status 2999 lets it pass, so the run ends with 0.
    host.script().answers = {1};
    host.script().commandResults = {{"write_phys_factory_reset", 2999}};
    EXPECT_EQ(run(ddid::meth_calibrate_reference), 0);
    // The second put of locals still shows ret 1, the dialog answer, and not the command's status
    // of 2999.
    EXPECT_EQ(calls({"putLocalVariables"}).at(1), "putLocalVariables({ret=int:1,var_id=longs:[0]})");
}

TEST_F(DeviceMenus, AbortMethodMarksTheAbortBeforeItsMessage) {
    set(ddid::local_abort, 0);
    // The run is scripted to abort after one step and ends with -2.
    host.script().abortAfter = 1;
    EXPECT_EQ(run(ddid::meth_abort), -2);
    const Lines t = transcript();
    // local_abort is written to 1 before the locals are put, and the value the host stores
    // afterwards confirms it.
    EXPECT_EQ(t.at(1), "putIntegerValue(local_abort,1)=true");
    EXPECT_EQ(t.at(2), "putLocalVariables({})");
    EXPECT_TRUE(calls({"addAbortMethod"}).empty());
    EXPECT_EQ(host.value("local_abort")->getInt(), 1);
}

TEST_F(DeviceMenus, StandardMethodsRunNoStatement) {
    // A standard method only binds in context 77 and returns the result; no statement is run.
    EXPECT_EQ(run(ddid::std_Update), 0);
    EXPECT_EQ(transcript(), (Lines{"bindRun(77,699 std_Update,5)", "getResult()=0"}));
}

TEST_F(DeviceMenus, EveryMethodWithAnAbortAtEachCancellableBuiltin) {
    set(ddid::local_abort, 0);
    set(ddid::phys_factory_reset, 0);
    struct Method {
        std::int32_t id;
        std::int32_t cancellables;
        std::size_t checkpoints;
    };
    // Each method is listed with its count of cancellable builtins and its count of checkpoints;
    // the standard methods and meth_invisible have none of either.
    const Method methods[] = {
        {ddid::std_NodeAddress, 0, 0},          {ddid::std_LoadinDevice, 0, 0},        {ddid::std_LoadinPC, 0, 0},
        {ddid::std_Funktionsleiste, 0, 0},      {ddid::std_Statuszeile, 0, 0},         {ddid::std_Update, 0, 0},
        {ddid::meth_invisible, 0, 0},           {ddid::meth_trans1_meas_begin, 5, 1},  {ddid::meth_trans1_meas_end, 5, 1},
        {ddid::meth_trans1_bias_press, 5, 1},   {ddid::meth_trans1_sensor_unit, 4, 1}, {ddid::meth_calibrate_reference, 6, 1},
        {ddid::meth_abort, 1, 1},               {ddid::meth_set_auto_meas_begin, 2, 1}, {ddid::meth_set_auto_meas_end, 2, 1},
        {ddid::meth_set_auto_bias_press, 2, 1}, {ddid::meth_set_unit_to_bus, 2, 1},
    };
    for (const Method& m : methods) sweepAborts(m.id, m.cancellables, m.checkpoints);
}

}  // namespace
