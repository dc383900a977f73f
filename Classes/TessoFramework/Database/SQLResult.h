// Column names and data rows of a DBUtil result table, with look-up of a
// column's index by name.
#pragma once

#include <string>
#include <vector>

// A query's answer as texts: row 0 holds the column names, rows 1 to n the
// result rows; SQL NULL reads as an empty text. A failed query, or one that
// matched no rows, gives a single empty row.
using DBTable = std::vector<std::vector<std::string>>;

class SQLResult {
public:
    // Takes row 0 of `table` as the column names and the other rows as data
    // rows; the header row is removed from the caller's table. A table without
    // rows logs one line and gives an empty result.
    explicit SQLResult(DBTable& table);

    int getCloumns() const { return static_cast<int>(columnNames.size()); }
    int getRows() const { return static_cast<int>(data.size()); }
    // Index of the first column named exactly `name` (byte comparison, so
    // case matters), or -1; a miss is reported on standard output.
    int getCloumnIndex(const std::string& name) const;

    DBTable data;
    std::vector<std::string> columnNames;
};
