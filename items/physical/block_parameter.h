// The row every standard parameter of the physical block starts from: a
// device value that the block's commands carry (class 14), with its label
// and help.
#pragma once

#include "variable_family.h"

namespace physical {

constexpr std::int32_t kCommandCarried = 14;
constexpr std::int32_t kDynamic = 9;

constexpr family::VariableRow blockParameter(std::int32_t id, enumDDVariableType type, std::int32_t size,
                                             const char* label, const char* help) {
    return family::VariableRow(id, type, size).label(label).help(help).classes(kCommandCarried);
}

}  // namespace physical
