/*
 * Checks the table parser at three levels: splitting one record into fields, loading a whole file
 * into rows, and finding a cell by its header name. Value lists drive the fixture files and the
 * single records, while generated tables go to a scratch folder that is removed after the test.
 * Row 0 is the header, so data starts at row 1. A cell that is not there reads as empty text, the
 * same as an empty cell; where the difference matters, the tests use the splitter's field count or
 * findColsData().
 */
#include "TessoFramework/CSVParse.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "TessoFramework/ConfigBase.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"

using tessoFramework::CSVParse;
using Table = std::vector<std::vector<std::string>>;

namespace {

class CSVParseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file utilities are one shared object, so it is rebuilt to keep roots and search
        // paths of an earlier test out of this one.
        engine::FileUtils::destroyInstance();
        files()->setResourceRoot(TESSO_SOURCE_DIR "/tests/fixtures/");
        files()->setSearchPaths({});
    }
    void TearDown() override {
        // The tests do not release the parsers they get from load(); draining the pool lets
        // autoreleased objects go while the file utilities still exist.
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::destroyInstance();
        // Most tests ask for no scratch folder, and for them there is nothing to remove.
        if (!_scratch.empty()) std::filesystem::remove_all(_scratch);
    }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    static CSVParse* load(const std::string& name) { return CSVParse::create(("csv/" + name).c_str(), false); }

    // A writable folder of this test, for generated tables.
    std::string scratch() {
        // The folder is made on the first call and reused by later ones. mkdtemp() writes the
        // final name over the X characters, so the pattern has to be a writable array and not a
        // string literal.
        if (_scratch.empty()) {
            char pattern[] = "/tmp/tesso-csv-XXXXXX";
            _scratch = mkdtemp(pattern);
            files()->setWritablePath(_scratch);
        }
        // Callers append a bare file name to this result, so they rely on it ending in a
        // separator, which _scratch itself lacks.
        return files()->getWritablePath();
    }

private:
    std::string _scratch;
};

// Every record's cells, as many as the expectation has, plus a check that
// nothing lies beyond them.
void expectTable(CSVParse* parser, const Table& expected) {
    // These ASSERTs end the helper before the loops, so a null parser or a wrong row count is
    // reported once and no cell is read.
    ASSERT_NE(parser, nullptr);
    ASSERT_EQ(parser->getRows(), expected.size());
    for (unsigned r = 0; r < expected.size(); ++r) {
        for (unsigned c = 0; c < expected[r].size(); ++c)
            EXPECT_EQ(parser->getData(r, c), expected[r][c]) << "record " << r << " field " << c;
        // One field past the expected ones must read empty, which catches extra text. It cannot
        // tell an absent field from an empty one; exact field counts are compared in the splitter
        // cases and in the generated table.
        EXPECT_STREQ(parser->getData(r, static_cast<unsigned>(expected[r].size())), "") << "record " << r;
    }
}

struct FileCase {
    const char* file;
    Table rows;
};

// WithParamInterface adds the parameter to a fixture that is already a test class and brings the
// resource root along. The splitter suite below needs no files and uses TestWithParam directly.
class CSVFileFormat : public CSVParseTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(CSVFileFormat, ReadsTheRecordsAndFields) { expectTable(load(GetParam().file), GetParam().rows); }

// Shared by the CRLF, CR and LF files, which must all read as the same table.
const Table kIdContent = {{"id", "content"}, {"1", "abc"}};

// Rules these files pin down: blank records are dropped and take no row number, spaces around
// names and cells are kept, a trailing comma adds an empty last field, and a short row stays
// short.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CSVFileFormat,
    ::testing::Values(
        FileCase{"crlf.csv", kIdContent}, FileCase{"cr.csv", kIdContent},
        // LF-only tables used to read as one record and lose every row.
        FileCase{"lf.csv", kIdContent},
        FileCase{"mixed_ends.csv", {{"id", "content"}, {"1", "abc"}, {"2", "def"}, {"3", "ghi"}}},
        FileCase{"blank_records.csv", {{"id", "content"}, {"1", "abc"}, {"2", "def"}}},
        FileCase{"quotes.csv", {{"id", "a", "b"}, {"1", "a,b", "c"}, {"2", "a", "", "c"}, {"3", "", "abc"}, {"4", "x"}}},
        FileCase{"trailing_comma.csv", {{"a", "b", "c"}, {"a", "", "b"}, {"a", ""}}},
        FileCase{"bom.csv", {{"\xEF\xBB\xBFid", "content"}, {"1", "abc"}}},
        FileCase{"spaces.csv", {{" id ", " content "}, {" 7 ", " text "}}},
        FileCase{"short_rows.csv", {{"id", "name", "gold"}, {"1"}, {"2", "b"}, {"3", "c", "30"}}}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        // A test name may not contain a dot, so the extension is cut off: mixed_ends.csv becomes
        // mixed_ends. The part before the dot must therefore be unique in the list.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

struct RecordCase {
    const char* record;
    std::vector<std::string> fields;
};

class CSVRecordSplit : public ::testing::TestWithParam<RecordCase> {};

TEST_P(CSVRecordSplit, GivesExactlyTheseFields) {
    // The list starts with an old entry to show that split() replaces the contents and does not
    // append to them.
    std::vector<std::string> fields = {"left over"};
    CSVParse::split(&fields, GetParam().record);
    EXPECT_EQ(fields, GetParam().fields);
}

// The character after a closing quote counts as the separator, whatever it is: in "a"b,c the b is
// used up, an empty field ends at the comma, and c follows. A quote that is not closed gives an
// empty field, and the text after it becomes the next one: 1,"abc gives 1, empty, abc. An empty
// record has no fields at all, while a lone comma has two.
INSTANTIATE_TEST_SUITE_P(Records, CSVRecordSplit,
                         ::testing::Values(RecordCase{"", {}}, RecordCase{"abc", {"abc"}},
                                           RecordCase{"1,\"a,b\",c", {"1", "a,b", "c"}},
                                           RecordCase{"\"a\"b,c", {"a", "", "c"}},
                                           RecordCase{"a,,b", {"a", "", "b"}}, RecordCase{"a,", {"a", ""}},
                                           RecordCase{",", {"", ""}},
                                           RecordCase{"1,\"abc", {"1", "", "abc"}},
                                           RecordCase{"1,\"", {"1", "", ""}},
                                           // No doubled-quote escape: the second quote is a separator.
                                           RecordCase{"\"a\"\"b\"", {"a", "b\""}},
                                           RecordCase{"\"\"", {""}}, RecordCase{"\"x\"", {"x"}}));

TEST_F(CSVParseTest, CellsAreFoundByHeaderNameAndMissingOnesReadEmpty) {
    CSVParse* parser = load("short_rows.csv");
    ASSERT_NE(parser, nullptr);
    EXPECT_STREQ(parser->getDatas(3, "gold"), "30");
    EXPECT_STREQ(parser->getDatas(2, "name"), "b");
    EXPECT_STREQ(parser->getDatas(2, "gold"), "");  // short row
    EXPECT_STREQ(parser->getDatas(5, "id"), "");    // past the last row
    EXPECT_STREQ(parser->getDatas(1, "price"), ""); // no such column
    EXPECT_STREQ(parser->getDatas(1, nullptr), "");
    // The column index is answered only where the asked row reaches it.
    EXPECT_EQ(parser->findColsData(3, "gold"), 2u);
    // The header does have gold at index 2, but row 1 holds a single cell, so the answer for that
    // row is kNoColumn.
    EXPECT_EQ(parser->findColsData(1, "gold"), CSVParse::kNoColumn);
    EXPECT_EQ(parser->findColsData(9, "id"), CSVParse::kNoColumn);
}

TEST_F(CSVParseTest, FirstOfDuplicateHeaderNamesWins) {
    CSVParse* parser = load("duplicate_header.csv");
    ASSERT_NE(parser, nullptr);
    EXPECT_STREQ(parser->getDatas(1, "name"), "first");
    // Row 0 can be asked too, as the header is stored like any other record.
    EXPECT_EQ(parser->findColsData(0, "name"), 1u);
}

TEST_F(CSVParseTest, ByteOrderMarkStaysInFrontOfTheFirstColumnName) {
    CSVParse* parser = load("bom.csv");
    ASSERT_NE(parser, nullptr);
    // The mark's three bytes are part of the first header name, so the plain name id finds
    // nothing; the columns after it are not affected.
    EXPECT_STREQ(parser->getDatas(1, "id"), "");
    EXPECT_STREQ(parser->getDatas(1, "\xEF\xBB\xBFid"), "1");
    EXPECT_STREQ(parser->getDatas(1, "content"), "abc");
}

// A record read the way managers read theirs.
struct GoldRecord : ConfigBase {
    // The starting values differ from what empty cells give, so a field left untouched would show
    // as -1 or unset instead of 0 or empty text.
    int id = -1;
    std::string name = "unset";
    int gold = -1;
    void initFromParser(CSVParse* parser, int row) override {
        id = stringToInt(parser->getDatas(row, "id"));
        name = parser->getDatas(row, "name");
        gold = stringToInt(parser->getDatas(row, "gold"));
    }
};

TEST_F(CSVParseTest, ShortRowsReadAsEmptyTextsAndZeros) {
    CSVParse* parser = load("short_rows.csv");
    ASSERT_NE(parser, nullptr);
    // One record per data row. Row 0 is the header, so row r fills records[r - 1].
    std::vector<GoldRecord> records(parser->getRows() - 1);
    for (unsigned r = 1; r < parser->getRows(); ++r) records[r - 1].initFromParser(parser, static_cast<int>(r));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, 1);
    EXPECT_EQ(records[0].name, "");
    EXPECT_EQ(records[0].gold, 0);
    EXPECT_EQ(records[1].name, "b");
    EXPECT_EQ(records[1].gold, 0);
    EXPECT_EQ(records[2].gold, 30);
}

TEST_F(CSVParseTest, MissingFileIsLoggedAndGivesNoTable) {
    engine::LogCapture capture;
    EXPECT_EQ(load("missing.csv"), nullptr);
    EXPECT_TRUE(capture.contains("csv/missing.csv"));

    // A parser that held a table holds nothing after a failed load.
    auto* parser = new CSVParse();
    ASSERT_TRUE(parser->loadFile("csv/crlf.csv", false));
    // A failed load must also drop the table from the load before it, or the parser would go on
    // answering with cells of another file.
    EXPECT_FALSE(parser->loadFile("csv/missing.csv", false));
    EXPECT_EQ(parser->getRows(), 0u);
    EXPECT_STREQ(parser->getData(0, 0), "");
    EXPECT_STREQ(parser->getDatas(1, "content"), "");
    EXPECT_FALSE(parser->loadFile(nullptr, false));
    parser->release();
}

TEST_F(CSVParseTest, EmptyFileIsLoggedAndGivesNoTable) {
    engine::LogCapture capture;
    EXPECT_EQ(load("empty.csv"), nullptr);
    EXPECT_TRUE(capture.contains("csv/empty.csv is empty"));
}

TEST_F(CSVParseTest, FileWithoutFinalLineEndKeepsItsLastCell) {
    CSVParse* parser = load("mixed_ends.csv");
    ASSERT_NE(parser, nullptr);
    EXPECT_STREQ(parser->getDatas(3, "content"), "ghi");
}

// The last cell of a file without a final line end, in each form a cell
// takes, at sizes around the buffer's growth steps: it ends inside the
// parser's own bytes, never at whatever follows them.
TEST_F(CSVParseTest, LastCellWithoutLineEndEndsInsideTheTable) {
    const std::string folder = scratch();
    const struct {
        const char* tail;
        // What field 1 of the last record must read. For the open quote that is empty text,
        // because the word after the quote moves on to field 2.
        const char* lastCell;
    } forms[] = {{"7,xyz", "xyz"}, {"7,\"x,y\"", "x,y"}, {"7,\"open", ""}, {"7,", ""}};
    for (const auto& form : forms) {
        // The padding fills the first cell of row 1 and moves the tail to byte 14 + pad. With pad
        // 0 that row is still a record, ",p", so the tail stays row 2 in every round.
        for (size_t pad : {0, 1, 7, 8, 9, 15, 16, 17, 4087, 4095, 4096, 4097}) {
            const std::string text = "id,content\n" + std::string(pad, '#') + ",p\n" + form.tail;
            const std::string name = folder + "tail.csv";
            {
                // The inner block closes the stream, so the whole text is in the file before the
                // parser opens it. Each round overwrites the same file, hence trunc.
                std::ofstream out(name, std::ios::binary | std::ios::trunc);
                out << text;
            }
            // Created and released by hand, so the 48 tables are freed one at a time and do not
            // pile up in the pool until TearDown().
            auto* parser = new CSVParse();
            ASSERT_TRUE(parser->loadFile(name.c_str(), false));
            EXPECT_STREQ(parser->getData(2, 1), form.lastCell) << form.tail << " after " << pad;
            EXPECT_STREQ(parser->getDatas(2, "content"), form.lastCell) << form.tail << " after " << pad;
            parser->release();
        }
    }
}

// Row getRows() is one past the last record: nothing there, and nothing read beyond the index.
TEST_F(CSVParseTest, RowJustPastTheLastReadsEmpty) {
    CSVParse* parser = load("short_rows.csv");
    ASSERT_NE(parser, nullptr);
    // Four records give past = 4, the first invalid row; the header-name test above asks for row
    // 5, beyond this edge.
    const unsigned past = parser->getRows();
    EXPECT_EQ(parser->findColsData(past, "id"), CSVParse::kNoColumn);
    EXPECT_STREQ(parser->getDatas(past, "id"), "");
    EXPECT_STREQ(parser->getData(past, 0), "");
}

// The loader splits in place; it must give the fields the splitter gives,
// field counts included, on records of every shape.
TEST_F(CSVParseTest, LoaderAgreesWithTheSplitterOnGeneratedRecords) {
    constexpr int kColumns = 16;
    std::string text;
    for (int c = 0; c < kColumns; ++c) text += (c ? ",c" : "c") + std::to_string(c);
    text += "\r\n";
    // The fixed seed, and plain % in place of a library distribution, give the same records on
    // every run and platform, so a failure can be repeated.
    std::mt19937 random(20260101);
    // The comma is listed twice, so about a third of the characters separate fields. No line end
    // is among them, which keeps each record on one line.
    const char alphabet[] = {'a', 'b', ',', '"', ' ', ','};
    std::vector<std::string> records;
    for (int r = 0; r < 3000; ++r) {
        std::string record;
        // Lengths run from 1 to 12. A record is never empty, since a blank one would be dropped
        // and shift all later row numbers. Twelve commas make 13 fields, still fewer than the 16
        // named columns, so every field has a header name and some columns are left to be absent.
        const int length = 1 + static_cast<int>(random() % (kColumns - 4));
        for (int i = 0; i < length; ++i) record += alphabet[random() % sizeof alphabet];
        records.push_back(record);
        text += record;
        // The three line-end forms take turns within one file: CR, LF, CRLF.
        text += (r % 3 == 0) ? "\r" : (r % 3 == 1) ? "\n" : "\r\n";
    }
    const std::string path = scratch() + "generated.csv";
    ASSERT_TRUE(files()->writeStringToFile(text, path));
    CSVParse* parser = CSVParse::create(path.c_str(), false);
    ASSERT_NE(parser, nullptr);
    ASSERT_EQ(parser->getRows(), records.size() + 1);
    std::vector<std::string> fields;
    for (unsigned r = 0; r < records.size(); ++r) {
        CSVParse::split(&fields, records[r]);
        const unsigned row = r + 1;
        for (unsigned c = 0; c < fields.size(); ++c)
            ASSERT_EQ(parser->getData(row, c), fields[c]) << "record [" << records[r] << "] field " << c;
        for (int c = 0; c < kColumns; ++c) {
            const bool inRecord = static_cast<size_t>(c) < fields.size();
            // getData() cannot show a missing field, as that reads as empty text too. A column
            // must be found exactly when its index is below the splitter's field count, and this
            // compares the counts.
            ASSERT_EQ(parser->findColsData(row, ("c" + std::to_string(c)).c_str()) != CSVParse::kNoColumn, inRecord)
                << "record [" << records[r] << "] column " << c;
        }
    }
}

}  // namespace
