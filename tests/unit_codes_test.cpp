/*
 * Checks the unit code tables and the enumerator rows that the module offers for the unit
 * variables. Helpers read a variable's enumerator list, either the fixed one or one chosen by
 * branch, and split a multilingual text into its English lead and tagged segments. They also map a
 * code to its expected language tags through inclusive code ranges. The tests pin down list
 * contents and order, that every row carries the unit table's symbol and long name, that texts are
 * single-byte and well formed, and the per-tag counts. A compile-time check builds rows of another
 * struct shape from the same code list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "item_ids.h"
#include "row_index.h"
#include "unit_codes.h"

namespace {

using family::EnumRow;
using unitcodes::unitText;

// The rows the module offers, read from the rows of the unit variables.
using RowList = std::vector<EnumRow>;

// When the variable's enumerator choice has a table of lists, branch indexes into it without a
// bounds check. Otherwise the fixed list is used and branch is ignored. The returned copy holds
// list.count rows starting at list.rows.
RowList rowsOf(std::int32_t variable, std::size_t branch = 0) {
    const family::Chosen<family::EnumList>& lists = family::variableRow(variable)->enumerators;
    const family::EnumList& list = lists.table ? lists.table[branch] : lists.fixed;
    return RowList(list.rows, list.rows + list.count);
}

// The output unit variable has a single fixed list, so the default branch 0 is never used as an
// index.
RowList engineeringUnitRows() { return rowsOf(ddid::func1_AI_out_unit); }
RowList pressureUnitRows() { return rowsOf(ddid::trans1_sensor_unit); }
// The primary-value unit's lists by linearisation type: pressure, flow
// (square root), level (level linear), volume and mass (lying cylinder).
RowList flowUnitRows() { return rowsOf(ddid::trans1_primary_value_unit, 1); }
// Branch 2 is level linear and branch 3 is lying cylinder, as the comment above lists.
RowList levelUnitRows() { return rowsOf(ddid::trans1_primary_value_unit, 2); }
RowList volumeMassUnitRows() { return rowsOf(ddid::trans1_primary_value_unit, 3); }

// Keeps row order, so comparisons against expected vectors also check the order.
std::vector<std::int32_t> valuesOf(const RowList& rows) {
    std::vector<std::int32_t> values;
    for (const EnumRow& row : rows) values.push_back(row.value);
    return values;
}

// Linear search over the row values; it is true when any row carries the code.
bool holds(const RowList& rows, std::int32_t code) {
    const auto values = valuesOf(rows);
    return std::find(values.begin(), values.end(), code) != values.end();
}

// A multilingual text taken apart: the tags of its further segments in order
// ("de,fr,it,es"), or an error when a tag is unknown, out of order, not set
// off by two blanks, or a segment is empty.
struct Segments {
    // Comma-joined tags in the order found, empty when the text has no tagged segment.
    std::string tags;
    // The untagged lead segment first, then one entry per tag; empty when error is set.
    std::vector<std::string> texts;
    // Empty on success; on failure tags and texts are both left empty.
    std::string error;
};

// Each '|' must open one of the four-character tags "|de|", "|fr|", "|it|" or "|es|". Its index in
// kOrder must be above the previous tag's, and the two characters before it must be blanks. For
// example, "l  |fr|Litre" finds '|' at 3 and gives tag 1 with blanks at 1 and 2. The first segment
// is then "l", start moves to 7 and the last segment is "Litre", so tags is "fr".
Segments segmentsOf(const std::string& text) {
    static const char* const kOrder[] = {"de", "fr", "it", "es"};
    Segments result;
    std::size_t start = 0;
    int lastTag = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '|') continue;
        int tag = -1;
        for (int k = 0; k < 4; ++k) {
            // Near the end of the text compare sees fewer than four characters, so it never
            // matches and the '|' counts as an unknown tag.
            if (text.compare(i, 4, std::string("|") + kOrder[k] + "|") == 0) tag = k;
        }
        if (tag < 0) return {{}, {}, "unknown tag at " + std::to_string(i)};
        // A repeated tag or a tag before an earlier one, such as "|fr|" then "|de|", fails here.
        if (tag <= lastTag) return {{}, {}, "tag out of order at " + std::to_string(i)};
        // Checking i < start + 2 first keeps i - 2 from underflowing. It also stops the blanks
        // from overlapping the previous tag, so a tag at position 0 or directly after another tag
        // fails.
        if (i < start + 2 || text.compare(i - 2, 2, "  ") != 0) {
            return {{}, {}, "tag without two blanks at " + std::to_string(i)};
        }
        // The segment's length leaves out the two blanks, so "Unit  |de|" yields "Unit".
        result.texts.push_back(text.substr(start, i - 2 - start));
        result.tags += (result.tags.empty() ? "" : ",") + std::string(kOrder[tag]);
        lastTag = tag;
        start = i + 4;
        // With the loop's ++i, scanning resumes at start, just after the closing '|' of the tag.
        i += 3;
    }
    // The rest after the last tag, or the whole text when there is no tag. An empty text yields
    // one empty segment and so the empty-segment error.
    result.texts.push_back(text.substr(start));
    for (const std::string& segment : result.texts) {
        // A tag followed directly by another tag's blanks or by the end of the text leaves an
        // empty segment.
        if (segment.empty()) return {{}, {}, "empty segment"};
    }
    return result;
}

// Printable single-byte text: ASCII or the upper half that ISO 8859-1 shares.
bool singleByteText(const char* text) {
    for (const char* p = text; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (!((byte >= 0x20 && byte < 0x7F) || byte >= 0xA0)) return false;
    }
    return true;
}

// The leading untagged segment, taken as the English text.
std::string englishOf(const char* help) { return segmentsOf(help).texts.front(); }

using Ranges = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Both bounds are inclusive, so {1013, 1017} covers five codes.
bool inRanges(const Ranges& ranges, std::int32_t code) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const auto& r) { return code >= r.first && code <= r.second; });
}

// The languages of the long names, by code.
const Ranges kWithoutGerman = {
    {1000, 1000}, {1008, 1008}, {1010, 1010}, {1013, 1017}, {1049, 1049}, {1052, 1052}, {1110, 1114},
    {1117, 1117}, {1127, 1127}, {1161, 1164}, {1167, 1167}, {1183, 1183}, {1209, 1209}, {1211, 1214},
    {1216, 1217}, {1262, 1267}, {1270, 1270}, {1272, 1274}, {1287, 1287}, {1290, 1290}, {1305, 1305},
    {1309, 1309}, {1314, 1314}, {1316, 1316}, {1402, 1403}, {1408, 1408}, {1410, 1413}, {1416, 1416},
    {1423, 1425}, {1464, 1470}, {1473, 1475}, {1478, 1478}};
// Six plus five codes, the 11 counted for "de,fr,it" in the engineering list.
const Ranges kWithoutSpanish = {{1555, 1560}, {1562, 1566}};
// Codes whose long name has only the English lead segment.
const Ranges kEnglishOnly = {{1077, 1081}, {1120, 1124}, {1130, 1135}, {1137, 1138}, {1168, 1174},
                             {1186, 1189}, {1191, 1194}, {1215, 1215}, {1218, 1220}, {1243, 1249}};
// Codes with an empty long name. In the engineering list these are 2+1+1+1+2+1+5 = 13 codes, the
// "(none)" count. The range 1521 to 1525 belongs only to the extras outside that list.
const Ranges kWithoutLongName = {{1046, 1047}, {1050, 1050}, {1139, 1139}, {1184, 1184}, {1417, 1418},
                                 {1561, 1561}, {1521, 1525}, {1995, 1999}};

// The ranges are tried in this order, so the first match wins. 1010 gives "fr,it,es", 1137 gives
// "" and an unlisted code such as 1136 gives all four tags.
std::string expectedTags(std::int32_t code) {
    if (inRanges(kWithoutLongName, code)) return "(none)";
    if (inRanges(kEnglishOnly, code)) return "";
    if (inRanges(kWithoutGerman, code)) return "fr,it,es";
    if (inRanges(kWithoutSpanish, code)) return "de,fr,it";
    return "de,fr,it,es";
}

// "(none)" marks an empty long name. That keeps it apart from "", which is a non-empty long name
// with only its English segment.
std::string tagsOfHelp(const char* help) { return *help ? segmentsOf(help).tags : "(none)"; }

// English segment and further tags of the long names of some rows.
using Telling = std::map<std::int32_t, std::pair<std::string, std::string>>;

// Rows whose code is not in telling are skipped, and codes in telling that the list lacks go
// unchecked. So one map can serve several lists.
void expectTellingRows(const RowList& rows, const Telling& telling) {
    for (const EnumRow& row : rows) {
        const auto found = telling.find(row.value);
        if (found == telling.end()) continue;
        EXPECT_EQ(englishOf(row.help), found->second.first) << row.value;
        EXPECT_EQ(segmentsOf(row.help).tags, found->second.second) << row.value;
    }
}

// Built once on first call: the engineering, pressure, flow, level and volume/mass lists.
const std::vector<RowList>& allLists() {
    static const std::vector<RowList> lists = {engineeringUnitRows(), pressureUnitRows(),
                                               flowUnitRows(), levelUnitRows(),
                                               volumeMassUnitRows()};
    return lists;
}

// 1000 to 1520 is 521 codes, 1551 to 1566 is 16, and there are 5 special codes. That makes 542,
// with the specials kept in their own unsorted order.
TEST(EngineeringUnitList, HoldsTheCodeRangesThenTheSpecialCodesInTheirOwnOrder) {
    const auto values = valuesOf(engineeringUnitRows());
    ASSERT_EQ(values.size(), 542u);
    std::vector<std::int32_t> expected;
    for (std::int32_t code = 1000; code <= 1520; ++code) expected.push_back(code);
    for (std::int32_t code = 1551; code <= 1566; ++code) expected.push_back(code);
    for (std::int32_t code : {1996, 1998, 1999, 1997, 1995}) expected.push_back(code);
    EXPECT_EQ(values, expected);
    EXPECT_STREQ(engineeringUnitRows()[0].description, "K");
}

// Probes the gaps 1521 to 1550 and 1567 to 1994, and values beyond both ends.
TEST(EngineeringUnitList, OffersNoCodeOutsideItsRanges) {
    const RowList rows = engineeringUnitRows();
    for (std::int32_t code : {-1, 0, 999, 1521, 1525, 1526, 1550, 1567, 1994, 2000, 65535}) {
        EXPECT_FALSE(holds(rows, code)) << code;
    }
}

// The table also knows 1521 to 1525, which the engineering list lacks. It must be strictly
// ascending, with 542 listed codes plus those 5 extras.
TEST(UnitTable, KnowsExactlyTheListedCodesAndThePressureAndLevelExtras) {
    for (std::int32_t code : {1000, 1520, 1521, 1525, 1551, 1566, 1995, 1999}) {
        ASSERT_NE(unitText(code), nullptr) << code;
        EXPECT_EQ(unitText(code)->code, code);
    }
    for (std::int32_t code : {-1, 0, 999, 1526, 1550, 1567, 1994, 2000}) {
        EXPECT_EQ(unitText(code), nullptr) << code;
    }
    std::int32_t previous = -1;
    std::size_t count = 0;
    for (const unitcodes::UnitText& unit : unitcodes::kUnitTexts) {
        EXPECT_LT(previous, unit.code);
        previous = unit.code;
        ++count;
    }
    EXPECT_EQ(count, 542u + 5u);
}

// Strings are compared by content, so a row matches its table entry whether or not it shares the
// pointers.
TEST(UnitTable, EveryListRowCarriesTheTextsOfItsCode) {
    for (const RowList& rows : allLists()) {
        for (const EnumRow& row : rows) {
            const unitcodes::UnitText* unit = unitText(row.value);
            ASSERT_NE(unit, nullptr) << row.value;
            EXPECT_STREQ(row.description, unit->symbol) << row.value;
            EXPECT_STREQ(row.help, unit->longName) << row.value;
        }
    }
}

// Symbols must be non-empty and parse. Empty long names are allowed, but any other long name must
// parse with no blank at either end of a segment.
TEST(UnitTable, TextsAreSingleByteWithWellFormedLanguageSegments) {
    for (const unitcodes::UnitText& unit : unitcodes::kUnitTexts) {
        EXPECT_TRUE(singleByteText(unit.symbol)) << unit.code;
        EXPECT_TRUE(singleByteText(unit.longName)) << unit.code;
        EXPECT_NE(*unit.symbol, '\0') << unit.code;
        EXPECT_EQ(segmentsOf(unit.symbol).error, "") << unit.code;
        if (*unit.longName == '\0') continue;
        const Segments help = segmentsOf(unit.longName);
        EXPECT_EQ(help.error, "") << unit.code;
        for (const std::string& text : help.texts) {
            EXPECT_NE(text.front(), ' ') << unit.code;
            EXPECT_NE(text.back(), ' ') << unit.code;
        }
    }
}

// The five counts add up to 406+68+11+44+13 = 542, one for every row. Nine symbols also carry
// language segments.
TEST(EngineeringUnitList, LongNamesHaveTheLanguagesCountedForTheirCodes) {
    std::map<std::string, int> byTags;
    int multilingualDescriptions = 0;
    for (const EnumRow& row : engineeringUnitRows()) {
        EXPECT_EQ(tagsOfHelp(row.help), expectedTags(row.value)) << row.value;
        ++byTags[tagsOfHelp(row.help)];
        if (std::strchr(row.description, '|')) ++multilingualDescriptions;
    }
    EXPECT_EQ(byTags["de,fr,it,es"], 406);
    EXPECT_EQ(byTags["fr,it,es"], 68);
    EXPECT_EQ(byTags["de,fr,it"], 11);
    EXPECT_EQ(byTags[""], 44);
    EXPECT_EQ(byTags["(none)"], 13);
    // The lookups above only insert the five expected keys, so a size of 5 shows that the loop
    // produced no other tag set.
    EXPECT_EQ(byTags.size(), 5u);
    EXPECT_EQ(multilingualDescriptions, 9);
}

TEST(UnitTable, TellingRowsAsTheProfileAndTheDeviceWriteThem) {
    struct Case {
        std::int32_t code;
        const char* symbol;
        const char* english;  // English segment of the long name; "" for none
    };
    // Byte escapes are split from a following hex digit, as in "\xB0" "C", since "\xB0C" would
    // read as a single longer escape.
    const Case cases[] = {
        {1000, "K", "Kelvin; SI"},
        {1001, "\xB0" "C", "degree Celsius; delta-T 1\xB0" "C = delta-T 1K"},
        {1004, "r", "radian; 1 r = 1 m/m = 1"},
        {1014, "\xB5m", "Micrometer"},
        {1017, "\xC5", "Angstrom; 1 \xC5 = 10-10m"},
        {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla n\xE1utica",
         "Nautical mile; 1 nautical mile = 1852 meters"},
        {1038, "l  |fr|Litre  |it|Litro  |es|L", "Liters; 1 L = 10-\xB3 m\xB3"},
        {1052, "bbl (liq) ", "Barrel (liquid)"},
        {1084,
         "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
         "|es|Vueltas/segundo",
         "Revolutions per second"},
        {1086, "r/s", "Radian per second"},
        {1133, "kPa", "Kilopascal"},
        {1137, "bar", "bar; 1 bar = 100 kPa"},
        {1143, "psig", "Pounds per square inch guage; referenced to atmosphere"},
        {1156, "inHg (0\xB0" "C) ", "Inches of mercury at 0\xB0" "C"},
        {1274, "pH", "Picohenry"},
        {1303, "mS/mm", "Microsiemens per millimeter"},
        {1342, "%", "Percent"},
        {1404, "kBq", "Kilobequerel"},
        {1416, "R", "R\xF6ntgen; 1 R = 2.58 x 10-4 C/kg"},
        {1422, "pH", "PH-Value"},
        {1453, "mgal/min", "Milli US gallon per second"},
        {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s", "Kilo imperial gallon per second"},
        {1499, "\xB5m\xB3/min ", "Micro cubic meter per minute"},
        {1558, "mg/l", "Milligram per liter"},
        {1560, "%S\xE4t  |de|%S\xE4t  |fr|%Saturation  |it|% Saturazione", "Percent saturation"},
        {1564, "mg/dm3", "Milligram per cubic decimeter"},
        {1565, "mg/l", "Milligram per Liter"},
        {1995,
         "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unit\xE9 sp\xE9" "cifique \xE0 l'utilisateur  "
         "|it|Unit\xE0 specificata dall'utente  |es|Unidad personalizada",
         ""},
        {1996, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado", ""},
        {1997, " ", ""},
        {1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
        {1999, "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial", ""},
        {1521, "mH2O", ""},
        {1523, "kgf/cm\xB2", ""},
        {1524, "Nm\xB3/h", ""},
        {1525, "dm", ""},
    };
    for (const Case& c : cases) {
        const unitcodes::UnitText* unit = unitText(c.code);
        ASSERT_NE(unit, nullptr) << c.code;
        EXPECT_STREQ(unit->symbol, c.symbol) << c.code;
        // An empty english field requires the table's long name to be empty.
        if (*c.english) {
            EXPECT_EQ(englishOf(unit->longName), c.english) << c.code;
        } else {
            EXPECT_STREQ(unit->longName, "") << c.code;
        }
    }
}

// Nineteen codes in the device's order, which is neither ascending nor the engineering list's
// order.
TEST(PressureUnitList, HoldsNineteenPressureUnitsInTheDevicesOrder) {
    const RowList rows = pressureUnitRows();
    EXPECT_EQ(valuesOf(rows), (std::vector<std::int32_t>{1138, 1137, 1130, 1136, 1133, 1132, 1149, 1521, 1146, 1152,
                                                         1141, 1144, 1145, 1523, 1140, 1522, 1139, 1157, 1155}));
    expectTellingRows(rows, {
        {1138, {"Millibar; 1 mbar = 1 hPa", ""}},
        {1130, {"Pascal; 1 Pa = 1 N/m\xB2", ""}},
        {1136, {"Hectopascal", "de,fr,it,es"}},
        {1141, {"Pounds per square inch; unreferenced or differential pressure", "de,fr,it,es"}},
        {1145, {"Kilogram per square centimeter", "de,fr,it,es"}},
        {1140, {"Atmospheres", "de,fr,it,es"}},
    });
    const auto withoutHelp =
        std::count_if(rows.begin(), rows.end(), [](const EnumRow& row) { return *row.help == '\0'; });
    // The rows without help are the four pressure codes inside kWithoutLongName's ranges.
    EXPECT_EQ(withoutHelp, 4);  // 1521, 1523, 1522, 1139
    // 1521 to 1523 are pressure extras outside the engineering list.
    for (std::int32_t code : {1521, 1522, 1523}) EXPECT_FALSE(holds(engineeringUnitRows(), code));
    // 1523 is the largest pressure code, the value the pressure variables put as their max enum
    // index.
    EXPECT_EQ(*std::max_element(unitcodes::kPressureUnitCodes.begin(), unitcodes::kPressureUnitCodes.end()), 1523);
}

TEST(PrimaryValueUnitLists, HoldTheRowsOfEachCharacteristic) {
    // Flow has 22 rows, level 19 and volume/mass 14. Each starts with 1342 and ends with 1999.
    // Level is volume/mass with 1012, 1525, 1010, 1019 and 1018 inserted after the 1342 row.
    EXPECT_EQ(valuesOf(flowUnitRows()),
              (std::vector<std::int32_t>{1342, 1357, 1349, 1351, 1356, 1347, 1524, 1360, 1348, 1364, 1365,
                                         1319, 1322, 1323, 1324, 1327, 1328, 1329, 1330, 1331, 1332, 1999}));
    EXPECT_EQ(valuesOf(levelUnitRows()),
              (std::vector<std::int32_t>{1342, 1012, 1525, 1010, 1019, 1018, 1038, 1041, 1036, 1035, 1034, 1043,
                                         1048, 1049, 1095, 1088, 1092, 1094, 1999}));
    EXPECT_EQ(valuesOf(volumeMassUnitRows()),
              (std::vector<std::int32_t>{1342, 1038, 1041, 1036, 1035, 1034, 1043, 1048, 1049, 1095, 1088, 1092,
                                         1094, 1999}));
    for (const RowList& rows :
         {flowUnitRows(), levelUnitRows(), volumeMassUnitRows()}) {
        EXPECT_STREQ(rows[0].description, "%");
        EXPECT_EQ(englishOf(rows[0].help), "Percent");
    }
    EXPECT_FALSE(holds(pressureUnitRows(), 1342));
    EXPECT_FALSE(holds(pressureUnitRows(), 1999));
    // 1524 (flow) and 1525 (level) are extras outside the engineering list.
    for (std::int32_t code : {1524, 1525}) EXPECT_FALSE(holds(engineeringUnitRows(), code));

    // One map for both lists: 1327 and 1360 are checked in the flow list, the other codes in the
    // level list.
    const Telling telling = {
        {1327, {"Metric ton per minute; 1 t = 1000 kg", "de,fr,it,es"}},
        {1360, {"Standard cubic feet per minute", "de,fr,it,es"}},
        {1010, {"Meter; SI", "fr,it,es"}},
        {1018, {"feet", "de,fr,it,es"}},
        {1049, {"Imperial gallon", "fr,it,es"}},
        {1092, {"Metric ton; 1 t = 10\xB3kg", "de,fr,it,es"}},
        {1095, {"Short ton; 1 short ton = 2000 pounds", "de,fr,it,es"}},
    };
    expectTellingRows(flowUnitRows(), telling);
    expectTellingRows(levelUnitRows(), telling);
}

// A row type of another shape is built from the same code list.
struct WideRow {
    // A wider value type than EnumRow's, so the code must be converted into it.
    std::int64_t value;
    const char* description;
    // Defaults to nullptr, so a non-null help shows that rowsOf set it.
    const char* help = nullptr;
};
// constexpr, so rowsOf must work at compile time.
constexpr auto kWideLevelRows = unitcodes::rowsOf<WideRow>(unitcodes::kLevelUnitCodes);
// 19 rows with 1525 third, matching the level list's order.
static_assert(kWideLevelRows.size() == 19 && kWideLevelRows[2].value == 1525, "rows follow the code list");

// Compares position by position against the level list, so counts and order must agree.
TEST(UnitRows, AnyRowTypeGetsTheSameTexts) {
    const RowList level = levelUnitRows();
    for (std::size_t i = 0; i < kWideLevelRows.size(); ++i) {
        EXPECT_EQ(kWideLevelRows[i].value, level[i].value);
        EXPECT_STREQ(kWideLevelRows[i].description, level[i].description);
        EXPECT_STREQ(kWideLevelRows[i].help, level[i].help);
    }
}

}  // namespace
