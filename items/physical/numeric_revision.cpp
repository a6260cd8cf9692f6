// The software revision read a second way, as six characters and a rest,
// and the method that forms a number from the digits among the second to
// sixth characters.
#include "item_ids.h"
#include "row_index.h"
#include "method_run.h"

using family::MethodOrder;
using family::MethodRow;
using family::Value;
using family::VariableRow;

namespace {

constexpr char kSoftwareRevision[] =
    "Software Revision  |de|Software-Revision  |fr|R\xE9vision logiciel  |it|Versione software  |es|Revisi\xF3n de software";

constexpr VariableRow character(std::int32_t id) {
    return VariableRow(id, DDV_UNSIGNED, 1).label(kSoftwareRevision).classes(ddclass::kContained).read();
}

constexpr VariableRow kVariables[] = {
    VariableRow(ddid::phys_software_rev_numeric, DDV_UNSIGNED, 2)
        .label(kSoftwareRevision).classes(ddclass::kLocal).defaults(Value::integer(0)).read(),
    character(ddid::phys_software_rev_000),
    character(ddid::phys_software_rev_001),
    character(ddid::phys_software_rev_002),
    character(ddid::phys_software_rev_003),
    character(ddid::phys_software_rev_004),
    character(ddid::phys_software_rev_005),
    VariableRow(ddid::phys_software_rev_rest, DDV_STRING, 10).label(kSoftwareRevision).classes(ddclass::kContained).read(),
};

// The characters whose digits make the number, in reading order.
constexpr std::int32_t kDigitCharacters[] = {ddid::phys_software_rev_001, ddid::phys_software_rev_002,
                                             ddid::phys_software_rev_003, ddid::phys_software_rev_004,
                                             ddid::phys_software_rev_005};

// Reads the revision's characters and keeps their leading digits as a number.
void getNumericSoftwareRevision(MethodRun& run) {
    std::int32_t number = 0;
    run.readCommand(ddid::read_phys_software_rev_numeric);
    // Each test reads the character anew, as the method's source does.
    for (std::int32_t character : kDigitCharacters) {
        if (run.getIntegerValue(character) >= '0' && run.getIntegerValue(character) < '9' + 1)
            number = number * 10 + run.getIntegerValue(character) - '0';
    }
    run.putIntegerValue(ddid::phys_software_rev_numeric, number);
    run.bodyCheckpoint();
}

constexpr MethodRow kGetNumericSoftwareRevision =
    MethodRow(ddid::GetNumericSoftwareRevision, DDA_OFFLINE, ddclass::kContained)
        .order(MethodOrder::AccessClassLabel).label("GetNumericSoftwareRevision").body(getNumericSoftwareRevision);

}  // namespace

const family::VariableRows ddrows::physical_numeric_revision{kVariables};
const family::MethodRows ddrows::physical_numeric_revision_method{kGetNumericSoftwareRevision};
