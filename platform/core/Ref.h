// Reference counting as the game expects it: an object starts with one
// reference; autorelease() hands that reference to the pool, which drops it at
// the end of the frame. Containers and parents retain what they hold.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref {
public:
    void retain();
    void release();
    // Drops one reference at the end of the current frame (pool drain).
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

    virtual ~Ref();

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// The pool drained by the director at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { _objects.push_back(object); }
    // Releases every pooled reference; objects pooled during the drain are kept
    // for the next one.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

// Two-phase creation: T() then init(args...); null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine

// Declares `static T* create()` calling `init()`.
#define ENGINE_CREATE_FUNC(T)          \
    static T* create() {                \
        T* object = new T();            \
        if (object->init()) {           \
            object->autorelease();      \
            return object;              \
        }                               \
        delete object;                  \
        return nullptr;                 \
    }
