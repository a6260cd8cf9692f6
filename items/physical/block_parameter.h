// The row every standard parameter of the physical block starts from: a
// device value that the block's commands carry, with its label
// and help.
#pragma once

#include "variable_family.h"

namespace physical {

constexpr family::VariableRow blockParameter(std::int32_t id, enumDDVariableType type, std::int32_t size,
                                             const char* label, const char* help) {
    return family::VariableRow(id, type, size).label(label).help(help).classes(ddclass::kContained);
}

}  // namespace physical
