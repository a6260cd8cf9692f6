// Every item under strange but legal current values: from a seed, each round
// gives every variable of the register a value of a random kind drawn from a
// pool of edge values (or none at all), then asks every item's attributes and
// validity and runs every method with random dialog answers, command statuses
// and abort point. Nothing may crash or leak, every request must answer, no
// non-finite number the module computes itself may reach the device or an
// object (a value the host gave passes through as given), and after the round
// the items answer as they do with default values.
//
// DD_SWEEP_SEED and DD_SWEEP_ROUNDS override the fixed seed and round count
// for longer local runs; a failure prints how to replay it and what the
// failing request read.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "item_register.h"
#include "module_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr std::uint64_t kSeed = 22;
constexpr std::uint64_t kRounds = 24;

// The variable's whole decimal number, or the fallback when it is unset or
// empty; anything else fails the test and gives nothing. strtoull alone would
// read DD_SWEEP_ROUNDS=abc as 0 rounds, and the sweep would pass having run
// none.
std::optional<std::uint64_t> fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    const char* end = text + std::strlen(text);
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);  // no sign for an unsigned type
    if (error == std::errc() && stop == end) return value;
    ADD_FAILURE() << name << "=\"" << text << "\" is not a whole decimal number (0 to " << UINT64_MAX << ")";
    return std::nullopt;
}

// The request under way, for a sanitizer's report, which ends the process.
struct Where {
    std::uint64_t seed = 0, round = 0;
    const char* item = "";
    const char* request = "";
} g_where;

#if defined(__SANITIZE_ADDRESS__)
void printWhere();

// Says where a sanitizer's report arose. GCC's UndefinedBehaviorSanitizer
// is a library of its own, with its own callback.
void onSanitizerDeath(void (*callback)()) {
    __sanitizer_set_death_callback(callback);
    if (void* ubsan = dlopen("libubsan.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        using Set = void (*)(void (*)());
        if (auto set = reinterpret_cast<Set>(dlsym(ubsan, "__sanitizer_set_death_callback"))) set(callback);
        dlclose(ubsan);
    }
}

void printWhere() {
    std::fprintf(stderr, "value sweep: %s of %s, round %llu; replay with DD_SWEEP_SEED=%llu DD_SWEEP_ROUNDS=%llu\n",
                 g_where.request, g_where.item, static_cast<unsigned long long>(g_where.round),
                 static_cast<unsigned long long>(g_where.seed), static_cast<unsigned long long>(g_where.round + 1));
}
#endif

const std::string kLongText(300, 'x');
constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One kind per entry; an entry without values stands for "the host has none".
const std::vector<std::vector<CDDCommonVariant>> kPool = {
    {CDDCommonVariant(0), CDDCommonVariant(-1), CDDCommonVariant(1), CDDCommonVariant(INT_MIN),
     CDDCommonVariant(INT_MAX)},
    {CDDCommonVariant(0u), CDDCommonVariant(1u), CDDCommonVariant(0x80000000u), CDDCommonVariant(UINT_MAX)},
    {CDDCommonVariant::fromLong(0), CDDCommonVariant::fromLong(-1), CDDCommonVariant::fromLong(1),
     CDDCommonVariant::fromLong(INT32_MIN), CDDCommonVariant::fromLong(INT32_MAX)},
    {CDDCommonVariant(false), CDDCommonVariant(true)},
    {CDDCommonVariant(0.0f), CDDCommonVariant(-1.0f), CDDCommonVariant(1.0f), CDDCommonVariant(3.4e38f),
     CDDCommonVariant(-3.4e38f), CDDCommonVariant(FLT_MAX), CDDCommonVariant(-FLT_MAX),
     CDDCommonVariant(std::numeric_limits<float>::denorm_min()), CDDCommonVariant(kFloatInf),
     CDDCommonVariant(-kFloatInf), CDDCommonVariant(std::numeric_limits<float>::quiet_NaN())},
    {CDDCommonVariant(0.0), CDDCommonVariant(-1.0), CDDCommonVariant(1.0), CDDCommonVariant(3.4e38),
     CDDCommonVariant(-3.4e38), CDDCommonVariant(1e300), CDDCommonVariant(-1e300), CDDCommonVariant(DBL_MAX),
     CDDCommonVariant(-DBL_MAX), CDDCommonVariant(std::numeric_limits<double>::denorm_min()),
     CDDCommonVariant(kInf), CDDCommonVariant(-kInf), CDDCommonVariant(kNaN)},
    {CDDCommonVariant(""), CDDCommonVariant("0"), CDDCommonVariant("-1"), CDDCommonVariant("1e300"),
     CDDCommonVariant("nan"), CDDCommonVariant(kLongText.c_str())},
    {CDDCommonVariant()},
    {},
};

const std::int32_t kAnswers[] = {0, 1, -1, 2, 3, 7, INT_MAX, INT_MIN};
const std::int32_t kStatuses[] = {0, 0, 1, -1, 2, INT_MIN};
const double kEdited[] = {0.0, -1.0, 5.0, 3.4e38, -1e300, kInf, -kInf, kNaN, DBL_MAX};

// A number as the journal and the transcript write it is non-finite.
bool nonFinite(const std::string& text) {
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

// NaN's sign is no value of its own.
std::string unsignedNaN(std::string text) {
    const std::size_t at = text.find("-nan");
    if (at != std::string::npos) text.erase(at, 1);
    return text;
}

class ValueSweep : public ddtest::ModuleTest {
protected:
    ValueSweep() {
        keepModuleCollections();
        for (const ddreg::ItemInfo& info : ddreg::kItems)
            if (info.id != 0) {
                items.push_back(info.id);
                if (info.kind == DDO_VARIABLE) variables.push_back(info.id);
                if (info.kind == DDO_COMMAND) commands.push_back(info.name);
            }
        startDefaults();
    }

    // As a host starts: every variable holds zero, then its own default as
    // the module calculates it.
    void startDefaults() {
        for (std::int32_t id : variables) defaults[name(id)] = CDDCommonVariant(0);
        restoreDefaults();
        changed = true;
        for (std::int32_t id : variables) {
            CDDVariable variable(*calc.definition(id));
            calc.calculateAttributes05(ddtest::kContext, &variable);
            const CDDType* type = variable.getTypeInfo();
            if (type && type->defaultValue()) defaults[name(id)] = *type->defaultValue();
        }
        restoreDefaults();
    }

    void restoreDefaults() {
        host.script() = refhost::Script{};
        host.clearTranscript();
        if (!changed) return;
        changed = false;
        std::vector<std::string> names;
        for (const auto& value : host.values()) names.push_back(value.first);
        for (const std::string& n : names) host.clearValue(n);
        for (const auto& value : defaults) host.setValue(value.first, value.second);
    }

    std::string name(std::int32_t id) const { return ddreg::kItems[static_cast<std::size_t>(id)].name; }

    // What one plain request of the item produces: its journal, its validity
    // and, for a method, the run's result and transcript.
    std::vector<std::string> answer(std::int32_t id) {
        g_where.item = ddreg::kItems[static_cast<std::size_t>(id)].name;
        g_where.request = "plain request (default values)";
        restoreDefaults();
        std::vector<std::string> out;
        {
            ddtrace::Scope scope;
            std::unique_ptr<CDDObject> item(newItemObject(*calc.definition(id)));
            calc.calculateAttributes05(ddtest::kContext, item.get());
            out.push_back(std::to_string(validity(item.get())));
            out.push_back(std::to_string(execute(item.get(), false, nullptr)));
            const std::vector<std::string> calls = ddtest::journal();
            out.insert(out.end(), calls.begin(), calls.end());
        }
        const std::vector<std::string> lines = transcript();
        out.insert(out.end(), lines.begin(), lines.end());
        g_where.request = "";
        return out;
    }

    // Validity by the item's kind: 1 or 0, -1 for kinds without one.
    int validity(CDDObject* item) {
        switch (item->kind()) {
        case DDO_VARIABLE: return calc.calcVariableValidity(ddtest::kContext, item);
        case DDO_MENU: return calc.calcMenuValidity(ddtest::kContext, item);
        case DDO_METHOD: return calc.calcMethodValidity(ddtest::kContext, item);
        default: return -1;
        }
    }

    // Runs a method (the one with a named parameter gets it: its own integer
    // or, named, a variable's id); 1 for other kinds.
    std::int32_t execute(CDDObject* item, bool noAbort, std::mt19937_64* random) {
        if (item->kind() != DDO_METHOD) return 1;
        changed = true;  // a run may write values
        const std::int32_t id = item->getcDefinition()->getID();
        namedVariable = 0;
        if (ddreg::kNamedParameter[static_cast<std::size_t>(id)]) {
            const bool named = random && (*random)() % 2;
            namedVariable = named ? variables[(*random)() % variables.size()] : 0;
            item->getDefinition()->getNamedParameters()->Add(
                CDDNamedVariant(named ? "entry" : "", CDDCommonVariant(named ? namedVariable : 3)));
        }
        return calc.executeMethod(ddtest::kContext, item, 5, noAbort);
    }

    void giveRandomValues(std::mt19937_64& random) {
        changed = true;
        for (std::int32_t id : variables) {
            const std::vector<CDDCommonVariant>& kind = kPool[random() % kPool.size()];
            if (kind.empty()) host.clearValue(name(id));
            else host.setValue(name(id), kind[random() % kind.size()]);
        }
        for (const char* command : commands)
            host.script().commandResults[command] = kStatuses[random() % std::size(kStatuses)];
        host.script().editedFloat = kEdited[random() % std::size(kEdited)];
        host.script().ask = [&random](const std::string&, const CStrPP&, const CStrPP&) {
            return kAnswers[random() % std::size(kAnswers)];
        };
    }

    // The host's value of a variable as the journal writes it; "none".
    std::string given(const std::string& variable) const {
        const CDDCommonVariant* value = host.value(variable);
        return value ? unsignedNaN(value->describe()) : "none";
    }

    // Checks the requests of one item (and answers how many there were); on
    // failure says what they read and how to replay them.
    std::uint64_t request(std::int32_t id, std::mt19937_64& random) {
        g_where.item = ddreg::kItems[static_cast<std::size_t>(id)].name;
        // The host's store of values counts too; a method may add to it.
        auto live = [&] { return CDDPersistent::liveObjects() - static_cast<std::int64_t>(host.values().size()); };
        const std::int64_t start = live();
        const bool noAbort = random() % 4 == 0;
        host.script().abortAfter = static_cast<std::int32_t>(random() % 6);
        host.clearTranscript();
        std::vector<std::string> faults;
        std::int32_t result = 0;
        {
            ddtrace::Scope scope;
            std::unique_ptr<CDDObject> item(newItemObject(*calc.definition(id)));
            g_where.request = "attributes";
            if (calc.calculateAttributes05(ddtest::kContext, item.get()) != item.get())
                faults.push_back("the calculation gave another object");
            g_where.request = "validity";
            validity(item.get());
            checkObjectValues(faults);
            g_where.request = "method run";
            result = execute(item.get(), noAbort, &random);
            g_where.request = "";
        }
        const bool method = ddreg::kItems[static_cast<std::size_t>(id)].kind == DDO_METHOD;
        if (method) checkRun(result, faults);
        if (live() != start) faults.push_back("objects left alive: " + std::to_string(live() - start));
        if (host.environmentsAlive() != 0) faults.push_back("a method environment left alive");
        const auto kind = ddreg::kItems[static_cast<std::size_t>(id)].kind;
        const std::uint64_t made = 1 + (kind == DDO_VARIABLE || kind == DDO_MENU) + 2 * method;
        if (faults.empty()) return made;
        std::string report;
        for (const std::string& f : faults) report += "  " + f + "\n";
        report += "  values read:";
        for (const ddtrace::Entry& e : ddtrace::entries())
            if (e.op == "sink.getCurrentValue") {
                const std::string variable = e.args.substr(e.args.find(',') + 1);
                report += " " + variable + "=" + given(variable);
            }
        if (method) {
            report += "\n  noAbort " + std::to_string(noAbort) + ", transcript:";
            for (const std::string& line : transcript()) report += "\n    " + line;
        }
        ADD_FAILURE() << g_where.item << " in round " << g_where.round << " (replay with DD_SWEEP_SEED="
                      << g_where.seed << " DD_SWEEP_ROUNDS=" << g_where.round + 1 << "):\n"
                      << report;
        return made;
    }

    // A non-finite default or bound is one the host gave for a variable
    // that this request read.
    void checkObjectValues(std::vector<std::string>& faults) const {
        std::set<std::string> read;
        for (const ddtrace::Entry& e : ddtrace::entries())
            if (e.op == "sink.getCurrentValue") read.insert(given(e.args.substr(e.args.find(',') + 1)));
        for (const ddtrace::Entry& e : ddtrace::entries()) {
            if (e.op != "CDDType::putDefaultValue" && e.op != "CDDType::putMinValues" &&
                e.op != "CDDType::putMaxValues")
                continue;
            const std::string value = unsignedNaN(e.op == "CDDType::putDefaultValue" ? e.args
                                                                                     : e.args.substr(e.args.find(',') + 1));
            if (nonFinite(value) && !read.count(value)) faults.push_back("computed " + e.text());
        }
    }

    // A run ends with the environment's result; a non-finite float it writes
    // is one the host gave it in that run.
    void checkRun(std::int32_t result, std::vector<std::string>& faults) const {
        const bool refused = result == -1 && namedVariable != 0 && !host.value(name(namedVariable));
        if (refused) return;
        if (result != 0 && result != -2) faults.push_back("run result " + std::to_string(result));
        if (host.transcript().empty() || host.transcript().back().builtin != "getResult")
            faults.push_back("the run did not end with getResult");
        std::set<std::string> gotten;
        for (const refhost::TranscriptLine& line : host.transcript()) {
            if (line.builtin == "getFloatValue" || line.builtin == "getEditedFloatValue")
                gotten.insert(unsignedNaN(line.result));
            if (line.builtin != "putFloatValue") continue;
            const std::string value = unsignedNaN(line.args.substr(line.args.find(',') + 1));
            if (nonFinite(value) && !gotten.count(value)) faults.push_back("computed putFloatValue(" + line.args + ")");
        }
    }

    std::vector<std::int32_t> items, variables;
    std::vector<const char*> commands;
    std::map<std::string, CDDCommonVariant> defaults;
    std::int32_t namedVariable = 0;
    bool changed = true;  // the host's values may differ from the defaults
};

TEST_F(ValueSweep, EveryItemUnderRandomValuesAndAnswers) {
    const std::optional<std::uint64_t> givenSeed = fromEnvironment("DD_SWEEP_SEED", kSeed),
                                        givenRounds = fromEnvironment("DD_SWEEP_ROUNDS", kRounds);
    if (!givenSeed || !givenRounds) return;
    const std::uint64_t seed = *givenSeed, rounds = *givenRounds;
    g_where.seed = seed;
#if defined(__SANITIZE_ADDRESS__)
    onSanitizerDeath(printWhere);
#endif
    std::map<std::int32_t, std::vector<std::string>> expected;
    for (std::int32_t id : items) expected[id] = answer(id);

    std::uint64_t requests = 0, round = 0;
    for (; round < rounds; ++round) {
        g_where.round = round;
        std::seed_seq sequence{seed, round};
        std::mt19937_64 random(sequence);
        restoreDefaults();
        giveRandomValues(random);
        for (std::int32_t id : items) requests += request(id, random);
        // The next requests answer as with default values.
        for (int k = 0; k < 8; ++k) {
            const std::int32_t id = items[random() % items.size()];
            EXPECT_EQ(answer(id), expected[id]) << name(id) << " after round " << round << " of seed " << seed;
        }
        if (HasFailure()) break;
    }
    for (std::int32_t id : items) EXPECT_EQ(answer(id), expected[id]) << name(id) << " after the last round";
    std::printf("value sweep: seed %llu, %llu rounds, %llu requests\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(round), static_cast<unsigned long long>(requests));
#if defined(__SANITIZE_ADDRESS__)
    onSanitizerDeath(nullptr);
#endif
}

}  // namespace
