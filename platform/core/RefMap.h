// A map that holds a counted reference to each value, keys in order.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

template <class K, class V>
class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap& o) : _items(o._items) { for (auto& kv : _items) kv.second->retain(); }
    RefMap& operator=(const RefMap& o) {
        if (this != &o) {
            for (auto& kv : o._items) kv.second->retain();
            clear();
            _items = o._items;
        }
        return *this;
    }
    ~RefMap() { clear(); }

    // Holds the value under the key; a value held there before is released.
    void insert(const K& key, V* value) {
        if (!value) return;
        value->retain();
        auto it = _items.find(key);
        if (it == _items.end()) {
            _items.emplace(key, value);
            return;
        }
        V* old = it->second;
        it->second = value;
        old->release();
    }
    bool erase(const K& key) {
        auto it = _items.find(key);
        if (it == _items.end()) return false;
        V* value = it->second;
        _items.erase(it);
        value->release();
        return true;
    }
    // Released after the map is empty, so a value's destructor may use the map.
    void clear() {
        std::map<K, V*> items;
        items.swap(_items);
        for (auto& kv : items) kv.second->release();
    }
    // The value under the key, or null.
    V* at(const K& key) const {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _items.count(key) != 0; }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(_items.size());
        for (auto& kv : _items) out.push_back(kv.first);
        return out;
    }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    typename std::map<K, V*>::const_iterator begin() const { return _items.begin(); }
    typename std::map<K, V*>::const_iterator end() const { return _items.end(); }

private:
    std::map<K, V*> _items;
};

}  // namespace engine
