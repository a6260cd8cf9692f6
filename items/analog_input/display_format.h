// How the block shows its output value, its limits and its hysteresis: a
// value beyond +-999999999 shows one significant digit more than the output's
// decimal point, any other value that many digits behind the point.
#pragma once

#include <cstdint>

#include "item_ids.h"
#include "variable_family.h"

namespace analoginput {

inline constexpr std::int32_t kLargeBound = 999999999;

// The variable's own current value beyond the bound: above it, or else
// (read again) below its negative.
template <std::int32_t Self>
inline constexpr family::Test kBeyondBound[] = {
    {Self, family::Op::Greater, kLargeBound},
    {Self, family::Op::Less, -kLargeBound},
};

inline constexpr std::int32_t kDecimalPoints[] = {0, 1, 2, 3, 4, 5, 6, 7};

// Large value first, then any other; across, the decimal point 0 to 7 and
// any other value.
inline constexpr const char* kFormats[] = {
    ".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g", "8.4g",
    ".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f", "7.4f",
};

template <std::int32_t Self>
constexpr family::Chosen<const char*> ownValueFormat() {
    return family::Chosen<const char*>::by(family::anyOf(kBeyondBound<Self>),
                                           family::select(ddid::func1_AI_out_decimal_point, kDecimalPoints),
                                           kFormats);
}

}  // namespace analoginput
