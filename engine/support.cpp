/*
 * Implements the per-call object pool, the class and handling resets, text joining and the host
 * lookups used by item functions. The pool keeps the newest object in object_ and pushes older
 * ones onto a singly linked list of nodes. Each hostcall helper checks for a host and a catalogue
 * sink before calling. Every object the host returns goes into the caller's pool, which deletes
 * them when the call ends.
 */
#include "support.h"

TempObjectPool::~TempObjectPool() {
    // The newest object is freed first, then the list from head to tail, which is the reverse of
    // the order in which objects were kept.
    delete object_;
    // Iterative release keeps the stack flat however many objects were kept.
    std::unique_ptr<Node> node = std::move(next_);
    // Ownership of the next node is moved out before the current node is destroyed, so no chain of
    // nested unique_ptr destructors builds up.
    while (node) {
        delete node->object;
        node = std::move(node->next);
    }
}

void TempObjectPool::hold(CDDPersistent* object) {
    // The first kept object needs no node; each later one pushes the previous newest object into a
    // new head node.
    if (object_) {
        std::unique_ptr<Node> node;
        try {
            node.reset(new Node{object_, std::move(next_)});
        } catch (...) {
            // Nothing took the new object over: free it before the failure
            // passes on, so that it is not lost.
            delete object;
            throw;
        }
        next_ = std::move(node);
    }
    // A null object is stored like any other; deleting null later does nothing.
    object_ = object;
}

namespace {
// The class codes an item function clears before setting its own.
constexpr std::int32_t kResetCodes[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
}

void resetVariableClass(CDDVariableClass* classes) {
    if (!classes) return;
    // The same codes are cleared for variable and method class sets; a null class set is skipped.
    for (std::int32_t code : kResetCodes) classes->putClassInfo(code, false);
}

void resetMethodClass(CDDMethodClass* classes) {
    if (!classes) return;
    for (std::int32_t code : kResetCodes) classes->putClassInfo(code, false);
}

void resetHandling(CDDVariable* variable) {
    if (!variable) return;
    variable->putHandling(DDH_WRITE, false);
    variable->putHandling(DDH_READ, false);
}

// Each overload copies the left operand and appends the right one, leaving both inputs unchanged.
CStrPP concat(const CStrPP& left, const CStrPP& right) {
    CStrPP work(left);
    work.AddStr(right);
    return work;
}

CStrPP concat(const CStrPP& left, const char* right) {
    CStrPP work(left);
    work.AddStr(right);
    return work;
}

CStrPP concat(const char* left, const CStrPP& right) {
    CStrPP work(left);
    work.AddStr(right);
    return work;
}

namespace hostcall {

CatalogueSink* sink(CalculationHost* host) { return host ? host->getCatalogueSink() : nullptr; }

CDDCommonVariant* currentValue(CalculationHost* host, TempObjectPool& pool, std::int32_t context,
                               CDDDefinition* variable) {
    CatalogueSink* s = sink(host);
    if (!s) return nullptr;
    return pool.keep(s->getCurrentValue(context, variable));
}

bool compare(const CDDCommonVariant* value, Compare op, int constant) {
    if (!value) return false;
    // The int constant is wrapped in a variant, so each comparison uses the variant's own
    // operators.
    const CDDCommonVariant right(constant);
    switch (op) {
    case Compare::Equal: return *value == right;
    case Compare::NotEqual: return *value != right;
    case Compare::Greater: return *value > right;
    case Compare::Less: return *value < right;
    }
    // Reached only for a Compare value outside the four enumerators.
    return false;
}

CDDDefinition* memberDefinition(CalculationHost* host, TempObjectPool& pool, std::int32_t context,
                                CDDDefinition* collection, const char* member) {
    CatalogueSink* s = sink(host);
    if (!s) return nullptr;
    CDDCollection* coll = pool.keep(s->getCollectionObject(context, collection));
    if (!coll) return nullptr;
    // The sink is asked for again before the second host call rather than reusing the first
    // pointer, and a null answer ends the lookup.
    s = sink(host);
    if (!s) return nullptr;
    CDDObject* object = pool.keep(s->getMemberObject(context, coll, CStrPP(member)));
    // A missing member object gives null instead of a definition.
    return object ? object->getDefinition() : nullptr;
}

}  // namespace hostcall
