// Shared fixtures of the test suite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device_attribute_calculation.h"
#include "item_ids.h"
#include "objmodel.h"
#include "reference_host.h"

namespace ddtest {

// The journal's entries as "op(args)" texts, optionally only those whose op
// starts with a prefix.
inline std::vector<std::string> journal(const std::string& prefix = "") {
    std::vector<std::string> r;
    for (const auto& e : ddtrace::entries())
        if (e.op.compare(0, prefix.size(), prefix) == 0) r.push_back(e.text());
    return r;
}

inline std::size_t countOps(const std::string& op) {
    std::size_t n = 0;
    for (const auto& e : ddtrace::entries())
        if (e.op == op) ++n;
    return n;
}

// A calculation object attached to a reference host, catalogue built.
struct Module {
    refhost::ReferenceHost host;
    std::unique_ptr<DeviceAttributeCalculation> calc{new DeviceAttributeCalculation};

    explicit Module(bool build = true) {
        calc->attachHost(&host);
        if (build) calc->buildCatalogue();
    }

    // A fresh item object of the item's kind, as a host would pass it.
    std::unique_ptr<CDDObject> object(std::int32_t id) const {
        return std::unique_ptr<CDDObject>(newItemObject(*calc->definition(id)));
    }
};

}  // namespace ddtest
