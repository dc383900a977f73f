// The stored settings as the file holds them, read through a connection of
// its own: what a restart after a kill would find.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "platform/storage/UserDefault.h"

namespace testsupport {

// Every row of the settings file, values as text.
inline std::map<std::string, std::string> settingsOnDisk() {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    const std::string path = engine::UserDefault::getInstance()->getStorePath();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const unsigned char* value = sqlite3_column_text(st, 1);
                rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                    value ? reinterpret_cast<const char*>(value) : "";
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// The rows of those keys on disk; "<absent>" for a key the file lacks.
inline std::map<std::string, std::string> settingsOnDisk(const std::vector<std::string>& keys) {
    const std::map<std::string, std::string> disk = settingsOnDisk();
    std::map<std::string, std::string> out;
    for (const std::string& key : keys) {
        auto it = disk.find(key);
        out[key] = it == disk.end() ? "<absent>" : it->second;
    }
    return out;
}

}  // namespace testsupport
