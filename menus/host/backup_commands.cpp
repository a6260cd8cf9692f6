// The read of the write-locking parameter into its diagnostic copy.
#include "command_family.h"

using namespace ddcommand;
using namespace ddid;

namespace {

constexpr Row kRows[] = {
    physicalBlock.read(read_phys_write_locking_DIAGNOSTIC, 18, {var(phys_write_locking_DIAGNOSTIC)}),
};

}  // namespace

const Table ddcommand::kHostCommands = {kRows, std::size(kRows)};

DD_COMMAND_CALC(read_phys_write_locking_DIAGNOSTIC)
