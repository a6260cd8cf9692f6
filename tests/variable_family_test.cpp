// The variable family driven with synthetic rows through the recording host:
// the exact calls of each step and order, and the reads of forms a to f.
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "module_fixture.h"
#include "variable_family.h"

namespace {

using namespace ddtest;
using namespace family;

using Lines = std::vector<std::string>;

// Keeps, in journal order, each line that begins with one of the prefixes. rfind at position 0 is
// a prefix test, and the break stops a line that matches two prefixes from being copied twice. For
// example, with the prefixes {"sink.", "CDDType::"} the line "CDDType::putSize(1)" is kept once
// and "CDDVariable::putLabel(\"\")" is dropped.
Lines only(const Lines& lines, std::initializer_list<const char*> prefixes) {
    Lines out;
    for (const std::string& line : lines)
        for (const char* p : prefixes)
            if (line.rfind(p, 0) == 0) {
                out.push_back(line);
                break;
            }
    return out;
}

// The synthetic item and the variables whose values the conditions read.
constexpr std::int32_t kItem = ddid::phys_st_rev;
// Variables whose current values the conditions of forms a to f read. Tests give them values with
// set and remove them with host.clearValue, and a value stays on the host until it is changed.
constexpr std::int32_t kMode = ddid::func1_AI_target_mode;
constexpr std::int32_t kQuality = ddid::func1_AI_out_status_quality;
constexpr std::int32_t kPoint = ddid::func1_AI_out_decimal_point;
constexpr std::int32_t kUpper = ddid::func1_AI_out_upper_range_value;
constexpr std::int32_t kLower = ddid::func1_AI_out_lower_range_value;
constexpr std::int32_t kMethod = ddid::method_set_status_limit_1;

// Journal lines the recording host writes for a read of each variable; they are used to place and
// count reads in the expected sequences.
const std::string kReadMode = "sink.getCurrentValue(77,func1_AI_target_mode)";
const std::string kReadQuality = "sink.getCurrentValue(77,func1_AI_out_status_quality)";
const std::string kReadPoint = "sink.getCurrentValue(77,func1_AI_out_decimal_point)";
const std::string kReadItem = "sink.getCurrentValue(77,phys_st_rev)";

// Each fill builds a new variable for kItem, so one fill's results never mix with the previous
// one. type() and enumValues() inspect the last filled variable, so fill must have run first.
class VariableFamily : public ModuleTest {
protected:
    // Fills a variable of item kItem from the row with the journal on; the
    // filled object stays in `variable`.
    Lines fill(const VariableRow& row) {
        variable = object<CDDVariable>(kItem);
        ddtrace::Scope scope;
        // fillVariable must return the same object it was given, and journal() is read before the
        // scope closes.
        EXPECT_EQ(fillVariable(calc, kContext, variable.get(), row), variable.get());
        return journal();
    }
    // Dereferences the type without a check, so it can only be used after a fill that set the type
    // info.
    const CDDType& type() const { return *variable->type(); }
    // Enumerator values in the order the set holds them; after the kModes rows this is {8, 16}.
    std::vector<std::int32_t> enumValues() const {
        std::vector<std::int32_t> out;
        for (const CDDEnumerator& e : type().enumerators().items()) out.push_back(e.value());
        return out;
    }

    std::unique_ptr<CDDVariable> variable;
};

// Method lists for the actions. kTwoMethods gives the post-edit list two entries, and the
// standard-order test checks that count.
constexpr std::int32_t kOneMethod[] = {kMethod};
constexpr std::int32_t kTwoMethods[] = {ddid::method_phys_factory_reset_params, kMethod};

TEST_F(VariableFamily, StandardOrderMakesEveryStepInTurn) {
    constexpr VariableRow row = VariableRow(kItem, DDV_UNSIGNED, 2)
                                    .label("L")
                                    .help("H")
                                    .classes(9, 14)
                                    .defaults(Value::integer(3))
                                    .format("8u")
                                    .range(Bound::of(Value::integer(0)), Bound::of(Value::real(9.5)))
                                    .unit("mbar")
                                    .readWrite()
                                    .action(ActionKind::PostWrite, kOneMethod)
                                    .action(ActionKind::PreWrite, kOneMethod)
                                    .action(ActionKind::PreRead, kOneMethod)
                                    .action(ActionKind::PostEdit, kTwoMethods);
    // Each text field is first cleared with "" and then set. The type puts its own display and
    // edit format "%u" before the row's "8u" replaces the display format only. Handling is cleared
    // in both directions, then 1 and 0 are set, matching form a, where 1 tracks readable and 0
    // tracks writable. The action lists come in the fixed order post-edit, pre-read, pre-write,
    // post-write, although the row names them in the reverse order.
    const Lines expected = join({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"L\")", "CDDVariable::putHelp(\"\")",
         "CDDVariable::putHelp(\"H\")"},
        kClassReset,
        {"CDDVariableClass::putClassInfo(9,true)", "CDDVariableClass::putClassInfo(14,true)",
         "CDDVariable::setTypeInfo(3)", "CDDType::putSize(2)", "CDDType::putScalingFactor(1)",
         "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(0)",
         "CDDType::putDefaultValue(int:3)", "CDDType::putDisplayFormat(\"8u\")", "CDDType::putMinValues(0,int:0)",
         "CDDType::putMaxValues(0,double:9.5)", "CDDVariable::putConstantUnit(\"\")",
         "CDDVariable::putConstantUnit(\"mbar\")", "CDDVariable::putHandling(0,false)",
         "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)",
         "CDDDefinitionList::Add(\"method_phys_factory_reset_params\",-1,-1)",
         "CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)", "CDDVariable::setPostEditActions()",
         "CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)", "CDDVariable::setPreReadActions()",
         "CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)", "CDDVariable::setPreWriteActions()",
         "CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)", "CDDVariable::setPostWriteActions()",
         "CDDObject::putAttributesAvailable(true)"},
    });
    EXPECT_EQ(fill(row), expected);
    // The row's format never reaches the edit format, which keeps the type's "%u".
    EXPECT_EQ(*type().editFormat(), CStrPP("%u"));
    // The two entries come from kTwoMethods.
    EXPECT_EQ(variable->postEditActions()->items().size(), 2u);
}

// A row without a help text still gives putHelp(""), as the journal shows for AUTO.
constexpr EnumRow kModes[] = {{8, "AUTO"}, {16, "MAN", "manual"}};
// Masks at both ends: 0, and the top bit, which the journal prints as the unsigned 2147483648.
constexpr EnumRow kBits[] = {{0, "No Alarm"}, {0x80000000, "Top"}};

TEST_F(VariableFamily, EnumeratorsAndBitEnumeratorsAreSetOnceEach) {
    const Lines enumerated = fill(VariableRow(kItem, DDV_ENUMERATED, 1).classes(14).maxEnum(16).rows(kModes));
    // Each enumerator gets its value, description and help, in that order, and is then added to
    // the set under its value.
    EXPECT_EQ(only(enumerated, {"CDDType::", "CDDEnumerator"}),
              (Lines{"CDDType::putSize(1)", "CDDType::putMaxEnumIndex(16)", "CDDEnumerator::putValue(8)",
                     "CDDEnumerator::putDescription(\"AUTO\")", "CDDEnumerator::putHelp(\"\")",
                     "CDDEnumeratorSet::Add(8)", "CDDEnumerator::putValue(16)",
                     "CDDEnumerator::putDescription(\"MAN\")", "CDDEnumerator::putHelp(\"manual\")",
                     "CDDEnumeratorSet::Add(16)"}));

    const Lines bits = fill(VariableRow(kItem, DDV_BIT_ENUMERATED, 4).classes(14).maxEnum(0x80000000).rows(kBits));
    // Bit enumerators get description, help and method but no putValue; the mask appears only in
    // the Add.
    EXPECT_EQ(only(bits, {"CDDType::", "CDDBitEnumerator"}),
              (Lines{"CDDType::putSize(4)", "CDDType::putMaxBitEnumIndex(2147483648)",
                     "CDDBitEnumerator::putDescription(\"No Alarm\")", "CDDBitEnumerator::putHelp(\"\")",
                     "CDDBitEnumerator::putMethod(\"\")", "CDDBitEnumeratorSet::Add(0)",
                     "CDDBitEnumerator::putDescription(\"Top\")", "CDDBitEnumerator::putHelp(\"\")",
                     "CDDBitEnumerator::putMethod(\"\")", "CDDBitEnumeratorSet::Add(2147483648)"}));
    // Mask 0 is an entry of its own, so the set holds both entries.
    EXPECT_EQ(type().bitEnumerators().items().size(), 2u);
}

// Each order keeps its own sequence of steps.
TEST_F(VariableFamily, OrdersThatDifferFromTheStandardOne) {
    // The base row uses every step that one of the orders moves: label, classes, type, defaults,
    // rows, handling and actions.
    const VariableRow base = VariableRow(kItem, DDV_ENUMERATED, 1)
                                 .label("L")
                                 .classes(9, 14)
                                 .maxEnum(0)
                                 .defaults(Value::integer(8))
                                 .rows(kModes)
                                 .read()
                                 .action(ActionKind::PostEdit, kMethod);
    // Expected journal segments; each case below joins them in the order it expects.
    const Lines label = {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"L\")"};
    const Lines classes =
        join({kClassReset, {"CDDVariableClass::putClassInfo(9,true)", "CDDVariableClass::putClassInfo(14,true)"}});
    const Lines type = {"CDDVariable::setTypeInfo(4)", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(0)"};
    const Lines defaults = {"CDDType::putDefaultValue(int:8)"};
    const Lines rows = {"CDDEnumerator::putValue(8)",     "CDDEnumerator::putDescription(\"AUTO\")",
                        "CDDEnumerator::putHelp(\"\")",    "CDDEnumeratorSet::Add(8)",
                        "CDDEnumerator::putValue(16)",    "CDDEnumerator::putDescription(\"MAN\")",
                        "CDDEnumerator::putHelp(\"manual\")", "CDDEnumeratorSet::Add(16)"};
    const Lines handling = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                            "CDDVariable::putHandling(1,true)"};
    const Lines actions = {"CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)",
                           "CDDVariable::setPostEditActions()"};
    const Lines available = {"CDDObject::putAttributesAvailable(true)"};
    // The first pass clears the label and the classes and sets only class 14. The full sequence
    // then runs again from the label.
    const Lines firstPass = join({{"CDDVariable::putLabel(\"\")"}, kClassReset,
                                  {"CDDVariableClass::putClassInfo(14,true)"}});

    struct Case {
        const char* name;
        VariableRow row;
        Lines expected;
    };
    // Class-before-label swaps the first two segments, default-after-rows moves the defaults
    // behind the rows, and actions-before-handling swaps those two segments. Each comparison
    // covers the whole journal, not a filtered part.
    const Case cases[] = {
        {"standard", base, join({label, classes, type, defaults, rows, handling, actions, available})},
        {"class before label", base.steps(orders::kClassBeforeLabel),
         join({classes, label, type, defaults, rows, handling, actions, available})},
        {"first pass", base.firstPass(14),
         join({firstPass, label, classes, type, defaults, rows, handling, actions, available})},
        {"default after rows", base.steps(orders::kDefaultAfterEnumerators),
         join({label, classes, type, rows, defaults, handling, actions, available})},
        {"actions before handling", base.steps(orders::kActionsBeforeHandling),
         join({label, classes, type, defaults, rows, actions, handling, available})},
    };
    // The case name identifies which order failed.
    for (const Case& c : cases) EXPECT_EQ(fill(c.row), c.expected) << c.name;
}

TEST_F(VariableFamily, FloatAndTimeStampHaveNoSizeAndEmptyHelpIsSetTwice) {
    // A float puts no size. An explicit empty help still gives both the clearing call and the
    // setting call, each with "". The type's own formats are "%G", and with no range the float
    // puts maxRangeNo -1, whereas the float with bounds in form f puts 0.
    EXPECT_EQ(only(fill(VariableRow(kItem, DDV_FLOAT).help("").classes(14).defaults(Value::integer(1))),
                   {"CDDVariable::putHelp", "CDDType::", "CDDVariable::setTypeInfo"}),
              (Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")", "CDDVariable::setTypeInfo(0)",
                     "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%G\")",
                     "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(-1)", "CDDType::putDefaultValue(int:1)"}));
    // For a time stamp, setTypeInfo(18) is the only type line; no CDDType:: call is made.
    EXPECT_EQ(only(fill(VariableRow(kItem, DDV_TIME_STAMP).classes(9, 14).read()), {"CDDType::", "CDDVariable::set"}),
              (Lines{"CDDVariable::setTypeInfo(18)"}));
}

// Form a: write before read while the condition holds, read alone otherwise
// or when the host gives no value.
TEST_F(VariableFamily, FormAConditionalHandling) {
    // The string variable is writable only while the target mode equals 16.
    const VariableRow row = VariableRow(kItem, DDV_STRING, 4).classes(14).writableWhen(when(kMode, Op::Equal, 16));
    struct Case {
        bool haveValue;
        int mode;
        Lines expected;
    };
    // Handling is cleared in both directions before the condition is read.
    const Lines reset = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
    // Mode 16 enables write, then read. Mode 8, or no value at all, enables read only. Each case
    // makes one read after the catalogue sink is fetched.
    const Case cases[] = {
        {true, 16, join({reset, {"host.getCatalogueSink()", kReadMode, "CDDVariable::putHandling(0,true)",
                                 "CDDVariable::putHandling(1,true)"}})},
        {true, 8, join({reset, {"host.getCatalogueSink()", kReadMode, "CDDVariable::putHandling(1,true)"}})},
        {false, 0, join({reset, {"host.getCatalogueSink()", kReadMode, "CDDVariable::putHandling(1,true)"}})},
    };
    for (const Case& c : cases) {
        // The cases share one host and run in sequence, so the third case has to clear the value;
        // otherwise it would still read the 8 that the second case set.
        if (c.haveValue) set(kMode, CDDCommonVariant(c.mode));
        else host.clearValue("func1_AI_target_mode");
        EXPECT_EQ(only(fill(row), {"host.", "sink.", "CDDVariable::putHandling"}), c.expected) << c.mode;
        EXPECT_EQ(*variable->readable(), true);
        // Write follows the condition, so it holds only in the first case, where the host gives
        // mode 16.
        EXPECT_EQ(*variable->writable(), c.haveValue && c.mode == 16);
    }
}

// Form b: one read, then the copy compared with the constants in turn.
constexpr std::int32_t kLinTypes[] = {0, 10, 240, 1};
// There are five entries against four lin types; the fifth is taken when the value read matches
// none of the constants. kLists and kFormats are built the same way.
constexpr Value kDefaults[] = {Value::integer(1137), Value::integer(1342), Value::integer(1342), Value::integer(1342),
                               Value::integer(1137)};
constexpr EnumRow kPressure[] = {{1137, "bar"}};
constexpr EnumRow kFlow[] = {{1342, "%"}, {1349, "m3/h"}};
constexpr EnumList kLists[] = {kPressure, kFlow, kFlow, kFlow, kPressure};
// A null entry means the chain puts no format of its own.
constexpr const char* kFormats[] = {nullptr, ".1f", ".2f", ".3f", "7.4f"};

TEST_F(VariableFamily, FormBSelectionChainsReadOnce) {
    const VariableRow row = VariableRow(kItem, DDV_ENUMERATED, 2)
                                .classes(14)
                                .maxEnum(0)
                                .defaults(Chosen<Value>::by(select(ddid::trans1_lin_type, kLinTypes), kDefaults))
                                .rows(Chosen<EnumList>::by(select(ddid::trans1_lin_type, kLinTypes), kLists));
    struct Case {
        int linType;
        const char* defaultValue;
        std::vector<std::int32_t> rows;
    };
    // 0 matches the first constant (1137, {1137}), 10 the second (1342), 1 the fourth (1342), and
    // 20 none, so it takes the fifth entry, 1137.
    const Case cases[] = {{0, "CDDType::putDefaultValue(int:1137)", {1137}},
                          {10, "CDDType::putDefaultValue(int:1342)", {1342, 1349}},
                          {1, "CDDType::putDefaultValue(int:1342)", {1342, 1349}},
                          {20, "CDDType::putDefaultValue(int:1137)", {1137}}};
    for (const Case& c : cases) {
        set(ddid::trans1_lin_type, CDDCommonVariant(c.linType));
        const std::string read = "sink.getCurrentValue(77,trans1_lin_type)";
        // The first filtered line is the read of the lin type.
        EXPECT_EQ(only(fill(row), {"sink.", "CDDType::putDefaultValue", "CDDEnumeratorSet::Add"}).front(), read);
        // Two chains, defaults and rows, each read the lin type once, no matter how many constants
        // they compare it with.
        EXPECT_EQ(count("sink.getCurrentValue"), 2u) << "one read per chain";
        // The defaults chain reads and puts before the rows chain makes its own read.
        EXPECT_EQ(only(journal(), {"sink.", "CDDType::putDefaultValue"}), (Lines{read, c.defaultValue, read}));
        EXPECT_EQ(enumValues(), c.rows) << c.linType;
    }

    // A display format picked by a chain; a null entry keeps the standard
    // format, and a value the host does not give takes the last branch.
    const VariableRow formatted = VariableRow(kItem, DDV_FLOAT).classes(14).format(
        Chosen<const char*>::by(select(kPoint, kLinTypes), kFormats));
    set(kPoint, CDDCommonVariant(0));
    // 0 selects the null entry, so the last display format is still the type's "%G".
    EXPECT_EQ(only(fill(formatted), {"CDDType::putDisplayFormat"}).back(), "CDDType::putDisplayFormat(\"%G\")");
    set(kPoint, CDDCommonVariant(240));
    // 240 is the third constant, which selects ".2f".
    EXPECT_EQ(only(fill(formatted), {"CDDType::putDisplayFormat"}).back(), "CDDType::putDisplayFormat(\".2f\")");
    host.clearValue("func1_AI_out_decimal_point");
    // With no value the chain takes the fifth entry, "7.4f".
    EXPECT_EQ(only(fill(formatted), {"CDDType::putDisplayFormat"}).back(), "CDDType::putDisplayFormat(\"7.4f\")");
    // The chosen format reaches only the display format.
    EXPECT_EQ(*type().editFormat(), CStrPP("%G"));
}

// Form c: comparisons in turn, each reading anew; and the two-branch form.
constexpr EnumRow kLimitsFew[] = {{0, "OK"}, {3, "Value constant"}};
constexpr EnumRow kLimitsAll[] = {{0, "OK"}, {1, "Limit underflow"}, {2, "Limit overflow"}, {3, "Value constant"}};
// firstOf compares the tests in turn and reads the quality anew for each test. kLimitLists has one
// list per test, plus a last list used when no test holds.
constexpr Test kGoodQualities[] = {{kQuality, Op::Equal, 32}, {kQuality, Op::Equal, 48}};
constexpr EnumList kLimitLists[] = {kLimitsFew, kLimitsFew, kLimitsAll};
constexpr EnumList kModeLists[] = {kLimitsFew, kLimitsAll};

TEST_F(VariableFamily, FormCConditionalRowsReadAnewPerComparison) {
    const VariableRow sequence = VariableRow(kItem, DDV_ENUMERATED, 1).classes(9, 15).maxEnum(3).rows(
        Chosen<EnumList>::by(firstOf(kGoodQualities), kLimitLists));
    struct Case {
        int quality;
        std::size_t reads;
        std::vector<std::int32_t> rows;
    };
    // Quality 32 passes the first test after one read and takes list 0. Quality 48 passes the
    // second test after two reads and takes list 1. Quality 41 passes neither, after two reads,
    // and takes list 2, the full one.
    for (const Case& c : {Case{32, 1, {0, 3}}, Case{48, 2, {0, 3}}, Case{41, 2, {0, 1, 2, 3}}}) {
        set(kQuality, CDDCommonVariant(c.quality));
        const Lines lines = only(fill(sequence), {"sink.", "CDDType::putMaxEnumIndex", "CDDEnumeratorSet::Add"});
        // The index is put before any read.
        EXPECT_EQ(lines.front(), "CDDType::putMaxEnumIndex(3)") << "the index is set before, unconditionally";
        EXPECT_EQ(count("sink.getCurrentValue"), c.reads) << c.quality;
        // The index line comes first and the reads follow it, so the first Add sits at reads + 1;
        // for quality 48 that is index, read, read, then Add(0).
        EXPECT_EQ(lines[c.reads + 1], "CDDEnumeratorSet::Add(0)");
        EXPECT_EQ(enumValues(), c.rows) << c.quality;
    }

    // The two-branch form takes the first list when the condition holds and the second otherwise.
    const VariableRow twoWay = VariableRow(kItem, DDV_ENUMERATED, 1).classes(14).maxEnum(3).rows(
        Chosen<EnumList>::by(when(kMode, Op::Equal, 16), kModeLists));
    set(kMode, CDDCommonVariant(16));
    fill(twoWay);
    EXPECT_EQ(enumValues(), (std::vector<std::int32_t>{0, 3}));
    set(kMode, CDDCommonVariant(128));
    fill(twoWay);
    EXPECT_EQ(enumValues(), (std::vector<std::int32_t>{0, 1, 2, 3}));
}

// Form d: the list is set in both cases, with its method only while the
// condition holds.
TEST_F(VariableFamily, FormDConditionalActionList) {
    // Both the post-edit action and write handling depend on mode 16, and the actions run before
    // handling.
    const VariableRow row = VariableRow(kItem, DDV_ENUMERATED, 1)
                                .classes(9, 15)
                                .maxEnum(0)
                                .action(ActionKind::PostEdit, kMethod, when(kMode, Op::Equal, 16))
                                .writableWhen(when(kMode, Op::Equal, 16))
                                .steps(orders::kActionsBeforeHandling);
    set(kMode, CDDCommonVariant(16));
    // The prefix "putHandling(0,t" keeps only the line that enables write. With mode 16, the
    // action condition reads, adds the method and sets the list; then the handling condition reads
    // again and enables write.
    EXPECT_EQ(only(fill(row), {"sink.", "CDDDefinitionList", "CDDVariable::setPost", "CDDVariable::putHandling(0,t"}),
              (Lines{kReadMode, "CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)",
                     "CDDVariable::setPostEditActions()", kReadMode, "CDDVariable::putHandling(0,true)"}));
    set(kMode, CDDCommonVariant(8));
    // With mode 8 the list is still set, without its method, and write is not enabled.
    EXPECT_EQ(only(fill(row), {"sink.", "CDDDefinitionList", "CDDVariable::setPost", "CDDVariable::putHandling(0,t"}),
              (Lines{kReadMode, "CDDVariable::setPostEditActions()", kReadMode}));
    // The list exists even when the condition fails, and it is empty.
    ASSERT_NE(variable->postEditActions(), nullptr);
    EXPECT_TRUE(variable->postEditActions()->items().empty());
}

// Form e: the lower operand is read first; the result passes as the
// operators give it, unless it is no finite number.
TEST_F(VariableFamily, FormEComputedDefault) {
    // The numbers fit (upper − lower) / 100: (250 − 50) / 100 gives double 2, and the ints 300 and
    // 100 give int 2. The lower operand is read before the upper one.
    const VariableRow row = VariableRow(kItem, DDV_FLOAT).classes(14).defaults(Difference{kUpper, kLower, 100});
    set(kUpper, CDDCommonVariant(250.0));
    set(kLower, CDDCommonVariant(50.0));
    EXPECT_EQ(only(fill(row), {"sink.", "CDDType::putDefaultValue"}),
              (Lines{"sink.getCurrentValue(77,func1_AI_out_lower_range_value)",
                     "sink.getCurrentValue(77,func1_AI_out_upper_range_value)", "CDDType::putDefaultValue(double:2)"}));
    set(kUpper, CDDCommonVariant(300));
    set(kLower, CDDCommonVariant(100));
    EXPECT_EQ(only(fill(row), {"CDDType::putDefaultValue"}), (Lines{"CDDType::putDefaultValue(int:2)"}));
    host.clearValue("func1_AI_out_lower_range_value");
    // Without the lower value no default is put at all.
    EXPECT_TRUE(only(fill(row), {"CDDType::putDefaultValue"}).empty());
    // A span beyond the double range, an infinite and a NaN operand.
    const std::pair<CDDCommonVariant, CDDCommonVariant> nonFinite[] = {
        {CDDCommonVariant(DBL_MAX), CDDCommonVariant(-DBL_MAX)},
        {CDDCommonVariant(std::numeric_limits<float>::infinity()), CDDCommonVariant(0)},
        {CDDCommonVariant(1.0), CDDCommonVariant(std::nan(""))},
    };
    // DBL_MAX − (−DBL_MAX) overflows to infinity, infinity − 0 stays infinite, and 1 − NaN is NaN,
    // so none of these puts a default.
    for (const auto& [upper, lower] : nonFinite) {
        set(kUpper, upper);
        set(kLower, lower);
        EXPECT_TRUE(only(fill(row), {"CDDType::putDefaultValue"}).empty()) << upper.describe() << " " << lower.describe();
    }
}

// Form f: a bound from a current value, in the row's order of bounds.
TEST_F(VariableFamily, FormFRangeBoundFromCurrentValue) {
    // rangeMaxFirst puts the max bound before the min bound.
    const VariableRow row = VariableRow(kItem, DDV_FLOAT).classes(14).rangeMaxFirst(
        Bound::current(ddid::func1_AI_hi_hi_lim), Bound::current(ddid::func1_AI_lo_lim));
    set(ddid::func1_AI_hi_hi_lim, CDDCommonVariant(5.5));
    set(ddid::func1_AI_lo_lim, CDDCommonVariant(-1.5));
    // maxRangeNo(0) is put first. Each bound then reads its variable right before it is put.
    EXPECT_EQ(only(fill(row), {"sink.", "CDDType::putM"}),
              (Lines{"CDDType::putMaxRangeNo(0)", "sink.getCurrentValue(77,func1_AI_hi_hi_lim)",
                     "CDDType::putMaxValues(0,double:5.5)", "sink.getCurrentValue(77,func1_AI_lo_lim)",
                     "CDDType::putMinValues(0,double:-1.5)"}));
    host.clearValue("func1_AI_lo_lim");
    // A missing lo_lim drops only the min bound; the max bound is still put.
    EXPECT_EQ(only(fill(row), {"CDDType::putMinValues", "CDDType::putMaxValues"}),
              (Lines{"CDDType::putMaxValues(0,double:5.5)"}));
}

// Two choices: an or-joined test picks the column, a chain the row.
constexpr Test kLarge[] = {{kItem, Op::Greater, 999999999}, {kItem, Op::Less, -999999999}};
constexpr std::int32_t kPoints[] = {0, 1, 2, 3, 4, 5, 6, 7};
// There are 18 formats: the first nine for a large value (eight points plus the fallback) and the
// last nine otherwise.
constexpr const char* kRule[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g", "8.4g",
                                 ".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f", "7.4f"};

TEST_F(VariableFamily, TwoChoicesPickFromATable) {
    const VariableRow row = VariableRow(kItem, DDV_FLOAT).classes(9, 15).format(
        Chosen<const char*>::by(anyOf(kLarge), select(kPoint, kPoints), kRule));
    struct Case {
        double value;
        int point;
        Lines expected;
    };
    // 2e9 passes the first test after one read; point 2 gives ".3g". -2e9 passes only the second
    // test; point 9 is in no list, so it gives the fallback "8.4g". 1234.5 fails both tests, so
    // point 2 gives entry 9 + 2, ".2f". 999999999 equals the bound and is not greater, so point 7
    // gives entry 9 + 7, ".7f".
    const Case cases[] = {
        {2e9, 2, {kReadItem, kReadPoint, "CDDType::putDisplayFormat(\".3g\")"}},
        {-2e9, 9, {kReadItem, kReadItem, kReadPoint, "CDDType::putDisplayFormat(\"8.4g\")"}},
        {1234.5, 2, {kReadItem, kReadItem, kReadPoint, "CDDType::putDisplayFormat(\".2f\")"}},
        {999999999, 7, {kReadItem, kReadItem, kReadPoint, "CDDType::putDisplayFormat(\".7f\")"}},
    };
    for (const Case& c : cases) {
        set(kItem, CDDCommonVariant(c.value));
        set(kPoint, CDDCommonVariant(c.point));
        const Lines lines = only(fill(row), {"sink.", "CDDType::putDisplayFormat"});
        // Skips the first filtered line, which is the type's standard display format put before
        // the chain runs.
        EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), c.expected) << c.value;
    }
}

// Whatever the row and the host give, the call frees all it took.
TEST_F(VariableFamily, NothingOutlivesTheCall) {
    set(kMode, CDDCommonVariant(16));
    set(kQuality, CDDCommonVariant(48));
    // The count is taken before the variable exists. The block below destroys it, so any object
    // left over would show in the comparison.
    const std::int64_t start = CDDPersistent::liveObjects();
    {
        auto v = object<CDDVariable>(kItem);
        // The row combines a chained enumerator list, conditional handling and a conditional
        // action, so every form that reads runs in one call.
        fillVariable(calc, kContext, v.get(),
                     VariableRow(kItem, DDV_BIT_ENUMERATED, 1)
                         .classes(14)
                         .rows(Chosen<EnumList>::by(firstOf(kGoodQualities), kLimitLists))
                         .writableWhen(when(kMode, Op::Equal, 16))
                         .action(ActionKind::PostEdit, kMethod, when(kMode, Op::Equal, 16)));
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

// A host that throws leaves the pool and the variable's parts freed.
TEST_F(VariableFamily, AHostFaultPassesThroughAfterTheRelease) {
    const VariableRow row = VariableRow(kItem, DDV_ENUMERATED, 1)
                                .classes(14)
                                .rows(Chosen<EnumList>::by(firstOf(kGoodQualities), kLimitLists))
                                .writableWhen(when(kMode, Op::Equal, 16));
    set(kQuality, CDDCommonVariant(41));
    // Each round throws at a different host call, 1 to 6, so the fault hits a different step. A
    // fresh variable and a reset host keep the rounds apart.
    for (std::int64_t call = 1; call <= 6; ++call) {
        const std::int64_t start = CDDPersistent::liveObjects();
        {
            auto v = object<CDDVariable>(kItem);
            host.resetFaults();
            host.throwAtCall(call);
            // The fault must reach the caller as the host's HostFault.
            EXPECT_THROW(fillVariable(calc, kContext, v.get(), row), refhost::HostFault) << call;
        }
        // The count is checked after v is destroyed, so objects held by the variable count too.
        EXPECT_EQ(CDDPersistent::liveObjects(), start) << call;
    }
    // No fault stays armed for whatever runs next.
    host.resetFaults();
}

}  // namespace
