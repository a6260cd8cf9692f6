// The small methods that keep the block's units and scaling consistent: the
// post-edit actions of the two pressure units and of the characterization
// type, the copies of display and range values into the scaling values, and
// the range calculations from an edited value. None shows a text or sends a
// command, so none has an abort check.
#include <cfloat>
#include <cmath>
#include <optional>

#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"

using family::MethodOrder;
using family::MethodRow;

namespace {

constexpr std::int32_t kPercent = 1342;

// Each pressure unit follows the other when it is edited.
void sensorUnitChanged(MethodRun& run) {
    const std::int32_t unit = run.getUnsignedValue(ddid::trans1_sensor_unit);
    run.putUnsignedValue(ddid::trans1_secondary_value_1_unit, unit);
    run.bodyCheckpoint();
}

void secondaryValue1UnitChanged(MethodRun& run) {
    run.putUnsignedValue(ddid::trans1_sensor_unit, run.getUnsignedValue(ddid::trans1_secondary_value_1_unit));
    run.bodyCheckpoint();
}

void copyValue(MethodRun& run, std::int32_t from, std::int32_t to) {
    run.putFloatValue(to, run.getFloatValue(from));
    run.bodyCheckpoint();
}

void assignLowerFromDisplay(MethodRun& run) {
    copyValue(run, ddid::trans1_displ_lin_beg, ddid::trans1_scale_out_lower_value);
}

void assignUpperFromDisplay(MethodRun& run) {
    copyValue(run, ddid::trans1_displ_lin_end, ddid::trans1_scale_out_upper_value);
}

void assignLowerFromRange(MethodRun& run) { copyValue(run, ddid::trans1_meas_begin, ddid::trans1_scale_in_lower_value); }

void assignUpperFromRange(MethodRun& run) { copyValue(run, ddid::trans1_meas_end, ddid::trans1_scale_in_upper_value); }

// The characterization type is written back; every non-linear type scales
// the primary value in per cent, decided on the type as read after the write.
void postLinType(MethodRun& run) {
    const std::int32_t edited = run.getIntegerValue(ddid::trans1_lin_type);
    run.putIntegerValue(ddid::trans1_lin_type, edited);
    run.bodyCheckpoint();
    const std::int32_t linType = run.getIntegerValue(ddid::trans1_lin_type);
    if (linType == 10 || linType == 240 || linType == 20 || linType == 1)
        run.putUnsignedValue(ddid::trans1_primary_value_unit, kPercent);
    run.bodyCheckpoint();
}

// The device holds single-precision values: a value outside their range, or
// not a number, has no float to become, so it is never written.
std::optional<float> asFloat(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

// span = edited value - lower value.
void calcSpan(MethodRun& run) {
    const std::optional<float> edited = asFloat(run.getEditedFloatValue());
    const double lower = run.getFloatValue(ddid::trans1_scale_in_lower_value);
    const std::optional<float> span = edited ? asFloat(*edited - lower) : std::nullopt;
    if (!span) run.abort();
    run.putFloatValue(ddid::span, *span);
    run.bodyCheckpoint();
}

// upper value = span + edited value.
void calcRangeEnd(MethodRun& run) {
    const std::optional<float> edited = asFloat(run.getEditedFloatValue());
    const double span = run.getFloatValue(ddid::span);
    const std::optional<float> upper = edited ? asFloat(span + *edited) : std::nullopt;
    if (!upper) run.abort();
    run.putFloatValue(ddid::trans1_scale_in_upper_value, *upper);
    run.bodyCheckpoint();
}

// Both values move down by the edited value, or neither moves.
void shiftRange(MethodRun& run) {
    const std::optional<float> edited = asFloat(run.getEditedFloatValue());
    const double lower = run.getFloatValue(ddid::trans1_scale_in_lower_value);
    const double upper = run.getFloatValue(ddid::trans1_scale_in_upper_value);
    const std::optional<float> newLower = edited ? asFloat(lower - *edited) : std::nullopt;
    const std::optional<float> newUpper = edited ? asFloat(upper - *edited) : std::nullopt;
    if (!newLower || !newUpper) run.abort();
    run.putFloatValue(ddid::trans1_scale_in_lower_value, *newLower);
    run.putFloatValue(ddid::trans1_scale_in_upper_value, *newUpper);
    run.bodyCheckpoint();
}

constexpr MethodRow postEdit(std::int32_t id) {
    return MethodRow(id, DDA_OFFLINE, ddclass::kContained).order(MethodOrder::AccessClassLabel);
}

constexpr MethodRow service(std::int32_t id) {
    return MethodRow(id, DDA_OFFLINE, ddclass::kMethodService).order(MethodOrder::LabelAccessClass);
}

constexpr MethodRow kMethods[] = {
    postEdit(ddid::meth_trans1_sensor_unit__has_changed).body(sensorUnitChanged),
    postEdit(ddid::meth_trans1_secondary_value_1_unit__has_changed).body(secondaryValue1UnitChanged),
    service(ddid::meth_assign_trans1_scale_out_lower_value_to_trans1_displ_lin_beg).body(assignLowerFromDisplay),
    service(ddid::meth_assign_trans1_scale_out_upper_value_to_trans1_displ_lin_end).body(assignUpperFromDisplay),
    service(ddid::meth_post_trans1_lin_type).body(postLinType),
    service(ddid::meth_assign_trans1_meas_begin_to_trans1_scale_in_lower_value).body(assignLowerFromRange),
    service(ddid::meth_assign_trans1_meas_end_to_trans1_scale_in_upper_value).body(assignUpperFromRange),
    service(ddid::meth_calc_span).body(calcSpan),
    service(ddid::meth_calc_new_trans1_meas_end).body(calcRangeEnd),
    service(ddid::meth_calc_new_trans1_meas_begin_trans1_meas_end).body(shiftRange),
};

}  // namespace

const family::MethodRows ddrows::transducer_scaling_methods{kMethods};
