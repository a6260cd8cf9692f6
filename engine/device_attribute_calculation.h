// The calculation object: the module's one implementation of
// AttributeCalculation. It holds the host, the per-id table of attribute
// functions and the per-id table of item definitions; every item function of
// the module is one of its members.
#pragma once

#include <array>
#include <cstdint>

#include "attribute_calculation.h"
#include "item_register.h"
#include "support.h"

class MethodRun;

class DeviceAttributeCalculation final : public AttributeCalculation {
public:
    using AttributeFunction = CDDObject* (DeviceAttributeCalculation::*)(std::int32_t, CDDObject*);

    DeviceAttributeCalculation();
    ~DeviceAttributeCalculation() override;
    DeviceAttributeCalculation(const DeviceAttributeCalculation&) = delete;
    DeviceAttributeCalculation& operator=(const DeviceAttributeCalculation&) = delete;

    void attachHost(CalculationHost* host) override;
    bool isReady() override { return true; }
    void detachHost() override { host = nullptr; }
    void buildCatalogue() override;

    CDDObject* calculateAttributes05(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes06(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes07(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes08(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes09(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes10(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes11(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes12(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes13(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    bool calcMenuValidity(std::int32_t context, CDDObject* item) override;
    CDDObject* calculateAttributes15(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    bool calcMethodValidity(std::int32_t context, CDDObject* item) override;
    std::int32_t executeMethod(std::int32_t context, CDDObject* method, std::int32_t argument,
                               bool noAbort) override;
    CDDObject* calculateAttributes18(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes19(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes20(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes21(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes22(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    bool calcVariableValidity(std::int32_t context, CDDObject* item) override;
    CDDObject* calculateAttributes24(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes25(std::int32_t c, CDDObject* o) override { return calculate(c, o); }
    CDDObject* calculateAttributes26(std::int32_t c, CDDObject* o) override { return calculate(c, o); }

    // Read-only views for the module's own helpers and for tests.
    CalculationHost* attachedHost() const { return host; }
    CDDDefinition* definition(std::int32_t id) const {
        return id >= 0 && id < ddreg::kTableSize ? definitions[static_cast<std::size_t>(id)] : nullptr;
    }
    AttributeFunction attributeFunction(std::int32_t id) const {
        return id >= 0 && id < ddreg::kTableSize ? attributeFunctions[static_cast<std::size_t>(id)] : nullptr;
    }

private:
    friend class MethodRun;

    CDDObject* calculate(std::int32_t context, CDDObject* item);
    void fillAttributeFunctions();
    void onHostAttached() {}
    void reportIllegalId(const char* message, const CDDObject* item, bool withName);

    // Catalogue build.
    void registerAllBlocks();
    void registerAllVariables();
    void registerAllCommands();
    void registerAllMenus();
    void registerAllMethods();
    void registerAllCollections();
    void registerAllRelations();
    void registerKind(enumDDObjectKind kind);
    void registerItem(const ddreg::ItemInfo& item);
    void buildTransactionRelations();
    void buildUnitDependencies();

    // Item functions, one set per item of the register.
#define DD_DECL_CALC(name) CDDObject* calc_##name(std::int32_t context, CDDObject* item);
#define DD_DECL_VALID(name) bool valid_##name(std::int32_t context, CDDObject* item);
#define DD_DECL_EXEC(name)                                                                      \
    std::int32_t execute_##name(std::int32_t context, CDDObject* method, std::int32_t argument, \
                                bool noAbort);
#define DD_DECL_RUN(name)                                                                   \
    std::int32_t run_##name(std::int32_t context, CDDObject* method, std::int32_t argument, \
                            bool noAbort, CalculationHost* host);
#define DD_DECL_RUN_PARAM(name)                                                                   \
    std::int32_t run_##name(std::int32_t entry, std::int32_t context, CDDObject* method,          \
                            std::int32_t argument, bool noAbort, CalculationHost* host);
#define ITEM(id, name, kind, sub, vtype, mask, cat)                                  \
    DD_DECL_CALC(name)                                                               \
    DD_SELECT_##kind(DD_DECL_VALID(name), DD_DECL_VALID(name),                        \
                     DD_DECL_VALID(name) DD_DECL_EXEC(name) DD_DECL_RUN(name),        \
                     DD_DECL_VALID(name) DD_DECL_EXEC(name) DD_DECL_RUN_PARAM(name), )
#include "item_register.def"
#undef ITEM

    // Fields, in this order: the host (borrowed), the attribute functions,
    // the item definitions (owned).
    CalculationHost* host = nullptr;
    std::array<AttributeFunction, ddreg::kTableSize> attributeFunctions{};
    std::array<CDDDefinition*, ddreg::kTableSize> definitions{};
};
