// Unit and refresh relations: what the catalogue build needs of them.
#pragma once

#include <cstdint>

#include "device_attribute_calculation.h"

namespace relations {

// Inserts, in id order, every unit relation whose choice of unit variable
// may read the current value of `variable` on any branch: the relation's
// unit dependency set entry for that variable.
void insertDependentUnits(const DeviceAttributeCalculation& calc, std::int32_t variable, CDDDefinitionSet& units);

// True for the seven unit and the two refresh relations.
bool hasRelation(std::int32_t id);

// Fills a unit or refresh relation from its row; another object, or an id
// without a row, comes back unchanged.
CDDObject* fillRelation(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                        std::int32_t id);

}  // namespace relations
