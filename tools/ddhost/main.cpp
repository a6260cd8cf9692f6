// ddhost: a command-line host for the attribute-calculation module. It loads
// the module, has it register its items with a reference host and shows what
// the module answers: every item's attributes, the menu tree, method runs,
// the information object and the self-registration exports.
#include <signal.h>
#include <unistd.h>
#if defined(_WIN32)
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "bad_input.h"
#include "information.h"
#include "item_json.h"
#include "loaded_module.h"
#include "menu_tree.h"
#include "method_transcript.h"
#include "registry_cause.h"
#include "registry_root.h"
#include "session.h"
#include "wide_text.h"

namespace {

using namespace ddhost;

struct Common {
    std::string lang = "en";
    std::vector<std::string> settings;
};

// A method's dialogs split their options by language first, so "all" is for
// the commands that show texts as they are.
void addCommon(CLI::App& sub, Common& common, bool allLanguages) {
    std::vector<std::string> choices = languages();
    if (allLanguages) choices.push_back(kAllLanguages);
    sub.add_option("--lang", common.lang, allLanguages ? "language of the texts, or all of them" : "language of the texts")
        ->check(CLI::IsMember(choices))
        ->capture_default_str();
    sub.add_option("--set", common.settings, "current value of a variable (name or id) before the requests")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
}

// A 32-bit integer read as --set reads one. CLI11 alone takes "" for 0,
// skips leading blanks and calls a word out of range.
CLI::Validator integer32() {
    return CLI::Validator(
        [](std::string& text) {
            long long value = 0;
            if (!parseInteger(text, value)) return "'" + text + "' is not a number";
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                return "'" + text + "' is not a 32-bit integer";
            text = std::to_string(value);  // what CLI11 converts, in the one form it reads alike
            return std::string();
        },
        "INT");
}

void applySettings(Session& session, const Common& common) {
    for (const std::string& assignment : common.settings) session.applySetting(assignment);
}

std::string dump(const LoadedModule& module, const Common& common, const std::vector<std::string>& items) {
    Session session(module);
    applySettings(session, common);
    std::set<std::int32_t> chosen;
    for (const std::string& item : items) chosen.insert(session.requireItem(item, DDO_NONE, "item"));
    if (items.empty()) chosen.insert(session.ids().begin(), session.ids().end());

    const TextStyle text(common.lang);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::int32_t id : chosen) {
        std::unique_ptr<CDDObject> item = session.calculate(id);
        const std::optional<bool> valid = session.validity(*item);
        list.push_back(itemJson(*item, valid, session.host().catalogue(), text));
    }
    for (const std::string& error : session.host().errors())
        std::cerr << "ddhost: the module reported \"" << refhost::toUtf8(error) << "\"\n";
    nlohmann::ordered_json document = {
        {"module", {{"path", module.path()}, {"items", session.ids().size()}}},
        {"items", std::move(list)},
    };
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// No root is the online root menu; an empty one is no menu.
std::string menu(const LoadedModule& module, const Common& common, const std::optional<std::string>& root) {
    Session session(module);
    applySettings(session, common);
    const std::int32_t id = session.requireItem(root ? *root : onlineRootMenu(module), DDO_MENU, "menu");
    return menuTree(session, id, TextStyle(common.lang));
}

// A person at a terminal can answer dialogs. Windows counts the NUL device
// as a character device too, so there only a console is one.
bool standardInputIsTerminal() {
#if defined(_WIN32)
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

std::string run(const LoadedModule& module, const Common& common, const std::string& method, RunRequest request) {
    Session session(module);
    applySettings(session, common);
    request.method = session.requireItem(method, DDO_METHOD, "method");
    request.interactive = request.answers.empty() && standardInputIsTerminal();
    const TextStyle text(common.lang);
    return runMethod(session, request, text);
}

// The answers as the module gives them. A module path that the module keeps
// cut is shown cut, with a line on standard error that says so: the path
// then names no file.
std::string info(const LoadedModule& module) {
    module.require<void*>("GetInformation");
    const std::optional<nlohmann::ordered_json> answers = informationAnswers(module);
    if (!answers) throw BadInput("module '" + module.path() + "' gave no information object");
    const std::string cut = modulePathCause(module);
    if (!cut.empty()) std::cerr << "ddhost: the module answers its path cut at 259 bytes (" << cut << ")\n";
    return answers->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Where hosts find the modules that registered, each under its device type.
constexpr const char* kModulesKey = "SOFTWARE\\Skelder\\PB\\DTMs\\R22";

// A script must not read a refused registration as done: any result but 0
// is a failure (exit status 1). Off Windows the failure names the registry
// the module used, or why it had none, so that a user knows where to look,
// and the cause where ddhost can tell it.
std::string registration(const LoadedModule& module, const char* exportName) {
    using RegistrationFn = std::int32_t (*)();
    const auto registering = module.require<RegistrationFn>(exportName);
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t result = registering();
    const auto took = std::chrono::steady_clock::now() - start;
    if (result != 0) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
        std::string failure = std::string(exportName) + " returned " + code;
        // Only registering writes the module's path: a path the module keeps cut is the cause, not the registry.
        const std::string pathCause = std::strcmp(exportName, "DllRegisterServer") == 0 ? modulePathCause(module) : "";
        if (!pathCause.empty()) throw std::runtime_error(failure + " (" + pathCause + ")");
#if !defined(_WIN32)
        const platform::RegistryRoot root = platform::registryRoot();
        failure += " (registry: " + (root.folder.empty() ? root.problem : root.folder);
        if (!root.folder.empty()) {
            const bool unregistering = std::strcmp(exportName, "DllUnregisterServer") == 0;
            const std::string cause = registryFailureCause(
                {root.folder, unregistering, std::string(kModulesKey) + "\\" + deviceTypeText(module), took});
            if (!cause.empty()) failure += ", " + cause;
        }
        failure += ")";
#else
        (void)took;
#endif
        throw std::runtime_error(failure);
    }
    return std::string(exportName) + " " + std::to_string(result) + "\n";
}

// The module beside ddhost; where that cannot be found, the user can name one.
std::string moduleBesideDdhost() {
    try {
        return LoadedModule::besideExecutable();
    } catch (const BadInput& e) {
        throw BadInput(std::string(e.what()) + "; give --module PATH");
    }
}

// The status, or 1 with one line when what went to standard output did not
// all get there: a script must not take output cut short (a full disk) for
// the whole.
int outputChecked(int status) {
    std::cout.flush();
    if (std::cout.good() && std::fflush(stdout) == 0) return status;
    std::cerr << "ddhost: failed: the output was not written: " << (errno != 0 ? std::strerror(errno) : "write error")
              << "\n";
    return 1;
}

// "--" ends the options, and the first word after it may still be the
// subcommand; the parser never takes a word after "--" for one, so the
// subcommand moves before the mark: "ddhost -- info x" reads as
// "ddhost info -- x", and so does "ddhost -- info -- x", where the second
// mark is the subcommand's own.
std::vector<char*> subcommandBeforeMark(const CLI::App& app, int argc, char** argv) {
    std::vector<char*> words(argv, argv + argc);
    for (int k = 1; k < argc; ++k) {
        const std::string word = argv[k];
        if (word == "--") {
            const auto commands = app.get_subcommands({});
            if (k + 1 < argc && std::any_of(commands.begin(), commands.end(),
                                            [&](const CLI::App* c) { return c->check_name(argv[k + 1]); })) {
                std::swap(words[k], words[k + 1]);
                if (k + 2 < argc && std::strcmp(argv[k + 2], "--") == 0) words.erase(words.begin() + k + 2);
            }
            break;
        }
        if (word == "--module") ++k;  // its path
        else if (word.empty() || word[0] != '-') break;  // the subcommand, before any "--"
    }
    return words;
}

// What is wrong with the command line, where the parser's own words fall
// short: --module given more than once, no subcommand or an unknown one, an
// option that no command takes or that the chosen one does not, and an
// argument too many (among them the stray words that the subcommand took).
std::string parseFailure(const CLI::App& app, const CLI::ParseError& e, int argc, char* const* argv,
                         const std::vector<std::string>& strayWords) {
    const CLI::Option* module = app.get_option_no_throw("--module");
    if (module && module->count() > 1)
        return "--module is given " + std::to_string(module->count()) + " times: give one module file";
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const bool noSubcommand = chosen.empty() && dynamic_cast<const CLI::RequiredError*>(&e);
    if (!noSubcommand && !dynamic_cast<const CLI::ExtrasError*>(&e)) return e.what();
    std::vector<std::string> extras = app.remaining(true);
    const auto mark = std::find(extras.begin(), extras.end(), "--");
    if (mark != extras.end()) extras.erase(mark);  // where the options end, no argument
    // Only a word before "--" is an option, and a stray word never is one.
    for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        const std::string argument = argv[k];
        if (argument.size() < 2 || argument[0] != '-' ||
            std::find(extras.begin(), extras.end(), argument) == extras.end())
            continue;
        const std::string option = argument.substr(0, argument.find('='));
        const auto commands = app.get_subcommands({});
        const bool anotherTakesIt = std::any_of(commands.begin(), commands.end(),
                                                [&](const CLI::App* c) { return c->get_option_no_throw(option); });
        if (anotherTakesIt && !chosen.empty())
            return "'" + chosen.front()->get_name() + "' takes no option '" + option + "'";
        return "unknown option '" + option + "'";
    }
    extras.insert(extras.end(), strayWords.begin(), strayWords.end());
    if (!noSubcommand && !chosen.empty() && !extras.empty())
        return "'" + chosen.front()->get_name() + "' does not take the argument '" + extras.front() + "'";
    if (!noSubcommand) return e.what();
    if (!extras.empty()) return "unknown subcommand '" + extras.front() + "'";
    return "a subcommand is required: dump, menu, run, info, register or unregister";
}

// Any other failure: one line and exit status 1, even when no memory is
// left to make the line.
int failed(const std::exception& e) noexcept {
    try {
        std::cerr << "ddhost: failed: " << oneLine(e.what()) << "\n";
    } catch (...) {
        std::fputs("ddhost: failed: no memory left to say why\n", stderr);
    }
    return 1;
}

// Every word after "--" is an argument. The parser ends a subcommand at "--"
// when the subcommand has no positional slot left, and the main command then
// reads the words after it as options; a hidden slot that never fills keeps
// the subcommand reading them. It takes every word that the subcommand takes
// no other way: stray words, refused after the parse.
constexpr const char* kStrayWords = "STRAY";

void addStrayWordsSlot(CLI::App& sub, std::vector<std::string>& strayWords) {
    sub.add_option(kStrayWords, strayWords)
        ->group("")
        ->expected(-std::numeric_limits<int>::max())
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// The help asked for, without the slots for stray words: the help's usage
// line shows every positional, hidden or not.
int help(CLI::App& app, const CLI::Error& e) {
    for (CLI::App* sub : app.get_subcommands({})) sub->remove_option(sub->get_option_no_throw(kStrayWords));
    return outputChecked(app.exit(e));
}

// The command line, in UTF-8, run; the exit status.
int runCommandLine(int argc, char** argv) {
#if defined(_WIN32)
    // Lines end in "\n" alone, as on every other system, so that a dump or a
    // transcript is the same file wherever it was made.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    CLI::App app("Command-line host of the attribute-calculation module", "ddhost");
    app.require_subcommand(1, 1);
    app.fallthrough();
    std::string modulePath;
    const CLI::Option* moduleOption =
        app.add_option("--module", modulePath, "module file (default: the one beside ddhost)");

    Common common;
    std::vector<std::string> items;
    CLI::App* dumpCmd = app.add_subcommand("dump", "every item's attributes and validity as JSON");
    dumpCmd->add_option("--item", items, "only this item (name or id); repeatable")
        ->type_name("NAME|ID")
        ->allow_extra_args(false);
    addCommon(*dumpCmd, common, true);

    std::string root;
    CLI::App* menuCmd = app.add_subcommand("menu", "the menu tree below a menu");
    const CLI::Option* rootOption =
        menuCmd->add_option("ROOT", root, "menu name or id (default: the online root menu)");
    addCommon(*menuCmd, common, true);

    std::string method;
    RunRequest request;
    CLI::App* runCmd = app.add_subcommand("run", "run a method against the scripted environment");
    runCmd->add_option("METHOD", method, "method name or id")->required();
    runCmd->add_option("--answer", request.answers, "answer to the next dialog; repeatable")
        ->check(integer32())
        ->allow_extra_args(false);
    runCmd->add_option("--abort-after", request.abortAfter, "abort after this many cancellable builtins")
        ->check(integer32())
        ->check(CLI::Range(0, std::numeric_limits<std::int32_t>::max()));
    runCmd->add_flag("--no-abort", request.noAbort, "run with noAbort set")->disable_flag_override();
    runCmd->add_option("--argument", request.argument, "the run's argument")->check(integer32());
    runCmd->add_option("--param", request.parameter, "the method's named parameter: a number or a variable name");
    addCommon(*runCmd, common, false);
    runCmd->footer(
        "With no --answer and standard input at a terminal, each dialog is asked on standard error and its "
        "answer read from standard input, Enter taking the default; otherwise the dialogs take the --answer "
        "values in turn, and then their defaults (0: OK, the first option).");

    CLI::App* infoCmd = app.add_subcommand("info", "the information object's answers as JSON");
    CLI::App* registerCmd = app.add_subcommand("register", "call DllRegisterServer");
    CLI::App* unregisterCmd = app.add_subcommand("unregister", "call DllUnregisterServer");
    std::vector<std::string> strayWords;
    for (CLI::App* sub : app.get_subcommands({})) addStrayWordsSlot(*sub, strayWords);

    const std::vector<char*> words = subcommandBeforeMark(app, argc, argv);
    const int count = static_cast<int>(words.size());
    // The parser reads "--module=" as --module waiting for its path in the
    // next argument.
    for (int k = 1; k < count && std::strcmp(words[k], "--") != 0; ++k)
        if (std::strcmp(words[k], "--module=") == 0) {
            std::cerr << "ddhost: --module: the path is empty\n";
            return 2;
        }
    try {
        app.parse(count, words.data());
        if (!strayWords.empty()) throw CLI::ExtrasError(app.get_subcommands().front()->get_name(), strayWords);
    } catch (const CLI::CallForHelp& e) {
        return help(app, e);
    } catch (const CLI::CallForAllHelp& e) {
        return help(app, e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "ddhost: " << oneLine(parseFailure(app, e, count, words.data(), strayWords)) << "\n";
        return 2;
    }

    try {
        if (moduleOption->count() > 0 && modulePath.empty()) throw BadInput("--module: the path is empty");
        const LoadedModule module(moduleOption->count() > 0 ? modulePath : moduleBesideDdhost());
        std::string out;
        if (*dumpCmd) out = dump(module, common, items);
        if (*menuCmd)
            out = menu(module, common, rootOption->count() > 0 ? std::optional<std::string>(root) : std::nullopt);
        if (*runCmd) out = run(module, common, method, request);
        if (*infoCmd) out = info(module);
        if (*registerCmd) out = registration(module, "DllRegisterServer");
        if (*unregisterCmd) out = registration(module, "DllUnregisterServer");
        errno = 0;
        std::cout << out;
        return outputChecked(0);
    } catch (const BadInput& e) {
        std::cerr << "ddhost: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

}  // namespace

#if defined(_WIN32)
// The arguments come as wide text, so that a value the ANSI code page cannot
// hold arrives whole.
int wmain(int argc, wchar_t** wideArgv) {
    try {
        std::vector<std::string> arguments;
        for (int k = 0; k < argc; ++k) arguments.push_back(utf8(wideArgv[k]));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        return runCommandLine(argc, argv.data());
    } catch (const std::exception& e) {
        return failed(e);
    }
}
#else
int main(int argc, char** argv) {
    // Past a file-size limit (ulimit -f) the write fails instead of killing
    // ddhost, so that it says so on its one line, as on a full disk; the
    // module's registry writes, in this process, fail the same way.
    ::signal(SIGXFSZ, SIG_IGN);
    try {
        return runCommandLine(argc, argv);
    } catch (const std::exception& e) {
        return failed(e);
    }
}
#endif
