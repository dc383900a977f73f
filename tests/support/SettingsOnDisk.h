// The stored settings as the file holds them, read through a connection of
// its own: what a restart after a kill would find.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>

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

}  // namespace testsupport
