// Reference host: a complete, scriptable implementation of the host
// interfaces, used by the tests and by the command-line host.
//
//   - a catalogue that deep-copies what it is handed and hands out new block,
//     collection, member and current-value objects;
//   - a store of current values by item name;
//   - an error channel that records every text and raise;
//   - a scripted method environment with a transcript of every builtin call;
//   - fault injection: throw at the N-th host call, or give null from the
//     N-th call that gives an object.
// Every host call is also recorded in the ddtrace journal when it is on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_interfaces.h"

namespace refhost {

// Thrown by fault injection: deliberately not an integer.
class HostFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReferenceHost;

class Catalogue : public CatalogueSink {
public:
    explicit Catalogue(ReferenceHost& host) : host_(host) {}

    void addObject(CDDObject* item) override;
    void putTransactionRequestSet(CDDTransactionRef* ref, CDDDefinitionSet* set) override;
    void putTransactionReplySet(CDDTransactionRef* ref, CDDDefinitionSet* set) override;
    void putUnitDependencySet(const CDDDefinition& variable, CDDDefinitionSet* units) override;
    CDDBlock* getBlockObject(std::int32_t context, CDDDefinition* block) override;
    CDDCollection* getCollectionObject(std::int32_t context, CDDDefinition* collection) override;
    CDDObject* getMemberObject(std::int32_t context, CDDCollection* collection, CStrPP member) override;
    CDDCommonVariant* getCurrentValue(std::int32_t context, CDDDefinition* variable) override;

    // Read-back for hosts and tests.
    const CDDObject* object(std::int32_t id) const;
    const CDDDefinition* definition(const std::string& name) const;
    const std::map<std::int32_t, std::unique_ptr<CDDObject>>& objects() const { return objects_; }
    std::int32_t addCount() const { return adds_; }
    // Replaces the kept copy of an item (a host keeps a calculated collection).
    void store(const CDDObject& item);

    struct Sets {
        std::vector<CDDDefinition> request, reply;
        bool haveRequest = false, haveReply = false;
    };
    const std::map<std::int32_t, Sets>& transactionSets() const { return sets_; }
    // Unit dependency sets in the order they were handed over.
    const std::vector<std::pair<CDDDefinition, std::vector<CDDDefinition>>>& unitDependencies() const {
        return unitDeps_;
    }

private:
    ReferenceHost& host_;
    std::map<std::int32_t, std::unique_ptr<CDDObject>> objects_;
    std::map<std::string, std::int32_t> byName_;
    std::map<std::int32_t, Sets> sets_;
    std::vector<std::pair<CDDDefinition, std::vector<CDDDefinition>>> unitDeps_;
    std::int32_t adds_ = 0;
};

// What a scripted method run answers.
struct Script {
    // Answers to dialogs in order (acknowledge, editVariableValue,
    // selectFromList); when none is left the default answer is given:
    // 0 (OK / confirmed / the first option).
    std::deque<std::int32_t> answers;
    // Asked instead of the default when set (an interactive host).
    std::function<std::int32_t(const std::string& builtin, const CStrPP& text, const CStrPP& options)> ask;
    // Result of readCommand / writeCommand by command name (default 0).
    std::map<std::string, std::int32_t> commandResults;
    // An abort becomes pending after this many cancellable builtins of a run
    // (0: never).
    std::int32_t abortAfter = 0;
    double editedFloat = 0.0;
};

struct TranscriptLine {
    std::string builtin;  // "acknowledge", "writeCommand" ...
    std::string args;     // arguments as text
    std::string result;   // result as text, empty for none
    // The texts of a dialog as the module gave them: the prompt, then the
    // options of a selection or the variable of an edit. A host shows them
    // in one language.
    std::vector<std::string> texts;
};

class ScriptedEnvironment;

class ReferenceHost : public CalculationHost {
public:
    ReferenceHost();
    ~ReferenceHost() override;

    MethodEnvironment* getMethodEnvironment(std::int32_t context) override;
    CatalogueSink* getCatalogueSink() override;
    CalculationError* createError(const CStrPP& message) override;

    Catalogue& catalogue() { return catalogue_; }
    const Catalogue& catalogue() const { return catalogue_; }

    // Current values by item name.
    void setValue(const std::string& name, const CDDCommonVariant& v) { values_[name] = v; }
    void clearValue(const std::string& name) { values_.erase(name); }
    const CDDCommonVariant* value(const std::string& name) const;
    const std::map<std::string, CDDCommonVariant>& values() const { return values_; }

    Script& script() { return script_; }
    const std::vector<TranscriptLine>& transcript() const { return transcript_; }
    void clearTranscript() { transcript_.clear(); }

    // Error channel.
    const std::vector<std::string>& errors() const { return errors_; }
    std::int32_t raises() const { return raises_; }

    // Fault injection. Calls are counted from the last reset, from 1.
    void throwAtCall(std::int64_t n) { throwAt_ = n; }
    // Throws an integer at call N instead, as an environment ends a run.
    void throwIntegerAtCall(std::int64_t n) { throwIntegerAt_ = n; }
    void nullAtObjectCall(std::int64_t n) { nullAt_ = n; }
    void resetFaults() { throwAt_ = throwIntegerAt_ = nullAt_ = 0; calls_ = objectCalls_ = 0; }
    std::int64_t calls() const { return calls_; }
    std::int64_t objectCalls() const { return objectCalls_; }
    // Method environments handed out and not yet deleted.
    std::int32_t environmentsAlive() const { return envAlive_; }

    // Internal: every interface call passes here. Throws when the plan says
    // so; answers true when an object-giving call is to give null.
    bool tick(bool givesObject);
    void record(const std::string& op, std::int32_t item, const std::string& args);
    void noteTranscript(TranscriptLine line) { transcript_.push_back(std::move(line)); }
    void environmentGone() { --envAlive_; }

private:
    class Error;
    Catalogue catalogue_;
    std::map<std::string, CDDCommonVariant> values_;
    Script script_;
    std::vector<TranscriptLine> transcript_;
    std::vector<std::string> errors_;
    std::vector<std::unique_ptr<Error>> errorObjects_;
    std::int32_t raises_ = 0;
    std::int64_t throwAt_ = 0, throwIntegerAt_ = 0, nullAt_ = 0, calls_ = 0, objectCalls_ = 0;
    std::int32_t envAlive_ = 0;
    friend class ScriptedEnvironment;
};

// Windows-1252 to UTF-8, for display.
std::string toUtf8(const std::string& cp1252);
// The character whose UTF-8 bytes start at `at`, and `at` moved past them;
// false, and `at` unmoved, when the bytes there are not a whole, shortest
// UTF-8 form of a character.
bool nextUtf8(const std::string& text, std::size_t& at, char32_t& character);
// The Windows-1252 byte of a character; false when Windows-1252 has none.
bool toWindows1252(char32_t character, char& byte);
// UTF-8 text in Windows-1252, the reverse of toUtf8, for texts that a user
// gives the module. None when the text is not UTF-8, or holds a character
// that Windows-1252 lacks; that character then in `lacking` (0 for bytes that
// are not UTF-8).
std::optional<std::string> fromUtf8(const std::string& utf8, char32_t& lacking);
// One language segment of a multilingual text ("en", "de", "fr", "it",
// "es", which "|sp|" tags too); the English text when the segment is missing.
std::string languageSegment(const std::string& text, const std::string& lang);

}  // namespace refhost
