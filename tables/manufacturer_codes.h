// Manufacturer identification codes: the code list of the HART common tables
// that the PROFIBUS PA profile uses for DEVICE_MAN_ID, as the enumerator rows
// of the physical block's manufacturer variable. Constant data.
#pragma once

#include <cstdint>

#include "variable_family.h"

namespace manufacturer {

// The maker of the device this module describes.
constexpr std::int32_t kDeviceMaker = 17;
// The largest code the list holds.
constexpr std::int32_t kLargestCode = 253;

// Codes 1 to 113 with the companies' names (single-language), then the codes
// 250 to 253 that name no company; every help is empty.
extern const family::EnumRow kCodes[117];

}  // namespace manufacturer
