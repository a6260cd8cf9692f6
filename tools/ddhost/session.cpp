/*
 * Sets up one host session with the module and turns command-line text into values for it. The
 * constructor attaches the module's calculation object to the reference host, has it build the
 * catalogue, records the ids, and then calculates and stores every collection before seeding the
 * variables. calculate() is used throughout: it clones the catalogue's item so the module fills a
 * copy. Settings are resolved by name or id, calculated again to learn their type, and parsed into
 * a variant. The destructor detaches the host before releasing the object.
 */
#include "session.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "bad_input.h"
#include "item_json.h"

namespace ddhost {

std::string TextStyle::operator()(const CStrPP& text) const {
    // With "all", the whole stored text is converted; otherwise only the segment for lang_ is.
    if (lang_ == kAllLanguages) return refhost::toUtf8(text.str());
    return refhost::toUtf8(refhost::languageSegment(text.str(), lang_));
}

const std::vector<std::string>& languages() {
    static const std::vector<std::string> all = {"en", "de", "fr", "it", "es"};
    return all;
}

CDDCommonVariant zeroOf(enumDDVariableType type) {
    switch (type) {
    case DDV_FLOAT: return CDDCommonVariant(0.0f);
    case DDV_INTEGER: return CDDCommonVariant(0);
    case DDV_STRING: return CDDCommonVariant("");
    // DDV_UNSIGNED and every other type not listed above get an unsigned zero.
    default: return CDDCommonVariant(0u);
    }
}

bool parseInteger(const std::string& text, long long& out) {
    // from_chars takes a minus sign in either base, but no plus sign and no 0x.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // For example, "0x1F" skips two characters and reads base 16 as 31, and "+5" skips the plus
    // sign. "0x" alone is too short to count as hex, so "0" is read, 'x' is left over, and the
    // call returns false.
    const std::size_t prefix = hex ? 2 : text.rfind('+', 0) == 0 ? 1 : 0;
    const char* const first = text.data() + prefix;
    const char* const last = text.data() + text.size();
    // Refuses "+-5" and "0x-5", which from_chars would otherwise accept once the prefix is
    // skipped.
    if (prefix > 0 && first != last && *first == '-') return false;
    const auto [end, error] = std::from_chars(first, last, out, hex ? 16 : 10);
    // The whole text must be consumed; an empty text fails inside from_chars.
    return error == std::errc() && end == last;
}

namespace {

BadInput unparsable(const std::string& text, const std::string& variable, const char* as) {
    return BadInput("value '" + text + "' for " + variable + " does not parse as " + as);
}

// The module's texts are Windows-1252; the command line's are UTF-8.
std::string windows1252(const std::string& text, const std::string& variable) {
    // lacking stays 0 when the text is not UTF-8 at all, and is set to the character that has no
    // Windows-1252 byte when the text is UTF-8.
    char32_t lacking = 0;
    std::optional<std::string> converted = refhost::fromUtf8(text, lacking);
    if (converted) return *converted;
    if (lacking == 0) throw BadInput("value '" + text + "' for " + variable + " is not UTF-8 text");
    char code[16];
    // %04X pads to four hex digits, so 0x4E2D prints "U+4E2D" and 0x1F600 prints "U+1F600".
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(lacking));
    throw BadInput("value '" + text + "' for " + variable + " holds " + code + ", which Windows-1252 lacks");
}

}  // namespace

CDDCommonVariant parseValue(const std::string& text, enumDDVariableType type, const std::string& variable) {
    if (type == DDV_STRING) return CDDCommonVariant(windows1252(text, variable).c_str());
    if (type == DDV_FLOAT) {
        // Too small a number rounds towards zero, as any float does; only
        // one too large for a float (or none at all) is refused.
        char* end = nullptr;
        const float v = std::strtof(text.c_str(), &end);
        // strtof itself skips leading blanks and reads an empty text as 0 with end at the
        // terminator, so both cases are refused here. isfinite refuses overflow to infinity as
        // well as "inf" and "nan".
        if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || !end || *end != '\0' ||
            !std::isfinite(v))
            throw unparsable(text, variable, "a float");
        return CDDCommonVariant(v);
    }
    long long v = 0;
    if (type == DDV_INTEGER) {
        // "0xFFFFFFFF" reads as 4294967295: this is refused as an integer but accepted below as
        // unsigned.
        if (!parseInteger(text, v) || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            throw unparsable(text, variable, "a 32-bit integer");
        return CDDCommonVariant(static_cast<int>(v));
    }
    // This branch covers every type other than string, float and integer.
    if (!parseInteger(text, v) || v < 0 || v > std::numeric_limits<std::uint32_t>::max())
        throw unparsable(text, variable, "a 32-bit unsigned number");
    return CDDCommonVariant(static_cast<unsigned>(v));
}

Session::Session(const LoadedModule& module)
    : calc_(module.create<AttributeCalculation>("GetAttributeCalculation")) {
    if (!calc_) throw BadInput("module '" + module.path() + "' gave no calculation object");
    // The host must be attached before the catalogue is built, and the collections must be stored
    // before values are started.
    calc_->attachHost(&host_);
    calc_->buildCatalogue();
    for (const auto& entry : host_.catalogue().objects()) ids_.push_back(entry.first);
    keepCalculatedCollections();
    startCurrentValues();
}

Session::~Session() {
    calc_->detachHost();
    calc_.reset();
}

std::int32_t Session::requireItem(const std::string& nameOrId, enumDDObjectKind kind,
                                  const std::string& what) const {
    const refhost::Catalogue& catalogue = host_.catalogue();
    const CDDObject* item = nullptr;
    long long id = 0;
    // A text that reads as an id in 0..INT32_MAX is looked up only as an id, never as a name;
    // negative or larger numbers fall through to the name lookup.
    if (parseInteger(nameOrId, id) && id >= 0 && id <= std::numeric_limits<std::int32_t>::max())
        item = catalogue.object(static_cast<std::int32_t>(id));
    else if (const CDDDefinition* d = catalogue.definition(nameOrId))
        item = catalogue.object(d->getID());
    if (!item) throw BadInput("unknown " + what + " '" + nameOrId + "'");
    if (kind != DDO_NONE && item->kind() != kind)
        throw BadInput("'" + nameOrId + "' is a " + kindName(item->kind()) + ", not a " + what);
    return item->getcDefinition()->getID();
}

std::unique_ptr<CDDObject> Session::calculate(std::int32_t id) {
    const CDDObject* kept = host_.catalogue().object(id);
    // An unknown id gives null. Cloning leaves the catalogue's stored item uncalculated.
    std::unique_ptr<CDDObject> item(kept ? kept->clone() : nullptr);
    // The module fills the object it is given and hands the same one back.
    if (item) calc_->calculateAttributes05(kContext, item.get());
    return item;
}

std::optional<bool> Session::validity(CDDObject& item) {
    switch (item.kind()) {
    case DDO_VARIABLE: return calc_->calcVariableValidity(kContext, &item);
    case DDO_MENU: return calc_->calcMenuValidity(kContext, &item);
    case DDO_METHOD: return calc_->calcMethodValidity(kContext, &item);
    default: return std::nullopt;
    }
}

// Member references of menus and relations find their items through the
// collections the catalogue keeps, so these hold their calculated members.
void Session::keepCalculatedCollections() {
    // The ids come from the catalogue, so object(id) is not null here.
    for (std::int32_t id : ids_)
        if (host_.catalogue().object(id)->kind() == DDO_COLLECTION) host_.catalogue().store(*calculate(id));
}

namespace {
const CDDType* typeInfo(const CDDObject* item) {
    auto* variable = dynamic_cast<const CDDVariable*>(item);
    return variable ? variable->type() : nullptr;
}
}  // namespace

enumDDVariableType Session::typeOf(std::int32_t id) {
    const CDDType* type = typeInfo(host_.catalogue().object(id));
    // Items that are not variables, and variables without a type, count as unsigned.
    return type ? type->code() : DDV_UNSIGNED;
}

// Every variable first holds zero of its registered type, so that attributes
// depending on other variables find a value; then its own default as the
// module calculates it, or zero of its calculated type.
void Session::startCurrentValues() {
    // Names are kept from the first pass, which seeds every variable before any default is
    // calculated.
    std::vector<std::pair<std::int32_t, std::string>> variables;
    for (std::int32_t id : ids_) {
        const CDDObject* item = host_.catalogue().object(id);
        if (item->kind() != DDO_VARIABLE) continue;
        variables.emplace_back(id, item->getcDefinition()->getName().str());
        host_.setValue(variables.back().second, zeroOf(typeOf(id)));
    }
    for (const auto& [id, name] : variables) {
        std::unique_ptr<CDDObject> item = calculate(id);
        const CDDType* type = typeInfo(item.get());
        // A calculated copy with no type keeps its zero.
        if (!type) continue;
        // Without a default, the zero is of the calculated type, which may differ from the
        // registered one.
        host_.setValue(name, type->defaultValue() ? *type->defaultValue() : zeroOf(type->code()));
    }
}

void Session::applySetting(const std::string& assignment) {
    // The text is split at the first '=', so "label=a=b" gives "a=b". An empty value is fine for a
    // text but fails for numbers.
    const std::size_t eq = assignment.find('=');
    if (eq == std::string::npos) throw BadInput("--set '" + assignment + "' does not parse: NAME=VALUE expected");
    const std::string target = assignment.substr(0, eq);
    const std::int32_t id = requireItem(target, DDO_VARIABLE, "variable");
    const std::string name = host_.catalogue().object(id)->getcDefinition()->getName().str();
    std::unique_ptr<CDDObject> item = calculate(id);
    const CDDType* type = typeInfo(item.get());
    // The calculated type is preferred; the registered type is the fallback.
    host_.setValue(name, parseValue(assignment.substr(eq + 1), type ? type->code() : typeOf(id), name));
}

}  // namespace ddhost
