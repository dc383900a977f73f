// The utility bridge's own helpers, and its behaviour without a Java side: the click debounce,
// strings, folders, dates, and the first-run flags of start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// QMUtils keeps static state such as click times, unlock keys and the stored callback, so it is
// reset on both sides of a test to keep one test from affecting the next.
class QMUtilsHelpersTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        QMUtils::resetForTesting();
    }
    void TearDown() override {
        QMUtils::resetForTesting();
        GameTest::TearDown();
    }
};

// A click passes when more than the window has gone by since the last accepted click under the
// same key. A refused click does not restart the window: the one refused at t = 2000 would
// otherwise make the click at 2001 fail too. After that, 4001 is exactly 2000 later and refused,
// and 4002 passes.
TEST_F(QMUtilsHelpersTest, ClicksUnderOneKeyNeedMoreThanTheWindowBetweenThem) {
    EXPECT_TRUE(QMUtils::canClick("k", 2000));  // t = 0
    engine::wallclock::advanceMillis(2000);
    EXPECT_FALSE(QMUtils::canClick("k", 2000)) << "exactly the window is not enough";
    EXPECT_TRUE(QMUtils::canClick("other", 2000)) << "keys are apart";
    engine::wallclock::advanceMillis(1);
    EXPECT_TRUE(QMUtils::canClick("k", 2000));  // t = 2001
    engine::wallclock::advanceMillis(2000);
    EXPECT_FALSE(QMUtils::canClick("k", 2000)) << "the next window starts at 2001";
    engine::wallclock::advanceMillis(1);
    EXPECT_TRUE(QMUtils::canClick("k", 2000));
}

TEST_F(QMUtilsHelpersTest, PrefixesSuffixesAndPaddedNumbers) {
    EXPECT_TRUE(QMUtils::startWith("abc", ""));
    EXPECT_TRUE(QMUtils::startWith(std::string("abc"), "ab"));
    EXPECT_FALSE(QMUtils::startWith("xabc", "ab"));
    EXPECT_FALSE(QMUtils::startWith("a", "ab"));
    EXPECT_TRUE(QMUtils::endWith("abc", ""));
    EXPECT_TRUE(QMUtils::endWith("abcbc", "bc"));
    EXPECT_FALSE(QMUtils::endWith("bca", "bc"));
    EXPECT_FALSE(QMUtils::endWith("c", "bc"));
    // A null text, prefix or suffix is a plain mismatch, while an empty prefix or suffix matches.
    EXPECT_FALSE(QMUtils::startWith(static_cast<const char*>(nullptr), "a"));
    EXPECT_FALSE(QMUtils::endWith("a", nullptr));
    EXPECT_TRUE(QMUtils::equals(std::string("a"), "a"));
    EXPECT_FALSE(QMUtils::equals("a", "ab"));
    EXPECT_FALSE(QMUtils::equals(static_cast<const char*>(nullptr), "a"));

    EXPECT_EQ(QMUtils::stringAddInt("_k", 7, 3), "_k007");
    EXPECT_EQ(QMUtils::stringAddInt("_k", 7, 1), "_k7");
    EXPECT_EQ(QMUtils::stringAddInt("_k", 1234, 2), "_k1234");
    // The width counts the minus sign: -5 in width 3 is "-05". A number longer than the width,
    // like 1234 in width 2, is kept whole.
    EXPECT_EQ(QMUtils::stringAddInt("", -5, 3), "-05");
    // A null prefix acts as an empty one, and width 0 means no padding.
    EXPECT_EQ(QMUtils::stringAddInt(nullptr, 5, 0), "5");
    std::string inPlace = "n";
    QMUtils::stringAddInt(inPlace, 42, 25);
    EXPECT_EQ(inPlace, "n" + std::string(23, '0') + "42") << "no 20-character limit";
}

TEST_F(QMUtilsHelpersTest, WritableFoldersAreMadeOnePartAtATime) {
    const std::string root = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(QMUtils::getWritableFolderPath("a/b"), root + "a/b/");
    // The outer folder is checked as well as the inner one, since each has to be created with the
    // same permissions.
    for (const char* folder : {"a/", "a/b/"}) {
        struct stat st{};
        ASSERT_EQ(::stat((root + folder).c_str(), &st), 0) << folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The mask drops the file type, which st_mode holds beside the permission bits.
        EXPECT_EQ(st.st_mode & 0777, 0755u) << folder;
    }
    EXPECT_EQ(QMUtils::getWritableFolderPath("a/b/"), root + "a/b/") << "existing folders are kept";
    EXPECT_EQ(QMUtils::getWritableFolderPath(""), root);
    EXPECT_EQ(QMUtils::getWritableFolderPath(nullptr), root);
    EXPECT_EQ(QMUtils::getCachesFolderPath("c"), root + "c/");
}

TEST_F(QMUtilsHelpersTest, FolderPathsThatLeaveTheWritableFolderAreRefused) {
    const std::string root = engine::FileUtils::getInstance()->getWritablePath();
    // A path is refused for a ".." part even when it would end inside the root, as "x/.." does,
    // and also for a leading slash or an empty part in the middle. A single trailing slash, as in
    // "a/b/" above, is accepted.
    for (const char* sub : {"..", "../x", "a/../../x", "/tmp/x", "a//b", "x/.."}) {
        engine::LogCapture log;
        EXPECT_EQ(QMUtils::getWritableFolderPath(sub), "") << sub;
        EXPECT_TRUE(log.contains("refused the folder")) << sub;
    }
    // "a/../../x" starts with a harmless part, so the whole path has to be checked before the
    // first folder is created.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(root + "a")) << "nothing made on the way";
    EXPECT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(root + "x"));
}

TEST_F(QMUtilsHelpersTest, SystemDatesUseTheLocalClock) {
    EXPECT_EQ(QMUtils::getSystemYMDHMS(), "20260101000000");
    EXPECT_EQ(QMUtils::getSystemYMD(), "20260101");
    engine::wallclock::setTimeZoneOffsetSeconds(8 * 3600);
    // With the offset of 8 hours, 23:04:05 becomes 31:04:05, which carries into the next day, so
    // the date changes as well as the hour.
    engine::wallclock::advanceMillis((((23LL * 60) + 4) * 60 + 5) * 1000);  // 23:04:05 universal, 07:04:05 next day local
    EXPECT_EQ(QMUtils::getSystemYMDHMS(), "20260102070405");
    EXPECT_EQ(QMUtils::millisecond(), engine::wallclock::nowMillis());
}

TEST_F(QMUtilsHelpersTest, FirstRunFlagsAcrossTwoStarts) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    QMUtils::start("com.tesso.game", 0);
    // The default passed is true, so false can come only from a stored value.
    EXPECT_FALSE(store->getBoolForKey("isFirstRunAfterInstall2", true));
    // hasKey tells an unset flag from one stored as false, which getBoolForKey alone would not
    // show.
    EXPECT_FALSE(store->hasKey("isFirstRunAfterInstall")) << "unset during the first run";
    QMUtils::start("com.tesso.game", 0);
    EXPECT_FALSE(store->hasKey("isFirstRunAfterInstall")) << "a second start changes nothing";

    // The next launch: a new process reading the flushed store.
    QMUtils::resetForTesting();
    engine::UserDefault::resetForTesting(tempDir() + "settings", false);
    // The store is fetched again, because the pointer taken before the reset may no longer be
    // valid.
    store = engine::UserDefault::getInstance();
    QMUtils::start("com.tesso.game", 0);
    EXPECT_TRUE(store->hasKey("isFirstRunAfterInstall"));
    EXPECT_FALSE(store->getBoolForKey("isFirstRunAfterInstall", true));
}

TEST_F(QMUtilsHelpersTest, WithoutAJavaSideRequestsEndQuietlyAndTheCallbackStaysStored) {
    bool ran = false;
    QMUtils::callaction_void(1, "x");
    EXPECT_EQ(QMUtils::callaction_retstr(64, nullptr), "");
    EXPECT_FALSE(QMUtils::isNetworkAvailable());
    // The lambda refers to the local `ran`, so it must not run after this test body; the reset in
    // TearDown follows the last use.
    QMUtils::showMessageYesNo("m", 3, [&](int, const char*) { ran = true; });
    EXPECT_EQ(QMUtils::getLastActionCallbackType(), 3);
    QMUtils::onJavaCallback(1, "yes", 3);
    // A frame is stepped before the check, so the answer may be delivered on the next frame
    // instead of inside onJavaCallback.
    director()->stepFrame(1.0f / 60);
    EXPECT_TRUE(ran) << "the stored callback still receives a later answer";
}

TEST_F(QMUtilsHelpersTest, LockKeysAndRandomNumbers) {
    QMUtils::setGetFreeUnlocked("main", false);
    EXPECT_FALSE(QMUtils::isGetFreeUnlocked("main")) << "false for a key not in the map";
    QMUtils::setGetFreeUnlocked("main", true);
    EXPECT_TRUE(QMUtils::isGetFreeUnlocked("main"));
    QMUtils::setGetFreeUnlocked("main", false);
    EXPECT_FALSE(QMUtils::isGetFreeUnlocked("main"));
    QMUtils::setGetFreeUnlocked("free", true);
    QMUtils::clearGetFreeUnlocked();
    EXPECT_FALSE(QMUtils::isGetFreeUnlocked("free"));
    // The key is an empty string here, not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(QMUtils::getLastRewardVideoLockKey(), "");

    EXPECT_EQ(QMUtils::randomInt(0), 0);
    // The result lies in 0..n-1, and n = 0 gives 0. The draws are random, so the loop checks the
    // range on a sample and no particular value.
    for (int i = 0; i < 50; ++i) {
        const int r = QMUtils::randomInt(7);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
    }
}

}  // namespace
