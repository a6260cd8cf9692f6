// Names of the class codes the module sets on variables and methods. Their
// meaning is the host's; the names say which items carry them.
#pragma once

#include <cstdint>

namespace ddclass {

// Variable classes (bit k of a registration class mask is code k).
constexpr std::int32_t kDynamic = 9;      // values a command reads, always with another class
constexpr std::int32_t kDiagnostic = 10;  // the matrix error code and the write-locking diagnostic copy
constexpr std::int32_t kInput = 11;       // the output unit and the simulation inputs
constexpr std::int32_t kLocal = 12;       // variables no command carries
constexpr std::int32_t kContained = 14;   // block parameters a command carries
constexpr std::int32_t kOutput = 15;      // the output value and its status

// Method classes.
constexpr std::int32_t kMethodService = 2;    // the block's service procedures and actions
constexpr std::int32_t kMethodContained = 14;  // procedures of the physical block's parameters

constexpr std::uint32_t bit(std::int32_t code) { return 1u << code; }

}  // namespace ddclass
