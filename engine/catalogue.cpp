// Registration of every item with the host's catalogue.
#include "device_attribute_calculation.h"

using DAC = DeviceAttributeCalculation;

void DAC::buildCatalogue() {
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

void DAC::registerAllBlocks() { registerKind(DDO_BLOCK); }
void DAC::registerAllVariables() { registerKind(DDO_VARIABLE); }
void DAC::registerAllCommands() { registerKind(DDO_COMMAND); }
void DAC::registerAllMenus() { registerKind(DDO_MENU); }
void DAC::registerAllMethods() { registerKind(DDO_METHOD); }
void DAC::registerAllCollections() { registerKind(DDO_COLLECTION); }
void DAC::registerAllRelations() {
    registerKind(DDO_UNIT);
    registerKind(DDO_REFRESH);
}

void DAC::registerKind(enumDDObjectKind kind) {
    for (const ddreg::ItemInfo& item : ddreg::kItems)
        if (item.id > 0 && item.kind == kind) registerItem(item);
}

void DAC::registerItem(const ddreg::ItemInfo& item) {
    const CStrPP name(item.name);
    CDDDefinition*& slot = definitions[static_cast<std::size_t>(item.id)];
    delete slot;
    slot = nullptr;
    slot = new CDDDefinition(item.id, name, item.kind);

    std::unique_ptr<CDDObject> object(newItemObject(*slot));
    if (auto* variable = dynamic_cast<CDDVariable*>(object.get())) {
        variable->setTypeInfo(new CDDType(item.variableType));
        for (std::int32_t code = 0; code < CDDClassFlags::kCount; ++code)
            variable->getClass()->putClassInfo(code, (item.classMask >> code) & 1u);
    }
    if (CatalogueSink* sink = hostcall::sink(host)) sink->addObject(object.get());
}
