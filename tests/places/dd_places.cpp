// Calls the module's two objects as a host built with another compiler
// would: by place. Each object's virtual table is read as an array of
// function addresses and place k is called with the object as first
// argument, which is how a member function is called on 64-bit Linux and
// Windows. Every place is called: the 27 of the calculation object and the 24
// of the information object; a place that gives a text by value is called as
// GCC passes the result, the one part that stays the compiler's own. The
// interfaces' C++ names are used only to say what each place must answer.
//
// Usage: dd_places [MODULE]   (default: the module beside this program)
// Prints one line per place that answers wrongly; exit status 1 then.
#if defined(_WIN32) && !defined(_WIN64)
#error "32-bit Windows passes the object in ECX (thiscall): a plain function pointer cannot call a place there"
#endif

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "loaded_module.h"
#include "module_information.h"
#include "reference_host.h"

namespace {

// The shapes of the places, the object first.
using Destroy = void* (*)(void* object, unsigned int flags);
using Attach = void (*)(void* object, CalculationHost* host);
using Ask = bool (*)(void* object);
using Act = void (*)(void* object);
using Calculate = CDDObject* (*)(void* object, std::int32_t context, CDDObject* item);
using Validity = bool (*)(void* object, std::int32_t context, CDDObject* item);
using Execute = std::int32_t (*)(void* object, std::int32_t context, CDDObject* method, std::int32_t argument,
                                 bool noAbort);
using Number = std::int32_t (*)(void* object);
// A text comes back by value: the caller passes where it goes, and GCC
// passes that before the object, for a member as for a plain function.
using Text = CStrPP (*)(void* object);
using NumberedText = CStrPP (*)(void* object, std::int32_t n);
using KeyedText = CStrPP (*)(void* object, const CStrPP& key);

// Entry k of the object's virtual table.
template <class Function>
Function place(void* object, int k) {
    void* const* table = *static_cast<void* const* const*>(object);
    return reinterpret_cast<Function>(table[k]);
}

constexpr std::int32_t kContext = 5;
constexpr int kCalculationPlaces[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 19, 20, 21, 22, 24, 25, 26};

int failures = 0;

void check(bool ok, const std::string& what) {
    if (ok) return;
    std::printf("dd_places: %s\n", what.c_str());
    ++failures;
}

std::string placeName(int k) { return "place " + std::to_string(k); }

std::vector<std::string> journalOf(const std::vector<ddtrace::Entry>& entries) {
    std::vector<std::string> lines;
    for (const ddtrace::Entry& e : entries) lines.push_back(e.text());
    return lines;
}

// The catalogue's first item of every kind it holds.
std::vector<const CDDObject*> oneItemOfEachKind(const refhost::Catalogue& catalogue) {
    std::vector<const CDDObject*> items;
    std::vector<enumDDObjectKind> seen;
    for (const auto& entry : catalogue.objects()) {
        const enumDDObjectKind kind = entry.second->kind();
        bool known = false;
        for (enumDDObjectKind k : seen) known = known || k == kind;
        if (known) continue;
        seen.push_back(kind);
        items.push_back(entry.second.get());
    }
    return items;
}

const CDDObject* firstOfKind(const std::vector<const CDDObject*>& items, enumDDObjectKind kind) {
    for (const CDDObject* item : items)
        if (item->kind() == kind) return item;
    return nullptr;
}

std::string nameOf(const CDDObject& item) { return item.getcDefinition()->getName().str(); }

// The error the host was last handed, or the empty text.
std::string lastError(const refhost::ReferenceHost& host) {
    return host.errors().empty() ? std::string() : host.errors().back();
}

// Every calculation place fills an item of every kind as the named
// calculation does, and hands back the object it was given.
void checkCalculationPlaces(AttributeCalculation& calc, const std::vector<const CDDObject*>& items) {
    for (const CDDObject* sample : items) {
        std::vector<std::string> expected;
        {
            std::unique_ptr<CDDObject> item(sample->clone());
            ddtrace::Scope journal;
            calc.calculateAttributes05(kContext, item.get());
            expected = journalOf(ddtrace::entries());
        }
        check(!expected.empty(), "the named calculation of " + nameOf(*sample) + " filled nothing");
        for (int k : kCalculationPlaces) {
            std::unique_ptr<CDDObject> item(sample->clone());
            ddtrace::Scope journal;
            CDDObject* const answer = place<Calculate>(&calc, k)(&calc, kContext, item.get());
            check(answer == item.get(), placeName(k) + " did not hand back " + nameOf(*sample));
            check(journalOf(ddtrace::entries()) == expected,
                  placeName(k) + " filled " + nameOf(*sample) + " otherwise than the named calculation");
        }
    }
}

// A validity place answers for an item of its kind as the named request does,
// and reports an item of another kind with its own message.
void checkValidityPlace(AttributeCalculation& calc, refhost::ReferenceHost& host, int k,
                        bool (AttributeCalculation::*named)(std::int32_t, CDDObject*), const CDDObject& ofItsKind,
                        const CDDObject& ofAnotherKind, const std::string& message) {
    std::unique_ptr<CDDObject> item(ofItsKind.clone());
    const bool expected = (calc.*named)(kContext, item.get());
    const std::size_t errors = host.errors().size();
    check(place<Validity>(&calc, k)(&calc, kContext, item.get()) == expected && host.errors().size() == errors,
          placeName(k) + " answered otherwise than the named request for " + nameOf(ofItsKind));

    std::unique_ptr<CDDObject> other(ofAnotherKind.clone());
    const bool answer = place<Validity>(&calc, k)(&calc, kContext, other.get());
    check(!answer && lastError(host) == ":   0,  0 : " + message + nameOf(ofAnotherKind),
          placeName(k) + " did not report " + nameOf(ofAnotherKind) + " as '" + message + "' (got '" +
              lastError(host) + "')");
}

void checkExecutePlace(AttributeCalculation& calc, refhost::ReferenceHost& host, const CDDObject& method,
                       const CDDObject& notAMethod) {
    std::unique_ptr<CDDObject> item(method.clone());
    const std::size_t before = host.transcript().size();
    const std::int32_t expected = calc.executeMethod(kContext, item.get(), 0, true);
    const std::size_t named = host.transcript().size() - before;
    const std::int32_t answer = place<Execute>(&calc, 17)(&calc, kContext, item.get(), 0, true);
    check(named > 0 && answer == expected && host.transcript().size() - before == 2 * named,
          "place 17 ran " + nameOf(method) + " otherwise than the named request");

    std::unique_ptr<CDDObject> other(notAMethod.clone());
    check(place<Execute>(&calc, 17)(&calc, kContext, other.get(), 0, true) == -1 &&
              lastError(host) == ":   0,  0 : illegal method ID (execute)",
          "place 17 did not report " + nameOf(notAMethod) + " as no method");
}

// The objects are held until place 0 is called on them, so that a check
// that throws first still releases them, while the module is loaded.
void checkCalculationObject(const ddhost::LoadedModule& module) {
    ddhost::LoadedObject<AttributeCalculation> held = module.create<AttributeCalculation>("GetAttributeCalculation");
    AttributeCalculation* const calc = held.get();
    check(calc != nullptr, "GetAttributeCalculation gave no object");
    if (!calc) return;
    {
        refhost::ReferenceHost host, other;
        check(place<Ask>(calc, 2)(calc), "place 2 (isReady) said no before a host was attached");
        place<Attach>(calc, 1)(calc, &host);
        place<Act>(calc, 4)(calc);
        check(host.catalogue().addCount() == 880,
              "place 1 then 4 (attach, build) registered " + std::to_string(host.catalogue().addCount()) +
                  " items, not 880");

        const std::vector<const CDDObject*> items = oneItemOfEachKind(host.catalogue());
        const CDDObject* variable = firstOfKind(items, DDO_VARIABLE);
        const CDDObject* menu = firstOfKind(items, DDO_MENU);
        const CDDObject* method = firstOfKind(items, DDO_METHOD);
        check(items.size() >= 8 && variable && menu && method,
              "the catalogue lacks a kind: " + std::to_string(items.size()) + " kinds");
        if (variable && menu && method) {
            checkCalculationPlaces(*calc, items);
            checkValidityPlace(*calc, host, 14, &AttributeCalculation::calcMenuValidity, *menu, *variable,
                               "illegal object ID (calculate Menu validity) for object ");
            checkValidityPlace(*calc, host, 16, &AttributeCalculation::calcMethodValidity, *method, *variable,
                               "illegal object ID (calculate Method validity) for object ");
            checkValidityPlace(*calc, host, 23, &AttributeCalculation::calcVariableValidity, *variable, *menu,
                               "illegal object ID (calculate Variable validity) for object ");
            checkExecutePlace(*calc, host, *method, *variable);

            // A request for a variable at place 17 is reported to the
            // attached host, and to no host while none is attached.
            std::unique_ptr<CDDObject> notAMethod(variable->clone());
            const auto reportsReaching = [&](const refhost::ReferenceHost& to) {
                const std::size_t before = to.errors().size();
                place<Execute>(calc, 17)(calc, kContext, notAMethod.get(), 0, true);
                return to.errors().size() - before;
            };
            check(place<Ask>(calc, 2)(calc) && reportsReaching(host) == 1,
                  "place 2 (isReady) did not say yes, or let the host go");
            place<Act>(calc, 3)(calc);
            check(reportsReaching(host) == 0, "place 3 (detach) kept the host");
            check(place<Ask>(calc, 2)(calc), "place 2 (isReady) said no after place 3 (detach)");
            place<Attach>(calc, 1)(calc, &other);
            check(reportsReaching(other) == 1 && reportsReaching(host) == 0,
                  "after place 3 and place 1 with another host, a report did not reach the new host");
        }
        place<Act>(calc, 3)(calc);
    }
    held.release();  // place 0 releases it now
    void* const address = place<Destroy>(calc, 0)(calc, kReleaseMemory);
    check(address == calc, "place 0 did not return the object's address");
}

void checkInformationObject(const ddhost::LoadedModule& module) {
    ddhost::LoadedObject<ModuleInformation> held = module.create<ModuleInformation>("GetInformation");
    ModuleInformation* const info = held.get();
    check(info != nullptr, "GetInformation gave no object");
    if (!info) return;
    // The places that give a number.
    using Named = std::int32_t (ModuleInformation::*)() const;
    const std::pair<int, Named> numbers[] = {
        {1, &ModuleInformation::infoNumber01}, {2, &ModuleInformation::manufacturerId},
        {3, &ModuleInformation::infoNumber03}, {4, &ModuleInformation::infoNumber04},
        {6, &ModuleInformation::identNumber},  {7, &ModuleInformation::infoNumber07},
        {8, &ModuleInformation::infoNumber08}, {11, &ModuleInformation::infoNumber11},
    };
    for (const auto& [k, named] : numbers) {
        const std::int32_t expected = (info->*named)();
        const std::int32_t answer = place<Number>(info, k)(info);
        check(answer == expected, "information " + placeName(k) + " gave " + std::to_string(answer) + ", not " +
                                      std::to_string(expected));
    }
    // The places that give a text, called as this compiler passes a result
    // by value; a host built with another compiler passes it otherwise (see
    // attribute_calculation.h).
    const auto checkText = [](int k, const CStrPP& answer, const CStrPP& expected) {
        check(answer.str() == expected.str(),
              "information " + placeName(k) + " gave \"" + answer.str() + "\", not \"" + expected.str() + "\"");
    };
    using NamedText = CStrPP (ModuleInformation::*)() const;
    const std::pair<int, NamedText> texts[] = {
        {5, &ModuleInformation::manufacturerName},   {9, &ModuleInformation::deviceTypeText},
        {10, &ModuleInformation::descriptionText},   {12, &ModuleInformation::documentationFile},
        {14, &ModuleInformation::keyList},           {17, &ModuleInformation::modulePathWithoutExtension},
        {18, &ModuleInformation::modulePath},        {19, &ModuleInformation::versionCaption},
        {20, &ModuleInformation::moduleVersion},     {21, &ModuleInformation::versionText},
        {22, &ModuleInformation::technicalDescription}, {23, &ModuleInformation::buildDate},
    };
    for (const auto& [k, named] : texts) checkText(k, place<Text>(info, k)(info), (info->*named)());
    // The host's online root menu and the tag's variable: texts of their own.
    checkText(13, place<NumberedText>(info, 13)(info, 2), info->standardMenuName(2));
    checkText(16, place<NumberedText>(info, 16)(info, 2), info->specialItemName(2));
    const CStrPP key("Description");
    checkText(15, place<KeyedText>(info, 15)(info, key), info->lookupKey(key));

    held.release();  // place 0 releases it now
    void* const address = place<Destroy>(info, 0)(info, kReleaseMemory);
    check(address == info, "information place 0 did not return the object's address");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::int64_t liveAtStart = CDDPersistent::liveObjects();
        {
            const ddhost::LoadedModule module(argc > 1 ? argv[1] : ddhost::LoadedModule::besideExecutable());
            checkCalculationObject(module);
            checkInformationObject(module);
        }
        check(CDDPersistent::liveObjects() == liveAtStart,
              "objects of the object model outlive place 0: " +
                  std::to_string(CDDPersistent::liveObjects() - liveAtStart));
    } catch (const std::exception& e) {
        std::printf("dd_places: %s\n", e.what());
        return 1;
    }
    std::printf("dd_places: %s\n", failures == 0 ? "every place answers as the host calls it" : "failed");
    return failures == 0 ? 0 : 1;
}
