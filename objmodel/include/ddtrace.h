// Call journal shared by the object model and the reference host.
//
// The order in which the module calls the host and fills objects is its
// observable behaviour, so both sides append to one process-wide journal that
// tests read back. Recording is off unless a test (or a tool) enables it; when
// off, a call costs one branch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#if defined(_WIN32) && defined(OBJMODEL_BUILD)
#define OBJMODEL_API __declspec(dllexport)
#elif defined(_WIN32)
#define OBJMODEL_API __declspec(dllimport)
#else
#define OBJMODEL_API __attribute__((visibility("default")))
#endif

namespace ddtrace {

struct Entry {
    std::string op;     // "CDDVariable::putLabel", "host.getCurrentValue" ...
    std::int32_t item;  // id of the item the call concerns, -1 when none
    std::string args;   // arguments as text, comma separated
    std::string text() const { return op + "(" + args + ")"; }
};

OBJMODEL_API void enable(bool on);
OBJMODEL_API bool enabled();
OBJMODEL_API void record(std::string op, std::int32_t item, std::string args);
OBJMODEL_API const std::vector<Entry>& entries();
OBJMODEL_API void clear();

// Enables the journal for a scope and restores the previous state after.
class Scope {
public:
    Scope() : was_(enabled()) { clear(); enable(true); }
    ~Scope() { enable(was_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
private:
    bool was_;
};

}  // namespace ddtrace
