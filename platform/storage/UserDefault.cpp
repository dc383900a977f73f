/*
 * Turns typed values into the store's kind-and-bits entries and back, behind one instance built on
 * first use. A getter checks its key, takes the instance's lock, finds the entry and converts it
 * to the type asked for; a setter packs its value and puts it, which changes memory only.
 * Flushing, ending the outermost batch and seeding go to the file through commitChanges(), which
 * expects that lock to be held. A second lock, gInstanceMutex, covers the instance pointer, the
 * folder override and the generation.
 */
#include "platform/storage/UserDefault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/SettingsStore.h"

namespace engine {
namespace {

using Entry = SettingsStore::Entry;
using Kind = SettingsStore::Kind;

std::mutex gInstanceMutex;
UserDefault* gInstance = nullptr;
std::string gFolderOverride;
// Bumped whenever the instance goes away, so a Batch that outlives its store ends quietly.
uint64_t gGeneration = 1;

// Widening through uint32_t leaves the upper half zero, so -0.0f (0x80000000) is kept as
// 2147483648 and not as a negative number.
int64_t floatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<int64_t>(u);
}
float bitsFloat(int64_t bits) {
    const uint32_t u = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}
int64_t doubleBits(double d) {
    int64_t i;
    std::memcpy(&i, &d, sizeof i);
    return i;
}
double bitsDouble(int64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Texts give their leading number: "2.5abc" reads as 2.5, and a text that starts with no number as
// 0.
double entryDouble(const Entry& e) {
    switch (e.kind) {
        case Kind::Bool:
        case Kind::Int: return static_cast<double>(e.bits);
        case Kind::Float: return bitsFloat(e.bits);
        case Kind::Double: return bitsDouble(e.bits);
        case Kind::String: return std::strtod(e.text.c_str(), nullptr);
    }
    return 0.0;
}

// A text is read as a whole number up to its first other character, so "12.7" gives 12 but "1e3"
// gives 1.
int entryInt(const Entry& e) {
    if (e.kind == Kind::Int || e.kind == Kind::Bool) return static_cast<int>(e.bits);
    if (e.kind == Kind::String) {
        // A number beyond the int range reads as 0, as an out-of-range real does, not wrapped.
        errno = 0;
        // strtoll leaves errno alone on success, so without the reset above an earlier ERANGE
        // would turn a good number into 0.
        const long long n = std::strtoll(e.text.c_str(), nullptr, 10);
        return errno == ERANGE || n < INT_MIN || n > INT_MAX ? 0 : static_cast<int>(n);
    }
    // Only reals get here. The bounds are open and lie one outside the int range on the low side,
    // because -2147483648.5 still truncates to a valid int.
    const double d = entryDouble(e);
    // Truncates like a C cast, but NaN and out-of-range reals read as 0 instead of undefined behaviour.
    if (!(d > -2147483649.0 && d < 2147483648.0)) return 0;
    return static_cast<int>(d);
}

// Only the exact text "true" or a nonzero leading integer counts as true, so the text "0.5" is
// false while the stored real 0.5 is true.
bool entryBool(const Entry& e) {
    if (e.kind == Kind::String) return e.text == "true" || std::strtol(e.text.c_str(), nullptr, 10) != 0;
    if (e.kind == Kind::Float || e.kind == Kind::Double) return entryDouble(e) != 0.0;
    return e.bits != 0;
}

// Nine and seventeen significant digits are enough to read the same float or double back from the
// text; 0.1f becomes "0.100000001".
std::string entryString(const Entry& e) {
    switch (e.kind) {
        case Kind::Bool: return e.bits ? "true" : "false";
        case Kind::Int: return std::to_string(e.bits);
        case Kind::Float: return formatString("%.9g", static_cast<double>(bitsFloat(e.bits)));
        case Kind::Double: return formatString("%.17g", bitsDouble(e.bits));
        case Kind::String: return e.text;
    }
    return std::string();
}

// Creates each level in turn, as mkdir makes only one: "/a/b" tries "/a", then "/a/b". Starting at
// 1 skips a leading slash, and a level that exists already is no failure.
bool makeFolders(const std::string& folder) {
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos < folder.size() && folder[pos] != '/') continue;
        if (::mkdir(folder.substr(0, pos).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Must come before the key reaches the store, since building a std::string from a null pointer is
// undefined.
bool validKey(const char* key, const char* operation) {
    if (key) return true;
    log("UserDefault: %s called with a null key", operation);
    return false;
}

}  // namespace

// The lock spans both the check and the construction, so two threads cannot build two stores. It
// is released on return, so callers must not keep using the pointer across destroyInstance().
UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) {
        const std::string folder =
            gFolderOverride.empty() ? FileUtils::getInstance()->getWritablePath() : gFolderOverride;
        gInstance = new UserDefault(folder);
    }
    return gInstance;
}

// The generation changes under the same lock as the pointer, so a Batch sees both changes or
// neither.
void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    delete gInstance;
    gInstance = nullptr;
    ++gGeneration;
}

UserDefault::UserDefault(const std::string& folder) : _store(std::make_unique<SettingsStore>(folder)) {}

// Defined here because the header only forward-declares SettingsStore, and unique_ptr needs the
// whole type to delete it.
UserDefault::~UserDefault() = default;

void UserDefault::resetForTesting(const std::string& folder, bool wipe) {
    // Closes the store before its files are deleted. It takes gInstanceMutex itself, so the lock
    // below must come later: std::mutex is not recursive.
    destroyInstance();
    if (!makeFolders(folder)) log("UserDefault: cannot create the folder %s", folder.c_str());
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    if (wipe) {
        // The journal files go with the database, as an old journal does not belong beside a new
        // file. A file that is absent just makes unlink fail, which is ignored.
        for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((base + SettingsStore::kFileName + suffix).c_str());
    }
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    gFolderOverride = base;
}

// Reads: absent keys give the default and are not stored.

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    if (!validKey(key, "getBoolForKey")) return defaultValue;
    std::lock_guard<std::mutex> lock(_mutex);
    // The entry belongs to the store, so it is converted before the lock is released.
    const Entry* e = _store->find(key);
    return e ? entryBool(*e) : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    if (!validKey(key, "getIntegerForKey")) return defaultValue;
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = _store->find(key);
    return e ? entryInt(*e) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    if (!validKey(key, "getFloatForKey")) return defaultValue;
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = _store->find(key);
    if (!e) return defaultValue;
    // A stored float skips the trip through double, which could alter a NaN's bits.
    return e->kind == Kind::Float ? bitsFloat(e->bits) : static_cast<float>(entryDouble(*e));
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    if (!validKey(key, "getDoubleForKey")) return defaultValue;
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = _store->find(key);
    return e ? entryDouble(*e) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    if (!validKey(key, "getStringForKey")) return defaultValue;
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = _store->find(key);
    return e ? entryString(*e) : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool d) { return getBoolForKey(key.c_str(), d); }
int UserDefault::getIntegerForKey(const std::string& key, int d) { return getIntegerForKey(key.c_str(), d); }
float UserDefault::getFloatForKey(const std::string& key, float d) { return getFloatForKey(key.c_str(), d); }
double UserDefault::getDoubleForKey(const std::string& key, double d) { return getDoubleForKey(key.c_str(), d); }
std::string UserDefault::getStringForKey(const std::string& key, const std::string& d) {
    return getStringForKey(key.c_str(), d);
}

// Writes stay in memory until the next flush.

void UserDefault::setBoolForKey(const char* key, bool value) {
    if (!validKey(key, "setBoolForKey")) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _store->put(key, Entry{Kind::Bool, value ? 1 : 0, {}});
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    if (!validKey(key, "setIntegerForKey")) return;
    std::lock_guard<std::mutex> lock(_mutex);
    // The kind is part of an entry's equality, so storing 1 over a stored true counts as a change
    // although the bits match.
    _store->put(key, Entry{Kind::Int, value, {}});
}

void UserDefault::setFloatForKey(const char* key, float value) {
    if (!validKey(key, "setFloatForKey")) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _store->put(key, Entry{Kind::Float, floatBits(value), {}});
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    if (!validKey(key, "setDoubleForKey")) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _store->put(key, Entry{Kind::Double, doubleBits(value), {}});
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    if (!validKey(key, "setStringForKey")) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _store->put(key, Entry{Kind::String, 0, value});
}

void UserDefault::setBoolForKey(const std::string& key, bool v) { setBoolForKey(key.c_str(), v); }
void UserDefault::setIntegerForKey(const std::string& key, int v) { setIntegerForKey(key.c_str(), v); }
void UserDefault::setFloatForKey(const std::string& key, float v) { setFloatForKey(key.c_str(), v); }
void UserDefault::setDoubleForKey(const std::string& key, double v) { setDoubleForKey(key.c_str(), v); }
void UserDefault::setStringForKey(const std::string& key, const std::string& v) { setStringForKey(key.c_str(), v); }

// The caller holds _mutex. With nothing changed it answers true without a transaction or a count.
bool UserDefault::commitChanges() {
    if (!_store->hasChanges()) return true;
    if (!_store->commit()) return false;
    ++_commitCount;
    return true;
}

// One set followed by three flushes outside a batch gives a flush count of 3 and a commit count of
// 1. Inside a batch, true does not mean that the values are in the file.
bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_flushCount;
    return _batchDepth > 0 || commitChanges();
}

void UserDefault::beginBatch() {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_batchDepth;
}

// Going from depth 2 to 1 writes nothing; going from 1 to 0 commits, even if no flush was asked
// for. The result is dropped here, but keys that failed stay marked for the next flush.
void UserDefault::endBatch() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_batchDepth > 0 && --_batchDepth == 0) commitChanges();
}

UserDefault::Batch::Batch() {
    UserDefault* store = UserDefault::getInstance();
    {
        // Taken only after getInstance() has returned, because that call locks the same mutex.
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        _generation = gGeneration;
    }
    store->beginBatch();
}

// If the instance was destroyed since the batch began, the generations differ and nothing is
// called, so a newer instance keeps its own batch depth. endBatch() runs after gInstanceMutex is
// released, so a slow commit does not hold up getInstance().
UserDefault::Batch::~Batch() {
    UserDefault* store = nullptr;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        if (gGeneration == _generation) store = gInstance;
    }
    if (store) store->endBatch();
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _store->find(key) != nullptr;
}

// Puts entries directly because the setters would lock _mutex a second time. Inside a batch the
// commit is left to the batch's end.
void UserDefault::seedForTesting(const ValueMap& values) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [key, value] : values) {
        switch (value.getType()) {
            case Value::Type::Integer: _store->put(key, Entry{Kind::Int, value.asInt(), {}}); break;
            case Value::Type::Float: _store->put(key, Entry{Kind::Float, floatBits(value.asFloat()), {}}); break;
            case Value::Type::Double: _store->put(key, Entry{Kind::Double, doubleBits(value.asDouble()), {}}); break;
            case Value::Type::Boolean: _store->put(key, Entry{Kind::Bool, value.asBool() ? 1 : 0, {}}); break;
            case Value::Type::String: _store->put(key, Entry{Kind::String, 0, value.asString()}); break;
            default: log("UserDefault: seedForTesting skipped %s (not a scalar)", key.c_str()); break;
        }
    }
    if (_batchDepth == 0) commitChanges();
}

int UserDefault::flushCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _flushCount;
}

int UserDefault::commitCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _commitCount;
}

void UserDefault::resetFlushCount() {
    std::lock_guard<std::mutex> lock(_mutex);
    _flushCount = 0;
    _commitCount = 0;
}

std::string UserDefault::getStorePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _store->path();
}

}  // namespace engine
