// The settings file under trouble: damage while the store is open, damage
// SQLite's quick check misses, damage twice, a lock held by another connection, and a
// disk that refuses writes. Every case restarts the store and checks every key.
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"
#include "support/DiskFull.h"
#include "support/SettingsFolderTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 300;

std::string keyName(int i) { return "k_" + std::to_string(1000 + i); }

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void exec(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A single number read with a connection of its own.
int64_t scalar(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    int64_t value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// Runs `check` in a child process that the folder's permissions bind: root
// writes anywhere, so as root the child takes the folder's owner, an
// unprivileged user. Answers the child's exit code; 77 when no such child
// could be made.
int runBoundByPermissions(const std::string& folder, const std::function<int()>& check) {
    const uid_t nobody = 65534;
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (::chown(entry.path().c_str(), nobody, nobody) != 0) return 77;
        if (::chown(folder.c_str(), nobody, nobody) != 0) return 77;
    }
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(77);
        _exit(check());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class SettingsStoreTest : public testsupport::SettingsFolderTest {
protected:
    std::string aside(int n) const { return storeFile() + ".damaged-" + std::to_string(n); }

    // kKeys keys, each holding its own number, written in one flush.
    UserDefault* seeded() {
        UserDefault* ud = UserDefault::getInstance();
        for (int i = 0; i < kKeys; ++i) ud->setIntegerForKey(keyName(i), i);
        EXPECT_TRUE(ud->flush());
        return ud;
    }
    // Restarts and checks every seeded key and every extra one.
    void expectEveryKeyAfterRestart(const std::map<std::string, int>& extra = {}) {
        UserDefault* ud = restart();
        for (int i = 0; i < kKeys; ++i) ASSERT_EQ(ud->getIntegerForKey(keyName(i), -1), i) << keyName(i);
        for (const auto& [key, value] : extra) EXPECT_EQ(ud->getIntegerForKey(key, -1), value) << key;
    }
    // Moves everything into the file itself, so damage to it hits the only copy.
    void foldJournal() { exec(storeFile(), "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE"); }
    // Seeds and closes the store, then holds its file from a connection of
    // another's, locked against every other reader and writer.
    void seedAndLockFromAnotherConnection(sqlite3*& holder) {
        seeded();
        UserDefault::destroyInstance();
        ASSERT_EQ(sqlite3_open(storeFile().c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    static void unlock(sqlite3* holder) {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    // Seeds the store with two more keys, then swaps their names in the
    // file: every value is still there, but the keys are out of order.
    void swapTwoKeysInTheFile() {
        UserDefault* ud = seeded();
        ud->setIntegerForKey("pair_a", 7);
        ud->setIntegerForKey("pair_b", 7);
        ASSERT_TRUE(ud->flush());
        UserDefault::destroyInstance();
        foldJournal();
        std::string bytes = bytesOf(storeFile());
        const size_t a = bytes.find("pair_a"), b = bytes.find("pair_b");
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(b, std::string::npos);
        ASSERT_EQ(bytes.rfind("pair_a"), a);
        bytes[a + 5] = 'b';
        bytes[b + 5] = 'a';
        writeBytes(storeFile(), bytes);
    }
};

// Ways the file goes bad between two flushes of a running store.
struct MidSessionDamage {
    const char* name;
    void (*apply)(const std::string& file);
    bool setsAside;  // whether the file found at the next flush is damage to keep
};

void PrintTo(const MidSessionDamage& damage, std::ostream* os) { *os << damage.name; }

void replaceWithGarbage(const std::string& file) {
    writeBytes(file + ".new", std::string(8192, '\x5a'));
    fs::rename(file + ".new", file);
}

void removeFile(const std::string& file) { fs::remove(file); }

// Another connection folds the journal in (so the open store must read the
// pages again), then the table's pages are smashed in place.
void smashInPlace(const std::string& file) {
    exec(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    const std::string junk(4096 * 4, '\x5a');
    io.seekp(4096);
    io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class SettingsStoreMidSessionTest : public SettingsStoreTest, public ::testing::WithParamInterface<MidSessionDamage> {};

TEST_P(SettingsStoreMidSessionTest, EveryKeyHeldInMemoryReachesTheNewFile) {
    UserDefault* ud = seeded();
    ud->setIntegerForKey("between", 1);
    ASSERT_TRUE(ud->flush());
    GetParam().apply(storeFile());

    LogCapture capture;
    ud->setIntegerForKey("after", 2);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(fs::exists(aside(1)), GetParam().setsAside);
    EXPECT_EQ(capture.count("is damaged"), GetParam().setsAside ? 1u : 0u);
    // Damage found at the commit is dealt with there, not retried at every flush.
    ud->setIntegerForKey("later", 3);
    EXPECT_TRUE(ud->flush());
    EXPECT_FALSE(capture.contains("retrying"));

    expectEveryKeyAfterRestart({{"between", 1}, {"after", 2}, {"later", 3}});
    EXPECT_FALSE(fs::exists(aside(2)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreMidSessionTest,
                         ::testing::Values(MidSessionDamage{"ReplacedByGarbage", replaceWithGarbage, true},
                                           MidSessionDamage{"Removed", removeFile, false},
                                           MidSessionDamage{"SmashedInPlace", smashInPlace, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, SecondDamageKeepsTheFirstFileAside) {
    writeBytes(storeFile(), "not a store, the first time");
    UserDefault* ud = seeded();  // opening set the first file aside
    UserDefault::destroyInstance();
    const std::string first = bytesOf(aside(1));
    ASSERT_EQ(first, "not a store, the first time");

    foldJournal();
    smashInPlace(storeFile());
    ud = restart();
    ud->setIntegerForKey("after", 1);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(bytesOf(aside(1)), first);
    EXPECT_TRUE(fs::exists(aside(2)));
    EXPECT_EQ(restart()->getIntegerForKey("after", 0), 1);
}

// A header whose schema format no SQLite writes: the file cannot be read as a
// store, so it is set aside as it was, not retried (and never saved) forever.
TEST_F(SettingsStoreTest, AHeaderOfAnUnknownSchemaFormatIsSetAside) {
    seeded();
    UserDefault::destroyInstance();
    foldJournal();
    std::string bytes = bytesOf(storeFile());
    ASSERT_GT(bytes.size(), 48u);
    bytes.replace(44, 4, "\xff\xff\xff\xff");  // the schema format number
    writeBytes(storeFile(), bytes);
    UserDefault* ud = restart();
    ud->setIntegerForKey("after", 1);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(bytesOf(aside(1)), bytes);
    EXPECT_EQ(restart()->getIntegerForKey("after", 0), 1);
}

// Two keys swapped in the file, which SQLite's quick check misses and the read checks. A write into such a file
// could add a second row for a key that a later load reads instead.
TEST_F(SettingsStoreTest, KeysOutOfOrderAreRepairedToOneRowPerKey) {
    ASSERT_NO_FATAL_FAILURE(swapTwoKeysInTheFile());
    ASSERT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1)
        << "the damage should be one the quick check misses";

    LogCapture capture;
    UserDefault* ud = restart();
    EXPECT_EQ(capture.count("is damaged"), 1u);
    EXPECT_TRUE(fs::exists(aside(1)));
    EXPECT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM settings"), kKeys + 2);
    ud->setIntegerForKey("pair_a", 8);
    ASSERT_TRUE(ud->flush());
    expectEveryKeyAfterRestart({{"pair_a", 8}, {"pair_b", 7}});
    EXPECT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM settings"), kKeys + 2);
    EXPECT_EQ(capture.count("is damaged"), 1u);
}

// The same swap, then a writer that trusted the file added a second row for a
// key: the newest write of the key is the one kept.
TEST_F(SettingsStoreTest, KeyStoredTwiceKeepsItsNewestWrite) {
    ASSERT_NO_FATAL_FAILURE(swapTwoKeysInTheFile());
    exec(storeFile(), "INSERT OR REPLACE INTO settings (key, kind, value, seq) VALUES ('pair_a', 2, 9, 1000)");
    ASSERT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM settings WHERE key || '' = 'pair_a'"), 2)
        << "the fixture should hold the key twice";

    LogCapture capture;
    UserDefault* ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("pair_a", -1), 9);
    EXPECT_EQ(capture.count("are stored twice"), 1u);
    expectEveryKeyAfterRestart({{"pair_a", 9}, {"pair_b", 7}});
    EXPECT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM settings WHERE key || '' = 'pair_a'"), 1);
}

// Another connection holds the file for longer than the open waits: the file
// is not damage, its values stay readable, and the first flush after the lock
// is gone writes what was kept in memory.
TEST_F(SettingsStoreTest, LockedFileIsNeverSetAsideAndTheFlushLandsOnceFree) {
    sqlite3* holder = nullptr;
    ASSERT_NO_FATAL_FAILURE(seedAndLockFromAnotherConnection(holder));

    LogCapture capture;
    UserDefault* ud = restart();
    EXPECT_EQ(ud->getIntegerForKey(keyName(5), -1), 5);
    ud->setIntegerForKey("while_locked", 1);
    EXPECT_FALSE(ud->flush());
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(capture.count("flush to"), 1u);

    unlock(holder);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(capture.count("landed again"), 1u);
    EXPECT_FALSE(capture.contains("damaged"));
    EXPECT_FALSE(fs::exists(aside(1)));
    expectEveryKeyAfterRestart({{"while_locked", 1}});
}

// A lock shorter than the open's wait is simply waited out: the store opens
// for writing at once, with nothing logged.
TEST_F(SettingsStoreTest, BriefLockIsWaitedOut) {
    sqlite3* holder = nullptr;
    ASSERT_NO_FATAL_FAILURE(seedAndLockFromAnotherConnection(holder));
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        unlock(holder);
    });

    LogCapture capture;
    UserDefault* ud = restart();
    ud->setIntegerForKey("after_wait", 1);
    const bool landed = ud->flush();
    release.join();
    EXPECT_TRUE(landed);
    EXPECT_TRUE(capture.lines().empty());
    expectEveryKeyAfterRestart({{"after_wait", 1}});
}

// A disk that takes no more bytes: the process may not grow any file past
// its size now. The flush says so, the values stay in memory, and once space
// is back the next flush writes them, flushed values untouched meanwhile.
TEST_F(SettingsStoreTest, FullDiskKeepsChangesUntilAFlushLands) {
    UserDefault* ud = seeded();
    ud->setIntegerForKey("acknowledged", 1);
    ASSERT_TRUE(ud->flush());

    testsupport::DiskFull disk(folder);

    LogCapture capture;
    const std::string big(1 << 20, 'x');
    ud->setStringForKey("outfit", big);
    {
        UserDefault::Batch batch;
        ud->setIntegerForKey("KEY_DIAMOND", 150);
        ud->setBoolForKey("claimed", true);
        EXPECT_TRUE(ud->flush());  // inside the batch: only marked
    }
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(capture.count("flush to"), 1u);
    EXPECT_EQ(ud->getStringForKey("outfit"), big);

    disk.freeSpace();
    EXPECT_TRUE(ud->flush());
    EXPECT_FALSE(capture.contains("damaged"));
    EXPECT_FALSE(fs::exists(aside(1)));
    expectEveryKeyAfterRestart({{"acknowledged", 1}, {"KEY_DIAMOND", 150}, {"claimed", 1}});
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("outfit"), big);
}

// A folder that cannot be written: the journal cannot be made next to the
// file, so it cannot be opened for writing. Its values are still read, the
// file is left exactly as it was, flushes say they failed, and once the
// folder can be written again the next flush lands.
TEST_F(SettingsStoreTest, ReadOnlyFolderKeepsTheFileAndItsValues) {
    seeded();
    UserDefault::destroyInstance();
    const std::string before = bytesOf(storeFile());
    ASSERT_FALSE(fs::exists(storeFile() + "-wal"));
    const int rc = runBoundByPermissions(folder, [&] {
        if (::chmod(folder.c_str(), 0555) != 0) return 10;
        LogCapture capture;
        UserDefault* ud = restart();
        for (int i = 0; i < kKeys; ++i)
            if (ud->getIntegerForKey(keyName(i), -1) != i) return 11;
        ud->setIntegerForKey("while_read_only", 1);
        if (ud->flush() || ud->flush()) return 12;
        if (capture.count("flush to") != 1 || capture.contains("damaged")) return 13;
        if (bytesOf(storeFile()) != before || fs::exists(aside(1))) return 14;
        if (::chmod(folder.c_str(), 0755) != 0) return 15;
        if (!ud->flush()) return 16;
        UserDefault::destroyInstance();
        ud = restart();
        if (ud->getIntegerForKey("while_read_only", 0) != 1 || ud->getIntegerForKey(keyName(7), -1) != 7) return 17;
        UserDefault::destroyInstance();
        return 0;
    });
    if (rc == 77) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(rc, 0) << "the exit code names the step of the child that failed";
}

// A file from before rows carried their write order: its rows are read, the
// first open gives the table the column, and later writes land beside the old
// rows; a second open finds the column and adds nothing.
// A table of the right shape made elsewhere with row ids and its rows added out
// of key order: read whole, every key in it, and not taken for damage.
TEST_F(SettingsStoreTest, ATableWithRowIdsIsReadWholeAndKept) {
    UserDefault::destroyInstance();
    exec(storeFile(),
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, seq INTEGER);"
         "INSERT INTO settings VALUES ('row_c', 2, 3, 1), ('row_a', 2, 1, 2), ('row_b', 2, 2, 3)");

    LogCapture capture;
    UserDefault* ud = restart();
    EXPECT_EQ(capture.count("is damaged"), 0u);
    EXPECT_FALSE(fs::exists(aside(1)));
    EXPECT_EQ(ud->getIntegerForKey("row_a", -1), 1);
    EXPECT_EQ(ud->getIntegerForKey("row_b", -1), 2);
    EXPECT_EQ(ud->getIntegerForKey("row_c", -1), 3);
}

TEST_F(SettingsStoreTest, ATableWithoutTheWriteOrderGetsItAndKeepsItsRows) {
    UserDefault::destroyInstance();
    exec(storeFile(),
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO settings VALUES ('old_a', 2, 41), ('old_b', 2, 42)");
    ASSERT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM pragma_table_info('settings') WHERE name = 'seq'"), 0);

    LogCapture capture;
    UserDefault* ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("old_a", -1), 41);
    ud->setIntegerForKey("old_b", 43);
    ud->setIntegerForKey("new_c", 44);
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM pragma_table_info('settings') WHERE name = 'seq'"), 1);
    ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("old_a", -1), 41);
    EXPECT_EQ(ud->getIntegerForKey("old_b", -1), 43);
    EXPECT_EQ(ud->getIntegerForKey("new_c", -1), 44);
    ud->setIntegerForKey("new_d", 45);
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(restart()->getIntegerForKey("new_d", -1), 45);
    EXPECT_EQ(scalar(storeFile(), "SELECT COUNT(*) FROM settings"), 4);
    EXPECT_FALSE(capture.contains("damaged"));
    EXPECT_FALSE(capture.contains("flush to"));
}

// A first start makes the file in WAL mode with no rollback journal left
// behind, also when an earlier start was cut short after the switch to WAL
// and before the table was made.
TEST_F(SettingsStoreTest, ANewFileIsMadeInWalModeAndKeepsItsValues) {
    for (const bool switchedBefore : {false, true}) {
        UserDefault::destroyInstance();
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (switchedBefore) exec(storeFile(), "PRAGMA journal_mode=WAL");
        LogCapture capture;
        UserDefault* ud = restart();
        ud->setIntegerForKey("first", 1);
        ASSERT_TRUE(ud->flush()) << switchedBefore;
        EXPECT_EQ(scalar(storeFile(), "SELECT journal_mode = 'wal' FROM pragma_journal_mode"), 1) << switchedBefore;
        EXPECT_FALSE(fs::exists(storeFile() + "-journal")) << switchedBefore;
        EXPECT_EQ(restart()->getIntegerForKey("first", -1), 1) << switchedBefore;
        EXPECT_FALSE(capture.contains("damaged")) << switchedBefore;
    }
}

}  // namespace
