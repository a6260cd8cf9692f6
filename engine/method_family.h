// The method family: one constant row per method item, and the one routine
// that fills a CDDMethod from a row. A row also names the method's body, a
// function of the run frame (method_run.h); a method whose body has no
// statements names none.
//
//   MethodRow(ddid::method_phys_factory_reset_warm, DDA_ONLINE, ddclass::kContained)
//       .order(MethodOrder::ClassAccessLabel).label(kWarmStart).body(warmStart)
#pragma once

#include <cstdint>

#include "family_conditions.h"
#include "item_classes.h"

class MethodRun;

namespace family {

// The order of the first attribute calls; the validity and the
// attributes-available flag always close.
enum class MethodOrder : std::uint8_t {
    AccessClassLabel,  // putAccess, class, putLabel (and help)
    ClassAccessLabel,  // class, putAccess, putLabel (and help)
    ClassLabelAccess,  // class, putLabel (and help), putAccess
    LabelAccessClass,  // putLabel (and help), putAccess, class
};

using MethodBody = void (*)(MethodRun&);

struct MethodRow {
    std::int32_t id;
    enumDDAccessType accessType;
    enumDDMethodClass classCode;
    MethodOrder stepOrder = MethodOrder::AccessClassLabel;
    const char* labelText = "";      // set once, never an empty text before it
    const char* helpText = nullptr;  // null: no help call
    MethodBody statements = nullptr;  // null: a body without statements

    constexpr MethodRow(std::int32_t itemId, enumDDAccessType access, enumDDMethodClass methodClass)
        : id(itemId), accessType(access), classCode(methodClass) {}

    constexpr MethodRow order(MethodOrder o) const { MethodRow r = *this; r.stepOrder = o; return r; }
    constexpr MethodRow label(const char* t) const { MethodRow r = *this; r.labelText = t; return r; }
    constexpr MethodRow help(const char* t) const { MethodRow r = *this; r.helpText = t; return r; }
    constexpr MethodRow body(MethodBody b) const { MethodRow r = *this; r.statements = b; return r; }
};

// Fills the method from its row, with the method's validity from the rule
// table, and returns the same object. An object of another kind, or another
// item's row, is returned unchanged.
CDDObject* fillMethod(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                      const MethodRow& row);

}  // namespace family
