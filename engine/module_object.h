// Place 0 of the objects the module hands a host: the object destroys itself
// and, when the holder asks, releases its memory here, in the module that
// allocated it.
#pragma once

#include <memory>
#include <type_traits>

#include "attribute_calculation.h"

template <class Object>
void* destroyModuleObject(Object* object, unsigned int flags) noexcept {
    // Final, so that the object destroyed and freed is the whole object the
    // module allocated, and its size the one that delete assumes.
    static_assert(std::is_final_v<Object>, "a module object is of a final class");
    void* const address = object;
    if (flags & kReleaseMemory) delete object;
    else std::destroy_at(object);
    return address;
}
