/*
 * Runs DBUtil against real SQLite files in a temporary folder, covering opening and closing,
 * creating tables, inserting, finding, updating and deleting. The fixture opens the default
 * database and fills one table; the tests then drive the shared DBUtil instance and compare whole
 * tables of text, whose first row holds the column names. Refusals and failures show up as false
 * or as the single empty row, together with a log line that LogCapture collects. Tests whose calls
 * must change nothing end by comparing the table with the fixture's two rows. TearDown closes
 * whatever database a test leaves open.
 */
#include "TessoFramework/Database/DBUtil.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

using engine::LogCapture;
namespace fs = std::filesystem;

namespace {

// The count constructor makes one row without cells, which is not the same as a table of size 0.
const DBTable kNoRows(1);

// Every test gets a fresh writable folder with the default database open and
// a "props" table holding two rows.
class DBUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/tesso-db-XXXXXX";
        folder = mkdtemp(pattern);
        // This must come before the open, because the default database file is created in the
        // writable folder.
        engine::FileUtils::getInstance()->setWritablePath(folder);
        db = DBUtil::getInstance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a
        // half-filled database.
        ASSERT_TRUE(db->openDefaultDatabase());
        ASSERT_TRUE(db->createTable("CREATE TABLE props (id INTEGER PRIMARY KEY, name TEXT, price REAL)"));
        ASSERT_TRUE(db->insertData("props", {1, "hat", 2.5}));
        ASSERT_TRUE(db->insertData("props", {2, nullptr, 3}));
    }
    void TearDown() override {
        // The connection is closed before its files are removed. FileUtils is destroyed too, so
        // the next test does not inherit a path to a deleted folder.
        db->closeDatabase();
        engine::FileUtils::destroyInstance();
        fs::remove_all(folder);
    }

    // The name of prop `id`, or "<none>" when no such row is found.
    std::string nameOf(int id) {
        const DBTable table = db->findData("props", "id = ?", {id});
        // Size 2 means the header and one row; id is the primary key, so there cannot be more.
        // With no match the table has one row, and reading table[1] would run past its end.
        return table.size() == 2 ? table[1][1] : "<none>";
    }

    // Values come back as text: null as "", and the integer 3 as "3.0" because the price column is
    // REAL.
    const DBTable kBothProps{{"id", "name", "price"}, {"1", "hat", "2.5"}, {"2", "", "3.0"}};

    std::string folder;
    DBUtil* db = nullptr;
};

TEST_F(DBUtilTest, OpensTheDefaultFileInTheWritableFolder) {
    EXPECT_STREQ(DEFAULT_DB_NAME, "ZebrakDB.db");
    EXPECT_TRUE(fs::is_regular_file(folder + "/ZebrakDB.db"));
}

TEST_F(DBUtilTest, FindAllGivesTheHeaderThenTheRowsWithNullAsEmptyText) {
    EXPECT_EQ(db->findAllData("props"), kBothProps);
}

TEST_F(DBUtilTest, TrailingClauseCarriesItsOwnKeywordsAndValues) {
    EXPECT_EQ(db->findAllData("props", "ORDER BY id DESC"),
              (DBTable{{"id", "name", "price"}, {"2", "", "3.0"}, {"1", "hat", "2.5"}}));
    // The comparison is strict, so the row whose price is exactly 2.5 is left out.
    EXPECT_EQ(db->findAllData("props", "WHERE price > ?", {2.5}), (DBTable{{"id", "name", "price"}, {"2", "", "3.0"}}));
}

// An empty result and a failed statement look the same to the caller; only the log can tell them
// apart.
TEST_F(DBUtilTest, QueriesWithoutAnswerGiveOneEmptyRow) {
    ASSERT_TRUE(db->createTable("CREATE TABLE empty (id INTEGER)"));
    const struct {
        const char* name;
        std::function<DBTable()> query;
    } cases[] = {
        {"no match", [&] { return db->findData("props", "id = ?", {99}); }},
        {"empty table", [&] { return db->findAllData("empty"); }},
        {"missing table", [&] { return db->findData("missing", "id = ?", {1}); }},
        {"missing column", [&] { return db->findAllData("props", "WHERE colour = ?", {1}); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.query(), kNoRows) << c.name;
}

TEST_F(DBUtilTest, FindDataLogsItsStatement) {
    LogCapture capture;
    EXPECT_EQ(db->findData("props", "name = ?", {"hat"}), (DBTable{{"id", "name", "price"}, {"1", "hat", "2.5"}}));
    // The logged statement shows the placeholder, not the bound text "hat", and the table name in
    // double quotes.
    EXPECT_TRUE(capture.contains("----->sql SELECT * FROM \"props\" WHERE name = ?"));
}

TEST_F(DBUtilTest, InsertWithOneValueBuildsAOneEntryList) {
    ASSERT_TRUE(db->createTable("CREATE TABLE tags (label TEXT)"));
    LogCapture capture;
    // One braced value has to arrive as a list of one, giving one placeholder in the statement.
    EXPECT_TRUE(db->insertData("tags", {"solo"}));
    EXPECT_TRUE(capture.contains("insertData sql = INSERT INTO \"tags\" VALUES (?)"));
    EXPECT_EQ(db->findAllData("tags"), (DBTable{{"label"}, {"solo"}}));

    // Clearing the capture keeps earlier lines from satisfying the next check.
    capture.clear();
    EXPECT_FALSE(db->insertData("tags", {}));
    EXPECT_TRUE(capture.contains("no values to insert"));
}

TEST_F(DBUtilTest, ValuesAreBoundWithTheirOwnType) {
    ASSERT_TRUE(db->createTable("CREATE TABLE loose (v)"));  // no affinity: stored as bound
    for (const DBValue& v : {DBValue(5), DBValue(2.5), DBValue("5"), DBValue(nullptr), DBValue(7LL)})
        ASSERT_TRUE(db->insertData("loose", {v}));
    // The integers 5 and 7 come from an int and a long long. The text "5" reads back looking the
    // same as the integer, so the condition asks SQLite for the stored type instead of comparing
    // the output.
    EXPECT_EQ(db->findData("loose", "typeof(v) = ?", {"integer"}), (DBTable{{"v"}, {"5"}, {"7"}}));
    EXPECT_EQ(db->findData("loose", "typeof(v) = ?", {"real"}), (DBTable{{"v"}, {"2.5"}}));
    EXPECT_EQ(db->findData("loose", "typeof(v) = ?", {"text"}), (DBTable{{"v"}, {"5"}}));
    EXPECT_EQ(db->findData("loose", "typeof(v) = ?", {"null"}), (DBTable{{"v"}, {""}}));
}

TEST_F(DBUtilTest, UpdateAndDeleteActWhereTheConditionHolds) {
    // Row 2 gets both new values in one call, and 4 reads back as "4.0". The delete below then
    // removes row 1, whose 2.5 is under 3, and leaves row 2.
    EXPECT_TRUE(db->updateData("props", {{"name", "cap"}, {"price", 4}}, "id = ?", {2}));
    EXPECT_EQ(db->findAllData("props"),
              (DBTable{{"id", "name", "price"}, {"1", "hat", "2.5"}, {"2", "cap", "4.0"}}));
    EXPECT_TRUE(db->deleteData("props", "price < ?", {3}));
    EXPECT_EQ(db->findAllData("props"), (DBTable{{"id", "name", "price"}, {"2", "cap", "4.0"}}));
}

// `order` and `group` are SQL keywords and would be syntax errors unquoted, so the built
// statements must quote table and column names.
TEST_F(DBUtilTest, PlainNamesThatAreKeywordsStillWork) {
    ASSERT_TRUE(db->createTable("CREATE TABLE \"order\" (\"group\" TEXT)"));
    EXPECT_TRUE(db->insertData("order", {"a"}));
    // Without a placeholder the value list may be left out; plain numbers are allowed in a
    // condition.
    EXPECT_TRUE(db->updateData("order", {{"group", "b"}}, "1 = 1"));
    EXPECT_EQ(db->findAllData("order"), (DBTable{{"group"}, {"b"}}));
}

// Texts that would end a literal, add a statement or widen a condition if
// they were pasted into the SQL.
const char* const kHostileTexts[] = {
    "x'); DROP TABLE props; --",
    "' OR '1'='1",
    "hat\" OR 1=1 --",
    "name = name; DELETE FROM props",
};

TEST_F(DBUtilTest, AnInjectionAttemptThroughAValueStaysAValue) {
    // Starting at 10 keeps clear of the fixture's ids 1 and 2.
    int64_t id = 10;
    for (const char* text : kHostileTexts) {
        // Nothing carries this name yet, so a match here would mean the text had been read as part
        // of the condition.
        EXPECT_EQ(db->findData("props", "name = ?", {text}), kNoRows) << text;
        ASSERT_TRUE(db->insertData("props", {id, text, 1})) << text;
        EXPECT_EQ(db->findData("props", "name = ?", {text}),
                  (DBTable{{"id", "name", "price"}, {std::to_string(id), text, "1.0"}}))
            << text;
        // As an assigned value and as a condition's value.
        EXPECT_TRUE(db->updateData("props", {{"name", text}}, "id = ?", {2})) << text;
        EXPECT_EQ(nameOf(2), text);
        // Row 2 gets its null back before the delete, which would otherwise remove it too, since
        // its name equals the text at that point.
        EXPECT_TRUE(db->updateData("props", {{"name", nullptr}}, "id = ?", {2})) << text;
        EXPECT_TRUE(db->deleteData("props", "name = ?", {text})) << text;
        // Each round has to leave the fixture's rows exactly as they were, because the next text
        // starts from them.
        EXPECT_EQ(db->findAllData("props"), kBothProps) << text;
        ++id;
    }
}

TEST_F(DBUtilTest, TextsKeepEveryByte) {
    // The length is given because the literal holds a zero byte; without it the string would end
    // after "a".
    const std::string text("a\0b'c", 5);
    ASSERT_TRUE(db->insertData("props", {3, text, 0}));
    EXPECT_EQ(nameOf(3), text);
}

TEST_F(DBUtilTest, NamesThatAreNotPlainIdentifiersAreRefused) {
    // Covers an empty name, a leading digit, a space, punctuation and bytes outside ASCII.
    const char* const badNames[] = {"", "props; DROP TABLE props", "1props", "pro ps", "props\"", "props--",
                                    "na\xc3\xafve", "props(id)"};
    for (const char* name : badNames) {
        // Each operation is reduced to a bool, with queries compared to kNoRows, so that false
        // means refused for all of them. In "update column" a valid column comes first, and the
        // bad name after it must stop the whole update, leaving the price as it was.
        const struct {
            const char* operation;
            std::function<bool()> call;
        } operations[] = {
            {"insertData", [&] { return db->insertData(name, {3, "x", 1}); }},
            {"findAllData", [&] { return db->findAllData(name) != kNoRows; }},
            {"findData", [&] { return db->findData(name, "id = ?", {1}) != kNoRows; }},
            {"updateData", [&] { return db->updateData(name, {{"name", "x"}}, "id = ?", {1}); }},
            {"deleteData", [&] { return db->deleteData(name, "id = ?", {1}); }},
            {"update column", [&] { return db->updateData("props", {{"price", 9}, {name, "x"}}, "id = ?", {1}); }},
        };
        for (const auto& op : operations) {
            LogCapture capture;
            EXPECT_FALSE(op.call()) << op.operation << " '" << name << "'";
            // The count is per call, as a new capture starts for each operation; exactly one line
            // means the refusal is reported once.
            EXPECT_EQ(capture.count("is not a plain identifier, refused"), 1u) << op.operation << " '" << name << "'";
        }
    }
    EXPECT_EQ(db->findAllData("props"), kBothProps);
}

TEST_F(DBUtilTest, ConditionsWithLiteralsCommentsOrSecondStatementsAreRefused) {
    // Text values belong in the value list, so quotes of any of these kinds, square brackets,
    // comments and semicolons are refused even where the SQL would be valid.
    const char* const badConditions[] = {"name = 'hat'", "id = 1; DROP TABLE props", "id = 1 -- and more",
                                         "id = 1 /* and more */", "[id] = 1", "\"id\" = 1", "`id` = 1"};
    for (const char* condition : badConditions) {
        const struct {
            const char* operation;
            std::function<bool()> call;
        } operations[] = {
            {"findAllData", [&] { return db->findAllData("props", std::string("WHERE ") + condition) != kNoRows; }},
            {"findData", [&] { return db->findData("props", condition) != kNoRows; }},
            {"updateData", [&] { return db->updateData("props", {{"name", "x"}}, condition); }},
            {"deleteData", [&] { return db->deleteData("props", condition); }},
        };
        for (const auto& op : operations) {
            LogCapture capture;
            EXPECT_FALSE(op.call()) << op.operation << " " << condition;
            EXPECT_EQ(capture.count("refused"), 1u) << op.operation << " " << condition;
        }
    }
    EXPECT_EQ(db->findAllData("props"), kBothProps);
}

// SQLite treats an unbound parameter as NULL instead of failing. Without the count check, "id = ?
// OR id = ?" with the single value 1 would still update row 1. The calls give 1 placeholder for 0
// values, 1 for 2, and 2 for 1.
TEST_F(DBUtilTest, PlaceholdersMustMatchTheValues) {
    LogCapture capture;
    EXPECT_EQ(db->findData("props", "id = ?"), kNoRows);
    EXPECT_FALSE(db->deleteData("props", "id = ?", {1, 2}));
    EXPECT_FALSE(db->updateData("props", {{"name", "x"}}, "id = ? OR id = ?", {1}));
    EXPECT_EQ(capture.count("placeholders for"), 3u);
    EXPECT_EQ(db->findAllData("props"), kBothProps);
}

TEST_F(DBUtilTest, FailuresLogTheirLineAndChangeNothing) {
    // Among the failing calls are a repeated primary key, two values for three columns, and an
    // update that would give row 1 the id of row 2. A blank statement counts as a failure, and an
    // empty delete condition fails instead of deleting all rows.
    const struct {
        const char* line;
        std::function<bool()> call;
    } cases[] = {
        {"DBUtil create table failed!", [&] { return db->createTable("CREATE TABLE props (id INTEGER)"); }},
        {"DBUtil create table failed!", [&] { return db->createTable("CREATE TABEL broken (id)"); }},
        {"DBUtil create table failed!", [&] { return db->createTable("   "); }},
        {"more than one statement, refused",
         [&] { return db->createTable("CREATE TABLE extra (id); DROP TABLE props"); }},
        {"DBUtil insert data failed!", [&] { return db->insertData("props", {1, "again", 1}); }},
        {"DBUtil insert data failed!", [&] { return db->insertData("props", {5, "short"}); }},
        {"DBUtil update data failed!", [&] { return db->updateData("missing", {{"name", "x"}}, "id = ?", {1}); }},
        {"DBUtil update data failed!", [&] { return db->updateData("props", {{"id", 2}}, "id = ?", {1}); }},
        {"DBUtil deleteData data failed!", [&] { return db->deleteData("missing", "id = ?", {1}); }},
        {"DBUtil deleteData data failed!", [&] { return db->deleteData("props", ""); }},
        {"no columns to set", [&] { return db->updateData("props", {}, "id = ?", {1}); }},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(c.call()) << c.line;
        EXPECT_TRUE(capture.contains(c.line)) << c.line;
    }
    EXPECT_EQ(db->findAllData("extra"), kNoRows);
    EXPECT_EQ(db->findAllData("props"), kBothProps);
}

TEST_F(DBUtilTest, StatementsHaveNoLengthLimit) {
    const std::string table(300, 't');
    const std::string longText(100000, 'x');
    ASSERT_TRUE(db->createTable("CREATE TABLE " + table + " (id INTEGER, body TEXT)"));
    EXPECT_TRUE(db->insertData(table, {1, longText}));
    EXPECT_EQ(db->findAllData(table), (DBTable{{"id", "body"}, {"1", longText}}));

    // A condition far beyond a kilobyte: id = ? OR id = ? ... over 400 values.
    std::string condition = "id = ?";
    // The list ends up with 401 values: 0, then 1001 to 1400, none of them an id in the table.
    std::vector<DBValue> ids{0};
    for (int i = 1; i <= 400; ++i) {
        condition += " OR id = ?";
        ids.push_back(i + 1000);
    }
    // The last value is the one that matches, so a condition cut short anywhere would find no row.
    ids.back() = 2;
    // The condition has 6 + 400 * 10 = 4006 characters; the check guards the test itself against
    // becoming too short to prove anything.
    ASSERT_GT(condition.size(), 4000u);
    EXPECT_EQ(db->findData("props", condition, ids), (DBTable{{"id", "name", "price"}, {"2", "", "3.0"}}));
    EXPECT_TRUE(db->updateData("props", {{"name", longText}}, condition, ids));
    EXPECT_EQ(nameOf(2), longText);
}

TEST_F(DBUtilTest, ClosingTwiceGivesTrueAndLaterCallsFailUntilReopened) {
    EXPECT_TRUE(db->closeDatabase());
    // Closing with nothing open is a success, so callers need not keep track of the state.
    EXPECT_TRUE(db->closeDatabase());

    LogCapture capture;
    EXPECT_FALSE(db->createTable("CREATE TABLE late (id)"));
    EXPECT_FALSE(db->insertData("props", {3, "x", 1}));
    EXPECT_EQ(db->findAllData("props"), kNoRows);
    EXPECT_EQ(db->findData("props", "id = ?", {1}), kNoRows);
    EXPECT_FALSE(db->updateData("props", {{"name", "x"}}, "id = ?", {1}));
    EXPECT_FALSE(db->deleteData("props", "id = ?", {1}));
    // One line for each of the six calls above; each reports the missing connection for itself.
    EXPECT_EQ(capture.count("no database is open"), 6u);

    // Reopening through the same instance is enough to make it usable again.
    ASSERT_TRUE(db->openDefaultDatabase());
    EXPECT_EQ(db->findAllData("props"), kBothProps);  // the rows were on disk
}

TEST_F(DBUtilTest, OpeningWhileOpenSwitchesToTheOtherFile) {
    ASSERT_TRUE(db->openDatabase("other.db"));
    EXPECT_TRUE(fs::is_regular_file(folder + "/other.db"));
    // The new file has no props table, so this shows that queries no longer reach the first one.
    EXPECT_EQ(db->findAllData("props"), kNoRows);
    ASSERT_TRUE(db->openDefaultDatabase());
    EXPECT_EQ(db->findAllData("props"), kBothProps);
}

TEST_F(DBUtilTest, OpenFailuresLogAndLeaveNoConnection) {
    // The fixture's database is closed first, so the final query can show that no failed open left
    // a connection.
    ASSERT_TRUE(db->closeDatabase());
    // A folder with the database's name makes the open itself fail, unlike the names below, which
    // are refused by their form.
    fs::create_directory(folder + "/blocked.db");
    {
        LogCapture capture;
        EXPECT_FALSE(db->openDatabase("blocked.db"));
        EXPECT_TRUE(capture.contains("DBUtil openDatabase by name : blocked.db error, error msg :"));
    }
    for (const char* name : {"", "../outside.db", "sub/inner.db", ".."}) {
        LogCapture capture;
        EXPECT_FALSE(db->openDatabase(name)) << name;
        EXPECT_TRUE(capture.contains("is not a file name in the writable folder, refused")) << name;
    }
    // "../outside.db" would land beside the test folder, so that place is checked for a stray
    // file.
    EXPECT_FALSE(fs::exists(fs::path(folder).parent_path() / "outside.db"));
    EXPECT_EQ(db->findAllData("props"), kNoRows);  // nothing is open

    // The default file itself blocked by a folder of that name.
    char pattern[] = "/tmp/tesso-db-XXXXXX";
    const std::string other = mkdtemp(pattern);
    fs::create_directory(other + "/ZebrakDB.db");
    // The writable path now points to the second folder, and stays there until TearDown destroys
    // FileUtils.
    engine::FileUtils::getInstance()->setWritablePath(other);
    LogCapture capture;
    EXPECT_FALSE(db->openDefaultDatabase());
    EXPECT_TRUE(capture.contains("DBUtil openDefaultDatabase error, error msg :"));
    // TearDown removes only `folder`, so this second folder has to be removed here.
    fs::remove_all(other);
}

}  // namespace
