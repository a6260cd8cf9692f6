// The Windows registry through its own calls.
#if defined(_WIN32)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform.h"

namespace platform {

namespace {

// Any code other than success and ERROR_FILE_NOT_FOUND is reported as failed, so callers cannot
// tell the other errors apart.
Registry::Status status(LONG result) {
    if (result == ERROR_SUCCESS) return Registry::Status::ok;
    return result == ERROR_FILE_NOT_FOUND ? Registry::Status::notFound : Registry::Status::failed;
}

// A Key carries the HKEY value as it is, and this cast turns it back into a handle.
HKEY handle(Registry::Key key) { return reinterpret_cast<HKEY>(key); }

class WindowsRegistry final : public Registry {
public:
    Status connectLocalMachine(Key& root) override {
        HKEY opened = nullptr;
        // A null machine name connects to this machine's HKEY_LOCAL_MACHINE, giving a handle that
        // the caller releases with close.
        const Status result = status(::RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &opened));
        // On failure the key is set to 0, so a caller never keeps a handle from a failed call.
        root = result == Status::ok ? reinterpret_cast<Key>(opened) : 0;
        return result;
    }

    Status createKey(Key parent, const char* subKey, Key& key) override {
        HKEY created = nullptr;
        const Status result = status(::RegCreateKeyExA(handle(parent), subKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                       KEY_WRITE, nullptr, &created, nullptr));
        key = result == Status::ok ? reinterpret_cast<Key>(created) : 0;
        return result;
    }

    Status openKey(Key parent, const char* subKey, Key& key) override {
        HKEY opened = nullptr;
        // The key is opened with KEY_WRITE only, so it can be written but not read through this
        // handle.
        const Status result = status(::RegOpenKeyExA(handle(parent), subKey, 0, KEY_WRITE, &opened));
        key = result == Status::ok ? reinterpret_cast<Key>(opened) : 0;
        return result;
    }

    Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                    std::uint32_t size) override {
        // ValueType::text is written as REG_SZ and every other type as REG_DWORD, with data and
        // size passed on unchanged.
        return status(::RegSetValueExA(handle(key), name, 0, type == ValueType::text ? REG_SZ : REG_DWORD, data,
                                       size));
    }

    Status deleteSubKey(Key key, const char* subKey) override {
        // RegDeleteKeyA removes only a key that has no sub keys of its own.
        return status(::RegDeleteKeyA(handle(key), subKey));
    }

    void close(Key key) override { ::RegCloseKey(handle(key)); }
};

}  // namespace

Registry& systemRegistry() {
    static WindowsRegistry registry;
    return registry;
}

}  // namespace platform

#endif
