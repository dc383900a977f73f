// The SQLite side of the stored settings: one table of keys with typed values,
// loaded whole at open and written back key by key. UserDefault owns one and
// does the typing, batching and counting on top.
//
// Only damage sets the file aside: a file SQLite calls corrupt or not a
// database, one that fails SQLite's quick check or holds its keys out of
// order, or one whose settings table is missing or of the wrong shape. A file that is locked, on a full disk
// or in a folder that cannot be written is never touched: its values are read
// where SQLite can read them, changes stay in memory and every commit tries
// the file again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    // Numbers as they are stored in the kind column; never renumber.
    enum class Kind : int { Bool = 1, Int = 2, Float = 3, Double = 4, String = 5 };

    // Integers and booleans keep their value in `bits`; floats and doubles keep
    // their IEEE bit pattern there, so every value (NaN payloads, -0) comes
    // back bit for bit.
    struct Entry {
        Kind kind = Kind::Int;
        int64_t bits = 0;
        std::string text;
        bool operator==(const Entry& o) const { return kind == o.kind && bits == o.bits && text == o.text; }
    };

    static constexpr const char* kFileName = "settings.db";

    // Opens (or creates) folder/settings.db.
    explicit SettingsStore(const std::string& folder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const Entry* find(const std::string& key) const;
    // Marks the key changed unless it already holds the same entry.
    void put(const std::string& key, Entry entry);
    // Writes every changed key in one transaction and answers whether they all
    // reached the file. On failure (logged once until a commit lands again) the
    // keys stay marked and the next commit retries them.
    bool commit();
    bool hasChanges() const { return !_dirty.empty(); }
    size_t size() const { return _values.size(); }
    const std::string& path() const { return _path; }

private:
    using Rows = std::unordered_map<std::string, Entry>;
    enum class Opened { Ok, Damaged, Unavailable };
    // What open() found; `rows` holds whatever could be read.
    struct Found {
        Opened outcome = Opened::Unavailable;
        Rows rows;
        bool complete = false;  // every row of the table was read
        std::string why;
    };

    Found open(int busyMillis);
    void close();
    Opened load(Found& found);
    bool prepareForWrites(std::string& why, int& code);
    bool readOnly(Rows& rows);
    // Takes over the rows open() read, with the changes not yet written laid over them.
    void adopt(Found& found);
    bool writeDirty(std::string& error, int& code);
    // Renames the file and its journal aside; returns the new name of the file.
    std::string setAside();
    // Sets the damaged file aside and writes `keep` into a fresh one.
    bool replaceDamaged(const std::string& why, Rows keep);
    bool reopen(std::string& why);
    bool fileHasMoved();
    void reportFailure(const std::string& what);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    Rows _values;
    std::unordered_set<std::string> _dirty;
    // Write order, stored with each row so a key found twice in a damaged file
    // resolves to its newest write.
    int64_t _nextSeq = 1;
    bool _hasSeq = false;
    bool _hasTable = false;  // load() found the settings table
    bool _failing = false;
};

}  // namespace engine
