// Compiled only for the build's check of the interfaces' places: the class
// layout dump of this file lists the virtual tables of the module's two
// objects as the compiler lays them out.
#include "device_attribute_calculation.h"
#include "device_module_information.h"
