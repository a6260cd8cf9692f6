// The table-entry method that takes the point as a named parameter. Its
// entry takes no further part: the body only marks the checkpoint.
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"

using family::MethodOrder;
using family::MethodRow;

namespace {

void setTableEntry(MethodRun& run) { run.bodyCheckpoint(); }

constexpr MethodRow kSetTabEntry = MethodRow(ddid::method_set_tab_entry, DDA_OFFLINE, ddclass::kMethodService)
                                        .order(MethodOrder::LabelAccessClass).body(setTableEntry);

}  // namespace

const family::MethodRows ddrows::linearisation_set_tab_entry{kSetTabEntry};
