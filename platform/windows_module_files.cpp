// Module file name, stored component names and the load-time entry on
// Windows: the kernel's own calls, and DllMain to start the application.
#if defined(_WIN32)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform.h"

namespace platform {

namespace {

HINSTANCE moduleInstance = nullptr;
Application* application = nullptr;

class WindowsModuleFiles final : public ModuleFiles {
public:
    PathSyntax pathSyntax() const override { return {'\\', 2}; }

    std::uint32_t moduleFileName(char* buffer, std::uint32_t size) override {
        return ::GetModuleFileNameA(moduleInstance, buffer, size);
    }

    bool findStoredName(const std::string& path, std::string& storedName) override {
        WIN32_FIND_DATAA found;
        const HANDLE search = ::FindFirstFileA(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return false;
        storedName = found.cFileName;
        ::FindClose(search);
        return true;
    }
};

}  // namespace

ModuleFiles& systemModuleFiles() {
    static WindowsModuleFiles files;
    return files;
}

// The module-wide state is built before DllMain runs; DllMain starts the
// application it names.
LoadTimeStart::LoadTimeStart(Application& app) { application = &app; }

}  // namespace platform

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        platform::moduleInstance = instance;
        ::DisableThreadLibraryCalls(instance);
        if (platform::application != nullptr) return platform::application->initInstance() ? TRUE : FALSE;
    }
    return TRUE;
}

#endif
