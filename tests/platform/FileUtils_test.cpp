/*
 * Tests how FileUtils finds, reads, writes, lists and removes files below two roots, one for
 * resources and one for writing. Each test builds both in a new temporary folder and starts with a
 * new instance, because search paths and found locations are kept inside the shared object.
 * Lookups go through the search paths and then the resource root, while relative names for writing
 * land under the writable path. Failures show as empty or false results together with captured log
 * lines, which are counted so that silent or repeated reports are noticed.
 */
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource root and a writable path of its own, in a fresh folder.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tesso-files-XXXXXX";
        base = mkdtemp(pattern);
        resources = base + "/Resources/";
        writable = base + "/writable/";
        fs::create_directories(resources);
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setResourceRoot(resources);
        files->setWritablePath(writable);
    }
    void TearDown() override {
        // The instance goes before its folders, so nothing holds on to roots that no longer exist.
        FileUtils::destroyInstance();
        fs::remove_all(base);
    }
    // Writes straight to the disk below the resource root, bypassing FileUtils, so the instance is
    // not told about the new file. The caching test depends on this.
    void put(const std::string& relative, const std::string& text) {
        const fs::path p = fs::path(resources) / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    std::string base, resources, writable;
    FileUtils* files = nullptr;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    put("res-normal-zh/csb/logo.csb", "zh");
    put("res-normal/csb/logo.csb", "common");
    put("res-normal/config/strings.csv", "strings");
    put("fonts/a.ttf", "font");

    files->setSearchPaths({"res-normal-zh", "res-normal"});
    EXPECT_EQ(files->getStringFromFile("csb/logo.csb"), "zh");
    EXPECT_EQ(files->getStringFromFile("config/strings.csv"), "strings");
    EXPECT_EQ(files->fullPathForFilename("fonts/a.ttf"), resources + "fonts/a.ttf");  // the root itself, last
    EXPECT_EQ(files->fullPathForFilename("csb/missing.csb"), "");

    // A changed order must not be answered from the cache of the old one.
    files->setSearchPaths({"res-normal", "res-normal-zh"});
    EXPECT_EQ(files->getStringFromFile("csb/logo.csb"), "common");
    // The flag puts the new path in front of the others. The same folder is still listed further
    // back, because duplicates are kept.
    files->addSearchPath("res-normal-zh", true);
    EXPECT_EQ(files->getStringFromFile("csb/logo.csb"), "zh");
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"res-normal-zh", "res-normal", "res-normal-zh"}));

    EXPECT_TRUE(files->isDirectoryExist("csb"));
    EXPECT_FALSE(files->isDirectoryExist("csb/logo.csb"));
    // A folder is found through the search paths as well, but it does not count as a file.
    EXPECT_FALSE(files->isFileExist("csb"));
}

TEST_F(FileUtilsTest, FoundPathsAreCachedUntilAFileIsRemoved) {
    put("res-normal/a.png", "x");
    files->setSearchPaths({"res-normal"});
    ASSERT_TRUE(files->isFileExist("a.png"));
    put("a.png", "root copy");  // a later file elsewhere does not change the cached answer
    EXPECT_EQ(files->fullPathForFilename("a.png"), resources + "res-normal/a.png");
    EXPECT_TRUE(files->removeFile(resources + "res-normal/a.png"));
    // Removing the file also drops its cached location. The next lookup searches again and reaches
    // the copy in the root, which was there all along.
    EXPECT_EQ(files->fullPathForFilename("a.png"), resources + "a.png");
}

// Names that try to leave the roots are refused by every operation, with a log line.
class FileUtilsRefusalTest : public FileUtilsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FileUtilsRefusalTest, EscapingNamesAreRefused) {
    const std::string name = GetParam();
    LogCapture capture;
    EXPECT_EQ(files->fullPathForFilename(name), "");
    EXPECT_EQ(files->getStringFromFile(name), "");
    EXPECT_FALSE(files->isFileExist(name));
    EXPECT_FALSE(files->writeStringToFile("x", name));
    EXPECT_FALSE(files->createDirectory(name));
    EXPECT_FALSE(files->removeFile(name));
    EXPECT_TRUE(files->getValueMapFromFile(name).empty());
    // Seven calls stand above, and each has to log its own refusal, including those that merely
    // ask.
    EXPECT_EQ(capture.count("refused"), 7u);
    // From either root, "../escaped" would end up at this place.
    EXPECT_FALSE(fs::exists(base + "/escaped"));
}

// The second name hides its way out behind an ordinary folder: "config/.." cancels out and a
// leading ".." remains. A check of the first characters alone would let it pass.
INSTANTIATE_TEST_SUITE_P(Names, FileUtilsRefusalTest,
                         ::testing::Values("../escaped", "config/../../escaped", "..", "/tmp/escaped", "/etc/passwd"));

TEST_F(FileUtilsTest, EscapingSearchPathsAreNotKept) {
    LogCapture capture;
    files->setSearchPaths({"res-normal", "../outside", "/abs"});
    files->addSearchPath("a/../../b");
    // Bad entries are dropped one by one, so the good path in the same list survives.
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{"res-normal"});
    EXPECT_EQ(capture.count("refused"), 3u);
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWholeAndLeaveNoTemporaries) {
    const std::string path = files->getWritablePath() + "last_sub_chapter_cloth_data.plist";
    EXPECT_EQ(files->getWritablePath(), writable);
    // Zero bytes and 0xff show that data is handled by length and not as text.
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0, 'x'};
    ASSERT_TRUE(files->writeDataToFile(bytes, path));
    EXPECT_EQ(files->getDataFromFile(path), bytes);
    // The new content has 5 bytes against 6 before, so an overwrite without truncation would leave
    // the old "x" at the end.
    ASSERT_TRUE(files->writeStringToFile("short", path));
    EXPECT_EQ(files->getStringFromFile(path), "short");
    // A relative name is written under the writable path.
    ASSERT_TRUE(files->writeStringToFile("rel", "note.txt"));
    EXPECT_EQ(files->getStringFromFile(writable + "note.txt"), "rel");
    EXPECT_EQ(files->listFiles(writable), (std::vector<std::string>{"last_sub_chapter_cloth_data.plist", "note.txt"}));

    LogCapture capture;
    // Writing does not create missing folders. The count of two entries afterwards shows that the
    // failed attempt left nothing behind.
    EXPECT_FALSE(files->writeStringToFile("x", writable + "no/such/folder/f.txt"));
    EXPECT_EQ(capture.count("cannot write"), 1u);
    EXPECT_EQ(files->listFiles(writable).size(), 2u);
}

TEST_F(FileUtilsTest, MissingFilesReadEmptyWithOneLogLine) {
    LogCapture capture;
    EXPECT_TRUE(files->getDataFromFile("config/none.csv").empty());
    EXPECT_EQ(files->getStringFromFile(writable + "none.txt"), "");
    EXPECT_EQ(capture.count("not found"), 2u);
    // The total equals the number of "not found" lines, so neither read logged anything else.
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(FileUtilsTest, DirectoriesAreMadeListedAndRemovedWhole) {
    ASSERT_TRUE(files->createDirectory("ShareAndroid/share/2026"));
    struct stat st;
    // The parent folder was made on the way to the deepest one and must have the same usual mode.
    // The assertion comes first because st is not filled in when stat fails.
    ASSERT_EQ(stat((writable + "ShareAndroid/share").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_TRUE(files->createDirectory(writable + "ShareAndroid"));  // already there
    ASSERT_TRUE(files->writeStringToFile("p", "ShareAndroid/1.png"));
    // The listing covers one level, marks folders with a trailing slash and comes in sorted order,
    // so "2026" inside "share/" does not appear.
    EXPECT_EQ(files->listFiles(writable + "ShareAndroid"), (std::vector<std::string>{"1.png", "share/"}));

    EXPECT_TRUE(files->removeDirectory("ShareAndroid"));
    EXPECT_FALSE(fs::exists(writable + "ShareAndroid"));
    EXPECT_TRUE(files->isDirectoryExist(writable));

    LogCapture capture;
    EXPECT_FALSE(files->removeDirectory(writable));  // the roots themselves stay
    EXPECT_FALSE(files->removeDirectory(resources));
    EXPECT_FALSE(files->removeFile("none.txt"));
    EXPECT_TRUE(files->listFiles("no-such-folder").empty());
    // Two protected roots, one missing file and one missing folder give one line each.
    EXPECT_EQ(capture.lines().size(), 4u);
}
