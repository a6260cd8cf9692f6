// The module as the reviewed behaviour record in tests/record/golden/ holds it. A
// difference names every item whose lines changed, and leaves the record as
// made beside the build for diff. When the change is meant, rewrite the
// record with
//   build/bin/dd_record tests/record/golden
// and read its diff line by line before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour_record.h"
#include "build_settings.h"
#include "temp_directory.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The record's blocks by their first line: an item's block starts at its
// unindented name line; what stands before the first item is the file's own.
std::map<std::string, std::vector<std::string>> blocksOf(const std::string& file, const std::string& text) {
    std::map<std::string, std::vector<std::string>> blocks;
    std::string current = file;
    for (const std::string& line : linesOf(text)) {
        if (!line.empty() && line[0] != ' ' && line[0] != '#') current = line;
        blocks[current].push_back(line);
    }
    return blocks;
}

// The blocks that differ: a line per changed item.
std::string differences(const std::string& file, const std::string& recorded, const std::string& made) {
    const auto before = blocksOf(file, recorded);
    const auto after = blocksOf(file, made);
    std::set<std::string> names;
    for (const auto& b : before) names.insert(b.first);
    for (const auto& b : after) names.insert(b.first);
    std::ostringstream out;
    std::size_t changed = 0;
    for (const std::string& name : names) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        if (was != before.end() && is != after.end() && was->second == is->second) continue;
        ++changed;
        out << file << ": " << name << (was == before.end() ? " (new)" : is == after.end() ? " (gone)" : "") << "\n";
    }
    out << file << ": " << changed << " blocks differ\n";
    return out.str();
}

// A record beside the build, with the values it was made from, so that a
// difference can be read whole with diff.
void writeRecordFolder(const std::filesystem::path& folder, const std::map<std::string, std::string>& files,
                       const std::string& values) {
    std::filesystem::create_directories(folder);
    ddrecord::writeRecord(folder.string(), files);
    std::ofstream(folder / ddrecord::kValuesFile, std::ios::binary) << values;
}

// A build with another unlock code than the record's is compared with the
// record as it reads for that code, values file included: the host answers
// the code where the device holds it.
TEST(BehaviourRecord, TheModuleAnswersAsRecorded) {
    const std::int32_t code = ddsettings::kWriteLockingUnlockCode;
    const auto [values, expected] = ddrecord::recordFor(DD_RECORD_DIR, code);
    const std::map<std::string, std::string> made =
        ddrecord::makeRecord(DD_MODULE_PATH, ddrecord::parseValueSets(values));

    std::set<std::string> recordedFiles;
    for (const auto& file : expected) recordedFiles.insert(file.first);
    std::set<std::string> madeFiles;
    for (const auto& file : made) madeFiles.insert(file.first);
    EXPECT_EQ(recordedFiles, madeFiles);

    std::string report;
    for (const auto& [file, text] : made) {
        const auto was = expected.find(file);
        const std::string before = was == expected.end() ? std::string() : was->second;
        if (before != text) report += differences(file, before, text);
    }
    if (report.empty() && recordedFiles == madeFiles) return;
    writeRecordFolder(DD_RECORD_MADE_DIR, made, values);
    std::string against = DD_RECORD_DIR;
    std::string rewrite = "build/bin/dd_record tests/record/golden";
    if (code != ddrecord::kRecordedUnlockCode) {
        against = DD_RECORD_EXPECTED_DIR;
        writeRecordFolder(against, expected, values);
        report += "The record, written for the unlock code " + std::to_string(ddrecord::kRecordedUnlockCode) +
                  ", is read with this build's code " + std::to_string(code) + " in its place: " + against + ".\n";
        rewrite += " from a build with the default unlock code (dd_record refuses this one)";
    }
    ADD_FAILURE() << report << "The record as the module answers now is in " << DD_RECORD_MADE_DIR
                  << "; read the difference with\n  diff -ru " << against << " " << DD_RECORD_MADE_DIR
                  << "\nIf the change is meant: " << rewrite << ", then read its diff line by line.";
}

// The code stands in the record as a whole number; digits of another number
// or of a name stay.
TEST(BehaviourRecord, TheRecordReadsWithAnotherUnlockCodeWhereTheCodeStands) {
    const std::string r = std::to_string(ddrecord::kRecordedUnlockCode);
    const std::pair<std::string, std::string> cases[] = {
        {"    putIntegerValue(phys_write_locking," + r + ") -> true\n",
         "    putIntegerValue(phys_write_locking,4242) -> true\n"},
        {"    getIntegerValue(phys_write_locking_BACKUP) -> " + r + "\n",
         "    getIntegerValue(phys_write_locking_BACKUP) -> 4242\n"},
        {"CDDType::putDefaultValue(int:" + r + ")", "CDDType::putDefaultValue(int:4242)"},
        {"    x = int " + r, "    x = int 4242"},
        {r + " " + r, "4242 4242"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(ddrecord::withUnlockCode(text, 4242), read) << text;
    for (const std::string& other : {"1" + r, r + "0", r + ".5", "1." + r, "-" + r, "+" + r, "0x" + r, r + "e2",
                                     "id" + r, r + "_x", "int:" + r + "1)"})
        EXPECT_EQ(ddrecord::withUnlockCode(other, 4242), other);
    EXPECT_EQ(ddrecord::withUnlockCode("int:" + r + ")", 0), "int:0)");
}

// A code that a further set tries makes that set the start: its answers are
// the record's start answers, and the other sets' stay.
TEST(BehaviourRecord, ACodeThatASetTriesMakesItsAnswersTheStartAnswers) {
    TempDirectory folder;
    const std::string r = std::to_string(ddrecord::kRecordedUnlockCode);
    std::ofstream(folder.path() + "/values.txt")
        << "start\n    code = int " << r << "\n    other = int 5\nset code=961\n    code = int 961\n"
        << "set other=6\n    other = int 6\n";
    const std::string record = "# mark\nitem (1, variable, data category 0)\n  calc\n    default int:" + r +
                               "\n    A\n  valid true\n    V\n  calc under code=961\n    B\n"
                               "  valid under code=961 false\n    W\n  calc under other=6\n    C\n"
                               "next (2, method, data category 0)\n  calc\n    D\n  run\n    R\n";
    std::ofstream(folder.path() + "/item.txt") << record;

    const ddrecord::ReadRecord other = ddrecord::recordFor(folder.path(), 4242);
    EXPECT_EQ(other.files.at("item.txt"), ddrecord::withUnlockCode(record, 4242));
    EXPECT_EQ(ddrecord::parseValueSets(other.values).start.assignments[0].value->getInt(), 4242);

    const ddrecord::ReadRecord tried = ddrecord::recordFor(folder.path(), 961);
    EXPECT_EQ(tried.files.at("item.txt"),
              "# mark\nitem (1, variable, data category 0)\n  calc\n    B\n  valid false\n    W\n"
              "  calc under other=6\n    C\nnext (2, method, data category 0)\n  calc\n    D\n  run\n    R\n");
}

// dd_record rewrites the record only from a build with the code it is
// written for. A folder without a values file stops a build it takes.
TEST(BehaviourRecord, RewritingTakesOnlyABuildWithTheRecordedUnlockCode) {
    TempDirectory work;
    const std::string folder = work.path() + "/record";
    std::filesystem::create_directory(folder);
    const std::string output = work.path() + "/output";
    EXPECT_NE(std::system((std::string(DD_RECORD_TOOL) + " " + folder + " >" + output + " 2>&1").c_str()), 0);
    const std::string text = fileText(output);
    const std::int32_t code = ddsettings::kWriteLockingUnlockCode;
    const std::string refusal = " is built with the write-locking unlock code " + std::to_string(code) +
                                "; the record is written for " + std::to_string(ddrecord::kRecordedUnlockCode);
    if (code == ddrecord::kRecordedUnlockCode)
        EXPECT_EQ(text, "dd_record: " + folder + "/values.txt cannot be read\n");
    else
        EXPECT_NE(text.find(refusal), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Rewriting takes away a file that an earlier record wrote and this one does
// not; any other file stays.
TEST(BehaviourRecord, RewritingRemovesOnlyFilesOfAnEarlierRecord) {
    TempDirectory folder;
    const std::string mark = ddrecord::kRecordMark;
    const std::map<std::string, std::string> files = {
        {"physical.txt", mark + ": written before\n"},  // written by this record too
        {"gone.txt", mark + ": an earlier subsystem\n"}, // an earlier record's
        {"values.txt", "start\n"},
        {"notes.txt", "# Behaviour\n"},
        {"empty.txt", ""},
    };
    for (const auto& [name, text] : files) std::ofstream(folder.path() + "/" + name) << text;
    std::filesystem::create_directory(folder.path() + "/sub.txt");
    const std::string madeNow = mark + ": made now\n";
    EXPECT_EQ(ddrecord::writeRecord(folder.path(), {{"physical.txt", madeNow}}), std::vector<std::string>{"gone.txt"});
    EXPECT_EQ(fileText(folder.path() + "/physical.txt"), madeNow);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"physical.txt", "values.txt", "notes.txt", "empty.txt", "sub.txt"}));
}

// A fault in the values file stops the record at its line.
TEST(BehaviourRecord, ValuesFileFaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"set a\n    x = int 1\n", "values.txt: no start values"},
        {"start\n    x = int one\n", "values.txt:2: 'int one' does not parse"},
        // numbers that their kind cannot hold are refused, not narrowed
        {"start\n    x = int 3000000000\n", "values.txt:2: 'int 3000000000' is not a 32-bit integer"},
        {"start\n    x = long -2147483649\n", "values.txt:2: 'long -2147483649' is not a 32-bit integer"},
        {"start\n    x = unsigned -1\n", "values.txt:2: 'unsigned -1' is not a 32-bit unsigned number"},
        {"start\n    x = unsigned 99999999999999999999\n", "values.txt:2: 'unsigned 99999999999999999999' is not a 32-bit unsigned number"},
        {"start\n    x = float 3.5e38\n", "values.txt:2: 'float 3.5e38' is not a float"},
        {"start\n    x = double 1e309\n", "values.txt:2: 'double 1e309' is not a double"},
        {"start\n    x = 1\n", "values.txt:2: a value needs its kind"},
        {"start\nset a\nset a\n", "values.txt:3: a second set named a"},
        {"    x = int 1\n", "values.txt:1: expected 'start', 'set NAME' or 'NAME = KIND VALUE'"},
        {"start\n    x = text \"\xE2\x82\xAC\xE2\x84\x96\"\n", "values.txt:2: 'text \"\xE2\x82\xAC\xE2\x84\x96\"' does not parse"},
    };
    for (const Case& c : cases) {
        try {
            ddrecord::parseValueSets(c.text);
            ADD_FAILURE() << c.text << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
    const ddrecord::ValueSets sets =
        ddrecord::parseValueSets("start\n    x = text \"\xE2\x82\xAC \\\"\"\n    y = none\n# note\nset b\n    y = float 2.5\n");
    ASSERT_EQ(sets.start.assignments.size(), 2u);
    EXPECT_EQ(sets.start.assignments[0].value->getString().str(), "\x80 \"");
    EXPECT_FALSE(sets.start.assignments[1].value.has_value());
    ASSERT_EQ(sets.further.size(), 1u);
    EXPECT_EQ(sets.further[0].assignments[0].value->getFloat(), 2.5f);
}

}  // namespace
