// The behaviour record: everything the module shows a host, written as plain
// text, one file per subsystem, sorted by item id. One test compares the
// module with the reviewed copy in tests/record/golden/; dd_record rewrites it.
//
// For every item: the calls its attribute function makes on the object model
// and the host (the reference host's journal) and its validity answer, under
// the start values and again under each further set of current values where
// the answer differs; for every method the transcripts of the runs that reach
// its branches. Besides: the catalogue build and the information object.
// The current values come from values.txt in the same folder, written by
// hand: they are input to the record, not taken from the module.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "objmodel.h"

namespace ddrecord {

// One variable's current value; none stands for a value the host does not
// give.
struct Assignment {
    std::string variable;
    std::optional<CDDCommonVariant> value;
};

struct ValueSet {
    std::string name;
    std::vector<Assignment> assignments;
};

// The start values, and the further sets, each applied on top of them.
struct ValueSets {
    ValueSet start;
    std::vector<ValueSet> further;
};

// values.txt: "start" or "set NAME" on a line of its own, then one
// "NAME = KIND VALUE" line per variable (KIND int, unsigned, long, float,
// double, bool or text; or "NAME = none"). "#" starts a comment line.
// Throws std::runtime_error naming the line that does not parse.
ValueSets parseValueSets(const std::string& text);

// The record's files (name -> text) as the module at modulePath answers.
std::map<std::string, std::string> makeRecord(const std::string& modulePath, const ValueSets& sets);

// Writes the record's files into folder, and removes the files there that an
// earlier record wrote (they begin with kRecordMark) and this one does not: a
// file the record no longer has would otherwise stay and fail the
// comparison. Gives the names removed; throws when a file cannot be written.
std::vector<std::string> writeRecord(const std::string& folder, const std::map<std::string, std::string>& files);

// The bytes of the file at path; throws when it cannot be read.
std::string readFile(const std::string& path);

// The write-locking unlock code that the reviewed record and its values file
// are written for: the build setting's default. A build with another code
// is compared with them read through withUnlockCode, and dd_record refuses
// to rewrite them from it.
constexpr std::int32_t kRecordedUnlockCode = DD_RECORDED_UNLOCK_CODE;

// The text with code in place of every whole number kRecordedUnlockCode: the
// record or values file as it reads for a build with that code. Digits that
// are part of a longer number, a signed, decimal or hexadecimal one, or of a
// name stay; in the record and values file the whole number stands only
// where the code does (the write-locking parameter, its copies and
// sensor_abgleich_code, the same device parameter seen once more).
std::string withUnlockCode(const std::string& text, std::int32_t code);

// The reviewed record in folder as it reads for a module built with the
// unlock code: its files (name -> text) and its values file, read through
// withUnlockCode. A further set of values that the code makes the same as
// the start values (the code is a value the set tries) has nothing of its
// own to show: its answers are the start answers.
struct ReadRecord {
    std::string values;
    std::map<std::string, std::string> files;
};
ReadRecord recordFor(const std::string& folder, std::int32_t code);

// The unlock code the module at modulePath is built with: the default it
// gives phys_write_locking.
std::int32_t unlockCodeOf(const std::string& modulePath);

// The values file, which the record reads; every file the record writes
// begins with kRecordMark.
constexpr const char* kValuesFile = "values.txt";
constexpr const char* kRecordMark = "# Behaviour record, written by dd_record";

}  // namespace ddrecord
