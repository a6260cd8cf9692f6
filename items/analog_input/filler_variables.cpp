// The analog-input block's filler variables: they take the places of the OUT
// scale members that one of its two reads leaves to the other. Plain numbers
// of the member's width, with no label text, no help and no handling.
#include "item_ids.h"
#include "row_index.h"

using family::VariableRow;

namespace {

constexpr VariableRow kFillers[] = {
    VariableRow(ddid::dummy_2bytes_value, DDV_UNSIGNED, 2).classes(ddclass::kContained),
    VariableRow(ddid::dummy_1byte_value, DDV_UNSIGNED, 1).classes(ddclass::kContained),
    VariableRow(ddid::dummy_float_value, DDV_FLOAT).classes(ddclass::kContained),
};

}  // namespace

const family::VariableRows ddrows::analog_input_fillers{kFillers};
