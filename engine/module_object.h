// Place 0 of the objects the module hands a host: the object destroys itself
// and, when the holder asks, releases its memory here, in the module that
// allocated it.
#pragma once

#include <new>

#include "attribute_calculation.h"

template <class Object>
void* destroyModuleObject(Object* object, unsigned int flags) {
    void* const address = object;
    object->~Object();
    if (flags & kReleaseMemory) ::operator delete(address, sizeof(Object));
    return address;
}
