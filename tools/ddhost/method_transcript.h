// A method run against the reference host's scripted environment, and its
// transcript as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session.h"

namespace ddhost {

struct RunRequest {
    std::int32_t method = -1;
    std::vector<std::int32_t> answers;
    std::int32_t abortAfter = 0;
    bool noAbort = false;
    std::int32_t argument = 0;
    // The method's named parameter: a number, or the name of a variable
    // whose current value the module reads.
    std::optional<std::string> parameter;
    // Ask the person at a terminal at each dialog the answers do not cover.
    bool interactive = false;
};

// Runs the method and gives the transcript: one line per builtin call with
// its texts in the chosen language, the module's error reports, and the
// result. Throws BadInput for a parameter that names no variable or is a
// number outside 32 bits.
std::string runMethod(Session& session, const RunRequest& request, const TextStyle& text);

}  // namespace ddhost
