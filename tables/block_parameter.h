// What the blocks' standard parameters share: the row every block parameter
// starts from (a device value that the block's commands carry, with its label
// and help) and the profile rows of the block header.
#pragma once

#include "variable_family.h"

namespace blockparam {

constexpr family::VariableRow parameter(std::int32_t id, enumDDVariableType type, std::int32_t size,
                                        const char* label, const char* help) {
    return family::VariableRow(id, type, size).label(label).help(help).classes(ddclass::kContained);
}

inline constexpr family::EnumRow kProfiles[] = {
    {0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  "
             "|es|PROFIBUS PA, Compact Class A"},
    {0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  "
             "|es|PROFIBUS PA, Compact Class B"},
    {0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
             "|es|PROFIBUS PA, Simple Class A"},
    {0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  "
             "|es|PROFIBUS PA, Simple Class B"},
};

// 256 * major + minor of the revision shown.
inline constexpr family::EnumRow kProfileRevisions[] = {
    {602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {607, "2.95"},
    {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, {768, "3.0"},
};

}  // namespace blockparam
