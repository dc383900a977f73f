// A vector that holds a counted reference to each element.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

// Pointers must be non-null, since adding and removing dereference them unchecked. The same object
// may appear twice; each slot then holds its own reference.
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : _items(o._items) { for (T* t : _items) t->retain(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            // Retaining the incoming elements before clear() keeps alive those that both vectors
            // hold, even if this vector had the last other reference.
            for (T* t : o._items) t->retain();
            clear();
            _items = o._items;
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* t) { t->retain(); _items.push_back(t); }
    // An index equal to size() appends; anything larger is out of range and is not checked.
    void insert(size_t index, T* t) { t->retain(); _items.insert(_items.begin() + index, t); }
    // The slot goes before the release, so a destructor that looks at this vector no longer finds
    // the dying element.
    void erase(size_t index) { T* t = _items[index]; _items.erase(_items.begin() + index); t->release(); }
    // Removes the first match only; a second entry for the same object stays, with its reference.
    bool eraseObject(T* t) {
        auto it = std::find(_items.begin(), _items.end(), t);
        if (it == _items.end()) return false;
        _items.erase(it);
        t->release();
        return true;
    }
    void clear() {
        // Emptying the member first means that destructors run by the releases see an empty vector
        // and cannot disturb the loop.
        std::vector<T*> items;
        items.swap(_items);
        for (T* t : items) t->release();
    }
    bool contains(const T* t) const { return std::find(_items.begin(), _items.end(), t) != _items.end(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T* at(size_t i) const { return _items[i]; }
    T* back() const { return _items.back(); }
    T* front() const { return _items.front(); }
    const std::vector<T*>& items() const { return _items; }
    typename std::vector<T*>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};

// Holds one counted reference for its lifetime.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference instead of taking over the caller's: a new object goes from 1 to 2, and the
    // creator still has its own to release.
    RefPtr(T* t) : _t(t) { if (_t) _t->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._t) {}
    RefPtr& operator=(const RefPtr& o) { reset(o._t); return *this; }
    ~RefPtr() { if (_t) _t->release(); }
    void reset(T* t = nullptr) {
        // Retain comes before release so that resetting to the pointer already held goes 1, 2, 1
        // and never touches zero.
        if (t) t->retain();
        T* old = _t;
        _t = t;
        if (old) old->release();
    }
    T* get() const { return _t; }
    T* operator->() const { return _t; }
    explicit operator bool() const { return _t != nullptr; }

private:
    T* _t = nullptr;
};

}  // namespace engine
