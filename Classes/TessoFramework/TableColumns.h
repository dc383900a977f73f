// The header columns one kind of config record reads, resolved to column
// indexes once per table instead of once per cell. A record keeps one set
// (a function-local static) with its names in the order of an enum of its
// own, resolves it at the top of initFromParser and reads cells by that enum.
// A name the header lacks logs one line per table; its cells read as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessoFramework {

class CSVParse;

class TableColumns {
public:
    TableColumns(std::initializer_list<const char*> names);

    // Looks the names up in `table`'s header unless `table` is the load
    // resolved last. A null table resolves every column as missing.
    void resolve(const CSVParse* table);

    size_t size() const { return _names.size(); }
    const char* name(size_t column) const { return column < _names.size() ? _names[column] : ""; }
    // Cell `column` (an index into the names) of data row `row` of the table
    // resolved last: a view of the parsed text, empty when missing.
    std::string_view text(const CSVParse* table, int row, size_t column) const;
    // The same cell read as an integer by ConfigBase::stringToInt.
    int integer(const CSVParse* table, int row, size_t column) const;

private:
    std::vector<const char*> _names;
    std::vector<unsigned> _indexes;
    uint64_t _serial = 0;
};

}  // namespace tessoFramework
