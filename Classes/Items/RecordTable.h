// Loading a CSV table into an id map of config records, shared by the item,
// suit and pet managers: one record per data row, a later row with an id already
// present replacing the earlier one; the map holds the only reference. Also
// the sorted lists the managers hand out of such a map.
#pragma once

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"

template <class Map>
void releaseRecords(Map& table) {
    for (auto& entry : table) entry.second->release();
    table.clear();
}

// `key` names the record's key getter; getId by default. Works on any map
// from int to record pointer (ordered maps give their readers ascending keys).
template <class Map, class Key>
void loadRecords(const char* path, Map& table, Key key) {
    using T = std::remove_pointer_t<typename Map::mapped_type>;
    releaseRecords(table);
    tessoFramework::CSVParse* parser = tessoFramework::CSVParse::create(path, false);
    if (!parser) {
        engine::log("no records loaded from %s", path);
        return;
    }
    const int rows = static_cast<int>(parser->getRows());
    for (int row = 1; row < rows; ++row) {
        T* record = new T();
        record->initFromParser(parser, row);
        auto [it, inserted] = table.emplace((record->*key)(), record);
        if (!inserted) {
            it->second->release();
            it->second = record;
        }
    }
}

template <class Map>
void loadRecords(const char* path, Map& table) {
    using T = std::remove_pointer_t<typename Map::mapped_type>;
    loadRecords(path, table, &T::getId);
}

// Sorts by `order`, ties by ascending id (so a list never depends on the map's
// hashing), and appends the records to `out`.
template <class T, class Order, class List>
void emitSorted(std::vector<T*>& rows, Order order, List& out) {
    std::sort(rows.begin(), rows.end(), [](const T* a, const T* b) { return a->getId() < b->getId(); });
    std::stable_sort(rows.begin(), rows.end(), order);
    for (T* row : rows) out.pushBack(row);
}

// Clears `out` and fills it with the records `keep` accepts, sorted as above.
template <class T, class Keep, class Order, class List>
void selectSorted(const std::unordered_map<int, T*>& table, Keep keep, Order order, List& out) {
    out.clear();
    std::vector<T*> rows;
    for (const auto& entry : table)
        if (keep(entry.second)) rows.push_back(entry.second);
    emitSorted(rows, order, out);
}
