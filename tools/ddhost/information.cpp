/*
 * Asks the module's GetInformation object for its answers and derives from them the online root
 * menu, the device type text, and whether an over-long load path explains a refused registration.
 * Each function checks the export and creates its own object, so none depends on another having
 * run. Each returns nullopt, an empty string or a known default when the export or the object is
 * missing.
 */
#include "information.h"

#include <cstdint>
#include <memory>

#include "reference_host.h"

#include "module_information.h"

namespace ddhost {

std::optional<nlohmann::ordered_json> informationAnswers(const LoadedModule& module) {
    if (!module.find("GetInformation")) return std::nullopt;
    const LoadedObject<ModuleInformation> info = module.create<ModuleInformation>("GetInformation");
    if (!info) return std::nullopt;
    nlohmann::ordered_json j;
    j["infoNumber01"] = info->infoNumber01();
    j["manufacturerId"] = info->manufacturerId();
    j["infoNumber03"] = info->infoNumber03();
    j["infoNumber04"] = info->infoNumber04();
    j["manufacturerName"] = info->manufacturerName().str();
    j["identNumber"] = info->identNumber();
    j["infoNumber07"] = info->infoNumber07();
    j["infoNumber08"] = info->infoNumber08();
    j["deviceTypeText"] = info->deviceTypeText().str();
    j["descriptionText"] = info->descriptionText().str();
    j["infoNumber11"] = info->infoNumber11();
    j["documentationFile"] = info->documentationFile().str();
    j["standardMenuName"] = nlohmann::ordered_json::object();
    // Menu numbers 0 to 19 and 10000 to 10019 are asked. Only those with a non-empty name become
    // keys, written as decimal strings.
    for (std::int32_t range : {0, 10000})
        for (std::int32_t n = range; n < range + 20; ++n) {
            const std::string name = info->standardMenuName(n).str();
            if (!name.empty()) j["standardMenuName"][std::to_string(n)] = name;
        }
    j["keyList"] = info->keyList().str();
    j["specialItemName"] = nlohmann::ordered_json::object();
    for (std::int32_t n = 0; n < 20; ++n) {
        const std::string name = info->specialItemName(n).str();
        if (!name.empty()) j["specialItemName"][std::to_string(n)] = name;
    }
    j["modulePathWithoutExtension"] = info->modulePathWithoutExtension().str();
    j["modulePath"] = info->modulePath().str();
    j["versionCaption"] = info->versionCaption().str();
    j["moduleVersion"] = info->moduleVersion().str();
    j["versionText"] = info->versionText().str();
    j["technicalDescription"] = info->technicalDescription().str();
    j["buildDate"] = info->buildDate().str();
    // Each top-level string answer is converted to UTF-8 after all answers are gathered.
    for (auto& answer : j.items())
        if (answer.value().is_string()) answer.value() = refhost::toUtf8(answer.value().get<std::string>());
    return j;
}

std::string onlineRootMenu(const LoadedModule& module) {
    const std::optional<nlohmann::ordered_json> answers = informationAnswers(module);
    // Menu 2 is missing when its name was empty, and then the known name is used.
    if (answers && answers->at("standardMenuName").contains("2"))
        return answers->at("standardMenuName").at("2").get<std::string>();
    return "DTM_online_root_menu";
}

std::string modulePathCause(const LoadedModule& module) {
#if defined(_WIN32)
    (void)module;
    return std::string();
#else
    constexpr std::size_t kLongestPath = 259;
    const std::string& path = module.loadedPath();
    // A path of at most 259 bytes cannot be the cause, so no object is created for it.
    if (path.size() <= kLongestPath || !module.find("GetInformation")) return std::string();
    const LoadedObject<ModuleInformation> info = module.create<ModuleInformation>("GetInformation");
    // When the module reports exactly the path it was loaded by, the length is not the cause. For
    // example, a 300-byte path reported differently yields the message.
    if (!info || info->modulePath().str() == path) return std::string();
    return "module path: " + std::to_string(path.size()) + " bytes, longer than the " + std::to_string(kLongestPath) +
           " a module path may have";
#endif
}

std::string deviceTypeText(const LoadedModule& module) {
    if (!module.find("GetInformation")) return std::string();
    const LoadedObject<ModuleInformation> info = module.create<ModuleInformation>("GetInformation");
    return info ? info->deviceTypeText().str() : std::string();
}

}  // namespace ddhost
