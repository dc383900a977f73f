/*
 * Exercises reading and writing of property lists through FileUtils, in a new temporary folder for
 * each test. Values go out and come back for comparison, while hand-made texts are put at the
 * path, or parsed directly, to reach the refusals. A failed read is expected to give an empty
 * dictionary and a log line, so the checks look at the returned map, the captured log and, where
 * asked for, the status. Limits on nesting, integer range and text characters are tested at their
 * edges.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/tesso-plist-XXXXXX";
        base = mkdtemp(pattern);
        // FileUtils is a single shared instance. Destroying it first keeps the roots and cached
        // paths of an earlier test out of this one.
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setResourceRoot(base + "/Resources");
        files->setWritablePath(base + "/writable");
        // Several tests open this path with a plain ofstream, which makes no folders, so the
        // writable folder must exist once set up is done.
        path = files->getWritablePath() + "last_sub_chapter_cloth_data.plist";
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        fs::remove_all(base);
    }
    std::string base, path;
    FileUtils* files = nullptr;
};

}  // namespace

TEST_F(PlistTest, OutfitDictionaryRoundTrips) {
    ValueMap outfits;
    outfits["100"] = ValueVector{Value(10101), Value(10233), Value(11305)};
    // An empty array has to come back as an entry with no elements, not as a missing key.
    outfits["5"] = ValueVector{};
    ValueMap mixed;
    mixed["negative"] = -42;
    // 2^40 does not fit in 32 bits, so a narrower integer anywhere on the way would lose it.
    mixed["big"] = int64_t(1) << 40;
    mixed["real"] = 0.1;
    mixed["yes"] = true;
    // The characters <, & and > are markup in XML and must be escaped on the way out, and the
    // Chinese text takes several bytes per character.
    mixed["text"] = "我的穿搭1 <&> \"quoted\"";
    mixed["nested"] = ValueVector{Value("a"), Value(ValueVector{Value(1), Value(false)})};
    outfits["mixed"] = mixed;

    ASSERT_TRUE(files->writeValueMapToFile(outfits, path));
    const ValueMap back = files->getValueMapFromFile(path);
    EXPECT_EQ(back, outfits);
    EXPECT_EQ(back.at("100").asValueVector().at(1).asInt(), 10233);
    EXPECT_EQ(back.at("mixed").asValueMap().at("negative").asInt(), -42);
}

TEST_F(PlistTest, AFloatIsWrittenAsARealAndReadsBackAsThatNumber) {
    ASSERT_TRUE(files->writeValueMapToFile({{"scale", Value(0.75f)}, {"tenth", Value(0.1f)}}, path));
    std::ifstream in(path);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 0.75 is exact in binary, so its shortest text is fixed and can be searched for in the raw
    // file.
    EXPECT_NE(xml.find("<real>0.75</real>"), std::string::npos) << xml;
    const ValueMap back = files->getValueMapFromFile(path);
    ASSERT_EQ(back.at("scale").getType(), Value::Type::Double);  // one kind of real in the file
    EXPECT_EQ(back.at("scale").asFloat(), 0.75f);
    // 0.1f is not exactly 0.1, so the written text needs enough digits to lead back to the very
    // same float.
    EXPECT_EQ(back.at("tenth").asFloat(), 0.1f);
}

TEST_F(PlistTest, ReadsAHandWrittenFile) {
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                           "<plist version=\"1.0\"><dict>\n"
                           "  <key>12</key><array><integer>301</integer><integer>-7</integer></array>\n"
                           "  <key>name</key><string>x</string>\n"
                           "  <key>when</key><date>2026-01-01T00:00:00Z</date>\n"
                           "</dict></plist>\n";
    LogCapture capture;
    const ValueMap map = files->getValueMapFromFile(path);
    // The dictionary holds three keys, but the entry with the date is left out without spoiling
    // the other two.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("12").asValueVector(), (ValueVector{Value(301), Value(-7)}));
    EXPECT_EQ(capture.count("unsupported"), 1u);  // the date is dropped, and said so
}

// One broken text with the part of the log line it must cause. The name doubles as the test's
// suffix, where googletest accepts only letters, digits and underscores.
struct BadFile {
    const char* name;
    const char* text;
    const char* logged;
};

// googletest finds this overload through the namespace of BadFile. Without it a failing case would
// be printed as raw bytes.
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.name; }

class PlistBadFileTest : public PlistTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PlistBadFileTest, GivesAnEmptyDictionaryAndOneLogLine) {
    // Streaming a const char* stops at the first zero byte, so a case cannot carry one in its
    // text.
    std::ofstream(path, std::ios::binary) << GetParam().text;
    LogCapture capture;
    EXPECT_TRUE(files->getValueMapFromFile(path).empty());
    // The count covers all captured lines, so a second message for the same file fails the test as
    // well.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains(GetParam().logged));
}

// The integer cases sit just outside 64 bits: -9223372036854775809 is one below the smallest
// signed value, and 0x1 followed by sixteen zeros is 2^64, one more than sixteen hex digits can
// hold. The spaces around the negative number show that padding does not hide the overflow.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlistBadFileTest,
    ::testing::Values(BadFile{"Empty", "", "is empty"},
                      BadFile{"Truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><arr",
                              "malformed"},
                      BadFile{"NotXml", "\x01\x02garbage\xff\xfe", "malformed"},
                      BadFile{"ArrayRoot", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>",
                              "does not hold a dictionary"},
                      BadFile{"IntegerOf30Digits",
                              "<plist><dict><key>a</key><integer>123456789012345678901234567890</integer></dict></plist>",
                              "beyond 64 bits"},
                      BadFile{"IntegerJustBelowTheRange",
                              "<plist><dict><key>a</key><integer> -9223372036854775809 </integer></dict></plist>",
                              "beyond 64 bits"},
                      BadFile{"HexOf17Digits",
                              "<plist><dict><key>a</key><integer>0x10000000000000000</integer></dict></plist>",
                              "beyond 64 bits"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlistTest, MissingFileGivesAnEmptyDictionary) {
    LogCapture capture;
    EXPECT_TRUE(files->getValueMapFromFile(path).empty());
    EXPECT_EQ(capture.count("not found"), 1u);
}

TEST_F(PlistTest, RewritingKeepsOtherEntries) {
    ASSERT_TRUE(files->writeValueMapToFile({{"5", ValueVector{Value(1)}}, {"6", ValueVector{Value(2)}}}, path));
    ValueMap map = files->getValueMapFromFile(path);
    // A write replaces the whole file, so changing one entry means reading all of them, altering
    // the map and writing it back complete.
    map["5"] = ValueVector{Value(3)};
    ASSERT_TRUE(files->writeValueMapToFile(map, path));
    EXPECT_EQ(files->getValueMapFromFile(path), (ValueMap{{"5", ValueVector{Value(3)}}, {"6", ValueVector{Value(2)}}}));
}

// Dictionaries and arrays nested n deep under the root dictionary.
std::string nested(int n, const char* open = "<array>", const char* close = "</array>") {
    // The root dictionary is not part of n: nested(2) puts an array holding one empty array under
    // "k".
    std::string xml = "<plist version=\"1.0\"><dict><key>k</key>";
    for (int i = 0; i < n; ++i) xml += open;
    for (int i = 0; i < n; ++i) xml += close;
    return xml + "</dict></plist>";
}

TEST_F(PlistTest, NestingIsRefusedBeforeATreeIsBuilt) {
    // A million deep would overflow the stack inside libplist; it costs one line instead.
    for (const auto& xml : {nested(1000000), nested(1000000, "<dict><key>a</key>", "</dict>"), nested(65)}) {
        LogCapture capture;
        EXPECT_TRUE(FileUtils::valueMapFromXml(xml, "deep").empty());
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains("nested more than")) << xml.size();
    }
    // Tags inside comments and texts do not count; the deepest nesting allowed reads whole.
    std::string deepest = nested(64);
    // The insertion goes right behind the opening of the root dictionary, before "k". Counting the
    // two tags in the comment would bring 64 levels to 66 and the text would be refused.
    deepest.insert(deepest.find("<key>"), "<!-- <array><array> --><key>t</key><string>&lt;array&gt;</string>");
    const ValueMap map = FileUtils::valueMapFromXml(deepest, "deepest");
    ASSERT_EQ(map.count("k"), 1u);
    EXPECT_EQ(map.at("t").asString(), "<array>");
    int depth = 0;
    for (const Value* v = &map.at("k"); v->getType() == Value::Type::Vector; ++depth) {
        if (v->asValueVector().empty()) {
            // The innermost array is empty and has no element to step into. Leaving by break skips
            // the loop's own increment, so this level is counted by hand.
            ++depth;
            break;
        }
        v = &v->asValueVector()[0];
    }
    EXPECT_EQ(depth, 64);
}

TEST_F(PlistTest, TextsXmlCannotCarryAreRefusedNotWrittenRawOrCut) {
    // A good file is put in place first, so that each refused write can be shown to leave it
    // untouched.
    ASSERT_TRUE(files->writeValueMapToFile({{"kept", "before"}}, path));
    const ValueMap refused[] = {
        {{"outfit", std::string("a\x01b")}},
        {{"outfit", std::string("before\0after", 12)}},
        {{"outer", ValueMap{{"inner", ValueVector{Value(std::string("\x1f"))}}}}},
        // A clean text after the refused one must not let the list through without it.
        {{"list", ValueVector{Value(std::string("a\x01")), Value("clean")}}},
        {{std::string("key\x02"), "text"}},
        {{std::string("k\0ey", 4), "text"}},
    };
    for (const ValueMap& map : refused) {
        LogCapture capture;
        EXPECT_FALSE(files->writeValueMapToFile(map, path));
        EXPECT_TRUE(capture.contains("not written"));
        EXPECT_EQ(files->getValueMapFromFile(path), (ValueMap{{"kept", "before"}})) << "the old file stays";
    }
    // Tab and line feed are XML text and go through.
    const ValueMap plain = {{"t", "a\tb\nc"}};
    ASSERT_TRUE(files->writeValueMapToFile(plain, path));
    EXPECT_EQ(files->getValueMapFromFile(path), plain);
}

TEST_F(PlistTest, IntegersAtTheEndsOf64BitsReadExactly) {
    const ValueMap map = FileUtils::valueMapFromXml(
        "<plist><dict><key>max</key><integer>9223372036854775807</integer>"
        "<key>min</key><integer>-9223372036854775808</integer><key>hex</key><integer>0xFFFFFFFFFFFFFFFF</integer>"
        "</dict></plist>",
        "edges");
    EXPECT_EQ(map.at("max").asInt64(), INT64_MAX);
    EXPECT_EQ(map.at("min").asInt64(), INT64_MIN);
    // Sixteen F digits fill all 64 bits, and that pattern read as a signed number is -1.
    EXPECT_EQ(map.at("hex").asInt64(), -1);
}

// The status form: what each kind of file answers, and that only ok comes with the file's dictionary.
struct StatusCase {
    const char* name;
    const char* text;  // null: no file at the path
    PlistReadStatus status;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class PlistStatusTest : public PlistTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PlistStatusTest, NamesWhyAndReturnsTheDictionaryOnlyWhenOk) {
    // A null text leaves the path without a file, which relies on the new folder each case gets.
    if (GetParam().text) std::ofstream(path, std::ios::binary) << GetParam().text;
    // Starting from Ok means that every failing case must really overwrite the status. The good
    // case proves less here, so a later test starts from Missing and expects Ok.
    PlistReadStatus status = PlistReadStatus::Ok;
    LogCapture capture;
    const ValueMap map = files->getValueMapFromFile(path, &status);
    EXPECT_EQ(status, GetParam().status) << plistReadStatusName(status);
    if (status == PlistReadStatus::Ok) {
        EXPECT_EQ(map, (ValueMap{{"5", ValueVector{Value(101001), Value(104002)}}}));
        EXPECT_TRUE(capture.lines().empty());
    } else {
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // The one-argument form answers the same dictionary.
    EXPECT_EQ(files->getValueMapFromFile(path), map);
}

// StatusCase stores only a pointer, so the generated texts need strings that live as long as the
// program. A temporary would be gone before the tests run. 80 levels exceed the limit of 64, and
// 40 stay below it.
const std::string kOverDeep = nested(80);
const std::string kDeepButFine = nested(40);

INSTANTIATE_TEST_SUITE_P(
    Files, PlistStatusTest,
    ::testing::Values(
        StatusCase{"Good",
                   "<plist version=\"1.0\"><dict><key>5</key><array><integer>101001</integer>"
                   "<integer>104002</integer></array></dict></plist>",
                   PlistReadStatus::Ok},
        StatusCase{"Missing", nullptr, PlistReadStatus::Missing},
        StatusCase{"Empty", "", PlistReadStatus::Malformed},
        StatusCase{"Truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>5</key><arr",
                   PlistReadStatus::Malformed},
        StatusCase{"ArrayRoot", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>",
                   PlistReadStatus::NotADictionary},
        StatusCase{"OverDeep", kOverDeep.c_str(), PlistReadStatus::TooDeep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlistTest, StatusOfADeepButAllowedFileIsOk) {
    std::ofstream(path) << kDeepButFine;
    PlistReadStatus status = PlistReadStatus::Missing;
    EXPECT_EQ(files->getValueMapFromFile(path, &status).size(), 1u);
    EXPECT_EQ(status, PlistReadStatus::Ok);
}

TEST_F(PlistTest, StatusOfAFolderAtThePathIsUnreadable) {
    // The last component becomes a folder too, so something exists at the path but cannot be read
    // as a file. That is reported apart from Missing.
    fs::create_directories(path);
    PlistReadStatus status = PlistReadStatus::Ok;
    LogCapture capture;
    EXPECT_TRUE(files->getValueMapFromFile(path, &status).empty());
    EXPECT_EQ(status, PlistReadStatus::Unreadable);
    EXPECT_EQ(capture.count("not a regular file"), 1u);
}

TEST_F(PlistTest, StatusOfARefusedPathIsUnreadable) {
    PlistReadStatus status = PlistReadStatus::Ok;
    EXPECT_TRUE(files->getValueMapFromFile("/etc/passwd", &status).empty());
    // A path outside the roots gets the same status as a folder, not Missing.
    EXPECT_EQ(status, PlistReadStatus::Unreadable);
}

TEST_F(PlistTest, RenameFileMovesAFileAsideWithinTheWritablePath) {
    std::ofstream(path) << "x";
    ASSERT_TRUE(files->renameFile(path, path + ".damaged-1"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(path + ".damaged-1"));
    // Both ends of a rename must lie within the writable path, so a target elsewhere is refused
    // although the source exists.
    EXPECT_FALSE(files->renameFile(path + ".damaged-1", "/tmp/elsewhere"));
    EXPECT_FALSE(files->renameFile(path, path + ".again"));  // nothing there any more
}
