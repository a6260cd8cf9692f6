// The seven unit relations and the two refresh relations. Each relation is a
// constant row; one routine per family fills the host's object from a row.
#include "relation_items.h"

#include <cstddef>
#include <iterator>

#include "item_ids.h"
#include "row_index.h"


namespace relations {
namespace {

// An entry of a re-read or changed set: a variable, or a member of a
// collection ("profil_par.std_V0H1"), which the host's catalogue resolves
// anew at every use because the collection maps the operating matrix.
struct Entry {
    std::int32_t item;   // the variable, or the collection of a member reference
    const char* member;  // null for a variable
};

constexpr Entry var(std::int32_t id) { return {id, nullptr}; }
constexpr Entry profilPar(const char* member) { return {ddid::profil_par, member}; }

struct Entries {
    template <std::size_t N>
    constexpr Entries(const Entry (&entries)[N]) : first(entries), count(N) {}  // NOLINT: rows name arrays
    const Entry* begin() const { return first; }
    const Entry* end() const { return first + count; }
    const Entry* first;
    std::size_t count;
};

// A unit variable chosen from one current value, read once: the first case
// whose constant the value equals gives the unit, or a further choice; a
// value that matches no case, or no value at all, gives `otherwise`.
struct UnitChoice {
    struct Case {
        int constant;
        std::int32_t unit;
        const UnitChoice* then;
    };
    std::int32_t variable;
    std::size_t caseCount;
    Case cases[2];
    std::int32_t otherwise;
};

struct UnitRelation {
    std::int32_t id;
    std::int32_t unit;         // the fixed unit variable, or 0 when chosen
    const UnitChoice* choice;  // null for a fixed unit
    Entries reread;
};

struct RefreshRelation {
    std::int32_t id;
    Entries reread;
    Entries changed;
};

// --- Unit choices ---------------------------------------------------------

// Pressure characterisation keeps the sensor's unit; every other one gives
// the primary value's unit.
constexpr UnitChoice kByLinType{
    ddid::trans1_lin_type, 1, {{0, ddid::trans1_sensor_unit, nullptr}, {}}, ddid::trans1_primary_value_unit};

// The channel the analog input reads: the primary value (274) follows the
// characterisation, the secondary value (285) has its own unit.
constexpr UnitChoice kByChannel{ddid::func1_AI_channel,
                                2,
                                {{274, 0, &kByLinType}, {285, ddid::trans1_secondary_value_1_unit, nullptr}},
                                ddid::trans1_primary_value_unit};

// --- Re-read and changed entries --------------------------------------------

constexpr Entry kAiOutScaleEntries[] = {
    var(ddid::func1_AI_out_value),
    var(ddid::func1_AI_out_upper_range_value),
    var(ddid::func1_AI_out_lower_range_value),
    var(ddid::func1_AI_alarm_hys),
    var(ddid::func1_AI_hi_hi_lim),
    var(ddid::func1_AI_hi_lim),
    var(ddid::func1_AI_lo_lim),
    var(ddid::func1_AI_lo_lo_lim),
    var(ddid::func1_AI_hi_hi_alm_value),
    var(ddid::func1_AI_hi_alm_value),
    var(ddid::func1_AI_lo_alm_value),
    var(ddid::func1_AI_lo_lo_alm_value),
    var(ddid::func1_AI_FSafeValue),
};
constexpr Entry kSensorUnitEntries[] = {
    var(ddid::trans1_sensor_value),
    var(ddid::trans1_sensor_high_limit),
    var(ddid::trans1_sensor_low_limit),
    var(ddid::trans1_cal_point_hi),
    var(ddid::trans1_cal_point_lo),
    var(ddid::trans1_cal_min_span),
    var(ddid::trans1_trimmed_value),
    var(ddid::trans1_min_sensor_value),
    var(ddid::trans1_max_sensor_value),
};
constexpr Entry kSecondaryUnitEntries[] = {
    var(ddid::trans1_scale_in_lower_value),
    var(ddid::trans1_scale_in_upper_value),
    var(ddid::trans1_secondary_value_1_value),
};
constexpr Entry kSensorUnitVtEntries[] = {
    profilPar("std_V0H1"),
    profilPar("std_V0H2"),
    var(ddid::trans1_bias_press),
    var(ddid::trans1_sensor_trim_off),
    var(ddid::trans1_sensor_trim_off_value),
    profilPar("std_V9H7"),
    var(ddid::trans1_biased_pressure),
};
constexpr Entry kPvScaleEntries[] = {var(ddid::trans1_primary_value)};
constexpr Entry kPrimaryUnitEntries[] = {
    var(ddid::trans1_scale_out_lower_value),
    var(ddid::trans1_scale_out_upper_value),
};
constexpr Entry kUnitByChannelEntries[] = {
    var(ddid::func1_AI_pv_upper_range_value),
    var(ddid::func1_AI_pv_lower_range_value),
    var(ddid::func1_AI_simulate_value),
};
constexpr Entry kCalibrationRereadEntries[] = {
    profilPar("std_V0H1"),
    profilPar("std_V0H2"),
    var(ddid::trans1_bias_press),
};
constexpr Entry kCalibrationChangedEntries[] = {
    var(ddid::trans1_auto_meas_begin),
    var(ddid::trans1_auto_meas_end),
    var(ddid::trans1_auto_bias_press),
};
constexpr Entry kMeasBeginEntries[] = {profilPar("std_V0H1"), profilPar("std_V0H2")};

// --- The relations ----------------------------------------------------------

constexpr UnitRelation kAiOutScaleUnit{ddid::AI_1_OUT_SCALE_UNIT, ddid::func1_AI_out_unit, nullptr,
                                       kAiOutScaleEntries};
constexpr UnitRelation kSensorUnit{ddid::TB_SENSOR_UNIT, ddid::trans1_sensor_unit, nullptr, kSensorUnitEntries};
constexpr UnitRelation kSecondaryUnit{ddid::TB_SECONDARY_VALUE_1_UNIT, ddid::trans1_secondary_value_1_unit, nullptr,
                                      kSecondaryUnitEntries};
constexpr UnitRelation kSensorUnitVt{ddid::TB_SENSOR_UNIT_VT, ddid::trans1_sensor_unit, nullptr,
                                     kSensorUnitVtEntries};
constexpr UnitRelation kPvScaleUnit{ddid::AI_PV_SCALE_UNIT, 0, &kByLinType, kPvScaleEntries};
constexpr UnitRelation kPrimaryUnit{ddid::TB_PRIMARY_UNIT, ddid::trans1_primary_value_unit, nullptr,
                                    kPrimaryUnitEntries};
constexpr UnitRelation kUnitByChannel{ddid::AI_UNIT_BY_CHANNEL, 0, &kByChannel, kUnitByChannelEntries};

// In id order: a unit dependency set lists its relations in this order.
constexpr const UnitRelation* kUnitRelations[] = {
    &kAiOutScaleUnit, &kSensorUnit, &kSecondaryUnit, &kSensorUnitVt, &kPvScaleUnit, &kPrimaryUnit, &kUnitByChannel,
};

constexpr bool inIdOrder() {
    for (std::size_t k = 1; k < std::size(kUnitRelations); ++k)
        if (kUnitRelations[k - 1]->id >= kUnitRelations[k]->id) return false;
    return true;
}
static_assert(inIdOrder(), "unit relations must stand in id order");

constexpr RefreshRelation kCalibrationRefresh{ddid::calibration_refresh, kCalibrationRereadEntries, kCalibrationChangedEntries};
constexpr RefreshRelation kMeasBeginRefresh{ddid::trans1_meas_begin_refresh, kMeasBeginEntries, kMeasBeginEntries};

// --- Family routines ----------------------------------------------------------

constexpr bool choiceReads(const UnitChoice& choice, std::int32_t variable) {
    if (choice.variable == variable) return true;
    for (std::size_t k = 0; k < choice.caseCount; ++k)
        if (choice.cases[k].then && choiceReads(*choice.cases[k].then, variable)) return true;
    return false;
}

std::int32_t chooseUnit(const DeviceAttributeCalculation& calc, TempObjectPool& pool, std::int32_t context, const UnitChoice& choice) {
    const CDDCommonVariant* value =
        hostcall::currentValue(calc.attachedHost(), pool, context, calc.definition(choice.variable));
    for (std::size_t k = 0; k < choice.caseCount; ++k) {
        const UnitChoice::Case& c = choice.cases[k];
        if (hostcall::compare(value, hostcall::Compare::Equal, c.constant))
            return c.then ? chooseUnit(calc, pool, context, *c.then) : c.unit;
    }
    return choice.otherwise;
}

// The definition an entry stands for; null for a member the host's
// collection does not have, which leaves the entry out.
const CDDDefinition* resolve(const DeviceAttributeCalculation& calc, TempObjectPool& pool, std::int32_t context, const Entry& entry) {
    if (!entry.member) return calc.definition(entry.item);
    return hostcall::memberDefinition(calc.attachedHost(), pool, context, calc.definition(entry.item),
                                      entry.member);
}

// Installs a new set on the object and fills it, each entry resolved where
// it stands.
template <class Relation>
void fillSet(const DeviceAttributeCalculation& calc, TempObjectPool& pool, std::int32_t context, Relation& object,
             void (Relation::*install)(CDDVariableDefinitionSet*), CDDVariableDefinitionSet* (Relation::*lend)(),
             const Entries& entries) {
    (object.*install)(new CDDVariableDefinitionSet);
    for (const Entry& entry : entries)
        if (const CDDDefinition* definition = resolve(calc, pool, context, entry))
            (object.*lend)()->Insert(*definition);
}

CDDObject* fillUnitRelation(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item, const UnitRelation& row) {
    auto* unit = dynamic_cast<CDDUnit*>(item);
    if (!unit || !family::rowFits(item, row.id)) return item;
    TempObjectPool pool;
    // The choice is made before anything is set on the object.
    const std::int32_t unitVariable = row.choice ? chooseUnit(calc, pool, context, *row.choice) : row.unit;
    if (const CDDDefinition* definition = calc.definition(unitVariable)) unit->putUnit(*definition);
    fillSet(calc, pool, context, *unit, &CDDUnit::setReread, &CDDUnit::getReread, row.reread);
    unit->putAttributesAvailable(true);
    return item;
}

CDDObject* fillRefreshRelation(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item, const RefreshRelation& row) {
    auto* refresh = dynamic_cast<CDDRefresh*>(item);
    if (!refresh || !family::rowFits(item, row.id)) return item;
    TempObjectPool pool;
    fillSet(calc, pool, context, *refresh, &CDDRefresh::setReread, &CDDRefresh::getReread, row.reread);
    fillSet(calc, pool, context, *refresh, &CDDRefresh::setChanged, &CDDRefresh::getChanged, row.changed);
    refresh->putAttributesAvailable(true);
    return item;
}

}  // namespace

const UnitRelation* unitRelation(std::int32_t id) {
    for (const UnitRelation* row : kUnitRelations)
        if (row->id == id) return row;
    return nullptr;
}

const RefreshRelation* refreshRelation(std::int32_t id) {
    for (const RefreshRelation* row : {&kCalibrationRefresh, &kMeasBeginRefresh})
        if (row->id == id) return row;
    return nullptr;
}

void insertDependentUnits(const DeviceAttributeCalculation& calc, std::int32_t variable, CDDDefinitionSet& units) {
    for (const UnitRelation* row : kUnitRelations)
        if (row->choice && choiceReads(*row->choice, variable))
            if (const CDDDefinition* definition = calc.definition(row->id)) units.Insert(*definition);
}

bool hasRelation(std::int32_t id) { return unitRelation(id) || refreshRelation(id); }

CDDObject* fillRelation(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item, std::int32_t id) {
    if (const UnitRelation* unit = unitRelation(id)) return fillUnitRelation(calc, context, item, *unit);
    if (const RefreshRelation* refresh = refreshRelation(id)) return fillRefreshRelation(calc, context, item, *refresh);
    return item;
}

}  // namespace relations
