// The analog-input block's status rows, composed while compiling from the PA
// status rows every block shares: the OUT quality adds the cascade and the
// simulation and calibration qualities; in manual mode, and for the
// simulation, the rows 2 (not connected) and 5 (last usable value, no
// communication) are not offered.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "pa_status.h"
#include "variable_family.h"

namespace analoginput {

using family::EnumList;
using family::EnumRow;

// The rows of the parts in order, leaving out the rows of the given values;
// a list that does not come out at N rows does not compile where it is used.
template <std::size_t N>
constexpr std::array<EnumRow, N> compose(std::initializer_list<EnumList> parts,
                                         std::initializer_list<std::int64_t> without = {}) {
    std::array<EnumRow, N> out{};
    std::size_t k = 0;
    for (const EnumList& part : parts)
        for (std::size_t r = 0; r < part.count; ++r) {
            bool left = false;
            for (std::int64_t value : without) left = left || part.rows[r].value == value;
            if (left) continue;
            if (k == N) throw std::logic_error("more rows than the list holds");
            out[k++] = part.rows[r];
        }
    if (k != N) throw std::logic_error("fewer rows than the list holds");
    return out;
}

// The one run of rows whose values lie between low and high.
constexpr EnumList rowsBetween(EnumList from, std::int64_t low, std::int64_t high) {
    auto inside = [&](std::size_t r) { return from.rows[r].value >= low && from.rows[r].value <= high; };
    std::size_t first = 0;
    while (first < from.count && !inside(first)) ++first;
    std::size_t end = first;
    while (end < from.count && inside(end)) ++end;
    for (std::size_t r = end; r < from.count; ++r)
        if (inside(r)) throw std::logic_error("the rows do not form one run");
    EnumList out;
    out.rows = from.rows + first;
    out.count = end - first;
    return out;
}

constexpr const char* descriptionOf(EnumList from, std::int64_t value) {
    for (std::size_t r = 0; r < from.count; ++r)
        if (from.rows[r].value == value) return from.rows[r].description;
    throw std::logic_error("no row of this value");
}

inline constexpr EnumList kGood = rowsBetween(pastatus::kQuality, 32, 63);
inline constexpr EnumList kUncertain = rowsBetween(pastatus::kQuality, 16, 31);
inline constexpr EnumList kBad = rowsBetween(pastatus::kQuality, 0, 15);

// Quality 48 reads as "maintenance required", like 41.
inline constexpr EnumRow kFurtherGood[] = {
    {48, descriptionOf(pastatus::kQuality, 41)},
    {49, "Good (cascade): initialisiation acknowledged  |de|Gut (Kaskade): Initialisierung quittiert"},
    {50, "Good (cascade): initialisiation request  |de|Gut (Kaskade): Initialisierung angefordert"},
    {51, "Good (cascade): not invited  |de|Gut (Kaskade): R\xFC" "ckkopplung fehlt"},
    {53, "Good (cascade): do not select  |de|Gut (Kaskade): R\xFC" "ckkopplung unm\xF6glich"},
    {54, "Good (cascade): local overwrite  |de|Gut (Kaskade): Handsteuerung"},
    {56, "Good (cascade): initial fail safe  |de|Gut (Kaskade): Gehe in Fail-Safe"},
    {57, "Good (cascade): not specified  |de|Gut (Kaskade): Initialisierung anfordern"},
};
inline constexpr EnumRow kFurtherUncertain[] = {
    {24, "Uncertain: Simulated value  |de|Unsicher: Simulationswert"},
    {25, "Uncertain: Sensor calibration  |de|Unsicher: Sensorabgleich"},
};

// Rows an operator who sets the status himself may not pick.
inline constexpr std::initializer_list<std::int64_t> kNotSetByHand = {2, 5};

inline constexpr auto kOutQuality = compose<35>({kGood, kFurtherGood, kUncertain, kFurtherUncertain, kBad});
inline constexpr auto kOutQualityManual =
    compose<33>({kGood, kFurtherGood, kUncertain, kFurtherUncertain, kBad}, kNotSetByHand);
inline constexpr auto kSimulationQuality = compose<23>({pastatus::kQuality}, kNotSetByHand);

// A good quality leaves only "OK" and "value constant" to the limit bits.
inline constexpr auto kLimitOfGood = compose<2>({pastatus::kLimit}, {1, 2});

inline constexpr std::int32_t kGoodQuality = 32;
inline constexpr std::int32_t kGoodCascadeQuality = 48;
inline constexpr std::int32_t kManualMode = 0x10;

// The limit rows by the current quality: a good one (32 or, read again, 48)
// first, any other after.
template <std::int32_t Quality>
inline constexpr family::Test kGoodStatus[] = {
    {Quality, family::Op::Equal, kGoodQuality},
    {Quality, family::Op::Equal, kGoodCascadeQuality},
};
inline constexpr EnumList kLimitByQuality[] = {kLimitOfGood, pastatus::kLimit};

}  // namespace analoginput
