// The calculation object: the module's one implementation of
// AttributeCalculation. It holds the host, the per-id table of attribute
// functions and the per-id table of item definitions; every item's attribute
// function is one of its members, generated from the item register.
#pragma once

#include <array>
#include <cstdint>

#include "attribute_calculation.h"
#include "item_register.h"
#include "module_object.h"
#include "support.h"

// Declared here so it can be named as a friend below.
class MethodRun;

// Copying is deleted because definitions holds owned raw pointers, so two copies would share the
// same owned definitions.
class DeviceAttributeCalculation final : public AttributeCalculation {
public:
    using AttributeFunction = CDDObject* (DeviceAttributeCalculation::*)(std::int32_t, CDDObject*);

    DeviceAttributeCalculation();
    ~DeviceAttributeCalculation();
    DeviceAttributeCalculation(const DeviceAttributeCalculation&) = delete;
    DeviceAttributeCalculation& operator=(const DeviceAttributeCalculation&) = delete;

    void* destroy(unsigned int flags) noexcept override { return destroyModuleObject(this, flags); }
    void attachHost(CalculationHost* host) override;
    // Always reports ready; nothing here waits on the host or the catalogue.
    bool isReady() override { return true; }
    // Drops only the host pointer; the definitions stay, and a later build replaces them item by
    // item.
    void detachHost() override { host = nullptr; }
    void buildCatalogue() override;

    // Every numbered calculation slot forwards to calculate, so the slot a host calls makes no
    // difference. The gaps at 14, 16, 17 and 23 are where the validity calls and executeMethod
    // stand.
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
    // Returns null for an id outside 0 to kTableSize - 1 and for any id registerItem has not
    // filled; for example, definition(-1) is null. fillCollection and addDataItem rely on that
    // null to leave a definition out.
    CDDDefinition* definition(std::int32_t id) const {
        return id >= 0 && id < ddreg::kTableSize ? definitions[static_cast<std::size_t>(id)] : nullptr;
    }
    // Same bounds rule as definition: an out-of-range id gives a null member-function pointer, as
    // does any entry that was never filled.
    AttributeFunction attributeFunction(std::int32_t id) const {
        return id >= 0 && id < ddreg::kTableSize ? attributeFunctions[static_cast<std::size_t>(id)] : nullptr;
    }

private:
    // MethodRun may reach the private members, such as calculate and executeWithNamedParameter.
    friend class MethodRun;

    CDDObject* calculate(std::int32_t context, CDDObject* item);
    void fillAttributeFunctions();
    void reportIllegalId(const char* message, const CDDObject* item, bool withName);

    // Catalogue build.
    void registerAllBlocks();
    void registerAllVariables();
    void registerAllCommands();
    void registerAllMenus();
    void registerAllMethods();
    void registerAllCollections();
    void registerAllRelations();
    // Scans the register once per kind. registerItem makes and stores the definition and passes a
    // fresh item object to the host's sink.
    void registerKind(enumDDObjectKind kind);
    void registerItem(const ddreg::ItemInfo& item);
    void buildTransactionRelations();
    void buildUnitDependencies();

    // The attribute function of every item of the register, generated
    // (item_functions.cpp): each hands its own id to its kind's family.
#define ITEM(id, name, kind, sub, vtype, mask, cat) CDDObject* calc_##name(std::int32_t context, CDDObject* item);
#include "item_register.def"
#undef ITEM

    std::int32_t executeWithNamedParameter(std::int32_t context, CDDObject* method, std::int32_t argument,
                                           bool noAbort);

    // Fields, in this order: the host (borrowed), the attribute functions,
    // the item definitions (owned).
    CalculationHost* host = nullptr;
    // Indexed by item id like definitions; the {} initialiser starts every entry null, so an id
    // that is never filled stays null.
    std::array<AttributeFunction, ddreg::kTableSize> attributeFunctions{};
    // Owned entries, null until registerItem stores a definition for that id; an id's earlier
    // definition is deleted when the id is registered again.
    std::array<CDDDefinition*, ddreg::kTableSize> definitions{};
};
