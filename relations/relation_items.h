// Unit and refresh relations: what the catalogue build needs of them.
#pragma once

#include <cstdint>

#include "device_attribute_calculation.h"

namespace relations {

// Inserts, in id order, every unit relation whose choice of unit variable
// may read the current value of `variable` on any branch: the relation's
// unit dependency set entry for that variable.
void insertDependentUnits(const DeviceAttributeCalculation& calc, std::int32_t variable, CDDDefinitionSet& units);

}  // namespace relations
