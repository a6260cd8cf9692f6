// A calculation object on the recording host, and the journal as text, for
// the tests of the item families and of their first items.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "device_attribute_calculation.h"
#include "item_ids.h"
#include "reference_host.h"

namespace familytest {

// run() passes this as the context of every method request.
constexpr std::int32_t kContext = 77;

// The journal of resetVariableClass.
inline const std::vector<std::string> kClassReset = {
    "CDDVariableClass::putClassInfo(2,false)",  "CDDVariableClass::putClassInfo(15,false)",
    "CDDVariableClass::putClassInfo(14,false)", "CDDVariableClass::putClassInfo(9,false)",
    "CDDVariableClass::putClassInfo(10,false)", "CDDVariableClass::putClassInfo(11,false)",
    "CDDVariableClass::putClassInfo(16,false)", "CDDVariableClass::putClassInfo(13,false)",
    "CDDVariableClass::putClassInfo(18,false)", "CDDVariableClass::putClassInfo(12,false)"};

// The lines of the parts, one after the other.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    // The parts are concatenated in the given order; an empty list gives an empty vector.
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The journal's entries as "op(args)".
inline std::vector<std::string> journal() {
    std::vector<std::string> out;
    for (const ddtrace::Entry& e : ddtrace::entries()) out.push_back(e.text());
    return out;
}

// Only the entries whose text starts with one of the prefixes.
inline std::vector<std::string> journal(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const ddtrace::Entry& e : ddtrace::entries()) {
        const std::string text = e.text();
        for (const std::string& p : prefixes)
            if (text.compare(0, p.size(), p) == 0) {
                out.push_back(text);
                break;
            }
    }
    return out;
}

inline std::size_t count(const std::string& op) {
    // Unlike the prefix filter, this counts only entries whose op equals the name exactly.
    return static_cast<std::size_t>(std::count_if(ddtrace::entries().begin(), ddtrace::entries().end(),
                                                  [&](const ddtrace::Entry& e) { return e.op == op; }));
}

class FamilyFixture : public ::testing::Test {
protected:
    FamilyFixture() {
        // The catalogue build makes host calls, so the host is attached first; afterwards
        // definition() can find the items.
        calc.attachHost(&host);
        calc.buildCatalogue();
    }

    template <class T>
    std::unique_ptr<T> object(std::int32_t id) {
        // The caller owns the copy. definition(id) must not be null, so the id has to be in the
        // built catalogue.
        return std::unique_ptr<T>(new T(*calc.definition(id)));
    }

    // Keeps a collection in the host's catalogue whose members stand for items.
    struct Member {
        const char* name;
        // The id of the item whose definition the member takes.
        std::int32_t item;
        const char* description;
        const char* help;
    };
    // Each member takes its name, definition, description and help. The collection with its new
    // member set is stored in the host's catalogue under the definition of id.
    void storeCollection(std::int32_t id, std::initializer_list<Member> members) {
        CDDCollection collection(*calc.definition(id));
        auto* set = new CDDMemberSet;
        for (const Member& m : members) {
            CDDMember member{CStrPP(m.name)};
            member.putDefinition(*calc.definition(m.item));
            member.putDescription(CStrPP(m.description));
            member.putHelp(CStrPP(m.help));
            set->Add(member);
        }
        collection.setMemberSet(set);
        host.catalogue().store(collection);
    }

    // The method is built from the catalogue's definition of id and run with kContext. Argument 5
    // and noAbort false are the defaults, and the result is that of executeMethod.
    std::int32_t run(std::int32_t id, bool noAbort = false, std::int32_t argument = 5) {
        CDDMethod method(*calc.definition(id));
        return calc.executeMethod(kContext, &method, argument, noAbort);
    }

    std::vector<std::string> transcript() const {
        std::vector<std::string> out;
        for (const refhost::TranscriptLine& l : host.transcript())
            out.push_back(l.builtin + "(" + l.args + ")" + (l.result.empty() ? "" : "=" + l.result));
        return out;
    }

    // The host is declared before calc, so calc is destroyed first, while its host still exists.
    refhost::ReferenceHost host;
    DeviceAttributeCalculation calc;
};

}  // namespace familytest
