#include "device_attribute_calculation.h"

// The unit relations that depend on each variable.
void DeviceAttributeCalculation::buildUnitDependencies() {}
