// A method environment that hands every call to another one, for tests that
// change one builtin's answer and keep the rest of the reference host's.
#pragma once

#include <memory>

#include "host_interfaces.h"

namespace ddtest {

// Passes every MethodEnvironment call unchanged to an inner environment and returns its answer. A
// test subclass can therefore override one builtin, call the base version for the real work, and
// leave every other builtin to the wrapped environment. The wrapper owns the inner environment, so
// deleting the wrapper deletes both.
class ForwardingEnvironment : public MethodEnvironment {
public:
    // Takes ownership of inner. Every method dereferences it with no check, so a null inner makes
    // the first forwarded call undefined.
    explicit ForwardingEnvironment(MethodEnvironment* inner) : inner_(inner) {}

    // The run is bound in the inner environment, so whatever state the binding sets up lives
    // there, where the forwarded isAborted and getResult read it.
    void bindRun(std::int32_t c, CalculationHost* h, CDDDefinition* m, std::int32_t a) override {
        inner_->bindRun(c, h, m, a);
    }
    bool isAborted() override { return inner_->isAborted(); }
    void processAbort(std::int32_t code) override { inner_->processAbort(code); }
    void abortRun() override { inner_->abortRun(); }
    void putResult(std::int32_t r) override { inner_->putResult(r); }
    std::int32_t getResult() override { return inner_->getResult(); }
    void putLocalVariables(CVBCollection* l) override { inner_->putLocalVariables(l); }
    std::int32_t acknowledge(const CStrPP& t, const std::int32_t* ids) override { return inner_->acknowledge(t, ids); }
    std::int32_t editVariableValue(const CStrPP& p, const std::int32_t* ids, const CStrPP& v) override {
        return inner_->editVariableValue(p, ids, v);
    }
    std::int32_t selectFromList(const CStrPP& p, const std::int32_t* ids, const CStrPP& o) override {
        return inner_->selectFromList(p, ids, o);
    }
    std::int32_t getItemId(const CStrPP& i) override { return inner_->getItemId(i); }
    std::int32_t readCommand(const CStrPP& c) override { return inner_->readCommand(c); }
    std::int32_t writeCommand(const CStrPP& c) override { return inner_->writeCommand(c); }
    bool addAbortMethod(const CStrPP& m) override { return inner_->addAbortMethod(m); }
    bool putFloatValue(const CStrPP& v, float x) override { return inner_->putFloatValue(v, x); }
    bool putIntegerValue(const CStrPP& v, std::int32_t x) override { return inner_->putIntegerValue(v, x); }
    bool putUnsignedValue(const CStrPP& v, std::int32_t x) override { return inner_->putUnsignedValue(v, x); }
    float getFloatValue(const CStrPP& v) override { return inner_->getFloatValue(v); }
    double getEditedFloatValue() override { return inner_->getEditedFloatValue(); }
    std::int32_t getIntegerValue(const CStrPP& v) override { return inner_->getIntegerValue(v); }
    std::int32_t getUnsignedValue(const CStrPP& v) override { return inner_->getUnsignedValue(v); }
    void bodyCheckpoint() override { inner_->bodyCheckpoint(); }

private:
    // Deleted together with the wrapper, so nothing else may delete the environment passed to the
    // constructor.
    std::unique_ptr<MethodEnvironment> inner_;
};

}  // namespace ddtest
