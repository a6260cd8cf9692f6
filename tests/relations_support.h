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

// The operating-matrix collection as the host keeps it: the members the
// relations name, each standing for a variable of the module.
inline void storeProfilPar(Module& m) {
    CDDCollection collection(m.def(ddid::profil_par));
    auto* members = new CDDMemberSet;
    const std::pair<const char*, std::int32_t> rows[] = {
        {"std_V0H0", ddid::std_V0H0},
        {"std_V0H1", ddid::trans1_scale_in_lower_value},
        {"std_V0H2", ddid::trans1_scale_in_upper_value},
        {"std_V9H7", ddid::trans1_trimmed_value},
    };
    for (const auto& row : rows) {
        CDDMember member(row.first);
        member.putDefinition(m.def(row.second));
        members->Add(member);
    }
    collection.setMemberSet(members);
    m.host.catalogue().store(collection);
}

}  // namespace reltest
