// Device-description object model.
//
// Our own implementation of the item classes, the value variant and the text
// type that the attribute-calculation module fills and the host reads.
// Ownership rules, used everywhere:
//   - set...(T*)            takes the object over and deletes what it replaces;
//   - Add / Insert / put...(const T&) copy their argument;
//   - get...() lends a pointer; text getters return CStrPP by value.
// Every class derives from CDDPersistent, which counts live objects so that a
// test can prove that nothing was leaked or deleted twice.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ddtrace.h"

// ---------------------------------------------------------------------------
// Enumerations (values as the device description uses them)

enum enumDDObjectKind : std::int32_t {
    // DDO_NONE is the kind an empty CDDDefinition carries by default, so it marks "no item". The
    // numbers are fixed values, not a dense range: 14, 16 and 17 name no kind here.
    DDO_NONE = -1,
    DDO_VARIABLE = 0,
    DDO_COMMAND = 1,
    DDO_MENU = 2,
    DDO_EDIT_DISPLAY = 3,
    DDO_METHOD = 4,
    DDO_REFRESH = 5,
    DDO_UNIT = 6,
    DDO_WAO = 7,
    DDO_ARRAY = 8,
    DDO_COLLECTION = 9,
    DDO_ITEM_ARRAY = 10,
    DDO_CONNECTION = 11,
    DDO_BLOCK = 12,
    DDO_RECORD = 13,
    DDO_VAR_LIST = 15,
    DDO_RESP_CODES = 18,
};

// The type code a CDDType is built with and keeps for its whole life; its only setter-free field.
enum enumDDVariableType : std::int32_t {
    DDV_FLOAT = 0,
    DDV_INTEGER = 2,
    DDV_UNSIGNED = 3,
    DDV_ENUMERATED = 4,
    DDV_BIT_ENUMERATED = 5,
    DDV_STRING = 7,
    DDV_TIME_STAMP = 18,
};

enum enumDDVariableHandlingType : std::int32_t { DDH_WRITE = 0, DDH_READ = 1 };
// Menu and method rows pass one of these two values as their access.
enum enumDDAccessType : std::int32_t { DDA_ONLINE = 0, DDA_OFFLINE = 1 };
enum enumDDCommandOperationType : std::int32_t { DDC_READ = 2, DDC_WRITE = 3 };
enum enumDDDataItemType : std::int32_t { DDD_CONSTANT = 0, DDD_REFERENCE = 1 };
enum enumDDBlockType : std::int32_t { DDB_PHYSICAL = 0, DDB_TRANSDUCER = 1, DDB_FUNCTION = 2 };
enum enumDDBlockKind : std::int32_t { DDBK_STANDARD = 0 };
enum enumDDMenuItemQualificationType : std::int32_t { DDQ_QUALIFIED = 1 };
using enumDDVariableClassType = std::int32_t;  // 0..18
using enumDDMethodClass = std::int32_t;        // 0..18

// ---------------------------------------------------------------------------
// Text

class OBJMODEL_API CStrPP {
public:
    // Gives the empty text; Length() is then 0.
    CStrPP() = default;
    // Being implicit lets a literal be passed wherever a const CStrPP& is expected, as in
    // putLabel("Offline").
    CStrPP(const char* text);  // NOLINT: implicit, as texts are passed as literals
    CStrPP(const CStrPP&) = default;
    CStrPP& operator=(const CStrPP&) = default;

    void AddStr(const char* text);
    void AddStr(const CStrPP& text);
    // Takes the first n characters. For "abcd", Left(2) gives "ab", Left(0) and Left(-1) give the
    // empty text, and Left(9) gives "abcd".
    CStrPP Left(std::int32_t n) const;               // n <= 0: empty; n > length: whole
    std::int32_t FindLast(const char* what) const;   // -1 when absent, null or empty
    std::int32_t FindLast(char c) const;
    std::int32_t Length() const { return static_cast<std::int32_t>(s_.size()); }
    // The pointer belongs to the internal std::string, so it stays valid only until this text is
    // changed or destroyed.
    const char* ptr() const { return s_.c_str(); }
    void assignText(const char* text);
    // Copies the other text's characters; the copy is independent of its source afterwards.
    void assignString(const CStrPP& text) { s_ = text.s_; }
    static std::int32_t strCompare(const char* a, const char* b);  // 0 when equal

    const std::string& str() const { return s_; }
    // Compares the stored bytes exactly, with no case folding and no language-aware comparison.
    bool operator==(const CStrPP& o) const { return s_ == o.s_; }
    bool operator!=(const CStrPP& o) const { return s_ != o.s_; }

private:
    std::string s_;
};

// ---------------------------------------------------------------------------
// Base of every object of the library

class OBJMODEL_API CDDPersistent {
public:
    // Each constructed object, copies included, counts towards liveObjects().
    CDDPersistent();
    CDDPersistent(const CDDPersistent&);
    // Assignment creates no object, so it leaves the count alone and copies nothing at this level;
    // derived classes copy their own fields.
    CDDPersistent& operator=(const CDDPersistent&) { return *this; }
    // Virtual so that deleting an item through a CDDObject* or CDDPersistent*, as clone() returns,
    // runs the derived destructor and keeps the live count exact.
    virtual ~CDDPersistent();
    // Objects of this library alive in the process right now.
    static std::int64_t liveObjects();
};

// Deep-copying owner used for the parts an object holds by pointer.
template <class T>
class Owned {
public:
    // Holds a T by pointer but copies it deeply, so objects that own parts this way can keep
    // defaulted copy operations and still clone correctly.
    Owned() = default;
    // A copy gets a freshly allocated T copied from the source's part, so two owners never share
    // one part. A null part stays null.
    Owned(const Owned& o) : p_(o.p_ ? new T(*o.p_) : nullptr) {}
    Owned& operator=(const Owned& o) {
        // Self-assignment is skipped, so the part is neither reallocated nor copied onto itself;
        // otherwise the old part is deleted and replaced by a copy.
        if (this != &o) p_.reset(o.p_ ? new T(*o.p_) : nullptr);
        return *this;
    }
    // Takes over p and deletes the part it replaces. This is how the set...(T*) methods keep the
    // ownership rule.
    void reset(T* p) { p_.reset(p); }
    // Lends the pointer; ownership stays here, and the pointer dies with this owner or the next
    // reset.
    T* get() const { return p_.get(); }
    explicit operator bool() const { return p_ != nullptr; }
private:
    // Because Owned declares its own copy operations, the compiler provides no move operations, so
    // moving an Owned copies its part.
    std::unique_ptr<T> p_;
};

// ---------------------------------------------------------------------------
// Value variant

class OBJMODEL_API CDDCommonVariant : public CDDPersistent {
public:
    // Tells which member field holds the value; EMPTY means none does.
    enum Kind { EMPTY, INT, UNSIGNED, LONG, FLOAT, DOUBLE, BOOL, STRING, LONG_ARRAY };

    CDDCommonVariant() = default;
    CDDCommonVariant(int v);           // NOLINT
    CDDCommonVariant(unsigned v);      // NOLINT
    // A separate constructor for long keeps long values distinguishable from int ones, so they can
    // be given the LONG kind.
    CDDCommonVariant(long v);          // NOLINT
    CDDCommonVariant(float v);         // NOLINT
    CDDCommonVariant(double v);        // NOLINT
    CDDCommonVariant(bool v);          // NOLINT
    CDDCommonVariant(const char* v);   // NOLINT: null gives the empty text
    // An array of 32-bit longs (item ids) with its length.
    CDDCommonVariant(const std::int32_t* values, std::int32_t count);
    // The device description's 32-bit long.
    static CDDCommonVariant fromLong(std::int32_t v);

    CDDCommonVariant(const CDDCommonVariant&) = default;
    CDDCommonVariant& operator=(const CDDCommonVariant&) = default;

    Kind kind() const { return kind_; }
    bool isNumeric() const;
    bool isIntegral() const;
    std::int32_t getInt() const;
    std::int32_t getLong() const;
    std::uint32_t getUnsigned() const;
    double getDouble() const;
    float getFloat() const;
    bool getBool() const;
    CStrPP getString() const;
    const std::vector<std::int32_t>& getArray() const { return array_; }
    // Kind and value as text, for journals and dumps: "int:1", "text:\"a\"".
    std::string describe() const;

private:
    // The comparison and arithmetic operators are friends so they can read kind_ and the raw
    // fields directly.
    friend OBJMODEL_API bool operator==(const CDDCommonVariant&, const CDDCommonVariant&);
    friend OBJMODEL_API bool operator>(const CDDCommonVariant&, const CDDCommonVariant&);
    friend OBJMODEL_API bool operator<(const CDDCommonVariant&, const CDDCommonVariant&);
    friend OBJMODEL_API CDDCommonVariant operator-(const CDDCommonVariant&, const CDDCommonVariant&);
    friend OBJMODEL_API CDDCommonVariant operator/(const CDDCommonVariant&, const CDDCommonVariant&);
    // A default-made variant is EMPTY, and by the comparison rules it equals nothing, not even
    // another empty variant.
    Kind kind_ = EMPTY;
    // Held in 64 bits so that both a signed and an unsigned 32-bit value fit without loss.
    std::int64_t i_ = 0;  // INT, UNSIGNED, LONG, BOOL
    // A FLOAT value is held widened to double here.
    double d_ = 0.0;      // FLOAT, DOUBLE
    std::string s_;       // STRING
    std::vector<std::int32_t> array_;  // LONG_ARRAY
};

// Numeric across the integer, unsigned, long, bool, float and double kinds;
// texts compare as texts; anything else (empty, mixed) is unequal and
// neither greater nor less.
OBJMODEL_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
OBJMODEL_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
// For mixed or empty operands both comparisons are false. For example, an empty variant against
// int 1 gives neither < nor >, and == is false too, so !(a < b) does not mean a >= b.
OBJMODEL_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
OBJMODEL_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
// Any floating operand makes the operation a double one (floats are widened,
// so two large floats give a finite difference). Integral operands are taken
// exactly and give an int, or a double where the result leaves the int range,
// never a wrapped value. An integral division by zero or a non-numeric
// operand gives the empty value.
OBJMODEL_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
// A subtraction worked through the rule above: int 2147483647 minus int -1 is 2147483648, which is
// outside the int range, so the result is a double. For division, int 5 / int 0 gives the empty
// value, and float 1.5 / int 2 is computed in double and gives 0.75.
OBJMODEL_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);

// A variant carrying a name. The value is copied into the base part, so later changes to the
// source variant do not reach it.
class OBJMODEL_API CDDNamedVariant : public CDDCommonVariant {
public:
    CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value)
        : CDDCommonVariant(value), name_(name) {}
    CStrPP getName() const { return name_; }
private:
    CStrPP name_;
};

class OBJMODEL_API CDDNamedVariantList : public CDDPersistent {
public:
    // Appends a copy, so repeats are kept in call order. Adding may move the vector's storage,
    // which invalidates a pointer got earlier from getBegin().
    void Add(const CDDNamedVariant& v) { items_.push_back(v); }
    // The first parameter, or null for an empty list.
    CDDNamedVariant* getBegin() { return items_.empty() ? nullptr : &items_.front(); }
    std::size_t size() const { return items_.size(); }
private:
    std::vector<CDDNamedVariant> items_;
};

// ---------------------------------------------------------------------------
// Identity of an item

class OBJMODEL_API CDDDefinition : public CDDPersistent {
public:
    CDDDefinition() = default;  // empty: no item (id -1, no name)
    // The name is held as a copy; id and kind are fixed for the definition's life.
    CDDDefinition(std::int32_t id, const CStrPP& name, enumDDObjectKind kind)
        : id_(id), name_(name), kind_(kind) {}
    std::int32_t getID() const { return id_; }
    CStrPP getName() const { return name_; }
    enumDDObjectKind getKind() const { return kind_; }
    // The host attaches a method's named parameters to its definition.
    CDDNamedVariantList* getNamedParameters() const { return &params_; }
private:
    std::int32_t id_ = -1;
    CStrPP name_;
    enumDDObjectKind kind_ = DDO_NONE;
    // Mutable so that getNamedParameters can hand out a writable list even from a const
    // definition, such as the one getcDefinition() returns. Copying a definition copies its
    // parameters with it.
    mutable CDDNamedVariantList params_;
};

// A list of definitions kept in order, repeats allowed.
class OBJMODEL_API CDDDefinitionSet : public CDDPersistent {
public:
    // Appends a copy; repeats are kept and the order of calls is preserved.
    void Insert(const CDDDefinition& d);
    const std::vector<CDDDefinition>& items() const { return items_; }
private:
    std::vector<CDDDefinition> items_;
};

// Adds nothing to CDDDefinitionSet; a distinct type that the unit and refresh objects require for
// their variable sets.
class OBJMODEL_API CDDVariableDefinitionSet : public CDDDefinitionSet {};

class OBJMODEL_API CDDDefinitionList : public CDDPersistent {
public:
    // Position -1 appends; a position inside the list inserts before it.
    void Add(const CDDDefinition& d, std::int32_t pos, std::int32_t pos2);
    const std::vector<CDDDefinition>& items() const { return items_; }
private:
    std::vector<CDDDefinition> items_;
};

// Pairs a transaction number with its own copy of the command's definition.
class OBJMODEL_API CDDTransactionRef : public CDDPersistent {
public:
    CDDTransactionRef(std::int32_t number, const CDDDefinition& command)
        : number_(number), command_(command) {}
    std::int32_t number() const { return number_; }
    const CDDDefinition& command() const { return command_; }
private:
    std::int32_t number_;
    CDDDefinition command_;
};

// ---------------------------------------------------------------------------
// Items

class OBJMODEL_API CDDObject : public CDDPersistent {
public:
    // The object keeps its own copy of the definition; kind() is read from it, so an object's kind
    // is fixed by the definition it is built with.
    explicit CDDObject(const CDDDefinition& def) : def_(def) {}
    // Each concrete item returns a new object of its own class. The caller owns it, and because
    // parts are held through Owned, the clone shares no part with the original.
    virtual CDDObject* clone() const = 0;
    const CDDDefinition* getcDefinition() const { return &def_; }
    // Both getters point into this object, so the pointer is valid only while the object lives.
    CDDDefinition* getDefinition() { return &def_; }
    // Attributes count as unavailable until this is called with true.
    void putAttributesAvailable(bool v);
    bool attributesAvailable() const { return available_; }
    enumDDObjectKind kind() const { return def_.getKind(); }
protected:
    // The id that journal entries carry for this object; an empty definition gives -1, the
    // journal's "no item".
    std::int32_t traceId() const { return def_.getID(); }
private:
    CDDDefinition def_;
    bool available_ = false;
};

// Class flags 0..18 of a variable or a method.
class OBJMODEL_API CDDClassFlags : public CDDPersistent {
public:
    // Nineteen flags, for codes 0 to 18.
    static constexpr int kCount = 19;
    // Only the pointer is kept, so the text must outlive the object. The two subclasses pass
    // string literals, which do.
    explicit CDDClassFlags(const char* traceName) : traceName_(traceName) {}
    void putClassInfo(std::int32_t code, bool value);  // codes outside 0..18 are ignored
    bool getClassInfo(std::int32_t code) const;
    std::vector<std::int32_t> setCodes() const;
private:
    const char* traceName_;
    // All flags start false.
    bool flags_[kCount] = {};
};

class OBJMODEL_API CDDVariableClass : public CDDClassFlags {
public:
    // Passes the operation name the journal records for this class's putClassInfo calls;
    // CDDMethodClass below passes its own.
    CDDVariableClass() : CDDClassFlags("CDDVariableClass::putClassInfo") {}
};

class OBJMODEL_API CDDMethodClass : public CDDClassFlags {
public:
    CDDMethodClass() : CDDClassFlags("CDDMethodClass::putClassInfo") {}
};

class OBJMODEL_API CDDEnumerator : public CDDPersistent {
public:
    // The value defaults to 0 until this is called.
    void putValue(std::int32_t v);
    void putDescription(const CStrPP& t);
    void putHelp(const CStrPP& t);
    std::int32_t value() const { return value_; }
    const CStrPP& description() const { return description_; }
    const CStrPP& help() const { return help_; }
private:
    std::int32_t value_ = 0;
    CStrPP description_, help_;
};

class OBJMODEL_API CDDBitEnumerator : public CDDPersistent {
public:
    // The mask is fixed at construction and has no setter.
    explicit CDDBitEnumerator(std::uint32_t mask) : mask_(mask) {}
    void putDescription(const CStrPP& t);
    void putHelp(const CStrPP& t);
    void putMethod(const CDDDefinition& d);
    std::uint32_t mask() const { return mask_; }
    const CStrPP& description() const { return description_; }
    const CStrPP& help() const { return help_; }
    const CDDDefinition& method() const { return method_; }
private:
    std::uint32_t mask_;
    CStrPP description_, help_;
    // Holds an empty definition (id -1, kind DDO_NONE) until putMethod is called.
    CDDDefinition method_;
};

class OBJMODEL_API CDDEnumeratorSet : public CDDPersistent {
public:
    void Add(const CDDEnumerator& e);
    const std::vector<CDDEnumerator>& items() const { return items_; }
private:
    std::vector<CDDEnumerator> items_;
};

class OBJMODEL_API CDDBitEnumeratorSet : public CDDPersistent {
public:
    void Add(const CDDBitEnumerator& e);
    const std::vector<CDDBitEnumerator>& items() const { return items_; }
private:
    std::vector<CDDBitEnumerator> items_;
};

// Apart from the code, each attribute stays unset (nullopt, or an empty map or set) until its put
// method is called, so a reader can tell "never given" from a zero value.
class OBJMODEL_API CDDType : public CDDPersistent {
public:
    explicit CDDType(enumDDVariableType code) : code_(code) {}
    void putSize(std::int32_t size);
    void putScalingFactor(double f);
    void putDisplayFormat(const CStrPP& f);
    void putEditFormat(const CStrPP& f);
    void putMaxRangeNo(std::int32_t n);
    // Minimum and maximum values are keyed by range number in maps, so ranges can be given in any
    // order; the count of ranges is kept separately by putMaxRangeNo.
    void putMinValues(std::int32_t range, const CDDCommonVariant& v);
    void putMaxValues(std::int32_t range, const CDDCommonVariant& v);
    void putMaxEnumIndex(std::int32_t k);
    void putMaxBitEnumIndex(std::uint32_t k);
    void putDefaultValue(const CDDCommonVariant& v);
    // Both getters lend the sets held inside the type, so they live exactly as long as the type
    // does.
    CDDEnumeratorSet* getEnumeratorSet() { return &enums_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnums_; }

    enumDDVariableType code() const { return code_; }
    const std::optional<std::int32_t>& size() const { return size_; }
    const std::optional<double>& scalingFactor() const { return scaling_; }
    const std::optional<CStrPP>& displayFormat() const { return displayFormat_; }
    const std::optional<CStrPP>& editFormat() const { return editFormat_; }
    const std::optional<std::int32_t>& maxRangeNo() const { return maxRangeNo_; }
    const std::map<std::int32_t, CDDCommonVariant>& minValues() const { return min_; }
    const std::map<std::int32_t, CDDCommonVariant>& maxValues() const { return max_; }
    const std::optional<std::int32_t>& maxEnumIndex() const { return maxEnum_; }
    const std::optional<std::uint32_t>& maxBitEnumIndex() const { return maxBitEnum_; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return default_; }
    const CDDEnumeratorSet& enumerators() const { return enums_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnums_; }

private:
    enumDDVariableType code_;
    std::optional<std::int32_t> size_;
    std::optional<double> scaling_;
    std::optional<CStrPP> displayFormat_, editFormat_;
    std::optional<std::int32_t> maxRangeNo_;
    std::map<std::int32_t, CDDCommonVariant> min_, max_;
    std::optional<std::int32_t> maxEnum_;
    std::optional<std::uint32_t> maxBitEnum_;
    std::optional<CDDCommonVariant> default_;
    CDDEnumeratorSet enums_;
    CDDBitEnumeratorSet bitEnums_;
};

class OBJMODEL_API CDDVariable : public CDDObject {
public:
    explicit CDDVariable(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDVariable(*this); }
    void putLabel(const CStrPP& t);
    void putHelp(const CStrPP& t);
    CDDVariableClass* getClass() { return &class_; }
    // Takes the type over and deletes the previous one. getTypeInfo() and type() return null until
    // a type is set.
    void setTypeInfo(CDDType* t);
    CDDType* getTypeInfo() { return type_.get(); }
    void putConstantUnit(const CStrPP& t);
    void putHandling(std::int32_t type, bool value);
    // The four action lists follow the same rule: each setter takes its list over, and each getter
    // returns null until a list is set.
    void setPostEditActions(CDDDefinitionList* l);
    void setPreReadActions(CDDDefinitionList* l);
    void setPreWriteActions(CDDDefinitionList* l);
    void setPostWriteActions(CDDDefinitionList* l);

    // An empty optional means the attribute was never put, as distinct from being put with empty
    // text.
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDVariableClass& classes() const { return class_; }
    const CDDType* type() const { return type_.get(); }
    const std::optional<CStrPP>& constantUnit() const { return unit_; }
    const std::optional<bool>& readable() const { return read_; }
    const std::optional<bool>& writable() const { return write_; }
    const CDDDefinitionList* postEditActions() const { return postEdit_.get(); }
    const CDDDefinitionList* preReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* preWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* postWriteActions() const { return postWrite_.get(); }

private:
    std::optional<CStrPP> label_, help_, unit_;
    CDDVariableClass class_;
    // Held through Owned, so clone() gives the copy its own type and action lists.
    Owned<CDDType> type_;
    std::optional<bool> read_, write_;
    Owned<CDDDefinitionList> postEdit_, preRead_, preWrite_, postWrite_;
};

class OBJMODEL_API CDDIndex : public CDDPersistent {
public:
    // The index is fixed at construction.
    explicit CDDIndex(std::int32_t index) : index_(index) {}
    std::int32_t index() const { return index_; }
private:
    std::int32_t index_;
};

class OBJMODEL_API CDDReference : public CDDPersistent {
public:
    // Copies the definition it is given.
    void putDefinition(const CDDDefinition& d);
    const CDDDefinition& definition() const { return def_; }
private:
    CDDDefinition def_;
};

class OBJMODEL_API CDDDataItem : public CDDPersistent {
public:
    // Kind, mask and constant value stay unset until put; the reference starts out as an empty
    // definition.
    void putKind(std::int32_t kind);
    CDDReference* getReference() { return &ref_; }
    void putMask(std::int32_t mask);
    void putConstantValue(const CDDCommonVariant& v);
    const std::optional<std::int32_t>& kind() const { return kind_; }
    const CDDReference& reference() const { return ref_; }
    const std::optional<std::int32_t>& mask() const { return mask_; }
    const std::optional<CDDCommonVariant>& constantValue() const { return constant_; }
private:
    std::optional<std::int32_t> kind_, mask_;
    CDDReference ref_;
    std::optional<CDDCommonVariant> constant_;
};

class OBJMODEL_API CDDDataItemList : public CDDPersistent {
public:
    void Add(const CDDDataItem& item, std::int32_t pos, std::int32_t pos2);
    const std::vector<CDDDataItem>& items() const { return items_; }
private:
    std::vector<CDDDataItem> items_;
};

class OBJMODEL_API CDDTransaction : public CDDPersistent {
public:
    // The number is fixed at construction; the request and reply lists are null until set, and
    // each setter takes its list over.
    explicit CDDTransaction(std::int32_t number) : number_(number) {}
    void setRequest(CDDDataItemList* l);
    void setReply(CDDDataItemList* l);
    CDDDataItemList* getRequest() { return request_.get(); }
    CDDDataItemList* getReply() { return reply_.get(); }
    std::int32_t number() const { return number_; }
    const CDDDataItemList* request() const { return request_.get(); }
    const CDDDataItemList* reply() const { return reply_.get(); }
private:
    std::int32_t number_;
    Owned<CDDDataItemList> request_, reply_;
};

class OBJMODEL_API CDDTransactionSet : public CDDPersistent {
public:
    void Insert(const CDDTransaction& t);
    const std::vector<CDDTransaction>& items() const { return items_; }
private:
    std::vector<CDDTransaction> items_;
};

class OBJMODEL_API CDDBlock : public CDDObject {
public:
    // blockKind_ is always set, at construction or later by putBlockKind, while type, number and
    // label stay unset until put.
    CDDBlock(const CDDDefinition& def, enumDDBlockKind kind) : CDDObject(def), blockKind_(kind) {}
    CDDObject* clone() const override { return new CDDBlock(*this); }
    void putType(std::int32_t t);
    void putNumber(std::int32_t n);
    void putBlockKind(std::int32_t k);
    void putLabel(const CStrPP& t);
    const std::optional<std::int32_t>& type() const { return type_; }
    const std::optional<std::int32_t>& number() const { return number_; }
    std::int32_t blockKind() const { return blockKind_; }
    const std::optional<CStrPP>& label() const { return label_; }
private:
    std::optional<std::int32_t> type_, number_;
    std::int32_t blockKind_;
    std::optional<CStrPP> label_;
};

class OBJMODEL_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDCommand(*this); }
    // Keeps its own copy of the block; changes to the caller's block afterwards do not reach the
    // command.
    void putBlock(const CDDBlock& b);
    // Takes the index over and deletes the previous one, as setTransactionSet does for its set.
    void setIndex(CDDIndex* i);
    void putOperation(std::int32_t op);
    void setTransactionSet(CDDTransactionSet* s);
    CDDTransactionSet* getTransactionSet() { return transactions_.get(); }
    const CDDBlock* block() const { return block_.get(); }
    const CDDIndex* index() const { return index_.get(); }
    const std::optional<std::int32_t>& operation() const { return operation_; }
    const CDDTransactionSet* transactions() const { return transactions_.get(); }
private:
    Owned<CDDBlock> block_;
    Owned<CDDIndex> index_;
    std::optional<std::int32_t> operation_;
    Owned<CDDTransactionSet> transactions_;
};

class OBJMODEL_API CDDMenuItem : public CDDPersistent {
public:
    CDDMenuItem() = default;
    // The default constructor leaves the item with an empty definition.
    explicit CDDMenuItem(const CDDDefinition& def) : def_(def) {}
    void putDefinition(const CDDDefinition& d);
    void putDescription(const CStrPP& t);
    void putHelp(const CStrPP& t);
    void putQualification(std::int32_t q, bool v);
    const CDDDefinition& definition() const { return def_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }
    // The qualifications are a map from code to flag, so each code has at most one entry;
    // DDQ_QUALIFIED is code 1.
    const std::map<std::int32_t, bool>& qualifications() const { return qual_; }
private:
    CDDDefinition def_;
    std::optional<CStrPP> description_, help_;
    std::map<std::int32_t, bool> qual_;
};

class OBJMODEL_API CDDMenuItemList : public CDDPersistent {
public:
    void Add(const CDDMenuItem& item, std::int32_t pos, std::int32_t pos2);
    const std::vector<CDDMenuItem>& items() const { return items_; }
private:
    std::vector<CDDMenuItem> items_;
};

class OBJMODEL_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDMenu(*this); }
    void putAccess(std::int32_t a);
    void putLabel(const CStrPP& t);
    void putHelp(const CStrPP& t);
    void setMenuItems(CDDMenuItemList* l);
    // Null until setMenuItems hands over a list; the list is then owned and deep-copied with the
    // menu.
    CDDMenuItemList* getMenuItems() { return items_.get(); }
    void setPreReadActions(CDDDefinitionList* l);
    void setPreWriteActions(CDDDefinitionList* l);
    void setPostWriteActions(CDDDefinitionList* l);
    const std::optional<std::int32_t>& access() const { return access_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDMenuItemList* items() const { return items_.get(); }
    const CDDDefinitionList* preReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* preWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* postWriteActions() const { return postWrite_.get(); }
private:
    std::optional<std::int32_t> access_;
    std::optional<CStrPP> label_, help_;
    Owned<CDDMenuItemList> items_;
    Owned<CDDDefinitionList> preRead_, preWrite_, postWrite_;
};

class OBJMODEL_API CDDMethod : public CDDObject {
public:
    // Access, label, help and validity stay unset until put, and all class flags start false.
    explicit CDDMethod(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDMethod(*this); }
    void putAccess(std::int32_t a);
    void putLabel(const CStrPP& t);
    void putHelp(const CStrPP& t);
    void putValidity(bool v);
    CDDMethodClass* getClass() { return &class_; }
    const std::optional<std::int32_t>& access() const { return access_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const std::optional<bool>& validity() const { return validity_; }
    const CDDMethodClass& classes() const { return class_; }
private:
    std::optional<std::int32_t> access_;
    std::optional<CStrPP> label_, help_;
    std::optional<bool> validity_;
    CDDMethodClass class_;
};

class OBJMODEL_API CDDMember : public CDDPersistent {
public:
    // The name is fixed at construction. The parameter is taken by value and moved in, so a passed
    // temporary is not copied twice.
    explicit CDDMember(CStrPP name) : name_(std::move(name)) {}
    void putDefinition(const CDDDefinition& d);
    void putDescription(const CStrPP& t);
    void putHelp(const CStrPP& t);
    // The three text getters return copies.
    CStrPP getDescription() const { return description_; }
    CStrPP getHelp() const { return help_; }
    CStrPP getName() const { return name_; }
    const CDDDefinition& definition() const { return def_; }
private:
    CStrPP name_, description_, help_;
    CDDDefinition def_;
};

class OBJMODEL_API CDDMemberSet : public CDDPersistent {
public:
    // Appends a copy. Later additions may move the vector's storage and invalidate a pointer
    // returned earlier by getItem.
    void Add(const CDDMember& m);
    // The member of that name, or null when the set has none.
    CDDMember* getItem(const CStrPP& name);
    const std::vector<CDDMember>& items() const { return items_; }
private:
    std::vector<CDDMember> items_;
};

class OBJMODEL_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDCollection(*this); }
    void putLabel(const CStrPP& t);
    void setMemberSet(CDDMemberSet* s);
    // Null until setMemberSet hands over a set.
    CDDMemberSet* getMemberSet() { return members_.get(); }
    const std::optional<CStrPP>& label() const { return label_; }
    const CDDMemberSet* members() const { return members_.get(); }
private:
    std::optional<CStrPP> label_;
    Owned<CDDMemberSet> members_;
};

class OBJMODEL_API CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDUnit(*this); }
    void putUnit(const CDDDefinition& d);
    void setReread(CDDVariableDefinitionSet* s);
    CDDVariableDefinitionSet* getReread() { return reread_.get(); }
    // The unit's definition is unset until putUnit; the reread set is null until setReread takes
    // one over.
    const std::optional<CDDDefinition>& unit() const { return unit_; }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }
private:
    std::optional<CDDDefinition> unit_;
    Owned<CDDVariableDefinitionSet> reread_;
};

class OBJMODEL_API CDDRefresh : public CDDObject {
public:
    explicit CDDRefresh(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDRefresh(*this); }
    void setReread(CDDVariableDefinitionSet* s);
    CDDVariableDefinitionSet* getReread() { return reread_.get(); }
    void setChanged(CDDVariableDefinitionSet* s);
    CDDVariableDefinitionSet* getChanged() { return changed_.get(); }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }
    const CDDVariableDefinitionSet* changed() const { return changed_.get(); }
private:
    // Both sets are null until set, are owned, and are deep-copied when the refresh object is
    // cloned.
    Owned<CDDVariableDefinitionSet> reread_, changed_;
};

// Locals of a method run by name.
class OBJMODEL_API CVBCollection : public CDDPersistent {
public:
    // Takes copies of the name and the value.
    void Add(const CStrPP& name, const CDDCommonVariant& value);
    const std::vector<std::pair<CStrPP, CDDCommonVariant>>& items() const { return items_; }
private:
    std::vector<std::pair<CStrPP, CDDCommonVariant>> items_;
};

// A new empty item object of the definition's kind (null for kinds the
// library has no class for).
OBJMODEL_API CDDObject* newItemObject(const CDDDefinition& def);
