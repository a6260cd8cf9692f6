// The bus parameters taken from the device's GSD: station data and the three
// channel set-ups. All are local values that live in the host (class 12); a
// channel set-up may be written only while its slot's protection is 0.
#include "item_ids.h"
#include "row_index.h"

using family::EnumRow;
using family::Op;
using family::Value;
using family::VariableRow;

namespace {

using ddclass::kLocal;

constexpr VariableRow integer(std::int32_t id, const char* label, std::int32_t size, std::int32_t value) {
    return VariableRow(id, DDV_INTEGER, size).label(label).classes(kLocal).defaults(Value::integer(value));
}

constexpr VariableRow text(std::int32_t id, const char* label, std::int32_t size, const char* value) {
    return VariableRow(id, DDV_STRING, size).label(label).classes(kLocal).defaults(Value::text(value));
}

// A slot's module row first, "Free Place" second; the set-up is labelled and
// defaulted by its module row, and offers 4 as its largest value.
constexpr VariableRow channelSetup(std::int32_t id, const EnumRow (&slot)[2], std::int32_t protection) {
    return VariableRow(id, DDV_ENUMERATED, 1)
        .label(slot[0].description)
        .classes(kLocal)
        .maxEnum(4)
        .rows(slot)
        .defaults(Value::integer(static_cast<std::int32_t>(slot[0].value)))
        .writableWhen(family::when(protection, Op::Equal, 0))
        .steps(family::orders::kDefaultAfterEnumerators);
}

constexpr EnumRow kSlot01[] = {{1, "Main Process Value", "42840805"}, {4, "Free Place", "00"}};
constexpr EnumRow kSlot02[] = {{2, "2nd Cyclic Value", "42840805"}, {4, "Free Place", "00"}};
constexpr EnumRow kSlot03[] = {{3, "Display Value", "82840805"}, {4, "Free Place", "00"}};

constexpr VariableRow kVariables[] = {
    integer(ddid::_SKDGSD_SIFlag, "SIFlag", 1, 0),
    integer(ddid::_SKDGSD_SlaveType, "Slave Type", 1, 0),
    text(ddid::_SKDGSD_OctetReserved, "Reserved", 24, "000000000000000000000000"),
    text(ddid::_SKDGSD_AddTab, "AddTab", 12, "050000000000"),
    text(ddid::_SKDGSD_SlaveUserData, "SlaveUserData", 1, ""),
    integer(ddid::_SKDGSD_ParamFlags, "ParamFlags", 1, 8),
    integer(ddid::_SKDGSD_WatchDogZeit, "WatchDogZeit", 2, 0x7401),
    integer(ddid::_SKDGSD_minTsdr, "minTsdr", 1, 11),
    integer(ddid::_SKDGSD_groupIdent, "groupIdent", 1, 0),
    integer(ddid::_SKDGSD_userPrm, "userPrm", 3, 0),
    integer(ddid::_SKDGSD_identNumber, "identNumber", 2, 0x151C),
    integer(ddid::_SKDGSD_Modular_Station, "Modular Station", 1, 1),
    integer(ddid::_SKDGSD_MaxModule, "Max Module", 1, 3),
    channelSetup(ddid::_SKDGSD_ChannelSetup01, kSlot01, ddid::_SKDGSD_ChannelProtectionSlot01),
    integer(ddid::_SKDGSD_ChannelProtectionSlot01, "Protection 01", 1, 0),
    channelSetup(ddid::_SKDGSD_ChannelSetup02, kSlot02, ddid::_SKDGSD_ChannelProtectionSlot02),
    integer(ddid::_SKDGSD_ChannelProtectionSlot02, "Protection 02", 1, 0),
    channelSetup(ddid::_SKDGSD_ChannelSetup03, kSlot03, ddid::_SKDGSD_ChannelProtectionSlot03),
    integer(ddid::_SKDGSD_ChannelProtectionSlot03, "Protection 03", 1, 0),
};

}  // namespace

const family::VariableRows ddrows::physical_gsd_variables{kVariables};
