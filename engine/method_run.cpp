/*
 * Builtins for method bodies. Each one turns item ids into names through the definitions, calls
 * the method environment, and, except for the command calls, stores the answer in the shared
 * result variant and reads it back typed. Cancellable builtins then call pendingAbortCheck, which
 * throws MethodAbort unless the run is marked noAbort; the frame turns that into the result -2.
 * Dialog builtins first hand the environment the current locals.
 */
#include "method_run.h"

CStrPP MethodRun::name(std::int32_t id) const {
    const CDDDefinition* d = calc_.definition(id);
    // An id without a definition gives an empty-constructed name.
    return d ? d->getName() : CStrPP();
}

void MethodRun::pendingAbortCheck() {
    // A pending abort is processed and ends the run only when the run may be aborted; with
    // noAbort_ it is left pending.
    if (env_.isAborted() && !noAbort_) {
        env_.processAbort(0);
        throw MethodAbort{};
    }
}

void MethodRun::abort() {
    // The method's own abort tells the environment to abort the run, whereas processAbort handles
    // an abort already requested. Both end the body by throwing.
    env_.abortRun();
    throw MethodAbort{};
}

void MethodRun::processAbort() {
    env_.processAbort(0);
    throw MethodAbort{};
}

void MethodRun::showLocals(MethodLocals locals) {
    // Each local's value pointer is read as the type its tag names. INT and LONG both read an
    // int32, and LONG stores it through fromLong.
    std::unique_ptr<CVBCollection> collection(new CVBCollection);
    for (const MethodLocal& local : locals) {
        CDDCommonVariant* value = nullptr;
        switch (local.type) {
        case MethodLocal::INT:
            value = new CDDCommonVariant(static_cast<int>(*static_cast<const std::int32_t*>(local.value)));
            break;
        case MethodLocal::LONG:
            value = new CDDCommonVariant(CDDCommonVariant::fromLong(*static_cast<const std::int32_t*>(local.value)));
            break;
        case MethodLocal::FLOAT:
            value = new CDDCommonVariant(*static_cast<const float*>(local.value));
            break;
        case MethodLocal::TEXT:
            value = new CDDCommonVariant(static_cast<const std::string*>(local.value)->c_str());
            break;
        case MethodLocal::IDS: {
            const auto& ids = *static_cast<const std::vector<std::int32_t>*>(local.value);
            value = new CDDCommonVariant(ids.data(), static_cast<std::int32_t>(ids.size()));
            break;
        }
        }
        // Each variant is given to the run's pool. The whole collection then goes to the
        // environment in one call.
        pool_.keep(value);
        collection->Add(CStrPP(local.name), *value);
    }
    env_.putLocalVariables(collection.release());
}

std::int32_t MethodRun::acknowledge(const char* text, MethodLocals locals, const std::int32_t* ids) {
    showLocals(locals);
    // The dialog's answer is stored before the abort check, so result_ holds it even if the check
    // throws.
    result_ = CDDCommonVariant(static_cast<int>(env_.acknowledge(CStrPP(text), ids)));
    pendingAbortCheck();
    return result_.getInt();
}

std::int32_t MethodRun::editVariableValue(const char* prompt, MethodLocals locals, std::int32_t variable,
                                          const std::int32_t* ids) {
    showLocals(locals);
    result_ = CDDCommonVariant(static_cast<int>(env_.editVariableValue(CStrPP(prompt), ids, name(variable))));
    pendingAbortCheck();
    return result_.getInt();
}

std::int32_t MethodRun::selectFromList(const char* prompt, const char* options, MethodLocals locals,
                                       const std::int32_t* ids) {
    showLocals(locals);
    // The selection is stored as a long and returned through getLong, unlike the int answers of
    // the other dialogs.
    result_ = CDDCommonVariant::fromLong(env_.selectFromList(CStrPP(prompt), ids, CStrPP(options)));
    pendingAbortCheck();
    return result_.getLong();
}

std::int32_t MethodRun::getItemId(std::int32_t item) {
    result_ = CDDCommonVariant::fromLong(env_.getItemId(name(item)));
    pendingAbortCheck();
    return result_.getLong();
}

std::int32_t MethodRun::readCommand(std::int32_t command) {
    // The command status is returned directly, without passing through result_.
    const std::int32_t status = env_.readCommand(name(command));
    pendingAbortCheck();
    return status;
}

std::int32_t MethodRun::writeCommand(std::int32_t command) {
    const std::int32_t status = env_.writeCommand(name(command));
    pendingAbortCheck();
    return status;
}

bool MethodRun::addAbortMethod(std::int32_t method) {
    // These builtins return at once with no abort check, so a pending abort waits for the next
    // cancellable call.
    result_ = CDDCommonVariant(env_.addAbortMethod(name(method)));
    return result_.getBool();
}

bool MethodRun::putFloatValue(std::int32_t variable, float value) {
    result_ = CDDCommonVariant(env_.putFloatValue(name(variable), value));
    return result_.getBool();
}

bool MethodRun::putIntegerValue(std::int32_t variable, std::int32_t value) {
    result_ = CDDCommonVariant(env_.putIntegerValue(name(variable), value));
    return result_.getBool();
}

bool MethodRun::putUnsignedValue(std::int32_t variable, std::int32_t value) {
    result_ = CDDCommonVariant(env_.putUnsignedValue(name(variable), value));
    return result_.getBool();
}

float MethodRun::getFloatValue(std::int32_t variable) {
    result_ = CDDCommonVariant(env_.getFloatValue(name(variable)));
    return result_.getFloat();
}

double MethodRun::getEditedFloatValue() {
    result_ = CDDCommonVariant(env_.getEditedFloatValue());
    return result_.getDouble();
}

std::int32_t MethodRun::getIntegerValue(std::int32_t variable) {
    result_ = CDDCommonVariant::fromLong(env_.getIntegerValue(name(variable)));
    return result_.getLong();
}

std::int32_t MethodRun::getUnsignedValue(std::int32_t variable) {
    result_ = CDDCommonVariant::fromLong(env_.getUnsignedValue(name(variable)));
    return result_.getLong();
}
