/*
 * Builds the manufacturer code list as one constant array of enumerator rows in ascending code
 * order, and checks its shape while compiling. A company that holds several codes is written
 * through one named string, so those rows share the same text. The definition leaves the array
 * bound out, so the bound of 117 is taken from the header's declaration. Code 17 is written
 * through kDeviceMaker, and its place among the codes is kept by hand. The two checks at the end
 * catch a list shorter than that bound, or one that does not end on kLargestCode.
 */
#include "manufacturer_codes.h"

#include <iterator>

namespace manufacturer {

namespace {
// Bailey, Fischer & Porter and Hartmann & Braun: one company, three codes.
constexpr char kElsagBailey[] = "Elsag Bailey";
// The list gives this company two codes.
constexpr char kMetsoAutomation[] = "Metso Automation";

}  // namespace

// Defined constant here, so that the check below can read it.
constexpr family::EnumRow kCodes[] = {
    {1, "Acromag", ""},
    {2, "Allen Bradley", ""},
    {3, "Ametek", ""},
    {4, "Analog Devices", ""},
    {5, kElsagBailey, ""},
    {6, "Beckman", ""},
    {7, "Bell Microsensor", ""},
    {8, "Bourns", ""},
    {9, "Bristol Babcock", ""},
    {10, "Brooks Instrument", ""},
    {11, "Chessell", ""},
    {12, "Combustion Engineering", ""},
    {13, "Daniel Industries", ""},
    {14, "Delta", ""},
    {15, "Dieterich Standard", ""},
    {16, "Dohrmann", ""},
    {kDeviceMaker, "Vantrel", ""},
    {18, kElsagBailey, ""},
    {19, "Fisher Controls", ""},
    {20, "Foxboro", ""},
    {21, "Fuji", ""},
    {22, kElsagBailey, ""},
    {23, "Honeywell", ""},
    {24, "ITT Barton", ""},
    {25, "Kay Ray/Sensall", ""},
    {26, "ABB", ""},
    {27, "Leeds & Northrup", ""},
    {28, "Leslie", ""},
    {29, "M-System Co.", ""},
    {30, "Measurex", ""},
    {31, "Micro Motion", ""},
    {32, "Moore Industries", ""},
    {33, "Moore Products", ""},
    {34, "Ohkura Electric", ""},
    {35, "Paine", ""},
    {36, "Rochester Instrument Systems", ""},
    {37, "Ronan", ""},
    {38, "Rosemount", ""},
    {39, "Peek Measurement", ""},
    {40, "Schlumberger", ""},
    {41, "Sensall", ""},
    {42, "Siemens", ""},
    {43, "Weed", ""},
    {44, "Toshiba", ""},
    {45, "Transmation", ""},
    {46, "Rosemount Analytic", ""},
    {47, kMetsoAutomation, ""},
    {48, "Flowserve", ""},
    {49, "Varec", ""},
    {50, "Viatran", ""},
    {51, "Delta/Weed", ""},
    {52, "Westinghouse", ""},
    {53, "Xomox", ""},
    {54, "Yamatake", ""},
    {55, "Yokogawa", ""},
    {56, "Nuovo Pignone", ""},
    {57, "Promac", ""},
    {58, "Exac Corporation", ""},
    {59, "Mobrey Measurement", ""},
    {60, "Arcom Control Systems", ""},
    {61, "Princo", ""},
    {62, "Smar", ""},
    {63, "Foxboro Eckardt", ""},
    {64, "Measurement Technology", ""},
    {65, "Applied System Technologies", ""},
    {66, "Samson", ""},
    {67, "Sparling Instruments", ""},
    {68, "Fireye", ""},
    {69, "Krohne", ""},
    {70, "Betz", ""},
    {71, "Druck", ""},
    {72, "SOR", ""},
    {73, "Elcon Instruments", ""},
    {74, "EMCO", ""},
    {75, "Termiflex Corporation", ""},
    {76, "VAF Instruments", ""},
    {77, "Westlock Controls", ""},
    {78, "Drexelbrook", ""},
    {79, "Saab Tank Control", ""},
    {80, "K-TEK", ""},
    {81, "Flowdata", ""},
    {82, "Draeger", ""},
    {83, "Raytek", ""},
    {84, "Siemens Milltronics PI", ""},
    {85, "BTG", ""},
    {86, "Magnetrol", ""},
    {87, kMetsoAutomation, ""},
    {88, "Milltronics", ""},
    {89, "HELIOS", ""},
    {90, "Anderson Instrument Company", ""},
    {91, "INOR", ""},
    {92, "ROBERTSHAW", ""},
    {93, "Pepperl+Fuchs", ""},
    {94, "ACCUTECH", ""},
    {95, "Flow Measurement", ""},
    {96, "KAMSTRUP", ""},
    {97, "Knick", ""},
    {98, "VEGA", ""},
    {99, "MTS Systems Corp.", ""},
    {100, "Oval", ""},
    {101, "Masoneilan-Dresser", ""},
    {102, "BESTA", ""},
    {103, "Ohmart", ""},
    {104, "Harold Beck and Sons", ""},
    {105, "rittmeyer instrumentation", ""},
    {106, "Rossel Messtechnik", ""},
    {107, "WIKA", ""},
    {108, "Bopp & Reuther Heinrichs", ""},
    {109, "PR Electronics", ""},
    {110, "Jordan Controls", ""},
    {111, "Valcom s.r.l.", ""},
    {112, "US ELECTRIC MOTORS", ""},
    {113, "Apparatebau Hundsbach", ""},
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado", ""},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin", ""},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
    {253, "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial", ""},
};

namespace {

// Rows missing from the list would be filled with empty rows of code 0.
constexpr bool everyRowFilled() {
    // Every written row has a nonzero code and a non-null text. A row with code 0 or a null
    // description can therefore only be one the initializer left out, which the language
    // value-initialises. For example, with 116 rows written, kCodes[116] would be such a row, and
    // the loop returns false there.
    for (const family::EnumRow& row : kCodes)
        if (row.value == 0 || !row.description) return false;
    // Reached only when all 117 rows pass, which the assertion below requires.
    return true;
}
// Only a short list needs this check, because the compiler already rejects a list with more than
// 117 rows as having too many initializers.
static_assert(everyRowFilled(), "the list holds fewer rows than its declared count");
// std::size(kCodes) is the declared 117, so this reads index 116, the row of code 253. It checks
// the last row only, not the ascending order of the rows before it.
static_assert(kCodes[std::size(kCodes) - 1].value == kLargestCode, "the largest code comes last");

}  // namespace

}  // namespace manufacturer
