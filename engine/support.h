// Routines every item function shares: the per-call owner list of objects the
// host hands out, the class and handling resets, text joining, and the one
// place that decides what happens when the host gives nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "host_interfaces.h"
#include "objmodel.h"

// Per-call owner list. keep() takes an object (null allowed) and returns it;
// on leaving the function every kept object is deleted, the most recently
// kept first.
class TempObjectPool {
public:
    TempObjectPool() = default;
    ~TempObjectPool();
    TempObjectPool(const TempObjectPool&) = delete;
    TempObjectPool& operator=(const TempObjectPool&) = delete;

    template <class T>
    T* keep(T* object) {
        hold(object);
        return object;
    }

private:
    struct Node {
        CDDPersistent* object;
        std::unique_ptr<Node> next;
    };
    void hold(CDDPersistent* object);

    CDDPersistent* object_ = nullptr;
    std::unique_ptr<Node> next_;
};

void resetVariableClass(CDDVariableClass* classes);
void resetMethodClass(CDDMethodClass* classes);
void resetHandling(CDDVariable* variable);

CStrPP concat(const CStrPP& left, const CStrPP& right);
CStrPP concat(const CStrPP& left, const char* right);
CStrPP concat(const char* left, const CStrPP& right);

// Host lookups. The host should always answer; when it answers with nothing
// the module carries on without the object: the catalogue call is skipped,
// an entry is left out, a comparison counts as false.
namespace hostcall {

// Catalogue sink of the host, or null when there is no host or no sink.
CatalogueSink* sink(CalculationHost* host);

// The current value of a variable, kept in the pool; null when not given.
CDDCommonVariant* currentValue(CalculationHost* host, TempObjectPool& pool, std::int32_t context,
                               CDDDefinition* variable);

enum class Compare { Equal, NotEqual, Greater, Less };
// Compares a current value (left) with an int constant (right); a missing
// value makes every comparison false.
bool compare(const CDDCommonVariant* value, Compare op, int constant);

// A collection member named as "collection.member" (a member reference),
// resolved anew at every use: the collection object, then the member object,
// both kept in the pool. Gives the definition of the item the member stands
// for, or null when the host gives no collection or has no such member.
CDDDefinition* memberDefinition(CalculationHost* host, TempObjectPool& pool, std::int32_t context,
                                CDDDefinition* collection, const char* member);

}  // namespace hostcall
