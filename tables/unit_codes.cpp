// The enumerator rows of the unit code lists, built once from the unit table
// at compile time.
#include "unit_codes.h"

namespace unitcodes {
namespace {

constexpr auto kEngineeringUnitRows = rowsOf<EnumRow>(kEngineeringUnitCodes);
constexpr auto kPressureUnitRows = rowsOf<EnumRow>(kPressureUnitCodes);
constexpr auto kFlowUnitRows = rowsOf<EnumRow>(kFlowUnitCodes);
constexpr auto kLevelUnitRows = rowsOf<EnumRow>(kLevelUnitCodes);
constexpr auto kVolumeMassUnitRows = rowsOf<EnumRow>(kVolumeMassUnitCodes);

template <std::size_t N>
RowList listOf(const std::array<EnumRow, N>& rows) {
    return RowList{rows.data(), rows.size()};
}

}  // namespace

RowList engineeringUnitRows() { return listOf(kEngineeringUnitRows); }
RowList pressureUnitRows() { return listOf(kPressureUnitRows); }
RowList flowUnitRows() { return listOf(kFlowUnitRows); }
RowList levelUnitRows() { return listOf(kLevelUnitRows); }
RowList volumeMassUnitRows() { return listOf(kVolumeMassUnitRows); }

}  // namespace unitcodes
