/*
 * Implements the item model's setters, containers and value type, with an optional journal of
 * every change. When the journal is switched on, each setter first appends an entry naming the
 * operation, an item id (or -1) and its formatted arguments, then stores the value.
 * CDDCommonVariant holds one tagged value (integral, floating, text or an array of longs) and
 * supplies conversions, a describe() text used in journal arguments, ordering, and subtraction and
 * division that do not wrap. Lists insert at a given position or append. Setters taking a pointer
 * hand it to the member's reset, so the member takes it over and the previous object is released.
 * newItemObject builds the concrete item that matches a definition's kind.
 */
#include "objmodel.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

// ---------------------------------------------------------------------------
// Journal

namespace ddtrace {
namespace {
// The journal switch starts off, so record drops everything until enable(true) is called.
bool g_on = false;
// A function-local static is built on first use, so the store exists whatever order static objects
// are initialised in.
std::vector<Entry>& store() {
    static std::vector<Entry> s;
    return s;
}
}  // namespace

void enable(bool on) { g_on = on; }
bool enabled() { return g_on; }
// Entries are appended only while the journal is on. Callers that bypass TRACE still pay for
// formatting their arguments even when nothing is recorded.
void record(std::string op, std::int32_t item, std::string args) {
    if (g_on) store().push_back(Entry{std::move(op), item, std::move(args)});
}
// Returns a reference to the live store, so a later record or clear changes what the caller sees.
const std::vector<Entry>& entries() { return store(); }
void clear() { store().clear(); }
}  // namespace ddtrace

namespace {

// For example, the text abc becomes "abc" with the quotes included; the quotes keep empty or
// space-bearing texts visible in a journal line.
std::string quote(const CStrPP& s) { return "\"" + s.str() + "\""; }
std::string b(bool v) { return v ? "true" : "false"; }
std::string n(std::int64_t v) { return std::to_string(v); }

// Records only when the journal is on, so that the arguments are not even
// formatted otherwise.
#define TRACE(op, item, args)                              \
    do {                                                   \
        if (ddtrace::enabled()) ddtrace::record(op, item, args); \
    } while (0)

// A pos in [0, size) inserts before the element at that index; any other pos appends. For example,
// with 3 items, pos 1 lands at index 1, while pos 3 or -1 goes to the end.
template <class T>
void insertAt(std::vector<T>& v, const T& item, std::int32_t pos) {
    if (pos >= 0 && static_cast<std::size_t>(pos) < v.size())
        v.insert(v.begin() + pos, item);
    else
        v.push_back(item);
}

}  // namespace

// ---------------------------------------------------------------------------
// CStrPP

CStrPP::CStrPP(const char* text) : s_(text ? text : "") {}
// A null text leaves the string unchanged.
void CStrPP::AddStr(const char* text) {
    if (text) s_ += text;
}
void CStrPP::AddStr(const CStrPP& text) { s_ += text.s_; }
// A count of zero or less gives an empty string; a count past the length gives the whole text,
// because substr stops at the end.
CStrPP CStrPP::Left(std::int32_t count) const {
    CStrPP r;
    if (count > 0) r.s_ = s_.substr(0, static_cast<std::size_t>(count));
    return r;
}
// An empty or null pattern returns -1 instead of rfind's answer for an empty pattern, which would
// be the string's length.
std::int32_t CStrPP::FindLast(const char* what) const {
    if (!what || !*what) return -1;
    auto p = s_.rfind(what);
    return p == std::string::npos ? -1 : static_cast<std::int32_t>(p);
}
std::int32_t CStrPP::FindLast(char c) const {
    auto p = s_.rfind(c);
    return p == std::string::npos ? -1 : static_cast<std::int32_t>(p);
}
void CStrPP::assignText(const char* text) { s_ = text ? text : ""; }
// Null arguments compare as empty strings, so the result keeps strcmp's sign convention.
std::int32_t CStrPP::strCompare(const char* a, const char* bb) {
    return std::strcmp(a ? a : "", bb ? bb : "");
}

// ---------------------------------------------------------------------------
// CDDPersistent

namespace {
// Count of CDDPersistent objects currently alive; it is atomic so that objects built or destroyed
// on different threads keep it consistent.
std::atomic<std::int64_t> g_live{0};
}
CDDPersistent::CDDPersistent() { ++g_live; }
// Copies must count too, or destroying a copy would decrement without a matching increment.
CDDPersistent::CDDPersistent(const CDDPersistent&) { ++g_live; }
CDDPersistent::~CDDPersistent() { --g_live; }
std::int64_t CDDPersistent::liveObjects() { return g_live.load(); }

// ---------------------------------------------------------------------------
// CDDCommonVariant

CDDCommonVariant::CDDCommonVariant(int v) : kind_(INT), i_(v) {}
CDDCommonVariant::CDDCommonVariant(unsigned v) : kind_(UNSIGNED), i_(v) {}
// Only the low 32 bits of v are kept; for example, with a 64-bit long, 4294967301 becomes 5.
CDDCommonVariant::CDDCommonVariant(long v) : kind_(LONG), i_(static_cast<std::int32_t>(v)) {}
CDDCommonVariant::CDDCommonVariant(float v) : kind_(FLOAT), d_(v) {}
CDDCommonVariant::CDDCommonVariant(double v) : kind_(DOUBLE), d_(v) {}
// A bool is stored as 1 or 0, so every integral path treats it as a number.
CDDCommonVariant::CDDCommonVariant(bool v) : kind_(BOOL), i_(v ? 1 : 0) {}
CDDCommonVariant::CDDCommonVariant(const char* v) : kind_(STRING), s_(v ? v : "") {}
// A null pointer or a non-positive count leaves the array empty.
CDDCommonVariant::CDDCommonVariant(const std::int32_t* values, std::int32_t count)
    : kind_(LONG_ARRAY) {
    if (values && count > 0) array_.assign(values, values + count);
}
// Builds a LONG directly from a 32-bit value, without going through the long constructor's
// narrowing.
CDDCommonVariant CDDCommonVariant::fromLong(std::int32_t v) {
    CDDCommonVariant r;
    r.kind_ = LONG;
    r.i_ = v;
    return r;
}

bool CDDCommonVariant::isIntegral() const {
    return kind_ == INT || kind_ == UNSIGNED || kind_ == LONG || kind_ == BOOL;
}
bool CDDCommonVariant::isNumeric() const {
    return isIntegral() || kind_ == FLOAT || kind_ == DOUBLE;
}

namespace {
// Converts a double to a 32-bit integer without undefined behaviour for
// values outside the range or NaN.
std::int64_t clampToInt(double d) {
    // NaN maps to 0. The ±9.2e18 bounds lie just inside the int64 range (about 9.223e18), so the
    // cast below is defined for every remaining value.
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(d);
}
}  // namespace

std::int32_t CDDCommonVariant::getInt() const {
    // Going through uint32 yields the low 32 bits reinterpreted as signed. For example, an
    // UNSIGNED 4294967295 reads back as -1, and a DOUBLE 3e9 becomes -1294967296.
    if (isIntegral()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(i_));
    if (kind_ == FLOAT || kind_ == DOUBLE)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(clampToInt(d_)));
    // strtol would read 32 bits on Windows and 64 elsewhere: a text out of
    // range must give the same number everywhere, wrapped as the integral kinds.
    if (kind_ == STRING)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoll(s_.c_str(), nullptr, 10)));
    // EMPTY and LONG_ARRAY values read as 0.
    return 0;
}
std::int32_t CDDCommonVariant::getLong() const { return getInt(); }
// Reinterprets the 32-bit result, so -1 reads back as 4294967295.
std::uint32_t CDDCommonVariant::getUnsigned() const { return static_cast<std::uint32_t>(getInt()); }
double CDDCommonVariant::getDouble() const {
    // Reads i_ directly, without the 32-bit wrap that getInt applies.
    if (isIntegral()) return static_cast<double>(i_);
    if (kind_ == FLOAT || kind_ == DOUBLE) return d_;
    // Text that does not parse gives 0.0.
    if (kind_ == STRING) return std::strtod(s_.c_str(), nullptr);
    return 0.0;
}
float CDDCommonVariant::getFloat() const { return static_cast<float>(getDouble()); }
bool CDDCommonVariant::getBool() const {
    if (isIntegral()) return i_ != 0;
    if (kind_ == FLOAT || kind_ == DOUBLE) return d_ != 0.0;
    // Only emptiness counts, so the text "0" is true.
    if (kind_ == STRING) return !s_.empty();
    return false;
}
// BOOL prints as 1 or 0 here, unlike describe(); EMPTY and LONG_ARRAY give an empty string.
CStrPP CDDCommonVariant::getString() const {
    char buf[64];
    switch (kind_) {
    case INT: case LONG: case BOOL:
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(i_));
        return CStrPP(buf);
    case UNSIGNED:
        std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(i_));
        return CStrPP(buf);
    case FLOAT: case DOUBLE:
        std::snprintf(buf, sizeof buf, "%g", d_);
        return CStrPP(buf);
    case STRING:
        return CStrPP(s_.c_str());
    default:
        return CStrPP();
    }
}

namespace {
// A number as %g writes it, or with every digit its type has when %g would
// lose one, so that a journal tells two values apart. Not the shortest form
// that reads back: that one writes 999999998 as 9.99999998e+08, and the
// recorded journals keep %g's.
template <class Number>
std::string exactText(Number value) {
    // Precision 6 in general format matches %g's digit count. The short text is read back into the
    // same type and kept only if it restores the exact value; otherwise max_digits10 digits are
    // used (9 for float, 17 for double). For example, the double 1234567 gives 1.23457e+06, which
    // reads back as 1234570, so 1234567 is written instead.
    char buf[64];
    const auto written = [&](int precision) {
        // The string ends where to_chars stopped; 64 bytes cover 17 digits plus sign and exponent.
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision).ptr);
    };
    const std::string brief = written(6);
    Number back{};
    const auto read = std::from_chars(brief.data(), brief.data() + brief.size(), back);
    if (read.ec == std::errc() && back == value) return brief;
    return written(std::numeric_limits<Number>::max_digits10);
}
}  // namespace

// Each text starts with the kind's name. A FLOAT is narrowed to float first so that it gets
// float's digit count rather than double's.
std::string CDDCommonVariant::describe() const {
    switch (kind_) {
    case EMPTY: return "empty";
    case INT: return "int:" + getString().str();
    case UNSIGNED: return "unsigned:" + getString().str();
    case LONG: return "long:" + getString().str();
    case FLOAT: return "float:" + exactText(static_cast<float>(d_));
    case DOUBLE: return "double:" + exactText(d_);
    case BOOL: return std::string("bool:") + (i_ ? "true" : "false");
    case STRING: return "text:\"" + s_ + "\"";
    case LONG_ARRAY: {
        std::string r = "longs:[";
        for (std::size_t k = 0; k < array_.size(); ++k) r += (k ? "," : "") + std::to_string(array_[k]);
        return r + "]";
    }
    }
    // Reached only if kind_ holds a value outside the listed kinds.
    return "?";
}

namespace {
// Both operands are already known to be numeric, so this is true when either side is FLOAT or
// DOUBLE.
bool usesDouble(const CDDCommonVariant& a, const CDDCommonVariant& c) {
    return !a.isIntegral() || !c.isIntegral();
}
// -1, 0, 1, or 2 when the two cannot be ordered.
int order(const CDDCommonVariant& a, const CDDCommonVariant& c) {
    // Integral pairs are compared as int64, so an UNSIGNED 4294967295 ranks above an INT -1
    // instead of both reading as -1. A NaN on either side makes the pair unordered.
    if (a.isNumeric() && c.isNumeric()) {
        if (usesDouble(a, c)) {
            double x = a.getDouble(), y = c.getDouble();
            if (std::isnan(x) || std::isnan(y)) return 2;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        std::int64_t x = a.kind() == CDDCommonVariant::UNSIGNED ? static_cast<std::int64_t>(a.getUnsigned())
                                                               : static_cast<std::int64_t>(a.getInt());
        std::int64_t y = c.kind() == CDDCommonVariant::UNSIGNED ? static_cast<std::int64_t>(c.getUnsigned())
                                                               : static_cast<std::int64_t>(c.getInt());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Texts are ordered byte by byte, as strcmp orders them.
    if (a.kind() == CDDCommonVariant::STRING && c.kind() == CDDCommonVariant::STRING) {
        int r = std::strcmp(a.getString().ptr(), c.getString().ptr());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    // Arrays are either equal or unordered, so < and > are always false between two arrays.
    if (a.kind() == CDDCommonVariant::LONG_ARRAY && c.kind() == CDDCommonVariant::LONG_ARRAY)
        return a.getArray() == c.getArray() ? 0 : 2;
    // Mixed kinds are unordered; for example, the text "5" does not equal the INT 5.
    return 2;
}
}  // namespace

// Equality and ordering come only from order; an unordered pair such as NaN and NaN compares
// unequal.
bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& c) { return order(a, c) == 0; }
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& c) { return !(a == c); }
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& c) { return order(a, c) == 1; }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& c) { return order(a, c) == -1; }

namespace {
// The exact value of an integral kind (an unsigned one above 2^31 included).
std::int64_t integral(const CDDCommonVariant& v) {
    // An UNSIGNED value is widened from uint32, so 4294967295 stays positive.
    return v.kind() == CDDCommonVariant::UNSIGNED ? static_cast<std::int64_t>(v.getUnsigned())
                                                  : static_cast<std::int64_t>(v.getInt());
}
// An integral result as an int where it fits; else as the double nearest to
// it, so that no result wraps around.
CDDCommonVariant integralResult(std::int64_t r) {
    // For example, INT 2147483647 minus INT -1 gives 2147483648, which does not fit an int and
    // becomes the DOUBLE 2147483648.0.
    if (r >= INT32_MIN && r <= INT32_MAX) return CDDCommonVariant(static_cast<int>(r));
    return CDDCommonVariant(static_cast<double>(r));
}
}  // namespace

CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& c) {
    // Non-numeric operands give a default-constructed variant.
    if (!a.isNumeric() || !c.isNumeric()) return CDDCommonVariant();
    if (usesDouble(a, c)) return CDDCommonVariant(a.getDouble() - c.getDouble());
    return integralResult(integral(a) - integral(c));
}
CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& c) {
    if (!a.isNumeric() || !c.isNumeric()) return CDDCommonVariant();
    // Floating division follows IEEE rules, so dividing by 0.0 gives an infinity or NaN rather
    // than an empty result.
    if (usesDouble(a, c)) return CDDCommonVariant(a.getDouble() / c.getDouble());
    // Only an integral divisor of zero is rejected. INT32_MIN divided by -1 gives 2147483648,
    // which integralResult returns as a double.
    if (integral(c) == 0) return CDDCommonVariant();
    return integralResult(integral(a) / integral(c));
}

// ---------------------------------------------------------------------------
// Sets and lists

void CDDDefinitionSet::Insert(const CDDDefinition& d) {
    // Appends without checking for duplicates; the journal line carries the definition's id and
    // quoted name.
    TRACE("CDDDefinitionSet::Insert", d.getID(), quote(d.getName()));
    items_.push_back(d);
}
void CDDDefinitionList::Add(const CDDDefinition& d, std::int32_t pos, std::int32_t pos2) {
    // The placement uses only pos; pos2 appears in the journal line alone.
    TRACE("CDDDefinitionList::Add", d.getID(), quote(d.getName()) + "," + n(pos) + "," + n(pos2));
    insertAt(items_, d, pos);
}

// ---------------------------------------------------------------------------
// Items

void CDDObject::putAttributesAvailable(bool v) {
    TRACE("CDDObject::putAttributesAvailable", traceId(), b(v));
    available_ = v;
}

void CDDClassFlags::putClassInfo(std::int32_t code, bool value) {
    // The journal uses traceName_ as the operation name. An out-of-range code is still journaled
    // but not stored, and getClassInfo reports false for it.
    TRACE(traceName_, -1, n(code) + "," + b(value));
    if (code >= 0 && code < kCount) flags_[code] = value;
}
bool CDDClassFlags::getClassInfo(std::int32_t code) const {
    return code >= 0 && code < kCount && flags_[code];
}
// Codes are returned in ascending order.
std::vector<std::int32_t> CDDClassFlags::setCodes() const {
    std::vector<std::int32_t> r;
    for (int k = 0; k < kCount; ++k)
        if (flags_[k]) r.push_back(k);
    return r;
}

void CDDEnumerator::putValue(std::int32_t v) {
    TRACE("CDDEnumerator::putValue", -1, n(v));
    value_ = v;
}
void CDDEnumerator::putDescription(const CStrPP& t) {
    TRACE("CDDEnumerator::putDescription", -1, quote(t));
    description_ = t;
}
void CDDEnumerator::putHelp(const CStrPP& t) {
    TRACE("CDDEnumerator::putHelp", -1, quote(t));
    help_ = t;
}
void CDDBitEnumerator::putDescription(const CStrPP& t) {
    TRACE("CDDBitEnumerator::putDescription", -1, quote(t));
    description_ = t;
}
void CDDBitEnumerator::putHelp(const CStrPP& t) {
    TRACE("CDDBitEnumerator::putHelp", -1, quote(t));
    help_ = t;
}
void CDDBitEnumerator::putMethod(const CDDDefinition& d) {
    TRACE("CDDBitEnumerator::putMethod", d.getID(), quote(d.getName()));
    method_ = d;
}
void CDDEnumeratorSet::Add(const CDDEnumerator& e) {
    TRACE("CDDEnumeratorSet::Add", -1, n(e.value()));
    items_.push_back(e);
}
void CDDBitEnumeratorSet::Add(const CDDBitEnumerator& e) {
    TRACE("CDDBitEnumeratorSet::Add", -1, n(e.mask()));
    items_.push_back(e);
}

void CDDType::putSize(std::int32_t s) {
    TRACE("CDDType::putSize", -1, n(s));
    size_ = s;
}
void CDDType::putScalingFactor(double f) {
    // The factor is journaled at %g's six significant digits, unlike describe(), so two factors
    // that differ only beyond six digits look the same in the journal.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    TRACE("CDDType::putScalingFactor", -1, buf);
    scaling_ = f;
}
void CDDType::putDisplayFormat(const CStrPP& f) {
    TRACE("CDDType::putDisplayFormat", -1, quote(f));
    displayFormat_ = f;
}
void CDDType::putEditFormat(const CStrPP& f) {
    TRACE("CDDType::putEditFormat", -1, quote(f));
    editFormat_ = f;
}
void CDDType::putMaxRangeNo(std::int32_t r) {
    TRACE("CDDType::putMaxRangeNo", -1, n(r));
    maxRangeNo_ = r;
}
void CDDType::putMinValues(std::int32_t range, const CDDCommonVariant& v) {
    TRACE("CDDType::putMinValues", -1, n(range) + "," + v.describe());
    min_[range] = v;
}
void CDDType::putMaxValues(std::int32_t range, const CDDCommonVariant& v) {
    TRACE("CDDType::putMaxValues", -1, n(range) + "," + v.describe());
    max_[range] = v;
}
void CDDType::putMaxEnumIndex(std::int32_t k) {
    TRACE("CDDType::putMaxEnumIndex", -1, n(k));
    maxEnum_ = k;
}
void CDDType::putMaxBitEnumIndex(std::uint32_t k) {
    // n widens the unsigned value to int64, so 4294967295 is printed as is, not as -1.
    TRACE("CDDType::putMaxBitEnumIndex", -1, n(k));
    maxBitEnum_ = k;
}
void CDDType::putDefaultValue(const CDDCommonVariant& v) {
    TRACE("CDDType::putDefaultValue", -1, v.describe());
    default_ = v;
}

void CDDVariable::putLabel(const CStrPP& t) {
    TRACE("CDDVariable::putLabel", traceId(), quote(t));
    label_ = t;
}
void CDDVariable::putHelp(const CStrPP& t) {
    TRACE("CDDVariable::putHelp", traceId(), quote(t));
    help_ = t;
}
void CDDVariable::setTypeInfo(CDDType* t) {
    // A null type is journaled as "null" and clears the current one.
    TRACE("CDDVariable::setTypeInfo", traceId(), t ? n(t->code()) : "null");
    // reset makes type_ take over t and release the type it held before.
    type_.reset(t);
}
void CDDVariable::putConstantUnit(const CStrPP& t) {
    TRACE("CDDVariable::putConstantUnit", traceId(), quote(t));
    unit_ = t;
}
void CDDVariable::putHandling(std::int32_t type, bool value) {
    TRACE("CDDVariable::putHandling", traceId(), n(type) + "," + b(value));
    // Only DDH_READ and DDH_WRITE change state; any other type is journaled and otherwise ignored.
    if (type == DDH_READ) read_ = value;
    else if (type == DDH_WRITE) write_ = value;
}
void CDDVariable::setPostEditActions(CDDDefinitionList* l) {
    // The journal argument is empty, so list contents never show in the journal; the member takes
    // over l and releases the previous list.
    TRACE("CDDVariable::setPostEditActions", traceId(), "");
    postEdit_.reset(l);
}
void CDDVariable::setPreReadActions(CDDDefinitionList* l) {
    TRACE("CDDVariable::setPreReadActions", traceId(), "");
    preRead_.reset(l);
}
void CDDVariable::setPreWriteActions(CDDDefinitionList* l) {
    TRACE("CDDVariable::setPreWriteActions", traceId(), "");
    preWrite_.reset(l);
}
void CDDVariable::setPostWriteActions(CDDDefinitionList* l) {
    TRACE("CDDVariable::setPostWriteActions", traceId(), "");
    postWrite_.reset(l);
}

void CDDReference::putDefinition(const CDDDefinition& d) {
    TRACE("CDDReference::putDefinition", d.getID(), quote(d.getName()));
    def_ = d;
}
void CDDDataItem::putKind(std::int32_t k) {
    TRACE("CDDDataItem::putKind", -1, n(k));
    kind_ = k;
}
void CDDDataItem::putMask(std::int32_t m) {
    TRACE("CDDDataItem::putMask", -1, n(m));
    mask_ = m;
}
void CDDDataItem::putConstantValue(const CDDCommonVariant& v) {
    TRACE("CDDDataItem::putConstantValue", -1, v.describe());
    constant_ = v;
}
void CDDDataItemList::Add(const CDDDataItem& item, std::int32_t pos, std::int32_t pos2) {
    // The id comes from the definition that the item's reference holds.
    TRACE("CDDDataItemList::Add", item.reference().definition().getID(), n(pos) + "," + n(pos2));
    insertAt(items_, item, pos);
}
void CDDTransaction::setRequest(CDDDataItemList* l) {
    TRACE("CDDTransaction::setRequest", -1, "");
    request_.reset(l);
}
void CDDTransaction::setReply(CDDDataItemList* l) {
    TRACE("CDDTransaction::setReply", -1, "");
    reply_.reset(l);
}
void CDDTransactionSet::Insert(const CDDTransaction& t) {
    TRACE("CDDTransactionSet::Insert", -1, n(t.number()));
    items_.push_back(t);
}

void CDDBlock::putType(std::int32_t t) {
    TRACE("CDDBlock::putType", traceId(), n(t));
    type_ = t;
}
void CDDBlock::putNumber(std::int32_t v) {
    TRACE("CDDBlock::putNumber", traceId(), n(v));
    number_ = v;
}
void CDDBlock::putBlockKind(std::int32_t k) {
    TRACE("CDDBlock::putBlockKind", traceId(), n(k));
    blockKind_ = k;
}
void CDDBlock::putLabel(const CStrPP& t) {
    TRACE("CDDBlock::putLabel", traceId(), quote(t));
    label_ = t;
}

void CDDCommand::putBlock(const CDDBlock& blk) {
    TRACE("CDDCommand::putBlock", traceId(), quote(blk.getcDefinition()->getName()));
    // The block is copied into a new object owned by block_, so later changes to blk do not reach
    // the command.
    block_.reset(new CDDBlock(blk));
}
void CDDCommand::setIndex(CDDIndex* i) {
    // A null index is journaled as "null".
    TRACE("CDDCommand::setIndex", traceId(), i ? n(i->index()) : "null");
    index_.reset(i);
}
void CDDCommand::putOperation(std::int32_t op) {
    TRACE("CDDCommand::putOperation", traceId(), n(op));
    operation_ = op;
}
void CDDCommand::setTransactionSet(CDDTransactionSet* s) {
    TRACE("CDDCommand::setTransactionSet", traceId(), "");
    transactions_.reset(s);
}

void CDDMenuItem::putDefinition(const CDDDefinition& d) {
    TRACE("CDDMenuItem::putDefinition", d.getID(), quote(d.getName()));
    def_ = d;
}
void CDDMenuItem::putDescription(const CStrPP& t) {
    TRACE("CDDMenuItem::putDescription", -1, quote(t));
    description_ = t;
}
void CDDMenuItem::putHelp(const CStrPP& t) {
    TRACE("CDDMenuItem::putHelp", -1, quote(t));
    help_ = t;
}
void CDDMenuItem::putQualification(std::int32_t q, bool v) {
    TRACE("CDDMenuItem::putQualification", -1, n(q) + "," + b(v));
    qual_[q] = v;
}
void CDDMenuItemList::Add(const CDDMenuItem& item, std::int32_t pos, std::int32_t pos2) {
    TRACE("CDDMenuItemList::Add", item.definition().getID(),
          quote(item.definition().getName()) + "," + n(pos) + "," + n(pos2));
    insertAt(items_, item, pos);
}

void CDDMenu::putAccess(std::int32_t a) {
    TRACE("CDDMenu::putAccess", traceId(), n(a));
    access_ = a;
}
void CDDMenu::putLabel(const CStrPP& t) {
    TRACE("CDDMenu::putLabel", traceId(), quote(t));
    label_ = t;
}
void CDDMenu::putHelp(const CStrPP& t) {
    TRACE("CDDMenu::putHelp", traceId(), quote(t));
    help_ = t;
}
void CDDMenu::setMenuItems(CDDMenuItemList* l) {
    TRACE("CDDMenu::setMenuItems", traceId(), "");
    items_.reset(l);
}
void CDDMenu::setPreReadActions(CDDDefinitionList* l) {
    TRACE("CDDMenu::setPreReadActions", traceId(), "");
    preRead_.reset(l);
}
void CDDMenu::setPreWriteActions(CDDDefinitionList* l) {
    TRACE("CDDMenu::setPreWriteActions", traceId(), "");
    preWrite_.reset(l);
}
void CDDMenu::setPostWriteActions(CDDDefinitionList* l) {
    TRACE("CDDMenu::setPostWriteActions", traceId(), "");
    postWrite_.reset(l);
}

void CDDMethod::putAccess(std::int32_t a) {
    TRACE("CDDMethod::putAccess", traceId(), n(a));
    access_ = a;
}
void CDDMethod::putLabel(const CStrPP& t) {
    TRACE("CDDMethod::putLabel", traceId(), quote(t));
    label_ = t;
}
void CDDMethod::putHelp(const CStrPP& t) {
    TRACE("CDDMethod::putHelp", traceId(), quote(t));
    help_ = t;
}
void CDDMethod::putValidity(bool v) {
    TRACE("CDDMethod::putValidity", traceId(), b(v));
    validity_ = v;
}

void CDDMember::putDefinition(const CDDDefinition& d) {
    TRACE("CDDMember::putDefinition", d.getID(), quote(d.getName()));
    def_ = d;
}
void CDDMember::putDescription(const CStrPP& t) {
    TRACE("CDDMember::putDescription", -1, quote(t));
    description_ = t;
}
void CDDMember::putHelp(const CStrPP& t) {
    TRACE("CDDMember::putHelp", -1, quote(t));
    help_ = t;
}
// Appends even when a member with the same name exists; getItem then finds only the first.
void CDDMemberSet::Add(const CDDMember& m) {
    TRACE("CDDMemberSet::Add", m.definition().getID(), quote(m.getName()));
    items_.push_back(m);
}
// Returns the first member whose name equals name, or null when none does; the pointer refers into
// items_.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& m : items_)
        if (m.getName() == name) return &m;
    return nullptr;
}
void CDDCollection::putLabel(const CStrPP& t) {
    TRACE("CDDCollection::putLabel", traceId(), quote(t));
    label_ = t;
}
void CDDCollection::setMemberSet(CDDMemberSet* s) {
    TRACE("CDDCollection::setMemberSet", traceId(), "");
    members_.reset(s);
}

void CDDUnit::putUnit(const CDDDefinition& d) {
    TRACE("CDDUnit::putUnit", traceId(), quote(d.getName()));
    unit_ = d;
}
void CDDUnit::setReread(CDDVariableDefinitionSet* s) {
    TRACE("CDDUnit::setReread", traceId(), "");
    reread_.reset(s);
}
void CDDRefresh::setReread(CDDVariableDefinitionSet* s) {
    TRACE("CDDRefresh::setReread", traceId(), "");
    reread_.reset(s);
}
void CDDRefresh::setChanged(CDDVariableDefinitionSet* s) {
    TRACE("CDDRefresh::setChanged", traceId(), "");
    changed_.reset(s);
}

// Pairs are kept in insertion order, and repeated names are allowed.
void CVBCollection::Add(const CStrPP& name, const CDDCommonVariant& value) {
    TRACE("CVBCollection::Add", -1, quote(name) + "," + value.describe());
    items_.emplace_back(name, value);
}

// The caller owns the returned object. An unknown kind gives null, and blocks are built with
// DDBK_STANDARD.
CDDObject* newItemObject(const CDDDefinition& def) {
    switch (def.getKind()) {
    case DDO_VARIABLE: return new CDDVariable(def);
    case DDO_COMMAND: return new CDDCommand(def);
    case DDO_MENU: return new CDDMenu(def);
    case DDO_METHOD: return new CDDMethod(def);
    case DDO_COLLECTION: return new CDDCollection(def);
    case DDO_UNIT: return new CDDUnit(def);
    case DDO_REFRESH: return new CDDRefresh(def);
    case DDO_BLOCK: return new CDDBlock(def, DDBK_STANDARD);
    default: return nullptr;
    }
}
