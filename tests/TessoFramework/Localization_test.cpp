/*
 * Exercises the language choice, the search paths and the text lookup of Localization, and then
 * the text table in the Resources folder. The fixture copies the text fixtures to a temporary
 * folder, points FileUtils at it and gives UserDefault its own settings; onDevice() then sets the
 * device language and rebuilds the shared Localization object from that state. Tests read the
 * outcome through that object, the stored languageCode, the engine's search paths and the captured
 * log. The last test does without the fixture, so it resets FileUtils itself before and after.
 */
#include "TessoFramework/Localization.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

using tessoFramework::Localization;
namespace fs = std::filesystem;

namespace {

// Empty callbacks are enough here. The fixture holds an object of this type as a member, so it
// exists before SetUp() runs and is still there after TearDown().
class DeviceApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Each test gets its own copy of the text fixtures as the resource root, so a
// test may change a table, and its own stored settings.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/tesso-l10n-XXXXXX";
        folder = mkdtemp(pattern);
        fs::copy(TESSO_SOURCE_DIR "/tests/fixtures/localization", folder + "/res", fs::copy_options::recursive);
        engine::UserDefault::resetForTesting(folder + "/settings");
        // The instance is dropped before the new root is set, so that search paths left by an
        // earlier test do not carry over.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(folder + "/res/");
        engine::Application::setDeviceLanguageCode("zh");
    }
    void TearDown() override {
        // The pool is drained while UserDefault and FileUtils still exist, as objects released
        // here may use them. The folder goes last because both work inside it.
        engine::AutoreleasePool::instance().drain();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::Application::setDeviceLanguageCode("zh");
        fs::remove_all(folder);
    }
    // The process-wide object, rebuilt for a device of `language`.
    Localization* onDevice(const std::string& language) {
        // The language has to be set before the rebuild, which takes the code from the device.
        engine::Application::setDeviceLanguageCode(language);
        Localization* l10n = SingleTon<Localization>::getInstance();
        l10n->resetForTesting();
        return l10n;
    }
    void writeTable(const std::string& relative, const std::string& text) {
        // ASSERT_TRUE leaves this helper on failure, not the calling test, and needs it to return
        // void.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, folder + "/res/" + relative));
    }
    // The default "?" is no language code, so a missing key fails a comparison visibly.
    static std::string stored() { return engine::UserDefault::getInstance()->getStringForKey("languageCode", "?"); }
    static std::vector<std::string> enginePaths() { return engine::FileUtils::getInstance()->getSearchPaths(); }

    DeviceApplication application;
    std::string folder;
};

struct LanguageCase {
    const char* device;
    const char* code;
};

class LocalizationLanguage : public LocalizationTest, public ::testing::WithParamInterface<LanguageCase> {};

// "zh" stays as it is, while "en", "fr" and an empty device language all end as "en". A device of
// "fr" therefore stores "en" and searches res-normal-en, then res-normal, then fonts.
TEST_P(LocalizationLanguage, KeepsChineseOrEnglishAndSearchesItsFolderFirst) {
    engine::LogCapture capture;
    Localization* l10n = onDevice(GetParam().device);
    const std::string code = GetParam().code;
    EXPECT_EQ(stored(), code);
    EXPECT_EQ(l10n->getLanguageCode(), code);
    EXPECT_EQ(l10n->isLanguageCode_ZH(), code == "zh");
    EXPECT_EQ(enginePaths(), (std::vector<std::string>{"res-normal-" + code, "res-normal", "fonts"}));
    EXPECT_TRUE(capture.contains("Localization::_initSearchPath() pLanuageCode =  " + code));
    EXPECT_TRUE(capture.contains("Localization::_initSearchPath() searchPath =  res-normal-" + code));
}

INSTANTIATE_TEST_SUITE_P(Devices, LocalizationLanguage,
                         ::testing::Values(LanguageCase{"zh", "zh"}, LanguageCase{"en", "en"}, LanguageCase{"fr", "en"},
                                           LanguageCase{"", "en"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // A test name may not be empty, so the case without a language is
                             // called "none".
                             return *info.param.device ? std::string(info.param.device) : std::string("none");
                         });

// The search picks one whole table, not one row: id 2 exists in the common table, yet an English
// device does not fall back to it.
TEST_F(LocalizationTest, TextsComeFromTheLanguageFolderBeforeTheCommonOne) {
    Localization* l10n = onDevice("zh");  // no res-normal-zh table: the common one answers
    EXPECT_EQ(l10n->getString(1), "一");
    EXPECT_EQ(l10n->getString(2), "二");    // a repeated id keeps its first row
    EXPECT_EQ(l10n->getString(0), "零号");  // an id cell that is not a number reads as 0

    l10n = onDevice("en");
    EXPECT_EQ(l10n->getString(1), "one");
    EXPECT_EQ(l10n->getString(2), "none");  // the English table shadows the common one entirely
}

TEST_F(LocalizationTest, MissingIdGivesNoneAndALogLine) {
    Localization* l10n = onDevice("zh");
    engine::LogCapture capture;
    EXPECT_EQ(l10n->getString(987654), "none");
    EXPECT_TRUE(capture.contains("Localization--> can't find string by id : 987654, please check config table."));
}

TEST_F(LocalizationTest, MissingTextTableIsLoggedAndEveryTextReadsNone) {
    // A Chinese device has just the common table, so removing its folder leaves no texts. The
    // capture opens before onDevice() because the table is read during the rebuild, not at the
    // first getString().
    fs::remove_all(folder + "/res/res-normal/config");
    engine::LogCapture capture;
    Localization* l10n = onDevice("zh");
    EXPECT_TRUE(capture.contains("config/strings.csv"));
    EXPECT_EQ(l10n->getString(1), "none");
}

TEST_F(LocalizationTest, SetLanguageOnAnEnglishDeviceRebuildsAndKeepsEnglish) {
    Localization* l10n = onDevice("en");
    // The rewritten table acts as a probe: "one" means the old texts are still in memory,
    // "reloaded" means the file was read again.
    writeTable("res-normal-en/config/strings.csv", "id,content\r\n1,reloaded\r\n");

    // The code already stored: nothing is rebuilt, the old texts stay.
    engine::LogCapture capture;
    l10n->setLanguage("en");
    EXPECT_EQ(capture.count("Localization::_initSearchPath()"), 0u);
    EXPECT_EQ(l10n->getString(1), "one");

    // Another code: the paths and texts are rebuilt, yet the device decides the code.
    engine::FileUtils::getInstance()->setSearchPaths({"elsewhere"});
    l10n->setLanguage("zh");
    EXPECT_EQ(stored(), "en");
    EXPECT_FALSE(l10n->isLanguageCode_ZH());
    EXPECT_EQ(enginePaths(), (std::vector<std::string>{"res-normal-en", "res-normal", "fonts"}));
    EXPECT_EQ(l10n->getString(1), "reloaded");
}

TEST_F(LocalizationTest, ExtraPathsAreJoinedToEveryBasePath) {
    Localization* l10n = onDevice("en");
    // An empty list leaves the three base paths as they are, although joining them to nothing
    // would give no path at all.
    l10n->setSearchPaths({});
    EXPECT_EQ(enginePaths(), (std::vector<std::string>{"res-normal-en", "res-normal", "fonts"}));

    // The base path is the outer loop and the extra path the inner one: 3 x 2 = 6 entries, with
    // both English folders ahead of the common ones.
    l10n->setSearchPaths({"/hd", "/sd"});
    EXPECT_EQ(enginePaths(), (std::vector<std::string>{"res-normal-en/hd", "res-normal-en/sd", "res-normal/hd",
                                                       "res-normal/sd", "fonts/hd", "fonts/sd"}));
    // A repeated path adds nothing. A new one is joined to the three bases and appended at the
    // end, giving 9 entries, so res-normal-en/ld is searched after fonts/sd.
    l10n->addSearchPath("/sd");  // already added
    l10n->addSearchPath("/ld");
    EXPECT_EQ(enginePaths(), (std::vector<std::string>{"res-normal-en/hd", "res-normal-en/sd", "res-normal/hd",
                                                       "res-normal/sd", "fonts/hd", "fonts/sd", "res-normal-en/ld",
                                                       "res-normal/ld", "fonts/ld"}));
}

// The texts table shipped with the game: every record CR LF, UTF-8, ids
// unique and ascending so rows added later stay easy to merge.
bool isUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte tell how many bytes follow: 0xE4 >> 4 is 0xE, so two
        // more. The value 99 marks a byte that cannot start a character, such as 0x80.
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 99;
        // i + extra is the index of the character's last byte. A character cut off by the end of
        // the text fails here, which keeps the loop below inside the string.
        if (extra == 99 || i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

TEST(ShippedStrings, TableIsCrLfUtf8AndSortedByUniqueId) {
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setResourceRoot(TESSO_SOURCE_DIR "/Resources/");
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile("config/strings.csv");
    ASSERT_FALSE(text.empty());
    // With position 0, rfind tries just the start of the text, so the result 0 means "begins
    // with".
    EXPECT_EQ(text.rfind("id,content\r\n", 0), 0u);
    EXPECT_TRUE(isUtf8(text));
    size_t lineStart = 0;
    long previousId = -1;
    int records = 0;
    while (lineStart < text.size()) {
        const size_t end = text.find("\r\n", lineStart);
        ASSERT_NE(end, std::string::npos) << "last record lacks CR LF";
        const std::string record = text.substr(lineStart, end - lineStart);
        // The record stops at the first CR LF, so this finds a CR or LF standing alone inside it.
        ASSERT_EQ(record.find_first_of("\r\n"), std::string::npos) << record;
        if (records++ > 0) {
            const size_t comma = record.find(',');
            ASSERT_NE(comma, std::string::npos) << record;
            const long id = std::stol(record.substr(0, comma));
            // A strict comparison refuses repeated ids as well as falling ones; the start value -1
            // lets an id of 0 pass.
            EXPECT_GT(id, previousId) << record;
            // At least one character must follow the comma: "5,a" has size 3 > 2, while "5," has
            // size 2 and fails.
            EXPECT_GT(record.size(), comma + 1) << "empty text: " << record;
            previousId = id;
        }
        lineStart = end + 2;
    }

    // The loading scene's tips.
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create("config/strings.csv", false);
    ASSERT_NE(table, nullptr);
    std::vector<int> ids;
    for (unsigned r = 1; r < table->getRows(); ++r) ids.push_back(ConfigBase::stringToInt(table->getDatas(r, "id")));
    // Both ends count: 401011 - 401001 + 1 = 11 tips.
    for (int id = 401001; id <= 401011; ++id) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    engine::AutoreleasePool::instance().drain();
    engine::FileUtils::destroyInstance();
}

}  // namespace
