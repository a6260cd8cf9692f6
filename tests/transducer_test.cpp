// The transducer block's variables, menus and methods through the
// calculation object: the telling facts of the rows, the two conditional
// handlings read once a request, the menus' entry lists, and the methods'
// transcripts with an abort at each cancellable builtin. The range methods
// write nothing that a float cannot hold.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "forwarding_environment.h"
#include "module_fixture.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;

// Both handlings cleared, 0 before 1. Every conditional handling's journal opens with these two
// calls.
const Lines kHandlingReset = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};

// Helpers that turn a calculation's result, a menu's items or a run's transcript into plain texts,
// so the tests compare lists of strings.
class Transducer : public ModuleTest {
protected:
    // "none" when the variable has no type or its type has no default; otherwise the default's own
    // description.
    static std::string defaultOf(const CDDVariable& v) {
        return v.type() && v.type()->defaultValue() ? v.type()->defaultValue()->describe() : "none";
    }

    // Each item's name in menu order, with "+" appended when its qualifications include 1, as in
    // "trans1_min_sensor_value+".
    static Lines entries(const CDDMenu& menu) {
        Lines out;
        for (const CDDMenuItem& e : menu.items()->items())
            out.push_back(e.definition().getName().str() + (e.qualifications().count(1) ? "+" : ""));
        return out;
    }

    // The transcript's lines that start with one of the builtins.
    Lines lines(std::initializer_list<std::string> builtins) const {
        // The check is a prefix match on the builtin's name followed by "(", so one builtin's name
        // never matches a longer one that starts with it. Lines keep their transcript order.
        Lines out;
        for (const std::string& line : transcript())
            for (const std::string& b : builtins)
                if (line.rfind(b + "(", 0) == 0) out.push_back(line);
        return out;
    }

    // NaN when the host holds no value for the variable. NaN equals no expected float, so a
    // missing write fails the comparison.
    float valueOf(std::int32_t id) const {
        const CDDCommonVariant* v = host.value(calc.definition(id)->getName().str());
        return v ? v->getFloat() : std::numeric_limits<float>::quiet_NaN();
    }
};

// ---------------------------------------------------------------------------
// Variables

TEST_F(Transducer, TellingRowsOfTheVariables) {
    // Shape is the text that shape() gives for the calculation just made.
    struct Fact {
        std::int32_t id;
        const char* shape;
    };
    const Fact facts[] = {
        // Only the actual mode has a default; the others name their largest mode.
        {ddid::trans1_target_mode, "class 14 type 4 size 1 maxEnum 128 rows 2,8,16,32,128 read write"},
        {ddid::trans1_actual_mode, "class 9 class 14 type 4 size 1 maxEnum 0 default int:8 rows 2,8,16,32,128 read"},
        {ddid::trans1_permitted_mode, "class 14 type 5 size 1 maxBits 0x80 rows 0x2,0x8,0x10,0x20,0x80 read"},
        {ddid::trans1_blk_object, "class 14 type 4 size 1 maxEnum 3 rows 3 read"},
        {ddid::trans1_blk_profile_rev,
         "class 14 type 4 size 2 maxEnum 0 default int:768 rows 602,603,604,605,606,607,608,609,610,611,768 read"},
        {ddid::trans1_tag_desc, "class 14 type 7 size 32 read write"},
        {ddid::trans1_st_rev, "class 14 type 3 size 2 scale 1 display \"%u\" edit \"%u\" ranges -1 default int:0 read"},
        // Float defaults are doubles, but for one int.
        {ddid::trans1_scale_out_lower_value,
         "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 default double:0 read write"},
        {ddid::trans1_scale_out_upper_value,
         "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 default int:100 read write"},
        {ddid::trans1_scale_in_upper_value,
         "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 default double:1 read write"},
        {ddid::trans1_temperature_unit, "class 14 type 4 size 2 maxEnum 0 default int:1001 rows 1000,1001,1002 read write"},
        {ddid::trans1_lin_type, "class 14 type 4 size 1 maxEnum 0 default int:0 rows 0,10,240,20,1 read write"},
        {ddid::trans1_max_sensor_value, "class 9 class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 read write"},
        {ddid::trans1_cal_min_span, "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 read"},
        {ddid::trans1_primary_value_type, "class 14 type 4 size 2 maxEnum 3 rows 0,1,2,3 read write"},
        {ddid::trans1_secondary_value_2_unit, "class 14 type 4 size 2 maxEnum 0 default int:1997 rows 1997 read write"},
        {ddid::trans1_auto_meas_end, "class 14 type 4 size 1 maxEnum 0 default int:1 rows 1 read write"},
        {ddid::trans1_meas_end, "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 default double:1 read write"},
        {ddid::trans1_sensor_tab_index, "class 14 type 3 size 1 scale 1 display \"%u\" edit \"%u\" ranges -1 default int:0 read write"},
        // No handling call at all.
        {ddid::span, "class 12 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 default double:0"},
        {ddid::trans1_displ_lin_end, "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1"},
    };
    // Each variable is calculated on its own. The variable's name labels any mismatch.
    for (const Fact& f : facts) {
        calculate<CDDVariable>(f.id);
        EXPECT_EQ(shape(), f.shape) << calc.definition(f.id)->getName().str();
    }
}

// The four quality variables declare the bad row's value before their 25 rows,
// which start with good; the limit variables have no default.
TEST_F(Transducer, StatusVariablesTakeTheSharedRows) {
    std::string rows;
    // The first quality variable supplies the row list that the other three must give word for
    // word.
    const auto first = calculate<CDDVariable>(ddid::trans1_trimmed_status_quality);
    for (const CDDEnumerator& e : first->type()->enumerators().items())
        rows += (rows.empty() ? "" : ",") + std::to_string(e.value());
    const std::string quality = "class 9 class 14 type 4 size 1 maxEnum 0 default int:0 rows " + rows + " read";
    // The list opens with 32, while the default is 0.
    EXPECT_EQ(rows.substr(0, 3), "32,");
    for (std::int32_t id : {ddid::trans1_trimmed_status_quality, ddid::trans1_primary_value_status_quality,
                            ddid::trans1_secondary_value_1_status_quality, ddid::trans1_secondary_value_2_status_quality}) {
        const auto v = calculate<CDDVariable>(id);
        EXPECT_EQ(shape(), quality) << id;
        // Each quality variable has exactly 25 enumerators.
        EXPECT_EQ(v->type()->enumerators().items().size(), 25u);
    }
    for (std::int32_t id : {ddid::trans1_trimmed_status_limit, ddid::trans1_primary_value_status_limit,
                            ddid::trans1_secondary_value_1_status_limit, ddid::trans1_secondary_value_2_status_limit}) {
        calculate<CDDVariable>(id);
        // The limit variables share four rows 0 to 3 with maxEnum 3 and no default.
        EXPECT_EQ(shape(), "class 9 class 14 type 4 size 1 maxEnum 3 rows 0,1,2,3 read") << id;
    }
}

// Each bit, "No Alarm" with mask 0 among them, gets its own empty action
// definition, which the call's pool deletes.
TEST_F(Transducer, AlarmSumsAddTheNoAlarmBitWithItsOwnEmptyDefinition) {
    for (std::int32_t id : {ddid::trans1_current_state_alarm_sum, ddid::trans1_unacknowledged_state_alarm_sum,
                            ddid::trans1_unreported_state_alarm_sum, ddid::trans1_disabled_state_alarm_sum}) {
        // The live count is taken before the calculation. It is compared again after the scope
        // closes, once v and the pool's definitions are gone.
        const std::int64_t start = CDDPersistent::liveObjects();
        {
            const auto v = calculate<CDDVariable>(id);
            // maxBits stays 0x0 although one row is 0x8000.
            EXPECT_EQ(shape(), "class 9 class 14 type 5 size 2 maxBits 0x0 default int:0 rows 0x0,0x8000 read") << id;
            // Two putMethod calls with the empty text, one for each bit, so the mask-0 row gets
            // its own definition too.
            EXPECT_EQ(journal("CDDBitEnumerator::putMethod"),
                      (Lines{"CDDBitEnumerator::putMethod(\"\")", "CDDBitEnumerator::putMethod(\"\")"}));
            const auto& bits = v->type()->bitEnumerators().items();
            ASSERT_EQ(bits.size(), 2u);
            // The English text is followed by the two blanks that stand before a further language
            // tag.
            EXPECT_EQ(bits[0].description().str().substr(0, 10), "No Alarm  ");
            EXPECT_EQ(bits[0].method().getName(), CStrPP(""));
        }
        // Back at the starting count: nothing the calculation made outlives it.
        EXPECT_EQ(CDDPersistent::liveObjects(), start) << id;
    }
}

TEST_F(Transducer, DisplayValuesMakeOneEmptyLabelAndNothingElse) {
    // Both display values give one empty label, no default and no handling call. Only the
    // attributes-available call is made, and just once.
    for (std::int32_t id : {ddid::trans1_displ_lin_beg, ddid::trans1_displ_lin_end}) {
        calculate<CDDVariable>(id);
        EXPECT_EQ(journal("CDDVariable::put"), (Lines{"CDDVariable::putLabel(\"\")"}));
        EXPECT_EQ(count("CDDType::putDefaultValue"), 0u);
        EXPECT_EQ(count("CDDVariable::putHandling"), 0u);
        EXPECT_EQ(count("CDDObject::putAttributesAvailable"), 1u);
    }
}

// The low-flow cut-off can be written only at square root, the sensor table
// value only under its access code; one value is read per request, and a
// value the host does not give leaves the variable read only.
TEST_F(Transducer, ConditionalHandlingReadsOneValuePerRequest) {
    // other is the variable whose value decides writability; current is what the host gives for
    // it.
    struct Case {
        std::int32_t variable, other;
        std::optional<int> current;  // none: the host gives no value
        bool writable;
    };
    const Case cases[] = {
        {ddid::trans1_low_flow_cut_off, ddid::trans1_lin_type, 10, true},
        {ddid::trans1_low_flow_cut_off, ddid::trans1_lin_type, 0, false},
        {ddid::trans1_low_flow_cut_off, ddid::trans1_lin_type, 1, false},
        {ddid::trans1_low_flow_cut_off, ddid::trans1_lin_type, 20, false},
        {ddid::trans1_low_flow_cut_off, ddid::trans1_lin_type, 240, false},
        {ddid::trans1_low_flow_cut_off, ddid::trans1_lin_type, std::nullopt, false},
        {ddid::trans1_sensor_tab_value, ddid::sensor_abgleich_code, 961, true},
        {ddid::trans1_sensor_tab_value, ddid::sensor_abgleich_code, 0, false},
        {ddid::trans1_sensor_tab_value, ddid::sensor_abgleich_code, 960, false},
        {ddid::trans1_sensor_tab_value, ddid::sensor_abgleich_code, std::nullopt, false},
    };
    // Each case either sets the deciding value or clears it, so the host has nothing to give.
    for (const Case& c : cases) {
        const std::string other = calc.definition(c.other)->getName().str();
        if (c.current)
            set(c.other, CDDCommonVariant(*c.current));
        else
            host.clearValue(other);
        // The expected journal: the reset, one getCurrentValue for the deciding variable with
        // context 77, handling 0 only when writable, then handling 1 always. Linearization 10
        // makes the cut-off writable, and 0, 1, 20 and 240 do not. Code 961 opens the sensor table
        // value, and 960 and 0 do not.
        const auto v = calculate<CDDVariable>(c.variable);
        Lines expected = kHandlingReset;
        expected.push_back("sink.getCurrentValue(77," + other + ")");
        if (c.writable) expected.push_back("CDDVariable::putHandling(0,true)");
        expected.push_back("CDDVariable::putHandling(1,true)");
        // Only handling calls and sink calls are compared. The message shows the deciding variable
        // and its value, or -1 when there is none.
        EXPECT_EQ(journal({"CDDVariable::putHandling", "sink."}), expected) << other << " " << c.current.value_or(-1);
        // A variable whose write handling is never set counts as not writable.
        EXPECT_EQ(v->writable().value_or(false), c.writable);
    }
    // The cut-off's unit is set twice, the empty text first.
    calculate<CDDVariable>(ddid::trans1_low_flow_cut_off);
    // Taken from a fresh calculation of the cut-off alone: the empty unit text first, then "%".
    EXPECT_EQ(journal("CDDVariable::putConstantUnit"),
              (Lines{"CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"%\")"}));
}

// The post-edit list stands before the handling; the span takes its class
// before its label.
TEST_F(Transducer, StepOrdersThatDifferFromTheStandard) {
    // For the linearization type, the post-edit method is added and set before both handlings are
    // cleared.
    calculate<CDDVariable>(ddid::trans1_lin_type);
    const Lines linType = journal({"CDDDefinitionList::Add", "CDDVariable::setPostEditActions", "CDDVariable::putHandling"});
    // After the reset this variable sets handling 1 before 0. The cut-off above sets 0 before 1.
    EXPECT_EQ(linType, (join({{"CDDDefinitionList::Add(\"meth_post_trans1_lin_type\",-1,-1)",
                               "CDDVariable::setPostEditActions()"},
                              kHandlingReset,
                              {"CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"}})));

    // For the span, class 12 comes before the label, which is set twice, the empty text first.
    calculate<CDDVariable>(ddid::span);
    const Lines span = journal({"CDDVariable::putLabel", "CDDVariableClass::putClassInfo(12,true)"});
    EXPECT_EQ(span, (Lines{"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::putLabel(\"\")",
                           "CDDVariable::putLabel(\"SPAN\")"}));
}

// ---------------------------------------------------------------------------
// Menus

TEST_F(Transducer, MenusSetAccessLabelsAndTheirEntryLists) {
    // These five tab menus each make exactly four menu calls: access 1, the empty label, one call
    // not compared here, and the item list. The list is set but holds no entries.
    for (std::int32_t id : {ddid::Tab_s_trans1_const_design_sensor, ddid::Tab_m_trans1_const_design_sensor,
                            ddid::Tab_s_trans1_const_proc, ddid::Tab_m_trans1_const_proc,
                            ddid::Tab_s_trans1_opconds_proc}) {
        const auto menu = calculate<CDDMenu>(id);
        const Lines j = journal("CDDMenu::");
        ASSERT_EQ(j.size(), 4u) << id;
        EXPECT_EQ(j[0], "CDDMenu::putAccess(1)");
        EXPECT_EQ(j[1], "CDDMenu::putLabel(\"\")");
        EXPECT_EQ(j[3], "CDDMenu::setMenuItems()");
        ASSERT_NE(menu->items(), nullptr);
        EXPECT_TRUE(menu->items()->items().empty());
    }

    // Each pointer page lists its two qualified pointer values, then the unqualified reset method.
    EXPECT_EQ(entries(*calculate<CDDMenu>(ddid::Page_pressure_pointer)),
              (Lines{"trans1_min_sensor_value+", "trans1_max_sensor_value+", "reset_pressure_pointer"}));
    EXPECT_EQ(entries(*calculate<CDDMenu>(ddid::Page_sens_temp_pointer)),
              (Lines{"trans1_min_temperature+", "trans1_max_temperature+", "reset_temperatur_pointer"}));

    // The specialist twins: the shorter tab's entries are the first seven of the longer one's ten,
    // in the same order.
    const Lines specialist = entries(*calculate<CDDMenu>(ddid::Tab_s_spec_trans1_parameter));
    ASSERT_EQ(specialist.size(), 10u);
    EXPECT_EQ(entries(*calculate<CDDMenu>(ddid::Tab_m_spec_trans1_parameter)),
              Lines(specialist.begin(), specialist.begin() + 7));

    // The measuring-limits twins differ in order and in the unit's qualification.
    EXPECT_EQ(entries(*calculate<CDDMenu>(ddid::Tab_s_trans1_input_measrange)),
              (Lines{"trans1_sensor_low_limit", "trans1_sensor_high_limit", "trans1_sensor_unit"}));
    // In this twin the unit comes first and is qualified; in the other it comes last without
    // qualification.
    EXPECT_EQ(entries(*calculate<CDDMenu>(ddid::Tab_m_trans1_input_measrange)),
              (Lines{"trans1_sensor_unit+", "trans1_sensor_low_limit", "trans1_sensor_high_limit"}));

    // The label's French segment ends in "pression" and its Italian tag follows after blanks, as
    // the text rule asks.
    const std::string trimmed = calculate<CDDMenu>(ddid::Group_cal_trimmed)->label()->str();
    EXPECT_NE(trimmed.find("pression   |it|"), std::string::npos) << trimmed;
}

// ---------------------------------------------------------------------------
// Methods

TEST_F(Transducer, MethodAttributesInTheirOrderOfFirstSteps) {
    // first is the first CDDMethod call that the calculation journals.
    struct Fact {
        std::int32_t id;
        const char* first;  // the first call on the method
        std::int32_t methodClass;
        bool help;
    };
    const Fact facts[] = {
        {ddid::meth_trans1_sensor_unit__has_changed, "CDDMethod::putAccess(1)", 14, false},
        {ddid::meth_trans1_secondary_value_1_unit__has_changed, "CDDMethod::putAccess(1)", 14, false},
        {ddid::meth_assign_trans1_scale_out_lower_value_to_trans1_displ_lin_beg, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_assign_trans1_scale_out_upper_value_to_trans1_displ_lin_end, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_post_trans1_lin_type, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_assign_trans1_meas_begin_to_trans1_scale_in_lower_value, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_assign_trans1_meas_end_to_trans1_scale_in_upper_value, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_calc_span, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_calc_new_trans1_meas_end, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end, "CDDMethod::putLabel(\"\")", 2, false},
        {ddid::reset_pressure_pointer, "CDDMethod::putAccess(1)", 14, true},
        {ddid::reset_temperatur_pointer, "CDDMethod::putAccess(1)", 14, true},
    };
    // Each method sets its label exactly once, has one class code and is valid.
    for (const Fact& f : facts) {
        const auto method = calculate<CDDMethod>(f.id);
        EXPECT_EQ(journal("CDDMethod::").front(), f.first) << f.id;
        EXPECT_EQ(count("CDDMethod::putLabel"), 1u) << f.id;
        EXPECT_EQ(method->classes().setCodes(), std::vector<std::int32_t>{f.methodClass}) << f.id;
        EXPECT_EQ(method->help().has_value(), f.help) << f.id;
        EXPECT_EQ(method->validity(), std::optional<bool>(true)) << f.id;
    }
    // The pressure pointer's help is set, to the empty text.
    calculate<CDDMethod>(ddid::reset_pressure_pointer);
    // A fresh calculation shows the help call alone, with the empty text.
    EXPECT_EQ(journal("CDDMethod::putHelp"), Lines{"CDDMethod::putHelp(\"\")"});
}

// The two units are given different values, so the copy's direction shows in the transcript.
TEST_F(Transducer, UnitMethodsCopyOneUnitIntoTheOther) {
    set(ddid::trans1_sensor_unit, CDDCommonVariant(1137));
    set(ddid::trans1_secondary_value_1_unit, CDDCommonVariant(1138));
    // A run result of 0 is a normal end.
    EXPECT_EQ(run(ddid::meth_trans1_sensor_unit__has_changed), 0);
    const Lines t = transcript();
    // Everything after the first line: read 1137, write it to the other unit, one checkpoint,
    // result 0.
    EXPECT_EQ(Lines(t.begin() + 1, t.end()),
              (Lines{"getUnsignedValue(trans1_sensor_unit)=1137",
                     "putUnsignedValue(trans1_secondary_value_1_unit,1137)=true", "bodyCheckpoint()", "getResult()=0"}));

    set(ddid::trans1_secondary_value_1_unit, CDDCommonVariant(1133));
    host.clearTranscript();
    EXPECT_EQ(run(ddid::meth_trans1_secondary_value_1_unit__has_changed), 0);
    EXPECT_EQ(lines({"getUnsignedValue", "putUnsignedValue"}),
              (Lines{"getUnsignedValue(trans1_secondary_value_1_unit)=1133",
                     "putUnsignedValue(trans1_sensor_unit,1133)=true"}));
}

// The display values are the sources, the output scaling the targets; the
// range values likewise copy into the input scaling.
TEST_F(Transducer, AssignMethodsCopyTheirSourceIntoTheirTarget) {
    // source is read by the method and target is written with its value.
    struct Case {
        std::int32_t method, source, target;
    };
    const Case cases[] = {
        {ddid::meth_assign_trans1_scale_out_lower_value_to_trans1_displ_lin_beg, ddid::trans1_displ_lin_beg,
         ddid::trans1_scale_out_lower_value},
        {ddid::meth_assign_trans1_scale_out_upper_value_to_trans1_displ_lin_end, ddid::trans1_displ_lin_end,
         ddid::trans1_scale_out_upper_value},
        {ddid::meth_assign_trans1_meas_begin_to_trans1_scale_in_lower_value, ddid::trans1_meas_begin,
         ddid::trans1_scale_in_lower_value},
        {ddid::meth_assign_trans1_meas_end_to_trans1_scale_in_upper_value, ddid::trans1_meas_end,
         ddid::trans1_scale_in_upper_value},
    };
    // Source and target start different, 2.5 and 7.0, so a copy in either direction would show.
    for (const Case& c : cases) {
        set(c.source, CDDCommonVariant(2.5f));
        set(c.target, CDDCommonVariant(7.0f));
        host.clearTranscript();
        EXPECT_EQ(run(c.method), 0);
        // The target takes the source's 2.5, and the source is left as it was.
        EXPECT_EQ(valueOf(c.target), 2.5f) << c.method;
        EXPECT_EQ(valueOf(c.source), 2.5f) << c.method;
        // One read, one write and one checkpoint, nothing more.
        EXPECT_EQ(lines({"getFloatValue", "putFloatValue", "bodyCheckpoint"}).size(), 3u);
        EXPECT_EQ(lines({"getFloatValue"}).front(),
                  "getFloatValue(" + calc.definition(c.source)->getName().str() + ")=2.5");
    }
}

// An environment whose device answers the written-back characterization type
// with another one: the second reading differs from the first.
class ChangingEnvironment : public ddtest::ForwardingEnvironment {
public:
    // second is the linearization type the device reports once the method has written one.
    ChangingEnvironment(MethodEnvironment* inner, refhost::ReferenceHost& host, std::int32_t second)
        : ForwardingEnvironment(inner), host_(host), second_(second) {}

    // The write goes through to the wrapped environment first. Then the host's value is replaced,
    // so the method's next read sees second_ and not what it wrote.
    bool putIntegerValue(const CStrPP& variable, std::int32_t value) override {
        const bool done = ForwardingEnvironment::putIntegerValue(variable, value);
        host_.setValue(variable.str(), CDDCommonVariant(static_cast<int>(second_)));
        return done;
    }

private:
    refhost::ReferenceHost& host_;
    std::int32_t second_;
};

// A host whose every method environment is wrapped in a ChangingEnvironment that reports its
// second value.
class ChangingHost : public refhost::ReferenceHost {
public:
    MethodEnvironment* getMethodEnvironment(std::int32_t context) override {
        return new ChangingEnvironment(ReferenceHost::getMethodEnvironment(context), *this, second);
    }
    // The value the next run's second reading gets; set for each case.
    std::int32_t second = 0;
};

// The unit goes to per cent for the four non-linear types, decided on the
// second reading.
TEST(TransducerPostLinType, UnitFollowsTheSecondReading) {
    // A host and calculation object of its own, in place of the fixture's, so that its
    // environments change the value.
    ChangingHost host;
    DeviceAttributeCalculation calc;
    calc.attachHost(&host);
    calc.buildCatalogue();
    struct Case {
        std::int32_t second;
        bool percent;
    };
    // Per cent for types 1, 10, 20 and 240; not for 0 or 2.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{10, true}, Case{20, true},
                          Case{240, true}}) {
        // The first reading says the opposite of the second.
        host.setValue("trans1_lin_type", CDDCommonVariant(c.percent ? 0 : 10));
        // The first reading is set to the opposite of the expected outcome. A unit decided on the
        // first reading would fail every case.
        host.second = c.second;
        host.clearTranscript();
        CDDMethod method(*calc.definition(ddid::meth_post_trans1_lin_type));
        // The method object is made fresh from its definition each time and run directly, with 5
        // and false passed to executeMethod.
        EXPECT_EQ(calc.executeMethod(kContext, &method, 5, false), 0);
        Lines t;
        for (const refhost::TranscriptLine& l : host.transcript())
            t.push_back(l.builtin + "(" + l.args + ")" + (l.result.empty() ? "" : "=" + l.result));
        // The transcript: bind, first read, write-back of the same value, a checkpoint, then the
        // second read giving second.
        Lines expected = {"bindRun(77,394 meth_post_trans1_lin_type,5)",
                          std::string("getIntegerValue(trans1_lin_type)=") + (c.percent ? "0" : "10"),
                          std::string("putIntegerValue(trans1_lin_type,") + (c.percent ? "0" : "10") + ")=true",
                          "bodyCheckpoint()",
                          "getIntegerValue(trans1_lin_type)=" + std::to_string(c.second)};
        // Only the per-cent cases write unit 1342 to the primary value, and they do so before the
        // closing checkpoint.
        if (c.percent) expected.push_back("putUnsignedValue(trans1_primary_value_unit,1342)=true");
        expected.push_back("bodyCheckpoint()");
        expected.push_back("getResult()=0");
        EXPECT_EQ(t, expected) << c.second;
        // No method environment is left alive after the run.
        EXPECT_EQ(host.environmentsAlive(), 0);
    }
}

// The English segment of the abort message, compared against the acknowledge text cut before its
// first "  |" tag.
constexpr char kAbortedEnglish[] = "Process was aborted,\nsettings are possibly not completed. ";

// Both pointer methods over choice x confirmation: the sends, the one message
// and the locals shown before each dialog.
TEST_F(Transducer, PointerResetsOverChoiceAndConfirmation) {
    // max and min are the commands the method sends for each pointer.
    struct Method {
        std::int32_t id;
        const char* max;
        const char* min;
    };
    const Method methods[] = {
        {ddid::reset_pressure_pointer, "write_trans1_max_sensor_value", "write_trans1_min_sensor_value"},
        {ddid::reset_temperatur_pointer, "write_trans1_max_temperature", "write_trans1_min_temperature"},
    };
    // One list per method, holding every dialog text of all twelve runs in order. The two lists
    // are compared at the end.
    std::vector<Lines> dialogs;  // per method, every run's dialog texts
    for (const Method& m : methods) {
        Lines texts;
        // Choices 0 to 3 crossed with confirmations 0 to 2.
        for (std::int32_t choice : {0, 1, 2, 3}) {
            for (std::int32_t confirm : {0, 1, 2}) {
                // The first scripted answer picks the pointer, the second answers the
                // confirmation.
                host.script().answers = {choice, confirm};
                host.clearTranscript();
                EXPECT_EQ(run(m.id), 0);
                Lines sends, messages;
                for (const refhost::TranscriptLine& l : host.transcript()) {
                    if (l.builtin == "writeCommand") sends.push_back(l.args);
                    // Only the text before the first language tag is kept, leaving the English
                    // part.
                    if (l.builtin == "acknowledge") messages.push_back(l.texts[0].substr(0, l.texts[0].find("  |")));
                    if (l.builtin == "acknowledge" || l.builtin == "selectFromList")
                        texts.insert(texts.end(), l.texts.begin(), l.texts.end());
                }
                Lines wantSends, wantMessages;
                // Confirmation 0 shows only the abort message. Confirmation 1 sends max, min or
                // both for choices 0, 1 or 2. Choice 3, or confirmation 2, sends and shows
                // nothing.
                if (confirm == 0) wantMessages = {kAbortedEnglish};
                if (confirm == 1 && choice == 0) wantSends = {m.max}, wantMessages = {"Pointer max (R) is reset "};
                if (confirm == 1 && choice == 1) wantSends = {m.min}, wantMessages = {"Pointer min (R) is reset "};
                if (confirm == 1 && choice == 2)
                    wantSends = {m.max, m.min}, wantMessages = {"Pointers max (R) & min (R) are reset "};
                EXPECT_EQ(sends, wantSends) << m.id << " " << choice << " " << confirm;
                EXPECT_EQ(messages, wantMessages) << m.id << " " << choice << " " << confirm;
                const Lines shown = lines({"putLocalVariables"});
                // Two shows of the locals, plus one more for each message.
                ASSERT_EQ(shown.size(), 2 + wantMessages.size());
                // The locals start at 0 and show each answer once it is taken.
                EXPECT_EQ(shown[0], "putLocalVariables({status=int:0,choice_mode=int:0,choise_reset=int:0})");
                EXPECT_EQ(shown[1], "putLocalVariables({status=int:0,choice_mode=int:" + std::to_string(choice) +
                                        ",choise_reset=int:0})");
                // Whatever the answers, a run passes one checkpoint.
                EXPECT_EQ(lines({"bodyCheckpoint"}).size(), 1u);
            }
        }
        dialogs.push_back(texts);
    }
    // The temperature method shows the pressure method's texts word for word.
    EXPECT_EQ(dialogs[0], dialogs[1]);
}

// A send answered with 3000 or more shows the abort message and aborts the
// run; 2999 is a success.
TEST_F(Transducer, FailedSendAbortsTheRun) {
    // 2999 counts as success: the run ends with 0, and its last locals hold status 2999 with the
    // confirmation 1.
    const char* maxCommand = "write_trans1_max_sensor_value";
    host.script().commandResults[maxCommand] = 2999;
    host.script().answers = {0, 1};
    EXPECT_EQ(run(ddid::reset_pressure_pointer), 0);
    EXPECT_EQ(lines({"putLocalVariables"}).back(),
              "putLocalVariables({status=int:2999,choice_mode=int:0,choise_reset=int:1})");

    struct Case {
        std::int32_t method, choice;
        const char* command;
    };
    for (const Case& c : {Case{ddid::reset_pressure_pointer, 0, "write_trans1_max_sensor_value"},
                          Case{ddid::reset_pressure_pointer, 2, "write_trans1_max_sensor_value"},
                          Case{ddid::reset_temperatur_pointer, 2, "write_trans1_max_temperature"}}) {
        // Choice 0 or 2 sends max first, so its failure comes before any min send.
        host.script().commandResults[c.command] = 3000;
        host.script().answers = {c.choice, 1};
        host.clearTranscript();
        const std::int64_t start = CDDPersistent::liveObjects();
        // -2 is the result of an aborted run.
        EXPECT_EQ(run(c.method), -2);
        const Lines t = transcript();
        // The failed send's line, with its 3000 result, anchors the check of what follows.
        const auto send = std::find(t.begin(), t.end(), "writeCommand(" + std::string(c.command) + ")=3000");
        ASSERT_NE(send, t.end());
        const Lines tail(send + 1, t.end());
        // After the failed send come nine lines: an abort check, the locals with status 3000, the
        // abort message, another abort check, two checkpoints, then abortRun and the result -2
        // being put and read.
        ASSERT_EQ(tail.size(), 9u) << c.choice;
        EXPECT_EQ(tail[0], "isAborted()=false");
        EXPECT_EQ(tail[1], "putLocalVariables({status=int:3000,choice_mode=int:" + std::to_string(c.choice) +
                               ",choise_reset=int:1})");
        EXPECT_EQ(tail[2].substr(0, 33), "acknowledge(\"Process was aborted,");
        EXPECT_EQ(Lines(tail.begin() + 3, tail.end()),
                  (Lines{"isAborted()=false", "bodyCheckpoint()", "bodyCheckpoint()", "abortRun()", "putResult(-2)",
                         "getResult()=-2"}));
        // Choice 2 would send min after max, but the failed max send stops the run first.
        EXPECT_EQ(lines({"writeCommand"}).size(), 1u) << "no min send after a failed max send";
        // The aborted run leaves no live object and no environment behind.
        EXPECT_EQ(CDDPersistent::liveObjects(), start);
        EXPECT_EQ(host.environmentsAlive(), 0);
    }
}

// An abort at each cancellable builtin in turn ends the run with -2; with
// noAbort the run goes to its end; nothing outlives a run. The ten small
// methods have no cancellable builtin.
TEST_F(Transducer, EveryMethodWithAnAbortAtEachCancellableBuiltin) {
    // The unit, scaling and span variables get values, so every method has something to read.
    for (std::int32_t id : {ddid::trans1_secondary_value_1_unit, ddid::trans1_sensor_unit, ddid::trans1_lin_type,
                            ddid::trans1_primary_value_unit, ddid::trans1_scale_out_lower_value,
                            ddid::trans1_scale_out_upper_value, ddid::trans1_scale_in_lower_value,
                            ddid::trans1_scale_in_upper_value, ddid::span})
        set(id, CDDCommonVariant(1.0f));
    // Both pointers, confirmed: two selections, two sends, one message.
    host.script().ask = [](const std::string&, const CStrPP&, const CStrPP& options) {
        return options.str().rfind("Max", 0) == 0 ? 2 : 1;
    };
    // Five cancellable builtins, namely two selections, two sends and one message, and one
    // checkpoint.
    sweepAborts(ddid::reset_pressure_pointer, 5, 1);
    sweepAborts(ddid::reset_temperatur_pointer, 5, 1);
    // Max, then No: the abort message closes the run normally.
    host.script().ask = nullptr;
    // Three cancellable builtins: the two selections and the abort message.
    sweepAborts(ddid::reset_pressure_pointer, 3, 1);

    struct Method {
        std::int32_t id;
        std::size_t checkpoints;
    };
    // checkpoints counts each method's checkpoints. Only the linearization-type method has two,
    // one on each side of its second reading.
    const Method methods[] = {
        {ddid::meth_trans1_sensor_unit__has_changed, 1},
        {ddid::meth_trans1_secondary_value_1_unit__has_changed, 1},
        {ddid::meth_assign_trans1_scale_out_lower_value_to_trans1_displ_lin_beg, 1},
        {ddid::meth_assign_trans1_scale_out_upper_value_to_trans1_displ_lin_end, 1},
        {ddid::meth_post_trans1_lin_type, 2},
        {ddid::meth_assign_trans1_meas_begin_to_trans1_scale_in_lower_value, 1},
        {ddid::meth_assign_trans1_meas_end_to_trans1_scale_in_upper_value, 1},
        {ddid::meth_calc_span, 1},
        {ddid::meth_calc_new_trans1_meas_end, 1},
        {ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end, 1},
    };
    // With no cancellable builtin, each small method is swept only for its checkpoints.
    for (const Method& m : methods) sweepAborts(m.id, 0, m.checkpoints);
}

// ---------------------------------------------------------------------------
// Range methods

TEST_F(Transducer, RangeMethodsWriteTheirValuesAsFloats) {
    // edited is the float the host's edit gives, and lower, upper and span are the values set
    // before the run. written lists each variable that must hold the given float afterwards.
    struct Case {
        std::int32_t method;
        double edited, lower, upper, span;
        std::vector<std::pair<std::int32_t, float>> written;
    };
    // The span cases fit edited minus lower: 2.0 minus 2.0 gives 0, and 1.5 minus 2.0 gives -0.5.
    // The meas-end case fits edited plus span: 1.5 plus 5 gives 6.5. With 0.5 the begin-end method
    // writes 0.5 and 2.5, keeping the width of 2.
    const Case cases[] = {
        {ddid::meth_calc_span, 2.0, 2.0, 9.0, 5.0, {{ddid::span, 0.0f}}},
        {ddid::meth_calc_span, 1.5, 2.0, 9.0, 5.0, {{ddid::span, -0.5f}}},
        // The edited value arrives as the float nearest 0.1, the lower value's own.
        {ddid::meth_calc_span, 0.1, 0.1, 9.0, 5.0, {{ddid::span, 0.0f}}},
        {ddid::meth_calc_new_trans1_meas_end, 1.5, 2.0, 9.0, 5.0, {{ddid::trans1_scale_in_upper_value, 6.5f}}},
        {ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end, 0.0, 1.0, 3.0, 5.0,
         {{ddid::trans1_scale_in_lower_value, 1.0f}, {ddid::trans1_scale_in_upper_value, 3.0f}}},
        {ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end, 0.5, 1.0, 3.0, 5.0,
         {{ddid::trans1_scale_in_lower_value, 0.5f}, {ddid::trans1_scale_in_upper_value, 2.5f}}},
    };
    // All three inputs are set as floats for every case, so no case depends on the one before.
    for (const Case& c : cases) {
        host.script().editedFloat = c.edited;
        set(ddid::trans1_scale_in_lower_value, CDDCommonVariant(static_cast<float>(c.lower)));
        set(ddid::trans1_scale_in_upper_value, CDDCommonVariant(static_cast<float>(c.upper)));
        set(ddid::span, CDDCommonVariant(static_cast<float>(c.span)));
        host.clearTranscript();
        EXPECT_EQ(run(c.method), 0);
        // Exactly one write per listed variable; the transcript then confirms no other write.
        EXPECT_EQ(lines({"putFloatValue"}).size(), c.written.size()) << c.method;
        for (const auto& w : c.written) EXPECT_EQ(valueOf(w.first), w.second) << c.method << " " << c.edited;
        // A normal run's second-to-last line is its closing checkpoint.
        EXPECT_EQ(transcript().at(transcript().size() - 2), "bodyCheckpoint()");
        // These methods never check for an abort.
        EXPECT_EQ(lines({"isAborted"}).size(), 0u);
    }
}

// A value a float cannot hold is never written: the run writes nothing and
// ends with its own abort in place of its closing checkpoint.
TEST_F(Transducer, RangeMethodsWriteNothingThatAFloatCannotHold) {
    // The cases push a result past the float range or give the edit a value no float holds. 3e38
    // plus a span of 3e38 passes FLT_MAX, and -3e38 minus 1e38 passes it below. 1e39, infinity and
    // NaN are refused as they come.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::int32_t method;
        double edited;
        float lower, upper, span;
    };
    const Case cases[] = {
        {ddid::meth_calc_new_trans1_meas_end, 3e38, 0.0f, 1.0f, 3e38f},
        {ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end, -1e38, 0.0f, 3e38f, 0.0f},
        {ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end, 1e39, 0.0f, 1.0f, 0.0f},
        {ddid::meth_calc_span, -3e38, 1e38f, 1.0f, 0.0f},
        {ddid::meth_calc_span, 1e39, 0.0f, 1.0f, 0.0f},
        {ddid::meth_calc_span, nan, 0.0f, 1.0f, 0.0f},
        {ddid::meth_calc_new_trans1_meas_end, std::numeric_limits<double>::infinity(), 0.0f, 1.0f, 0.0f},
    };
    // Inputs are set for each case, so a refused case cannot leave a value behind for the next.
    for (const Case& c : cases) {
        host.script().editedFloat = c.edited;
        set(ddid::trans1_scale_in_lower_value, CDDCommonVariant(c.lower));
        set(ddid::trans1_scale_in_upper_value, CDDCommonVariant(c.upper));
        set(ddid::span, CDDCommonVariant(c.span));
        host.clearTranscript();
        const std::int64_t start = CDDPersistent::liveObjects();
        // The refusal ends the run as an abort, with result -2.
        EXPECT_EQ(run(c.method), -2) << c.method << " " << c.edited;
        // Neither a write nor the closing checkpoint appears in the transcript.
        EXPECT_EQ(lines({"putFloatValue", "bodyCheckpoint"}), Lines{}) << c.method << " " << c.edited;
        const Lines t = transcript();
        // The run ends with its own abort and the result -2 being put and read back.
        EXPECT_EQ(Lines(t.end() - 3, t.end()), (Lines{"abortRun()", "putResult(-2)", "getResult()=-2"}));
        // All three inputs keep the values set before the run.
        EXPECT_EQ(valueOf(ddid::trans1_scale_in_lower_value), c.lower);
        EXPECT_EQ(valueOf(ddid::trans1_scale_in_upper_value), c.upper);
        EXPECT_EQ(valueOf(ddid::span), c.span);
        // The refused run leaves no live object behind.
        EXPECT_EQ(CDDPersistent::liveObjects(), start);
    }
    // The largest float still fits.
    host.script().editedFloat = FLT_MAX;
    set(ddid::trans1_scale_in_lower_value, CDDCommonVariant(0.0f));
    // FLT_MAX minus a lower value of 0 is FLT_MAX itself, which fits, so the run writes it and
    // ends normally.
    EXPECT_EQ(run(ddid::meth_calc_span), 0);
    EXPECT_EQ(valueOf(ddid::span), FLT_MAX);
}

}  // namespace
