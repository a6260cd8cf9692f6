// The module-wide state, defined in the order it must be built (and, in
// reverse, destroyed): the texts, the two paths, then the application object
// whose start-up fills the paths.
#include "module_state.h"

#include "module_application.h"
#include "platform.h"

namespace module {

const CStrPP manufacturerName("Vantrel");
const CStrPP deviceTypeText("Quorval M / QVx 2x / PA / V1.0...V1.2");
const CStrPP descriptionText("Pressure");
const CStrPP documentationFile("SKDVTPB151C0201.html");
const CStrPP versionCaption("Version:");
const CStrPP moduleVersion("1.5.153.348");
const CStrPP versionText("1.0.1");
const CStrPP technicalDescription("1:17;5404,2,1");
const CStrPP buildDate("Tue Oct 20 20:13:51 2015");

CStrPP modulePathWithoutExtension;
CStrPP modulePath;
NameReport moduleNameReport = NameReport::missing;

namespace {
ModuleApplication application;
platform::LoadTimeStart start(application);
}  // namespace

}  // namespace module
