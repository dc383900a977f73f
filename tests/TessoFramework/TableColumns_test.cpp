/*
 * Writes small CSV files into the temporary directory, parses them and reads their cells through a
 * list of column names. resolve() ties the names to a parsed table and has to run before cells are
 * read, and again after a reload. The column argument counts in the list of names, not in the
 * file, and row 0 is the header, so data starts at row 1.
 */
#include "TessoFramework/TableColumns.h"

#include <gtest/gtest.h>

#include <string>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

using tessoFramework::CSVParse;
using tessoFramework::TableColumns;

namespace {

class TableColumnsTest : public testsupport::GameTest {
protected:
    CSVParse* table(const std::string& name, const std::string& text) {
        const std::string path = tempDir() + name;
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
        return CSVParse::create(path.c_str(), false);
    }
};

TEST_F(TableColumnsTest, ReadsCellsByTheResolvedNames) {
    TableColumns columns = {"gold", "id", "path"};
    CSVParse* t = table("a.csv", "id,path,gold\n7,a/b.png, 12\n8\n");
    columns.resolve(t);
    // Column 0 is "gold", the third column of the file. Its cell is " 12", so a leading space must
    // not spoil the number.
    EXPECT_EQ(columns.integer(t, 1, 0), 12);
    EXPECT_EQ(columns.integer(t, 1, 1), 7);
    EXPECT_EQ(columns.text(t, 1, 2), "a/b.png");
    // A short row, a row past the end and a negative row read as empty.
    EXPECT_EQ(columns.text(t, 2, 2), "");
    EXPECT_EQ(columns.integer(t, 2, 1), 8);
    EXPECT_EQ(columns.text(t, 3, 1), "");
    EXPECT_EQ(columns.text(t, -1, 1), "");
}

TEST_F(TableColumnsTest, AnotherLoadIsResolvedAgainEvenAtTheSameAddress) {
    TableColumns columns = {"id", "gold"};
    CSVParse* first = table("a.csv", "id,gold\n1,100\n");
    columns.resolve(first);
    EXPECT_EQ(columns.integer(first, 1, 1), 100);
    // The same parser object reloaded from a table with the columns swapped.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("gold,id\n200,2\n", tempDir() + "b.csv"));
    ASSERT_TRUE(first->loadFile((tempDir() + "b.csv").c_str(), false));
    // The pointer is the same as before, so comparing addresses would keep the old order and read
    // 200 as the id.
    columns.resolve(first);
    EXPECT_EQ(columns.integer(first, 1, 0), 2);
    EXPECT_EQ(columns.integer(first, 1, 1), 200);
}

TEST_F(TableColumnsTest, AMissingColumnLogsOnceAndReadsEmpty) {
    TableColumns columns = {"id", "gold"};
    CSVParse* t = table("a.csv", "id\n1\n2\n");
    engine::LogCapture log;
    for (int row = 1; row <= 2; ++row) {
        columns.resolve(t);
        EXPECT_EQ(columns.integer(t, row, 1), 0);
        EXPECT_EQ(columns.integer(t, row, 0), row);
    }
    // The loop resolves the same table twice, yet the missing name is logged once.
    EXPECT_EQ(log.count("no column \"gold\""), 1u);
    columns.resolve(nullptr);
    EXPECT_EQ(columns.text(nullptr, 1, 0), "");
}

}  // namespace
