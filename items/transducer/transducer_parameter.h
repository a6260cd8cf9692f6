// The row every parameter of the transducer block starts from: a device value
// with its label and help, of class "contained".
#pragma once

#include "variable_family.h"

namespace transducer {

constexpr family::VariableRow parameter(std::int32_t id, enumDDVariableType type, std::int32_t size,
                                        const char* label, const char* help) {
    return family::VariableRow(id, type, size).label(label).help(help).classes(ddclass::kContained);
}

}  // namespace transducer
