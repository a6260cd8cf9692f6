// One host session with the module: the calculation object attached to a
// reference host, its catalogue built, the collections calculated and kept,
// and every variable holding its current value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "loaded_module.h"
#include "reference_host.h"

namespace ddhost {

// The context ddhost passes with every request; it stands for the one
// device the session talks to.
constexpr std::int32_t kContext = 0;

// Texts for display: one language segment, or with kAllLanguages the whole
// text as stored (every tag and blank), in UTF-8.
constexpr const char* kAllLanguages = "all";
class TextStyle {
public:
    explicit TextStyle(std::string lang = "en") : lang_(std::move(lang)) {}
    std::string operator()(const CStrPP& text) const;
    const std::string& lang() const { return lang_; }
private:
    std::string lang_;
};

// The languages a multilingual text can hold.
const std::vector<std::string>& languages();

// A whole number as the command line gives it: decimal with an optional
// sign (- or +), or hexadecimal after 0x without one, and nothing else; false
// for any other text.
bool parseInteger(const std::string& text, long long& out);

// A variable's value when nothing else is known: zero of its type, or the
// empty text.
CDDCommonVariant zeroOf(enumDDVariableType type);
// A value from the command line for a variable of that type (a text in
// UTF-8, converted to the module's Windows-1252); throws BadInput when it
// does not parse, or for a text that is not UTF-8 or holds a character that
// Windows-1252 lacks.
CDDCommonVariant parseValue(const std::string& text, enumDDVariableType type, const std::string& variable);

class Session {
public:
    explicit Session(const LoadedModule& module);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    refhost::ReferenceHost& host() { return host_; }
    const refhost::ReferenceHost& host() const { return host_; }
    AttributeCalculation& calculation() { return *calc_; }
    // Ids of the catalogue's items, ascending.
    const std::vector<std::int32_t>& ids() const { return ids_; }

    // The id of the item named by its name or its id; throws BadInput
    // ("unknown <what> 'text'") when there is none, or ("'text' is a
    // <kind>, not a <what>") when it is of another kind (DDO_NONE: any kind).
    std::int32_t requireItem(const std::string& nameOrId, enumDDObjectKind kind, const std::string& what) const;
    // A copy of the catalogue's item with its attributes calculated.
    std::unique_ptr<CDDObject> calculate(std::int32_t id);
    // The validity request of the item's kind; none for kinds without one.
    std::optional<bool> validity(CDDObject& item);
    // NAME=VALUE (name or id of a variable); throws BadInput.
    void applySetting(const std::string& assignment);

private:
    void keepCalculatedCollections();
    void startCurrentValues();
    enumDDVariableType typeOf(std::int32_t id);

    refhost::ReferenceHost host_;
    LoadedObject<AttributeCalculation> calc_;
    std::vector<std::int32_t> ids_;
};

}  // namespace ddhost
