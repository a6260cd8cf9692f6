// The module's information object as a host sees it: what the module and
// its device type are, the module's own paths, and the names of the host's
// standard menus and special items. The order of the virtual operations is
// the contract with the host, which calls them by their place; place 0
// releases the object (see attribute_calculation.h).
#pragma once

#include <cstdint>

#include "attribute_calculation.h"
#include "objmodel.h"

class ModuleInformation {
public:
    virtual void* destroy(unsigned int flags) noexcept = 0;              // 0
    virtual std::int32_t infoNumber01() const = 0;                      // 1
    virtual std::int32_t manufacturerId() const = 0;                    // 2
    virtual std::int32_t infoNumber03() const = 0;                      // 3
    virtual std::int32_t infoNumber04() const = 0;                      // 4
    virtual CStrPP manufacturerName() const = 0;                        // 5
    virtual std::int32_t identNumber() const = 0;                       // 6
    virtual std::int32_t infoNumber07() const = 0;                      // 7
    virtual std::int32_t infoNumber08() const = 0;                      // 8
    virtual CStrPP deviceTypeText() const = 0;                          // 9
    virtual CStrPP descriptionText() const = 0;                         // 10
    virtual std::int32_t infoNumber11() const = 0;                      // 11
    virtual CStrPP documentationFile() const = 0;                       // 12
    virtual CStrPP standardMenuName(std::int32_t n) const = 0;          // 13
    virtual CStrPP keyList() const = 0;                                 // 14
    virtual CStrPP lookupKey(const CStrPP& key) const = 0;              // 15
    virtual CStrPP specialItemName(std::int32_t n) const = 0;           // 16
    virtual CStrPP modulePathWithoutExtension() const = 0;              // 17
    virtual CStrPP modulePath() const = 0;                              // 18
    virtual CStrPP versionCaption() const = 0;                          // 19
    virtual CStrPP moduleVersion() const = 0;                           // 20
    virtual CStrPP versionText() const = 0;                             // 21
    virtual CStrPP technicalDescription() const = 0;                    // 22
    virtual CStrPP buildDate() const = 0;                               // 23

protected:
    ~ModuleInformation() = default;
};

extern "C" {
// A new information object, or null when no memory. The caller owns it and
// releases it through place 0 (destroy with kReleaseMemory), never delete.
DDMODULE_EXPORT ModuleInformation* GetInformation() noexcept;
}

using GetInformationFn = ModuleInformation* (*)();
