// The tests' one fixture: a calculation object on the recording reference
// host with its catalogue built, and one vocabulary to read the journal of
// host and object-model calls (journal, count, shape) and the method
// transcript.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device_attribute_calculation.h"
#include "item_ids.h"
#include "objmodel.h"
#include "reference_host.h"

namespace ddtest {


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
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The journal's entries as "op(args)".
inline std::vector<std::string> journal() {
    std::vector<std::string> out;
    for (const ddtrace::Entry& e : ddtrace::entries()) out.push_back(e.text());
    return out;
}

// Only the entries whose op starts with the prefix.
inline std::vector<std::string> journal(const std::string& prefix) {
    std::vector<std::string> out;
    for (const ddtrace::Entry& e : ddtrace::entries())
        if (e.op.compare(0, prefix.size(), prefix) == 0) out.push_back(e.text());
    return out;
}

// Only the entries whose text starts with one of the prefixes.
inline std::vector<std::string> journal(std::initializer_list<std::string> prefixes) {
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

// The journal's entries with this op (and item, when given), in order.
inline std::vector<ddtrace::Entry> entries(const std::string& op, std::int32_t item = -2) {
    std::vector<ddtrace::Entry> found;
    for (const ddtrace::Entry& e : ddtrace::entries())
        if (e.op == op && (item == -2 || e.item == item)) found.push_back(e);
    return found;
}

// Calls on the host and its catalogue.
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

inline bool isValidatedKind(std::int32_t id) {
    return ddreg::isKind(id, DDO_VARIABLE) || ddreg::isKind(id, DDO_MENU) || ddreg::isKind(id, DDO_METHOD);
}

inline std::size_t count(const std::string& op) {
    return static_cast<std::size_t>(std::count_if(ddtrace::entries().begin(), ddtrace::entries().end(),
                                                  [&](const ddtrace::Entry& e) { return e.op == op; }));
}

// A calculation object attached to a recording reference host, its
// catalogue built unless asked otherwise; tests make one per case where a
// case needs a fresh host (ModuleTest is the same as a gtest fixture).
class Module {
public:
    explicit Module(bool build = true) {
        calc.attachHost(&host);
        if (build) calc.buildCatalogue();
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // A fresh item object of the item's kind, as a host would pass it.
    std::unique_ptr<CDDObject> object(std::int32_t id) const {
        return std::unique_ptr<CDDObject>(newItemObject(*calc.definition(id)));
    }

    const CDDDefinition& def(std::int32_t id) const { return *calc.definition(id); }

    // A validity request through the request of the item's kind.
    bool validity(std::int32_t id, std::int32_t context = 7) {
        const CDDDefinition& d = def(id);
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

    template <class T>
    std::unique_ptr<T> object(std::int32_t id) {
        return std::unique_ptr<T>(new T(*calc.definition(id)));
    }

    // The item filled through the calculation object, its calls journalled.
    template <class T>
    std::unique_ptr<T> calculate(std::int32_t id) {
        auto item = object<T>(id);
        ddtrace::Scope scope;
        EXPECT_EQ(calc.calculateAttributes05(kContext, item.get()), item.get());
        return item;
    }

    // The host's current value of an item.
    void set(std::int32_t id, const CDDCommonVariant& v) { host.setValue(calc.definition(id)->getName().str(), v); }

    // Keeps a collection in the host's catalogue whose members stand for items.
    struct Member {
        const char* name;
        std::int32_t item;
        const char* description;
        const char* help;
    };
    // Keeps every collection as the module calculates it in the host's
    // catalogue, as a host does after the build, so that member entries
    // resolve through the module's own member lists.
    void keepModuleCollections() {
        for (const ddreg::ItemInfo& info : ddreg::kItems) {
            if (info.id == 0 || info.kind != DDO_COLLECTION) continue;
            CDDCollection collection(*calc.definition(info.id));
            calc.calculateAttributes05(kContext, &collection);
            if (collection.members()) host.catalogue().store(collection);
        }
    }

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

    std::int32_t run(std::int32_t id, bool noAbort = false, std::int32_t argument = 5) {
        CDDMethod method(*calc.definition(id));
        return calc.executeMethod(kContext, &method, argument, noAbort);
    }

    // Runs the method with an abort pending after each of its cancellable
    // builtins in turn (0: none), with and without noAbort. An abort ends the
    // run with -2 before the closing checkpoints; with noAbort the run goes to
    // its end; nothing outlives a run. The values a run writes must live in
    // the host beforehand.
    void sweepAborts(std::int32_t id, std::int32_t cancellables, std::size_t checkpoints) {
        auto count = [&](const char* builtin) {
            return static_cast<std::size_t>(std::count_if(host.transcript().begin(), host.transcript().end(),
                                                          [&](const refhost::TranscriptLine& l) {
                                                              return l.builtin == builtin;
                                                          }));
        };
        for (std::int32_t k = 0; k <= cancellables; ++k) {
            for (bool noAbort : {false, true}) {
                host.script().abortAfter = k;
                host.clearTranscript();
                const std::int64_t start = CDDPersistent::liveObjects();
                const std::int32_t result = run(id, noAbort);
                const bool aborted = k > 0 && !noAbort;
                EXPECT_EQ(result, aborted ? -2 : 0) << id << " at " << k << " noAbort " << noAbort;
                EXPECT_EQ(count("bodyCheckpoint"), aborted ? 0u : checkpoints) << id << " at " << k;
                EXPECT_EQ(host.transcript().back().builtin, "getResult");
                EXPECT_EQ(CDDPersistent::liveObjects(), start) << id << " at " << k;
                EXPECT_EQ(host.environmentsAlive(), 0);
                // The cancellable builtins the run reached: k of them when aborted.
                EXPECT_EQ(count("isAborted"), static_cast<std::size_t>(aborted ? k : cancellables))
                    << id << " at " << k;
            }
        }
        host.script().abortAfter = 0;
    }

    std::vector<std::string> transcript() const {
        std::vector<std::string> out;
        for (const refhost::TranscriptLine& l : host.transcript())
            out.push_back(l.builtin + "(" + l.args + ")" + (l.result.empty() ? "" : "=" + l.result));
        return out;
    }

    refhost::ReferenceHost host;
    DeviceAttributeCalculation calc;
};

class ModuleTest : public ::testing::Test, public Module {};


inline std::string hex(const std::string& decimal) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << std::stoul(decimal);
    return text.str();
}

// The calls of the last calculation that fix a variable's shape, in order
// and in short: "class 12 type 4 size 1 maxEnum 4 rows 1,4 default int:1
// ask _SKDGSD_ChannelProtectionSlot01 write read". Masks are written in hex.
inline std::string shape() {
    static const std::map<std::string, std::string> kWords = {
        {"CDDVariable::setTypeInfo", "type"},    {"CDDType::putSize", "size"},
        {"CDDType::putScalingFactor", "scale"},  {"CDDType::putDisplayFormat", "display"},
        {"CDDType::putEditFormat", "edit"},      {"CDDType::putMaxRangeNo", "ranges"},
        {"CDDType::putMaxEnumIndex", "maxEnum"}, {"CDDType::putDefaultValue", "default"},
    };
    std::string out, rows;
    auto put = [&](const std::string& word) {
        if (word.empty()) return;
        out += (out.empty() ? "" : " ") + word;
    };
    for (const ddtrace::Entry& e : ddtrace::entries()) {
        if (e.op == "CDDEnumeratorSet::Add" || e.op == "CDDBitEnumeratorSet::Add") {
            rows += (rows.empty() ? "" : ",") + (e.op == "CDDBitEnumeratorSet::Add" ? hex(e.args) : e.args);
            continue;
        }
        std::string word;
        const auto known = kWords.find(e.op);
        if (known != kWords.end())
            word = known->second + " " + e.args;
        else if (e.op == "CDDVariableClass::putClassInfo" && e.args.find("true") != std::string::npos)
            word = "class " + e.args.substr(0, e.args.find(','));
        else if (e.op == "CDDType::putMaxBitEnumIndex")
            word = "maxBits " + hex(e.args);
        else if (e.op == "CDDVariable::putHandling" && e.args == "1,true")
            word = "read";
        else if (e.op == "CDDVariable::putHandling" && e.args == "0,true")
            word = "write";
        else if (e.op.rfind("sink.", 0) == 0)
            word = "ask " + e.args.substr(e.args.find(',') + 1);
        if (word.empty()) continue;
        if (!rows.empty()) put("rows " + rows);
        rows.clear();
        put(word);
    }
    if (!rows.empty()) put("rows " + rows);
    return out;
}

}  // namespace ddtest
