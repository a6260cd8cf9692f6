/*
 * Runs one method through the reference host's scripted environment and renders what it did as
 * text. runMethod loads the answers, the abort point and, when interactive, a terminal callback
 * into the host's script. It then calculates the method, attaches its parameter, and reads back
 * the transcript and the errors added during the run.
 */
#include "method_transcript.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "bad_input.h"

namespace ddhost {

namespace {

// The options of a selection: the language's part of the options text,
// separated by ';'.
std::vector<std::string> splitOptions(const std::string& options) {
    // Splits at every ';' with no trimming: "a;b" gives two options, "" gives one empty option,
    // and "a;" ends with an empty one.
    std::vector<std::string> list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semicolon = options.find(';', start);
        list.push_back(options.substr(start, semicolon - start));
        if (semicolon == std::string::npos) return list;
        start = semicolon + 1;
    }
}

std::string joined(const std::vector<std::string>& options) {
    std::string r;
    for (std::size_t k = 0; k < options.size(); ++k) r += (k ? " | " : "") + options[k];
    return r;
}

// The three dialog builtins show their texts in the chosen language. Any other call, or one with
// an unexpected number of texts, falls back to its raw arguments.
std::string transcriptLine(const refhost::TranscriptLine& line, const TextStyle& text) {
    std::string r;
    if (line.builtin == "acknowledge" && !line.texts.empty()) {
        r = "acknowledge \"" + text(line.texts[0].c_str()) + "\"";
    } else if (line.builtin == "selectFromList" && line.texts.size() == 2) {
        r = "selectFromList \"" + text(line.texts[0].c_str()) + "\" [" +
            joined(splitOptions(text(line.texts[1].c_str()))) + "]";
    } else if (line.builtin == "editVariableValue" && line.texts.size() == 2) {
        // The second text is appended as it stands, not passed through the language filter.
        r = "editVariableValue \"" + text(line.texts[0].c_str()) + "\" " + line.texts[1];
    } else {
        r = line.builtin + "(" + refhost::toUtf8(line.args) + ")";
    }
    if (!line.result.empty()) r += " -> " + refhost::toUtf8(line.result);
    return r;
}

// Reads one line from the terminal; false at the end of the input.
bool readAnswer(const std::string& question, std::string& answer) {
    // Questions go to standard error, and the flush shows them before getline waits.
    std::cerr << question << std::flush;
    return static_cast<bool>(std::getline(std::cin, answer));
}

// What the person at the terminal answers to a dialog.
std::int32_t askPerson(Session& session, const TextStyle& text, const std::string& builtin, const CStrPP& prompt,
                       const CStrPP& options) {
    std::string answer;
    std::cerr << text(prompt) << "\n";
    if (builtin == "selectFromList") {
        const std::vector<std::string> list = splitOptions(text(options));
        for (std::size_t k = 0; k < list.size(); ++k) std::cerr << "  " << k << ": " << list[k] << "\n";
        // Asks again until the answer is a valid index. An empty line or the end of input takes
        // choice 0.
        while (readAnswer("choice [0]: ", answer) && !answer.empty()) {
            char* end = nullptr;
            const long choice = std::strtol(answer.c_str(), &end, 10);
            // end must reach the string's end, so "2x" is refused. With three options, "3" and
            // "-1" fail the range check and ask again.
            if (*end == '\0' && choice >= 0 && static_cast<std::size_t>(choice) < list.size())
                return static_cast<std::int32_t>(choice);
        }
        return 0;
    }
    if (builtin == "editVariableValue") {
        // For this builtin the options text carries the variable's name, and its current value is
        // shown as the default.
        const std::string variable = options.str();
        const CDDCommonVariant* now = session.host().value(variable);
        const std::string shown = now ? refhost::toUtf8(now->getString().str()) : std::string();
        while (readAnswer(variable + " [" + shown + "]: ", answer) && !answer.empty()) {
            try {
                // Goes through the same name=value path as a setting. A refused value prints its
                // BadInput message and asks again.
                session.applySetting(variable + "=" + answer);
                return 0;
            } catch (const BadInput& e) {
                std::cerr << e.what() << "\n";
            }
        }
        return 0;
    }
    readAnswer("[Enter: OK] ", answer);
    return 0;
}

bool startsAsNumber(const std::string& text) {
    // A sign counts only when a digit follows it: "-5" and "7x" start as numbers, while "-" and
    // "x1" do not.
    const std::size_t digit = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return digit < text.size() && std::isdigit(static_cast<unsigned char>(text[digit]));
}

void attachParameter(Session& session, CDDObject& method, const std::string& parameter) {
    CDDNamedVariantList* list = method.getDefinition()->getNamedParameters();
    // A number is read as --set reads one, so one past 32 bits is refused, not cut.
    if (startsAsNumber(parameter)) {
        list->Add(CDDNamedVariant(CStrPP(), parseValue(parameter, DDV_INTEGER, "--param")));
        return;
    }
    // Any other text must name a variable. Its item ID is stored as the integer value, under the
    // variable's name.
    const std::int32_t variable = session.requireItem(parameter, DDO_VARIABLE, "variable");
    list->Add(CDDNamedVariant(CStrPP(parameter.c_str()), CDDCommonVariant(static_cast<int>(variable))));
}

}  // namespace

std::string runMethod(Session& session, const RunRequest& request, const TextStyle& text) {
    refhost::Script& script = session.host().script();
    script.answers.assign(request.answers.begin(), request.answers.end());
    script.abortAfter = request.abortAfter;
    if (request.interactive)
        script.ask = [&session, &text](const std::string& builtin, const CStrPP& prompt, const CStrPP& options) {
            return askPerson(session, text, builtin, prompt, options);
        };

    std::unique_ptr<CDDObject> method = session.calculate(request.method);
    if (request.parameter) attachParameter(session, *method, *request.parameter);
    session.host().clearTranscript();
    // Errors logged before this run are skipped when the report is built.
    const std::size_t errorsBefore = session.host().errors().size();

    const std::int32_t result =
        session.calculation().executeMethod(kContext, method.get(), request.argument, request.noAbort);

    std::string out;
    for (const refhost::TranscriptLine& line : session.host().transcript()) out += transcriptLine(line, text) + "\n";
    const std::vector<std::string>& errors = session.host().errors();
    for (std::size_t k = errorsBefore; k < errors.size(); ++k) out += "error \"" + refhost::toUtf8(errors[k]) + "\"\n";
    out += "result " + std::to_string(result) + (result == -2 ? " (aborted)" : "") + "\n";
    // The ask callback holds references to session and text, so it is cleared before they can go
    // out of scope.
    script.ask = nullptr;
    return out;
}

}  // namespace ddhost
