// Life of the calculation object and the dispatch of every request by item id.
#include "device_attribute_calculation.h"
#include "method_run.h"
#include "row_index.h"
#include "validity_rules.h"

namespace {


// Id of the item an object names; -1 for no object.
std::int32_t idOf(const CDDObject* item) {
    return item ? item->getcDefinition()->getID() : -1;
}

constexpr char kErrorPrefix[] = ":   0,  0 : ";

}  // namespace

DeviceAttributeCalculation::DeviceAttributeCalculation() = default;

DeviceAttributeCalculation::~DeviceAttributeCalculation() {
    for (CDDDefinition*& d : definitions) {
        delete d;
        d = nullptr;
    }
    host = nullptr;
}

void DeviceAttributeCalculation::attachHost(CalculationHost* newHost) {
    host = newHost;
    fillAttributeFunctions();
}

void DeviceAttributeCalculation::fillAttributeFunctions() {
    static constexpr AttributeFunction kTable[ddreg::kTableSize] = {
        nullptr,
#define ITEM(id, name, kind, sub, vtype, mask, cat) &DeviceAttributeCalculation::calc_##name,
#include "item_register.def"
#undef ITEM
    };
    for (std::int32_t id = 1; id < ddreg::kTableSize; ++id)
        attributeFunctions[static_cast<std::size_t>(id)] = kTable[id];
}

CDDObject* DeviceAttributeCalculation::calculate(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    // Ids outside the register, or a request without a host, leave the
    // object as it is.
    if (id < 1 || id > ddreg::kItemCount || !host) return item;
    AttributeFunction f = attributeFunctions[static_cast<std::size_t>(id)];
    return f ? (this->*f)(context, item) : item;
}

void DeviceAttributeCalculation::reportIllegalId(const char* message, const CDDObject* item, bool withName) {
    CStrPP text = withName ? concat(concat(CStrPP(kErrorPrefix), message), item->getcDefinition()->getName())
                           : concat(CStrPP(kErrorPrefix), message);
    if (CalculationError* error = host->createError(text)) error->raise();
}

// A validity request answers by the item's rule; an id that is no item of
// the request's kind is reported.
bool DeviceAttributeCalculation::calcVariableValidity(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    if (id < 0 || !host) return false;
    if (!ddreg::isKind(id, DDO_VARIABLE)) {
        reportIllegalId("illegal object ID (calculate Variable validity) for object ", item, true);
        return false;
    }
    return relations::validity(*this, context, id);
}

bool DeviceAttributeCalculation::calcMethodValidity(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    if (id < 0 || !host) return false;
    if (!ddreg::isKind(id, DDO_METHOD)) {
        reportIllegalId("illegal object ID (calculate Method validity) for object ", item, true);
        return false;
    }
    return relations::validity(*this, context, id);
}

bool DeviceAttributeCalculation::calcMenuValidity(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    if (id < 0 || !host) return false;
    if (!ddreg::isKind(id, DDO_MENU)) {
        reportIllegalId("illegal object ID (calculate Menu validity) for object ", item, true);
        return false;
    }
    return relations::validity(*this, context, id);
}

namespace {

// The statements of a method's body; none for a method without a row.
family::MethodBody bodyOf(std::int32_t id) {
    const family::MethodRow* row = family::methodRow(id);
    return row ? row->statements : nullptr;
}

}  // namespace

std::int32_t DeviceAttributeCalculation::executeMethod(std::int32_t context, CDDObject* method, std::int32_t argument, bool noAbort) {
    const std::int32_t id = idOf(method);
    if (id < 0 || !host) return -1;
    if (!ddreg::isKind(id, DDO_METHOD)) {
        reportIllegalId("illegal method ID (execute)", method, false);
        return -1;
    }
    if (ddreg::kNamedParameter[static_cast<std::size_t>(id)])
        return executeWithNamedParameter(context, method, argument, noAbort);
    return runMethodBody(*this, context, method, argument, noAbort, host, bodyOf(id));
}

// The one method with a named parameter: the parameter's own integer, or,
// when it carries a name, the current value of the variable whose id that
// integer is. The entry takes no further part in the body.
std::int32_t DeviceAttributeCalculation::executeWithNamedParameter(std::int32_t context, CDDObject* method, std::int32_t argument,
                                            bool noAbort) {
    const CDDNamedVariant* parameter = method->getcDefinition()->getNamedParameters()->getBegin();
    if (!parameter) {
        reportIllegalId("missing named parameter (execute method_set_tab_entry)", method, false);
        return -1;
    }
    const CStrPP parameterName = parameter->getName();
    if (parameterName.Length() != 0) {
        const std::int32_t variable = parameter->getInt();
        if (!ddreg::isKind(variable, DDO_VARIABLE) || !definitions[static_cast<std::size_t>(variable)]) {
            reportIllegalId("illegal variable ID in named parameter (execute method_set_tab_entry)", method, false);
            return -1;
        }
        CatalogueSink* sink = hostcall::sink(host);
        std::unique_ptr<CDDCommonVariant> value(
            sink ? sink->getCurrentValue(context, definitions[static_cast<std::size_t>(variable)]) : nullptr);
        if (!value) {
            reportIllegalId("no current value for named parameter (execute method_set_tab_entry)", method, false);
            return -1;
        }
    }
    return runMethodBody(*this, context, method, argument, noAbort, host, bodyOf(idOf(method)));
}
