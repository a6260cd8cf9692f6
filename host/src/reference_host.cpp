/*
 * Implements the reference host: a catalogue that keeps cloned copies of what the module hands it,
 * a store of current values, an error channel and a scripted method environment, all sharing one
 * ReferenceHost. Every interface call first passes through ReferenceHost::tick, which counts
 * calls, throws injected faults and decides whether an object-giving call returns null. It then
 * goes through record, which writes to the ddtrace journal when that is enabled. The environment
 * answers dialogs from the Script, logs each builtin in the transcript, and makes an abort pending
 * after a set number of cancellable builtins. The text helpers at the end convert between
 * Windows-1252 and UTF-8 and pick one language out of a tagged multilingual text.
 */
#include "reference_host.h"

#include <cstdio>

namespace refhost {

namespace {

// Wraps a text in double quotes for journal arguments, so an empty text still shows as "".
std::string quote(const CStrPP& s) { return "\"" + s.str() + "\""; }

// Journal form of a definition: its id and name separated by a blank, or "null".
std::string defText(const CDDDefinition* d) {
    return d ? std::to_string(d->getID()) + " " + d->getName().str() : "null";
}

// Lists the names of a set's items as [a,b]; a null set gives "[]", the same as an empty one.
std::string setText(const CDDDefinitionSet* s) {
    std::string r = "[";
    if (s)
        for (std::size_t k = 0; k < s->items().size(); ++k)
            r += (k ? "," : "") + s->items()[k].getName().str();
    return r + "]";
}

// Says only whether an id array was given; the ids themselves are not shown.
std::string idsText(const std::int32_t* ids) { return ids ? "ids" : "null"; }

}  // namespace

// ---------------------------------------------------------------------------
// Error channel

class ReferenceHost::Error : public CalculationError {
public:
    explicit Error(ReferenceHost& h) : host_(h) {}
    // Counts as a host call, so an injected fault can fire here before the raise is journalled or
    // counted; a raise that throws does not increase raises_.
    void raise() override {
        host_.tick(false);
        host_.record("error.raise", -1, "");
        ++host_.raises_;
    }
private:
    ReferenceHost& host_;
};

// ---------------------------------------------------------------------------
// Method environment

class ScriptedEnvironment : public MethodEnvironment {
public:
    // Paired with the destructor's environmentGone, so environmentsAlive counts environments the
    // caller has not yet deleted.
    explicit ScriptedEnvironment(ReferenceHost& h) : host_(h) { ++host_.envAlive_; }
    ~ScriptedEnvironment() override {
        host_.record("env.delete", -1, "");
        host_.environmentGone();
    }

    // The host pointer argument is ignored; the environment already holds the host that created
    // it.
    void bindRun(std::int32_t context, CalculationHost*, CDDDefinition* method, std::int32_t argument) override {
        step("bindRun", std::to_string(context) + "," + defText(method) + "," + std::to_string(argument));
    }
    bool isAborted() override {
        // abortPending_ is set by cancellable and never cleared, so once it is true every later
        // call on this environment answers true.
        bool r = abortPending_;
        step("isAborted", "", r ? "true" : "false");
        return r;
    }
    void processAbort(std::int32_t code) override { step("processAbort", std::to_string(code)); }
    void abortRun() override { step("abortRun", ""); }
    void putResult(std::int32_t r) override {
        step("putResult", std::to_string(r));
        result_ = r;
    }
    // result_ starts at 0, so getResult before any putResult gives 0.
    std::int32_t getResult() override {
        step("getResult", "", std::to_string(result_));
        return result_;
    }
    void putLocalVariables(CVBCollection* locals) override {
        // The environment takes ownership of the collection and deletes it when this call returns,
        // after writing its items out as name=value pairs.
        std::unique_ptr<CVBCollection> owned(locals);
        std::string a = "{";
        if (owned)
            for (std::size_t k = 0; k < owned->items().size(); ++k)
                a += (k ? "," : "") + owned->items()[k].first.str() + "=" + owned->items()[k].second.describe();
        a += "}";
        step("putLocalVariables", a);
    }

    std::int32_t acknowledge(const CStrPP& text, const std::int32_t* ids) override {
        // The answer is taken from the script before step ticks, so when an injected fault throws
        // here the scripted answer is already used up.
        std::int32_t r = answer("acknowledge", text, CStrPP());
        cancellable("acknowledge", quote(text) + "," + idsText(ids), r, {text.str()});
        return r;
    }
    std::int32_t editVariableValue(const CStrPP& prompt, const std::int32_t* ids, const CStrPP& variable) override {
        std::int32_t r = answer("editVariableValue", prompt, variable);
        cancellable("editVariableValue", quote(prompt) + "," + idsText(ids) + "," + variable.str(), r,
                    {prompt.str(), variable.str()});
        return r;
    }
    std::int32_t selectFromList(const CStrPP& prompt, const std::int32_t* ids, const CStrPP& options) override {
        std::int32_t r = answer("selectFromList", prompt, options);
        cancellable("selectFromList", quote(prompt) + "," + idsText(ids) + "," + quote(options), r,
                    {prompt.str(), options.str()});
        return r;
    }
    std::int32_t getItemId(const CStrPP& item) override {
        // Resolves the name through the catalogue's name index; a name that was never stored gives
        // -1, and the call still counts toward an abort.
        const CDDDefinition* d = host_.catalogue_.definition(item.str());
        std::int32_t r = d ? d->getID() : -1;
        cancellable("getItemId", item.str(), r);
        return r;
    }
    std::int32_t readCommand(const CStrPP& command) override {
        std::int32_t r = commandResult(command);
        cancellable("readCommand", command.str(), r);
        return r;
    }
    std::int32_t writeCommand(const CStrPP& command) override {
        std::int32_t r = commandResult(command);
        cancellable("writeCommand", command.str(), r);
        return r;
    }
    bool addAbortMethod(const CStrPP& method) override {
        // Always accepted and not cancellable, so it does not move the abort count.
        step("addAbortMethod", method.str(), "true");
        return true;
    }
    bool putFloatValue(const CStrPP& variable, float value) override {
        // Writes straight into the host's value store, so a later getCurrentValue through the
        // catalogue sees the new value.
        host_.values_[variable.str()] = CDDCommonVariant(value);
        step("putFloatValue", variable.str() + "," + CDDCommonVariant(value).getString().str(), "true");
        return true;
    }
    bool putIntegerValue(const CStrPP& variable, std::int32_t value) override {
        host_.values_[variable.str()] = CDDCommonVariant(static_cast<int>(value));
        step("putIntegerValue", variable.str() + "," + std::to_string(value), "true");
        return true;
    }
    bool putUnsignedValue(const CStrPP& variable, std::int32_t value) override {
        // Stored as unsigned, although getUnsignedValue reads it back through getInt.
        host_.values_[variable.str()] = CDDCommonVariant(static_cast<unsigned>(value));
        step("putUnsignedValue", variable.str() + "," + std::to_string(value), "true");
        return true;
    }
    float getFloatValue(const CStrPP& variable) override {
        // read gives 0 for a name with no stored value, so the getter answers 0 for it.
        float r = read(variable).getFloat();
        step("getFloatValue", variable.str(), CDDCommonVariant(r).getString().str());
        return r;
    }
    double getEditedFloatValue() override {
        // Comes from the script regardless of any earlier edit dialog.
        double r = host_.script_.editedFloat;
        step("getEditedFloatValue", "", CDDCommonVariant(r).getString().str());
        return r;
    }
    std::int32_t getIntegerValue(const CStrPP& variable) override {
        std::int32_t r = read(variable).getInt();
        step("getIntegerValue", variable.str(), std::to_string(r));
        return r;
    }
    std::int32_t getUnsignedValue(const CStrPP& variable) override {
        std::int32_t r = read(variable).getInt();
        step("getUnsignedValue", variable.str(), std::to_string(r));
        return r;
    }
    void bodyCheckpoint() override { step("bodyCheckpoint", ""); }

private:
    // Ticks first: when tick throws, nothing of this call reaches the journal or the transcript.
    void step(const std::string& builtin, const std::string& args, const std::string& result = "",
              std::vector<std::string> texts = {}) {
        host_.tick(false);
        host_.record("env." + builtin, -1, args);
        host_.noteTranscript(TranscriptLine{builtin, args, result, std::move(texts)});
    }
    void cancellable(const std::string& builtin, const std::string& args, std::int32_t result,
                     std::vector<std::string> texts = {}) {
        // Example with abortAfter 2: the first cancellable builtin brings cancellables_ to 1 and
        // the second to 2, and from then on isAborted answers true; abortAfter 0 never sets the
        // abort.
        step(builtin, args, std::to_string(result), std::move(texts));
        ++cancellables_;
        if (host_.script_.abortAfter > 0 && cancellables_ >= host_.script_.abortAfter) abortPending_ = true;
    }
    // The answer is the next queued answer, else the ask callback's, else 0.
    std::int32_t answer(const std::string& builtin, const CStrPP& text, const CStrPP& options) {
        auto& s = host_.script_;
        if (!s.answers.empty()) {
            std::int32_t r = s.answers.front();
            s.answers.pop_front();
            return r;
        }
        if (s.ask) return s.ask(builtin, text, options);
        return 0;
    }
    // A command with no scripted result gives 0.
    std::int32_t commandResult(const CStrPP& command) {
        auto it = host_.script_.commandResults.find(command.str());
        return it == host_.script_.commandResults.end() ? 0 : it->second;
    }
    CDDCommonVariant read(const CStrPP& variable) {
        const CDDCommonVariant* v = host_.value(variable.str());
        return v ? *v : CDDCommonVariant(0);
    }

    ReferenceHost& host_;
    std::int32_t result_ = 0;
    std::int32_t cancellables_ = 0;
    bool abortPending_ = false;
};

// ---------------------------------------------------------------------------
// Host

ReferenceHost::ReferenceHost() : catalogue_(*this) {}
ReferenceHost::~ReferenceHost() = default;

// The counter is raised before the checks, so counting starts at 1 and throwAtCall(3) throws on
// the third call since the last reset; a setting of zero is off. When throwAt_ and throwIntegerAt_
// name the same call, the HostFault is thrown. Only object-giving calls advance objectCalls_: with
// nullAtObjectCall(2), calling getCatalogueSink and then getBlockObject makes the block call give
// null, and addObject calls made between them do not count.
bool ReferenceHost::tick(bool givesObject) {
    ++calls_;
    if (throwAt_ > 0 && calls_ == throwAt_) throw HostFault("injected host fault");
    if (throwIntegerAt_ > 0 && calls_ == throwIntegerAt_) throw 0;
    if (!givesObject) return false;
    ++objectCalls_;
    return nullAt_ > 0 && objectCalls_ == nullAt_;
}

void ReferenceHost::record(const std::string& op, std::int32_t item, const std::string& args) {
    // Does nothing unless the ddtrace journal is enabled.
    if (ddtrace::enabled()) ddtrace::record(op, item, args);
}

MethodEnvironment* ReferenceHost::getMethodEnvironment(std::int32_t context) {
    // The tick comes before the record, so a thrown fault leaves no journal entry, while a null
    // answer is still journalled.
    bool null = tick(true);
    record("host.getMethodEnvironment", -1, std::to_string(context));
    if (null) return nullptr;
    // The caller owns the new environment; deleting it journals env.delete and lowers
    // environmentsAlive.
    return new ScriptedEnvironment(*this);
}

CatalogueSink* ReferenceHost::getCatalogueSink() {
    bool null = tick(true);
    record("host.getCatalogueSink", -1, "");
    // The catalogue is a member of the host and stays the host's; null comes only from fault
    // injection.
    return null ? nullptr : &catalogue_;
}

CalculationError* ReferenceHost::createError(const CStrPP& message) {
    bool null = tick(true);
    record("host.createError", -1, quote(message));
    // The message is kept even when the null fault means no error object is made; error objects
    // are owned by the host and live as long as it does.
    errors_.push_back(message.str());
    if (null) return nullptr;
    errorObjects_.push_back(std::make_unique<Error>(*this));
    return errorObjects_.back().get();
}

const CDDCommonVariant* ReferenceHost::value(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------
// Catalogue

void Catalogue::addObject(CDDObject* item) {
    // Counts as a non-object call, so it can throw but is never turned into null.
    host_.tick(false);
    std::string what = "null";
    if (item) {
        // A non-null item is expected to have a definition; a block also journals its block kind.
        what = defText(item->getcDefinition()) + " kind=" + std::to_string(item->kind());
        if (const auto* block = dynamic_cast<const CDDBlock*>(item))
            what += " blockKind=" + std::to_string(block->blockKind());
    }
    host_.record("sink.addObject", item ? item->getcDefinition()->getID() : -1, what);
    // A null item is journalled but neither counted nor stored.
    if (!item) return;
    ++adds_;
    store(*item);
}

void Catalogue::store(const CDDObject& item) {
    const CDDDefinition* d = item.getcDefinition();
    // Keeps a clone, so the caller may delete its object. A later object with the same id replaces
    // the first copy, and any pointer obtained from object() or definition() for the old copy is
    // then no longer valid.
    objects_[d->getID()].reset(item.clone());
    byName_[d->getName().str()] = d->getID();
}

const CDDObject* Catalogue::object(std::int32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

// Goes from name to id to kept object; the definition returned belongs to the kept copy.
const CDDDefinition* Catalogue::definition(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    const CDDObject* o = object(it->second);
    return o ? o->getcDefinition() : nullptr;
}

void Catalogue::putTransactionRequestSet(CDDTransactionRef* ref, CDDDefinitionSet* set) {
    host_.tick(false);
    // A null ref is journalled with item -1.
    std::int32_t id = ref ? ref->command().getID() : -1;
    host_.record("sink.putTransactionRequestSet", id, setText(set));
    // Nothing is kept unless both arguments are given; a later set for the same command replaces
    // the earlier one.
    if (!ref || !set) return;
    sets_[id].request = set->items();
    sets_[id].haveRequest = true;
}

void Catalogue::putTransactionReplySet(CDDTransactionRef* ref, CDDDefinitionSet* set) {
    host_.tick(false);
    std::int32_t id = ref ? ref->command().getID() : -1;
    host_.record("sink.putTransactionReplySet", id, setText(set));
    if (!ref || !set) return;
    sets_[id].reply = set->items();
    sets_[id].haveReply = true;
}

void Catalogue::putUnitDependencySet(const CDDDefinition& variable, CDDDefinitionSet* units) {
    host_.tick(false);
    host_.record("sink.putUnitDependencySet", variable.getID(), setText(units));
    // Every call adds an entry, duplicates included; a null set is kept as an empty list.
    unitDeps_.emplace_back(variable, units ? units->items() : std::vector<CDDDefinition>{});
}

CDDBlock* Catalogue::getBlockObject(std::int32_t context, CDDDefinition* block) {
    bool null = host_.tick(true);
    host_.record("sink.getBlockObject", block ? block->getID() : -1, std::to_string(context));
    if (null || !block) return nullptr;
    // A block stored earlier through addObject or store comes back as a new copy, so a calculated
    // block survives; otherwise a fresh block is built from the definition.
    if (auto* kept = dynamic_cast<const CDDBlock*>(object(block->getID()))) return new CDDBlock(*kept);
    return new CDDBlock(*block, DDBK_STANDARD);
}

CDDCollection* Catalogue::getCollectionObject(std::int32_t context, CDDDefinition* collection) {
    bool null = host_.tick(true);
    host_.record("sink.getCollectionObject", collection ? collection->getID() : -1, std::to_string(context));
    if (null || !collection) return nullptr;
    // As with blocks, a kept collection is copied so that its calculated members are returned.
    if (auto* kept = dynamic_cast<const CDDCollection*>(object(collection->getID())))
        return new CDDCollection(*kept);
    return new CDDCollection(*collection);
}

CDDObject* Catalogue::getMemberObject(std::int32_t context, CDDCollection* collection, CStrPP member) {
    bool null = host_.tick(true);
    host_.record("sink.getMemberObject", collection ? collection->getcDefinition()->getID() : -1,
                 std::to_string(context) + "," + member.str());
    // A collection without a member set, or a member name the set lacks, gives null.
    if (null || !collection || !collection->getMemberSet()) return nullptr;
    CDDMember* m = collection->getMemberSet()->getItem(member);
    if (!m) return nullptr;
    // A kept object for the member's item is cloned; otherwise a new object is made from the
    // member's definition.
    if (const CDDObject* kept = object(m->definition().getID())) return kept->clone();
    return newItemObject(m->definition());
}

CDDCommonVariant* Catalogue::getCurrentValue(std::int32_t context, CDDDefinition* variable) {
    bool null = host_.tick(true);
    host_.record("sink.getCurrentValue", variable ? variable->getID() : -1,
                 std::to_string(context) + "," + (variable ? variable->getName().str() : "null"));
    if (null || !variable) return nullptr;
    // Looked up by the variable's name, not its id; a missing value gives null, and a found one is
    // copied for the caller to own.
    const CDDCommonVariant* v = host_.value(variable->getName().str());
    return v ? new CDDCommonVariant(*v) : nullptr;
}

// ---------------------------------------------------------------------------
// Texts

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five undefined positions. The
// other bytes are the characters of the same number.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}  // namespace

// Each input byte becomes one character no higher than 0xFFFF, so the output uses only one- to
// three-byte forms. Example: byte 0xE9 stays character 0xE9 and becomes 0xC3 0xA9.
std::string toUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (unsigned char c : in) {
        char32_t cp = c;
        // Bytes 0x80..0x9F go through the table; a zero entry gives U+FFFD.
        if (c >= 0x80 && c < 0xA0) cp = kWindows1252High[c - 0x80] ? kWindows1252High[c - 0x80] : 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

bool nextUtf8(const std::string& text, std::size_t& at, char32_t& character) {
    if (at >= text.size()) return false;
    // Per form: its lead bytes, the bits of the character they hold, and the
    // least character of that length (a longer form than needed is no form).
    struct Form {
        unsigned char lead, leadMask, valueMask;
        char32_t least;
    };
    static constexpr Form kForms[] = {{0x00, 0x80, 0x7F, 0}, {0xC0, 0xE0, 0x1F, 0x80},
                                      {0xE0, 0xF0, 0x0F, 0x800}, {0xF0, 0xF8, 0x07, 0x10000}};
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t form = 0;
    while (form < 4 && (lead & kForms[form].leadMask) != kForms[form].lead) ++form;
    const std::size_t length = form + 1;
    // The whole sequence must lie inside the text; a truncated sequence fails without moving at.
    if (form == 4 || text.size() - at < length) return false;
    char32_t c = lead & kForms[form].valueMask;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return false;
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects longer forms than needed, values past U+10FFFF and surrogates. Example: C3 A9 gives
    // (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80 and is accepted; C0 80 gives 0, below
    // 0x80, and is refused.
    if (c < kForms[form].least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
    character = c;
    at += length;
    return true;
}

bool toWindows1252(char32_t character, char& byte) {
    // ASCII and 0xA0..0xFF map to the byte of the same number; characters 0x80..0x9F themselves
    // get no byte, only the table's characters do.
    if (character < 0x80 || (character >= 0xA0 && character < 0x100)) {
        byte = static_cast<char>(character);
        return true;
    }
    // Zero entries are skipped, so the undefined positions never match.
    for (std::size_t k = 0; k < 32; ++k)
        if (kWindows1252High[k] != 0 && kWindows1252High[k] == character) {
            byte = static_cast<char>(0x80 + k);
            return true;
        }
    return false;
}

std::optional<std::string> fromUtf8(const std::string& utf8, char32_t& lacking) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t character = 0;
        char byte = 0;
        // lacking is cleared before decoding so that invalid UTF-8 leaves it 0, then set to the
        // character so that a missing Windows-1252 byte leaves that character; success clears it
        // again. Empty input gives an empty string.
        lacking = 0;
        if (!nextUtf8(utf8, at, character)) return std::nullopt;
        lacking = character;
        if (!toWindows1252(character, byte)) return std::nullopt;
        out += byte;
    }
    lacking = 0;
    return out;
}

std::string languageSegment(const std::string& text, const std::string& lang) {
    // Some of the system's texts tag Spanish "|sp|".
    static const char* tags[] = {"|de|", "|fr|", "|it|", "|es|", "|sp|"};
    // Start of each language tag, in order of appearance.
    auto nextTag = [&](std::size_t from) {
        // Takes the earliest tag at or after `from`; "|en|" is not among the tags, so English is
        // only the text before the first tag.
        std::size_t best = std::string::npos;
        for (const char* t : tags) {
            std::size_t p = text.find(t, from);
            if (p < best) best = p;
        }
        return best;
    };
    auto segmentEnd = [&](std::size_t from) {
        std::size_t p = nextTag(from);
        if (p == std::string::npos) return text.size();
        // The two blanks before a tag belong to the separator.
        std::size_t e = p;
        // Example: in "Hello  |de|Hallo" the next tag is at 7, and two blanks are stepped back, so
        // the English segment is "Hello".
        for (int k = 0; k < 2 && e > from && text[e - 1] == ' '; ++k) --e;
        return e;
    };
    if (lang != "en") {
        std::string tag = "|" + lang + "|";
        std::size_t p = text.find(tag);
        // Spanish falls back to the "|sp|" tag.
        if (p == std::string::npos && lang == "es") {
            tag = "|sp|";
            p = text.find(tag);
        }
        if (p != std::string::npos) {
            std::size_t s = p + tag.size();
            // Example: for "de" in "Hello  |de|Hallo" the segment starts after the tag, at 11, and
            // runs to the end or to the blanks before the next tag, giving "Hallo".
            return text.substr(s, segmentEnd(s) - s);
        }
    }
    // English, or a language whose tag is absent, gives the text up to the first tag.
    return text.substr(0, segmentEnd(0));
}

}  // namespace refhost
