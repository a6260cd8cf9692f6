/*
 * Writes and removes the module's entry in the local-machine registry through the platform
 * Registry wrapper. registerModule connects to the root and creates the device type's key under
 * the fixed prefix. It then writes each value in table order and closes the key before the root.
 * unregisterModule opens the parent key and deletes only the device type's subkey. On every path,
 * each handle a function opened is closed before it returns 0 or kSelfRegistrationFailed.
 */
#include "self_registration.h"

#include <cstring>

#include "module_state.h"
#include "support.h"

namespace {

using Registry = platform::Registry;

// The entry's key is the device type text under the parent key.
constexpr const char* kParentKey = "SOFTWARE\\Skelder\\PB\\DTMs\\R22";
// Same path as kParentKey plus a trailing separator, so the device type text can be appended
// directly to form the key name.
constexpr const char* kEntryKeyPrefix = "SOFTWARE\\Skelder\\PB\\DTMs\\R22\\";

// One value of the entry: a text (written with its terminating zero), or a
// 32-bit number where text is null.
struct EntryValue {
    const char* name;
    const CStrPP* text;
    std::uint32_t number;
};

bool writeValue(Registry& registry, Registry::Key key, const EntryValue& value) {
    if (value.text != nullptr) {
        // The byte count includes the terminating zero, so a text of length 5 is written as 6
        // bytes.
        return registry.setValue(key, value.name, Registry::ValueType::text,
                                 reinterpret_cast<const unsigned char*>(value.text->ptr()),
                                 static_cast<std::uint32_t>(value.text->Length()) + 1) == Registry::Status::ok;
    }
    // The number is stored as its four in-memory bytes, in the byte order of the machine running
    // the module.
    unsigned char bytes[sizeof value.number];
    std::memcpy(bytes, &value.number, sizeof bytes);
    return registry.setValue(key, value.name, Registry::ValueType::number32, bytes, sizeof bytes) ==
           Registry::Status::ok;
}

}  // namespace

std::int32_t registerModule(Registry& registry, const CStrPP& modulePath, module::NameReport nameReport) {
    if (nameReport != module::NameReport::whole) return kSelfRegistrationFailed;
    Registry::Key root = 0;
    if (registry.connectLocalMachine(root) != Registry::Status::ok) return kSelfRegistrationFailed;

    const EntryValue values[] = {
        {"DLLPATH", &modulePath, 0},
        {"Description", &module::descriptionText, 0},
        {"TechnicalDescription", &module::technicalDescription, 0},
        {"BottomBarStyle", nullptr, 1},
        {"WriteNotAvailableVariablesToDevice", nullptr, 1},
    };
    const CStrPP keyName = concat(kEntryKeyPrefix, module::deviceTypeText);
    bool complete = false;
    Registry::Key key = 0;
    if (registry.createKey(root, keyName.ptr(), key) == Registry::Status::ok) {
        complete = true;
        // writeValue comes before &&, so a failed value does not stop the later writes. complete
        // stays true only when every write succeeds.
        for (const EntryValue& value : values) complete = writeValue(registry, key, value) && complete;
        registry.close(key);
    }
    registry.close(root);
    return complete ? 0 : kSelfRegistrationFailed;
}

std::int32_t unregisterModule(Registry& registry) {
    Registry::Key root = 0;
    if (registry.connectLocalMachine(root) != Registry::Status::ok) return kSelfRegistrationFailed;

    // A parent or a key that is not there is an entry already gone.
    Registry::Status result = Registry::Status::notFound;
    Registry::Key parent = 0;
    // Any status other than ok from opening the parent is passed on as the result. A missing
    // parent therefore ends in 0, like a missing key, and only a failed status is reported as an
    // error.
    const Registry::Status opened = registry.openKey(root, kParentKey, parent);
    if (opened == Registry::Status::ok) {
        result = registry.deleteSubKey(parent, module::deviceTypeText.ptr());
        registry.close(parent);
    } else {
        result = opened;
    }
    registry.close(root);
    return result == Registry::Status::failed ? kSelfRegistrationFailed : 0;
}
