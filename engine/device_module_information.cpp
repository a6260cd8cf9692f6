/*
 * Answers the host's questions about the module. The text getters return copies of the module-wide
 * texts. Two numbered lookups map a number from the host to a name through small constant tables,
 * taking either an item's name from the register or a host-side name. The key list and the key
 * lookup walk two parallel lists that end at the first empty key; this module has no entry, so
 * both return an empty CStrPP.
 */
#include "device_module_information.h"

#include "item_ids.h"
#include "item_register.h"
#include "module_state.h"
#include "support.h"

namespace {

// A numbered name the host asks for: the name of an item of this module, or
// a name of the host's own where item is 0.
struct NumberedName {
    // Numbers need not be contiguous or map to distinct items: 14 and 10007 both name
    // __menu_Observe.
    std::int32_t number;
    std::int32_t item;
    const char* hostName;
};

constexpr NumberedName kStandardMenus[] = {
    {0, ddid::download_variables, nullptr},
    {1, ddid::upload_variables, nullptr},
    {2, ddid::DTM_online_root_menu, nullptr},
    {4, ddid::DTM_offline_root_menu, nullptr},
    {6, ddid::DTM_Observe, nullptr},
    {8, ddid::DTM_Simulation_menu, nullptr},
    {9, ddid::DTM_Diagnosis_menu, nullptr},
    {14, ddid::__menu_Observe, nullptr},
    {15, 0, "__SKD__CommunicationMenu"},
    {10003, ddid::DTM_Reset, nullptr},
    {10004, ddid::DTM_LockUnlock, nullptr},
    {10007, ddid::__menu_Observe, nullptr},
};

constexpr NumberedName kSpecialItems[] = {
    {0, 0, "__SKD__CommunicationMenu"},
    {1, 0, "__SKD__BusAddress"},
    {2, ddid::phys_tag_desc, nullptr},
};

template <std::size_t N>
CStrPP numberedName(const NumberedName (&table)[N], std::int32_t number) {
    for (const NumberedName& row : table) {
        if (row.number == number)
            return CStrPP(row.item != 0 ? ddreg::kItems[static_cast<std::size_t>(row.item)].name : row.hostName);
    }
    return CStrPP();
}

// Keys and their values, two parallel lists that each end with the empty
// text. This module has no entry.
constexpr const char* kKeys[] = {""};
constexpr const char* kKeyValues[] = {""};
// Equal sizes keep index i valid in both lists for every key the loops reach.
static_assert(sizeof(kKeys) == sizeof(kKeyValues), "every key has a value");

}  // namespace

CStrPP DeviceModuleInformation::manufacturerName() const { return module::manufacturerName; }
CStrPP DeviceModuleInformation::deviceTypeText() const { return module::deviceTypeText; }
CStrPP DeviceModuleInformation::descriptionText() const { return module::descriptionText; }
CStrPP DeviceModuleInformation::documentationFile() const { return module::documentationFile; }

CStrPP DeviceModuleInformation::standardMenuName(std::int32_t n) const { return numberedName(kStandardMenus, n); }

// Joins the keys with commas and leaves out keys whose value is empty: keys A and B with values x
// and empty give "A".
CStrPP DeviceModuleInformation::keyList() const {
    CStrPP result;
    for (std::size_t i = 0; kKeys[i][0] != '\0'; ++i) {
        if (kKeyValues[i][0] == '\0') continue;
        // The comma goes only between entries, never before the first.
        if (result.Length() != 0) result = concat(result, ",");
        result = concat(result, kKeys[i]);
    }
    return result;
}

CStrPP DeviceModuleInformation::lookupKey(const CStrPP& key) const {
    for (std::size_t i = 0; kKeys[i][0] != '\0'; ++i) {
        if (CStrPP::strCompare(kKeys[i], key.ptr()) == 0) return CStrPP(kKeyValues[i]);
    }
    return CStrPP();
}

CStrPP DeviceModuleInformation::specialItemName(std::int32_t n) const { return numberedName(kSpecialItems, n); }

CStrPP DeviceModuleInformation::modulePathWithoutExtension() const { return module::modulePathWithoutExtension; }
CStrPP DeviceModuleInformation::modulePath() const { return module::modulePath; }
CStrPP DeviceModuleInformation::versionCaption() const { return module::versionCaption; }
CStrPP DeviceModuleInformation::moduleVersion() const { return module::moduleVersion; }
CStrPP DeviceModuleInformation::versionText() const { return module::versionText; }
CStrPP DeviceModuleInformation::technicalDescription() const { return module::technicalDescription; }
CStrPP DeviceModuleInformation::buildDate() const { return module::buildDate; }
