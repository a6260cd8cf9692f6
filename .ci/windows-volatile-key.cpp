// Creates a registry key under HKEY_LOCAL_MACHINE as a volatile key (with
// any missing keys on its way). Windows refuses to create a lasting key
// below a volatile one, so self-registration beneath it must report failure.
// Wine's registry does not enforce key access lists; this rule it does.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: windows-volatile-key KEY\n");
        return 2;
    }
    HKEY key = nullptr;
    const LONG result = ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, argv[1], 0, nullptr, REG_OPTION_VOLATILE, KEY_READ,
                                          nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS) {
        std::fprintf(stderr, "windows-volatile-key: creating %s failed: %ld\n", argv[1], result);
        return 1;
    }
    ::RegCloseKey(key);
    return 0;
}
