/*
 * Scrambles CSV fixtures into a temporary folder, reads them back and checks that the bytes and
 * the parsed table match the plain originals. Reads of fixtures go through the resource root and
 * writes through the writable path, both set on a FileUtils singleton that is rebuilt around each
 * test.
 */
#include "TessoFramework/SecretUtility.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"

using tessoFramework::CSVParse;

namespace {

class SecretUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::destroyInstance();
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tesso-secret-XXXXXX";
        folder = mkdtemp(pattern);
        files()->setResourceRoot(TESSO_SOURCE_DIR "/tests/fixtures/");
        files()->setSearchPaths({});
        files()->setWritablePath(folder);
    }
    void TearDown() override {
        // The base is the plain gtest fixture, so the pool is drained here, while FileUtils still
        // exists.
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::destroyInstance();
        std::filesystem::remove_all(folder);
    }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    // Writes the scrambled form of a fixture and returns its full path.
    std::string writeScrambled(const std::string& fixture) {
        const std::string path = files()->getWritablePath() + "scrambled.csv";
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE(files()->writeDataToFile(SecretUtility::encryptFile(fixture), path));
        return path;
    }

    std::string folder;
};

TEST_F(SecretUtilityTest, DecryptingAScrambledFileGivesTheOriginalBytes) {
    const std::vector<uint8_t> plain = files()->getDataFromFile("csv/quotes.csv");
    ASSERT_FALSE(plain.empty());
    const std::string path = writeScrambled("csv/quotes.csv");
    const std::vector<uint8_t> scrambled = files()->getDataFromFile(path);
    // Scrambling keeps the length: each byte is changed in place and no header is added.
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(SecretUtility::decryptFile(path), plain);
}

// Files already scrambled must stay readable: the key is part of the format.
TEST_F(SecretUtilityTest, KeyRepeatsEveryFiveBytesAndStaysFixed) {
    // Ten bytes cover two rounds of the five-byte key, so positions 5 to 9 must repeat positions 0
    // to 4.
    std::vector<uint8_t> bytes(10, 0);
    SecretUtility::scramble(bytes.data(), bytes.size());
    const std::vector<uint8_t> expected = {0xA5, 0x3C, 0xE1, 0x57, 0x9B, 0xA5, 0x3C, 0xE1, 0x57, 0x9B};
    EXPECT_EQ(bytes, expected);
}

TEST_F(SecretUtilityTest, ScrambledTableParsesLikeThePlainOne) {
    const std::string path = writeScrambled("csv/quotes.csv");
    CSVParse* scrambled = CSVParse::create(path.c_str(), true);
    CSVParse* plain = CSVParse::create("csv/quotes.csv", false);
    ASSERT_NE(scrambled, nullptr);
    ASSERT_NE(plain, nullptr);
    // Fatal on purpose: the loop below takes its row bound from the plain table and uses it to
    // index both.
    ASSERT_EQ(scrambled->getRows(), plain->getRows());
    for (unsigned r = 0; r < plain->getRows(); ++r)
        for (unsigned c = 0; c < 4; ++c) EXPECT_STREQ(scrambled->getData(r, c), plain->getData(r, c));
}

// A failed read shows up as an empty result plus a log line naming the path, and as a null table
// from CSVParse, not as an exception.
TEST_F(SecretUtilityTest, UnreadableFileGivesNothing) {
    engine::LogCapture capture;
    EXPECT_TRUE(SecretUtility::encryptFile("csv/missing.csv").empty());
    EXPECT_TRUE(capture.contains("csv/missing.csv"));
    EXPECT_EQ(CSVParse::create("csv/missing.csv", true), nullptr);
}

}  // namespace
