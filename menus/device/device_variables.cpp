// The operating matrix's placeholder variables, the device-variant list and
// the write-locking code seen as a plain device parameter. A placeholder
// stands for a matrix position whose function the device or view menu offers:
// its one enumerator tells the user where to find it.
#include "build_settings.h"
#include "device_texts.h"
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;

namespace {

// Serves as the label of both the std_V9H9 placeholder and sensor_abgleich_code, so the two show
// the same text.
constexpr char kSecurityLocking[] = "V9H9   Security Locking  |de|V9H9   Verriegelung";
// Where the menus offer a placeholder's function: each a single enumerator.
constexpr EnumRow kSeeDisplay[] = {{0, "see Menu View: Display  |de|s. Men\xFC Ansicht: Me\xDFwertanzeige", ""}};
// The German text is cut into separate literals after \xDF because the next letter, a, is a hex
// digit and would otherwise extend the escape. kSeeReset splits after \xFC for the same reason.
constexpr EnumRow kSeeLowerUpper[] = {
    {0, "see Menu Device: Set Lower/Upper Value  |de|s. Men\xFC Ger\xE4t: Setze Me\xDF" "anfang/Me\xDF" "ende", ""}};
constexpr EnumRow kSeeBias[] = {{0, "see Menu Device: Set Bias Pressure  |de|s. Men\xFC Ger\xE4t: Setze Bias Druck", ""}};
// Used by four placeholders: V2H7, V2H8, V7H4 and V7H5.
constexpr EnumRow kSeeSensorCalibration[] = {
    {0, "see Menu Device: Sensor Calibration  |de|s. Men\xFC Ger\xE4t: Sensorabgleich", ""}};
constexpr EnumRow kSeeReset[] = {{0, "see Menu Device: Reset  |de|s. Men\xFC Ger\xE4t: R\xFC" "cksetzen", ""}};
// Used by the four placeholders V3H6 to V3H9.
constexpr EnumRow kSeeLinearization[] = {
    {0, "see Menu Device: Linearization  |de|s. Men\xFC Ger\xE4t: Linearisierung", ""}};
constexpr EnumRow kSeeUnitToBus[] = {{0, "see Menu Device: Set Unit to Bus  |de|s. Men\xFC Ger\xE4t: Setze Einheit", ""}};
constexpr EnumRow kSeeZeroCorrection[] = {
    {0, "see Menu Device: Zero Correction  |de|s. Men\xFC Ger\xE4t: Korrektur Nullpunkt", ""}};
constexpr EnumRow kSeeWriteLocking[] = {
    {0, "see Menu Device: Write Locking  |de|s. Men\xFC Ger\xE4t: Schreibverriegelung", ""}};

// A placeholder: local, read only, its default set before its one enumerator.
constexpr VariableRow placeholder(std::int32_t id, const char* label, const EnumRow (&see)[1],
                                  const char* help = nullptr, std::int32_t size = 1, std::int32_t byDefault = 0) {
    // Taking exactly a one-element array makes a second enumerator a compile error, and maxEnum(0)
    // matches that enumerator's value 0. With the default arguments, size is 1 and the default
    // value is 0, the sole enumerator. Only std_V9H9 overrides both, with size 2 and
    // ddsettings::kWriteLockingUnlockCode. The closing read() leaves every placeholder read only.
    return VariableRow(id, DDV_ENUMERATED, size)
        .label(label).help(help).classes(ddclass::kLocal).maxEnum(0).defaults(Value::integer(byDefault)).rows(see)
        .read();
}

// Values run from 0 to 2, matching maxEnum(2) on loc_device_id; its default of 2 selects the third
// entry.
constexpr EnumRow kDeviceVariants[] = {{0, "SILVANTO S", ""}, {1, "QUORVAL S", ""}, {2, "QUORVAL M", ""}};

// std_V9H9 and sensor_abgleich_code share their label, help and unlock-code default. The first is
// a local, read-only enumerated placeholder; the second is a contained unsigned two-byte value
// that can be read and written. Placeholders V0H3, V0H4 and V0H6 also appear among the entries of
// the manufacturer-specific tab in the transducer menus.
constexpr VariableRow kVariables[] = {
    // The variant list sets its default after its rows and leaves the handling alone.
    VariableRow(ddid::loc_device_id, DDV_ENUMERATED, 1)
        .label("loc_device_id").classes(ddclass::kLocal).maxEnum(2).rows(kDeviceVariants)
        .defaults(Value::integer(2)).steps(family::orders::kDefaultAfterEnumerators),
    placeholder(ddid::std_V0H0, "V0H0   Measured Value  |de|V0H0   Me\xDFwert", kSeeDisplay),
    placeholder(ddid::std_V0H3, devicetext::kSetLowerValue, kSeeLowerUpper),
    placeholder(ddid::std_V0H4, devicetext::kSetUpperValue, kSeeLowerUpper),
    placeholder(ddid::std_V0H6, devicetext::kBiasPressureAutom, kSeeBias),
    placeholder(ddid::std_V2H7, "V2H7   Sensor Tab Index  |de|V2H7   Sensor Daten Index", kSeeSensorCalibration),
    placeholder(ddid::std_V2H8, "V2H8   Sensor Tab Value  |de|V2H8   Sensor Daten Wert", kSeeSensorCalibration),
    placeholder(ddid::std_V2H9, "V2H9   Default Values  |de|V2H9   Werkswerte", kSeeReset),
    placeholder(ddid::std_V3H6, "V3H6   Manual Level  |de|V3H6   Manuell F\xFCllstand", kSeeLinearization),
    placeholder(ddid::std_V3H7, "V3H7   Line No.  |de|V3H7   Zeilen-Nr.", kSeeLinearization),
    placeholder(ddid::std_V3H8, "V3H8   Input Level  |de|V3H8   Eingabe F\xFCllstand", kSeeLinearization),
    placeholder(ddid::std_V3H9, "V3H9   Set Volume  |de|V3H9   Eingabe Volumen", kSeeLinearization),
    placeholder(ddid::std_V5H0, "V5H0   Counter  |de|V5H0   Interner Z\xE4hler", kSeeDisplay),
    placeholder(ddid::std_V6H1, sharedtext::kSetUnitToBus, kSeeUnitToBus),
    placeholder(ddid::std_V6H2, "V6H2   Output Value  |de|V6H2   Out Value", kSeeDisplay),
    placeholder(ddid::std_V6H3, "V6H3   Output Status  |de|V6H3   Out Status", kSeeDisplay),
    placeholder(ddid::std_V6H6, "V6H6   Display Value  |de|V6H6   Eingelesener Wert", kSeeDisplay),
    placeholder(ddid::std_V7H4, "V7H4   Low Sensor Calibration  |de|V7H4   Low Sensor Calibration",
                kSeeSensorCalibration,
                "The minimum adjustment of the sensor.  |de|Die minimale Verstellung des Sensors.  |fr|R\xE9glage "
                "minimum du capteur.  |it|Lo scostamento minimo del trasduttore  |es|El ajuste m\xEDnimo del sensor."),
    placeholder(ddid::std_V7H5, "V7H5   High Sensor Calibration  |de|V7H5   High Sensor Calibration",
                kSeeSensorCalibration,
                "The maximum adjustment of the sensor.  |de|Die maximale Verstellung des Sensors.  |fr|R\xE9glage "
                "maximum du capteur.  |it|Lo scostamento massimo del trasduttore  |es|Dl ajuste m\xE1ximo del sensor."),
    placeholder(ddid::std_V7H8, "V7H8   Sensor Pressure  |de|V7H8   Sensordruck (P)", kSeeDisplay),
    placeholder(ddid::std_V9H5, "V9H5   Zero Correction  |de|V9H5   Korrektur Nullpunkt", kSeeZeroCorrection, ""),
    placeholder(ddid::std_V9H9, kSecurityLocking, kSeeWriteLocking, sharedtext::kWriteLockingHelp, 2,
                ddsettings::kWriteLockingUnlockCode),
    VariableRow(ddid::sensor_abgleich_code, DDV_UNSIGNED, 2)
        .label(kSecurityLocking).help(sharedtext::kWriteLockingHelp).classes(ddclass::kContained)
        .defaults(Value::integer(ddsettings::kWriteLockingUnlockCode)).readWrite(),
};

}  // namespace

// Publishes kVariables as ddrows::device_variables. The helpers and enumerator lists above are
// reachable only through this object.
const family::VariableRows ddrows::device_variables{kVariables};
