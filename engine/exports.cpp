// The module's exported functions.
#include <new>

#include "device_attribute_calculation.h"

extern "C" {

DDMODULE_EXPORT AttributeCalculation* GetAttributeCalculation() {
    try {
        return new DeviceAttributeCalculation();
    } catch (...) {
        return nullptr;  // no exception crosses the C boundary
    }
}

DDMODULE_EXPORT void GetAttributeCalcDataCategory(std::int16_t** table, std::int32_t* count) {
    *table = const_cast<std::int16_t*>(ddreg::kDataCategory);
    *count = ddreg::kTableSize;
}

}
