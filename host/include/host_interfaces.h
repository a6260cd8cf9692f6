// The host's interfaces as the attribute-calculation module calls them.
//
// A host implements these; the module receives a CalculationHost through
// attachHost and reaches everything else through it. Every operation that
// gives an object gives a new one that the caller owns, except the catalogue
// sink and the error object, which stay the host's.
#pragma once

#include <cstdint>

#include "objmodel.h"

class CalculationHost;

class CalculationError {
public:
    virtual ~CalculationError() = default;
    virtual void raise() = 0;
};

class CatalogueSink {
public:
    virtual ~CatalogueSink() = default;
    virtual void addObject(CDDObject* item) = 0;
    virtual void putTransactionRequestSet(CDDTransactionRef* ref, CDDDefinitionSet* set) = 0;
    virtual void putTransactionReplySet(CDDTransactionRef* ref, CDDDefinitionSet* set) = 0;
    virtual void putUnitDependencySet(const CDDDefinition& variable, CDDDefinitionSet* units) = 0;
    virtual CDDBlock* getBlockObject(std::int32_t context, CDDDefinition* block) = 0;
    virtual CDDCollection* getCollectionObject(std::int32_t context, CDDDefinition* collection) = 0;
    virtual CDDObject* getMemberObject(std::int32_t context, CDDCollection* collection, CStrPP member) = 0;
    virtual CDDCommonVariant* getCurrentValue(std::int32_t context, CDDDefinition* variable) = 0;
};

// The builtins a method body runs against. Variables, commands and methods
// are named by item name; ids is an array of item ids or null.
class MethodEnvironment {
public:
    virtual ~MethodEnvironment() = default;
    virtual void bindRun(std::int32_t context, CalculationHost* host, CDDDefinition* method,
                         std::int32_t argument) = 0;
    virtual bool isAborted() = 0;
    virtual void processAbort(std::int32_t code) = 0;
    virtual void abortRun() = 0;
    virtual void putResult(std::int32_t result) = 0;
    virtual std::int32_t getResult() = 0;
    virtual void putLocalVariables(CVBCollection* locals) = 0;

    virtual std::int32_t acknowledge(const CStrPP& text, const std::int32_t* ids) = 0;
    virtual std::int32_t editVariableValue(const CStrPP& prompt, const std::int32_t* ids,
                                           const CStrPP& variable) = 0;
    virtual std::int32_t selectFromList(const CStrPP& prompt, const std::int32_t* ids,
                                        const CStrPP& options) = 0;
    virtual std::int32_t getItemId(const CStrPP& item) = 0;
    virtual std::int32_t readCommand(const CStrPP& command) = 0;
    virtual std::int32_t writeCommand(const CStrPP& command) = 0;
    virtual bool addAbortMethod(const CStrPP& method) = 0;

    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;
    virtual bool putIntegerValue(const CStrPP& variable, std::int32_t value) = 0;
    virtual bool putUnsignedValue(const CStrPP& variable, std::int32_t value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    virtual double getEditedFloatValue() = 0;
    virtual std::int32_t getIntegerValue(const CStrPP& variable) = 0;
    virtual std::int32_t getUnsignedValue(const CStrPP& variable) = 0;
    virtual void bodyCheckpoint() = 0;
};

class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    virtual MethodEnvironment* getMethodEnvironment(std::int32_t context) = 0;
    virtual CatalogueSink* getCatalogueSink() = 0;
    virtual CalculationError* createError(const CStrPP& message) = 0;
};
