// The methods around a table transfer: start and end of the transfer, the
// table-entry method that takes its point as a named parameter, the count
// query, and one table-entry method per point. All share one shape; the
// point reaches the host only as the method that is bound to the run, so
// every body but the empty one is the same checkpoint.
#include <array>

#include "method_run.h"
#include "row_index.h"
#include "table_points.h"

using family::MethodBody;
using family::MethodOrder;
using family::MethodRow;

namespace {

void checkpoint(MethodRun& run) { run.bodyCheckpoint(); }

constexpr MethodRow tableMethod(std::int32_t id, MethodBody body) {
    return MethodRow(id, DDA_OFFLINE, ddclass::kMethodService).order(MethodOrder::LabelAccessClass).body(body);
}

// The end of a transfer has no statement at all.
constexpr MethodRow kTransferMethods[] = {
    tableMethod(ddid::method_start_table_transfer, checkpoint),
    tableMethod(ddid::method_end_table_transfer, nullptr),
    tableMethod(ddid::method_set_tab_entry, checkpoint),
    tableMethod(ddid::method_get_actual_number, checkpoint),
};
constexpr std::size_t kTransferCount = std::size(kTransferMethods);
constexpr std::size_t kRowCount = kTransferCount + tablepoints::kPoints;

constexpr MethodRow rowAt(std::size_t k) {
    return k < kTransferCount ? kTransferMethods[k]
                              : tableMethod(tablepoints::entryMethod(static_cast<std::int32_t>(k - kTransferCount)),
                                            checkpoint);
}

constexpr std::array<MethodRow, kRowCount> kRows = tablepoints::generate<MethodRow, kRowCount>(rowAt);

}  // namespace

const family::MethodRows ddrows::linearisation_table_methods{kRows};
