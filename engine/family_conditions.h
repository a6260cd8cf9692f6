// Conditions of the item families, as constant data, and their evaluation.
//
// An attribute that depends on another variable names that variable, an
// operator and an int constant; the item function reads the variable's current
// value from the host at the point where the attribute is set, anew for every
// comparison (a selection chain reads once and compares its copy), and never
// keeps a value between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "device_attribute_calculation.h"

namespace family {

using Op = hostcall::Compare;

// One comparison: the current value of a variable (left) against an int (right).
struct Test {
    std::int32_t variable = 0;
    Op op = Op::Equal;
    std::int32_t constant = 0;
};

// How a conditional attribute picks one of its branches.
//   Always   one branch, nothing is read;
//   If       branch 0 when the test holds, else branch 1;
//   AnyOf    tests joined by "or", each reading anew, the next one only when
//            the previous failed: branch 0 when one holds, else branch 1;
//   FirstOf  tests in turn, each reading anew: the index of the first that
//            holds, else the last branch (count);
//   Select   a selection chain: the variable is read once, copied, and
//            compared for equality with the constants in turn: the index of
//            the first equal constant, else the last branch (count).
struct Choice {
    enum class Kind : std::uint8_t { Always, If, AnyOf, FirstOf, Select };
    Kind kind = Kind::Always;
    Test test{};                              // If; Select: its variable
    const Test* tests = nullptr;              // AnyOf, FirstOf
    const std::int32_t* constants = nullptr;  // Select
    std::size_t count = 0;

    constexpr std::size_t branches() const {
        switch (kind) {
        case Kind::Always: return 1;
        case Kind::If:
        case Kind::AnyOf: return 2;
        case Kind::FirstOf:
        case Kind::Select: return count + 1;
        }
        return 1;
    }
};

constexpr Choice when(std::int32_t variable, Op op, std::int32_t constant) {
    Choice c;
    c.kind = Choice::Kind::If;
    c.test = Test{variable, op, constant};
    return c;
}

template <std::size_t N>
constexpr Choice ofTests(Choice::Kind kind, const Test (&tests)[N]) {
    Choice c;
    c.kind = kind;
    c.tests = tests;
    c.count = N;
    return c;
}

template <std::size_t N>
constexpr Choice anyOf(const Test (&tests)[N]) {
    return ofTests(Choice::Kind::AnyOf, tests);
}

template <std::size_t N>
constexpr Choice firstOf(const Test (&tests)[N]) {
    return ofTests(Choice::Kind::FirstOf, tests);
}

template <std::size_t N>
constexpr Choice select(std::int32_t variable, const std::int32_t (&constants)[N]) {
    Choice c;
    c.kind = Choice::Kind::Select;
    c.test = Test{variable, Op::Equal, 0};
    c.constants = constants;
    c.count = N;
    return c;
}

// An attribute value that is fixed, or picked from a table by one choice or
// by two (evaluated outer first; the table is laid out outer-major).
template <class T>
struct Chosen {
    bool present = false;
    T fixed{};
    Choice outer{}, inner{};
    const T* table = nullptr;

    static constexpr Chosen of(T value) {
        Chosen c;
        c.present = true;
        c.fixed = value;
        return c;
    }
    template <std::size_t N>
    static constexpr Chosen by(Choice outer, Choice inner, const T (&table)[N]) {
        // A table of the wrong size does not compile where a row uses it.
        if (N != outer.branches() * inner.branches()) throw std::logic_error("table does not fit its choices");
        Chosen c;
        c.present = true;
        c.outer = outer;
        c.inner = inner;
        c.table = table;
        return c;
    }
    template <std::size_t N>
    static constexpr Chosen by(Choice choice, const T (&table)[N]) {
        return by(choice, Choice{}, table);
    }
};

// A selection chain written as its cases, each beside its value, and the
// value when no case matches:
//
//   constexpr Selection<Value, 2> kDefault({{0, Value::integer(1137)}, {10, Value::integer(1342)}},
//                                          Value::integer(1137));
//   row.defaults(kDefault.on(ddid::trans1_lin_type))
//
// The selection must live as long as the rows that use it.
template <class T, std::size_t N>
struct Selection {
    struct Case {
        std::int32_t constant;
        T value;
    };
    std::int32_t constants[N] = {};
    T values[N + 1] = {};

    constexpr Selection(const Case (&cases)[N], T otherwise) {
        for (std::size_t k = 0; k < N; ++k) {
            constants[k] = cases[k].constant;
            values[k] = cases[k].value;
        }
        values[N] = otherwise;
    }
    constexpr Chosen<T> on(std::int32_t variable) const { return Chosen<T>::by(select(variable, constants), values); }
};

// A constant value as the description writes it: int, double or text.
struct Value {
    enum class Kind : std::uint8_t { None, Int, Double, Text };
    Kind kind = Kind::None;
    std::int32_t i = 0;
    double d = 0.0;
    const char* s = nullptr;

    static constexpr Value none() { return Value{}; }
    static constexpr Value integer(std::int32_t v) { return Value{Kind::Int, v, 0.0, nullptr}; }
    static constexpr Value real(double v) { return Value{Kind::Double, 0, v, nullptr}; }
    static constexpr Value text(const char* v) { return Value{Kind::Text, 0, 0.0, v}; }
    CDDCommonVariant make() const;
};

// Current values for one request: every read asks the host anew and keeps the
// value in the call's pool; a value the host does not give reads as null and
// makes every comparison false.
class CurrentValues {
public:
    CurrentValues(const DeviceAttributeCalculation& calc, std::int32_t context, TempObjectPool& pool)
        : calc_(calc), context_(context), pool_(pool) {}

    CDDCommonVariant* read(std::int32_t variable);
    bool holds(const Test& test);
    std::size_t pick(const Choice& choice);

    // The entry a Chosen attribute picks; null for an attribute not present.
    template <class T>
    const T* pick(const Chosen<T>& chosen) {
        if (!chosen.present) return nullptr;
        if (!chosen.table) return &chosen.fixed;
        const std::size_t outer = pick(chosen.outer);
        const std::size_t inner = pick(chosen.inner);
        return &chosen.table[outer * chosen.inner.branches() + inner];
    }

private:
    const DeviceAttributeCalculation& calc_;
    std::int32_t context_;
    TempObjectPool& pool_;
};

}  // namespace family
