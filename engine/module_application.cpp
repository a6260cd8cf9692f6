#include "module_application.h"

#include <string>

#include "module_state.h"
#include "support.h"

namespace {

// The name buffer the system fills; one more character than it is told, so
// that the text always ends inside it, even when the system cuts the name
// without ending it.
constexpr std::uint32_t kNameSize = 260;

}  // namespace

ModuleApplication::ModuleApplication()
    : ModuleApplication(platform::systemModuleFiles(), module::modulePath, module::modulePathWithoutExtension,
                        module::moduleNameReport) {}

ModuleApplication::ModuleApplication(platform::ModuleFiles& files, CStrPP& path, CStrPP& pathWithoutExtension,
                                     module::NameReport& nameReport)
    : files(files), path(path), pathWithoutExtension(pathWithoutExtension), nameReport(nameReport) {}

bool ModuleApplication::resolveModulePaths() {
    char buffer[kNameSize + 1] = {};
    const std::uint32_t reported = files.moduleFileName(buffer, kNameSize);
    const std::string name(buffer);  // buffer[kNameSize] is never written: the text ends there at the latest
    const platform::PathSyntax syntax = files.pathSyntax();
    nameReport = reported == 0 || name.empty() ? module::NameReport::missing
                 : reported >= kNameSize ? module::NameReport::cut
                                         : module::NameReport::whole;

    // No name, a name cut at the buffer's end (it names no file), or a name
    // without a separator after its root: the path stays as reported.
    const std::size_t firstSeparator =
        name.size() > syntax.rootLength ? name.find(syntax.separator, syntax.rootLength) : std::string::npos;
    if (nameReport != module::NameReport::whole || firstSeparator == std::string::npos) {
        path.assignText(reported == 0 ? "" : name.c_str());
    } else {
        path.assignText(name.substr(0, firstSeparator).c_str());
        std::size_t start = firstSeparator + 1;
        for (;;) {
            std::size_t end = name.find(syntax.separator, start);
            if (end == std::string::npos) end = name.size();
            std::string stored;
            if (!files.findStoredName(name.substr(0, end), stored)) {
                path.assignText(name.c_str());
                break;
            }
            path = concat(concat(path, std::string(1, syntax.separator).c_str()), stored.c_str());
            if (end == name.size()) break;
            start = end + 1;
        }
    }

    // The last "." of the whole path counts, even in a directory name; a path
    // without one keeps its whole length.
    const std::int32_t dot = path.FindLast(".");
    pathWithoutExtension.assignString(dot < 0 ? path : path.Left(dot));
    return true;
}
