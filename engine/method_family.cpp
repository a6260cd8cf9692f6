/*
 * Fills a CDDMethod from its MethodRow. Class, access and texts are put in the order stepOrder
 * names. The validity from the rule table and the attributes-available flag always come last.
 */
#include "method_family.h"

#include "row_index.h"
#include "validity_rules.h"

namespace family {

namespace {

void putClass(CDDMethod& method, const MethodRow& row) {
    // The class is reset before the row's class code is put, so only that code stays set.
    resetMethodClass(method.getClass());
    method.getClass()->putClassInfo(row.classCode, true);
}

void putTexts(CDDMethod& method, const MethodRow& row) {
    // A null label puts the empty text. Help is put only when given.
    method.putLabel(CStrPP(row.labelText ? row.labelText : ""));
    if (row.helpText) method.putHelp(CStrPP(row.helpText));
}

}  // namespace

CDDObject* fillMethod(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                      const MethodRow& row) {
    auto* method = dynamic_cast<CDDMethod*>(item);
    if (!method || !rowFits(item, row.id)) return item;
    switch (row.stepOrder) {
    case MethodOrder::AccessClassLabel:
        method->putAccess(row.accessType);
        putClass(*method, row);
        putTexts(*method, row);
        break;
    case MethodOrder::ClassAccessLabel:
        putClass(*method, row);
        method->putAccess(row.accessType);
        putTexts(*method, row);
        break;
    case MethodOrder::ClassLabelAccess:
        putClass(*method, row);
        putTexts(*method, row);
        method->putAccess(row.accessType);
        break;
    case MethodOrder::LabelAccessClass:
        putTexts(*method, row);
        method->putAccess(row.accessType);
        putClass(*method, row);
        break;
    }
    // Validity is worked out from the row's id for this context after every order.
    method->putValidity(relations::validity(calc, context, row.id));
    method->putAttributesAvailable(true);
    return item;
}

}  // namespace family
