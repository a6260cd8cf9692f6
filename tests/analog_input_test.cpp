// The analog-input block through the calculation object: the display format
// by the own value and the decimal point, the limit chain and the hysteresis
// default, the OUT and simulation status by target mode and quality, the
// pages with member entries, and the hysteresis and status-limit methods as
// transcripts on the recording host.
#include <cmath>
#include <limits>
#include <optional>

#include "module_fixture.h"
#include "pa_status.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;
using Values = std::vector<std::int64_t>;

// Prefix of a journal line that asks for a current value through handle 77. reads() cuts it and
// the closing parenthesis off, so "sink.getCurrentValue(77,func1_AI_target_mode)" becomes
// "func1_AI_target_mode".
const std::string kAsk = "sink.getCurrentValue(77,";

// An absent text becomes "none", so an absent help and a help of one blank or of "" compare as
// different strings.
std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : "none"; }

class AnalogInput : public ModuleTest {
protected:
    // The variables whose current values a request read, in order.
    static Lines reads() {
        Lines out;
        for (const std::string& line : journal("sink.getCurrentValue"))
            out.push_back(line.substr(kAsk.size(), line.size() - kAsk.size() - 1));
        return out;
    }
    // The enumerator values are kept in the type's order, so comparisons check the order as well
    // as the set.
    static Values rows(const CDDVariable& v) {
        Values out;
        for (const CDDEnumerator& e : v.type()->enumerators().items()) out.push_back(e.value());
        return out;
    }
    static std::string displayFormat(const CDDVariable& v) {
        return v.type()->displayFormat() ? v.type()->displayFormat()->str() : "none";
    }
    // A set list with no entries yields an empty result. "no list" appears only when
    // setPostEditActions was never called, so the two cases stay apart.
    static Lines postEdit() {
        Lines out;
        for (const std::string& line : journal("CDDDefinitionList::Add")) out.push_back(line);
        if (ddtest::count("CDDVariable::setPostEditActions") == 0) out.push_back("no list");
        return out;
    }
    // The handling set after the reset.
    static Lines lastHandling() {
        Lines out;
        // Only putHandling calls carrying true are kept. kWriteThenRead therefore means flags 0
        // and 1 were both set, in that order, and kReadOnly means only flag 1 was set.
        for (const std::string& line : journal("CDDVariable::putHandling"))
            if (line.find("true") != std::string::npos) out.push_back(line);
        return out;
    }
    const Lines kWriteThenRead = {"CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"};
    const Lines kReadOnly = {"CDDVariable::putHandling(1,true)"};
    // An absent readable or writable flag counts as false, so the result is "RW", "R", "W" or "".
    static std::string handling(const CDDVariable& v) {
        return std::string(v.readable().value_or(false) ? "R" : "") + (v.writable().value_or(false) ? "W" : "");
    }
    // Sets the four alarm limits, which bound one another in the chain tested below.
    void setLimits(double hiHi, double hi, double lo, double loLo) {
        set(ddid::func1_AI_hi_hi_lim, CDDCommonVariant(hiHi));
        set(ddid::func1_AI_hi_lim, CDDCommonVariant(hi));
        set(ddid::func1_AI_lo_lim, CDDCommonVariant(lo));
        set(ddid::func1_AI_lo_lo_lim, CDDCommonVariant(loLo));
    }
};

// Rows whose facts a reader would not guess: kinds of defaults and bounds,
// bounds beside a default, the time stamp without numeric attributes.
TEST_F(AnalogInput, TellingRows) {
    struct Row {
        std::int32_t id;
        const char* shape;
    };
    // Each shape is the full attribute description that shape() renders after the calculation. For
    // example, the permitted mode has maxBits 0x0 beside its bit rows, and the time stamp has a
    // type but no scale, format or range.
    const Row rows[] = {
        {ddid::func1_AI_blk_profile_rev,
         "class 14 type 4 size 2 maxEnum 0 default int:768 rows 602,603,604,605,606,607,608,609,610,611,768 read"},
        {ddid::func1_AI_pv_ftime,
         "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges 0 default int:1 read write"},
        {ddid::func1_AI_permitted_mode, "class 14 type 5 size 1 maxBits 0x0 default int:8 rows 0x8,0x10,0x80 read"},
        {ddid::func1_AI_disabled_state_alarm_sum,
         "class 9 class 14 type 5 size 2 maxBits 0x8000 rows 0x200,0x400,0x800,0x1000,0x8000 read"},
        {ddid::func1_AI_FSafeValue,
         "class 14 type 0 scale 1 display \"%G\" edit \"%G\" ranges -1 default int:0 read write"},
        {ddid::func1_AI_lo_alm_time_stamp, "class 9 class 14 type 18 read"},
        {ddid::func1_AI_hi_alm_state, "class 9 class 14 type 4 size 1 maxEnum 0 default int:0 rows 0,1 read"},
    };
    for (const Row& r : rows) {
        calculate<CDDVariable>(r.id);
        // On a mismatch, the variable's name is printed to point at the failing row.
        EXPECT_EQ(shape(), r.shape) << calc.definition(r.id)->getName().str();
    }
    // The filter time keeps a double minimum beside an integer maximum.
    calculate<CDDVariable>(ddid::func1_AI_pv_ftime);
    // The journal keeps call order across the listed names. The minimum is a double and the
    // maximum an int, and putConstantUnit is called twice, first with "" and then with "s".
    EXPECT_EQ(journal({"CDDType::putMinValues", "CDDType::putMaxValues", "CDDVariable::putConstantUnit"}),
              (Lines{"CDDType::putMinValues(0,double:0)", "CDDType::putMaxValues(0,int:300)",
                     "CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"s\")"}));
    // The unacknowledged flags' help is one blank.
    EXPECT_EQ(text(calculate<CDDVariable>(ddid::func1_AI_hi_hi_alm_unacknowledged)->help()), " ");
}

// The format follows the own value beyond +-999999999, then the decimal
// point; the own value is read a second time only when it is not above.
TEST_F(AnalogInput, DisplayFormatByOwnValueAndDecimalPoint) {
    struct Case {
        CDDCommonVariant value;
        int decimalPoint;
        const char* format;
        std::size_t ownReads;
    };
    // 999999999 and -999999999 themselves take the fixed format ".Nf", so the switch needs a value
    // strictly beyond them. 2e9 gives ".3g" with a single own read, and -2e9 gives ".1g" with two.
    // Decimal points 8 and -1 give the widths "7.4f" and "8.4g".
    const Case cases[] = {
        {1234.5, 2, ".2f", 2},      {2e9, 2, ".3g", 1},       {-2e9, 0, ".1g", 2},
        {999999999, 7, ".7f", 2},   {999999999.0, 7, ".7f", 2}, {-999999999, 3, ".3f", 2},
        {0, 8, "7.4f", 2},          {2e9, -1, "8.4g", 1},
    };
    // The three variables must follow one format rule, and each reads the decimal point exactly
    // once.
    for (std::int32_t id : {ddid::func1_AI_out_value, ddid::func1_AI_hi_lim, ddid::func1_AI_alarm_hys}) {
        const std::string self = calc.definition(id)->getName().str();
        for (const Case& c : cases) {
            set(id, c.value);
            set(ddid::func1_AI_out_decimal_point, CDDCommonVariant(c.decimalPoint));
            auto v = calculate<CDDVariable>(id);
            EXPECT_EQ(displayFormat(*v), c.format) << self << " " << c.value.describe() << " " << c.decimalPoint;
            EXPECT_EQ(v->type()->editFormat()->str(), "%G") << self;
            const Lines r = reads();
            // Reads are counted by the variable's own name, since the decimal point is read too.
            EXPECT_EQ(static_cast<std::size_t>(std::count(r.begin(), r.end(), self)), c.ownReads) << self;
            EXPECT_EQ(std::count(r.begin(), r.end(), "func1_AI_out_decimal_point"), 1) << self;
        }
    }
}

TEST_F(AnalogInput, LimitChainEndsAtTheNeighboursAndTheDoubleBound) {
    // With hi-hi 100, hi 50, lo -50 and lo-lo -100, each limit is bounded by its neighbours.
    setLimits(100, 50, -50, -100);
    for (std::int32_t id : {ddid::func1_AI_alarm_hys, ddid::func1_AI_hi_hi_lim, ddid::func1_AI_lo_lim,
                            ddid::func1_AI_lo_lo_lim}) {
        calculate<CDDVariable>(id);
        // All four variables, and hi_lim below, carry the same single post-edit method.
        EXPECT_EQ(postEdit(), Lines{"CDDDefinitionList::Add(\"method_check_func1_AI_alarm_hys\",-1,-1)"}) << id;
    }
    calculate<CDDVariable>(ddid::func1_AI_hi_lim);
    // hi_lim takes hi-hi (100) as its maximum and lo (-50) as its minimum, with the maximum set
    // first.
    EXPECT_EQ(journal({"CDDType::putMaxValues", "CDDType::putMinValues"}),
              (Lines{"CDDType::putMaxValues(0,double:100)", "CDDType::putMinValues(0,double:-50)"}));
    EXPECT_EQ(postEdit(), Lines{"CDDDefinitionList::Add(\"method_check_func1_AI_alarm_hys\",-1,-1)"});

    auto hiHi = calculate<CDDVariable>(ddid::func1_AI_hi_hi_lim);
    EXPECT_EQ(journal("CDDType::putMinValues"), Lines{"CDDType::putMinValues(0,double:50)"});
    // hi-hi has hi (50) below it and no upper neighbour, so its maximum is the double literal
    // 3.4e38. The next check keeps that value apart from the float maximum.
    ASSERT_EQ(hiHi->type()->maxValues().count(0), 1u);
    const CDDCommonVariant& max = hiHi->type()->maxValues().at(0);
    EXPECT_EQ(max.kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(max.getDouble(), 3.4e38);
    EXPECT_NE(max.getDouble(), static_cast<double>(std::numeric_limits<float>::max()));

    // A minimum above the maximum passes as it stands.
    setLimits(100, 50, 200, -100);
    calculate<CDDVariable>(ddid::func1_AI_hi_lim);
    EXPECT_EQ(journal({"CDDType::putMaxValues", "CDDType::putMinValues"}),
              (Lines{"CDDType::putMaxValues(0,double:100)", "CDDType::putMinValues(0,double:200)"}));
}

TEST_F(AnalogInput, HysteresisDefaultIsAHundredthOfTheOutputSpan) {
    struct Case {
        CDDCommonVariant upper, lower;
        const char* defaultValue;
    };
    // The default is (upper - lower) / 100. For example, 100 and -100 give 200 / 100 = 2. 3e38f is
    // not exactly 3e38 as a float, which yields 6.000000010995512e+36. The integers 300 and 100
    // give int 2, and the spread of 4e9 from ±2e9 stays a double 4e+07.
    const Case cases[] = {
        {100.0, -100.0, "double:2"},
        {CDDCommonVariant(3e38f), CDDCommonVariant(-3e38f), "double:6.000000010995512e+36"},
        {3e38, -3e38, "double:6e+36"},
        {2000000000, -2000000000, "double:4e+07"},  // integral operands without wrap-around
        {300, 100, "int:2"},
    };
    for (const Case& c : cases) {
        set(ddid::func1_AI_out_upper_range_value, c.upper);
        set(ddid::func1_AI_out_lower_range_value, c.lower);
        auto v = calculate<CDDVariable>(ddid::func1_AI_alarm_hys);
        ASSERT_TRUE(v->type()->defaultValue().has_value());
        EXPECT_EQ(v->type()->defaultValue()->describe(), c.defaultValue) << c.upper.describe();
        const Lines r = reads();
        // The lower range value is read before the upper one.
        EXPECT_EQ(Lines(r.begin(), r.begin() + 2),
                  (Lines{"func1_AI_out_lower_range_value", "func1_AI_out_upper_range_value"}));
    }
}

// Target mode 16 (MAN) makes the three OUT variables writable and names the
// status method; any other mode leaves them readable, with an empty list.
TEST_F(AnalogInput, OutputByTargetMode) {
    struct Case {
        int mode;
        const char* handling;
        std::size_t qualityRows;
        bool method;
    };
    // Mode 16 drops the quality rows 2 and 5, leaving 33 of 35.
    for (const Case& c : {Case{16, "RW", 33, true}, Case{8, "R", 35, false}, Case{128, "R", 35, false}}) {
        set(ddid::func1_AI_target_mode, CDDCommonVariant(c.mode));
        set(ddid::func1_AI_out_status_quality, CDDCommonVariant(41));
        const Lines method = c.method ? Lines{"CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)"} : Lines{};

        auto value = calculate<CDDVariable>(ddid::func1_AI_out_value);
        EXPECT_EQ(handling(*value), c.handling) << c.mode;
        // The OUT value never gets a post-edit list, even in mode 16.
        EXPECT_EQ(postEdit(), Lines{"no list"});
        EXPECT_EQ(lastHandling(), c.mode == 16 ? kWriteThenRead : kReadOnly);

        auto quality = calculate<CDDVariable>(ddid::func1_AI_out_status_quality);
        EXPECT_EQ(handling(*quality), c.handling) << c.mode;
        EXPECT_EQ(rows(*quality).size(), c.qualityRows) << c.mode;
        EXPECT_EQ(postEdit(), method) << c.mode;
        // The quality variable reads the target mode three times per calculation.
        EXPECT_EQ(reads(), Lines(3, "func1_AI_target_mode"));
        EXPECT_EQ(quality->type()->defaultValue()->describe(), "int:0");
        EXPECT_EQ(lastHandling(), c.mode == 16 ? kWriteThenRead : kReadOnly);

        auto limit = calculate<CDDVariable>(ddid::func1_AI_out_status_limit);
        EXPECT_EQ(handling(*limit), c.handling) << c.mode;
        EXPECT_EQ(postEdit(), method) << c.mode;
        EXPECT_EQ(lastHandling(), c.mode == 16 ? kWriteThenRead : kReadOnly);
        // The actions come before the handling.
        const Lines calls = journal({"CDDVariable::setPostEditActions", "CDDVariable::putHandling"});
        // The post-edit actions are set before any handling call.
        EXPECT_EQ(calls.front().substr(0, 32), "CDDVariable::setPostEditActions(");
    }
}

TEST_F(AnalogInput, OutQualityRowsAreThePaStatusRowsWithTheFurtherOnes) {
    set(ddid::func1_AI_target_mode, CDDCommonVariant(8));
    auto all = calculate<CDDVariable>(ddid::func1_AI_out_status_quality);
    // The 35 rows in their offered order: the PA status quality rows plus further ones, with 48 at
    // index 9 right after 41 at index 8.
    const Values expected = {32, 33, 34, 35, 36, 37, 38, 40, 41, 48, 49, 50, 51, 53, 54, 56, 57,
                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 0,  1,  2,  3,  4,  5,  6,  7};
    EXPECT_EQ(rows(*all), expected);
    const auto& items = all->type()->enumerators().items();
    // Every PA status row keeps its text; 48 reads like 41.
    for (const family::EnumRow& pa : pastatus::kQuality) {
        const auto row = std::find_if(items.begin(), items.end(), [&](const CDDEnumerator& e) { return e.value() == pa.value; });
        ASSERT_NE(row, items.end());
        EXPECT_EQ(row->description().str(), pa.description);
    }
    EXPECT_EQ(items[9].description().str(), items[8].description().str());

    set(ddid::func1_AI_target_mode, CDDCommonVariant(16));
    // Mode 16 removes exactly 2 and 5 and keeps the order of the rest, which gives the 33 rows
    // expected above.
    Values manual = expected;
    manual.erase(std::remove_if(manual.begin(), manual.end(), [](std::int64_t v) { return v == 2 || v == 5; }),
                 manual.end());
    EXPECT_EQ(rows(*calculate<CDDVariable>(ddid::func1_AI_out_status_quality)), manual);
}

// The limit offers OK and "value constant" for a good quality (32, or 48
// read a second time), all four otherwise; the OUT limit then reads the
// target mode twice.
TEST_F(AnalogInput, StatusLimitRowsByQuality) {
    struct Case {
        int quality;
        Values rows;
        std::size_t qualityReads;
    };
    const Case cases[] = {{32, {0, 3}, 1}, {48, {0, 3}, 2}, {41, {0, 1, 2, 3}, 2}, {24, {0, 1, 2, 3}, 2}};
    set(ddid::func1_AI_target_mode, CDDCommonVariant(16));
    for (const Case& c : cases) {
        set(ddid::func1_AI_out_status_quality, CDDCommonVariant(c.quality));
        auto out = calculate<CDDVariable>(ddid::func1_AI_out_status_limit);
        EXPECT_EQ(rows(*out), c.rows) << c.quality;
        // The quality is read once for 32 and twice otherwise, and the target mode is then read
        // twice.
        Lines expected(c.qualityReads, "func1_AI_out_status_quality");
        expected.insert(expected.end(), 2, "func1_AI_target_mode");
        EXPECT_EQ(reads(), expected) << c.quality;
        EXPECT_FALSE(out->type()->defaultValue().has_value());

        set(ddid::func1_AI_simulate_status_quality, CDDCommonVariant(c.quality));
        auto simulated = calculate<CDDVariable>(ddid::func1_AI_simulate_status_limit);
        // The simulated limit offers the same rows but reads only its own quality, never the
        // target mode. It names the status method in every case.
        EXPECT_EQ(rows(*simulated), c.rows) << c.quality;
        EXPECT_EQ(reads(), Lines(c.qualityReads, "func1_AI_simulate_status_quality"));
        EXPECT_EQ(postEdit(), Lines{"CDDDefinitionList::Add(\"method_set_status_limit_1\",-1,-1)"});
    }
}

TEST_F(AnalogInput, SimulatedQualityOffersNoRowTwoOrFive) {
    auto v = calculate<CDDVariable>(ddid::func1_AI_simulate_status_quality);
    // The simulated quality has no mode dependence: a fixed 23 rows without 2, 5 or the codes from
    // 24 up to 31, and no value read at all.
    EXPECT_EQ(rows(*v), (Values{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 3, 4, 6, 7}));
    EXPECT_TRUE(reads().empty());
}

// Member entries resolve through the module's own collections.
TEST_F(AnalogInput, AlarmOverviewShowsTheBlankCollectionsMembers) {
    keepModuleCollections();
    // The live-object count is taken before the menu so the check after reset shows the menu
    // released everything it built.
    const std::int64_t live = CDDPersistent::liveObjects();
    auto menu = calculate<CDDMenu>(ddid::Page_alarm_overview_func1);
    const auto& entries = menu->items()->items();
    ASSERT_EQ(entries.size(), 12u);
    const std::int32_t shown[] = {ddid::func1_AI_hi_hi_lim,       ddid::func1_AI_hi_lim,
                                  ddid::func1_AI_lo_lim,          ddid::func1_AI_lo_lo_lim,
                                  ddid::func1_AI_hi_hi_alm_state, ddid::func1_AI_hi_alm_state,
                                  ddid::func1_AI_lo_alm_state,    ddid::func1_AI_lo_lo_alm_state,
                                  ddid::func1_AI_hi_hi_alm_value, ddid::func1_AI_hi_alm_value,
                                  ddid::func1_AI_lo_alm_value,    ddid::func1_AI_lo_lo_alm_value};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(entries[k].definition().getID(), shown[k]) << k;
        // The first four entries, the limits, carry qualification 1 and no description or help.
        // The eight others have a description and an empty help.
        EXPECT_EQ(entries[k].qualifications().count(1) == 1, k < 4) << k;
        EXPECT_EQ(text(entries[k].description()) == "none", k < 4) << k;
        EXPECT_EQ(text(entries[k].help()), k < 4 ? "none" : "") << k;
    }
    EXPECT_EQ(text(entries[4].description()).substr(0, 25), "Status Upper Limit Alarm ");
    EXPECT_EQ(text(entries[11].description()).substr(0, 25), "Output Value Lower Alarm ");
    Lines perEntry;
    // Each of the eight non-limit entries resolves its member through a collection, member,
    // collection sequence. The member call is cut to 24 characters so its further arguments are
    // not compared.
    for (int k = 0; k < 8; ++k)
        perEntry.insert(perEntry.end(), {"sink.getCollectionObject(77)", "sink.getMemberObject(77,",
                                         "sink.getCollectionObject(77)"});
    Lines calls;
    for (const std::string& line : journal("sink."))
        calls.push_back(line.rfind("sink.getMemberObject", 0) == 0 ? line.substr(0, 24) : line);
    EXPECT_EQ(calls, perEntry);
    EXPECT_EQ(count("CDDMenu::putHelp"), 2u);
    menu.reset();
    EXPECT_EQ(CDDPersistent::liveObjects(), live);
}

TEST_F(AnalogInput, OutputGroupShowsTheShortCollectionsAlarmSum) {
    keepModuleCollections();
    auto menu = calculate<CDDMenu>(ddid::Group_display_func1_out);
    const auto& entries = menu->items()->items();
    ASSERT_EQ(entries.size(), 4u);
    // The fourth entry is the alarm sum reached through the short collection, with its own
    // description.
    EXPECT_EQ(entries[3].definition().getID(), ddid::func1_AI_current_state_alarm_sum);
    EXPECT_EQ(text(entries[3].description()).substr(0, 15), "Alarm Summary  ");
    // Menus without help make no help call.
    EXPECT_EQ(count("CDDMenu::putHelp"), 0u);
}

TEST_F(AnalogInput, MaintenanceViewQualifiesTheVariablesOfTheSpecialistView) {
    auto specialist = calculate<CDDMenu>(ddid::Tab_s_func1_limits);
    auto maintenance = calculate<CDDMenu>(ddid::Tab_m_func1_limits);
    const auto& s = specialist->items()->items();
    const auto& m = maintenance->items()->items();
    // The two tabs list the same variables in the same order; only the maintenance tab adds
    // qualification 1 to each.
    ASSERT_EQ(s.size(), m.size());
    for (std::size_t k = 0; k < s.size(); ++k) {
        EXPECT_EQ(s[k].definition().getID(), m[k].definition().getID());
        EXPECT_FALSE(s[k].qualifications().count(1));
        EXPECT_TRUE(m[k].qualifications().count(1));
    }
    auto view = calculate<CDDMenu>(ddid::Tab_m_func1);
    const auto& v = view->items()->items();
    EXPECT_FALSE(v[0].qualifications().count(1));  // the static revision
    EXPECT_TRUE(v[1].qualifications().count(1));
    // The maintenance tab embeds the specialist batch tab at index 4 and its own limits tab at
    // index 7.
    EXPECT_EQ(v[4].definition().getID(), ddid::Tab_s_func1_batch);
    EXPECT_EQ(v[7].definition().getID(), ddid::Tab_m_func1_limits);
}

class HysteresisCheck : public AnalogInput {
protected:
    Lines runWith(float hiHi, float loLo, float hyst) {
        set(ddid::func1_AI_hi_hi_lim, CDDCommonVariant(hiHi));
        set(ddid::func1_AI_lo_lo_lim, CDDCommonVariant(loLo));
        set(ddid::func1_AI_alarm_hys, CDDCommonVariant(hyst));
        host.clearTranscript();
        run(ddid::method_check_func1_AI_alarm_hys);
        Lines out;
        for (const std::string& line : transcript())
            if (line.rfind("bindRun", 0) != 0 && line.rfind("getResult", 0) != 0) out.push_back(line);
        return out;
    }
    static Lines writes(const Lines& lines) {
        Lines out;
        for (const std::string& line : lines)
            if (line.rfind("putFloatValue", 0) == 0) out.push_back(line);
        return out;
    }
    static const std::string& reading(std::size_t k) {
        // A run that writes nothing makes exactly these three reads, in this order.
        static const Lines kReads = {"getFloatValue(func1_AI_hi_hi_lim)", "getFloatValue(func1_AI_lo_lo_lim)",
                                     "getFloatValue(func1_AI_alarm_hys)"};
        return kReads[k];
    }
};

TEST_F(HysteresisCheck, InvalidHysteresisBecomesFivePercentOfTheDistance) {
    // The distance is 200, so 250 is invalid and replaced by 5 % of 200, that is 10. The write is
    // followed by the item-id lookups 226 and 256 and then an acknowledge message.
    const Lines lines = runWith(100, -100, 250);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "putFloatValue(func1_AI_alarm_hys,10)=true");
    EXPECT_EQ(lines[4], "getItemId(func1_AI_alarm_hys)=226");
    EXPECT_EQ(lines[5], "isAborted()=false");
    EXPECT_EQ(lines[6], "getItemId(func1_AI_out_unit)=256");
    EXPECT_EQ(lines[8], "putLocalVariables({hi_hi_lim=float:100,lo_lo_lim=float:-100,hyst=float:250,"
                        "hyst_new=float:10,fDiff=float:200,var_id=longs:[226,256]})");
    EXPECT_EQ(lines[9].substr(0, 30), "acknowledge(\"The error signal ");
    EXPECT_EQ(lines[10], "isAborted()=false");
}

TEST_F(HysteresisCheck, ReplacementsByLimitsAndHysteresis) {
    struct Case {
        float hiHi, loLo, hyst;
        const char* written;  // null: nothing
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {100, -100, 0, nullptr},       // 0 with a positive distance is valid
        {-100, 100, 250, "10"},        // the distance is absolute
        {100, -100, 200, "10"},        // equal to the distance is invalid
        {20, 20, 0, "0"},              // equal limits: always replaced, by 0
        {3.4e38f, -3.4e38f, -1, "3.4e+37"},  // the float distance overflows: the double one is taken
        {3.4e38f, -3.4e38f, 1e30f, nullptr},
        {inf, -100, -1, nullptr},      // a limit that is no number leaves the hysteresis alone
        {100, std::nanf(""), -1, nullptr},
    };
    for (const Case& c : cases) {
        const Lines lines = runWith(c.hiHi, c.loLo, c.hyst);
        EXPECT_EQ(writes(lines), c.written ? Lines{std::string("putFloatValue(func1_AI_alarm_hys,") + c.written + ")=true"}
                                           : Lines{})
            << c.hiHi << " " << c.loLo << " " << c.hyst;
        // Without a write, the method stops after its three reads.
        if (!c.written) {
            EXPECT_EQ(lines.size(), 3u);
            for (std::size_t k = 0; k < 3 && k < lines.size(); ++k) EXPECT_EQ(lines[k].substr(0, lines[k].find('=')), reading(k));
        }
    }
    // The replacement is a finite float.
    runWith(3.4e38f, -3.4e38f, -1);
    const CDDCommonVariant* hyst = host.value("func1_AI_alarm_hys");
    ASSERT_NE(hyst, nullptr);
    EXPECT_TRUE(std::isfinite(hyst->getFloat()));
    // The double distance is 6.8e38, and 5 % of it is 3.4e37, which still fits a float.
    EXPECT_NEAR(hyst->getDouble(), 3.4e37, 1e32);
}

TEST_F(HysteresisCheck, AbortAtEachCancellableBuiltinKeepsTheWrite) {
    // Equal limits: the hysteresis written (0) is invalid again on the next run.
    set(ddid::func1_AI_hi_hi_lim, CDDCommonVariant(20.0f));
    set(ddid::func1_AI_lo_lo_lim, CDDCommonVariant(20.0f));
    set(ddid::func1_AI_alarm_hys, CDDCommonVariant(0.0f));
    sweepAborts(ddid::method_check_func1_AI_alarm_hys, 3, 0);
    set(ddid::func1_AI_hi_hi_lim, CDDCommonVariant(100.0f));
    set(ddid::func1_AI_lo_lo_lim, CDDCommonVariant(-100.0f));
    // Each k aborts at a later cancellable built-in. run returns -2 every time, yet the hysteresis
    // already holds 10, so the write comes before all three.
    for (std::int32_t k = 1; k <= 3; ++k) {
        set(ddid::func1_AI_alarm_hys, CDDCommonVariant(250.0f));
        host.script().abortAfter = k;
        host.clearTranscript();
        EXPECT_EQ(run(ddid::method_check_func1_AI_alarm_hys), -2);
        EXPECT_EQ(host.value("func1_AI_alarm_hys")->getDouble(), 10.0) << k;
    }
    host.script().abortAfter = 0;
}

class StatusLimit : public AnalogInput {};

TEST_F(StatusLimit, WritesTheLimitOfAGoodStatus) {
    struct Case {
        int simulatedQuality, mode, outQuality;
        Lines writes;
    };
    // A good simulated quality (48 or 32) writes limit 0 to the simulated limit. The OUT limit is
    // written only in mode 16 with a good OUT quality (32 or 48). Quality 41 writes nothing.
    const Case cases[] = {
        {48, 8, 32, {"putIntegerValue(func1_AI_simulate_status_limit,0)=true"}},
        {16, 16, 32, {"putIntegerValue(func1_AI_out_status_limit,0)=true"}},
        {32, 16, 48,
         {"putIntegerValue(func1_AI_simulate_status_limit,0)=true", "putIntegerValue(func1_AI_out_status_limit,0)=true"}},
        {16, 16, 41, {}},
    };
    for (const Case& c : cases) {
        set(ddid::func1_AI_simulate_status_quality, CDDCommonVariant(c.simulatedQuality));
        set(ddid::func1_AI_target_mode, CDDCommonVariant(c.mode));
        set(ddid::func1_AI_out_status_quality, CDDCommonVariant(c.outQuality));
        host.clearTranscript();
        run(ddid::method_set_status_limit_1);
        Lines writes, gets;
        for (const std::string& line : transcript()) {
            if (line.rfind("putIntegerValue", 0) == 0) writes.push_back(line);
            if (line.rfind("getIntegerValue", 0) == 0) gets.push_back(line.substr(0, line.find('=')));
        }
        EXPECT_EQ(writes, c.writes) << c.simulatedQuality << " " << c.mode << " " << c.outQuality;
        // All three values are read on every run, in this order, whatever the case.
        EXPECT_EQ(gets, (Lines{"getIntegerValue(func1_AI_simulate_status_quality)",
                               "getIntegerValue(func1_AI_target_mode)", "getIntegerValue(func1_AI_out_status_quality)"}));
    }
    sweepAborts(ddid::method_set_status_limit_1, 0, 0);
}

TEST_F(AnalogInput, MethodsAreOrderBWithoutLabel) {
    for (std::int32_t id : {ddid::method_check_func1_AI_alarm_hys, ddid::method_set_status_limit_1}) {
        calculate<CDDMethod>(id);
        // Both methods get an empty label, access 1 and class info 2, and make no help call.
        EXPECT_EQ(journal({"CDDMethod::putLabel", "CDDMethod::putAccess", "CDDMethodClass::putClassInfo(2,true)"}),
                  (Lines{"CDDMethod::putLabel(\"\")", "CDDMethod::putAccess(1)", "CDDMethodClass::putClassInfo(2,true)"}))
            << id;
        EXPECT_EQ(count("CDDMethod::putHelp"), 0u);
    }
}

}  // namespace
