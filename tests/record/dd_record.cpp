// Rewrites the behaviour record from the module as it is built:
//
//   build/bin/dd_record tests/record/golden
//
// It reads the current values from tests/record/golden/values.txt, writes every
// other file there anew, and removes a record file that the record no longer
// has. Read the diff line by line against the change you meant before
// committing it. It refuses a module built with another write-locking unlock
// code than the default, which the record is written for.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "behaviour_record.h"
#include "loaded_module.h"

int main(int argc, char** argv) {
    std::string module = ddhost::LoadedModule::besideExecutable();
    int next = 1;
    if (argc == 4 && std::string(argv[1]) == "--module") {
        module = argv[2];
        next = 3;
    }
    if (argc != next + 1 || argv[next][0] == '-') {
        std::fprintf(stderr, "usage: dd_record [--module PATH] FOLDER\n");
        return 2;
    }
    const std::string folder = argv[next];
    try {
        // Only the default code's record is reviewed: another code would
        // come into the record unseen.
        const std::int32_t code = ddrecord::unlockCodeOf(module);
        if (code != ddrecord::kRecordedUnlockCode)
            throw std::runtime_error(module + " is built with the write-locking unlock code " + std::to_string(code) +
                                     "; the record is written for " + std::to_string(ddrecord::kRecordedUnlockCode) +
                                     ": rewrite it from a build with -DDD_WRITE_LOCKING_UNLOCK_CODE=" +
                                     std::to_string(ddrecord::kRecordedUnlockCode));
        const std::string values = ddrecord::readFile(folder + "/" + ddrecord::kValuesFile);
        const std::map<std::string, std::string> files = ddrecord::makeRecord(module, ddrecord::parseValueSets(values));
        const std::vector<std::string> removed = ddrecord::writeRecord(folder, files);
        for (const auto& file : files) std::printf("%s/%s\n", folder.c_str(), file.first.c_str());
        for (const std::string& name : removed) std::printf("%s/%s removed\n", folder.c_str(), name.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dd_record: %s\n", e.what());
        return 1;
    }
    return 0;
}
