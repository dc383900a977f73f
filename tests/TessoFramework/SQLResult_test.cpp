/*
 * Builds SQLResult from small tables and checks its names, rows, column lookup and log lines. The
 * constructor works on the caller's table itself: it takes the first row out as the column names
 * and leaves the remaining rows there, which the tests verify on both sides.
 */
#include "TessoFramework/Database/SQLResult.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using engine::LogCapture;
using engine::LogChannel;

TEST(SQLResult, TakesTheHeaderRowOutOfTheCallersTable) {
    DBTable table{{"id", "name", "id"}, {"1", "hat", "x"}, {"2", "", "y"}};
    SQLResult result(table);

    EXPECT_EQ(result.getCloumns(), 3);
    EXPECT_EQ(result.getRows(), 2);
    EXPECT_EQ(result.columnNames, (std::vector<std::string>{"id", "name", "id"}));
    EXPECT_EQ(result.data, (DBTable{{"1", "hat", "x"}, {"2", "", "y"}}));
    EXPECT_EQ(table, (DBTable{{"1", "hat", "x"}, {"2", "", "y"}}));
}

TEST(SQLResult, ColumnIndexIsExactAndReportsMissesOnStandardOutput) {
    DBTable table{{"id", "name", "id"}};
    SQLResult result(table);
    const struct {
        const char* name;
        int index;
    } cases[] = {{"id", 0}, {"name", 1}, {"Name", -1}, {"nam", -1}, {"", -1}};
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_EQ(result.getCloumnIndex(c.name), c.index) << c.name;
        const std::vector<engine::LogLine> lines = capture.lines();
        if (c.index >= 0) {
            EXPECT_TRUE(lines.empty()) << c.name;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0].channel, LogChannel::Stdout);
            EXPECT_EQ(lines[0].text, std::string("'SQLResult::getCloumnIndex' can't find clounm by '") + c.name + "'");
        }
    }
}

// A query without rows answers a single empty row: no columns, no data, and
// looking a column up is a silent miss.
TEST(SQLResult, EmptyHeaderRowGivesNoColumnsAndSilentMisses) {
    // The 1 is a number of rows: the table holds one row without cells. That row is the header, so
    // taking it out leaves the table empty.
    DBTable table(1);
    SQLResult result(table);
    LogCapture capture;
    EXPECT_EQ(result.getCloumns(), 0);
    EXPECT_EQ(result.getRows(), 0);
    EXPECT_EQ(result.getCloumnIndex("id"), -1);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(table.empty());
}

TEST(SQLResult, TableWithoutRowsLogsAndGivesAnEmptyResult) {
    DBTable table;
    LogCapture capture;
    // With no row at all there is no header to take, which is logged, unlike the single empty row
    // above.
    SQLResult result(table);
    EXPECT_EQ(result.getCloumns(), 0);
    EXPECT_EQ(result.getRows(), 0);
    EXPECT_EQ(capture.count("SQLResult: the result table has no header row"), 1u);
}
