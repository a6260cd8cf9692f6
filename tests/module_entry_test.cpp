// The built module as an installer and a host meet it: loaded by the dynamic
// loader, reached through its five exports only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "attribute_calculation.h"
#include "loaded_module.h"
#include "module_information.h"
#include "temp_directory.h"

namespace {

TEST(ModuleEntry, LoadedModuleRegistersItsOwnPathAndAnswersThroughAllExports) {
    TempDirectory registryRoot;
    ScopedEnvironment setting("DD_REGISTRY_ROOT", registryRoot.path().c_str());
    const std::string modulePath = DD_MODULE_PATH;
    const std::string parent = registryRoot.path() + "/HKEY_LOCAL_MACHINE/SOFTWARE/Skelder/PB/DTMs/R22";
    const std::string entry = parent + "/Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2";
    {
        // The objects outlive the LoadedModule that made them: they keep the
        // library loaded until they are released.
        ddhost::LoadedObject<ModuleInformation> info;
        ddhost::LoadedObject<AttributeCalculation> calc;
        {
            const ddhost::LoadedModule module(DD_MODULE_PATH);
            const auto registerServer = module.require<DllRegisterServerFn>("DllRegisterServer");
            const auto unregisterServer = module.require<DllUnregisterServerFn>("DllUnregisterServer");
            const auto dataCategory = module.require<GetAttributeCalcDataCategoryFn>("GetAttributeCalcDataCategory");

            EXPECT_EQ(registerServer(), 0);
            EXPECT_EQ(fileText(entry + "/@DLLPATH"), "REG_SZ\n" + modulePath + '\0');

            std::int16_t* categories = nullptr;
            std::int32_t count = 0;
            dataCategory(&categories, &count);
            EXPECT_NE(categories, nullptr);
            EXPECT_EQ(count, 881);

            EXPECT_EQ(unregisterServer(), 0);
            EXPECT_FALSE(std::filesystem::exists(entry));
            EXPECT_TRUE(std::filesystem::is_directory(parent));
            EXPECT_EQ(unregisterServer(), 0);  // nothing left to delete is no failure

            info = module.create<ModuleInformation>("GetInformation");
            calc = module.create<AttributeCalculation>("GetAttributeCalculation");
        }
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->modulePath().str(), modulePath);
        EXPECT_EQ(info->modulePathWithoutExtension().str(), modulePath.substr(0, modulePath.rfind('.')));
        ASSERT_NE(calc, nullptr);
        EXPECT_TRUE(calc->isReady());
    }
}

}  // namespace
