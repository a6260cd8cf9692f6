// Shared set-up of the relation and validity tests: a reference host with a
// built catalogue, validity requests of every kind, journal counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ddtrace.h"
#include "device_attribute_calculation.h"
#include "item_ids.h"
#include "reference_host.h"

namespace reltest {

struct Module {
    refhost::ReferenceHost host;
    DeviceAttributeCalculation calc;
    Module() {
        calc.attachHost(&host);
        calc.buildCatalogue();
    }
    const CDDDefinition& def(std::int32_t id) const { return *calc.definition(id); }
};

// A validity request through the dispatcher of the item's kind.
inline bool validity(DeviceAttributeCalculation& calc, std::int32_t id, std::int32_t context = 7) {
    const CDDDefinition& d = *calc.definition(id);
    switch (d.getKind()) {
    case DDO_VARIABLE: {
        CDDVariable v(d);
        return calc.calcVariableValidity(context, &v);
    }
    case DDO_MENU: {
        CDDMenu m(d);
        return calc.calcMenuValidity(context, &m);
    }
    default: {
        CDDMethod m(d);
        return calc.calcMethodValidity(context, &m);
    }
    }
}

inline bool isValidatedKind(std::int32_t id) {
    return ddreg::isKind(id, DDO_VARIABLE) || ddreg::isKind(id, DDO_MENU) || ddreg::isKind(id, DDO_METHOD);
}

// Journal entries with this op (and item, when given), in order.
inline std::vector<ddtrace::Entry> journal(const std::string& op, std::int32_t item = -2) {
    std::vector<ddtrace::Entry> found;
    for (const ddtrace::Entry& e : ddtrace::entries())
        if (e.op == op && (item == -2 || e.item == item)) found.push_back(e);
    return found;
}

inline std::size_t hostCalls() {
    std::size_t n = 0;
    for (const ddtrace::Entry& e : ddtrace::entries())
        if (e.op.rfind("host.", 0) == 0 || e.op.rfind("sink.", 0) == 0) ++n;
    return n;
}

// The names of a set's entries, in order.
inline std::vector<std::string> names(const std::vector<CDDDefinition>& set) {
    std::vector<std::string> r;
    for (const CDDDefinition& d : set) r.push_back(d.getName().str());
    return r;
}
inline std::vector<std::string> names(const CDDDefinitionSet* set) {
    return set ? names(set->items()) : std::vector<std::string>{};
}

// The operating-matrix collection as the module describes it, kept in the
// host's catalogue as a host keeps it after the build.
inline void storeProfilPar(Module& m) {
    CDDCollection collection(m.def(ddid::profil_par));
    m.calc.calculateAttributes05(0, &collection);
    m.host.catalogue().store(collection);
}

}  // namespace reltest
