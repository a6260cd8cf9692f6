// The variable family: one constant row per variable item, and the one
// routine that fills a CDDVariable from a row.
//
// A row is written as a chain of constant setters on the item's id, type and
// size, for example
//
//   VariableRow(ddid::phys_software_rev_000, DDV_UNSIGNED, 1).label(kText).classes(14).read()
//
// Everything by which variables differ is a field of the row: the texts, the
// classes, the type, the enumerators, the default, the display format, the
// range, the constant unit, the handling, the four action lists, the
// conditions of forms a to f, and the order of the steps. The conditional
// forms, each read at its own step:
//
//   a  .writableWhen(when(ddid::x, Op::Equal, 0))
//   b  .defaults(Chosen<Value>::by(select(ddid::x, kConstants), kValues)), likewise
//      .format(...) and .rows(...) with a table of texts or of EnumLists
//   c  .rows(Chosen<EnumList>::by(when(...) or firstOf(kTests), kLists))
//   d  .action(ActionKind::PostEdit, ddid::m, when(...))
//   e  .defaults(Difference{ddid::upper, ddid::lower, 100})
//   f  .range(Bound::current(ddid::x), Bound::of(Value::real(3.4e38)))
//
// and anyOf(kTests) joins tests by "or"; a Chosen may take two choices whose
// table is laid out outer-major (a column test and a row chain).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "family_conditions.h"

namespace family {

// Enumerator row: value (the mask of a bit-enumerated row), description, help
// (null: the empty text).
struct EnumRow {
    std::int64_t value;
    const char* description;
    const char* help = nullptr;
};

struct EnumList {
    const EnumRow* rows = nullptr;
    std::size_t count = 0;
    constexpr EnumList() = default;
    template <std::size_t N>
    constexpr EnumList(const EnumRow (&r)[N]) : rows(r), count(N) {}  // NOLINT: lists stand for their rows
    // Rows built at compile time (from a code table, say) come as std::array.
    template <std::size_t N>
    constexpr EnumList(const std::array<EnumRow, N>& r) : rows(r.data()), count(N) {}  // NOLINT
};

// A range bound: a constant, or (form f) the current value of a variable.
struct Bound {
    std::int32_t variable = 0;
    Value value{};
    static constexpr Bound of(Value v) { return Bound{0, v}; }
    static constexpr Bound current(std::int32_t variable) { return Bound{variable, Value{}}; }
};

// Form e: (current value of upper - current value of lower) / divisor, with
// the lower operand read first.
struct Difference {
    std::int32_t upper = 0;
    std::int32_t lower = 0;
    std::int32_t divisor = 1;
};

enum class Handling : std::uint8_t { None, Read, ReadWrite, Conditional };

// An action list: its methods in order, added only in the list's branch 0
// (always, for an unconditional list); the list itself is set in every case.
struct Actions {
    static constexpr std::size_t kMax = 4;
    bool present = false;
    std::int32_t methods[kMax] = {};
    std::size_t count = 0;
    Choice condition{};
};

enum class ActionKind : std::uint8_t { PostEdit, PreRead, PreWrite, PostWrite };

// The steps of a variable function. Every row names the order of its steps;
// putAttributesAvailable always comes last.
enum class VariableStep : std::uint8_t {
    FirstPass,  // label "", class reset and one provisional class
    Label,
    Help,
    Class,
    Type,  // type and size
    Numeric,
    MaxEnum,
    Default,
    DisplayFormat,
    Range,
    Enumerators,
    Unit,
    Handling,
    PostEdit,
    PreRead,
    PreWrite,
    PostWrite,
};

struct StepOrder {
    const VariableStep* steps = nullptr;
    std::size_t count = 0;
    constexpr StepOrder() = default;
    template <std::size_t N>
    constexpr StepOrder(const VariableStep (&s)[N]) : steps(s), count(N) {}  // NOLINT
};

namespace orders {
using S = VariableStep;
inline constexpr VariableStep kStandard[] = {
    S::Label, S::Help, S::Class, S::Type, S::Numeric, S::MaxEnum, S::Default, S::DisplayFormat, S::Range,
    S::Enumerators, S::Unit, S::Handling, S::PostEdit, S::PreRead, S::PreWrite, S::PostWrite};
// The orders that differ from the standard one.
inline constexpr VariableStep kClassBeforeLabel[] = {
    S::Class, S::Label, S::Help, S::Type, S::Numeric, S::MaxEnum, S::Default, S::DisplayFormat, S::Range,
    S::Enumerators, S::Unit, S::Handling, S::PostEdit, S::PreRead, S::PreWrite, S::PostWrite};
inline constexpr VariableStep kFirstPassThenStandard[] = {
    S::FirstPass, S::Label, S::Help, S::Class, S::Type, S::Numeric, S::MaxEnum, S::Default, S::DisplayFormat,
    S::Range, S::Enumerators, S::Unit, S::Handling, S::PostEdit, S::PreRead, S::PreWrite, S::PostWrite};
inline constexpr VariableStep kDefaultAfterEnumerators[] = {
    S::Label, S::Help, S::Class, S::Type, S::Numeric, S::MaxEnum, S::DisplayFormat, S::Range, S::Enumerators,
    S::Default, S::Unit, S::Handling, S::PostEdit, S::PreRead, S::PreWrite, S::PostWrite};
inline constexpr VariableStep kActionsBeforeHandling[] = {
    S::Label, S::Help, S::Class, S::Type, S::Numeric, S::MaxEnum, S::Default, S::DisplayFormat, S::Range,
    S::Enumerators, S::Unit, S::PostEdit, S::PreRead, S::PreWrite, S::PostWrite, S::Handling};
}  // namespace orders

struct VariableRow {
    std::int32_t id;
    enumDDVariableType type;
    std::int32_t size;
    const char* labelText = nullptr;  // null: only the empty label
    const char* helpText = nullptr;   // null: no help call at all
    std::int8_t classCodes[3] = {-1, -1, -1};
    std::int8_t firstPassClass = -1;
    std::int64_t maxEnumIndex = 0;
    Chosen<Value> defaultValue{};
    Difference difference{};  // form e, when upper is set
    Chosen<const char*> displayFormat{};  // a null entry keeps the standard format
    bool hasRange = false;
    bool maxFirst = false;
    Bound minimum{}, maximum{};
    Chosen<EnumList> enumerators{};
    const char* unitText = nullptr;
    Handling handling = Handling::None;
    Choice writable{};  // form a: branch 0 writable
    Actions actions[4] = {};
    StepOrder order = StepOrder(orders::kStandard);

    constexpr VariableRow(std::int32_t itemId, enumDDVariableType typeCode, std::int32_t sizeInBytes = 0)
        : id(itemId), type(typeCode), size(sizeInBytes) {}

    constexpr VariableRow label(const char* t) const { VariableRow r = *this; r.labelText = t; return r; }
    constexpr VariableRow help(const char* t) const { VariableRow r = *this; r.helpText = t; return r; }
    constexpr VariableRow classes(int a, int b = -1, int c = -1) const {
        VariableRow r = *this;
        r.classCodes[0] = static_cast<std::int8_t>(a);
        r.classCodes[1] = static_cast<std::int8_t>(b);
        r.classCodes[2] = static_cast<std::int8_t>(c);
        return r;
    }
    constexpr VariableRow maxEnum(std::int64_t k) const { VariableRow r = *this; r.maxEnumIndex = k; return r; }
    constexpr VariableRow defaults(Value v) const {
        VariableRow r = *this;
        r.defaultValue = Chosen<Value>::of(v);
        return r;
    }
    constexpr VariableRow defaults(Chosen<Value> v) const { VariableRow r = *this; r.defaultValue = v; return r; }
    constexpr VariableRow defaults(Difference d) const { VariableRow r = *this; r.difference = d; return r; }
    constexpr VariableRow format(const char* f) const {
        VariableRow r = *this;
        r.displayFormat = Chosen<const char*>::of(f);
        return r;
    }
    constexpr VariableRow format(Chosen<const char*> f) const { VariableRow r = *this; r.displayFormat = f; return r; }
    constexpr VariableRow range(Bound min, Bound max) const {
        VariableRow r = *this;
        r.hasRange = true;
        r.minimum = min;
        r.maximum = max;
        return r;
    }
    constexpr VariableRow rangeMaxFirst(Bound max, Bound min) const {
        VariableRow r = range(min, max);
        r.maxFirst = true;
        return r;
    }
    constexpr VariableRow rows(EnumList list) const {
        VariableRow r = *this;
        r.enumerators = Chosen<EnumList>::of(list);
        return r;
    }
    constexpr VariableRow rows(Chosen<EnumList> lists) const { VariableRow r = *this; r.enumerators = lists; return r; }
    constexpr VariableRow unit(const char* t) const { VariableRow r = *this; r.unitText = t; return r; }
    constexpr VariableRow read() const { VariableRow r = *this; r.handling = Handling::Read; return r; }
    constexpr VariableRow readWrite() const { VariableRow r = *this; r.handling = Handling::ReadWrite; return r; }
    constexpr VariableRow writableWhen(Choice c) const {
        VariableRow r = *this;
        r.handling = Handling::Conditional;
        r.writable = c;
        return r;
    }
    template <std::size_t N>
    constexpr VariableRow action(ActionKind kind, const std::int32_t (&methods)[N], Choice condition = {}) const {
        static_assert(N <= Actions::kMax, "too many methods in one action list");
        VariableRow r = *this;
        Actions& a = r.actions[static_cast<std::size_t>(kind)];
        a.present = true;
        for (std::size_t k = 0; k < N; ++k) a.methods[k] = methods[k];
        a.count = N;
        a.condition = condition;
        return r;
    }
    constexpr VariableRow action(ActionKind kind, std::int32_t method, Choice condition = {}) const {
        const std::int32_t one[1] = {method};
        return action(kind, one, condition);
    }
    constexpr VariableRow steps(StepOrder o) const { VariableRow r = *this; r.order = o; return r; }
    // Label "" and class reset with one provisional class before the steps.
    constexpr VariableRow firstPass(int provisionalClass) const {
        VariableRow r = steps(orders::kFirstPassThenStandard);
        r.firstPassClass = static_cast<std::int8_t>(provisionalClass);
        return r;
    }
};

// Fills the variable from its row, in the row's order of steps, and returns
// the same object. An object of another kind is returned unchanged.
CDDObject* fillVariable(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                        const VariableRow& row);

}  // namespace family
