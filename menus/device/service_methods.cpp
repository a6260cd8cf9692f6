// The service procedures of the transducer's range and of the calibration:
// entering a range value and reading the others back, sending the unit,
// confirming a level or the unit before its write, the reference calibration,
// and the abort method every procedure names. A send the device answers with
// a failure status ends the procedure, as a refusal of its dialog does.
#include <vector>

#include "device_texts.h"
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"
#include "shared_texts.h"

using family::MethodOrder;
using family::MethodRow;

namespace {

// Device statuses from this value on report a failed send.
constexpr std::int32_t kFirstFailureStatus = 3000;
// The device's reset command written before a reference calibration.
constexpr std::int32_t kResetCommand = 6464;
constexpr std::int32_t kYes = 1;

constexpr char kLevelEmpty[] =
    "Adjust status 'level empty'!\n\n  Apply the pressure (V0H3) at status 'level empty'!  |de|Stellen Sie den Zustand "
    "'F\xFCllstand leer' ein!\n\n  \xDC" "bernehmen Sie den am Ger\xE4t anliegenden Druck (V0H3), \nindem Sie 'OK' dr\xFC" "cken!";
constexpr char kLevelFull[] =
    "Adjust status 'level full'!\n\n  Apply the pressure (V0H4) at status 'level full'!  |de|Stellen Sie den Zustand "
    "'F\xFCllstand voll' ein!\n\n  \xDC" "bernehmen Sie den am Ger\xE4t anliegenden Druck (V0H4), \nindem Sie 'OK' dr\xFC" "cken!";

// A send, then its status: a failure ends the run whatever noAbort says.
void write(MethodRun& run, std::int32_t command) {
    if (run.writeCommand(command) >= kFirstFailureStatus) run.abort();
}

void read(MethodRun& run, std::int32_t command) {
    if (run.readCommand(command) >= kFirstFailureStatus) run.abort();
}

// The procedures' locals, shown before every dialog. The first dialog shows
// them before anything is assigned, so they start at 0.
struct Locals {
    bool keepsVarId = true;
    std::int32_t ret = 0;
    std::vector<std::int32_t> var_id = std::vector<std::int32_t>(1, 0);

    std::int32_t acknowledge(MethodRun& run, const char* text) const {
        return keepsVarId
                   ? run.acknowledge(text, {MethodLocal::integer("ret", ret), MethodLocal::ids("var_id", var_id)})
                   : run.acknowledge(text, {MethodLocal::integer("ret", ret)});
    }
};

// A confirmation, then its write; a refusal ends the run before the send.
void confirmThenWrite(MethodRun& run, Locals& locals, const char* text, std::int32_t command) {
    locals.ret = locals.acknowledge(run, text);
    if (locals.ret != 0) run.abort();
    write(run, command);
}

// One range value entered in the sensor unit, written, and the two others
// read back.
struct RangeEdit {
    const char* prompt;
    std::int32_t variable;
    std::int32_t command;
    std::int32_t readBack[2];
};

template <const RangeEdit& edit>
void editAndReadBack(MethodRun& run) {
    run.addAbortMethod(ddid::meth_abort);
    Locals locals;
    locals.var_id[0] = run.getItemId(ddid::trans1_sensor_unit);
    locals.ret = run.editVariableValue(
        edit.prompt, {MethodLocal::integer("ret", locals.ret), MethodLocal::ids("var_id", locals.var_id)},
        edit.variable, locals.var_id.data());
    if (locals.ret != 0) run.abort();
    write(run, edit.command);
    read(run, edit.readBack[0]);
    read(run, edit.readBack[1]);
    run.bodyCheckpoint();
}

constexpr RangeEdit kMeasBegin{
    "Insert Lower Range Value in '%{0}' (V0H1)!  |de|Geben Sie den Me\xDF" "anfang in '%{0}' ein (V0H1)!",
    ddid::trans1_scale_in_lower_value, ddid::write_trans1_scale_in_lower_value,
    {ddid::read_trans1_scale_in_upper_value, ddid::read_trans1_bias_press}};
constexpr RangeEdit kMeasEnd{
    "Insert Upper Range Value in '%{0}' (V0H2)!  |de|Geben Sie das Me\xDF" "ende in '%{0}' ein (V0H2)!",
    ddid::trans1_scale_in_upper_value, ddid::write_trans1_scale_in_upper_value,
    {ddid::read_trans1_scale_in_lower_value, ddid::read_trans1_bias_press}};
constexpr RangeEdit kBiasPress{
    "Insert Bias Pressure in '%{0}' (V0H5)!  |de|Geben Sie den Bias Druck in '%{0}' ein (V0H5)!",
    ddid::trans1_bias_press, ddid::write_trans1_bias_press,
    {ddid::read_trans1_scale_in_lower_value, ddid::read_trans1_scale_in_upper_value}};

// The unit changes all three range values: each is read back.
void transferSensorUnit(MethodRun& run) {
    run.addAbortMethod(ddid::meth_abort);
    write(run, ddid::write_trans1_sensor_unit);
    read(run, ddid::read_trans1_scale_in_lower_value);
    read(run, ddid::read_trans1_scale_in_upper_value);
    read(run, ddid::read_trans1_bias_press);
    run.bodyCheckpoint();
}

struct Confirmation {
    const char* text;
    std::int32_t command;
    bool keepsVarId;
};

template <const Confirmation& confirmation>
void confirmAndWrite(MethodRun& run) {
    run.addAbortMethod(ddid::meth_abort);
    Locals locals;
    locals.keepsVarId = confirmation.keepsVarId;
    confirmThenWrite(run, locals, confirmation.text, confirmation.command);
    run.bodyCheckpoint();
}

constexpr Confirmation kAutoMeasBegin{kLevelEmpty, ddid::write_trans1_auto_meas_begin, true};
constexpr Confirmation kAutoMeasEnd{kLevelFull, ddid::write_trans1_auto_meas_end, true};
constexpr Confirmation kAutoBiasPress{
    "Apply the bias pressure!  |de|\xDC" "bernehmen Sie den am Ger\xE4t anliegenden Druck als Bias Druck, \nindem Sie 'OK' "
    "dr\xFC" "cken!",
    ddid::write_trans1_auto_bias_press, true};
constexpr Confirmation kUnitToBus{"Apply the unit!  |de|\xDC" "bernehmen Sie die Einheit, \nindem Sie 'OK' dr\xFC" "cken!",
                                  ddid::write_phys_pa_set_unit_to_bus, false};

// The device may first be reset; then both levels are confirmed and taken
// over. Declining the reset only skips it.
void calibrateReference(MethodRun& run) {
    run.addAbortMethod(ddid::meth_abort);
    Locals locals;
    locals.ret = run.selectFromList(
        "Reset Device - 6464(V2H9)?  |de|Zum Durchf\xFChren des Abgleichs mit Referenzdruck\n  mu\xDF das Ger\xE4t an einem "
        "f\xFCllbaren Beh\xE4lter montiert sein.\n\n  R\xFC" "cksetzen des Ger\xE4ts - 6464 (V2H9)?",
        "No;Yes  |de|Nein;Ja  |fr|Non;Oui  |it|No;S\xEC  |es|No;S\xED",
        {MethodLocal::integer("ret", locals.ret), MethodLocal::ids("var_id", locals.var_id)});
    if (locals.ret == kYes) {
        run.putUnsignedValue(ddid::phys_factory_reset, kResetCommand);
        write(run, ddid::write_phys_factory_reset);
    }
    confirmThenWrite(run, locals, kLevelEmpty, ddid::write_trans1_auto_meas_begin);
    confirmThenWrite(run, locals, kLevelFull, ddid::write_trans1_auto_meas_end);
    locals.acknowledge(run, "Reference pressure calibration was successfully processed!  |de|Der Abgleich mit "
                            "Referenzdruck wurde erfolgreich ausgef\xFChrt!");
    run.bodyCheckpoint();
}

// Marks the abort first, so that it holds even when the message is aborted.
void abortProcedure(MethodRun& run) {
    run.putIntegerValue(ddid::local_abort, 1);
    run.acknowledge("Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\n"
                    "Einstellungen sind m\xF6glicherweise nicht   vollst\xE4ndig.   |fr|Le proc\xE9" "d\xE9 a \xE9t\xE9 arr\xEAt\xE9,\nles r\xE9glages "
                    "sont probablement incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad "
                    "impostazioni   incomplete.  |es|Procedimiento interrumpido.\nEs posible que los ajustes no est\xE9n   "
                    "completos.",
                    {});
    run.bodyCheckpoint();
}

constexpr char kChange[] = "Change  |de|\xC4ndern";

constexpr MethodRow service(std::int32_t id, const char* label) {
    return MethodRow(id, DDA_OFFLINE, ddclass::kMethodContained).label(label);
}

constexpr MethodRow kMethods[] = {
    service(ddid::meth_trans1_meas_begin, kChange).body(editAndReadBack<kMeasBegin>),
    service(ddid::meth_trans1_meas_end, kChange).body(editAndReadBack<kMeasEnd>),
    service(ddid::meth_trans1_bias_press, kChange).body(editAndReadBack<kBiasPress>),
    service(ddid::meth_trans1_sensor_unit, "Transfer  |de|\xDC" "bertragen  |fr|Transf\xE9rer  |it|Trasferisci  |es|Transferir")
        .body(transferSensorUnit),
    service(ddid::meth_calibrate_reference, "Reference Pressure Calibration  |de|Abgleich mit Referenzdruck")
        .body(calibrateReference),
    // Its empty label comes first of all.
    service(ddid::meth_abort, "").order(MethodOrder::LabelAccessClass).body(abortProcedure),
    service(ddid::meth_set_auto_meas_begin, devicetext::kSetLowerValue).body(confirmAndWrite<kAutoMeasBegin>),
    service(ddid::meth_set_auto_meas_end, devicetext::kSetUpperValue).body(confirmAndWrite<kAutoMeasEnd>),
    service(ddid::meth_set_auto_bias_press, devicetext::kBiasPressureAutom).body(confirmAndWrite<kAutoBiasPress>),
    service(ddid::meth_set_unit_to_bus, sharedtext::kSetUnitToBus).body(confirmAndWrite<kUnitToBus>),
};

}  // namespace

const family::MethodRows ddrows::device_service_methods{kMethods};
