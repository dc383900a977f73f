// The stored settings: the player's progress as typed values by key, kept in
// an SQLite file ("settings.db", WAL journal) in the writable path. Every
// store and screen of the game reads and writes its keys here.
//
// Sets stay in memory until flush(); a flush commits every key changed since
// the last one in one transaction. Once flush() returns true the values survive
// a kill of the process; when it returns false (a locked file, a full disk) the
// changes stay in memory and every later flush tries them again. A damaged
// store file is renamed aside ("settings.db.damaged-N"), logged, and replaced
// by a new one holding what could still be read from it; a file that merely
// cannot be written now is never set aside.
// Engine thread use; calls are serialised, so another thread is safe too.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/files/Value.h"

namespace engine {

class SettingsStore;

class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store, dropping changes not yet flushed; the next
    // getInstance() reopens it from the file.
    static void destroyInstance();

    // Reading an absent key gives the default and stores nothing. A key stored
    // as another kind is converted (numbers truncate, texts are parsed).
    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Commits the changed keys; false (logged once until a flush lands again)
    // when they could not reach the file. Inside a Batch it only marks the
    // store and answers true: the end of the batch commits.
    bool flush();

    // A scope whose changes reach the file together or not at all: flushes
    // inside it only mark the store, and the end of the outermost scope commits
    // everything changed in one transaction. Nestable.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        uint64_t _generation;
    };

    // True when the key holds a value (flushed or not).
    bool hasKey(const std::string& key);

    // Test hooks.
    // Points the store at `folder` (created when missing) and drops the open
    // instance; with wipe, any store already there is deleted first, so the
    // next getInstance() starts empty.
    static void resetForTesting(const std::string& folder, bool wipe = true);
    // Stores and commits the values (integers, reals, booleans, texts) without
    // counting a flush.
    void seedForTesting(const ValueMap& values);
    // flush() calls since the store was opened or the count reset, inside batches included.
    int flushCount() const;
    // Transactions that reached the file.
    int commitCount() const;
    void resetFlushCount();
    std::string getStorePath() const;

private:
    explicit UserDefault(const std::string& folder);
    ~UserDefault();

    bool commitChanges();
    void beginBatch();
    void endBatch();

    mutable std::mutex _mutex;
    std::unique_ptr<SettingsStore> _store;
    int _batchDepth = 0;
    int _flushCount = 0;
    int _commitCount = 0;
};

}  // namespace engine
