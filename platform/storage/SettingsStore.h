// The SQLite side of the stored settings: one table of keys with typed values,
// loaded whole at open and written back key by key. UserDefault owns one and
// does the typing, batching and counting on top.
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

    // Opens (or creates) folder/settings.db. A damaged file is set aside and
    // replaced; when no file can be used at all the store lives in memory only.
    explicit SettingsStore(const std::string& folder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const Entry* find(const std::string& key) const;
    // Marks the key changed unless it already holds the same entry.
    void put(const std::string& key, Entry entry);
    // Writes every changed key in one transaction; false (logged) on failure,
    // in which case the keys stay marked and the next commit retries them.
    bool commit();
    bool hasChanges() const { return !_dirty.empty(); }
    size_t size() const { return _values.size(); }
    const std::string& path() const { return _path; }

private:
    bool open(std::string& error);
    void close();
    bool load(std::string& error);
    bool writeDirty(std::string& error, int& code);
    // Renames the file and its journal aside; returns the new name of the file.
    std::string setAside();
    void recover(const std::string& why);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    std::unordered_map<std::string, Entry> _values;
    std::unordered_set<std::string> _dirty;
    bool _reportedMemoryOnly = false;
};

}  // namespace engine
