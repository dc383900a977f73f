// Config records by id in the order their rows were read, holding the only
// reference to each. A later row with an id already present takes the place
// of the earlier one, so walks over the store (the first row met for each
// activity, the rows a report visits) follow the table and never a hash.
#pragma once

#include <unordered_map>
#include <vector>

template <class T>
class TableOrderStore {
public:
    TableOrderStore() = default;
    TableOrderStore(const TableOrderStore&) = delete;
    TableOrderStore& operator=(const TableOrderStore&) = delete;
    ~TableOrderStore() { clear(); }

    // Takes over the caller's reference to `record`.
    void adopt(T* record) {
        const auto [it, inserted] = _index.emplace(record->getId(), _rows.size());
        if (inserted) {
            _rows.push_back(record);
            return;
        }
        _rows[it->second]->release();
        _rows[it->second] = record;
    }

    void clear() {
        std::vector<T*> rows;
        rows.swap(_rows);
        _index.clear();
        for (T* row : rows) row->release();
    }

    // Null for an id not in the store.
    T* find(int id) const {
        const auto it = _index.find(id);
        return it != _index.end() ? _rows[it->second] : nullptr;
    }

    const std::vector<T*>& rows() const { return _rows; }

private:
    std::vector<T*> _rows;
    std::unordered_map<int, size_t> _index;
};
