#include "behaviour_record.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "attribute_calculation.h"
#include "module_information.h"
#include "information.h"
#include "item_json.h"
#include "item_register.h"
#include "loaded_module.h"
#include "reference_host.h"
#include "session.h"

namespace ddrecord {

namespace {

// --- Text ------------------------------------------------------------------

// One record line per call: line breaks, tabs and other control characters
// inside a text are written as escapes, and so is the backslash itself.
std::string escaped(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (unsigned char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

std::string shown(const std::string& cp1252) { return escaped(refhost::toUtf8(cp1252)); }

// --- values.txt --------------------------------------------------------------

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// A text of values.txt in double quotes: the text in UTF-8. Inside, a quote
// and a backslash are escaped, and \n, \t and \r stand for their control
// characters; no other escape is read (escaped() also writes \xHH for the
// other control characters, which a hand-written values file needs not).
bool unquoted(const std::string& quoted, std::string& out) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
    out.clear();
    for (std::size_t k = 1; k + 1 < quoted.size(); ++k) {
        char c = quoted[k];
        if (c == '"') return false;
        if (c == '\\') {
            if (k + 2 >= quoted.size()) return false;
            const char e = quoted[++k];
            if (e == 'n') c = '\n';
            else if (e == 't') c = '\t';
            else if (e == 'r') c = '\r';
            else if (e == '\\' || e == '"') c = e;
            else return false;
        }
        out += c;
    }
    return true;
}

// One value of values.txt, of its kind, with nothing narrowed: a number the
// kind cannot hold is no value. Throws the reason.
CDDCommonVariant parseValue(const std::string& kind, const std::string& text) {
    const std::runtime_error unparsable("'" + kind + " " + text + "' does not parse");
    const auto outside = [&](const char* range) {
        return std::runtime_error("'" + kind + " " + text + "' is not " + range);
    };
    const char* const end = text.data() + text.size();
    // A whole number in [least, most].
    const auto whole = [&](long long least, long long most, const char* range) {
        long long v = 0;
        const auto read = std::from_chars(text.data(), end, v);
        if (read.ptr != end || (read.ec != std::errc() && read.ec != std::errc::result_out_of_range)) throw unparsable;
        if (read.ec != std::errc() || v < least || v > most) throw outside(range);
        return v;
    };
    if (kind == "int" || kind == "long") {
        const auto v = static_cast<std::int32_t>(whole(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max(), "a 32-bit integer"));
        return kind == "int" ? CDDCommonVariant(v) : CDDCommonVariant::fromLong(v);
    }
    if (kind == "unsigned")
        return CDDCommonVariant(
            static_cast<std::uint32_t>(whole(0, std::numeric_limits<std::uint32_t>::max(), "a 32-bit unsigned number")));
    if (kind == "float" || kind == "double") {
        double v = 0;
        const auto read = std::from_chars(text.data(), end, v);
        if (read.ptr != end || (read.ec != std::errc() && read.ec != std::errc::result_out_of_range)) throw unparsable;
        if (read.ec != std::errc()) throw outside("a double");
        if (kind == "double") return CDDCommonVariant(v);
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) throw outside("a float");
        return CDDCommonVariant(static_cast<float>(v));
    }
    if (kind == "bool" && (text == "true" || text == "false")) return CDDCommonVariant(text == "true");
    std::string utf8;
    char32_t lacking = 0;
    if (kind == "text" && unquoted(text, utf8))
        if (const std::optional<std::string> cp1252 = refhost::fromUtf8(utf8, lacking))
            return CDDCommonVariant(cp1252->c_str());
    throw unparsable;
}

// --- The module, as the reference host drives it -----------------------------

using Lines = std::vector<std::string>;

// Names of the catalogue's items, for the calls that concern another item.
class Names {
public:
    explicit Names(const refhost::Catalogue& catalogue) {
        for (const auto& [id, item] : catalogue.objects()) names_[id] = item->getcDefinition()->getName().str();
    }
    std::string operator()(std::int32_t id) const {
        const auto found = names_.find(id);
        return found == names_.end() ? "#" + std::to_string(id) : found->second;
    }

private:
    std::map<std::int32_t, std::string> names_;
};

// The journal, one line per call; a call that concerns another item than
// `self` names it after "@". A run of three or more calls of one operation on
// one item (the class flags, the handling) stands on one line, their
// arguments one after the other.
Lines journalLines(const std::vector<ddtrace::Entry>& entries, std::int32_t self, const Names& names) {
    struct Call {
        std::string op, args, tail;
    };
    std::vector<Call> calls;
    for (const ddtrace::Entry& e : entries)
        calls.push_back({e.op, "(" + shown(e.args) + ")", e.item >= 0 && e.item != self ? " @" + names(e.item) : ""});
    Lines lines;
    for (std::size_t k = 0; k < calls.size();) {
        std::size_t end = k + 1;
        while (end < calls.size() && calls[end].op == calls[k].op && calls[end].tail == calls[k].tail) ++end;
        if (end - k < 3) end = k + 1;
        std::string line = calls[k].op + calls[k].args;
        for (std::size_t i = k + 1; i < end; ++i) line += " " + calls[i].args;
        lines.push_back(line + calls[k].tail);
        k = end;
    }
    return lines;
}

// What the host is shown for one item under one set of current values.
struct Answer {
    Lines calculation;
    std::optional<bool> valid;  // for the kinds that have a validity request
    Lines validity;
    bool operator==(const Answer& o) const {
        return calculation == o.calculation && valid == o.valid && validity == o.validity;
    }
};

// A method run: the host's answers to the dialogs in order (then 0), the
// status of sends by command (else 0), when the abort becomes pending, the
// edited value, and the set of current values.
struct Script {
    std::vector<std::int32_t> answers;
    std::map<std::string, std::int32_t> statuses;
    std::int32_t abortAfter = 0;
    bool noAbort = false;
    std::optional<double> edited;
    std::string set;
    // The named parameter of a method that takes one: its name (empty for
    // a plain number) and its integer, a variable's id where it has a name.
    std::optional<std::pair<std::string, std::int32_t>> parameter;

    std::string header() const {
        std::string h = "run";
        if (!set.empty()) h += " under " + set;
        if (!answers.empty()) {
            h += " answers";
            for (std::size_t k = 0; k < answers.size(); ++k) h += (k ? "," : " ") + std::to_string(answers[k]);
        }
        for (const auto& [command, status] : statuses) h += " status " + command + "=" + std::to_string(status);
        if (edited) {
            char text[32];
            std::snprintf(text, sizeof text, "%.9g", *edited);
            h += std::string(" edited ") + text;
        }
        if (parameter)
            h += " parameter " + (parameter->first.empty() ? "" : parameter->first + "=") +
                 std::to_string(parameter->second);
        if (abortAfter > 0) h += " abort-after " + std::to_string(abortAfter);
        if (noAbort) h += " no-abort";
        return h;
    }
};

// A send the device answers with a failure.
constexpr std::int32_t kFailedSend = 3000;
// Edited values a range calculation cannot take: no float at all, and the
// ends of the float range.
constexpr double kEditedValues[] = {1e39, HUGE_VAL, 3.4e38, -3.4e38};
// Runs tried per method at most, so that a method whose runs never stop
// ends the record with an error; the branches of every method are reached
// well before.
constexpr std::size_t kRunsPerMethod = 400;

bool isDialog(const std::string& builtin) {
    return builtin == "acknowledge" || builtin == "editVariableValue" || builtin == "selectFromList";
}
bool isCommand(const std::string& builtin) { return builtin == "readCommand" || builtin == "writeCommand"; }
bool isCancellable(const std::string& builtin) {
    return isDialog(builtin) || isCommand(builtin) || builtin == "getItemId";
}

// The options of a selection, counted in its first language.
std::size_t optionCount(const std::string& options) {
    const std::string first = refhost::languageSegment(options, "en");
    return static_cast<std::size_t>(std::count(first.begin(), first.end(), ';')) + 1;
}

class Recorder {
public:
    Recorder(const ddhost::LoadedModule& module, const ValueSets& sets)
        : module_(module), sets_(sets), session_(module), names_(session_.host().catalogue()) {
        auto categories = module.require<GetAttributeCalcDataCategoryFn>("GetAttributeCalcDataCategory");
        std::int16_t* table = nullptr;
        std::int32_t count = 0;
        categories(&table, &count);
        categories_.assign(table, table + count);
    }

    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> out;
        out["catalogue.txt"] = catalogue();
        applySet("");
        std::map<std::int32_t, Answer> start;
        for (std::int32_t id : session_.ids()) start[id] = answer(id);
        std::map<std::int32_t, std::vector<std::pair<std::string, Answer>>> differing;
        for (const ValueSet& set : sets_.further) {
            applySet(set.name);
            for (std::int32_t id : session_.ids()) {
                Answer a = answer(id);
                if (!(a == start[id])) differing[id].emplace_back(set.name, std::move(a));
            }
        }
        applySet("");
        for (std::int32_t id : session_.ids()) {
            const CDDObject& item = *session_.host().catalogue().object(id);
            std::string& file = out[fileOf(id)];
            if (file.empty()) file = heading(id);
            file += itemHeader(item);
            file += section("calc", start[id].calculation);
            if (start[id].valid) file += section(validLine("", *start[id].valid), start[id].validity);
            for (const auto& [set, a] : differing[id]) {
                if (a.calculation != start[id].calculation) file += section("calc under " + set, a.calculation);
                if (a.valid != start[id].valid || a.validity != start[id].validity)
                    file += section(validLine(set, a.valid.value_or(false)), a.validity);
            }
            if (item.kind() == DDO_METHOD) file += runs(id);
        }
        return out;
    }

private:
    static std::string section(const std::string& title, const Lines& lines) {
        std::string s = "  " + title + "\n";
        for (const std::string& line : lines) s += "    " + line + "\n";
        return s;
    }
    static std::string validLine(const std::string& set, bool valid) {
        return std::string("valid") + (set.empty() ? "" : " under " + set) + (valid ? " true" : " false");
    }

    std::string itemHeader(const CDDObject& item) const {
        const std::int32_t id = item.getcDefinition()->getID();
        const std::int16_t category = id < static_cast<std::int32_t>(categories_.size()) ? categories_[id] : 0;
        return item.getcDefinition()->getName().str() + " (" + std::to_string(id) + ", " +
               ddhost::kindName(item.kind()) + ", data category " + std::to_string(category) + ")\n";
    }

    static std::string heading(std::int32_t id) {
        return std::string(kRecordMark) + ": what the module shows a host for the items of\n"
               "# this subsystem (" + fileOf(id) + "). A change to it is read line by line against the\n"
               "# change meant; it is never rewritten to make a test pass.\n";
    }

    static std::string fileOf(std::int32_t id) {
        switch (ddreg::kItems[static_cast<std::size_t>(id)].subsystem) {
        case ddreg::sub_RELATIONS: return "relations.txt";
        case ddreg::sub_TABLES: return "tables.txt";
        case ddreg::sub_PHYSICAL: return "physical.txt";
        case ddreg::sub_ANALOG_INPUT: return "analog_input.txt";
        case ddreg::sub_TRANSDUCER: return "transducer.txt";
        case ddreg::sub_LINEARISATION: return "linearisation.txt";
        case ddreg::sub_DEVICE_MENUS: return "device_menus.txt";
        case ddreg::sub_HOST_MENUS: return "host_menus.txt";
        default: return "other.txt";
        }
    }

    // The catalogue build of a fresh calculation object, and the
    // information object.
    std::string catalogue() {
        std::string out =
            std::string(kRecordMark) + ": the catalogue build as the host is handed it,\n"
            "# and the answers of the information object.\n";
        refhost::ReferenceHost host;
        const auto calc = module_.create<AttributeCalculation>("GetAttributeCalculation");
        calc->attachHost(&host);
        {
            ddtrace::Scope journal;
            calc->buildCatalogue();
            out += section("buildCatalogue", journalLines(ddtrace::entries(), -1, names_));
        }
        calc->detachHost();
        // The module's own paths depend on where it is built.
        std::map<std::string, std::string> placeholders;
        for (const std::filesystem::path& form : {std::filesystem::path(module_.path()),
                                                   std::filesystem::absolute(module_.path()),
                                                   std::filesystem::weakly_canonical(module_.path())}) {
            const std::string path = form.string();
            placeholders[path] = "<module path>";
            placeholders[path.substr(0, path.rfind('.'))] = "<module path without extension>";
        }
        Lines information;
        // The key table, which ddhost does not show: every key gives the
        // empty text in this module.
        const auto info = module_.create<ModuleInformation>("GetInformation");
        for (const char* key : {"", "Description", "DLLPATH"})
            information.push_back("lookupKey(\"" + std::string(key) + "\") \"" + shown(info->lookupKey(CStrPP(key)).str()) +
                                  "\"");
        if (const std::optional<nlohmann::ordered_json> answers = ddhost::informationAnswers(module_))
            for (const auto& answer : answers->items()) {
                const auto placeholder = answer.value().is_string()
                                             ? placeholders.find(answer.value().get<std::string>())
                                             : placeholders.end();
                information.push_back(answer.key() + " " +
                                      (placeholder != placeholders.end() ? placeholder->second
                                                                         : escaped(answer.value().dump())));
            }
        return out + section("information", information);
    }

    void applySet(const std::string& name) {
        refhost::ReferenceHost& host = session_.host();
        std::vector<std::string> held;
        for (const auto& value : host.values()) held.push_back(value.first);
        for (const std::string& variable : held) host.clearValue(variable);
        const auto apply = [&host](const ValueSet& set) {
            for (const Assignment& a : set.assignments) {
                if (a.value) host.setValue(a.variable, *a.value);
                else host.clearValue(a.variable);
            }
        };
        apply(sets_.start);
        for (const ValueSet& set : sets_.further)
            if (set.name == name) apply(set);
    }

    Answer answer(std::int32_t id) {
        Answer a;
        {
            ddtrace::Scope journal;
            session_.calculate(id);
            a.calculation = journalLines(ddtrace::entries(), id, names_);
        }
        std::unique_ptr<CDDObject> item(session_.host().catalogue().object(id)->clone());
        ddtrace::Scope journal;
        a.valid = session_.validity(*item);
        if (a.valid) a.validity = journalLines(ddtrace::entries(), id, names_);
        return a;
    }

    struct Run {
        Lines lines;
        std::vector<refhost::TranscriptLine> transcript;
        std::int32_t result = 0;
    };

    // One run against the scripted environment, in the order of the calls:
    // every builtin as builtin(arguments) -> result, every other call on the
    // host (its catalogue, its error channel, the environment's release),
    // then the result.
    Run run(std::int32_t method, const Script& script) {
        applySet(script.set);
        refhost::ReferenceHost& host = session_.host();
        refhost::Script& plan = host.script();
        plan.answers.assign(script.answers.begin(), script.answers.end());
        plan.commandResults = script.statuses;
        plan.abortAfter = script.abortAfter;
        plan.editedFloat = script.edited.value_or(0.0);
        std::unique_ptr<CDDObject> item = session_.calculate(method);
        if (script.parameter)
            item->getDefinition()->getNamedParameters()->Add(
                CDDNamedVariant(CStrPP(script.parameter->first.c_str()), CDDCommonVariant(script.parameter->second)));
        host.clearTranscript();
        Run r;
        std::vector<ddtrace::Entry> calls;
        {
            ddtrace::Scope journal;
            r.result = session_.calculation().executeMethod(ddhost::kContext, item.get(), 0, script.noAbort);
            for (const ddtrace::Entry& e : ddtrace::entries())
                for (const char* side : {"env.", "host.", "sink.", "error."})
                    if (e.op.rfind(side, 0) == 0) calls.push_back(e);
        }
        r.transcript = host.transcript();
        std::size_t next = 0;
        for (const ddtrace::Entry& e : calls) {
            if (e.op.rfind("env.", 0) == 0 && e.op != "env.delete" && next < r.transcript.size()) {
                const refhost::TranscriptLine& line = r.transcript[next++];
                r.lines.push_back(line.builtin + "(" + shown(line.args) + ")" +
                                  (line.result.empty() ? "" : " -> " + shown(line.result)));
            } else {
                r.lines.push_back(journalLines({e}, method, names_).front());
            }
        }
        r.lines.push_back("result " + std::to_string(r.result));
        plan = refhost::Script{};
        applySet("");
        return r;
    }

    // The runs that reach the method's branches: from the run with default
    // answers, each dialog answered otherwise, each send failing, each edited
    // value the calculations refuse, every further set of current values, and
    // an abort after each cancellable builtin with and without noAbort. A run
    // is kept when its transcript is new.
    std::string runs(std::int32_t method) {
        std::deque<Script> queue{Script{}};
        std::set<std::string> seen;
        std::string out;
        std::size_t tried = 0;
        while (!queue.empty() && tried < kRunsPerMethod) {
            const Script script = queue.front();
            queue.pop_front();
            ++tried;
            const Run r = run(method, script);
            // A run is kept when it shows the host something new: another
            // way through the method, or other values along a known way.
            std::string key;
            for (const std::string& line : r.lines) key += line + "\n";
            if (!seen.insert(key).second) continue;
            out += section(script.header(), r.lines);
            for (Script& next : successors(method, script, r)) queue.push_back(std::move(next));
        }
        // A record cut short would hide the runs it did not make.
        if (!queue.empty())
            throw std::runtime_error(names_(method) + ": more than " + std::to_string(kRunsPerMethod) +
                                     " runs to try; raise kRunsPerMethod");
        return out;
    }

    // Named parameters a host may attach: a plain number; the name of a
    // variable with a current value, and of one without; a name whose
    // integer is no variable's id.
    std::vector<std::pair<std::string, std::int32_t>> namedParameters() const {
        const refhost::Catalogue& catalogue = session_.host().catalogue();
        std::vector<std::pair<std::string, std::int32_t>> parameters = {{"", 5}};
        for (const char* name : {"trans1_lin_type", "trans1_tab_x_value_0", "DTM_online_root_menu"})
            if (const CDDDefinition* d = catalogue.definition(name)) parameters.emplace_back(name, d->getID());
        return parameters;
    }

    std::vector<Script> successors(std::int32_t method, const Script& script, const Run& r) const {
        std::vector<Script> next;
        // An abort ends the way a run takes: its runs lead nowhere further.
        if (script.abortAfter > 0 || script.noAbort) return next;
        const bool edits = std::any_of(r.transcript.begin(), r.transcript.end(), [](const refhost::TranscriptLine& l) {
            return l.builtin == "getEditedFloatValue";
        });
        if (edits && !script.edited)
            for (double value : kEditedValues) {
                Script s = script;
                s.edited = value;
                next.push_back(s);
            }
        // The default answers, under the start values or a set, are also
        // aborted after each cancellable builtin, with and without noAbort.
        const bool plain = script.answers.empty() && script.statuses.empty() && !script.edited && !script.parameter;
        if (plain) {
            const auto cancellables = std::count_if(r.transcript.begin(), r.transcript.end(),
                                                    [](const refhost::TranscriptLine& l) { return isCancellable(l.builtin); });
            for (bool noAbort : {false, true})
                for (std::int32_t after = noAbort ? 0 : 1; after <= cancellables; ++after) {
                    Script s = script;
                    s.abortAfter = after;
                    s.noAbort = noAbort;
                    next.push_back(s);
                }
        }
        // A set of current values is tried with the default answers and the
        // edited values alone.
        if (!script.set.empty()) return next;
        std::vector<std::int32_t> given;
        for (const refhost::TranscriptLine& line : r.transcript) {
            if (isDialog(line.builtin)) {
                if (given.size() >= script.answers.size()) {
                    // A selection is also answered one past its last option,
                    // as a host should not.
                    const std::size_t choices = line.builtin == "selectFromList" && line.texts.size() == 2
                                                    ? optionCount(line.texts[1]) + 1
                                                    : 2;
                    for (std::size_t other = 1; other < choices; ++other) {
                        Script s = script;
                        s.answers = given;
                        s.answers.push_back(static_cast<std::int32_t>(other));
                        next.push_back(s);
                    }
                }
                given.push_back(std::atoi(line.result.c_str()));
            } else if (isCommand(line.builtin) && !script.statuses.count(line.args)) {
                Script s = script;
                s.statuses[line.args] = kFailedSend;
                next.push_back(s);
            }
        }
        if (!plain) return next;
        for (const ValueSet& set : sets_.further) {
            Script s;
            s.set = set.name;
            next.push_back(s);
        }
        if (ddreg::kNamedParameter[static_cast<std::size_t>(method)])
            for (const auto& parameter : namedParameters()) {
                Script s;
                s.parameter = parameter;
                next.push_back(s);
            }
        return next;
    }

    const ddhost::LoadedModule& module_;
    const ValueSets& sets_;
    ddhost::Session session_;
    Names names_;
    std::vector<std::int16_t> categories_;
};

}  // namespace

ValueSets parseValueSets(const std::string& text) {
    ValueSets sets;
    ValueSet* current = nullptr;
    std::istringstream in(text);
    std::size_t number = 0;
    bool haveStart = false;
    std::set<std::string> names;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = trimmed(raw);
        const auto fault = [&](const std::string& why) {
            return std::runtime_error(std::string(kValuesFile) + ":" + std::to_string(number) + ": " + why);
        };
        if (line.empty() || line[0] == '#') continue;
        if (line == "start") {
            if (haveStart) throw fault("a second start");
            haveStart = true;
            current = &sets.start;
            continue;
        }
        if (line.rfind("set ", 0) == 0) {
            const std::string name = trimmed(line.substr(4));
            if (name.empty() || name.find(' ') != std::string::npos) throw fault("a set's name is one word");
            if (!names.insert(name).second) throw fault("a second set named " + name);
            sets.further.push_back(ValueSet{name, {}});
            current = &sets.further.back();
            continue;
        }
        const std::size_t eq = line.find(" = ");
        if (!current || eq == std::string::npos) throw fault("expected 'start', 'set NAME' or 'NAME = KIND VALUE'");
        Assignment a{line.substr(0, eq), std::nullopt};
        const std::string value = line.substr(eq + 3);
        if (value != "none") {
            const std::size_t blank = value.find(' ');
            if (blank == std::string::npos) throw fault("a value needs its kind");
            try {
                a.value = parseValue(value.substr(0, blank), value.substr(blank + 1));
            } catch (const std::runtime_error& e) {
                throw fault(e.what());
            }
        }
        current->assignments.push_back(std::move(a));
    }
    if (!haveStart) throw std::runtime_error(std::string(kValuesFile) + ": no start values");
    return sets;
}

std::vector<std::string> writeRecord(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) {
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) throw std::runtime_error(folder + "/" + name + " cannot be written");
    }
    const std::string mark = kRecordMark;
    std::vector<std::string> removed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || files.count(name)) continue;
        std::string head(mark.size(), '\0');
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file.read(head.data(), static_cast<std::streamsize>(head.size())) || head != mark) continue;
        file.close();
        std::filesystem::remove(entry.path());
        removed.push_back(name);
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

std::string withUnlockCode(const std::string& text, std::int32_t code) {
    const std::string recorded = std::to_string(kRecordedUnlockCode);
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; };
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find(recorded); at != std::string::npos; at = text.find(recorded, at + 1)) {
        const std::size_t end = at + recorded.size();
        const bool whole = (at == 0 || !(word(text[at - 1]) || text[at - 1] == '-' || text[at - 1] == '+')) &&
                           (end == text.size() || !word(text[end]));
        if (!whole) continue;
        out.append(text, copied, at - copied).append(std::to_string(code));
        copied = end;
    }
    return out.append(text, copied);
}

namespace {

// The record's item blocks with the answers under each of sets made the start
// answers: "calc under SET" takes the place of "calc", and "valid under SET
// true|false" that of "valid true|false".
std::string startingUnder(const std::string& text, const std::set<std::string>& sets) {
    struct Section {
        std::string title;
        std::string lines;
    };
    if (sets.empty()) return text;
    std::string out;
    std::vector<Section> item;
    const auto flush = [&] {
        for (const std::string& set : sets)
            for (const std::string& kind : {std::string("  calc"), std::string("  valid")}) {
                // The title's tail after the set: nothing for calc, the answer for valid.
                const auto tail = [&kind](const Section& s, const std::string& between) {
                    const std::string head = kind + between;
                    const bool is = s.title.rfind(head, 0) == 0 &&
                                    (s.title.size() == head.size() || s.title[head.size()] == ' ');
                    return is ? std::optional<std::string>(s.title.substr(head.size())) : std::nullopt;
                };
                const auto moved = std::find_if(item.begin(), item.end(),
                                                [&](const Section& s) { return tail(s, " under " + set); });
                const auto start = std::find_if(item.begin(), item.end(), [&](const Section& s) {
                    const auto t = tail(s, "");
                    return t && t->find(" under ") == std::string::npos;
                });
                if (moved == item.end() || start == item.end()) continue;
                *start = {kind + *tail(*moved, " under " + set), moved->lines};
                item.erase(moved);
            }
        for (const Section& s : item) out += s.title + "\n" + s.lines;
        item.clear();
    };
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("    ", 0) == 0 && !item.empty()) {
            item.back().lines += line + "\n";
            continue;
        }
        if (line.rfind("  ", 0) != 0) flush();
        item.push_back({line, ""});
    }
    flush();
    return out;
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ReadRecord recordFor(const std::string& folder, std::int32_t code) {
    ReadRecord record;
    record.values = withUnlockCode(readFile(folder + "/" + kValuesFile), code);
    const ValueSets sets = parseValueSets(record.values);
    std::set<std::string> asStart;
    for (const ValueSet& set : sets.further)
        if (std::all_of(set.assignments.begin(), set.assignments.end(), [&](const Assignment& a) {
                return std::any_of(sets.start.assignments.begin(), sets.start.assignments.end(),
                                   [&](const Assignment& s) { return s.variable == a.variable && s.value == a.value; });
            }))
            asStart.insert(set.name);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != kValuesFile)
            record.files[name] = startingUnder(withUnlockCode(readFile(entry.path().string()), code), asStart);
    }
    return record;
}

std::int32_t unlockCodeOf(const std::string& modulePath) {
    const ddhost::LoadedModule module(modulePath);
    // A session starts every current value at its variable's default.
    const ddhost::Session session(module);
    const CDDCommonVariant* code = session.host().value("phys_write_locking");
    if (!code) throw std::runtime_error(modulePath + " gives phys_write_locking no default");
    return code->getInt();
}

std::map<std::string, std::string> makeRecord(const std::string& modulePath, const ValueSets& sets) {
    const ddhost::LoadedModule module(modulePath);
    return Recorder(module, sets).files();
}

}  // namespace ddrecord
