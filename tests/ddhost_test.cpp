// The command-line host, run as a process on the built module.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <link.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bad_input.h"
#include "descriptor.h"
#include "loaded_module.h"
#include "module_file_check.h"
#include "module_information.h"
#include "registry_root.h"
#include "temp_directory.h"

extern char** environ;

namespace {

using nlohmann::json;

struct Outcome {
    int status = -1;
    std::string out, err;
    std::vector<std::string> outLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// The exit status, or 128 and the signal; a run that outlives the time limit
// is killed, so that a hang fails the test instead of stopping the suite.
int exitStatus(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr int kNoLimit = -1;

// Runs a program (argv[0], found on the path) with no input, collecting both
// outputs in files so that neither pipe can fill up; in the folder given, or
// in this one; standard output to the file given, or collected; under a
// file-size limit of so many 512-byte blocks (ulimit -f), if one is given.
Outcome runProgram(std::vector<std::string> all, const std::string& folder = "", const std::string& output = "",
                   int fileBlocks = kNoLimit) {
    if (fileBlocks != kNoLimit)
        all.insert(all.begin(), {"sh", "-c", "ulimit -f " + std::to_string(fileBlocks) + " && exec \"$0\" \"$@\""});
    char outPath[] = "/tmp/ddhost_out_XXXXXX";
    char errPath[] = "/tmp/ddhost_err_XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    // Under a limit no file may take standard error: it goes through a pipe,
    // read once the run has ended (a line or two, well inside a pipe).
    platform::Descriptor errorIn, errorOut;
    if (fileBlocks != kNoLimit) {
        int ends[2] = {-1, -1};
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        errorIn.reset(ends[0]);
        errorOut.reset(ends[1]);
    }
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output.empty()) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errorOut ? errorOut.get() : errFd, 2);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    Outcome o;
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    errorOut.reset();  // the child's end alone, so that the pipe ends with the child
    if (spawned) o.status = exitStatus(pid);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    o.out = fileText(outPath);
    o.err = fileText(errorIn ? "/dev/fd/" + std::to_string(errorIn.get()) : std::string(errPath));
    std::remove(outPath);
    std::remove(errPath);
    return o;
}

Outcome ddhost(const std::vector<std::string>& args, const std::string& folder = "", const std::string& output = "",
               int fileBlocks = kNoLimit) {
    std::vector<std::string> all = {DDHOST_PATH};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(all, folder, output, fileBlocks);
}

json dumpOf(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"dump"};
    all.insert(all.end(), args.begin(), args.end());
    const Outcome o = ddhost(all);
    EXPECT_EQ(o.status, 0) << o.err;
    return json::parse(o.out);
}

bool hasValidity(const std::string& kind) { return kind == "variable" || kind == "menu" || kind == "method"; }

bool containsNull(const json& j) {
    if (j.is_null()) return true;
    for (const json& child : j)
        if ((j.is_object() || j.is_array()) && containsNull(child)) return true;
    return false;
}

TEST(DdhostDump, OneItemByNameOrId) {
    struct Row {
        std::string item;
        int id;
        std::string name, kind;
    };
    for (const Row& r : std::vector<Row>{{"phys_tag_desc", 74, "phys_tag_desc", "variable"},
                                         {"74", 74, "phys_tag_desc", "variable"},
                                         {"+74", 74, "phys_tag_desc", "variable"},
                                         {"read_phys_tag_desc", 104, "read_phys_tag_desc", "command"},
                                         {"825", 825, "DTM_online_root_menu", "menu"},
                                         {"reset_pressure_pointer", 430, "reset_pressure_pointer", "method"},
                                         {"physical_block", 60, "physical_block", "block"}}) {
        SCOPED_TRACE(r.item);
        const json d = dumpOf({"--item", r.item});
        EXPECT_EQ(d["module"]["items"], 880);
        EXPECT_EQ(d["module"]["path"], DD_MODULE_PATH);
        ASSERT_EQ(d["items"].size(), 1u);
        const json& item = d["items"][0];
        EXPECT_EQ(item["id"], r.id);
        EXPECT_EQ(item["name"], r.name);
        EXPECT_EQ(item["kind"], r.kind);
        EXPECT_EQ(item.contains("valid"), hasValidity(r.kind));
    }
}

TEST(DdhostDump, ChosenItemsComeOnceInIdOrder) {
    const json d = dumpOf({"--item", "write_phys_tag_desc", "--item", "74", "--item", "105"});
    ASSERT_EQ(d["items"].size(), 2u);
    EXPECT_EQ(d["items"][0]["id"], 74);
    EXPECT_EQ(d["items"][1]["id"], 105);
}

TEST(DdhostDump, AllItemsInIdOrderWithTheirKinds) {
    const json d = dumpOf({"--set", "phys_tag_desc=PT-101", "--set", "1=17", "--lang", "de"});
    ASSERT_EQ(d["items"].size(), 880u);
    std::map<std::string, int> kinds;
    int expectedId = 1;
    for (const json& item : d["items"]) {
        EXPECT_EQ(item["id"], expectedId++);
        const std::string kind = item["kind"];
        ++kinds[kind];
        EXPECT_EQ(item.contains("valid"), hasValidity(kind)) << item["name"];
        if (kind == "variable") {
            EXPECT_TRUE(item["type"].contains("code")) << item["name"];
        }
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"variable", 334}, {"command", 242}, {"menu", 210},
                                                 {"method", 78}, {"collection", 4}, {"unit", 7},
                                                 {"refresh", 2}, {"block", 3}}));
    EXPECT_FALSE(containsNull(d)) << "an attribute that was not set must be absent, not null";
}

// Indentation grows by one step at most from a line to the next. A label
// may itself begin with blanks (the table coordinates' do): those are the
// label's, not the tree's.
void expectTreeShape(const std::vector<std::string>& lines) {
    std::map<std::string, std::size_t> labelBlanks;
    const json dump = dumpOf({});
    for (const json& item : dump["items"]) {
        const std::string label = item.value("label", "");
        labelBlanks[item["name"]] = label.find_first_not_of(' ') == std::string::npos ? 0 : label.find_first_not_of(' ');
    }
    std::size_t previous = 0;
    for (const std::string& line : lines) {
        const std::size_t open = line.find("  [");
        const std::string name = open == std::string::npos ? "" : line.substr(open + 3, line.find(']', open) - open - 3);
        const std::size_t indent = line.find_first_not_of(' ') - labelBlanks[name];
        EXPECT_EQ(indent % 2, 0u) << line;
        EXPECT_LE(indent, previous + 2) << line;
        previous = indent;
    }
}

TEST(DdhostMenu, TreeStartsAtTheOnlineRootMenu) {
    const Outcome byDefault = ddhost({"menu"});
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    const std::vector<std::string> lines = byDefault.outLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("[DTM_online_root_menu]"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(' '), lines[0].find("  [")) << "the root is not indented";
    expectTreeShape(lines);

    const Outcome byId = ddhost({"menu", "825"});
    EXPECT_EQ(byId.status, 0);
    EXPECT_EQ(byId.out, byDefault.out);
}

// The run's frame: bindRun names the method, getResult closes the run and the
// printed result is what getResult answered.
std::string expectRunFrame(const Outcome& o, const std::string& bindRun) {
    EXPECT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = o.outLines();
    if (lines.size() < 3) {
        ADD_FAILURE() << o.out;
        return "";
    }
    EXPECT_EQ(lines.front(), bindRun);
    const std::string getResult = lines[lines.size() - 2];
    EXPECT_EQ(getResult.rfind("getResult() -> ", 0), 0u) << getResult;
    const std::string value = getResult.substr(getResult.find("-> ") + 3);
    EXPECT_EQ(lines.back().rfind("result " + value, 0), 0u) << lines.back();
    return value;
}

bool reachesACancellableBuiltin(const std::string& transcript) {
    for (const char* b : {"acknowledge", "editVariableValue", "selectFromList", "getItemId", "readCommand", "writeCommand"})
        if (transcript.find(std::string("\n") + b) != std::string::npos) return true;
    return false;
}

TEST(DdhostRun, MethodWithAnswers) {
    const Outcome o = ddhost({"run", "method_phys_factory_reset_device_specific", "--answer", "1", "--lang", "de"});
    const std::string result = expectRunFrame(o, "bindRun(0,43 method_phys_factory_reset_device_specific,0)");
    EXPECT_NE(result, "-2") << "nothing asked for an abort";
    EXPECT_EQ(o.err, "");
}

TEST(DdhostRun, AbortedRunIsANormalResult) {
    const Outcome o = ddhost({"run", "430", "--abort-after", "1"});
    const std::string result = expectRunFrame(o, "bindRun(0,430 reset_pressure_pointer,0)");
    // The abort becomes pending after the first cancellable builtin; a body
    // that reaches one ends aborted.
    if (reachesACancellableBuiltin(o.out)) {
        EXPECT_EQ(result, "-2");
        EXPECT_NE(o.out.find("\nprocessAbort(0)\n"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("result -2 (aborted)"), std::string::npos);
    }
    const Outcome unabortable = ddhost({"run", "430", "--abort-after", "1", "--no-abort"});
    EXPECT_NE(expectRunFrame(unabortable, "bindRun(0,430 reset_pressure_pointer,0)"), "-2");
}

TEST(DdhostRun, NamedParameterReachesTheMethod) {
    const Outcome without = ddhost({"run", "method_set_tab_entry"});
    EXPECT_EQ(without.status, 0);
    EXPECT_NE(without.out.find("error \":   0,  0 : missing named parameter"), std::string::npos) << without.out;
    EXPECT_NE(without.out.find("result -1"), std::string::npos);
    expectRunFrame(ddhost({"run", "method_set_tab_entry", "--param", "3"}), "bindRun(0,592 method_set_tab_entry,0)");
}

std::vector<char> bytesOf(const std::string& path) {
    const std::string text = fileText(path);
    return std::vector<char>(text.begin(), text.end());
}

void writeFile(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The program headers of one type, inside the file's bytes.
std::vector<ElfW(Phdr)*> segmentsOfType(std::vector<char>& bytes, ElfW(Word) type) {
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(bytes.data());
    std::vector<ElfW(Phdr)*> segments;
    for (int k = 0; k < header->e_phnum; ++k) {
        auto* segment = reinterpret_cast<ElfW(Phdr)*>(bytes.data() + header->e_phoff + k * sizeof(ElfW(Phdr)));
        if (segment->p_type == type) segments.push_back(segment);
    }
    return segments;
}

int segmentIndex(std::vector<char>& bytes, ElfW(Word) type) {
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(bytes.data());
    return static_cast<int>((reinterpret_cast<char*>(segmentsOfType(bytes, type).at(0)) - bytes.data() -
                             static_cast<std::ptrdiff_t>(header->e_phoff)) / sizeof(ElfW(Phdr)));
}

// The bytes at an address of the loaded module.
char* atAddress(std::vector<char>& bytes, ElfW(Addr) address) {
    for (const ElfW(Phdr)* s : segmentsOfType(bytes, PT_LOAD))
        if (address >= s->p_vaddr && address - s->p_vaddr < s->p_filesz)
            return &bytes.at(s->p_offset + address - s->p_vaddr);
    throw std::runtime_error("no loadable segment holds the address");
}

// The first dynamic entry of a tag, inside the file's bytes.
ElfW(Dyn)& dynamicEntry(std::vector<char>& bytes, ElfW(Sxword) tag) {
    const ElfW(Phdr)* dynamic = segmentsOfType(bytes, PT_DYNAMIC).at(0);
    auto* entries = reinterpret_cast<ElfW(Dyn)*>(bytes.data() + dynamic->p_offset);
    for (std::size_t k = 0; k < dynamic->p_filesz / sizeof(ElfW(Dyn)); ++k)
        if (entries[k].d_tag == tag) return entries[k];
    throw std::runtime_error("the module has no dynamic entry " + std::to_string(tag));
}

// Bad input is exit status 2; output that does not reach its file is 1.
TEST(DdhostBadInput, OneLineOnStandardErrorAndTheExitStatus) {
    const std::string objmodel = DD_OBJMODEL_PATH;
    TempDirectory base;
    const std::string pipe = base.path() + "/pipe.so";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::vector<char> module = bytesOf(DD_MODULE_PATH);
    const std::string relocationSize = base.path() + "/relocation-size.so";
    const std::string relocationBytes = std::to_string(++dynamicEntry(module, DT_RELASZ).d_un.d_val);
    writeFile(relocationSize, module);
    // a C library version that no C library has, which the loader refuses
    module = bytesOf(DD_MODULE_PATH);
    const std::string version = base.path() + "/version.so";
    const std::string glibc2 = "GLIBC_2.";
    const auto major = std::search(module.begin(), module.end(), glibc2.begin(), glibc2.end()) + 6;
    ASSERT_LT(major, module.end());
    *major = '9';
    writeFile(version, module);
    // a needed library that is not there, its name as long as the one it replaces
    module = bytesOf(DD_MODULE_PATH);
    const std::string needed = "SKDPBR22StdLibCOM.so", missing = "SKDPBR22StdLibCOX.so";
    const auto library = std::search(module.begin(), module.end(), needed.begin(), needed.end());
    ASSERT_LT(library, module.end());
    std::copy(missing.begin(), missing.end(), library);
    writeFile(base.path() + "/copy.so", module);
    const std::string dumped = base.path() + "/dump.json";
    writeFile(dumped, {});
    struct Row {
        std::vector<std::string> args;
        std::string names;
        int status = 2;
        std::string output{};  // standard output's file, if not collected
        std::string folder{};
        int fileBlocks = kNoLimit;
    };
    const std::vector<Row> rows = {
        {{"frobnicate"}, "unknown subcommand 'frobnicate'"},
        {{"frobnicate", "more"}, "unknown subcommand 'frobnicate'"},
        {{"--"}, "subcommand is required"},
        {{}, "subcommand is required"},
        {{"dump", "--item", "no_such_item"}, "unknown item 'no_such_item'"},
        {{"dump", "--item", "881"}, "unknown item '881'"},
        {{"run", "no_such_method"}, "unknown method 'no_such_method'"},
        {{"run", "phys_tag_desc"}, "'phys_tag_desc' is a variable, not a method"},
        {{"menu", "phys_tag_desc"}, "'phys_tag_desc' is a variable, not a menu"},
        {{"dump", "--lang", "xx"}, "--lang"},
        {{"menu", "--lang", "nl"}, "--lang"},
        {{"dump", "--set", "no_such_variable=1"}, "unknown variable 'no_such_variable'"},
        {{"dump", "--set", "read_phys_tag_desc=1"}, "'read_phys_tag_desc' is a command, not a variable"},
        {{"dump", "--set", "__SKD__phys_device_man_id=abc"}, "value 'abc' for __SKD__phys_device_man_id"},
        {{"dump", "--set", "__SKD__phys_device_man_id=99999999999"}, "value '99999999999'"},
        {{"dump", "--set", "1= 5"}, "value ' 5' for __SKD__phys_device_man_id does not parse"},
        {{"dump", "--set", "trans1_damping= 1.5"}, "value ' 1.5' for trans1_damping does not parse as a float"},
        {{"dump", "--set", "phys_device_id=\xC4\x80"},
         "value '\xC4\x80' for phys_device_id holds U+0100, which Windows-1252 lacks"},
        {{"dump", "--set", "phys_device_id=\xE4"}, "value '\\xE4' for phys_device_id is not UTF-8 text"},
        {{"dump", "--item", " 74"}, "unknown item ' 74'"},
        {{"dump", "--item", "a\x1B[31mb"}, "unknown item 'a\\x1B[31mb'"},
        {{"dump", "--item", "\xFF\xC2\x9B\xC3\xA4"}, "unknown item '\\xFF\\xC2\\x9B\xC3\xA4'"},
        {{"menu", ""}, "unknown menu ''"},
        {{"run", "430", "--set", "phys_tag_desc"}, "'phys_tag_desc' does not parse"},
        {{"run", "430", "--answer", "yes"}, "--answer"},
        {{"run", "430", "--answer", ""}, "--answer: '' is not a number"},
        {{"run", "430", "--argument", ""}, "--argument: '' is not a number"},
        {{"run", "430", "--argument", "99999999999"}, "--argument: '99999999999' is not a 32-bit integer"},
        {{"run", "430", "--abort-after", "abc"}, "--abort-after: 'abc' is not a number"},
        {{"run", "430", "--abort-after", " 1"}, "--abort-after: ' 1' is not a number"},
        {{"run", "430", "--argument", "-0x10"}, "--argument: '-0x10' is not a number"},
        {{"run", "430", "--argument", "0x-10"}, "--argument: '0x-10' is not a number"},
        {{"run", "430", "--argument", "0x"}, "--argument: '0x' is not a number"},
        {{"run", "430", "--no-abort=3"}, "no-abort was given a disallowed flag override"},
        {{"run", "method_set_tab_entry", "--param", "no_such_variable"}, "unknown variable 'no_such_variable'"},
        {{"run", "method_set_tab_entry", "--param", "99999999999"}, "value '99999999999' for --param"},
        {{"run", "method_set_tab_entry", "--param", "-2147483649"}, "value '-2147483649' for --param"},
        {{"--module"}, "--module"},
        {{"info", "--module", ""}, "--module: the path is empty"},
        {{"--module=", "info"}, "--module: the path is empty"},
        {{"run", "--", "--module="}, "unknown method '--module='"},  // after "--" no option
        {{"info", "--", "--frob"}, "'info' does not take the argument '--frob'"},
        // after "--" no option, where the subcommand has no argument left to take either
        {{"register", "--", "--module", objmodel}, "'register' does not take the argument '--module'"},
        {{"info", "--", "--help"}, "'info' does not take the argument '--help'"},
        {{"info", "x", "--", "--help"}, "'info' does not take the argument 'x'"},
        {{"menu", "100", "--", "--module", objmodel}, "'menu' does not take the argument '--module'"},
        {{"run", "430", "--", "--help"}, "'run' does not take the argument '--help'"},
        {{"run", "430", "--no-abort", "--", "--no-abort"}, "'run' does not take the argument '--no-abort'"},
        {{"--", "info", "--help"}, "'info' does not take the argument '--help'"},
        {{"--", "info", "--", "--help"}, "'info' does not take the argument '--help'"},
        {{"--", "--", "info"}, "unknown subcommand '--'"},  // after "--", "--" is a word
        {{"run", "430", "x"}, "'run' does not take the argument 'x'"},
        {{"--module", DD_MODULE_PATH, "info", "--module", DD_MODULE_PATH},
         "--module is given 2 times: give one module file"},
        {{"--frob"}, "unknown option '--frob'"},
        {{"info", "--lang", "de"}, "'info' takes no option '--lang'"},
        {{"dump", "--module", "/nonexistent/module.so"}, "module '/nonexistent/module.so' does not load"},
        {{"menu", "--module", "/etc/hostname"}, "does not load"},
        {{"info", "--module", pipe}, "does not load: not a regular file"},
        {{"info", "--module", std::string(DD_MODULE_PATH) + "/"}, "does not load: Not a directory"},
        {{"info", "--module", relocationSize},
         "the relocation table's size (" + relocationBytes + " bytes) is not a multiple of its entry size (" +
             std::to_string(sizeof(ElfW(Rela))) + " bytes)"},
        {{"info", "--module", version}, "(required by " + version + ")"},  // the loader's words, the user's path
        {{"info", "--module", "version.so"}, "(required by version.so)", 2, "", base.path()},
        // the whole line
        {{"--module", "copy.so", "info"},
         "ddhost: module 'copy.so' does not load: " + missing + ": cannot open shared object file: No such file or "
         "directory\n",
         2, "", base.path()},
        {{"dump", "--module", objmodel}, "lacks the export GetAttributeCalculation"},
        {{"info", "--module", objmodel}, "lacks the export GetInformation"},
        {{"register", "--module", objmodel}, "lacks the export DllRegisterServer"},
        {{"unregister", "--module", objmodel}, "lacks the export DllUnregisterServer"},
        {{"dump"}, "failed: the output was not written: No space left on device", 1, "/dev/full"},
        {{"--help"}, "failed: the output was not written: No space left on device", 1, "/dev/full"},
        {{"dump"}, "failed: the output was not written: File too large", 1, dumped, "", 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.names);
        const Outcome o = ddhost(r.args, r.folder, r.output, r.fileBlocks);
        EXPECT_EQ(o.status, r.status);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("ddhost: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(r.names), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

// --set takes UTF-8 text into the module's Windows-1252 (the menu's label is
// the variable's value), and a float however small, which the module reads.
TEST(DdhostSet, Utf8TextsAndSubnormalFloats) {
    const std::string text = "\xC3\x84\xC3\xBC\xE2\x82\xAC";  // A and u with umlaut, the euro sign
    const json d = dumpOf({"--item", "Table_Main_Specialist", "--set", "phys_device_id=" + text});
    EXPECT_EQ(d["items"][0]["label"], text);
    // The method reads the value it is given, the least float above zero.
    const Outcome run = ddhost({"run", "method_check_func1_AI_alarm_hys", "--set", "func1_AI_alarm_hys=1e-45"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\ngetFloatValue(func1_AI_alarm_hys) -> 1.4013e-45\n"), std::string::npos) << run.out;
}

// One sensor-type row tags its Spanish "|sp|", before the Italian text.
TEST(DdhostLanguages, EachLanguageOrTheWholeText) {
    struct Row {
        const char* lang;
        std::string description;
    };
    for (const Row& r : std::vector<Row>{
             {"en", "Diff (DP) PN 160"},
             {"fr", "Pression Diff PN 160"},
             {"es", "Presi\xC3\xB3n dif. PN 160"},
             {"it", "Pressione differenziale PN 160"},
             {"all", "Diff (DP) PN 160  |de|Diff-Druck PN 160  |fr|Pression Diff PN 160  |sp|Presi\xC3\xB3n dif. PN 160  "
                     "|it|Pressione differenziale PN 160"}}) {
        SCOPED_TRACE(r.lang);
        const json d = dumpOf({"--item", "trans1_sensor_type", "--lang", r.lang});
        EXPECT_EQ(d["items"][0]["enumerators"][0]["description"], r.description);
    }
    const Outcome menu = ddhost({"menu", "Page_reset", "--lang", "all"});
    ASSERT_EQ(menu.status, 0) << menu.err;
    EXPECT_EQ(menu.outLines().at(0),
              "Master Reset  |de|R\xC3\xBC" "cksetzen  |fr|Remise \xC3\xA0 z\xC3\xA9ro  |it|Reset  |es|Reset maestro  "
              "[Page_reset]");
    EXPECT_EQ(ddhost({"run", "430", "--lang", "all"}).status, 2) << "a dialog's options are split by language first";
}

// A refused registration is a failure for the calling script, and says which
// registry refused it.
TEST(DdhostRegistration, ExitStatusFollowsTheExportsResult) {
    TempDirectory base;
    std::ofstream(base.path() + "/file").put('x');
    const std::string refusing = base.path() + "/file/registry";  // no directory can be made below a file
    const std::string writable = base.path() + "/registry";
    const std::string relative = "registry";
    // a module path longer than the module keeps: it refuses to register it
    const std::string step(140, 'd');
    const std::string deep = base.path() + "/" + step + "/" + step;
    std::filesystem::create_directories(deep);
    const std::string cut = deep + "/module.so";
    writeFile(cut, bytesOf(DD_MODULE_PATH));
    struct Row {
        const char* command;
        const std::string& root;
        int status;
        std::string out, err;
        std::vector<std::string> module{};
        int fileBlocks = kNoLimit;
    };
    for (const Row& r : std::vector<Row>{
             {"register", refusing, 1, "",
              "ddhost: failed: DllRegisterServer returned 0x80040201 (registry: " + refusing + ")\n"},
             {"unregister", refusing, 1, "",
              "ddhost: failed: DllUnregisterServer returned 0x80040201 (registry: " + refusing + ")\n"},
             {"register", relative, 1, "",
              "ddhost: failed: DllRegisterServer returned 0x80040201 (registry: DD_REGISTRY_ROOT is not an absolute "
              "path)\n"},
             {"register", writable, 0, "DllRegisterServer 0\n", ""},
             {"unregister", writable, 0, "DllUnregisterServer 0\n", ""},
             // past a file-size limit the registry's write fails, and ddhost lives to say so
             {"register", writable, 1, "",
              "ddhost: failed: DllRegisterServer returned 0x80040201 (registry: " + writable + ")\n", {}, 0},
             {"register", writable, 1, "",
              "ddhost: failed: DllRegisterServer returned 0x80040201 (module path: " + std::to_string(cut.size()) +
                  " bytes, longer than the 259 a module path may have)\n",
              {"--module", cut}},
             // unregistering does not use the module's path
             {"unregister", writable, 0, "DllUnregisterServer 0\n", "", {"--module", cut}}}) {
        SCOPED_TRACE(std::string(r.command) + " " + r.root);
        ScopedEnvironment root("DD_REGISTRY_ROOT", r.root.c_str());
        std::vector<std::string> args = {r.command};
        args.insert(args.end(), r.module.begin(), r.module.end());
        const Outcome o = ddhost(args, base.path(), "", r.fileBlocks);
        EXPECT_EQ(o.status, r.status);
        EXPECT_EQ(o.out, r.out);
        EXPECT_EQ(o.err, r.err);
    }
}

// The module's entry and the key above it, below the registry's root, as a
// register makes them.
const std::string kEntryParent = "/HKEY_LOCAL_MACHINE/SOFTWARE/Skelder/PB/DTMs/R22";
const std::string kEntryFolder = kEntryParent + "/Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2";

// The line with the seconds of a wait ("after a wait of 6.2 s") written as
// N.N, once they are checked: one decimal, and at least the lock's wait.
std::string waitChecked(std::string line) {
    const std::string wait = "after a wait of ";
    const std::size_t at = line.find(wait), start = at == std::string::npos ? line.size() : at + wait.size();
    const std::size_t end = std::min(line.find(" s)", start), line.size());
    const std::string seconds = line.substr(start, end - start);
    if (!std::regex_match(seconds, std::regex("[0-9]+\\.[0-9]"))) return line;
    EXPECT_GE(std::stod(seconds), std::chrono::duration<double>(platform::kRegistryLockWait).count());
    return line.replace(start, end - start, "N.N");
}

// A registry whose lock another process holds refuses an unregister after a
// bounded wait, and the failure line says what ddhost saw of the lock, and
// after how long; a link to a folder in the entry is no key of the entry's
// own, so it changes nothing. A key of its own would have refused the
// unregister all the same: that is named, not the lock. The registries wait
// at once.
TEST(DdhostRegistration, ABusyRegistryIsNamedAsSuch) {
    TempDirectory outside;
    struct Row {
        const char* what;
        std::function<void(const std::string& entry)> make;
        std::string cause;
    };
    const std::vector<Row> rows = {
        {"the entry as registered", [](const std::string&) {},
         "the lock was held by another process when ddhost looked, after a wait of N.N s"},
        {"a link to a folder in the entry",
         [&](const std::string& entry) {
             std::filesystem::create_directory_symlink(outside.path(), entry + "/Linked");
         },
         "the lock was held by another process when ddhost looked, after a wait of N.N s"},
        {"a key of the entry's own",
         [](const std::string& entry) { std::filesystem::create_directory(entry + "/Inner"); },
         "the entry has keys of its own"},
    };
    std::vector<std::unique_ptr<TempDirectory>> registries;
    std::vector<platform::Descriptor> held;
    const auto ddhostIn = [](const std::string& root, const char* command) {
        return runProgram({"env", "DD_REGISTRY_ROOT=" + root, DDHOST_PATH, command});
    };
    for (const Row& r : rows) {
        registries.push_back(std::make_unique<TempDirectory>());
        const std::string& root = registries.back()->path();
        ASSERT_EQ(ddhostIn(root, "register").status, 0);
        r.make(root + kEntryFolder);
        held.emplace_back(open(platform::registryLockFile(root).c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_EQ(flock(held.back().get(), LOCK_EX), 0);
    }
    std::vector<std::future<Outcome>> runs;
    for (const auto& registry : registries)
        runs.push_back(std::async(std::launch::async, [&] { return ddhostIn(registry->path(), "unregister"); }));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(rows[k].what);
        const Outcome o = runs[k].get();
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(waitChecked(o.err), "ddhost: failed: DllUnregisterServer returned 0x80040201 (registry: " +
                                          registries[k]->path() + ", " + rows[k].cause + ")\n");
    }
}

// A refused registration names its cause where ddhost can tell it, and only
// then: a failure that came at once while another process held the lock is
// not the lock's doing.
TEST(DdhostRegistration, TheCauseOfARefusalIsNamed) {
    TempDirectory base;
    ScopedEnvironment root("DD_REGISTRY_ROOT", base.path().c_str());
    const std::string lock = platform::registryLockFile(base.path());
    const std::string hive = base.path() + "/HKEY_LOCAL_MACHINE";
    const std::string parent = base.path() + kEntryParent, entry = base.path() + kEntryFolder;
    const std::string storedParent = hive + "/SOFTWARE/Skelder/PB/DTMs/r22";
    writeFile(base.path() + "/elsewhere", {});
    platform::Descriptor held;
    // Lets every user write the root, and with below the keys' folders down
    // to the entry; the other rows run with root's own modes (0700, 0755).
    const auto othersMayWrite = [&](bool mayWrite, bool below) {
        const auto mode = [](int bits) { return static_cast<std::filesystem::perms>(bits); };
        std::filesystem::permissions(base.path(), mode(mayWrite ? 0777 : 0700));
        for (std::size_t at = hive.size(); at != std::string::npos; at = entry.find('/', at + 1))
            std::filesystem::permissions(entry.substr(0, at), mode(mayWrite && below ? 0777 : 0755));
        std::filesystem::permissions(entry, mode(mayWrite && below ? 0777 : 0755));
    };
    // Another user may write the root, and the entry's parent is stored in
    // another letter case than the module spells it; and back.
    const auto inLowerCase = [&] {
        othersMayWrite(true, false);
        std::filesystem::rename(parent, storedParent);
    };
    const auto asMade = [&] {
        std::filesystem::rename(storedParent, parent);
        othersMayWrite(false, false);
    };
    struct Row {
        const char* what;
        const char* command;
        std::function<void()> make, undo;
        std::string cause;
        bool asAnotherUser = false;
    };
    const std::vector<Row> rows = {
        {"a FIFO at the lock file", "register",
         [&] {
             std::filesystem::remove(lock);
             ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
         },
         [&] { std::filesystem::remove(lock); }, ", registry.lock refused: it is not a regular file"},
        {"a hard link at the lock file", "unregister",
         [&] { std::filesystem::create_hard_link(base.path() + "/elsewhere", lock); },
         [&] { std::filesystem::remove(lock); }, ", registry.lock refused: it has 2 names (hard links)"},
        {"a key of the entry's own", "unregister", [&] { std::filesystem::create_directory(entry + "/Inner"); },
         [&] { std::filesystem::remove(entry + "/Inner"); }, ", the entry has keys of its own"},
        {"a failure at once while another process holds the lock", "register",
         [&] {
             std::filesystem::rename(hive, hive + ".aside");
             writeFile(hive, {});
             held.reset(open(lock.c_str(), O_RDWR | O_CLOEXEC));
             ASSERT_EQ(flock(held.get(), LOCK_EX), 0);
         },
         [&] {
             held.reset();
             std::filesystem::remove(hive);
             std::filesystem::rename(hive + ".aside", hive);
         },
         ""},
        {"root's registry, for another user", "register", [] {}, [] {}, ", not writable by this user: " + base.path(),
         true},
        // Another user may write the root: the folder named is the one the change writes in.
        {"root's entry, for another user registering", "register", [&] { othersMayWrite(true, false); },
         [&] { othersMayWrite(false, false); }, ", not writable by this user: " + entry, true},
        {"root's entry, for another user unregistering", "unregister", [&] { othersMayWrite(true, false); },
         [&] { othersMayWrite(false, false); }, ", not writable by this user: " + parent, true},
        // The registry finds keys in any letter case: the folder named is the one stored.
        {"root's entry stored as r22, for another user registering", "register", inLowerCase, asMade,
         ", not writable by this user: " + storedParent + entry.substr(parent.size()), true},
        {"root's entry stored as r22, for another user unregistering", "unregister", inLowerCase, asMade,
         ", not writable by this user: " + storedParent, true},
        {"root's lock file, for another user who may write every folder", "register",
         [&] { othersMayWrite(true, true); }, [&] { othersMayWrite(false, false); },
         ", registry.lock refused: it is another user's", true},
        {"the lock file of this user's own that it cannot open, for that user", "register",
         [&] {
             othersMayWrite(true, true);
             ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
             ASSERT_EQ(chmod(lock.c_str(), 0400), 0);
         },
         [&] {
             ASSERT_EQ(chown(lock.c_str(), 0, 0), 0);
             ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
             othersMayWrite(false, false);
         },
         ", not readable and writable by this user: " + lock, true},
    };
    ASSERT_EQ(ddhost({"register"}).status, 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.asAnotherUser && geteuid() != 0) continue;  // needs root, to run ddhost as another user
        std::vector<std::string> command = {DDHOST_PATH, r.command};
        if (r.asAnotherUser) command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        r.make();
        const Outcome o = runProgram(command);
        r.undo();
        const std::string name = std::string(r.command) == "register" ? "DllRegisterServer" : "DllUnregisterServer";
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "ddhost: failed: " + name + " returned 0x80040201 (registry: " + base.path() + r.cause + ")\n");
    }
}

// A tag in the range of the operating system's own, which the loader passes over.
constexpr ElfW(Sxword) kUnknownTag = 0x60000123;
constexpr ElfW(Addr) kFarAway = 0x40000000;

// Damage that the loader would map and follow into a fault, or stop on, so
// that ddhost refuses it first: one row a check of the program headers or of
// the dynamic section.
TEST(DdhostModuleFile, DamagedCopiesOfTheModuleAreRefused) {
    TempDirectory base;
    const std::vector<char> module = bytesOf(DD_MODULE_PATH);
    using Bytes = std::vector<char>;
    auto loads = [](Bytes& b) { return segmentsOfType(b, PT_LOAD); };
    auto dynamic = [](Bytes& b) { return segmentsOfType(b, PT_DYNAMIC).at(0); };
    auto entry = [](Bytes& b, ElfW(Sxword) tag) -> ElfW(Dyn)& { return dynamicEntry(b, tag); };
    Bytes copy = module;
    const std::string dynamicSegment = "segment " + std::to_string(segmentIndex(copy, PT_DYNAMIC));
    const std::string gnuRelro = "segment " + std::to_string(segmentIndex(copy, PT_GNU_RELRO));
    struct Row {
        const char* file;
        std::function<void(Bytes&)> damage;
        std::string says;
    };
    const std::vector<Row> rows = {
        {"truncated", [&](Bytes& b) { b.resize((loads(b).back()->p_offset + loads(b).back()->p_filesz) / 2); },
         "reaches past its end"},
        // the code moved a whole number of pages past the file's end
        {"code-past-end", [&](Bytes& b) { loads(b).at(1)->p_offset += kFarAway; }, "reaches past its end"},
        {"no-dynamic", [&](Bytes& b) { dynamic(b)->p_type = PT_NULL; }, "0 dynamic segments, not one"},
        {"overlap", [&](Bytes& b) { loads(b).at(1)->p_vaddr = loads(b).at(0)->p_vaddr + loads(b).at(0)->p_align; },
         "overlaps the one before it"},
        {"order", [&](Bytes& b) { std::swap(*loads(b).at(1), *loads(b).at(2)); }, "comes before the one before it"},
        {"misaligned", [&](Bytes& b) { loads(b).at(1)->p_vaddr += 8; }, "is not aligned as its alignment says"},
        {"file-beyond-memory", [&](Bytes& b) { loads(b).at(0)->p_memsz = loads(b).at(0)->p_filesz - 1; },
         "has more bytes in the file than in memory"},
        {"dynamic-moved", [&](Bytes& b) { dynamic(b)->p_vaddr += kFarAway; },
         dynamicSegment + " lies outside the loadable segments"},
        {"relro-read-only", [&](Bytes& b) { loads(b).back()->p_flags = PF_R; },
         gnuRelro + " lies outside the writable segments"},
        {"no-end",
         [&](Bytes& b) {
             const char* end = reinterpret_cast<char*>(&entry(b, DT_NULL));
             dynamic(b)->p_filesz = static_cast<std::size_t>(end - b.data()) - dynamic(b)->p_offset;
         },
         "damaged dynamic section: no end of the entries"},
        {"strings-moved", [&](Bytes& b) { entry(b, DT_STRTAB).d_un.d_ptr += kFarAway; },
         "damaged dynamic section: the string table lies outside the loadable segments"},
        {"init-array-size", [&](Bytes& b) { entry(b, DT_INIT_ARRAYSZ).d_un.d_val = kFarAway; },
         "the init array lies outside the loadable segments"},
        {"init-array-unsized", [&](Bytes& b) { entry(b, DT_INIT_ARRAYSZ).d_tag = kUnknownTag; },
         "the init array comes without its size"},
        {"relocation-entry", [&](Bytes& b) { entry(b, DT_RELAENT).d_un.d_val += 1; },
         "the relocation table has entries of " + std::to_string(sizeof(ElfW(Rela)) + 1) + " bytes"},
        {"relocation-size", [&](Bytes& b) { entry(b, DT_RELASZ).d_un.d_val += 1; },
         "the relocation table's size (" + std::to_string(entry(copy, DT_RELASZ).d_un.d_val + 1) +
             " bytes) is not a multiple of its entry size (" + std::to_string(sizeof(ElfW(Rela))) + " bytes)"},
        {"library-name", [&](Bytes& b) { entry(b, DT_NEEDED).d_un.d_val = entry(b, DT_STRSZ).d_un.d_val; },
         "a library name lies outside the string table"},
        {"init-in-data", [&](Bytes& b) { entry(b, DT_INIT).d_un.d_ptr = entry(b, DT_STRTAB).d_un.d_ptr; },
         "the init function lies outside the executable segments"},
        // the filter's size, the third word of the GNU hash table
        {"hash-filter",
         [&](Bytes& b) { reinterpret_cast<ElfW(Word)*>(atAddress(b, entry(b, DT_GNU_HASH).d_un.d_ptr))[2] = 3; },
         "the GNU hash table has a filter of 3 words"},
        {"no-symbol-versions", [&](Bytes& b) { entry(b, DT_VERSYM).d_tag = kUnknownTag; },
         "versions without the symbol versions"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        Bytes damaged = module;
        r.damage(damaged);
        const std::string path = base.path() + "/" + r.file + ".so";
        writeFile(path, damaged);
        const Outcome o = ddhost({"info", "--module", path});
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("does not load: "), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(r.says), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

// Builds made with other linkers and flags still load: every library this
// process has loaded passes the check, and a dynamic entry of a tag the
// check does not know is passed over.
TEST(DdhostModuleFile, SoundFilesPassTheCheck) {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &libraries);
    EXPECT_GE(libraries.size(), 3u);
    for (const std::string& library : libraries) EXPECT_NO_THROW(ddhost::CheckedModuleFile{library}) << library;

    TempDirectory base;
    std::vector<char> module = bytesOf(DD_MODULE_PATH);
    ElfW(Dyn)& end = dynamicEntry(module, DT_NULL);
    ASSERT_EQ((&end)[1].d_tag, DT_NULL) << "room for one more entry";
    end = ElfW(Dyn){kUnknownTag, {0x1234}};
    writeFile(base.path() + "/unknown-tag.so", module);
    const Outcome o = ddhost({"info", "--module", base.path() + "/unknown-tag.so"});
    EXPECT_EQ(o.status, 0) << o.err;
}

std::string modulePathOf(const ddhost::LoadedModule& module) {
    const auto info = module.create<ModuleInformation>("GetInformation");
    return info ? info->modulePath().str() : "no information object";
}

// The DLLPATH value that register wrote in the registry at root.
std::string registeredPath(const std::string& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().filename() == "@DLLPATH") return fileText(entry.path());
    return "";
}

// The module names itself by the path it was loaded by, links kept, as on
// Windows: the modulePath that info shows and the DLLPATH that register
// writes. A relative path is made absolute against the current folder; a
// bare file name is the file there, not a library to search for. Either path
// is tidied alike: "." steps and doubled slashes go, ".." stays.
TEST(DdhostModuleFile, TheModuleIsNamedByThePathItWasLoadedBy) {
    TempDirectory base;
    const std::string registry = base.path() + "/registry";
    std::filesystem::create_directory(base.path() + "/v1.2");
    std::filesystem::create_directory_symlink("v1.2", base.path() + "/current");
    writeFile(base.path() + "/v1.2/mymod.so", bytesOf(DD_MODULE_PATH));
    struct Row {
        std::string folder, module, named;
    };
    for (const Row& r : std::vector<Row>{
             {"", base.path() + "/current/mymod.so", base.path() + "/current/mymod.so"},
             {base.path(), "current/./mymod.so", base.path() + "/current/mymod.so"},
             {"", "/" + base.path() + "//current/./mymod.so", base.path() + "/current/mymod.so"},
             {"", base.path() + "/current/../v1.2/./mymod.so", base.path() + "/current/../v1.2/mymod.so"},
             {base.path() + "/v1.2", "mymod.so", base.path() + "/v1.2/mymod.so"}}) {
        SCOPED_TRACE(r.module);
        const Outcome info = ddhost({"info", "--module", r.module}, r.folder);
        ASSERT_EQ(info.status, 0) << info.err;
        EXPECT_EQ(json::parse(info.out)["modulePath"], r.named);
        ScopedEnvironment root("DD_REGISTRY_ROOT", registry.c_str());
        const Outcome registered = ddhost({"register", "--module", r.module}, r.folder);
        ASSERT_EQ(registered.status, 0) << registered.err;
        EXPECT_EQ(registeredPath(registry), "REG_SZ\n" + r.named + '\0');
    }
}

// The file loaded is the file checked: at the load its path must still lead
// to it, or the load is refused on one line. (A file put there after that
// confirmation is not caught, as in any host.)
TEST(DdhostModuleFile, AFileSwappedAfterTheCheckIsRefused) {
    const std::vector<char> good = bytesOf(DD_MODULE_PATH);
    struct Row {
        const char* what;
        std::function<void(const std::string& path, const std::string& other)> meanwhile;
        bool loads;
    };
    for (const Row& r : std::vector<Row>{
             {"left alone", [](const std::string&, const std::string&) {}, true},
             {"renamed away",
              [](const std::string& path, const std::string& other) {
                  ASSERT_EQ(std::rename(path.c_str(), other.c_str()), 0);
              },
              false},
             // sound, but not the file checked
             {"replaced by another copy",
              [&](const std::string& path, const std::string& other) {
                  writeFile(other, good);
                  ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
              },
              false}}) {
        SCOPED_TRACE(r.what);
        // A folder of each row's own: a module once loaded stays mapped, and
        // a file rewritten in place under a mapping spoils it.
        TempDirectory base;
        const std::string path = base.path() + "/module.so", other = base.path() + "/other.so";
        writeFile(path, good);
        ddhost::CheckedModuleFile file(path);
        r.meanwhile(path, other);
        try {
            const ddhost::LoadedModule module(std::move(file));
            EXPECT_TRUE(r.loads);
            EXPECT_EQ(modulePathOf(module), path);
        } catch (const ddhost::BadInput& e) {
            EXPECT_FALSE(r.loads);
            EXPECT_EQ(std::string(e.what()),
                      "module '" + path + "' does not load: the path no longer leads to the file checked");
        }
    }
}

// Copies loaded in turn in one process (a module once loaded stays loaded)
// are each the file given, named by its own path.
TEST(DdhostModuleFile, EachCopyLoadedInOneProcessIsTheOneGiven) {
    TempDirectory base;
    const std::string a = base.path() + "/a.so", b = base.path() + "/b.so";
    writeFile(a, bytesOf(DD_MODULE_PATH));
    writeFile(b, bytesOf(DD_MODULE_PATH));
    const ddhost::LoadedModule first(a);
    { const ddhost::LoadedModule again(a); }
    const ddhost::LoadedModule second(b);
    EXPECT_EQ(modulePathOf(first), a);
    EXPECT_EQ(modulePathOf(second), b);
}

// A process started with standard input closed gets descriptor 0 from its
// first open: a checked file held there is closed like any other, whether it
// is refused, released unloaded or loaded.
TEST(DdhostModuleFile, ACheckedFileAtDescriptorZeroIsClosedWhenReleased) {
    TempDirectory base;
    const std::string notElf = base.path() + "/not-elf.so";
    writeFile(notElf, {'t', 'e', 'x', 't'});
    struct Row {
        const char* what;
        std::function<void()> use;
    };
    for (const Row& r : std::vector<Row>{
             {"refused", [&] { EXPECT_THROW(ddhost::CheckedModuleFile{notElf}, ddhost::BadInput); }},
             {"released unloaded",
              [] {
                  const ddhost::CheckedModuleFile file(DD_MODULE_PATH);
                  EXPECT_EQ(file.descriptor(), 0);
              }},
             {"loaded",
              [] {
                  ddhost::CheckedModuleFile file(DD_MODULE_PATH);
                  EXPECT_EQ(file.descriptor(), 0);
                  const ddhost::LoadedModule module(std::move(file));
              }}}) {
        SCOPED_TRACE(r.what);
        const StandardInputClosed noInput;
        r.use();
        EXPECT_TRUE(StandardInputClosed::zeroFree()) << "descriptor 0 is still open";
    }
}

// Where /proc is not mounted (a chroot, some containers), a module given by
// path loads; the module beside ddhost cannot be found, and the line says
// what to do. Run in a mount namespace of its own with an empty /proc.
TEST(DdhostWithoutProc, AModuleGivenByPathLoads) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the leak checker reads /proc at the end of every run";
#endif
    const std::vector<std::string> namespaced = {"unshare", "--mount", "--fork", "sh", "-c"};
    auto withoutProc = [&](const std::string& then, const std::vector<std::string>& args) {
        std::vector<std::string> all = namespaced;
        all.push_back("mount -t tmpfs none /proc && " + then);
        all.insert(all.end(), args.begin(), args.end());
        return runProgram(all);
    };
    const Outcome probe = withoutProc("test ! -e /proc/self", {});
    if (probe.status != 0) GTEST_SKIP() << "no mount namespace of its own here (run as root): " << probe.err;
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    for (const Row& r : std::vector<Row>{
             {{"--module", DD_MODULE_PATH, "info"}, 0, ""},
             {{"info"},
              2,
              "ddhost: cannot find the module beside the program: /proc/self/exe does not read (No such file or "
              "directory); give --module PATH\n"}}) {
        SCOPED_TRACE(r.args.back());
        std::vector<std::string> args = {DDHOST_PATH};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const Outcome o = withoutProc("exec \"$0\" \"$@\"", args);
        EXPECT_EQ(o.status, r.status);
        EXPECT_EQ(o.err, r.err);
        if (r.status == 0) {
            EXPECT_EQ(json::parse(o.out)["modulePath"], DD_MODULE_PATH);
        }
    }
}

// The help's usage line names what a command takes, and nothing more.
TEST(DdhostHelp, TheUsageLineNamesWhatTheCommandTakes) {
    for (const auto& [command, usage] : std::vector<std::pair<std::string, std::string>>{
             {"info", "Usage: ddhost info [OPTIONS]"}, {"menu", "Usage: ddhost menu [OPTIONS] [ROOT]"}}) {
        SCOPED_TRACE(command);
        const Outcome o = ddhost({command, "--help"});
        EXPECT_EQ(o.status, 0) << o.err;
        const std::vector<std::string> lines = o.outLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), usage), lines.end()) << o.out;
    }
}

TEST(DdhostInfo, AnswersOfTheInformationObject) {
    const Outcome o = ddhost({"info"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(ddhost({"--", "info"}).out, o.out) << "\"--\" ends the options, before the subcommand too";
    const json info = json::parse(o.out);
    EXPECT_EQ(info["manufacturerName"], "Vantrel");
    EXPECT_EQ(info["identNumber"], 5404);
    EXPECT_EQ(info["standardMenuName"]["2"], "DTM_online_root_menu");
    EXPECT_EQ(info["specialItemName"]["2"], "phys_tag_desc");
}

// A module path longer than the module keeps is answered cut, as the module
// answers it, and ddhost says so on one line; the answers are still all
// there (exit status 0).
TEST(DdhostInfo, AModulePathTheModuleCutsIsSaidToBeCut) {
    TempDirectory base;
    const std::string step(140, 'd');
    const std::string deep = base.path() + "/" + step + "/" + step;
    std::filesystem::create_directories(deep);
    const std::string module = deep + "/module.so";
    writeFile(module, bytesOf(DD_MODULE_PATH));
    const Outcome o = ddhost({"info", "--module", module});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(json::parse(o.out)["modulePath"], module.substr(0, 259));
    EXPECT_EQ(o.err, "ddhost: the module answers its path cut at 259 bytes (module path: " +
                         std::to_string(module.size()) + " bytes, longer than the 259 a module path may have)\n");
    EXPECT_EQ(ddhost({"info"}).err, "");
}

}  // namespace
