// Registration of every item with the host's catalogue.
#include "device_attribute_calculation.h"


// Registers kind by kind in the order below, so the sink gets every block before any variable;
// within one kind, items follow register order.
void DeviceAttributeCalculation::buildCatalogue() {
    registerAllBlocks();
    registerAllVariables();
    registerAllCommands();
    registerAllMenus();
    registerAllMethods();
    registerAllCollections();
    registerAllRelations();
    buildTransactionRelations();
    buildUnitDependencies();
}

void DeviceAttributeCalculation::registerAllBlocks() { registerKind(DDO_BLOCK); }
void DeviceAttributeCalculation::registerAllVariables() { registerKind(DDO_VARIABLE); }
void DeviceAttributeCalculation::registerAllCommands() { registerKind(DDO_COMMAND); }
void DeviceAttributeCalculation::registerAllMenus() { registerKind(DDO_MENU); }
void DeviceAttributeCalculation::registerAllMethods() { registerKind(DDO_METHOD); }
void DeviceAttributeCalculation::registerAllCollections() { registerKind(DDO_COLLECTION); }
void DeviceAttributeCalculation::registerAllRelations() {
    registerKind(DDO_UNIT);
    registerKind(DDO_REFRESH);
}

// Makes one full pass over ddreg::kItems per call; entries with an id of 0 or below are skipped
// and get no definition.
void DeviceAttributeCalculation::registerKind(enumDDObjectKind kind) {
    for (const ddreg::ItemInfo& item : ddreg::kItems)
        if (item.id > 0 && item.kind == kind) registerItem(item);
}

// item.id indexes definitions directly, so it must lie below ddreg::kTableSize; an older
// definition for the id is deleted and nulled first, so a repeated build leaves none behind.
void DeviceAttributeCalculation::registerItem(const ddreg::ItemInfo& item) {
    const CStrPP name(item.name);
    CDDDefinition*& slot = definitions[static_cast<std::size_t>(item.id)];
    delete slot;
    slot = nullptr;
    slot = new CDDDefinition(item.id, name, item.kind);

    // The item object lives only for this call. A variable gets its type and one class flag per
    // bit of classMask: a mask of 1 sets code 0 true and every other code false.
    std::unique_ptr<CDDObject> object(newItemObject(*slot));
    if (auto* variable = dynamic_cast<CDDVariable*>(object.get())) {
        variable->setTypeInfo(new CDDType(item.variableType));
        for (std::int32_t code = 0; code < CDDClassFlags::kCount; ++code)
            variable->getClass()->putClassInfo(code, (item.classMask >> code) & 1u);
    }
    // Without a host sink the definition is still stored, but the object is dropped unseen.
    if (CatalogueSink* sink = hostcall::sink(host)) sink->addObject(object.get());
}
