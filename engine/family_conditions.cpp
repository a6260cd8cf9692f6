/*
 * Evaluates the family conditions for one request against current values from the host.
 * Value::make turns a described constant into a variant; CurrentValues::read asks the host for a
 * variable's value into the request's pool, holds compares it with a test's constant, and pick
 * turns a Choice into the branch index that a Chosen table uses.
 */
#include "family_conditions.h"

namespace family {

CDDCommonVariant Value::make() const {
    switch (kind) {
    case Kind::Int: return CDDCommonVariant(static_cast<int>(i));
    case Kind::Double: return CDDCommonVariant(d);
    case Kind::Text: return CDDCommonVariant(s);
    case Kind::None: break;
    }
    return CDDCommonVariant();
}

CDDCommonVariant* CurrentValues::read(std::int32_t variable) {
    return hostcall::currentValue(calc_.attachedHost(), pool_, context_, calc_.definition(variable));
}

bool CurrentValues::holds(const Test& test) {
    return hostcall::compare(read(test.variable), test.op, test.constant);
}

std::size_t CurrentValues::pick(const Choice& choice) {
    switch (choice.kind) {
    case Choice::Kind::Always:
        return 0;
    case Choice::Kind::If:
        return holds(choice.test) ? 0 : 1;
    case Choice::Kind::AnyOf:
        for (std::size_t k = 0; k < choice.count; ++k)
            if (holds(choice.tests[k])) return 0;
        return 1;
    case Choice::Kind::FirstOf:
        for (std::size_t k = 0; k < choice.count; ++k)
            if (holds(choice.tests[k])) return k;
        // When no test holds, the result is count, the extra last branch: with three tests, index
        // 3.
        return choice.count;
    case Choice::Kind::Select: {
        // The chain's own holder: one read, then comparisons of the copy.
        CDDCommonVariant holder;
        const CDDCommonVariant* value = read(choice.test.variable);
        if (value) holder = *value;
        for (std::size_t k = 0; k < choice.count; ++k)
            if (hostcall::compare(value ? &holder : nullptr, Op::Equal, choice.constants[k])) return k;
        return choice.count;
    }
    }
    return 0;
}

}  // namespace family
