/*
 * Exercises the settings store through its public calls: write, flush, restart on the same folder,
 * then read back or count rows through a second SQLite connection. The plain fixture covers exact
 * round trips, defaults, flush and batch counting, conversion between kinds, and a folder that
 * cannot be used. The parameterised fixture fills a store, closes it, ruins the file with one of
 * several functions and reopens it. The store is one shared instance, so the tests fetch a fresh
 * pointer after a restart or reset instead of using the old one.
 */
#include "platform/storage/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/Log.h"
#include "support/SettingsFolderTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UserDefaultTest : public testsupport::SettingsFolderTest {
protected:
    // Rows in the file, read with a connection of its own.
    int rowsOnDisk() const {
        // A separate connection sees committed rows and nothing pending, so 0 inside a batch
        // proves that no commit has happened yet. Read-only mode also keeps this check from
        // creating a missing file; the result is then -1, which matches no expected count.
        sqlite3* db = nullptr;
        int rows = -1;
        if (sqlite3_open_v2(storeFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM settings", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                rows = sqlite3_column_int(st, 0);
            // Finalizing null is allowed, so this also covers a failed prepare. It has to come
            // before the close, because sqlite3_close refuses a connection that still has a
            // statement.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return rows;
    }
};

// Compares bytes because == is wrong in both directions here: it calls -0.0 and 0.0 equal, and a
// NaN unequal to itself.
template <typename T>
bool sameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Goes through memcpy because reading the integer through a float pointer would break the aliasing
// rules.
float floatFromBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}
double doubleFromBits(uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

}  // namespace

// Each value is stored under a prefix plus its index. The default passed when reading back differs
// from every stored value of that kind, so a lost key cannot pass as a match.
TEST_F(UserDefaultTest, EveryKindSurvivesARestartBitForBit) {
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       floatFromBits(0x7fc01234u)};  // a NaN with a payload
    // 1767225600123 needs 41 significant bits and a float has 24, so a double that took a detour
    // through float would come back changed.
    const std::vector<double> doubles = {0.1,
                                         -0.0,
                                         1767225600123.0,
                                         std::numeric_limits<double>::denorm_min(),
                                         -std::numeric_limits<double>::infinity(),
                                         doubleFromBits(0x7ff8000000abcdefULL)};
    // INT_MIN is written as a subtraction because 2147483648 does not fit an int, so its negation
    // would have a wider type.
    const std::vector<int> ints = {0, -1, 2147483647, -2147483647 - 1};
    // The explicit length 3 keeps the zero byte inside the text; without it the string would end
    // after "a". The empty text must come back as present and empty, not as the default.
    const std::vector<std::string> texts = {"", "zh", std::string("a\0b", 3), "我的穿搭1", "1,2,3"};

    UserDefault* ud = UserDefault::getInstance();
    for (size_t i = 0; i < floats.size(); ++i) ud->setFloatForKey("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < doubles.size(); ++i) ud->setDoubleForKey("d" + std::to_string(i), doubles[i]);
    for (size_t i = 0; i < ints.size(); ++i) ud->setIntegerForKey("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < texts.size(); ++i) ud->setStringForKey("s" + std::to_string(i), texts[i]);
    ud->setBoolForKey("yes", true);
    ud->setBoolForKey("no", false);
    ud->flush();

    ud = restart();
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_TRUE(sameBits(ud->getFloatForKey("f" + std::to_string(i), 7.0f), floats[i])) << "float " << i;
    for (size_t i = 0; i < doubles.size(); ++i)
        EXPECT_TRUE(sameBits(ud->getDoubleForKey("d" + std::to_string(i), 7.0), doubles[i])) << "double " << i;
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(ud->getIntegerForKey("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(ud->getStringForKey("s" + std::to_string(i), "x"), texts[i]);
    EXPECT_TRUE(ud->getBoolForKey("yes", false));
    EXPECT_FALSE(ud->getBoolForKey("no", true));
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaultAndAreNeverWritten) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("KEY_DIAMOND", 50), 50);
    EXPECT_TRUE(ud->getBoolForKey("isFirstRunAfterInstall2", true));
    EXPECT_EQ(ud->getStringForKey("languageCode", "en"), "en");
    EXPECT_EQ(ud->getDoubleForKey("key_launch_time", -1.0), -1.0);
    EXPECT_EQ(ud->getFloatForKey(std::string("vol"), 0.5f), 0.5f);
    ud->setIntegerForKey("written", 1);
    ud->flush();

    EXPECT_FALSE(ud->hasKey("KEY_DIAMOND"));
    EXPECT_EQ(rowsOnDisk(), 1);
    ud = restart();
    // Asks with 7 where the first read used 50, so a default that had been stored by that read
    // would show up here.
    EXPECT_EQ(ud->getIntegerForKey("KEY_DIAMOND", 7), 7);
    EXPECT_FALSE(ud->hasKey("languageCode"));
}

TEST_F(UserDefaultTest, OnlyFlushedValuesSurviveARestart) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Year", 2026);
    ud->flush();
    ud->setIntegerForKey("Year", 2027);                // never flushed
    ud->setIntegerForKey("Day", 3);                    // never flushed
    EXPECT_EQ(ud->getIntegerForKey("Year", 0), 2027);  // reads see unflushed values

    ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("Year", 0), 2026);
    EXPECT_FALSE(ud->hasKey("Day"));
}

// flushCount() counts calls and commitCount() counts the flushes that had something to write. Two
// calls without a change give 2 and 0; changing "a" from 1 to 2 then gives the first commit.
TEST_F(UserDefaultTest, FlushCommitsOnlyWhenSomethingChanged) {
    UserDefault* ud = UserDefault::getInstance();
    // Seeded values do not count as pending changes, or the first flush below would commit them.
    ud->seedForTesting({{"a", 1}, {"b", 2.5}, {"c", true}, {"d", "text"}});
    ud->resetFlushCount();
    ud->flush();                   // nothing changed
    ud->setIntegerForKey("a", 1);  // same value
    ud->flush();
    EXPECT_EQ(ud->flushCount(), 2);
    EXPECT_EQ(ud->commitCount(), 0);
    ud->setIntegerForKey("a", 2);
    ud->flush();
    EXPECT_EQ(ud->commitCount(), 1);
    EXPECT_EQ(rowsOnDisk(), 4);
    EXPECT_EQ(restart()->getStringForKey("d"), "text");
}

// While a Batch is alive, flush() is counted but writes nothing; the end of the outermost one
// commits all changes together. Here two flushes and three changed keys become one commit with
// three rows.
TEST_F(UserDefaultTest, BatchCommitsEverythingOnceAtTheOutermostEnd) {
    UserDefault* ud = UserDefault::getInstance();
    ud->resetFlushCount();
    {
        UserDefault::Batch outer;
        ud->setBoolForKey("claimed", true);
        ud->flush();
        {
            UserDefault::Batch inner;
            ud->setIntegerForKey("KEY_DIAMOND", 150);
            ud->flush();
        }
        // The inner end is not the outermost: still nothing on disk.
        EXPECT_EQ(rowsOnDisk(), 0);
        ud->setIntegerForKey("KEY_GOLD", 10);  // changed but not flushed: still part of the batch
        EXPECT_EQ(ud->commitCount(), 0);
    }
    EXPECT_EQ(ud->flushCount(), 2);
    EXPECT_EQ(ud->commitCount(), 1);
    EXPECT_EQ(rowsOnDisk(), 3);

    // Outside a batch every flush commits again.
    ud->setIntegerForKey("KEY_GOLD", 11);
    ud->flush();
    EXPECT_EQ(ud->commitCount(), 2);
}

TEST_F(UserDefaultTest, BatchThatOutlivesItsStoreEndsQuietly) {
    // Held by pointer so that the test can end the batch at a chosen moment, after the store it
    // was opened on has been replaced.
    auto batch = std::make_unique<UserDefault::Batch>();
    UserDefault::getInstance()->setIntegerForKey("k", 1);
    UserDefault::resetForTesting(folder);
    UserDefault* fresh = UserDefault::getInstance();
    // Ending the batch now must not reach into the old store, nor lower the batch depth of the new
    // one, which never entered it.
    batch.reset();
    // The new store is not inside the old batch: its flushes commit at once.
    fresh->setIntegerForKey("k", 2);
    fresh->flush();
    EXPECT_EQ(fresh->commitCount(), 1);
}

// A read converts from the stored kind to the requested one: the text "42" is parsed to 42, and
// 3.75 is cut toward zero to 3.
TEST_F(UserDefaultTest, KeysStoredAsOneKindReadAsAnother) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("IsNewBrenkAndroidNativeVersion", 1);
    ud->setStringForKey("num", "42");
    ud->setDoubleForKey("real", 3.75);
    ud->setDoubleForKey("huge", 1e300);
    ud->setBoolForKey("flag", true);
    EXPECT_TRUE(ud->getBoolForKey("IsNewBrenkAndroidNativeVersion", false));
    EXPECT_EQ(ud->getStringForKey("IsNewBrenkAndroidNativeVersion"), "1");
    EXPECT_EQ(ud->getIntegerForKey("num", 0), 42);
    EXPECT_EQ(ud->getIntegerForKey("real", 0), 3);
    // The key exists, so the default 5 is not used even though the number has no int equivalent.
    EXPECT_EQ(ud->getIntegerForKey("huge", 5), 0);  // out of range reads as 0, not undefined behaviour
    EXPECT_EQ(ud->getIntegerForKey("flag", 0), 1);
    EXPECT_FLOAT_EQ(ud->getFloatForKey("real", 0.0f), 3.75f);
}

// Reads of another kind, at the edges where a conversion goes wrong: texts
// that are words, floats printed short, reals at the int range's ends.
TEST_F(UserDefaultTest, ConversionsAtTheirEdges) {
    UserDefault* ud = UserDefault::getInstance();
    const struct {
        const char* text;
        bool expected;
    } bools[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false}, {"", false}, {"yes", false}};
    for (const auto& c : bools) {
        ud->setStringForKey("b", c.text);
        // The default is the opposite of the expected answer, so falling back to it would fail the
        // check.
        EXPECT_EQ(ud->getBoolForKey("b", !c.expected), c.expected) << '"' << c.text << '"';
    }

    // Each float must survive being printed and parsed again, which can take up to nine
    // significant digits. 16777216 is 2^24, where floats stop holding every integer; the last two
    // are the lowest float and a value that rounds to the smallest positive one.
    for (float f : {1.2345678f, 0.1f, 16777216.0f, -3.4028235e38f, 1e-45f}) {
        ud->setFloatForKey("f", f);
        EXPECT_EQ(std::strtof(ud->getStringForKey("f").c_str(), nullptr), f) << ud->getStringForKey("f");
    }

    // The fraction is cut off before the range is judged. 2^31 - 0.5 becomes 2147483647 and -2^31
    // - 0.5 becomes -2^31, so both fit, while 2^31 and -2^31 - 1 are one step outside and give 0.
    const double two31 = 2147483648.0;
    const struct {
        double real;
        int expected;
    } ints[] = {{two31, 0},
                {two31 - 1, 2147483647},
                {two31 - 0.5, 2147483647},
                {-two31, -2147483647 - 1},
                {-two31 - 0.5, -2147483647 - 1},
                {-two31 - 1, 0},
                {-7.9, -7},
                {std::nan(""), 0},
                {-std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : ints) {
        ud->setDoubleForKey("d", c.real);
        EXPECT_EQ(ud->getIntegerForKey("d", 5), c.expected) << c.real;
        ud->setFloatForKey("d", static_cast<float>(c.real));
        // Skips reals that a float cannot hold. 2^31 - 1, for example, rounds up to 2^31 as a
        // float, which rightly reads as 0 instead of 2147483647. NaN is skipped too, since it
        // never equals itself.
        if (static_cast<double>(static_cast<float>(c.real)) == c.real) {
            EXPECT_EQ(ud->getIntegerForKey("d", 5), c.expected) << c.real << " as float";
        }
    }
    // Texts out of the int range read as 0 too, not wrapped.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        // The first two texts are one step beyond either end of int. The third does not fit 64
        // bits either, so parsing into a wider integer and then checking the range is not enough
        // unless overflow in the parse is handled as well.
        ud->setStringForKey("t", text);
        EXPECT_EQ(ud->getIntegerForKey("t", 5), 0) << text;
    }
    // The lowest int itself is still in range, so the limit is inclusive.
    ud->setStringForKey("t", "-2147483648");
    EXPECT_EQ(ud->getIntegerForKey("t", 5), -2147483647 - 1);
}

TEST_F(UserDefaultTest, NullKeyGivesTheDefaultWithALogLine) {
    LogCapture capture;
    UserDefault* ud = UserDefault::getInstance();
    // The write is dropped and logged, and the read below logs again, which makes the two lines
    // counted at the end.
    ud->setIntegerForKey(static_cast<const char*>(nullptr), 3);
    EXPECT_EQ(ud->getIntegerForKey(static_cast<const char*>(nullptr), 9), 9);
    EXPECT_EQ(capture.count("null key"), 2u);
}

// A damaged store is kept aside byte for byte and replaced by an empty one.
struct Damage {
    const char* name;
    // Runs while the store is closed, so it may rewrite or replace the file freely.
    void (*apply)(const std::string& file);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

void writeGarbage(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "this is not a settings store, just some bytes that happen to be here";
}

void overwriteMiddlePages(const std::string& file) {
    // Opening for both input and output keeps the existing content; output alone would empty the
    // file.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    const std::string junk(4096 * 3, '\x5a');
    // The junk covers bytes 8192 to 20479. The header stays valid, so looking at the start of the
    // file does not reveal this damage.
    io.seekp(4096 * 2);  // keep the header page, smash the table's pages
    io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// Leaves a sound database that has a settings table with the wrong columns, so checking that the
// file opens and the table exists does not catch it.
void replaceTable(const std::string& file) {
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (something_else TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A database of someone else's: tables, but none of ours.
void foreignDatabase(const std::string& file) {
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

class UserDefaultDamageTest : public UserDefaultTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(UserDefaultDamageTest, DamagedStoreIsKeptAsideAndReplaced) {
    UserDefault* ud = UserDefault::getInstance();
    ValueMap many;
    // Enough rows to spread the table over many pages; with a few keys the file might end before
    // the offset that overwriteMiddlePages() writes at.
    for (int i = 0; i < 2000; ++i) many["key_" + std::to_string(i)] = i;
    ud->seedForTesting(many);
    // Closed first because SQLite cannot leave write-ahead logging while another connection has
    // the file open.
    UserDefault::destroyInstance();
    // Fold the journal into the file so the damage hits the only copy.
    {
        sqlite3* db = nullptr;
        sqlite3_open(storeFile().c_str(), &db);
        // The checkpoint copies the log into the file and empties it. The change of journal mode
        // then removes the log, so no intact pages can be read from it in place of the ruined
        // ones.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    GetParam().apply(storeFile());
    std::ifstream in(storeFile(), std::ios::binary);
    // Taken after the damage and before the reopening, as the reference for the copy set aside.
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string damagedBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    LogCapture capture;
    ud = restart();
    EXPECT_EQ(capture.count("is damaged"), 1u);
    // key_5 was seeded as 5, so getting the default shows that the replacement starts empty.
    EXPECT_EQ(ud->getIntegerForKey("key_5", -1), -1);

    std::ifstream aside(storeFile() + ".damaged-1", std::ios::binary);
    ASSERT_TRUE(aside.good());
    const std::string asideBytes((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    // Compares with == inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(asideBytes == damagedBytes) << "the damaged file was changed before it was set aside";

    // The replacement has to be a working store on disk, so a new value must outlast one more
    // restart.
    ud->setIntegerForKey("after", 1);
    ud->flush();
    EXPECT_EQ(restart()->getIntegerForKey("after", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UserDefaultDamageTest,
                         ::testing::Values(Damage{"Garbage", writeGarbage},
                                           Damage{"SmashedPages", overwriteMiddlePages},
                                           Damage{"ForeignTable", replaceTable},
                                           Damage{"OtherTablesOnly", foreignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDefaultTest, UnusableFolderKeepsSettingsInMemory) {
    // A regular file where a parent folder is needed makes creation fail for every user, root
    // included, which permission bits would not.
    std::ofstream(folder + "/plain-file") << "x";
    LogCapture capture;
    UserDefault::resetForTesting(folder + "/plain-file/settings");
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("KEY_GOLD", 1000);
    ud->flush();
    // The second failed flush must add no further log line, which is why the count below stays at
    // two.
    ud->flush();
    EXPECT_EQ(ud->getIntegerForKey("KEY_GOLD", 0), 1000);
    EXPECT_EQ(capture.count("cannot create the settings store"), 1u);
    EXPECT_EQ(capture.count("in memory only"), 2u);  // once at open, once at the first failed flush
    EXPECT_EQ(capture.count("damaged"), 0u);
}
