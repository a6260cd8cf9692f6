// The module-wide state that lives from the library's load to its unload:
// the information object's texts and the module's own paths.
#pragma once

#include "objmodel.h"

namespace module {

extern const CStrPP manufacturerName;
extern const CStrPP deviceTypeText;
extern const CStrPP descriptionText;
extern const CStrPP documentationFile;
extern const CStrPP versionCaption;
extern const CStrPP moduleVersion;
extern const CStrPP versionText;
extern const CStrPP technicalDescription;
extern const CStrPP buildDate;

// How the system gave the module's file name at start-up: whole, cut at the
// end of the name buffer, or not at all. A path from a cut or missing name
// names no file and is never registered.
enum class NameReport { whole, cut, missing };

// Filled once while the library is loaded, read only afterwards.
extern CStrPP modulePathWithoutExtension;
extern CStrPP modulePath;
extern NameReport moduleNameReport;

}  // namespace module
