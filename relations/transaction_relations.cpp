#include "device_attribute_calculation.h"

// The request and reply variable sets of every command.
void DeviceAttributeCalculation::buildTransactionRelations() {}
