/*
 * Fills a CDDVariable from its constant VariableRow by running the steps the row lists, in the
 * row's order, and then marks the attributes available. fillVariable first checks that the object
 * is a variable and is the row's own item. A VariableFill lives for one call and owns a pool, the
 * format text and the value holder, so every host object kept during the fill is freed when it
 * ends. values_ reads current values and resolves the row's choices through that pool. Each step
 * touches only its own attributes, so a step missing from the order leaves those attributes as
 * they were.
 */
#include "variable_family.h"

#include <cmath>
#include <memory>

#include "row_index.h"

namespace family {

namespace {

bool isNumeric(enumDDVariableType type) {
    return type == DDV_FLOAT || type == DDV_INTEGER || type == DDV_UNSIGNED;
}

// Returns the printf-style format for the three numeric types, and the empty text for any other
// type.
const char* standardFormat(enumDDVariableType type) {
    switch (type) {
    case DDV_FLOAT: return "%G";
    case DDV_INTEGER: return "%d";
    case DDV_UNSIGNED: return "%u";
    default: return "";
    }
}

// One call of a variable function: its locals (value holder, format text,
// pool) and one operation per step.
class VariableFill {
public:
    // values_ is declared after pool_, so pool_ is already constructed when values_ receives it.
    VariableFill(const DeviceAttributeCalculation& calc, std::int32_t context, CDDVariable& variable,
                 const VariableRow& row)
        : calc_(calc), variable_(variable), row_(row), values_(calc, context, pool_) {}

    void run() {
        // Steps run exactly as listed, so a step listed twice runs twice.
        for (std::size_t k = 0; k < row_.order.count; ++k) step(row_.order.steps[k]);
        variable_.putAttributesAvailable(true);
    }

private:
    void step(VariableStep s) {
        switch (s) {
        case VariableStep::FirstPass: firstPass(); break;
        case VariableStep::Label: label(); break;
        case VariableStep::Help: help(); break;
        case VariableStep::Class: classes(); break;
        case VariableStep::Type: type(); break;
        case VariableStep::Numeric: numeric(); break;
        case VariableStep::MaxEnum: maxEnum(); break;
        case VariableStep::Default: defaultValue(); break;
        case VariableStep::DisplayFormat: displayFormat(); break;
        case VariableStep::Range: range(); break;
        case VariableStep::Enumerators: enumerators(); break;
        case VariableStep::Unit: unit(); break;
        case VariableStep::Handling: handling(); break;
        case VariableStep::PostEdit: actions(ActionKind::PostEdit); break;
        case VariableStep::PreRead: actions(ActionKind::PreRead); break;
        case VariableStep::PreWrite: actions(ActionKind::PreWrite); break;
        case VariableStep::PostWrite: actions(ActionKind::PostWrite); break;
        }
    }

    void firstPass() {
        variable_.putLabel(CStrPP(""));
        resetVariableClass(variable_.getClass());
        variable_.getClass()->putClassInfo(row_.firstPassClass, true);
    }

    void label() {
        // The label is always cleared first, so a row without label text ends with the empty
        // label.
        variable_.putLabel(CStrPP(""));
        if (row_.labelText) variable_.putLabel(CStrPP(row_.labelText));
    }

    void help() {
        // Without help text the help is not touched at all, not even cleared.
        if (!row_.helpText) return;
        variable_.putHelp(CStrPP(""));
        variable_.putHelp(CStrPP(row_.helpText));
    }

    void classes() {
        resetVariableClass(variable_.getClass());
        // Unused slots hold -1 and are skipped; for example, classes(14) sets only code 14 after
        // the reset.
        for (std::int8_t code : row_.classCodes)
            if (code >= 0) variable_.getClass()->putClassInfo(code, true);
    }

    void type() {
        // The unique_ptr frees the new type if setTypeInfo throws; once the call returns, release
        // leaves the type with the variable.
        std::unique_ptr<CDDType> type(new CDDType(row_.type));
        variable_.setTypeInfo(type.get());
        type.release();
        // Float and time stamp types get no size from the row; every other type gets the row's
        // size.
        if (row_.type != DDV_FLOAT && row_.type != DDV_TIME_STAMP) variable_.getTypeInfo()->putSize(row_.size);
    }

    void numeric() {
        if (!isNumeric(row_.type)) return;
        variable_.getTypeInfo()->putScalingFactor(1.0);
        variable_.getTypeInfo()->putDisplayFormat(CStrPP(standardFormat(row_.type)));
        variable_.getTypeInfo()->putEditFormat(CStrPP(standardFormat(row_.type)));
        // The max range number is 0 when the row has a range and -1 when it has none.
        variable_.getTypeInfo()->putMaxRangeNo(row_.hasRange ? 0 : -1);
    }

    void maxEnum() {
        if (row_.type == DDV_ENUMERATED)
            variable_.getTypeInfo()->putMaxEnumIndex(static_cast<std::int32_t>(row_.maxEnumIndex));
        else if (row_.type == DDV_BIT_ENUMERATED)
            variable_.getTypeInfo()->putMaxBitEnumIndex(static_cast<std::uint32_t>(row_.maxEnumIndex));
    }

    void defaultValue() {
        // A set upper operand selects form e, and the chosen default is then ignored.
        if (row_.difference.upper) {
            computedDefault();
            return;
        }
        const Value* value = values_.pick(row_.defaultValue);
        // When no choice applies, or the chosen Value has kind None, the default stays unset.
        if (value && value->kind != Value::Kind::None) variable_.getTypeInfo()->putDefaultValue(value->make());
    }

    // Form e. A missing operand leaves the default out, and so does a
    // difference that is no finite number (a span beyond the double range,
    // an infinite or NaN operand): a host is never offered such a default.
    void computedDefault() {
        const CDDCommonVariant divisor(static_cast<int>(row_.difference.divisor));
        const CDDCommonVariant* lower = values_.read(row_.difference.lower);
        const CDDCommonVariant* upper = values_.read(row_.difference.upper);
        if (!lower || !upper) return;
        const CDDCommonVariant quotient = (*upper - *lower) / divisor;
        // For example, upper 110, lower 10 and divisor 100 give a quotient of 1, which is finite
        // and is set as the default.
        if (quotient.isNumeric() && !std::isfinite(quotient.getDouble())) return;
        variable_.getTypeInfo()->putDefaultValue(quotient);
    }

    void displayFormat() {
        // A null pointer means no choice applies, and the format is left alone. A chosen null text
        // falls back to the type's standard format.
        const char* const* text = values_.pick(row_.displayFormat);
        if (!text) return;
        format_.assignText(*text ? *text : standardFormat(row_.type));
        variable_.getTypeInfo()->putDisplayFormat(format_);
    }

    void range() {
        if (!row_.hasRange) return;
        // maxFirst changes only the order of the two setters, which also sets the order in which
        // form f reads the two current values.
        if (row_.maxFirst) {
            bound(row_.maximum, &CDDType::putMaxValues);
            bound(row_.minimum, &CDDType::putMinValues);
        } else {
            bound(row_.minimum, &CDDType::putMinValues);
            bound(row_.maximum, &CDDType::putMaxValues);
        }
    }

    // Form f copies the current value into the holder; a value the host does
    // not give leaves that bound out.
    void bound(const Bound& b, void (CDDType::*put)(std::int32_t, const CDDCommonVariant&)) {
        if (!b.variable) {
            (variable_.getTypeInfo()->*put)(0, b.value.make());
            return;
        }
        const CDDCommonVariant* value = values_.read(b.variable);
        if (!value) return;
        // The host's value is copied into holder_, a variant that lives as long as the fill,
        // before it is handed to the setter.
        holder_ = *value;
        (variable_.getTypeInfo()->*put)(0, holder_);
    }

    void enumerators() {
        const EnumList* list = values_.pick(row_.enumerators);
        if (!list) return;
        for (std::size_t k = 0; k < list->count; ++k) {
            const EnumRow& r = list->rows[k];
            // A bit-enumerated row uses the value as the mask and gets an empty method definition
            // kept in the pool. Any other row becomes a plain enumerator with the value cast to 32
            // bits.
            if (row_.type == DDV_BIT_ENUMERATED) {
                CDDBitEnumerator bit(static_cast<std::uint32_t>(r.value));
                bit.putDescription(CStrPP(r.description));
                bit.putHelp(CStrPP(r.help));
                bit.putMethod(*pool_.keep(new CDDDefinition()));
                variable_.getTypeInfo()->getBitEnumeratorSet()->Add(bit);
            } else {
                CDDEnumerator e;
                e.putValue(static_cast<std::int32_t>(r.value));
                e.putDescription(CStrPP(r.description));
                e.putHelp(CStrPP(r.help));
                variable_.getTypeInfo()->getEnumeratorSet()->Add(e);
            }
        }
    }

    void unit() {
        if (!row_.unitText) return;
        // The unit is cleared and then set, and only when the row has a unit text.
        variable_.putConstantUnit(CStrPP(""));
        variable_.putConstantUnit(CStrPP(row_.unitText));
    }

    void handling() {
        switch (row_.handling) {
        case Handling::None:
            return;
        case Handling::Read:
            resetHandling(&variable_);
            variable_.putHandling(DDH_READ, true);
            return;
        case Handling::ReadWrite:
            resetHandling(&variable_);
            variable_.putHandling(DDH_READ, true);
            variable_.putHandling(DDH_WRITE, true);
            return;
        case Handling::Conditional:
            // Form a: writable before readable when the condition holds.
            resetHandling(&variable_);
            // Branch 0 of the choice means writable. Read is set in every case, after write.
            if (values_.pick(row_.writable) == 0) variable_.putHandling(DDH_WRITE, true);
            variable_.putHandling(DDH_READ, true);
            return;
        }
    }

    void actions(ActionKind kind) {
        const Actions& a = row_.actions[static_cast<std::size_t>(kind)];
        if (!a.present) return;
        std::unique_ptr<CDDDefinitionList> list(new CDDDefinitionList);
        // Methods are added only when the condition picks branch 0, and a method without a
        // definition is skipped. In every other case the list is still set, empty.
        if (values_.pick(a.condition) == 0)
            for (std::size_t k = 0; k < a.count; ++k)
                if (const CDDDefinition* method = calc_.definition(a.methods[k])) list->Add(*method, -1, -1);
        // The variable owns the list once the setter has taken it.
        switch (kind) {
        case ActionKind::PostEdit: variable_.setPostEditActions(list.get()); break;
        case ActionKind::PreRead: variable_.setPreReadActions(list.get()); break;
        case ActionKind::PreWrite: variable_.setPreWriteActions(list.get()); break;
        case ActionKind::PostWrite: variable_.setPostWriteActions(list.get()); break;
        }
        // The list is released only after the setter has run, so the unique_ptr frees it if the
        // setter throws.
        list.release();
    }

    const DeviceAttributeCalculation& calc_;
    CDDVariable& variable_;
    const VariableRow& row_;
    CDDCommonVariant holder_;
    CStrPP format_;
    TempObjectPool pool_;
    CurrentValues values_;
};

}  // namespace

CDDObject* fillVariable(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                        const VariableRow& row) {
    auto* variable = dynamic_cast<CDDVariable*>(item);
    // An object of another class, or a variable that is not the row's item, is returned untouched.
    if (!variable || !rowFits(item, row.id)) return item;
    VariableFill(calc, context, *variable, row).run();
    return item;
}

}  // namespace family
