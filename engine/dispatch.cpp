// Life of the calculation object and the dispatch of every request by item id.
#include "device_attribute_calculation.h"
#include "method_run.h"

namespace {

using DAC = DeviceAttributeCalculation;

// Id of the item an object names; -1 for no object.
std::int32_t idOf(const CDDObject* item) {
    return item ? item->getcDefinition()->getID() : -1;
}

constexpr char kErrorPrefix[] = ":   0,  0 : ";

}  // namespace

DAC::DeviceAttributeCalculation() = default;

DAC::~DeviceAttributeCalculation() {
    for (CDDDefinition*& d : definitions) {
        delete d;
        d = nullptr;
    }
    host = nullptr;
}

void DAC::attachHost(CalculationHost* newHost) {
    host = newHost;
    fillAttributeFunctions();
    onHostAttached();
}

void DAC::fillAttributeFunctions() {
    static constexpr AttributeFunction kTable[ddreg::kTableSize] = {
        nullptr,
#define ITEM(id, name, kind, sub, vtype, mask, cat) &DAC::calc_##name,
#include "item_register.def"
#undef ITEM
    };
    for (std::int32_t id = 1; id < ddreg::kTableSize; ++id)
        attributeFunctions[static_cast<std::size_t>(id)] = kTable[id];
}

CDDObject* DAC::calculate(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    // Ids outside the register, or a request without a host, leave the
    // object as it is.
    if (id < 1 || id > ddreg::kItemCount || !host) return item;
    AttributeFunction f = attributeFunctions[static_cast<std::size_t>(id)];
    return f ? (this->*f)(context, item) : item;
}

void DAC::reportIllegalId(const char* message, const CDDObject* item, bool withName) {
    CStrPP text = withName ? concat(concat(CStrPP(kErrorPrefix), message), item->getcDefinition()->getName())
                           : concat(CStrPP(kErrorPrefix), message);
    if (CalculationError* error = host->createError(text)) error->raise();
}

bool DAC::calcVariableValidity(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    if (id < 0 || !host) return false;
    switch (id) {
#define ITEM(id, name, kind, sub, vtype, mask, cat) \
    DD_SELECT_##kind(case id: return valid_##name(context, item);, , , , )
#include "item_register.def"
#undef ITEM
    default:
        reportIllegalId("illegal object ID (calculate Variable validity) for object ", item, true);
        return false;
    }
}

bool DAC::calcMethodValidity(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    if (id < 0 || !host) return false;
    switch (id) {
#define ITEM(id, name, kind, sub, vtype, mask, cat)                      \
    DD_SELECT_##kind(, , case id: return valid_##name(context, item);, \
                     case id: return valid_##name(context, item);, )
#include "item_register.def"
#undef ITEM
    default:
        reportIllegalId("illegal object ID (calculate Method validity) for object ", item, true);
        return false;
    }
}

bool DAC::calcMenuValidity(std::int32_t context, CDDObject* item) {
    const std::int32_t id = idOf(item);
    if (id < 0 || !host) return false;
    switch (id) {
#define ITEM(id, name, kind, sub, vtype, mask, cat) \
    DD_SELECT_##kind(, case id: return valid_##name(context, item);, , , )
#include "item_register.def"
#undef ITEM
    default:
        reportIllegalId("illegal object ID (calculate Menu validity) for object ", item, true);
        return false;
    }
}

std::int32_t DAC::executeMethod(std::int32_t context, CDDObject* method, std::int32_t argument, bool noAbort) {
    const std::int32_t id = idOf(method);
    if (id < 0 || !host) return -1;
    switch (id) {
#define ITEM(id, name, kind, sub, vtype, mask, cat)                                            \
    DD_SELECT_##kind(, , case id: return execute_##name(context, method, argument, noAbort);, \
                     case id: return execute_##name(context, method, argument, noAbort);, )
#include "item_register.def"
#undef ITEM
    default:
        reportIllegalId("illegal method ID (execute)", method, false);
        return -1;
    }
}

// Every execute function but one hands the request and the host to its body.
#define DD_DEF_EXEC(name)                                                                            \
    std::int32_t DAC::execute_##name(std::int32_t context, CDDObject* method, std::int32_t argument, \
                                     bool noAbort) {                                                 \
        return run_##name(context, method, argument, noAbort, host);                                 \
    }
#define ITEM(id, name, kind, sub, vtype, mask, cat) DD_SELECT_##kind(, , DD_DEF_EXEC(name), , )
#include "item_register.def"
#undef ITEM
#undef DD_DEF_EXEC

// The one method with a named parameter: the parameter's own integer, or,
// when it carries a name, the current value of the variable whose id that
// integer is.
std::int32_t DAC::execute_method_set_tab_entry(std::int32_t context, CDDObject* method, std::int32_t argument,
                                               bool noAbort) {
    const CDDNamedVariant* parameter = method->getcDefinition()->getNamedParameters()->getBegin();
    if (!parameter) {
        reportIllegalId("missing named parameter (execute method_set_tab_entry)", method, false);
        return -1;
    }
    std::int32_t entry = 0;
    const CStrPP parameterName = parameter->getName();
    if (parameterName.Length() == 0) {
        entry = parameter->getInt();
    } else {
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
        entry = value->getInt();
    }
    return run_method_set_tab_entry(entry, context, method, argument, noAbort, host);
}

std::int32_t DAC::run_method_set_tab_entry(std::int32_t /*entry*/, std::int32_t context, CDDObject* method,
                                           std::int32_t argument, bool noAbort, CalculationHost* runHost) {
    return runMethodBody(*this, context, method, argument, noAbort, runHost,
                         [](MethodRun& run) { run.bodyCheckpoint(); });
}
