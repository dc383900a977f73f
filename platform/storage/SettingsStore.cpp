#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The first open waits this long for another holder of the file to let go;
// a commit, or a retry of the open at a flush, waits less, so a file that
// stays locked does not stall every frame that flushes.
constexpr int kOpenBusyMillis = 2000;
constexpr int kRetryBusyMillis = 200;

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool execute(sqlite3* db, const char* sql, std::string& error, int* code = nullptr) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    if (code) *code = sqlite3_extended_errcode(db);
    sqlite3_free(message);
    return false;
}

// A file SQLite cannot read as a database: damaged pages, or a header whose
// schema format no SQLite version writes (reported as a plain error with this
// text). A lock, a full disk or a read-only folder is not damage.
bool isDamage(int code, const std::string& why) {
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return true;
    return primary == SQLITE_ERROR && why == "unsupported file format";
}

std::string textAt(sqlite3_stmt* st, int column) {
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st, column)))
                : std::string();
}

// A path as an SQLite URI: the characters that end or escape a URI path are encoded.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& folder) {
    _path = folder;
    if (!_path.empty() && _path.back() != '/') _path += '/';
    _path += kFileName;
    const bool existed = exists(_path);
    Found found = open(kOpenBusyMillis);
    if (found.outcome == Opened::Ok) {
        adopt(found);
        return;
    }
    if (found.outcome == Opened::Damaged) {
        std::string error;
        int code = SQLITE_OK;
        if (replaceDamaged(found.why, found.complete ? std::move(found.rows) : Rows{}) && !writeDirty(error, code))
            reportFailure(error);
        return;
    }
    // Not damage: the file stays as it is and is tried again at each flush.
    if (!existed) {
        log("UserDefault: cannot create the settings store %s (%s); settings stay in memory only, retried at each "
            "flush",
            _path.c_str(), found.why.c_str());
        return;
    }
    if (found.complete || readOnly(found.rows)) _values = std::move(found.rows);
    log("UserDefault: cannot open the settings store %s for writing (%s); %zu stored values read, changes stay in "
        "memory and the file is tried again at each flush",
        _path.c_str(), found.why.c_str(), _values.size());
}

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::close() {
    if (_upsert) sqlite3_finalize(_upsert);
    _upsert = nullptr;
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

SettingsStore::Found SettingsStore::open(int busyMillis) {
    Found found;
    const int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        found.why = _db ? sqlite3_errmsg(_db) : "out of memory";
        found.outcome = isDamage(rc, found.why) ? Opened::Damaged : Opened::Unavailable;
        close();
        return found;
    }
    sqlite3_busy_timeout(_db, busyMillis);
    // Checked and read before anything is written, so a damaged file is set
    // aside exactly as it was found.
    found.outcome = load(found);
    int code = SQLITE_OK;
    if (found.outcome == Opened::Ok && !prepareForWrites(found.why, code))
        found.outcome = isDamage(code, found.why) ? Opened::Damaged : Opened::Unavailable;
    if (found.outcome != Opened::Ok)
        close();
    else
        sqlite3_busy_timeout(_db, kRetryBusyMillis);
    return found;
}

SettingsStore::Opened SettingsStore::load(Found& found) {
    // Once the check has found damage, whatever error reading the file gives
    // next (SQLite may answer a bogus record length with "out of memory") comes
    // of that damage, so the file is set aside rather than kept and retried.
    bool damaged = false;
    const auto failed = [&](sqlite3_stmt* st) {
        const std::string error = sqlite3_errmsg(_db);
        const int code = sqlite3_extended_errcode(_db);
        sqlite3_finalize(st);
        found.why = damaged ? found.why + "; then " + error : error;
        return damaged || isDamage(code, error) ? Opened::Damaged : Opened::Unavailable;
    };

    // The quick check reads every page, so damage anywhere is found now rather
    // than at some later write. It leaves out the key order, which the read
    // below checks as it goes: with keys out of order a write could add a
    // second row that a later load takes instead.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA quick_check(1)", -1, &st, nullptr) != SQLITE_OK) return failed(st);
    if (sqlite3_step(st) != SQLITE_ROW) return failed(st);
    const std::string verdict = textAt(st, 0);
    sqlite3_finalize(st);
    damaged = verdict != "ok";
    if (damaged) found.why = "quick check: " + verdict;

    // The table must have the columns written below and the key as its one primary key.
    bool hasKey = false, hasKind = false, hasValue = false, foreign = false;
    _hasSeq = false;
    _hasTable = false;
    if (sqlite3_prepare_v2(_db, "PRAGMA table_info(settings)", -1, &st, nullptr) != SQLITE_OK) return failed(st);
    int columns = 0, rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++columns;
        const std::string name = textAt(st, 1);
        const bool primary = sqlite3_column_int(st, 5) != 0;
        if (name == "key" && primary)
            hasKey = true;
        else if (name == "kind" && !primary)
            hasKind = true;
        else if (name == "value" && !primary)
            hasValue = true;
        else if (name == "seq" && !primary)
            _hasSeq = true;
        else
            foreign = true;
    }
    if (rc != SQLITE_DONE) return failed(st);
    sqlite3_finalize(st);
    if (columns == 0) {
        // A new file has no tables yet; a file with tables but not ours is not a settings store.
        if (sqlite3_prepare_v2(_db, "SELECT 1 FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK) return failed(st);
        rc = sqlite3_step(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed(st);
        sqlite3_finalize(st);
        if (rc == SQLITE_ROW) {
            found.why = "no settings table";
            return Opened::Damaged;
        }
        found.complete = true;
        return damaged ? Opened::Damaged : Opened::Ok;
    }
    if (foreign || !hasKey || !hasKind || !hasValue) {
        found.why = "settings table of the wrong shape";
        return Opened::Damaged;
    }
    _hasTable = true;

    // Read in key order, each key checked to sort after the one before; a key
    // found twice (only a damaged file holds one) is read again in write
    // order, so the newest of its rows is the one kept. NOT INDEXED reads the
    // table's own tree, which holds the rows in key order: never an index the
    // quick check does not hold against the table (a table made elsewhere with
    // row ids is read whole and sorted).
    bool outOfOrder = false;
    const auto readRows = [&](const char* sql, bool inKeyOrder, int& duplicates) {
        Rows rows;
        int skipped = 0, seen = 0;
        const std::string* previous = nullptr;
        int64_t maxSeq = 0;
        // A row takes some 30 bytes of the file or more: room for that many
        // keys keeps the table from being rehashed as it grows, without a
        // second pass over the rows to count them.
        struct stat file;
        if (::stat(_path.c_str(), &file) == 0 && file.st_size > 0) rows.reserve(static_cast<size_t>(file.st_size) / 32);
        if (sqlite3_prepare_v2(_db, sql, -1, &st, nullptr) != SQLITE_OK) return failed(st);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(st, 0);
            const int kind = sqlite3_column_int(st, 1);
            const int type = sqlite3_column_type(st, 2);
            const bool textKind = kind == static_cast<int>(Kind::String);
            if (!key || kind < 1 || kind > 5 || type != (textKind ? SQLITE_TEXT : SQLITE_INTEGER)) {
                ++skipped;
                continue;
            }
            ++seen;
            maxSeq = std::max<int64_t>(maxSeq, sqlite3_column_int64(st, 3));
            const auto length = static_cast<size_t>(sqlite3_column_bytes(st, 0));
            const auto slot = rows.try_emplace(std::string(reinterpret_cast<const char*>(key), length)).first;
            // Keys compare as SQLite's binary collation does: bytes, then length.
            if (inKeyOrder && previous && !(*previous < slot->first)) outOfOrder = true;
            previous = &slot->first;
            Entry& entry = slot->second;
            entry.kind = static_cast<Kind>(kind);
            if (textKind)
                entry.text = textAt(st, 2);
            else
                entry.bits = sqlite3_column_int64(st, 2);
        }
        if (rc != SQLITE_DONE) return failed(st);
        sqlite3_finalize(st);
        if (skipped > 0) log("UserDefault: skipped %d unreadable rows in %s", skipped, _path.c_str());
        duplicates = seen - static_cast<int>(rows.size());
        found.rows = std::move(rows);
        _nextSeq = maxSeq < std::numeric_limits<int64_t>::max() ? maxSeq + 1 : maxSeq;
        return Opened::Ok;
    };
    int duplicates = 0;
    Opened read = readRows(_hasSeq ? "SELECT key, kind, value, seq FROM settings NOT INDEXED ORDER BY key"
                                   : "SELECT key, kind, value, NULL FROM settings NOT INDEXED ORDER BY key",
                           true, duplicates);
    if (read == Opened::Ok && duplicates > 0 && _hasSeq)
        read = readRows("SELECT key, kind, value, seq FROM settings NOT INDEXED ORDER BY seq", false, duplicates);
    if (read != Opened::Ok) return read;
    found.complete = true;
    if (duplicates > 0) {
        log("UserDefault: %d keys are stored twice in %s; the newest write of each is kept", duplicates,
            _path.c_str());
        if (!damaged) found.why = "keys stored twice";
        damaged = true;
    }
    if (outOfOrder && !damaged) {
        found.why = "keys out of order";
        damaged = true;
    }
    return damaged ? Opened::Damaged : Opened::Ok;
}

bool SettingsStore::prepareForWrites(std::string& why, int& code) {
    // WAL with NORMAL sync: a commit is in the journal when it returns, so it
    // survives a kill of the process; after a power cut the file is still
    // consistent but the last commits may be missing. A full sync per flush
    // would cost a disk round trip on every single write the game makes.
    // A file without tables holds nothing yet, so its switch to WAL keeps its
    // undo record in memory: no journal file is made, synced and deleted at
    // a first start. Cut short, the switch leaves an empty or unreadable file,
    // which the next open takes as new or sets aside, losing nothing.
    if ((!_hasTable && !execute(_db, "PRAGMA journal_mode=MEMORY", why, &code)) ||
        !execute(_db, "PRAGMA journal_mode=WAL", why, &code) ||
        !execute(_db, "PRAGMA synchronous=NORMAL", why, &code) ||
        !execute(_db,
                 "CREATE TABLE IF NOT EXISTS settings ("
                 "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, seq INTEGER) WITHOUT ROWID",
                 why, &code))
        return false;
    // A table made before rows carried their write order gets the column; its
    // old rows read as oldest. load() has read the table's columns; a table it
    // did not find is made above with the column.
    if (_hasTable && !_hasSeq && !execute(_db, "ALTER TABLE settings ADD COLUMN seq INTEGER", why, &code))
        return false;
    if (sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO settings (key, kind, value, seq) VALUES (?1, ?2, ?3, ?4)", -1,
                           &_upsert, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(_db);
        code = sqlite3_extended_errcode(_db);
        return false;
    }
    return true;
}

bool SettingsStore::readOnly(Rows& rows) {
    // A plain read-only open first; a folder where even the journal's index
    // cannot be made still lets the file itself be read as it stands.
    const std::string immutable = fileUri(_path) + "?immutable=1";
    const struct {
        const char* name;
        int flags;
    } attempts[] = {{_path.c_str(), SQLITE_OPEN_READONLY}, {immutable.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
    for (const auto& attempt : attempts) {
        if (sqlite3_open_v2(attempt.name, &_db, attempt.flags, nullptr) == SQLITE_OK) {
            Found found;
            load(found);
            if (found.complete) {
                rows = std::move(found.rows);
                close();
                return true;
            }
        }
        close();
    }
    return false;
}

void SettingsStore::adopt(Found& found) {
    for (const std::string& key : _dirty) found.rows[key] = _values[key];
    _values = std::move(found.rows);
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

bool SettingsStore::replaceDamaged(const std::string& why, Rows keep) {
    close();
    const std::string aside = setAside();
    for (const std::string& key : _dirty) keep[key] = _values[key];
    _values = std::move(keep);
    for (const auto& entry : _values) _dirty.insert(entry.first);
    Found fresh = open(kOpenBusyMillis);
    if (fresh.outcome != Opened::Ok || !fresh.rows.empty()) {
        close();
        log("UserDefault: settings store %s is damaged (%s); kept as %s, but no new store can be made there (%s); "
            "settings stay in memory only",
            _path.c_str(), why.c_str(), aside.c_str(), fresh.why.c_str());
        return false;
    }
    if (_values.empty())
        log("UserDefault: settings store %s is damaged (%s); kept as %s, starting with an empty store", _path.c_str(),
            why.c_str(), aside.c_str());
    else
        log("UserDefault: settings store %s is damaged (%s); kept as %s, its %zu readable values go into a new store",
            _path.c_str(), why.c_str(), aside.c_str(), _values.size());
    return true;
}

bool SettingsStore::reopen(std::string& why) {
    Found found = open(kRetryBusyMillis);
    why = found.why;
    if (found.outcome == Opened::Ok) {
        adopt(found);
        return true;
    }
    if (found.outcome == Opened::Damaged) return replaceDamaged(found.why, found.complete ? std::move(found.rows) : Rows{});
    return false;
}

bool SettingsStore::fileHasMoved() {
    int moved = 0;
    return sqlite3_file_control(_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

void SettingsStore::reportFailure(const std::string& what) {
    if (!_failing)
        log("UserDefault: flush to %s failed (%s); %zu changes kept in memory only, retrying at each flush",
            _path.c_str(), what.c_str(), _dirty.size());
    _failing = true;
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
    if (_dirty.empty()) return true;
    if (!execute(_db, "BEGIN IMMEDIATE", error, &code)) return false;
    for (const std::string& key : _dirty) {
        const Entry& entry = _values[key];
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(_upsert, 2, static_cast<int>(entry.kind));
        if (entry.kind == Kind::String)
            sqlite3_bind_text(_upsert, 3, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_STATIC);
        else
            sqlite3_bind_int64(_upsert, 3, entry.bits);
        sqlite3_bind_int64(_upsert, 4, _nextSeq);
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
    if (!execute(_db, "COMMIT", error, &code)) {
        std::string ignored;
        execute(_db, "ROLLBACK", ignored);
        return false;
    }
    // One number per transaction: the rows of a commit are equally new.
    if (_nextSeq < std::numeric_limits<int64_t>::max()) ++_nextSeq;
    // A fresh set rather than clear(): clearing wipes every bucket, and the
    // bucket array keeps the size of the largest set of changes ever seen.
    std::unordered_set<std::string>().swap(_dirty);
    return true;
}

bool SettingsStore::commit() {
    if (_dirty.empty()) return true;
    std::string error;
    int code = SQLITE_OK;
    if (_db && fileHasMoved()) {
        // Another file stands at the path now (or none): everything held goes there.
        log("UserDefault: settings store %s was replaced or removed while open; writing all %zu values held",
            _path.c_str(), _values.size());
        for (const auto& entry : _values) _dirty.insert(entry.first);
        close();
        // The journal left at the path belongs to the file that went away (SQLite
        // does not fold it into a moved file); read with the new one it would
        // lay the old pages over it. Everything it held is in memory.
        for (const char* suffix : {"-wal", "-shm"}) ::unlink((_path + suffix).c_str());
    }
    if (!_db && !reopen(error)) {
        reportFailure(_db || !error.empty() ? error : "no settings file");
        return false;
    }
    bool ok = _db && writeDirty(error, code);
    if (!ok && _db && isDamage(code, error)) {
        // The file went bad under us: keep it aside and write everything held into a fresh one.
        Rows held = _values;
        ok = replaceDamaged(error, std::move(held)) && writeDirty(error, code);
    }
    if (!ok) {
        reportFailure(error.empty() ? "no settings file" : error);
        return false;
    }
    if (_failing) log("UserDefault: flush to %s landed again", _path.c_str());
    _failing = false;
    return true;
}

}  // namespace engine
