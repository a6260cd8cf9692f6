// The built module as an installer and a host meet it: loaded by the dynamic
// loader, reached through its five exports only.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "attribute_calculation.h"
#include "module_information.h"
#include "temp_directory.h"

namespace {

template <class Fn>
Fn exported(void* module, const char* name) {
    return reinterpret_cast<Fn>(::dlsym(module, name));
}

TEST(ModuleEntry, LoadedModuleRegistersItsOwnPathAndAnswersThroughAllExports) {
    TempDirectory registryRoot;
    ScopedEnvironment setting("DD_REGISTRY_ROOT", registryRoot.path().c_str());
    const std::string modulePath = std::filesystem::canonical(DD_MODULE_PATH).string();

    void* module = ::dlopen(DD_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    const auto registerServer = exported<DllRegisterServerFn>(module, "DllRegisterServer");
    const auto unregisterServer = exported<DllUnregisterServerFn>(module, "DllUnregisterServer");
    const auto dataCategory = exported<GetAttributeCalcDataCategoryFn>(module, "GetAttributeCalcDataCategory");
    const auto calculation = exported<GetAttributeCalculationFn>(module, "GetAttributeCalculation");
    const auto information = exported<GetInformationFn>(module, "GetInformation");
    ASSERT_TRUE(registerServer && unregisterServer && dataCategory && calculation && information);

    EXPECT_EQ(registerServer(), 0);
    const std::string parent = registryRoot.path() + "/HKEY_LOCAL_MACHINE/SOFTWARE/Skelder/PB/DTMs/R22";
    const std::string entry = parent + "/Quorval M %2F QVx 2x %2F PA %2F V1.0...V1.2";
    std::ifstream value(entry + "/@DLLPATH", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(value), {}), "REG_SZ\n" + modulePath + '\0');

    {
        const ModuleObjectPtr<ModuleInformation> info(information());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->modulePath().str(), modulePath);
        EXPECT_EQ(info->modulePathWithoutExtension().str(), modulePath.substr(0, modulePath.rfind('.')));
        const ModuleObjectPtr<AttributeCalculation> calc(calculation());
        ASSERT_NE(calc, nullptr);
        EXPECT_TRUE(calc->isReady());
    }
    std::int16_t* categories = nullptr;
    std::int32_t count = 0;
    dataCategory(&categories, &count);
    EXPECT_NE(categories, nullptr);
    EXPECT_EQ(count, 881);

    EXPECT_EQ(unregisterServer(), 0);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_TRUE(std::filesystem::is_directory(parent));
    EXPECT_EQ(unregisterServer(), 0);  // nothing left to delete is no failure

    ::dlclose(module);
}

}  // namespace
