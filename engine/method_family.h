// The method family: one constant row per method item, and the one routine
// that fills a CDDMethod from a row. The bodies are real code on the run frame
// (method_run.h).
#pragma once

#include <cstdint>

#include "family_conditions.h"

namespace family {

// The order of the first attribute calls; the validity and the
// attributes-available flag always close.
enum class MethodOrder : std::uint8_t {
    AccessClassLabel,  // putAccess, class, putLabel (and help)
    ClassAccessLabel,  // class, putAccess, putLabel (and help)
    ClassLabelAccess,  // class, putLabel (and help), putAccess
    LabelAccessClass,  // putLabel (and help), putAccess, class
};

struct MethodRow {
    std::int32_t id;
    enumDDAccessType access;
    enumDDMethodClass methodClass;
    MethodOrder order;
    const char* labelText = "";      // set once, never an empty text before it
    const char* helpText = nullptr;  // null: no help call
};

// Fills the method from its row, asks the calculation object for the
// method's validity, and returns the same object. An object of another kind
// is returned unchanged.
CDDObject* fillMethod(DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                      const MethodRow& row);

}  // namespace family
