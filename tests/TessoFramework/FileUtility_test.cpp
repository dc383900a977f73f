// File utilities on a real temporary folder: directory creation and its mode, path cutting and
// joining, file creation, removal of a tree, and symbolic links seen as neither file nor folder.
#include "TessoFramework/Util/FileUtility.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/GameFixture.h"

namespace {

class FileUtilityTest : public testsupport::GameTest {
protected:
    // Joins without adding a separator, so tempDir() has to end in a slash.
    std::string at(const std::string& name) const { return tempDir() + name; }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next check.
    void write(const std::string& name, const std::string& text) { std::ofstream(at(name)) << text; }
    static bool exists(const std::string& path) {
        struct stat info {};
        // lstat looks at the link itself, so a link counts as existing whatever its target is.
        return lstat(path.c_str(), &info) == 0;
    }
};

TEST_F(FileUtilityTest, FileDirectoryCutsAtTheLastSlashFromPositionTwo) {
    // The position of the last slash decides. In "a/c.png" it is at 1 and the path comes back
    // whole; in "ab/" it is at 2 and "ab" remains; in "/sd/share/1.png" it is at 9, which leaves
    // "/sd/share".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ab/c.png", "ab"}, {"a/c.png", "a/c.png"}, {"/c.png", "/c.png"}, {"abc", "abc"},
        {"", ""},          {"/sd/share/1.png", "/sd/share"}, {"ab/", "ab"},
    };
    for (const auto& [path, directory] : cases) EXPECT_EQ(FileUtility::getFileDirectory(path), directory) << path;
}

TEST_F(FileUtilityTest, CreateDirectoryMakesTheLastComponentAt0755) {
    // With the mask cleared, the 0755 checked below must be the mode the function asks for. Under
    // a usual mask of 022 a request for 0777 would look the same.
    const mode_t previous = umask(0);
    EXPECT_TRUE(FileUtility::createDirectory(at("pics").c_str()));
    // umask returns the mask it replaces, so this one call restores the old mask and also shows
    // that the function left it at 0.
    EXPECT_EQ(umask(previous), 0u) << "the process umask changed";
    struct stat info {};
    ASSERT_EQ(stat(at("pics").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_TRUE(FileUtility::createDirectory(at("pics").c_str())) << "an existing folder";
    // The parent is missing and is not created on the way.
    EXPECT_FALSE(FileUtility::createDirectory(at("missing/child").c_str()));
    write("plain", "x");
    EXPECT_FALSE(FileUtility::createDirectory(at("plain").c_str())) << "a file is in the way";
    EXPECT_FALSE(FileUtility::createDirectory(""));
}

TEST_F(FileUtilityTest, CreateFileEmptiesAnExistingOne) {
    write("note.txt", "content");
    EXPECT_TRUE(FileUtility::isFileExist(at("note.txt")));
    EXPECT_TRUE(FileUtility::createFile(at("note.txt")));
    struct stat info {};
    ASSERT_EQ(stat(at("note.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
    EXPECT_FALSE(FileUtility::isFileExist(at("absent.txt")));
    EXPECT_FALSE(FileUtility::isFileExist(""));
    EXPECT_FALSE(FileUtility::createFile(at("missing/new.txt")));
}

TEST_F(FileUtilityTest, FilePathJoinsWithOneSlash) {
    char buffer[64];
    FileUtility::getFilePath("pics/", "x.png", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "pics/x.png");
    FileUtility::getFilePath("pics", "x.png", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "pics/x.png");
    // Six bytes hold "pics/" and the terminator, so the name is cut off but the result is still a
    // proper string.
    char small[6];
    FileUtility::getFilePath("pics", "x.png", small, sizeof small);
    EXPECT_STREQ(small, "pics/");
}

TEST_F(FileUtilityTest, RemoveDirEmptiesATreeButKeepsItsTopAndLinks) {
    ASSERT_TRUE(FileUtility::createDirectory(at("top").c_str()));
    ASSERT_TRUE(FileUtility::createDirectory(at("top/a").c_str()));
    ASSERT_TRUE(FileUtility::createDirectory(at("top/a/b").c_str()));
    ASSERT_TRUE(FileUtility::createDirectory(at("outside").c_str()));
    write("top/1.png", "1");
    write("top/a/2.png", "2");
    write("top/a/b/3.png", "3");
    write("outside/keep.png", "k");
    // Places a way out of the tree inside it. A removal that followed links would delete keep.png.
    ASSERT_EQ(symlink(at("outside").c_str(), at("top/link").c_str()), 0);

    // Success is reported although the link stays behind and the top folder itself is kept.
    EXPECT_TRUE(FileUtility::removeDir(at("top")));
    EXPECT_TRUE(FileUtility::isDir(at("top").c_str()));
    EXPECT_FALSE(exists(at("top/1.png")));
    EXPECT_FALSE(exists(at("top/a")));
    EXPECT_TRUE(exists(at("top/link"))) << "a symbolic link stays";
    EXPECT_TRUE(exists(at("outside/keep.png"))) << "nothing is removed through a link";
}

TEST_F(FileUtilityTest, RemoveDirOnAFileOrNothing) {
    write("single.png", "s");
    // Given a plain file, removeDir deletes the file itself, whereas a top folder is only emptied.
    EXPECT_TRUE(FileUtility::removeDir(at("single.png")));
    EXPECT_FALSE(exists(at("single.png")));
    EXPECT_TRUE(FileUtility::removeDir(at("absent")));
    ASSERT_TRUE(FileUtility::createDirectory(at("locked").c_str()));
    chmod(at("locked").c_str(), 0);
    // Root may read a folder whatever its mode, so the failure can be expected only for other
    // users.
    if (geteuid() != 0) {
        EXPECT_FALSE(FileUtility::removeDir(at("locked")));
    }
    // Gives the folder its permissions back so that it can be opened and cleaned up later.
    chmod(at("locked").c_str(), 0755);
}

TEST_F(FileUtilityTest, SymbolicLinkIsNeitherFolderNorFile) {
    ASSERT_TRUE(FileUtility::createDirectory(at("real").c_str()));
    write("real/f.png", "f");
    ASSERT_EQ(symlink(at("real").c_str(), at("dirlink").c_str()), 0);
    ASSERT_EQ(symlink(at("real/f.png").c_str(), at("filelink").c_str()), 0);
    EXPECT_TRUE(FileUtility::isDir(at("real").c_str()));
    // The target is a real folder, so a check that followed the link would answer true here.
    EXPECT_FALSE(FileUtility::isDir(at("dirlink").c_str()));
    EXPECT_TRUE(FileUtility::isFile(at("real/f.png").c_str()));
    EXPECT_FALSE(FileUtility::isFile(at("filelink").c_str()));
    EXPECT_FALSE(FileUtility::isDir(at("absent").c_str()));
    EXPECT_FALSE(FileUtility::isFile(at("real").c_str()));
}

}  // namespace
