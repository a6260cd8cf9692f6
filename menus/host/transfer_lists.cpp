// The lists the host reads from and writes to the device, with their actions:
// the read list empties while an abort is noted in local_abort; both carry the
// primary value unit only while a linearisation type is chosen. Around a write
// the device's write lock is saved, opened with the unlock code and restored.
#include "build_settings.h"
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"

using namespace ddid;
using family::MenuEntry;
using family::MenuRow;
using family::MethodOrder;
using family::MethodRow;
using family::Op;
using family::endGroup;
using family::groupIf;
using family::item;

namespace {

// Only the device's diagnostic code "E103: Initialisation in progress" stops a write.
constexpr std::int32_t kInitialisationInProgress = 103;

constexpr family::VariableRow kLocalAbort =
    family::VariableRow(local_abort, DDV_INTEGER, 1).steps(family::orders::kClassBeforeLabel)
        .classes(ddclass::kLocal).label("ABORT").defaults(family::Value::integer(0));

constexpr MenuEntry kRead[] = {
    groupIf(local_abort, Op::Equal, 0),
        item(phys_tag_desc), item(phys_device_id), item(phys_descriptor), item(phys_message),
        item(phys_device_man_id), item(phys_device_ser_num), item(phys_software_rev), item(phys_hardware_rev),
        item(phys_blk_profile_rev), item(phys_st_rev), item(phys_ident_number), item(phys_install_date),
        item(phys_write_locking), item(phys_device_certification), item(phys_matrix_error_code),
        item(phys_matrix_last_error_code), item(phys_bus_address), item(phys_matrix_device_software_nr),
        item(phys_pa_input_value), item(phys_pa_input_value_ui1), item(phys_pa_select_v0h0),
        item(phys_pa_profile_rev), item(phys_pa_select_second_cyc_val),
        item(trans1_sensor_type), item(trans1_sensor_ser_num), item(trans1_st_rev), item(trans1_primary_value_type),
        item(trans1_sensor_unit), item(trans1_sensor_value), item(trans1_sensor_low_limit),
        item(trans1_sensor_high_limit), item(trans1_trimmed_value), item(trans1_secondary_value_1_unit),
        item(trans1_scale_in_lower_value), item(trans1_scale_in_upper_value),
        groupIf(trans1_lin_type, Op::Greater, 0),
            item(trans1_primary_value_unit),
        endGroup(),
        item(trans1_cal_point_lo), item(trans1_cal_point_hi), item(trans1_cal_min_span), item(trans1_bias_press),
        item(trans1_damping), item(trans1_sensor_trim_off), item(trans1_sensor_trim_off_value),
        item(trans1_biased_pressure),
        item(func1_AI_st_rev), item(func1_AI_out_unit_text), item(func1_AI_channel), item(func1_AI_out_unit),
        item(func1_AI_out_value), item(func1_AI_out_status_quality), item(func1_AI_pv_ftime), item(func1_AI_batch_id),
        item(func1_AI_batch_unit), item(func1_AI_batch_operation), item(func1_AI_batch_phase),
        item(func1_AI_pv_lower_range_value), item(func1_AI_pv_upper_range_value),
        item(func1_AI_out_lower_range_value), item(func1_AI_out_upper_range_value), item(func1_AI_lo_lo_lim),
        item(func1_AI_lo_lim), item(func1_AI_hi_lim), item(func1_AI_hi_hi_lim), item(func1_AI_alarm_hys),
        item(func1_AI_FSafeType), item(func1_AI_FSafeValue), item(func1_AI_out_decimal_point),
    endGroup(),
};

// Units and types go before the values they scale; the two read-only input
// values are listed as the device description lists them.
constexpr MenuEntry kWrite[] = {
    item(phys_tag_desc), item(phys_descriptor), item(phys_message), item(phys_ident_number), item(phys_install_date),
    item(phys_matrix_last_error_code), item(phys_pa_input_value), item(phys_pa_input_value_ui1),
    item(phys_pa_select_v0h0), item(phys_pa_select_second_cyc_val),
    groupIf(trans1_lin_type, Op::Greater, 0),
        item(trans1_primary_value_unit),
    endGroup(),
    item(trans1_primary_value_type), item(trans1_sensor_unit), item(trans1_secondary_value_1_unit),
    item(trans1_bias_press), item(trans1_scale_in_lower_value), item(trans1_scale_in_upper_value),
    item(trans1_damping),
    item(func1_AI_out_unit), item(func1_AI_out_unit_text), item(func1_AI_pv_upper_range_value),
    item(func1_AI_pv_lower_range_value), item(func1_AI_out_upper_range_value), item(func1_AI_out_lower_range_value),
    item(func1_AI_pv_ftime), item(func1_AI_alarm_hys), item(func1_AI_hi_lim), item(func1_AI_lo_lim),
    item(func1_AI_hi_hi_lim), item(func1_AI_lo_lo_lim), item(func1_AI_FSafeType), item(func1_AI_FSafeValue),
    item(func1_AI_out_decimal_point), item(func1_AI_batch_id), item(func1_AI_batch_unit),
    item(func1_AI_batch_operation), item(func1_AI_batch_phase),
};

// The host's read list is its "upload", its write list its "download".
constexpr MenuRow kLists[] = {
    MenuRow(download_variables, DDA_ONLINE)
        .label("&Upload Menu  |de|&Uploadmen\xFC  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Men\xFA Cargar")
        .preReadAction(pre_read_download_variables)
        .entries(kRead),
    MenuRow(upload_variables, DDA_ONLINE)
        .label("&Download Menu  |de|&Downloadmen\xFC  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Men\xFA Descargar")
        .preWriteAction(pre_write_upload_variables)
        .postWriteAction(post_write_upload_variables)
        .entries(kWrite),
};

// Clears a noted abort, names the abort method and fetches the type that
// decides whether the primary value unit is listed.
void preRead(MethodRun& run) {
    run.putIntegerValue(local_abort, 0);
    run.addAbortMethod(meth_abort);
    run.readCommand(read_trans1_lin_type);
    run.bodyCheckpoint();
}

// Saves the device's write lock and opens it; nothing is touched while the
// device is still starting. The diagnostic copy is taken as the environment
// gives it: no read command is sent for it here.
void preWrite(MethodRun& run) {
    if (run.getIntegerValue(phys_matrix_error_code) == kInitialisationInProgress) run.processAbort();
    run.putIntegerValue(phys_write_locking_BACKUP, run.getIntegerValue(phys_write_locking_DIAGNOSTIC));
    run.putIntegerValue(phys_write_locking, ddsettings::kWriteLockingUnlockCode);
    run.writeCommand(write_phys_write_locking);
    run.bodyCheckpoint();
}

// Gives the device its saved write lock back.
void postWrite(MethodRun& run) {
    run.putIntegerValue(phys_write_locking, run.getIntegerValue(phys_write_locking_BACKUP));
    run.writeCommand(write_phys_write_locking);
    run.bodyCheckpoint();
}

constexpr MethodRow action(std::int32_t id) {
    return MethodRow(id, DDA_ONLINE, ddclass::kMethodService).order(MethodOrder::LabelAccessClass);
}

constexpr MethodRow kActions[] = {
    action(pre_read_download_variables).body(preRead),
    action(pre_write_upload_variables).body(preWrite),
    action(post_write_upload_variables).body(postWrite),
};

}  // namespace

const family::VariableRows ddrows::host_transfer_variables{kLocalAbort};
const family::MenuRows ddrows::host_transfer_lists{kLists};
const family::MethodRows ddrows::host_transfer_actions{kActions};
