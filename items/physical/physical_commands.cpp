// Commands of physical_block, and the block item itself.
#include "row_index.h"

using namespace family;
using namespace ddid;

namespace {

// Every row below is b.read or b.write on physicalBlock. The second argument is the parameter
// index, and the list names the variables filled or sent, in transfer order. A second argument to
// var, as 0xFC and 0x03 on the PA input value, gives that variable a mask so that two variables
// split one byte.
constexpr Block b = physicalBlock;

// A read and a write of one parameter share the index and the variable list, as the tag
// description does at index 2. Several reads reach index 8: as the revision string, as its
// generator copy, and as six one-byte characters plus a ten-byte rest, 6 + 10 = 16 bytes. Index 0
// is read into twelve phys_blk variables, and also into fillers around __SKD__phys_profile_rev
// whose widths add to 4 + 4 + 4 + 2 + 1 + 4 + 1 = 20 bytes.
constexpr CommandRow kRows[] = {
    // Device-side identification, for the generator's own items.
    b.read(read__SKD__phys_device_man_id, 10, {var(__SKD__phys_device_man_id)}),
    b.read(read__SKD__phys_device_id, 11, {var(__SKD__phys_device_id)}),
    b.read(read__SKD__software_rev, 8, {var(__SKD__phys_software_rev)}),
    // The block-object record with fillers for every member but the profile revision.
    b.read(read__SKD__profile_rev, 0,
           {var(__SKD__dummy__8bit), var(__SKD__dummy__8bit), var(__SKD__dummy__8bit), var(__SKD__dummy__8bit),
            var(__SKD__dummy__32bit), var(__SKD__dummy__16bit), var(__SKD__dummy__16bit), var(__SKD__phys_profile_rev),
            var(__SKD__dummy__8bit), var(__SKD__dummy__16bit), var(__SKD__dummy__16bit), var(__SKD__dummy__8bit)}),
    // The software revision once more, character by character.
    b.read(read_phys_software_rev_numeric, 8,
           {var(phys_software_rev_000), var(phys_software_rev_001), var(phys_software_rev_002),
            var(phys_software_rev_003), var(phys_software_rev_004), var(phys_software_rev_005),
            var(phys_software_rev_rest)}),

    // Standard parameters.
    b.read(read_phys_blk, 0,
           {var(phys_blk_reserve), var(phys_blk_object), var(phys_blk_parent_class), var(phys_blk_class),
            var(phys_blk_dd_reference), var(phys_blk_dd_rev), var(phys_blk_profile), var(phys_blk_profile_rev),
            var(phys_blk_execution_time), var(phys_blk_num_parameters), var(phys_blk_index_view_1),
            var(phys_blk_num_view_lists)}),
    b.read(read_phys_st_rev, 1, {var(phys_st_rev)}),
    b.read(read_phys_tag_desc, 2, {var(phys_tag_desc)}),
    b.write(write_phys_tag_desc, 2, {var(phys_tag_desc)}),
    b.read(read_phys_strategy, 3, {var(phys_strategy)}),
    b.write(write_phys_strategy, 3, {var(phys_strategy)}),
    b.read(read_phys_alert_key, 4, {var(phys_alert_key)}),
    b.write(write_phys_alert_key, 4, {var(phys_alert_key)}),
    b.read(read_phys_target_mode, 5, {var(phys_target_mode)}),
    b.write(write_phys_target_mode, 5, {var(phys_target_mode)}),
    b.read(read_phys_mode, 6, {var(phys_actual_mode), var(phys_permitted_mode), var(phys_normal_mode)}),
    b.read(read_phys_alarm, 7,
           {var(phys_current_state_alarm_sum), var(phys_unacknowledged_state_alarm_sum),
            var(phys_unreported_state_alarm_sum), var(phys_disabled_state_alarm_sum)}),
    b.read(read_phys_software_rev, 8, {var(phys_software_rev)}),
    b.read(read_phys_hardware_rev, 9, {var(phys_hardware_rev)}),
    b.read(read_phys_device_man_id, 10, {var(phys_device_man_id)}),
    b.read(read_phys_device_id, 11, {var(phys_device_id)}),
    b.read(read_phys_device_ser_num, 12, {var(phys_device_ser_num)}),
    b.read(read_phys_diagnosis, 13, {var(phys_diagnosis)}),
    // Indices 14 and 15 carry the extension before the mask, whatever the ids say.
    b.read(read_phys_diagnosis_extension, 14, {var(phys_diagnosis_extension)}),
    b.read(read_phys_diagnosis_mask, 15, {var(phys_diagnosis_mask)}),
    b.read(read_phys_diagnosis_extension_mask, 16, {var(phys_diagnosis_extension_mask)}),
    b.read(read_phys_device_certification, 17, {var(phys_device_certification)}),
    b.read(read_phys_write_locking, 18, {var(phys_write_locking)}),
    b.write(write_phys_write_locking, 18, {var(phys_write_locking)}),
    b.read(read_phys_factory_reset, 19, {var(phys_factory_reset)}),
    b.write(write_phys_factory_reset, 19, {var(phys_factory_reset)}),
    b.read(read_phys_descriptor, 20, {var(phys_descriptor)}),
    b.write(write_phys_descriptor, 20, {var(phys_descriptor)}),
    b.read(read_phys_message, 21, {var(phys_message)}),
    b.write(write_phys_message, 21, {var(phys_message)}),
    b.read(read_phys_install_date, 22, {var(phys_install_date)}),
    b.write(write_phys_install_date, 22, {var(phys_install_date)}),
    b.read(read_phys_local_operation_enable, 23, {var(phys_local_operation_enable)}),
    b.write(write_phys_local_operation_enable, 23, {var(phys_local_operation_enable)}),
    b.read(read_phys_ident_number, 24, {var(phys_ident_number)}),
    b.write(write_phys_ident_number, 24, {var(phys_ident_number)}),
    b.read(read_phys_hw_write_protection, 25, {var(phys_hw_write_protection)}),

    // Manufacturer-specific parameters.
    b.read(read_phys_matrix_error_code, 38, {var(phys_matrix_error_code)}),
    b.read(read_phys_matrix_last_error_code, 39, {var(phys_matrix_last_error_code)}),
    b.write(write_phys_matrix_last_error_code, 39, {var(phys_matrix_last_error_code)}),
    b.read(read_phys_bus_address, 43, {var(phys_bus_address)}),
    b.read(read_phys_matrix_device_software_nr, 44, {var(phys_matrix_device_software_nr)}),
    b.read(read_phys_pa_input_value, 46,
           {var(phys_pa_input_value), var(phys_pa_input_value_ui1, 0xFC), var(phys_pa_input_value_ui1_limit, 0x03),
            var(phys_pa_input_value_ui2)}),
    b.read(read_phys_pa_select_v0h0, 47, {var(phys_pa_select_v0h0)}),
    b.write(write_phys_pa_select_v0h0, 47, {var(phys_pa_select_v0h0)}),
    b.read(read_phys_pa_profile_rev, 48, {var(phys_pa_profile_rev)}),
    b.read(read_phys_pa_select_second_cyc_val, 54, {var(phys_pa_select_second_cyc_val)}),
    b.write(write_phys_pa_select_second_cyc_val, 54, {var(phys_pa_select_second_cyc_val)}),
    // The security-locking code shares the write-locking parameter.
    b.read(read_sensor_abgleich_code, 18, {var(sensor_abgleich_code)}),
    b.write(write_sensor_abgleich_code, 18, {var(sensor_abgleich_code)}),

    // Unit-to-bus switch: the write always sends 1.
    b.read(read_phys_pa_set_unit_to_bus, 45, {var(phys_pa_set_unit_to_bus)}),
    b.write(write_phys_pa_set_unit_to_bus, 45, {constant(1)}),
};

// The block item itself.
constexpr BlockRow kBlock{ddid::physical_block, DDB_PHYSICAL};

}  // namespace

// The variables these rows name are defined in the row tables of the physical files, such as the
// __SKD__ ones in ident_variables.cpp and the matrix ones in manufacturer_parameters.cpp.
const family::CommandRows ddrows::physical_commands{kRows};

// The block item carries only its id and DDB_PHYSICAL, and it is published apart from its
// commands.
const family::BlockRows ddrows::physical_block{kBlock};
