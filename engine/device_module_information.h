// The module's one information object. It holds nothing: every answer is a
// copy of the module-wide texts or a constant.
#pragma once

#include "module_information.h"
#include "module_object.h"

// Holds no state, so every instance gives the same answers; destroy hands deletion to
// destroyModuleObject with the caller's flags.
class DeviceModuleInformation final : public ModuleInformation {
public:
    void* destroy(unsigned int flags) noexcept override { return destroyModuleObject(this, flags); }
    // The number answers are fixed constants returned as they stand.
    std::int32_t infoNumber01() const override { return 1; }
    std::int32_t manufacturerId() const override { return 17; }
    std::int32_t infoNumber03() const override { return 101; }
    std::int32_t infoNumber04() const override { return 103; }
    CStrPP manufacturerName() const override;
    std::int32_t identNumber() const override { return 5404; }
    std::int32_t infoNumber07() const override { return 102; }
    std::int32_t infoNumber08() const override { return 104; }
    CStrPP deviceTypeText() const override;
    CStrPP descriptionText() const override;
    std::int32_t infoNumber11() const override { return 21; }
    CStrPP documentationFile() const override;
    // Both numbered lookups give an empty text for a number without a row, for example standard
    // menu 3.
    CStrPP standardMenuName(std::int32_t n) const override;
    CStrPP keyList() const override;
    // Gives an empty text for every key, as the module lists no key.
    CStrPP lookupKey(const CStrPP& key) const override;
    CStrPP specialItemName(std::int32_t n) const override;
    CStrPP modulePathWithoutExtension() const override;
    CStrPP modulePath() const override;
    CStrPP versionCaption() const override;
    CStrPP moduleVersion() const override;
    CStrPP versionText() const override;
    CStrPP technicalDescription() const override;
    CStrPP buildDate() const override;
};
