// The library's application object. Its start-up computes the module's own
// full path with every component in the spelling the file system stores, and
// the same path cut before its extension.
#pragma once

#include "module_state.h"
#include "objmodel.h"
#include "platform.h"

class ModuleApplication final : public platform::Application {
public:
    // The loaded module: the system's files, the module-wide paths.
    ModuleApplication();
    // Any files and paths, so that the start-up can be run against others.
    ModuleApplication(platform::ModuleFiles& files, CStrPP& path, CStrPP& pathWithoutExtension,
                      module::NameReport& nameReport);

    bool initInstance() override { return resolveModulePaths(); }
    bool resolveModulePaths();

private:
    platform::ModuleFiles& files;
    CStrPP& path;
    CStrPP& pathWithoutExtension;
    module::NameReport& nameReport;
};
