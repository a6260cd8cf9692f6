// The physical block's manufacturer-specific parameters, the PA status
// enumerations, the page that gathers the parameters, and the unit-to-bus
// switch with its two methods: telling facts through the calculation object,
// and the methods as scenarios on the recording host.
#include "module_fixture.h"
#include "pa_status.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;

class PhysicalSpecific : public ModuleTest {
protected:
    // None of these items asks the host anything.
    template <class T>
    std::unique_ptr<T> filled(std::int32_t id) {
        auto item = calculate<T>(id);
        // The last traced operation must be putAttributesAvailable, so a calculation that stopped
        // part-way fails here. The id is streamed into the message so that a failure inside a loop
        // names the item.
        EXPECT_EQ(ddtrace::entries().back().op, "CDDObject::putAttributesAvailable") << id;
        // An empty journal for the "host." and "sink." prefixes means the item was built from its
        // definition alone. Items whose attributes depend on a live value would show their
        // catalogue-sink calls here.
        EXPECT_TRUE(journal({"host.", "sink."}).empty()) << id;
        return item;
    }
};

// The language tags of a multilingual text, in order: "de fr sp it".
std::string tags(const std::string& text) {
    std::string out;
    // Each '|' is tested as the opening of a tag: the two characters after it count only when a
    // third '|' closes them. So "a  |de|b  |fr|c" gives "de fr". After each bar the next search
    // starts four characters on, past a closing bar. The p + 3 bound keeps text[p + 3] inside the
    // string.
    for (std::size_t p = text.find('|'); p != std::string::npos && p + 3 < text.size(); p = text.find('|', p + 4)) {
        // A bar that does not open a two-letter tag is passed over. The loop step still moves the
        // search on four characters.
        if (text[p + 3] != '|') continue;
        out += (out.empty() ? "" : " ") + text.substr(p + 1, 2);
    }
    return out;
}

// Everything before the first "  |" marker. When there is no marker, find yields npos and substr
// returns the whole text.
std::string english(const std::string& text) { return text.substr(0, text.find("  |")); }

std::string defaultOf(const CDDVariable& v) {
    // The default is rendered through describe, e.g. "int:0" or "text:\"3.0\"", and an absent
    // default as "none". This lets the tables compare plain strings.
    return v.type()->defaultValue() ? v.type()->defaultValue()->describe() : "none";
}

Lines rowsOf(const CDDVariable& v) {
    Lines out;
    // Enumerator values in their stored order, as decimal strings, so the tests can check order as
    // well as content.
    for (const CDDEnumerator& e : v.type()->enumerators().items()) out.push_back(std::to_string(e.value()));
    return out;
}

TEST_F(PhysicalSpecific, ManufacturerVariablesByTheirTellingFacts) {
    // One row per variable. classes is the ordered list of set class codes. defaultValue is in
    // describe form. rows is the enumerator count, 0 for a variable that is not an enumeration.
    struct Fact {
        std::int32_t id;
        std::vector<std::int32_t> classes;
        const char* defaultValue;
        const char* displayFormat;  // null: none
        bool writable;
        std::size_t rows;
    };
    const Fact facts[] = {
        {ddid::trans1_sensor_type, {14}, "none", nullptr, false, 11},
        {ddid::trans1_sensor_ser_num, {14}, "none", "8u", false, 0},
        {ddid::phys_matrix_error_code, {9, 10}, "int:0", nullptr, false, 16},
        {ddid::phys_matrix_last_error_code, {14}, "int:0", nullptr, true, 16},
        {ddid::phys_bus_address, {14}, "int:0", "%u", false, 0},
        {ddid::phys_matrix_device_software_nr, {14}, "int:8220", "%u", false, 0},
        {ddid::phys_pa_input_value, {9, 14}, "double:0", "%G", false, 0},
        {ddid::phys_pa_input_value_ui2, {9, 14}, "int:0", "%u", false, 0},
        {ddid::phys_pa_select_v0h0, {14}, "int:0", nullptr, true, 2},
        {ddid::phys_pa_profile_rev, {14}, "text:\"3.0\"", nullptr, false, 0},
        {ddid::phys_pa_select_second_cyc_val, {14}, "int:0", nullptr, true, 3},
    };
    // Each filled call recalculates the item. The help count below is expected to be exactly two
    // for every id, so the journal read there must cover one calculation only.
    for (const Fact& f : facts) {
        auto v = filled<CDDVariable>(f.id);
        // Compared as a vector, so {9, 10} fixes the order of the class codes as well as which
        // ones are set.
        EXPECT_EQ(v->classes().setCodes(), f.classes) << f.id;
        EXPECT_EQ(defaultOf(*v), f.defaultValue) << f.id;
        // An absent display format and a null in the table both become "none".
        EXPECT_EQ(v->type()->displayFormat() ? v->type()->displayFormat()->str() : "none",
                  f.displayFormat ? f.displayFormat : "none") << f.id;
        EXPECT_EQ(v->readable(), true) << f.id;
        // writable is optional; an unset value counts as not writable.
        EXPECT_EQ(v->writable().value_or(false), f.writable) << f.id;
        EXPECT_EQ(v->type()->enumerators().items().size(), f.rows) << f.id;
        // An enumeration's bound is 0 beside a default, else its largest value.
        if (f.rows) {
            // For example, the last error code has the default int:0, so its bound is 0. The
            // sensor type has no default, so its bound is its last row, 253.
            EXPECT_EQ(*v->type()->maxEnumIndex(),
                      v->type()->defaultValue() ? 0 : v->type()->enumerators().items().back().value()) << f.id;
        }
        // A matrix position opens the label in every language.
        const std::string label = v->label()->str();
        // The check requires the German segment to start with the same first seven characters as
        // the English label. It does so by finding "  |de|" followed by that prefix at the same
        // place as the first "  |de|".
        if (label[0] == 'V') {
            EXPECT_EQ(label.find("  |de|" + label.substr(0, 7)), label.find("  |de|")) << f.id;
        }
        // A help is set in every case: an empty one twice.
        const auto helps = journal({"CDDVariable::putHelp"});
        // ASSERT rather than EXPECT, because helps[0] is read on the next line. The first of the
        // two calls clears the help.
        ASSERT_EQ(helps.size(), 2u) << f.id;
        EXPECT_EQ(helps[0], "CDDVariable::putHelp(\"\")") << f.id;
    }
    // The serial number's display format is overridden; its edit format is not.
    filled<CDDVariable>(ddid::trans1_sensor_ser_num);
    EXPECT_EQ(journal({"CDDType::putDisplayFormat", "CDDType::putEditFormat"}),
              (Lines{"CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")",
                     "CDDType::putDisplayFormat(\"8u\")"}));
    auto profile = filled<CDDVariable>(ddid::phys_pa_profile_rev);
    // The profile revision text has size 16, while the floating input value has no size set at
    // all.
    EXPECT_EQ(profile->type()->size(), 16);
    auto value = filled<CDDVariable>(ddid::phys_pa_input_value);
    EXPECT_FALSE(value->type()->size().has_value());
    // The second input value is labelled with its plain name, and the bus address's help comes out
    // empty.
    EXPECT_EQ(*filled<CDDVariable>(ddid::phys_pa_input_value_ui2)->label(), CStrPP("pa_input_value_ui2"));
    EXPECT_EQ(*filled<CDDVariable>(ddid::phys_bus_address)->help(), CStrPP(""));
}

TEST_F(PhysicalSpecific, SensorTypeRowsAndTheirLanguageTags) {
    auto v = filled<CDDVariable>(ddid::trans1_sensor_type);
    // Eleven rows: 0 to 6, then 237, 238, 239 and 253, in that order.
    EXPECT_EQ(rowsOf(*v), (Lines{"0", "1", "2", "3", "4", "5", "6", "237", "238", "239", "253"}));
    Lines spanishAsSp, englishAndGerman;
    // Rows are sorted into groups by their tag sequence. The Spanish segment is tagged either "sp"
    // or "es" and stands at a different place in each form.
    for (const CDDEnumerator& e : v->type()->enumerators().items()) {
        const std::string t = tags(e.description().str());
        if (t == "de fr sp it") spanishAsSp.push_back(std::to_string(e.value()));
        else if (t == "de") englishAndGerman.push_back(std::to_string(e.value()));
        else EXPECT_EQ(t, "de fr it es") << e.value();
        EXPECT_EQ(e.help(), CStrPP(""));
    }
    // Rows 0, 3, 5 and 239 use "sp"; rows 6, 237 and 238 carry only a German segment.
    EXPECT_EQ(spanishAsSp, (Lines{"0", "3", "5", "239"}));
    EXPECT_EQ(englishAndGerman, (Lines{"6", "237", "238"}));
    const auto& rows = v->type()->enumerators().items();
    // Row 1 is checked whole in the "es" form and row 5 whole in the "sp" form. This pins the
    // exact separators, including the two blanks before each tag.
    EXPECT_EQ(rows[1].description(), CStrPP("Gage (GP)  |de|\xDC" "berdruck (GP)  |fr|Pression (GP)  |it|Pressione (GP)  "
                                            "|es|Sobrepresi\xF3n (GP)"));
    EXPECT_EQ(rows[5].description(),
              CStrPP("Draft range (DR) PN 32  |de|Kleiner Diff-Druck PN 32  |fr|Faible pression Diff PN 32  "
                     "|sp|Presi\xF3n dif. peque\xF1" "a PN 32  |it|Piccola pressione differenziale PN 32"));
    // Row 9, value 239, is checked only for its "sp" segment running straight into the Italian
    // one.
    EXPECT_NE(rows[9].description().str().find("  |sp|Presi\xF3n dif. Pn 315  |it|"), std::string::npos);
    const std::string help = v->help()->str();
    // The help's English part keeps its run of three blanks. Its tags follow the "es" form even
    // though some rows use "sp".
    EXPECT_EQ(english(help), "Sensor Type: Type of measurement application this Field Device is   intended to be used "
                             "with (Diff, Gage, Absolute, Liquidlevel).");
    EXPECT_EQ(tags(help), "de fr it es");
}

// The English part of the diagnostic help as the device description has it.
const char kDiagnosticHelpEnglish[] =
    "E101: Electronic instrument fault (Alarm).\n  Contact Vantrel Service.\n\n  E102: Electronic fault in maximum "
    "pointer (Warning).\n  Reset (Code 5140), re-calibrate device.\n\n  E103: Initialisation in progress "
    "(Warning).\n  Lasts approx. 6 s. If fault persists contact Vantrel Service.\n\n  E104: Sensor calibration "
    "fault (Warning).\n  Re-calibrate sensor.\n\n  E106: Up/download active (Alarm).\n  Wait until procedure "
    "completed.\n\n  E110: Check sum error (Alarm).\n  Reset transmitter (Code 5410). If the fault remains "
    "please\n  contact Vantrel Service.\n\n  E111: Electronic instrument fault (Alarm).\n  Contact Vantrel "
    "Service.\n\n  E114: Electronic instrument fault (Alarm).\n  Contact Vantrel Service.\n\n  E115: Sensor "
    "overpressure (Alarm).\n  Remains until overpressure disappears.  E116: Download error (Alarm).\n  Restart "
    "download with corrected data or reset transmitter.\n\n  E120: Sensor underpressure (Alarm).\n  Remains until "
    "underpressure disappears.  E121: Check sum error.\n  Main electronics defective.\n  Replace main "
    "electronics.\n  E602: Linearisation curve does not rise continuously (Warning).\n  Check the values "
    "entered.\n  Does the volume always increase with level ?\n\n  E604: Less than two value pairs entered in "
    "linearisation curve (Warning).\n  Check the values entered.\n\n  E605: Incomplete manual linearisation table "
    "(Alarm).\n  Activate linearisation curve after entry of all value pairs.\n\n  E610: Calibration error, same "
    "pressure for V0H1 and V0H2 (Alarm).\n  Check calibration.\n\n";

TEST_F(PhysicalSpecific, BothDiagnosticCodesShareTheirHelpAndRows) {
    auto current = filled<CDDVariable>(ddid::phys_matrix_error_code);
    auto last = filled<CDDVariable>(ddid::phys_matrix_last_error_code);
    const std::string help = current->help()->str();
    // Both variables must carry the same help, and the checks below read it from the current code
    // only.
    EXPECT_EQ(*last->help(), *current->help());
    // The German marker's position splits the help. Everything before it must be the English
    // constant, and only one tag may follow.
    const std::size_t german = help.find("  |de|");
    EXPECT_EQ(help.substr(0, german), kDiagnosticHelpEnglish);
    EXPECT_EQ(tags(help), "de");
    // The help ends with two newlines, so the last line is not trimmed.
    EXPECT_EQ(help.substr(help.size() - 2), "\n\n");

    const auto& rows = current->type()->enumerators().items();
    const auto& lastRows = last->type()->enumerators().items();
    // ASSERT so that lastRows[k] stays in range inside the loop.
    ASSERT_EQ(rows.size(), lastRows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].value(), lastRows[k].value());
        EXPECT_EQ(rows[k].description(), lastRows[k].description());
        EXPECT_EQ(rows[k].help(), lastRows[k].help());
        // Each row's help has exactly one language tag, German.
        EXPECT_EQ(tags(rows[k].help().str()), "de") << rows[k].value();
        // Every code's help but E121's stands in the variable's help, in both languages.
        const std::string rowHelp = rows[k].help().str();
        const std::size_t rowGerman = rowHelp.find("  |de|");
        // A row's English part must be found before the variable's German marker and its German
        // part after it. Since npos compares larger than any position, an English part missing
        // from the help makes the first comparison fail. For example, row 101's halves both
        // appear, so inHelp is true.
        const bool inHelp = help.find(rowHelp.substr(0, rowGerman)) < german &&
                            help.find(rowHelp.substr(rowGerman + 6)) > german;
        // Only row 0, which has no code, and row 121 are expected to be absent from the variable's
        // help.
        EXPECT_EQ(inHelp, rows[k].value() != 0 && rows[k].value() != 121) << rows[k].value();
    }
    // Sixteen rows in ascending order, the same for both variables since the loop compared them
    // pairwise.
    EXPECT_EQ(rowsOf(*current), (Lines{"0", "101", "102", "103", "104", "106", "110", "111", "114", "115", "116", "120",
                                       "121", "602", "604", "605"}));
    // Row 0's English help begins with a German word, and rows 5 and 12 are checked word for word
    // as they stand.
    EXPECT_EQ(english(rows[0].help().str()), "Hilfe, No error, no warning");
    EXPECT_EQ(english(rows[5].description().str()), "E106: Up/download active (Alarm)..");
    EXPECT_EQ(english(rows[12].help().str()),
              "E120: Sensor underpressure (Alarm).\n  Main electronics defective.\n  Replace main electronics.\n");
}

TEST_F(PhysicalSpecific, PaStatusQualityAndLimit) {
    auto quality = filled<CDDVariable>(ddid::phys_pa_input_value_ui1);
    auto limit = filled<CDDVariable>(ddid::phys_pa_input_value_ui1_limit);
    // The quality rows run Good first (32 to 41), then Uncertain (16 to 23), then Bad (0 to 7).
    // The list is not sorted by value.
    EXPECT_EQ(rowsOf(*quality), (Lines{"32", "33", "34", "35", "36", "37", "38", "40", "41", "16", "17", "18", "19",
                                       "20", "21", "22", "23", "0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(rowsOf(*limit), (Lines{"0", "1", "2", "3"}));
    // Every quality row belongs to the group of the status byte's two top bits.
    for (const CDDEnumerator& e : quality->type()->enumerators().items()) {
        // For example, 40 falls in "Good", 23 in "Uncertain" and 7 in "Bad".
        const char* group = e.value() >= 32 ? "Good" : e.value() >= 16 ? "Uncertain" : "Bad";
        // rfind(group, 0) == 0 is a starts-with test: each description must begin with its group's
        // word.
        EXPECT_EQ(e.description().str().rfind(group, 0), 0u) << e.value();
        EXPECT_EQ(tags(e.description().str()), "de fr it es") << e.value();
        EXPECT_EQ(e.help(), CStrPP(""));
    }
    for (const CDDEnumerator& e : limit->type()->enumerators().items()) EXPECT_EQ(e.help(), CStrPP(""));
    // The quality row's text ends in a blank after the last segment, and the limit's row 0 has no
    // German segment. Row 2 of the limit list does carry all four tags.
    EXPECT_EQ(quality->type()->enumerators().items()[0].description(),
              CStrPP("Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "));
    EXPECT_EQ(limit->type()->enumerators().items()[0].description(), CStrPP("OK  |fr|OK  |it|OK  |es|OK"));
    EXPECT_EQ(tags(limit->type()->enumerators().items()[2].description().str()), "de fr it es");

    struct Fact {
        // A reference to the variable. The Facts in the braced list refer to objects held by the
        // unique_ptrs above, which outlive the loop.
        const CDDVariable& variable;
        std::int32_t maxEnum;
        const char* defaultValue;
    };
    // Quality has the default int:0, so its bound is 0. Limit has no default, so its bound is its
    // last row, 3, following the rule seen in the first test.
    for (const Fact& f : {Fact{*quality, 0, "int:0"}, Fact{*limit, 3, "none"}}) {
        EXPECT_EQ(*f.variable.type()->maxEnumIndex(), f.maxEnum);
        EXPECT_EQ(defaultOf(f.variable), f.defaultValue);
        EXPECT_EQ(f.variable.classes().setCodes(), (std::vector<std::int32_t>{9, 14}));
        EXPECT_EQ(f.variable.type()->size(), 1);
        EXPECT_EQ(f.variable.readable(), true);
        EXPECT_FALSE(f.variable.writable().value_or(false));
        EXPECT_EQ(english(f.variable.help()->str()), "Contains the following states of quality: Good, Uncertain, Bad.");
    }
    EXPECT_EQ(*quality->help(), *limit->help());
    // The tables stand ready for every variable that carries a PA status.
    EXPECT_EQ(std::size(pastatus::kQuality), 25u);
    EXPECT_EQ(std::size(pastatus::kLimit), 4u);
}

TEST_F(PhysicalSpecific, TheManufacturerPageNamesItsEntriesByDefinition) {
    auto menu = filled<CDDMenu>(ddid::Tab_spec_parameter);
    // Access 1 is set, the label is cleared, and then the two-language label is given, in that
    // order.
    EXPECT_EQ(journal({"CDDMenu::put"}),
              (Lines{"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")",
                     "CDDMenu::putLabel(\"Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter\")"}));
    Lines entries;
    // Each entry names its definition and carries neither a description nor qualifications.
    for (const CDDMenuItem& e : menu->items()->items()) {
        entries.push_back(e.definition().getName().str());
        EXPECT_FALSE(e.description().has_value());
        EXPECT_TRUE(e.qualifications().empty());
    }
    // Nine entries in this order. Two of them are standard items, std_V6H1 and std_V6H6, rather
    // than physical-block variables.
    EXPECT_EQ(entries, (Lines{"phys_matrix_error_code", "phys_matrix_last_error_code", "phys_matrix_device_software_nr",
                              "std_V6H1", "phys_pa_select_second_cyc_val", "phys_pa_select_v0h0", "std_V6H6",
                              "phys_pa_profile_rev", "phys_bus_address"}));
    // The standard entries are also checked by id, so a name that resolves to another definition
    // fails.
    EXPECT_EQ(menu->items()->items()[3].definition().getID(), ddid::std_V6H1);
    EXPECT_EQ(menu->items()->items()[6].definition().getID(), ddid::std_V6H6);
}

TEST_F(PhysicalSpecific, UnitToBusVariables) {
    auto device = filled<CDDVariable>(ddid::phys_pa_set_unit_to_bus);
    // Only the clearing label call is made, and no help is set at all, unlike the manufacturer
    // variables, which get two help calls.
    EXPECT_EQ(journal({"CDDVariable::putLabel", "CDDVariable::putHelp"}), Lines{"CDDVariable::putLabel(\"\")"});
    EXPECT_EQ(device->classes().setCodes(), std::vector<std::int32_t>{14});
    EXPECT_EQ(rowsOf(*device), (Lines{"0", "1"}));
    // Row 1's description is the bare text "1".
    EXPECT_EQ(device->type()->enumerators().items()[1].description(), CStrPP("1"));
    EXPECT_EQ(*device->type()->maxEnumIndex(), 1);
    EXPECT_FALSE(device->writable().value_or(false));

    struct Fact {
        std::int32_t id;
        const char* method;
    };
    // Each switch variable is paired with the post-edit method it must name.
    for (const Fact& f : {Fact{ddid::phys_pa_set_unit_to_bus_offline, "set_unit_to_bus_offline_post_edit"},
                          Fact{ddid::phys_pa_set_unit_to_bus_online, "set_unit_to_bus_online_post_edit"}}) {
        auto v = filled<CDDVariable>(f.id);
        EXPECT_EQ(*v->label(), CStrPP("V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit"));
        EXPECT_EQ(journal({"CDDVariable::putHelp"}).size(), 2u);
        // The switch variables carry class 12, while the device variable above carries 14.
        EXPECT_EQ(v->classes().setCodes(), std::vector<std::int32_t>{12});
        ASSERT_EQ(v->type()->enumerators().items().size(), 1u);
        EXPECT_EQ(v->type()->enumerators().items()[0].value(), 1);
        EXPECT_EQ(v->type()->enumerators().items()[0].description(), CStrPP("confirm|de|Best\xE4tigen"));
        // Unlike the other checks, writable must be set to true, not merely default to it.
        EXPECT_EQ(v->writable(), true);
        // ASSERTs guard the dereference and index that follow.
        ASSERT_TRUE(v->postEditActions());
        ASSERT_EQ(v->postEditActions()->items().size(), 1u);
        EXPECT_EQ(v->postEditActions()->items()[0].getName().str(), f.method);
        // The action list follows the handling.
        const Lines tail = journal({"CDDVariable::putHandling", "CDDVariable::setPostEditActions"});
        EXPECT_EQ(tail.back().rfind("CDDVariable::setPostEditActions", 0), 0u);
    }
}

TEST_F(PhysicalSpecific, UnitToBusMethodsSetClassLabelThenAccess) {
    // The offline method gets access 1 and the online method access 0. The rest of the calls are
    // identical.
    for (const auto& [id, access] : {std::pair<std::int32_t, int>{ddid::set_unit_to_bus_offline_post_edit, 1},
                                     std::pair<std::int32_t, int>{ddid::set_unit_to_bus_online_post_edit, 0}}) {
        auto method = filled<CDDMethod>(id);
        // The filter keeps every CDDMethod call and only the one class-info call that sets 14 to
        // true. The order must be class, label, access, validity.
        EXPECT_EQ(journal({"CDDMethod::", "CDDMethodClass::putClassInfo(14,true)"}),
                  (Lines{"CDDMethodClass::putClassInfo(14,true)",
                         "CDDMethod::putLabel(\"V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit\")",
                         "CDDMethod::putAccess(" + std::to_string(access) + ")", "CDDMethod::putValidity(true)"}))
            << id;
        EXPECT_EQ(method->classes().setCodes(), std::vector<std::int32_t>{14});
    }
}

TEST_F(PhysicalSpecific, OfflineSwitchCopiesTheUnitByLinearisationType) {
    set(ddid::trans1_sensor_unit, CDDCommonVariant(1137));
    set(ddid::trans1_primary_value_unit, CDDCommonVariant(1342));
    set(ddid::func1_AI_pv_lower_range_value, CDDCommonVariant(-0.25f));
    set(ddid::func1_AI_pv_upper_range_value, CDDCommonVariant(12.5f));
    struct Case {
        std::int32_t linType;
        const char* unit;  // the variable the unit comes from
        const char* code;
    };
    // Linearisation type 0 takes the sensor unit; -1 and 1 both take the primary value unit. For
    // example, with type 0 the method reads trans1_sensor_unit as 1137 and writes 1137 to
    // func1_AI_out_unit.
    for (const Case& c : {Case{0, "trans1_sensor_unit", "1137"}, Case{-1, "trans1_primary_value_unit", "1342"},
                          Case{1, "trans1_primary_value_unit", "1342"}}) {
        set(ddid::trans1_lin_type, CDDCommonVariant(c.linType));
        // Cleared per case, so each transcript starts at bindRun. The values set above stay in
        // place across the cases.
        host.clearTranscript();
        EXPECT_EQ(run(ddid::set_unit_to_bus_offline_post_edit), 0);
        // The order is: read the type, read and write the unit, copy the lower range, copy the
        // upper range, then checkpoint and result. A case that read the wrong unit variable shows
        // here by name.
        EXPECT_EQ(transcript(),
                  (Lines{"bindRun(77,169 set_unit_to_bus_offline_post_edit,5)",
                         "getIntegerValue(trans1_lin_type)=" + std::to_string(c.linType),
                         std::string("getFloatValue(") + c.unit + ")=" + c.code,
                         std::string("putFloatValue(func1_AI_out_unit,") + c.code + ")=true",
                         "getFloatValue(func1_AI_pv_lower_range_value)=-0.25",
                         "putFloatValue(func1_AI_out_lower_range_value,-0.25)=true",
                         "getFloatValue(func1_AI_pv_upper_range_value)=12.5",
                         "putFloatValue(func1_AI_out_upper_range_value,12.5)=true", "bodyCheckpoint()",
                         "getResult()=0"}))
            << c.linType;
        // The unit is set as an integer variant but ends in the host as a float with the same
        // code.
        EXPECT_EQ(host.value("func1_AI_out_unit")->describe(), std::string("float:") + c.code);
    }
}

TEST_F(PhysicalSpecific, OnlineSwitchWithAnAbortAfterTheWrite) {
    const std::string write = "writeCommand(write_phys_pa_set_unit_to_bus)=0";
    const std::string readUnit = "readCommand(read_func1_AI_out_scale_2)=0";
    const std::string readRange = "readCommand(read_func1_AI_out_scale)=0";
    // abortAfter is given to the host script, noAbort is passed to run, result is run's return,
    // and after lists the transcript lines following bindRun.
    struct Case {
        std::int32_t abortAfter;
        bool noAbort;
        std::int32_t result;
        Lines after;  // the transcript after bindRun
    };
    // Without an abort, the write and both reads run, each followed by an abort check, and the
    // result is 0. An abort reported after the write ends the method: processAbort(0) and
    // putResult(-2) follow, and run returns -2. With noAbort, the same abort is reported at every
    // check, yet both reads still run and the result stays 0.
    const Case cases[] = {
        {0, false, 0,
         {write, "isAborted()=false", readUnit, "isAborted()=false", readRange, "isAborted()=false", "getResult()=0"}},
        {1, false, -2, {write, "isAborted()=true", "processAbort(0)", "putResult(-2)", "getResult()=-2"}},
        {1, true, 0,
         {write, "isAborted()=true", readUnit, "isAborted()=true", readRange, "isAborted()=true", "getResult()=0"}},
    };
    for (const Case& c : cases) {
        // The script setting stays on the host, so it is set per case and reset at the end of the
        // test.
        host.script().abortAfter = c.abortAfter;
        host.clearTranscript();
        EXPECT_EQ(run(ddid::set_unit_to_bus_online_post_edit, c.noAbort), c.result);
        // Each expected transcript is bindRun followed by the case's own lines.
        Lines expected = {"bindRun(77,171 set_unit_to_bus_online_post_edit,5)"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(transcript(), expected) << c.abortAfter << " " << c.noAbort;
    }
    host.script().abortAfter = 0;
}

TEST_F(PhysicalSpecific, UnitToBusWithAnAbortAtEachCancellableBuiltin) {
    // The three output values are given float zeroes before the offline method runs.
    for (std::int32_t id : {ddid::func1_AI_out_unit, ddid::func1_AI_out_lower_range_value,
                            ddid::func1_AI_out_upper_range_value})
        set(id, CDDCommonVariant(0.0f));
    // The offline switch has nothing cancellable: a pending abort goes unnoticed.
    sweepAborts(ddid::set_unit_to_bus_offline_post_edit, 0, 1);
    // An abort pending after the first builtin still leaves the offline result at 0. The setting
    // is cleared right after, so the online sweep starts without it.
    host.script().abortAfter = 1;
    EXPECT_EQ(run(ddid::set_unit_to_bus_offline_post_edit), 0);
    host.script().abortAfter = 0;
    sweepAborts(ddid::set_unit_to_bus_online_post_edit, 3, 0);
}

}  // namespace
