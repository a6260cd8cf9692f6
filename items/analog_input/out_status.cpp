// The output OUT: its value and the quality and limit bits of its status
// byte. In manual mode (target mode MAN) the operator writes all three, may
// not pick the two rows no operator sets, and each status edit runs the
// method that clears the limit bits of a good status. A good quality leaves
// the limit only "OK" and "value constant".
#include "display_format.h"
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"
#include "status_rows.h"
#include "texts.h"

using family::ActionKind;
using family::Chosen;
using family::EnumList;
using family::MethodOrder;
using family::MethodRow;
using family::Op;
using family::Value;
using family::VariableRow;
using family::when;
using namespace analoginput;

namespace {

constexpr family::Choice kManual = when(ddid::func1_AI_target_mode, Op::Equal, kManualMode);


constexpr EnumList kQualityByMode[] = {kOutQualityManual, kOutQuality};

// The status bits are edited by hand only in manual mode, and then checked.
constexpr VariableRow statusBits(std::int32_t id, const char* label) {
    return VariableRow(id, DDV_ENUMERATED, 1)
        .label(label).help(pastatus::kQualityHelp).classes(ddclass::kDynamic, ddclass::kOutput)
        .writableWhen(kManual).action(ActionKind::PostEdit, ddid::method_set_status_limit_1, kManual)
        .steps(family::orders::kActionsBeforeHandling);
}

constexpr VariableRow kVariables[] = {
    VariableRow(ddid::func1_AI_out_value, DDV_FLOAT)
        .label(kOutputValue).help(kOutputValueHelp).classes(ddclass::kDynamic, ddclass::kOutput)
        .defaults(Value::real(0.0)).format(ownValueFormat<ddid::func1_AI_out_value>()).writableWhen(kManual),
    statusBits(ddid::func1_AI_out_status_quality, pastatus::kQualityLabel)
        .maxEnum(0).defaults(Value::integer(0)).rows(Chosen<EnumList>::by(kManual, kQualityByMode)),
    statusBits(ddid::func1_AI_out_status_limit, pastatus::kLimitLabel)
        .maxEnum(3).rows(Chosen<EnumList>::by(family::anyOf(kGoodStatus<ddid::func1_AI_out_status_quality>), kLimitByQuality)),
};

bool isGood(std::int32_t quality) { return quality == kGoodQuality || quality == kGoodCascadeQuality; }

// A good status has no limit bits: the simulation's always, the output's
// when it is set by hand.
void setStatusLimit(MethodRun& run) {
    std::int32_t quality = run.getIntegerValue(ddid::func1_AI_simulate_status_quality);
    if (isGood(quality)) run.putIntegerValue(ddid::func1_AI_simulate_status_limit, 0);
    const std::int32_t mode = run.getIntegerValue(ddid::func1_AI_target_mode);
    quality = run.getIntegerValue(ddid::func1_AI_out_status_quality);
    if (mode == kManualMode && isGood(quality)) run.putIntegerValue(ddid::func1_AI_out_status_limit, 0);
}

constexpr MethodRow kSetStatusLimit = MethodRow(ddid::method_set_status_limit_1, DDA_OFFLINE, ddclass::kMethodService)
                                          .order(MethodOrder::LabelAccessClass).body(setStatusLimit);

}  // namespace

const family::VariableRows ddrows::analog_input_out{kVariables};
const family::MethodRows ddrows::analog_input_status_limit{kSetStatusLimit};
