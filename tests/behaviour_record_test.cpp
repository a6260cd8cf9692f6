// The module as the reviewed behaviour record in tests/golden/ holds it. A
// difference names every item whose lines changed and shows the first lines
// that differ. When the change is meant, rewrite the record with
//   build/bin/dd_record tests/golden
// and read its diff line by line before committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour_record.h"

namespace {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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

// Which blocks differ, and the first differing lines of the first few.
std::string differences(const std::string& file, const std::string& recorded, const std::string& made) {
    const auto before = blocksOf(file, recorded);
    const auto after = blocksOf(file, made);
    std::set<std::string> names;
    for (const auto& b : before) names.insert(b.first);
    for (const auto& b : after) names.insert(b.first);
    std::ostringstream out;
    std::size_t shown = 0, changed = 0;
    for (const std::string& name : names) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        const std::vector<std::string> none;
        const std::vector<std::string>& a = was == before.end() ? none : was->second;
        const std::vector<std::string>& b = is == after.end() ? none : is->second;
        if (a == b) continue;
        ++changed;
        out << file << ": " << name << (a.empty() ? " (new)" : b.empty() ? " (gone)" : "") << "\n";
        if (shown++ >= 3) continue;
        std::size_t k = 0;
        while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
        for (std::size_t i = k; i < a.size() && i < k + 4; ++i) out << "  - " << a[i] << "\n";
        for (std::size_t i = k; i < b.size() && i < k + 4; ++i) out << "  + " << b[i] << "\n";
    }
    out << file << ": " << changed << " blocks differ\n";
    return out.str();
}

TEST(BehaviourRecord, TheModuleAnswersAsRecorded) {
    const std::filesystem::path folder = DD_RECORD_DIR;
    const ddrecord::ValueSets sets = ddrecord::parseValueSets(slurp(folder / ddrecord::kValuesFile));
    const std::map<std::string, std::string> made = ddrecord::makeRecord(DD_MODULE_PATH, sets);

    std::set<std::string> recordedFiles;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != ddrecord::kValuesFile) recordedFiles.insert(entry.path().filename().string());
    std::set<std::string> madeFiles;
    for (const auto& file : made) madeFiles.insert(file.first);
    EXPECT_EQ(recordedFiles, madeFiles);

    for (const auto& [file, text] : made) {
        const std::string recorded = slurp(folder / file);
        if (recorded != text)
            ADD_FAILURE() << differences(file, recorded, text)
                          << "If the change is meant: build/bin/dd_record tests/golden, then read its diff line by line.";
    }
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
