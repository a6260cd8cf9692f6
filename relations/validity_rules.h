// The validity rule of every variable, menu and method.
#pragma once

#include <cstdint>

#include "device_attribute_calculation.h"

namespace relations {

// The item's validity in the request's context: the rule's constant answer,
// or its tests of current values, each asked of the host only while the
// tests before it hold.
bool validity(const DeviceAttributeCalculation& calc, std::int32_t context, std::int32_t item);

}  // namespace relations
