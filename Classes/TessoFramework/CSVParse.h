// A configuration table read whole from a CSV file and answered cell by cell,
// by data row and header column name. Every manager loads its tables through
// it (clothes, suits, levels, stages, texts...), fills its records and lets
// the parser go.
//
// File format: records end with CR, CR LF or a lone LF; empty records are
// skipped. Fields are separated by ','. A field that begins with '"' runs to
// the next '"' in the record (commas allowed, no doubled-quote escape) and the
// character after the closing quote is skipped as the separator; a quote that
// is never closed gives an empty field and the scan goes on right after it.
// Bytes are kept as they are: no byte-order mark removal, no trimming.
// Record 0 is the header; data rows are 1 .. getRows() - 1 and may be shorter
// than the header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

namespace tessoFramework {

class CSVParse : public engine::Ref {
public:
    // What findColsData answers when there is no such column.
    static constexpr unsigned kNoColumn = static_cast<unsigned>(-1);

    // A loaded parser in the autorelease pool, or null when the file gave no
    // bytes (the file layer logs the missing file). `encrypted`: the file is
    // scrambled by SecretUtility and is unscrambled before parsing.
    static CSVParse* create(const char* path, bool encrypted);

    CSVParse() = default;
    CSVParse(const CSVParse&) = delete;
    CSVParse& operator=(const CSVParse&) = delete;

    // Reads `path` through the search paths and parses it, replacing anything
    // loaded before; false (and an empty table) when no bytes could be read.
    bool loadFile(const char* path, bool encrypted);

    // The path the table was loaded from, and a number that differs for every
    // load of any table, so readers that cache column indexes can tell a
    // reloaded or different table from the one they resolved.
    const std::string& getPath() const { return _path; }
    uint64_t getSerial() const { return _serial; }

    // Records including the header.
    unsigned getRows() const { return static_cast<unsigned>(_recordFirst.empty() ? 0 : _recordFirst.size() - 1); }

    // The cell of `row` under the header column `column`; "" when the row, the
    // column or the cell (a short row) is missing.
    const char* getDatas(unsigned row, const char* column) const { return getData(row, findColsData(0, column)); }

    // Index of the first header field equal to `name`, if record `row` reaches
    // that far; kNoColumn otherwise. The header is indexed once at load.
    unsigned findColsData(unsigned row, const char* name) const;

    // Field `col` of record `row`, or "" when either is out of range. The text
    // stays valid while the parser lives.
    const char* getData(unsigned row, unsigned col) const;

    // The field rules on one record held as a string (the loader applies the
    // same rules in place). split replaces `fields` with the record's fields;
    // advquoted reads a quoted field whose text starts at `start` and advplain
    // a plain one; both return the position of the separator that ends it.
    static void split(std::vector<std::string>* fields, std::string record);
    static long advquoted(const std::string& s, std::string* field, long start);
    static long advplain(const std::string& s, std::string* field, long start);

private:
    void clear();
    // Splits the first `n` bytes into records and fields, writing a NUL after
    // every field so cells are read straight out of the buffer.
    void parse(size_t n);
    void indexHeader(const std::vector<uint32_t>& headerLengths);

    std::string _path;
    uint64_t _serial = 0;
    // The file's bytes; each field's end is overwritten with NUL.
    std::vector<uint8_t> _text;
    // Offset in _text of every field, record after record.
    std::vector<uint32_t> _fieldStart;
    // Index in _fieldStart of each record's first field, then one past the last field.
    std::vector<uint32_t> _recordFirst;
    // Header name (a view into _text) to the first column of that name.
    std::unordered_map<std::string_view, unsigned> _headerIndex;
};

}  // namespace tessoFramework
