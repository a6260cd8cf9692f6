// The module's own paths as its start-up computes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "case_name.h"
#include "fake_platform.h"
#include "module_application.h"
#include "posix_files.h"
#include "temp_directory.h"

namespace {

// One parameter row: label names the case in its test name, reported is the spelling the fake
// platform hands back as the module's file name, and path and withoutExtension are what start-up
// must store from it.
struct PathCase {
    const char* label;
    const char* reported;
    const char* path;
    const char* withoutExtension;
};

// One stored tree, reported in different spellings.
fake::ModuleFiles windowsFiles() {
    // The fake holds two stored files and maps each short alias to its stored long component, so a
    // reported path may mix aliases and any letter case and still reach a stored entry.
    fake::ModuleFiles files;
    files.addFile("C:\\Program Files\\Skelder\\DTMs R22\\SKDVTPB151C0201.dll");
    files.addFile("D:\\Tools.v2\\bin\\SKDVTPB151C0201");
    files.addShortName("PROGRA~1", "Program Files");
    files.addShortName("DTMSR2~1", "DTMs R22");
    files.addShortName("SKDVTP~1.DLL", "SKDVTPB151C0201.dll");
    files.addShortName("TOOLS~1.V2", "Tools.v2");
    return files;
}

// In the first row every component after c: takes its stored long spelling while the drive keeps
// its lower case. Where a component such as Missing is not found, or no separator follows the
// drive, the reported path is kept whole, short names included. The extension is cut at the last
// dot anywhere, so D:\Tools.v2\bin\SKDVTPB151C0201 keeps only D:\Tools.
const PathCase kPathCases[] = {
    {"short names become long, the drive stays as reported", "c:\\PROGRA~1\\SKELDER\\DTMSR2~1\\SKDVTP~1.DLL",
     "c:\\Program Files\\Skelder\\DTMs R22\\SKDVTPB151C0201.dll",
     "c:\\Program Files\\Skelder\\DTMs R22\\SKDVTPB151C0201"},
    {"long names take the stored letter case", "C:\\PROGRAM FILES\\skelder\\dtms r22\\skdvtpb151c0201.DLL",
     "C:\\Program Files\\Skelder\\DTMs R22\\SKDVTPB151C0201.dll",
     "C:\\Program Files\\Skelder\\DTMs R22\\SKDVTPB151C0201"},
    {"no separator after the drive", "C:SKDVTP~1.DLL", "C:SKDVTP~1.DLL", "C:SKDVTP~1"},
    {"a directory that is not there", "C:\\PROGRA~1\\Missing\\SKDVTP~1.DLL", "C:\\PROGRA~1\\Missing\\SKDVTP~1.DLL",
     "C:\\PROGRA~1\\Missing\\SKDVTP~1"},
    {"the last dot stands in a directory", "D:\\TOOLS~1.V2\\BIN\\SKDVTPB151C0201",
     "D:\\Tools.v2\\bin\\SKDVTPB151C0201", "D:\\Tools"},
    {"no dot at all keeps the whole path", "D:\\NOEXT", "D:\\NOEXT", "D:\\NOEXT"},
};

DD_PRINT_CASE_AS_LABEL(PathCase)

class ModulePaths : public ::testing::TestWithParam<PathCase> {};

// Both outputs start as "stale" and the report as missing, so each expectation proves initInstance
// overwrote the value rather than leaving it.
TEST_P(ModulePaths, ResolvedAgainstTheFileSystem) {
    const PathCase& c = GetParam();
    fake::ModuleFiles files = windowsFiles();
    files.reported = c.reported;
    CStrPP path("stale"), withoutExtension("stale");
    module::NameReport report = module::NameReport::missing;
    ModuleApplication application(files, path, withoutExtension, report);

    EXPECT_TRUE(application.initInstance());
    EXPECT_EQ(path.str(), c.path);
    EXPECT_EQ(withoutExtension.str(), c.withoutExtension);
    EXPECT_EQ(report, module::NameReport::whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModulePaths, ::testing::ValuesIn(kPathCases), CaseName());

// The fake logs each reported prefix it is asked to search. Once C:\PROGRA~1\Missing is not found,
// SKELDER and the file are never looked up, and the drive alone is not searched either.
TEST(ModulePathsSearch, StopsAtTheFirstComponentNotFound) {
    fake::ModuleFiles files = windowsFiles();
    files.reported = "C:\\PROGRA~1\\Missing\\SKELDER\\SKDVTP~1.DLL";
    CStrPP path, withoutExtension;
    module::NameReport report{};
    ModuleApplication(files, path, withoutExtension, report).resolveModulePaths();
    EXPECT_EQ(files.searches, (std::vector<std::string>{"C:\\PROGRA~1", "C:\\PROGRA~1\\Missing"}));
}

// With no name reported, both stale paths are emptied, the report turns missing, no directory is
// searched, and resolveModulePaths still returns true.
TEST(ModulePathsSearch, NameNotReportedLeavesBothPathsEmpty) {
    fake::ModuleFiles files = windowsFiles();
    files.reportable = false;
    CStrPP path("stale"), withoutExtension("stale");
    module::NameReport report = module::NameReport::whole;
    EXPECT_TRUE(ModuleApplication(files, path, withoutExtension, report).resolveModulePaths());
    EXPECT_EQ(path.str(), "");
    EXPECT_EQ(withoutExtension.str(), "");
    EXPECT_EQ(report, module::NameReport::missing);
    EXPECT_TRUE(files.searches.empty());
}

TEST(ModulePathsSearch, NameCutAtTheBufferStaysAsReportedWithoutReadingPastIt) {
    fake::ModuleFiles files = windowsFiles();
    files.reported = "C:\\PROGRA~1\\" + std::string(300, 'x') + ".dll";  // filled without a terminating zero
    CStrPP path, withoutExtension;
    module::NameReport report = module::NameReport::whole;
    ModuleApplication(files, path, withoutExtension, report).resolveModulePaths();
    EXPECT_EQ(path.str(), files.reported.substr(0, 260));
    EXPECT_EQ(report, module::NameReport::cut);
    EXPECT_EQ(withoutExtension.str(), path.str());
    EXPECT_TRUE(files.searches.empty());
}

// The system's own lookup: a directory search that gives the stored spelling,
// reading through the system's directories or through the ones given.
class ReportedAs final : public platform::ModuleFiles {
public:
    explicit ReportedAs(std::string name) : name(std::move(name)) {}
    // With directories given, lookups go through a StoredNames built over them, so a test can
    // count or reshape each directory scan.
    ReportedAs(std::string name, platform::Directories& directories) : name(std::move(name)) {
        own.emplace(directories);
    }
    platform::PathSyntax pathSyntax() const override { return platform::systemModuleFiles().pathSyntax(); }
    // Copies at most size - 1 bytes of the name, always ends them with a zero and returns the
    // count copied; every name used here is shorter than the buffer, so it comes back whole.
    std::uint32_t moduleFileName(char* buffer, std::uint32_t size) override {
        const std::size_t n = std::min<std::size_t>(name.size(), size - 1);
        std::memcpy(buffer, name.data(), n);
        buffer[n] = '\0';
        return static_cast<std::uint32_t>(n);
    }
    // Goes to the own StoredNames when the second constructor made one, else to the system's
    // lookup.
    bool findStoredName(const std::string& path, std::string& stored) override {
        return own ? own->find(path, stored) : platform::systemModuleFiles().findStoredName(path, stored);
    }

private:
    std::string name;
    std::optional<platform::StoredNames> own;
};

// In a real temporary tree the module is reported as mixedcase/MODULE.so and must come back in the
// stored spelling MixedCase/Module.SO, with the extension cut at its last dot; a directory that
// does not exist leaves the reported path unchanged.
TEST(ModulePathsSystem, DirectorySearchGivesTheStoredSpelling) {
    TempDirectory base;
    const std::string& root = base.path();
    std::filesystem::create_directories(root + "/MixedCase");
    std::ofstream(root + "/MixedCase/Module.SO").put('x');

    ReportedAs files(root + "/mixedcase/MODULE.so");
    CStrPP path, withoutExtension;
    module::NameReport report{};
    ModuleApplication(files, path, withoutExtension, report).resolveModulePaths();
    EXPECT_EQ(path.str(), root + "/MixedCase/Module.SO");
    EXPECT_EQ(withoutExtension.str(), root + "/MixedCase/Module");

    ReportedAs missing(root + "/nothere/Module.SO");
    ModuleApplication(missing, path, withoutExtension, report).resolveModulePaths();
    EXPECT_EQ(path.str(), root + "/nothere/Module.SO");
}

// The system's directories with their scans counted; or as a file system
// that ignores letter case would answer: any spelling reaches the entry.
class CountedDirectories final : public platform::Directories {
public:
    int scans = 0;
    // When set, identify first rewrites the path into its stored spelling, as a file system
    // ignoring letter case would.
    bool ignoringCase = false;

    bool find(const std::string& directory, const std::string& name, std::string& stored) override {
        ++scans;
        return platform::systemDirectories().find(directory, name, stored);
    }
    // Walks the path one component at a time from index 1, past the leading slash, looking each up
    // in the directory reached so far and appending its stored spelling. For /tmp/d0 it looks up
    // tmp in /, then d0 in the stored result. A component not found makes identify fail; with
    // ignoringCase unset the loop never runs and the path goes unchanged.
    bool identify(const std::string& path, Identity& identity) override {
        std::string reached;
        for (std::size_t start = 1; ignoringCase && start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            std::string stored;
            if (!platform::findInDirectory(reached.empty() ? "/" : reached, path.substr(start, end - start),
                                           platform::EntryKind::any, stored))
                return false;
            reached += "/" + stored;
            start = end + 1;
        }
        return platform::systemDirectories().identify(ignoringCase ? reached : path, identity);
    }
};

struct DepthCase {
    const char* label;
    int depth;          // folders below the temporary one
    bool otherCase;     // every one of them and the file reported in the other letter case
    bool ignoringCase;  // the file system finds an entry under any spelling
    int scans;          // of the folders below the temporary one
};

// A path spelled as stored needs no scan at any depth. A differing spelling costs one scan per
// folder plus one for the file, so depth 4 gives 5 and depth 40 gives 41.
const DepthCase kDepthCases[] = {
    {"spelled as stored, shallow", 4, false, false, 0},
    {"spelled as stored, deep", 40, false, false, 0},
    {"other case, shallow: one scan per component", 4, true, false, 5},
    {"other case, deep: one scan per component", 40, true, false, 41},
    {"ignoring case, a scan still gives the stored spelling", 4, true, true, 5},
};

DD_PRINT_CASE_AS_LABEL(DepthCase)

class ModulePathsDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(ModulePathsDepth, ScansGrowWithDepthOnlyWhereTheSpellingDiffers) {
    const DepthCase& c = GetParam();
    TempDirectory base;
    std::string stored = base.path(), reported = base.path();
    // Stored folders are D0, D1 and on; the reported ones differ only in letter case when
    // otherCase is set.
    for (int k = 0; k < c.depth; ++k) {
        stored += "/D" + std::to_string(k);
        reported += (c.otherCase ? "/d" : "/D") + std::to_string(k);
    }
    std::filesystem::create_directories(stored);
    std::ofstream(stored + "/Module.so").put('x');
    stored += "/Module.so";
    reported += c.otherCase ? "/mODULE.SO" : "/Module.so";

    CountedDirectories directories;
    directories.ignoringCase = c.ignoringCase;
    // Passing the counting directories makes every scan of the resolution land in
    // directories.scans.
    ReportedAs files(reported, directories);
    CStrPP path, withoutExtension;
    module::NameReport report{};
    ModuleApplication(files, path, withoutExtension, report).resolveModulePaths();
    EXPECT_EQ(path.str(), stored);
    // Where any spelling reaches an entry, the temporary folder's own
    // components need their scan too.
    const auto baseComponents = static_cast<int>(std::count(base.path().begin(), base.path().end(), '/'));
    EXPECT_EQ(directories.scans, c.scans + (c.ignoringCase ? baseComponents : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, ModulePathsDepth, ::testing::ValuesIn(kDepthCases), CaseName());

}  // namespace
