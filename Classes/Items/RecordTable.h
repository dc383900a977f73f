// Loading a CSV table into an id map of config records, shared by the item
// and suit managers: one record per data row, a later row with an id already
// present replacing the earlier one; the map holds the only reference.
#pragma once

#include <unordered_map>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"

template <class T>
void releaseRecords(std::unordered_map<int, T*>& table) {
    for (auto& entry : table) entry.second->release();
    table.clear();
}

template <class T>
void loadRecords(const char* path, std::unordered_map<int, T*>& table) {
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
        auto [it, inserted] = table.emplace(record->getId(), record);
        if (!inserted) {
            it->second->release();
            it->second = record;
        }
    }
}
