// Commands of function_block_1, and the block item itself.
#include "row_index.h"

using namespace family;
using namespace ddid;

namespace {

// A constexpr copy of functionBlock, used only as a short name: every command row below is built
// by its read() or write().
constexpr Block b = functionBlock;

// Each parameter has a read row and, when writable, a write row with the same number and the same
// member list. The header record, st_rev, the mode, the alarm summary and the four alarm records
// have reads only. The status members come as a pair with 0xFC and 0x03, which do not overlap and
// together give 0xFF; the same pair stands in the out and simulate rows, read and write alike.
constexpr CommandRow kRows[] = {
    b.read(read_func1_AI_pv_ftime, 16, {var(func1_AI_pv_ftime)}),
    b.write(write_func1_AI_pv_ftime, 16, {var(func1_AI_pv_ftime)}),
    b.read(read_func1_AI_channel, 14, {var(func1_AI_channel)}),
    b.write(write_func1_AI_channel, 14, {var(func1_AI_channel)}),

    // Header, mode, alarm, batch and value parameters. The record members
    // stand in record order, not in id order.
    b.read(read_func1_AI_blk, 0,
           {var(func1_AI_blk_reserve), var(func1_AI_blk_object), var(func1_AI_blk_parent_class),
            var(func1_AI_blk_class), var(func1_AI_blk_dd_reference), var(func1_AI_blk_dd_rev),
            var(func1_AI_blk_profile), var(func1_AI_blk_profile_rev), var(func1_AI_blk_execution_time),
            var(func1_AI_blk_num_parameters), var(func1_AI_blk_index_view_1), var(func1_AI_blk_num_view_lists)}),
    b.read(read_func1_AI_st_rev, 1, {var(func1_AI_st_rev)}),
    b.read(read_func1_AI_tag_desc, 2, {var(func1_AI_tag_desc)}),
    b.write(write_func1_AI_tag_desc, 2, {var(func1_AI_tag_desc)}),
    b.read(read_func1_AI_strategy, 3, {var(func1_AI_strategy)}),
    b.write(write_func1_AI_strategy, 3, {var(func1_AI_strategy)}),
    b.read(read_func1_AI_alert_key, 4, {var(func1_AI_alert_key)}),
    b.write(write_func1_AI_alert_key, 4, {var(func1_AI_alert_key)}),
    b.read(read_func1_AI_target_mode, 5, {var(func1_AI_target_mode)}),
    b.write(write_func1_AI_target_mode, 5, {var(func1_AI_target_mode)}),
    b.read(read_func1_AI_mode, 6, {var(func1_AI_actual_mode), var(func1_AI_permitted_mode), var(func1_AI_normal_mode)}),
    b.read(read_func1_AI_alarm, 7,
           {var(func1_AI_current_state_alarm_sum), var(func1_AI_unacknowledged_state_alarm_sum),
            var(func1_AI_unreported_state_alarm_sum), var(func1_AI_disabled_state_alarm_sum)}),
    b.read(read_func1_AI_batch_information, 8,
           {var(func1_AI_batch_id), var(func1_AI_batch_unit), var(func1_AI_batch_operation),
            var(func1_AI_batch_phase)}),
    b.write(write_func1_AI_batch_information, 8,
            {var(func1_AI_batch_id), var(func1_AI_batch_unit), var(func1_AI_batch_operation),
             var(func1_AI_batch_phase)}),
    b.read(read_func1_AI_out, 10,
           {var(func1_AI_out_value), var(func1_AI_out_status_quality, 0xFC), var(func1_AI_out_status_limit, 0x03)}),
    b.write(write_func1_AI_out, 10,
            {var(func1_AI_out_value), var(func1_AI_out_status_quality, 0xFC), var(func1_AI_out_status_limit, 0x03)}),
    b.read(read_func1_AI_pv, 11, {var(func1_AI_pv_upper_range_value), var(func1_AI_pv_lower_range_value)}),
    b.write(write_func1_AI_pv, 11, {var(func1_AI_pv_upper_range_value), var(func1_AI_pv_lower_range_value)}),

    // Scaling: the two reads split the OUT scale between them, each taking
    // the other's members into fillers of the same width.
    b.read(read_func1_AI_out_scale, 12,
           {var(func1_AI_out_upper_range_value), var(func1_AI_out_lower_range_value), var(dummy_2bytes_value),
            var(dummy_1byte_value)}),
    b.read(read_func1_AI_out_scale_2, 12,
           {var(dummy_float_value), var(dummy_float_value), var(func1_AI_out_unit), var(func1_AI_out_decimal_point)}),
    b.write(write_func1_AI_out_scale, 12,
            {var(func1_AI_out_upper_range_value), var(func1_AI_out_lower_range_value), var(func1_AI_out_unit),
             var(func1_AI_out_decimal_point)}),
    b.read(read_func1_AI_lin_type, 13, {var(func1_AI_lin_type)}),
    b.write(write_func1_AI_lin_type, 13, {var(func1_AI_lin_type)}),
    b.read(read_func1_AI_FSafeType, 17, {var(func1_AI_FSafeType)}),
    b.write(write_func1_AI_FSafeType, 17, {var(func1_AI_FSafeType)}),
    b.read(read_func1_AI_FSafeValue, 18, {var(func1_AI_FSafeValue)}),
    b.write(write_func1_AI_FSafeValue, 18, {var(func1_AI_FSafeValue)}),
    b.read(read_func1_AI_alarm_hys, 19, {var(func1_AI_alarm_hys)}),
    b.write(write_func1_AI_alarm_hys, 19, {var(func1_AI_alarm_hys)}),
    b.read(read_func1_AI_hi_hi_lim, 21, {var(func1_AI_hi_hi_lim)}),
    b.write(write_func1_AI_hi_hi_lim, 21, {var(func1_AI_hi_hi_lim)}),
    b.read(read_func1_AI_hi_lim, 23, {var(func1_AI_hi_lim)}),
    b.write(write_func1_AI_hi_lim, 23, {var(func1_AI_hi_lim)}),
    b.read(read_func1_AI_lo_lim, 25, {var(func1_AI_lo_lim)}),
    b.write(write_func1_AI_lo_lim, 25, {var(func1_AI_lo_lim)}),
    b.read(read_func1_AI_lo_lo_lim, 27, {var(func1_AI_lo_lo_lim)}),
    b.write(write_func1_AI_lo_lo_lim, 27, {var(func1_AI_lo_lo_lim)}),
    // Alarm records.
    b.read(read_func1_AI_hi_hi_alm, 30,
           {var(func1_AI_hi_hi_alm_unacknowledged), var(func1_AI_hi_hi_alm_state), var(func1_AI_hi_hi_alm_time_stamp),
            var(func1_AI_hi_hi_alm_subcode), var(func1_AI_hi_hi_alm_value)}),
    b.read(read_func1_AI_hi_alm, 31,
           {var(func1_AI_hi_alm_unacknowledged), var(func1_AI_hi_alm_state), var(func1_AI_hi_alm_time_stamp),
            var(func1_AI_hi_alm_subcode), var(func1_AI_hi_alm_value)}),
    b.read(read_func1_AI_lo_alm, 32,
           {var(func1_AI_lo_alm_unacknowledged), var(func1_AI_lo_alm_state), var(func1_AI_lo_alm_time_stamp),
            var(func1_AI_lo_alm_subcode), var(func1_AI_lo_alm_value)}),
    b.read(read_func1_AI_lo_lo_alm, 33,
           {var(func1_AI_lo_lo_alm_unacknowledged), var(func1_AI_lo_lo_alm_state), var(func1_AI_lo_lo_alm_time_stamp),
            var(func1_AI_lo_lo_alm_subcode), var(func1_AI_lo_lo_alm_value)}),
    // Simulation: the status byte comes before the value.
    b.read(read_func1_AI_simulate, 34,
           {var(func1_AI_simulate_status_quality, 0xFC), var(func1_AI_simulate_status_limit, 0x03),
            var(func1_AI_simulate_value), var(func1_AI_simulation_enabled)}),
    b.write(write_func1_AI_simulate, 34,
            {var(func1_AI_simulate_status_quality, 0xFC), var(func1_AI_simulate_status_limit, 0x03),
             var(func1_AI_simulate_value), var(func1_AI_simulation_enabled)}),
    b.read(read_func1_AI_out_unit_text, 35, {var(func1_AI_out_unit_text)}),
    b.write(write_func1_AI_out_unit_text, 35, {var(func1_AI_out_unit_text)}),
};

// The block item itself.
constexpr BlockRow kBlock{ddid::function_block_1, DDB_FUNCTION};

}  // namespace

// The rows stand in the order written, not sorted by number (16 and 14 come first). The
// alarm-record reads list their five members in the order field() in alarm_records.cpp numbers
// them, 0 to 4. The scale has the only write whose member list equals neither read: it sends all
// four real members, while each read puts fillers where the other read's members sit.
const family::CommandRows ddrows::analog_input_commands{kRows};

// The block item, of kind DDB_FUNCTION, under ddid::function_block_1; it is published as its own
// BlockRows, apart from the commands.
const family::BlockRows ddrows::function_block_1{kBlock};
