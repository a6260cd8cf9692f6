// The unit variables through the calculation object: the output unit with the
// whole code list, the two pressure units with their default after the rows,
// and the primary-value unit whose list, default and write access follow the
// linearisation type, read exactly three times a request.
#include "unit_codes.h"
#include "module_fixture.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;
using Codes = std::vector<std::int32_t>;

// Both handling flags are put to false before any is put to true; every expected journal contains
// this pair.
const Lines kHandlingReset = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
// The journal line for reading the linearisation type; the primary-value test joins it to the sink
// request before it.
const std::string kReadLinType = "sink.getCurrentValue(77,trans1_lin_type)";

// Copies a code list into a vector so it compares directly with the codes a variable offers.
template <std::size_t N>
Codes codesOf(const unitcodes::CodeList<N>& list) {
    return Codes(list.begin(), list.end());
}

// The English segment of a multilingual text and the tags that follow it.
std::string english(const CStrPP& text) {
    // Everything before the first "  |"; with no tag, find gives npos and the whole text is
    // returned.
    const std::string s = text.str();
    return s.substr(0, s.find("  |"));
}
// Reads the two characters after each "  |" without checking them. "Unit  |de|Einheit  |fr|Unité"
// gives "de,fr".
std::string tags(const CStrPP& text) {
    std::string out;
    const std::string s = text.str();
    for (std::size_t at = s.find("  |"); at != std::string::npos; at = s.find("  |", at + 3))
        out += (out.empty() ? "" : ",") + s.substr(at + 3, 2);
    return out;
}

class UnitVariables : public ModuleTest {
protected:
    // The host value the primary-value unit reads for its list, default and write access.
    void setLinType(const CDDCommonVariant& value) { host.setValue("trans1_lin_type", value); }

    // Codes in the variable's own enumerator order.
    static Codes codes(const CDDVariable& v) {
        Codes out;
        for (const CDDEnumerator& e : v.type()->enumerators().items()) out.push_back(e.value());
        return out;
    }
    static std::string defaultOf(const CDDVariable& v) {
        // "none" when no default is set; otherwise the described value, such as "int:1342".
        return v.type()->defaultValue() ? v.type()->defaultValue()->describe() : "none";
    }
    // The journal with the row texts left out and each run of rows as one
    // line "rows".
    static Lines shape() {
        // rfind with position 0 is a prefix test. Row lines such as putHelp are dropped, and
        // consecutive Add lines collapse to one "rows".
        Lines out;
        for (const std::string& line : journal()) {
            if (line.rfind("CDDEnumerator::", 0) == 0) continue;
            if (line.rfind("CDDEnumeratorSet::Add", 0) == 0) {
                if (out.empty() || out.back() != "rows") out.push_back("rows");
                continue;
            }
            out.push_back(line);
        }
        return out;
    }
    // Every row carries the unit table's own texts for its code, and every
    // row's help is set.
    static void expectTableTexts(const CDDVariable& v) {
        const auto& rows = v.type()->enumerators().items();
        for (const CDDEnumerator& e : rows) {
            const unitcodes::UnitText* unit = unitcodes::unitText(e.value());
            ASSERT_NE(unit, nullptr) << e.value();
            EXPECT_EQ(e.description(), CStrPP(unit->symbol)) << e.value();
            EXPECT_EQ(e.help(), CStrPP(unit->longName)) << e.value();
        }
        // Every row's help is put exactly once, even when it is empty.
        EXPECT_EQ(count("CDDEnumerator::putHelp"), rows.size());
    }
};

TEST_F(UnitVariables, OutputUnitOffersTheWholeCodeListWithItsDefaultBeforeTheRows) {
    // Taken before the inner block, so the check after it shows the calculated variable and its
    // parts are freed.
    const std::int64_t start = CDDPersistent::liveObjects();
    {
        const auto v = calculate<CDDVariable>(ddid::func1_AI_out_unit);
        const auto& rows = v->type()->enumerators().items();
        ASSERT_EQ(rows.size(), 542u);
        EXPECT_EQ(codes(*v), codesOf(unitcodes::kEngineeringUnitCodes));
        EXPECT_EQ(rows.front().value(), 1000);
        EXPECT_EQ(rows.front().description(), CStrPP("K"));
        // The last row is 1995, since the special codes end with it.
        EXPECT_EQ(rows.back().value(), 1995);
        EXPECT_EQ(english(rows.back().description()), "Out unit text");
        EXPECT_EQ(rows.back().help(), CStrPP(""));
        expectTableTexts(*v);

        EXPECT_EQ(*v->label(), CStrPP("Unit  |de|Einheit  |fr|Unit\xE9  |it|Unit\xE0  |es|Unidad"));
        EXPECT_EQ(english(*v->help()),
                  "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
                  "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.");
        EXPECT_EQ(tags(*v->help()), "de,fr,it,es");
        // Class codes 11 and 14, against 14 alone for the primary-value unit.
        EXPECT_EQ(v->classes().setCodes(), (Codes{11, 14}));
        EXPECT_EQ(count("host.getCatalogueSink"), 0u) << "asks the host for nothing";

        // Here the default 1342 is put before the rows.
        const Lines expected = join({{"CDDVariable::setTypeInfo(4)", "CDDType::putSize(2)",
                                      "CDDType::putMaxEnumIndex(0)", "CDDType::putDefaultValue(int:1342)", "rows"},
                                     kHandlingReset,
                                     {"CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)",
                                      "CDDObject::putAttributesAvailable(true)"}});
        const Lines all = shape();
        // Compared from the first setTypeInfo line on. If that line is missing, find gives end and
        // the empty tail fails the comparison.
        EXPECT_EQ(Lines(std::find(all.begin(), all.end(), expected.front()), all.end()), expected);
        EXPECT_TRUE(*v->readable());
        EXPECT_TRUE(*v->writable());
        // No post-edit method, unlike the two pressure units.
        EXPECT_EQ(v->postEditActions(), nullptr);
    }
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

// The two pressure units: the same rows, the default after the last of them,
// and each with the method that hands an edited code on to the other.
TEST_F(UnitVariables, PressureUnitsPutTheirDefaultAfterTheRows) {
    struct Case {
        std::int32_t id;
        const char* label;
        const char* help;
        const char* method;
    };
    // The two pressure variables differ only in label, help and the method named for their
    // post-edit action.
    const Case cases[] = {
        {ddid::trans1_sensor_unit,
         "Unit Pressure Raw Value  |de|Einheit Druck Rohwert  |fr|Unit\xE9 de pression valeurs brutes  |it|Unit\xE0 "
         "di pressione valore grezzo  |es|Unidad de valor bruto de presi\xF3n",
         "Defines the engineering unit for the pressure raw value", "meth_trans1_sensor_unit__has_changed"},
        {ddid::trans1_secondary_value_1_unit,
         "Unit (Secondary Value 1)  |de|Einheit (Sekund\xE4rvariable 1)  |fr|Unit\xE9 (variable secondaire 1)  "
         "|it|Unit (Secondary Value 1)  |es|Unidad (variable secundaria 1)",
         "This parameter is the unit of the SECONDARY_VALUE_1.", "meth_trans1_secondary_value_1_unit__has_changed"},
    };
    // The same 19 codes in the same order as the pressure list in the unit code tests.
    const Codes pressure = {1138, 1137, 1130, 1136, 1133, 1132, 1149, 1521, 1146, 1152,
                            1141, 1144, 1145, 1523, 1140, 1522, 1139, 1157, 1155};
    for (const Case& c : cases) {
        const auto v = calculate<CDDVariable>(c.id);
        // Unlike the output unit, the whole journal is compared. It expects a max enum index of
        // 1523, the largest pressure code, and the default 1137 after the rows.
        const Lines expected = join({
            {"CDDVariable::putLabel(\"\")", std::string("CDDVariable::putLabel(\"") + c.label + "\")",
             "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"" + v->help()->str() + "\")"},
            kClassReset,
            {"CDDVariableClass::putClassInfo(14,true)", "CDDVariable::setTypeInfo(4)", "CDDType::putSize(2)",
             "CDDType::putMaxEnumIndex(1523)", "rows", "CDDType::putDefaultValue(int:1137)"},
            kHandlingReset,
            {"CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)",
             std::string("CDDDefinitionList::Add(\"") + c.method + "\",-1,-1)", "CDDVariable::setPostEditActions()",
             "CDDObject::putAttributesAvailable(true)"},
        });
        EXPECT_EQ(shape(), expected) << c.method;

        EXPECT_EQ(english(*v->help()), c.help);
        EXPECT_EQ(tags(*v->help()), "de,fr,it") << "no Spanish help";
        EXPECT_EQ(codes(*v), pressure) << c.method;
        expectTableTexts(*v);
        // Exactly one post-edit action, named after the variable's change method.
        ASSERT_EQ(v->postEditActions()->items().size(), 1u);
        EXPECT_EQ(v->postEditActions()->items()[0].getName(), CStrPP(c.method));
        EXPECT_EQ(count("host.getCatalogueSink"), 0u);
    }
}

// The primary-value unit: each attribute reads the linearisation type anew,
// once, at its own step.
struct LinCase {
    const char* label;
    // When false the host value is cleared rather than set.
    bool haveValue;
    int linType;
    Codes rows;
    int defaultCode;
    bool writable;
};

// Type 0 gives pressure rows, not writable. Type 10 gives flow, 240 and 1 give level, and 20 gives
// volume/mass with default 1137. Types 2 and 255 give pressure rows but writable. A type of -1 or
// no value at all gives pressure rows and is not writable.
TEST_F(UnitVariables, PrimaryValueUnitFollowsTheLinearisationType) {
    const Codes pressure = codesOf(unitcodes::kPressureUnitCodes);
    const Codes flow = codesOf(unitcodes::kFlowUnitCodes);
    const Codes level = codesOf(unitcodes::kLevelUnitCodes);
    const Codes volumeMass = codesOf(unitcodes::kVolumeMassUnitCodes);
    const LinCase cases[] = {
        {"pressure", true, 0, pressure, 1137, false},
        {"square root", true, 10, flow, 1342, true},
        {"level linear", true, 240, level, 1342, true},
        {"lying cylinder keeps bar", true, 20, volumeMass, 1137, true},
        {"user-defined level", true, 1, level, 1342, true},
        {"other type above 0", true, 2, pressure, 1137, true},
        {"other type 255", true, 255, pressure, 1137, true},
        {"negative type", true, -1, pressure, 1137, false},
        {"no value", false, 0, pressure, 1137, false},
    };
    for (const LinCase& c : cases) {
        if (c.haveValue) setLinType(CDDCommonVariant(c.linType));
        else host.clearValue("trans1_lin_type");
        // Taken after the host value is set, so only objects made by the calculation are counted.
        const std::int64_t start = CDDPersistent::liveObjects();
        {
            const auto v = calculate<CDDVariable>(ddid::trans1_primary_value_unit);
            EXPECT_EQ(codes(*v), c.rows) << c.label;
            EXPECT_EQ(defaultOf(*v), "int:" + std::to_string(c.defaultCode)) << c.label;
            EXPECT_TRUE(*v->readable()) << c.label;
            EXPECT_EQ(v->writable().value_or(false), c.writable) << c.label;
            // 0 here, where the pressure variables put 1523.
            EXPECT_EQ(*v->type()->maxEnumIndex(), 0) << c.label;
            expectTableTexts(*v);

            // Three reads, each through its own sink: for the default, for the rows and for the
            // write access.
            EXPECT_EQ(count("sink.getCurrentValue"), 3u) << c.label;
            EXPECT_EQ(count("host.getCatalogueSink"), 3u) << c.label;
            const std::string read = "host.getCatalogueSink() " + kReadLinType;
            // The writable step, putHandling(0,true), appears only in writable cases, after the
            // third read.
            const Lines expected = join({
                {"CDDType::putMaxEnumIndex(0)", read,
                 "CDDType::putDefaultValue(int:" + std::to_string(c.defaultCode) + ")", read, "rows"},
                kHandlingReset,
                {read},
                c.writable ? Lines{"CDDVariable::putHandling(0,true)"} : Lines{},
                {"CDDVariable::putHandling(1,true)", "CDDObject::putAttributesAvailable(true)"},
            });
            // The sink and its read as one line, from the index on.
            Lines all;
            for (const std::string& line : shape()) {
                // Joins a read to the sink request just before it, so each read must follow its
                // own sink request.
                if (line == kReadLinType && !all.empty() && all.back() == "host.getCatalogueSink()")
                    all.back() += " " + line;
                else
                    all.push_back(line);
            }
            // Compared from putMaxEnumIndex on; earlier journal lines are not checked.
            EXPECT_EQ(Lines(std::find(all.begin(), all.end(), expected.front()), all.end()), expected) << c.label;
        }
        EXPECT_EQ(CDDPersistent::liveObjects(), start) << c.label << ": the three values are freed";
    }
}

TEST_F(UnitVariables, PrimaryValueUnitTexts) {
    // Type 0 picks the pressure case; the texts checked here follow the variable, not its list.
    setLinType(CDDCommonVariant(0));
    const auto v = calculate<CDDVariable>(ddid::trans1_primary_value_unit);
    EXPECT_EQ(*v->label(), CStrPP("Unit  |de|Einheit  |fr|Unit\xE9  |it|Unit\xE0  |es|Unidad"));
    EXPECT_EQ(english(*v->help()),
              "Measuring Range Unit: The engineering unit of the pressure transmitter   after a possible signal "
              "characterization (e.g. SQRT).");
    EXPECT_EQ(tags(*v->help()), "de,fr,it,es");
    // Class code 14 alone.
    EXPECT_EQ(v->classes().setCodes(), (Codes{14}));
    EXPECT_EQ(v->postEditActions(), nullptr);
}

}  // namespace
