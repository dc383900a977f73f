/*
 * Counts references on shared objects and frees each one when its last reference goes; the pool
 * stores pointers whose release is put off until drain.
 */
#include "platform/core/Ref.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    ENGINE_ASSERT(_referenceCount > 0, "reference count should be greater than 0");
    // The assertion only logs, so this return keeps the unsigned count from wrapping round below
    // zero.
    if (_referenceCount == 0) return;
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    objects.swap(_objects);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
