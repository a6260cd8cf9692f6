// The read of the write-locking parameter into its diagnostic copy.
#include "row_index.h"

using namespace family;
using namespace ddid;

namespace {

constexpr CommandRow kRows[] = {
    physicalBlock.read(read_phys_write_locking_DIAGNOSTIC, 18, {var(phys_write_locking_DIAGNOSTIC)}),
};

}  // namespace

const family::CommandRows ddrows::host_backup_commands{kRows};
