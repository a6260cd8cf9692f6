#include "method_family.h"

namespace family {

namespace {

void putClass(CDDMethod& method, const MethodRow& row) {
    resetMethodClass(method.getClass());
    method.getClass()->putClassInfo(row.methodClass, true);
}

void putTexts(CDDMethod& method, const MethodRow& row) {
    method.putLabel(CStrPP(row.labelText ? row.labelText : ""));
    if (row.helpText) method.putHelp(CStrPP(row.helpText));
}

}  // namespace

CDDObject* fillMethod(DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                      const MethodRow& row) {
    auto* method = dynamic_cast<CDDMethod*>(item);
    if (!method) return item;
    switch (row.order) {
    case MethodOrder::AccessClassLabel:
        method->putAccess(row.access);
        putClass(*method, row);
        putTexts(*method, row);
        break;
    case MethodOrder::ClassAccessLabel:
        putClass(*method, row);
        method->putAccess(row.access);
        putTexts(*method, row);
        break;
    case MethodOrder::ClassLabelAccess:
        putClass(*method, row);
        putTexts(*method, row);
        method->putAccess(row.access);
        break;
    case MethodOrder::LabelAccessClass:
        putTexts(*method, row);
        method->putAccess(row.access);
        putClass(*method, row);
        break;
    }
    method->putValidity(calc.calcMethodValidity(context, item));
    method->putAttributesAvailable(true);
    return item;
}

}  // namespace family
