// Commands of transducer_block_1 (profile and manufacturer-specific
// parameters), and the block item itself.
#include "row_index.h"

using namespace family;
using namespace ddid;

namespace {

// Every row in kRows is built through b, so each read and write command below belongs to
// transducerBlock. A write row repeats the number and variable list of the read row beside it, so
// changing which variables a parameter carries means editing both rows. Parameters with only a
// read row get no write command: the mode, alarm and sensor limits at 6, 7, 9 and 10 are examples.
constexpr Block b = transducerBlock;

// Rows are not sorted by number: 59 and 60 come before 45 to 48, and 68 comes before 66 and 67.
// Place a new row by its group and assume no numeric order. Where a value travels with its status,
// the quality variable takes mask 0xFC and the limit variable takes 0x03. The two masks are
// complementary, so together they cover all eight bits and no bit lands in both; a new status pair
// should keep that split.
constexpr CommandRow kRows[] = {
    // Profile parameters.
    b.read(read_trans1_blk, 0,
           {var(trans1_blk_reserve), var(trans1_blk_object), var(trans1_blk_parent_class), var(trans1_blk_class),
            var(trans1_blk_dd_reference), var(trans1_blk_dd_rev), var(trans1_blk_profile),
            var(trans1_blk_profile_rev), var(trans1_blk_execution_time), var(trans1_blk_num_parameters),
            var(trans1_blk_index_view_1), var(trans1_blk_num_view_lists)}),
    b.read(read_trans1_st_rev, 1, {var(trans1_st_rev)}),
    b.read(read_trans1_tag_desc, 2, {var(trans1_tag_desc)}),
    b.write(write_trans1_tag_desc, 2, {var(trans1_tag_desc)}),
    b.read(read_trans1_strategy, 3, {var(trans1_strategy)}),
    b.write(write_trans1_strategy, 3, {var(trans1_strategy)}),
    b.read(read_trans1_alert_key, 4, {var(trans1_alert_key)}),
    b.write(write_trans1_alert_key, 4, {var(trans1_alert_key)}),
    b.read(read_trans1_target_mode, 5, {var(trans1_target_mode)}),
    b.write(write_trans1_target_mode, 5, {var(trans1_target_mode)}),
    b.read(read_trans1_mode, 6, {var(trans1_actual_mode), var(trans1_permitted_mode), var(trans1_normal_mode)}),
    b.read(read_trans1_alarm, 7,
           {var(trans1_current_state_alarm_sum), var(trans1_unacknowledged_state_alarm_sum),
            var(trans1_unreported_state_alarm_sum), var(trans1_disabled_state_alarm_sum)}),
    b.read(read_trans1_sensor_value, 8, {var(trans1_sensor_value)}),
    b.read(read_trans1_sensor_high_limit, 9, {var(trans1_sensor_high_limit)}),
    b.read(read_trans1_sensor_low_limit, 10, {var(trans1_sensor_low_limit)}),
    b.read(read_trans1_cal_point_hi, 11, {var(trans1_cal_point_hi)}),
    b.write(write_trans1_cal_point_hi, 11, {var(trans1_cal_point_hi)}),
    b.read(read_trans1_cal_point_lo, 12, {var(trans1_cal_point_lo)}),
    b.write(write_trans1_cal_point_lo, 12, {var(trans1_cal_point_lo)}),
    b.read(read_trans1_cal_min_span, 13, {var(trans1_cal_min_span)}),
    b.read(read_trans1_sensor_unit, 14, {var(trans1_sensor_unit)}),
    b.write(write_trans1_sensor_unit, 14, {var(trans1_sensor_unit)}),
    b.read(read_trans1_trimmed_value, 15,
           {var(trans1_trimmed_value), var(trans1_trimmed_status_quality, 0xFC),
            var(trans1_trimmed_status_limit, 0x03)}),
    b.read(read_trans1_sensor_type, 16, {var(trans1_sensor_type)}),
    b.read(read_trans1_sensor_ser_num, 17, {var(trans1_sensor_ser_num)}),
    b.read(read_trans1_primary, 18,
           {var(trans1_primary_value), var(trans1_primary_value_status_quality, 0xFC),
            var(trans1_primary_value_status_limit, 0x03)}),
    b.read(read_trans1_primary_value_unit, 19, {var(trans1_primary_value_unit)}),
    b.write(write_trans1_primary_value_unit, 19, {var(trans1_primary_value_unit)}),
    b.read(read_trans1_primary_value_type, 20, {var(trans1_primary_value_type)}),
    b.write(write_trans1_primary_value_type, 20, {var(trans1_primary_value_type)}),
    // The module has no variable for the process connection type.
    b.read(read_trans1_proc_conn_type, 25, {}),
    b.write(write_trans1_proc_conn_type, 25, {}),
    b.read(read_trans1_secondary_value_1, 29,
           {var(trans1_secondary_value_1_value), var(trans1_secondary_value_1_status_quality, 0xFC),
            var(trans1_secondary_value_1_status_limit, 0x03)}),
    b.read(read_trans1_secondary_value_1_unit, 30, {var(trans1_secondary_value_1_unit)}),
    b.write(write_trans1_secondary_value_1_unit, 30, {var(trans1_secondary_value_1_unit)}),
    b.read(read_trans1_secondary_value_2, 31,
           {var(trans1_secondary_value_2_value), var(trans1_secondary_value_2_status_quality, 0xFC),
            var(trans1_secondary_value_2_status_limit, 0x03)}),
    b.read(read_trans1_secondary_value_2_unit, 32, {var(trans1_secondary_value_2_unit)}),
    b.write(write_trans1_secondary_value_2_unit, 32, {var(trans1_secondary_value_2_unit)}),
    b.read(read_trans1_lin_type, 33, {var(trans1_lin_type)}),
    b.write(write_trans1_lin_type, 33, {var(trans1_lin_type)}),
    b.read(read_trans1_scale_in_lower_value, 59, {var(trans1_scale_in_lower_value)}),
    b.write(write_trans1_scale_in_lower_value, 59, {var(trans1_scale_in_lower_value)}),
    b.read(read_trans1_scale_in_upper_value, 60, {var(trans1_scale_in_upper_value)}),
    b.write(write_trans1_scale_in_upper_value, 60, {var(trans1_scale_in_upper_value)}),
    b.read(read_trans1_max_sensor_value, 45, {var(trans1_max_sensor_value)}),
    b.write(write_trans1_max_sensor_value, 45, {var(trans1_max_sensor_value)}),
    b.read(read_trans1_min_sensor_value, 46, {var(trans1_min_sensor_value)}),
    b.write(write_trans1_min_sensor_value, 46, {var(trans1_min_sensor_value)}),
    b.read(read_trans1_max_temperature, 47, {var(trans1_max_temperature)}),
    b.write(write_trans1_max_temperature, 47, {var(trans1_max_temperature)}),
    b.read(read_trans1_min_temperature, 48, {var(trans1_min_temperature)}),
    b.write(write_trans1_min_temperature, 48, {var(trans1_min_temperature)}),

    // Manufacturer-specific parameters; 59 and 60 are the scale-in indices
    // once more, under other variables.
    b.read(read_trans1_meas_begin, 59, {var(trans1_meas_begin)}),
    b.write(write_trans1_meas_begin, 59, {var(trans1_meas_begin)}),
    b.read(read_trans1_meas_end, 60, {var(trans1_meas_end)}),
    b.write(write_trans1_meas_end, 60, {var(trans1_meas_end)}),
    b.read(read_trans1_auto_meas_begin, 61, {var(trans1_auto_meas_begin)}),
    b.write(write_trans1_auto_meas_begin, 61, {var(trans1_auto_meas_begin)}),
    b.read(read_trans1_auto_meas_end, 62, {var(trans1_auto_meas_end)}),
    b.write(write_trans1_auto_meas_end, 62, {var(trans1_auto_meas_end)}),
    b.read(read_trans1_bias_press, 63, {var(trans1_bias_press)}),
    b.write(write_trans1_bias_press, 63, {var(trans1_bias_press)}),
    b.read(read_trans1_auto_bias_press, 64, {var(trans1_auto_bias_press)}),
    b.write(write_trans1_auto_bias_press, 64, {var(trans1_auto_bias_press)}),
    b.read(read_trans1_damping, 65, {var(trans1_damping)}),
    b.write(write_trans1_damping, 65, {var(trans1_damping)}),
    b.read(read_trans1_sensor_trim_off, 68, {var(trans1_sensor_trim_off)}),
    b.write(write_trans1_sensor_trim_off, 68, {var(trans1_sensor_trim_off)}),
    b.read(read_trans1_sensor_tab_index, 66, {var(trans1_sensor_tab_index)}),
    b.write(write_trans1_sensor_tab_index, 66, {var(trans1_sensor_tab_index)}),
    b.read(read_trans1_sensor_tab_value, 67, {var(trans1_sensor_tab_value)}),
    b.write(write_trans1_sensor_tab_value, 67, {var(trans1_sensor_tab_value)}),
    b.read(read_trans1_sensor_trim_off_value, 69, {var(trans1_sensor_trim_off_value)}),
    b.read(read_trans1_biased_pressure, 70, {var(trans1_biased_pressure)}),
};

// The block item itself.
constexpr BlockRow kBlock{ddid::transducer_block_1, DDB_TRANSDUCER};

}  // namespace

// Publishes the table as ddrows::transducer_commands. kRows sits in an unnamed namespace, so this
// object is the only way other files reach it. It is given the whole array, with no separate
// length written here.
const family::CommandRows ddrows::transducer_commands{kRows};

// Publishes the block item, which pairs the ID transducer_block_1 with DDB_TRANSDUCER. kBlock
// spells ddid::transducer_block_1 in full even though ddid is imported, which keeps it apart from
// the ddrows object of the same name defined on this line.
const family::BlockRows ddrows::transducer_block_1{kBlock};
