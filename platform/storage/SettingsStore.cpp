#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/Log.h"

namespace engine {
namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& folder) {
    _path = folder;
    if (!_path.empty() && _path.back() != '/') _path += '/';
    _path += kFileName;
    const bool existed = exists(_path);
    std::string error;
    if (open(error)) return;
    if (!existed) {
        // Nothing to set aside: the folder itself is unusable.
        log("UserDefault: cannot create the settings store %s (%s); settings stay in memory only", _path.c_str(),
            error.c_str());
        return;
    }
    recover(error);
}

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::close() {
    if (_upsert) sqlite3_finalize(_upsert);
    _upsert = nullptr;
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SettingsStore::open(std::string& error) {
    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = _db ? sqlite3_errmsg(_db) : "out of memory";
        close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    // Checked and read before anything is written, so a damaged file is set
    // aside exactly as it was found. WAL with NORMAL sync: a commit is in the
    // journal when it returns, so it survives a kill of the process; after a
    // power cut the file is still consistent but the last commits may be
    // missing. A full sync per flush would cost a disk round trip on every
    // single write the game makes.
    const bool ok = load(error) && execute(_db, "PRAGMA journal_mode=WAL", error) &&
                    execute(_db, "PRAGMA synchronous=NORMAL", error) &&
                    execute(_db,
                            "CREATE TABLE IF NOT EXISTS settings ("
                            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                            error);
    if (!ok) {
        close();
        return false;
    }
    if (sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", -1, &_upsert,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        close();
        return false;
    }
    return true;
}

bool SettingsStore::load(std::string& error) {
    // A full check reads every page, so damage anywhere is found now rather
    // than at some later write.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    std::string verdict;
    if (sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        verdict = sqlite3_errmsg(_db);
    }
    sqlite3_finalize(check);
    if (verdict != "ok") {
        error = "integrity check: " + verdict;
        return false;
    }

    // A new file has no tables yet; a file with tables but not ours is not a settings store.
    sqlite3_stmt* tables = nullptr;
    int ours = 0, others = 0;
    if (sqlite3_prepare_v2(_db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(tables, 0);
        (name && std::string(reinterpret_cast<const char*>(name)) == "settings" ? ours : others)++;
    }
    sqlite3_finalize(tables);
    if (ours == 0) {
        if (others == 0) return true;
        error = "no settings table";
        return false;
    }

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, kind, value FROM settings", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    std::unordered_map<std::string, Entry> values;
    // A row takes some 30 bytes of the file or more: room for that many keys
    // keeps the map from being rehashed again and again while it fills.
    struct stat st;
    if (::stat(_path.c_str(), &st) == 0 && st.st_size > 0) values.reserve(static_cast<size_t>(st.st_size) / 32);
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        Entry entry;
        entry.kind = static_cast<Kind>(kind);
        const bool textKind = kind == static_cast<int>(Kind::String);
        if (!key || kind < 1 || kind > 5 || type != (textKind ? SQLITE_TEXT : SQLITE_INTEGER)) {
            ++skipped;
            continue;
        }
        if (textKind) {
            const unsigned char* text = sqlite3_column_text(select, 2);
            entry.text.assign(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            entry.bits = sqlite3_column_int64(select, 2);
        }
        values.insert_or_assign(
            std::string(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(select, 0))),
            std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(_db);
        sqlite3_finalize(select);
        return false;
    }
    sqlite3_finalize(select);
    if (skipped > 0) log("UserDefault: skipped %d unreadable rows in %s", skipped, _path.c_str());
    _values = std::move(values);
    return true;
}

std::string SettingsStore::setAside() {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = _path + ".damaged-" + std::to_string(n);
        if (!exists(aside) && !exists(aside + "-wal") && !exists(aside + "-shm")) break;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = _path + suffix;
        if (exists(from) && std::rename(from.c_str(), (aside + suffix).c_str()) != 0)
            log("UserDefault: could not move %s aside", from.c_str());
    }
    return aside;
}

void SettingsStore::recover(const std::string& why) {
    close();
    const std::string aside = setAside();
    log("UserDefault: settings store %s is damaged or unreadable (%s); kept as %s, starting with an empty store",
        _path.c_str(), why.c_str(), aside.c_str());
    std::string error;
    if (!open(error)) {
        log("UserDefault: cannot create the settings store %s (%s); settings stay in memory only", _path.c_str(),
            error.c_str());
    }
}

const SettingsStore::Entry* SettingsStore::find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void SettingsStore::put(const std::string& key, Entry entry) {
    auto it = _values.find(key);
    if (it != _values.end() && it->second == entry) return;
    _values[key] = std::move(entry);
    _dirty.insert(key);
}

bool SettingsStore::writeDirty(std::string& error, int& code) {
    code = SQLITE_OK;
    if (!execute(_db, "BEGIN IMMEDIATE", error)) {
        code = sqlite3_extended_errcode(_db);
        return false;
    }
    for (const std::string& key : _dirty) {
        const Entry& entry = _values[key];
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(_upsert, 2, static_cast<int>(entry.kind));
        if (entry.kind == Kind::String)
            sqlite3_bind_text(_upsert, 3, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_STATIC);
        else
            sqlite3_bind_int64(_upsert, 3, entry.bits);
        const int rc = sqlite3_step(_upsert);
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
        if (rc != SQLITE_DONE) {
            code = sqlite3_extended_errcode(_db);
            error = sqlite3_errmsg(_db);
            std::string ignored;
            execute(_db, "ROLLBACK", ignored);
            return false;
        }
    }
    if (!execute(_db, "COMMIT", error)) {
        code = sqlite3_extended_errcode(_db);
        std::string ignored;
        execute(_db, "ROLLBACK", ignored);
        return false;
    }
    // A fresh set rather than clear(): clearing wipes every bucket, and the
    // bucket array keeps the size of the largest set of changes ever seen.
    std::unordered_set<std::string>().swap(_dirty);
    return true;
}

bool SettingsStore::commit() {
    if (_dirty.empty()) return true;
    if (!_db) {
        if (!_reportedMemoryOnly) log("UserDefault: no settings file; changes are kept in memory only");
        _reportedMemoryOnly = true;
        return false;
    }
    std::string error;
    int code = SQLITE_OK;
    if (writeDirty(error, code)) return true;
    if (!isDamage(code)) {
        log("UserDefault: flush to %s failed (%s); will retry at the next flush", _path.c_str(), error.c_str());
        return false;
    }
    // The file went bad under us: keep it aside and write everything we hold into a fresh one.
    std::unordered_map<std::string, Entry> held = std::move(_values);
    recover(error);
    _values = std::move(held);
    if (!_db) return false;
    for (const auto& entry : _values) _dirty.insert(entry.first);
    if (writeDirty(error, code)) return true;
    log("UserDefault: flush to %s failed (%s); will retry at the next flush", _path.c_str(), error.c_str());
    return false;
}

}  // namespace engine
