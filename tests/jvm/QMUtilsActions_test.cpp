// The utility bridge's requests reach the stand-in "qm/utils/QMUtils" through the right static
// method with their exact texts, and its answers are read as the application side means them.
#include <gtest/gtest.h>

#include <functional>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"
#include "support/BridgeFixture.h"

namespace {

using jvmtest::BridgeTest;
using Strings = std::vector<std::string>;
namespace service = standin::service;

class QMUtilsActionsTest : public BridgeTest {
protected:
    // Answers are set per action: answer(36, "Y") is stored under "cpp_action_retstring#36" and
    // leaves the other questions alone. It may be called again to change an answer in the middle
    // of a test.
    void answer(int action, const std::string& text) {
        side->setAnswer(service::kQMUtils, "cpp_action_retstring#" + std::to_string(action), text);
    }
};

TEST_F(QMUtilsActionsTest, EachRequestWithoutAnswerSendsItsActionAndText) {
    // Parts are joined with commas and a bool becomes 1 or 0, so ("d", true, "app7") is sent as
    // "d,1,app7". A request without text still ends in the space after its number. The banner case
    // must stay last, because the check after the loop reads its position.
    const struct {
        std::function<void()> send;
        const char* expected;
    } cases[] = {
        {[] { QMUtils::openURL("https://example.org/a?b=1"); }, "cpp_actionvoid 1 https://example.org/a?b=1"},
        {[] { QMUtils::hideBanner(); }, "cpp_actionvoid 13 "},
        {[] { QMUtils::removeBanner(); }, "cpp_actionvoid 35 "},
        {[] { QMUtils::hideMoreGameButton(); }, "cpp_actionvoid 20 "},
        {[] { QMUtils::setMoreGameFolder("more"); }, "cpp_actionvoid 24 more"},
        {[] { QMUtils::showMoreGameDialog("a", "b"); }, "cpp_actionvoid 25 a,b"},
        {[] { QMUtils::updateMoreGameData("d", true, "app7"); }, "cpp_actionvoid 21 d,1,app7"},
        {[] { QMUtils::updateMoreGameData("d", false, "app7"); }, "cpp_actionvoid 21 d,0,app7"},
        {[] { QMUtils::showChartboost(1); }, "cpp_actionvoid 31 1"},
        {[] { QMUtils::setMoreGameEventCallbackEnabled(); }, "cpp_actionvoid 89 "},
        {[] { QMUtils::showBrenkCrossInterstitial(); }, "cpp_actionvoid 135 "},
        {[] { QMUtils::showMoreGameButton(10, -1, 30, -4, "a", "b", 0, 'L'); }, "cpp_actionvoid 19 10,-1,30,-4,L,a,b"},
        {[] { QMUtils::showBanner("", '5', -2, -2, 0, 0, 0, engine::Vec2(0, 0)); }, "cpp_actionvoid 12 5,-2,-2,0,0,,0,0"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that comparing the whole list also shows that no second call
        // was sent.
        side->clearCalls();
        c.send();
        EXPECT_EQ(qmCalls(), Strings{c.expected});
    }
    // Left behind by the last case, which put the banner at y = -2.
    EXPECT_EQ(QMUtils::getAdsLastPosY(), -2);
    EXPECT_EQ(side->calls(service::kQMUtils).back().thread, "main");
}

TEST_F(QMUtilsActionsTest, BannerAndButtonPositionsAreConvertedToScreenPixels) {
    // A frame twice the design size, wider than it: scale 2 and a viewport 40 pixels left of the frame.
    engine::GLView* view = engine::GLView::create("bridge");
    // NO_BORDER takes the larger of 1200 / 640 = 1.875 and 1920 / 960 = 2. At scale 2 the design
    // is 1280 pixels wide, 80 more than the frame, so 40 are cut off on each side and the viewport
    // starts at x = -40.
    view->setFrameSize(1200, 1920);
    view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);
    director()->setOpenGLView(view);
    // Every expected number below rests on this shift, so the test stops if it differs.
    ASSERT_EQ(view->getViewPortRect().origin.x, -40);

    // x becomes 10 * 2 - 40 = -20, y becomes 40 and the width 200. The offset loses its fraction
    // before it is scaled: 3.9 gives 3 and then 6, -4.5 gives -4 and then -8. Scaling first would
    // give 7 and -9.
    QMUtils::showBanner("top", '1', 10, 20, 100, 0, 0, engine::Vec2(3.9f, -4.5f));
    // The argument before the offset decides how the cut-off edge enters x. For x = 10, the value
    // 0 above gives 20 - 40 = -20, 1 gives plain 20, and 2 gives 20 - 80 = -60.
    QMUtils::showBanner("", '1', 10, 0, 1, 1, 1, engine::Vec2(0, 0));
    QMUtils::showBanner("", '1', 10, 0, 1, 1, 2, engine::Vec2(0, 0));
    // Only the first number takes the shift of -40; the others are just doubled, negative ones
    // included.
    QMUtils::showMoreGameButton(0, 5, 0, -2, "", "", 0, 'c');
    EXPECT_EQ(qmCalls(), (Strings{
                             "cpp_actionvoid 12 1,-20,40,200,0,top,6,-8",
                             "cpp_actionvoid 12 1,20,0,2,2,,0,0",
                             "cpp_actionvoid 12 1,-60,0,2,2,,0,0",
                             "cpp_actionvoid 19 -40,10,0,-4,c,,",
                         }));
    // Sizes go the other way, from pixels to design units: 320 / 2 = 160 and 50 / 2 = 25.
    EXPECT_FLOAT_EQ(QMUtils::getAdsSize('B').width, 160.0f) << "the stand-in answers {320,50} pixels";
    EXPECT_FLOAT_EQ(QMUtils::getAdsSize('B').height, 25.0f);
    EXPECT_EQ(qmCalls().back(), "cpp_action_retstring 102 B");
}

TEST_F(QMUtilsActionsTest, DisabledAdsKeepTheBannerPositionButSendNothing) {
    // The switch is checked on the C++ side, before the bridge: requests are dropped and the
    // interstitial counts as not ready without asking Java.
    QMUtils::setAdsDisabled(true);
    QMUtils::showBanner("", '5', 7, 33, 0, 0, 0, engine::Vec2(0, 0));
    QMUtils::showChartboost(1);
    EXPECT_FALSE(QMUtils::isInterstitialReady(1));
    // The position is stored even though no banner was requested, so callers that lay out around
    // it still get 33.
    EXPECT_EQ(QMUtils::getAdsLastPosY(), 33);
    EXPECT_TRUE(qmCalls().empty()) << "not even the readiness question is asked";

    QMUtils::setAdsDisabled(false);
    EXPECT_TRUE(QMUtils::isInterstitialReady(1));
    EXPECT_EQ(qmCalls(), Strings{"cpp_action_retstring 118 "}) << "the location is not sent";
}

TEST_F(QMUtilsActionsTest, DialogTextsJoinTheirPartsWithBars) {
    const QMUtils::ActionCallback none;
    // Serves as a callback that is present but ignores its result; no button is pressed in this
    // test.
    const auto any = [](int, const char*) {};
    QMUtils::showMessage("just this");
    QMUtils::showMessage(nullptr, "m");
    QMUtils::showMessage("t", "m");
    QMUtils::showMessageYesNo("m", 4, any);
    QMUtils::showMessageYesNo("t", "m", 5, any);
    QMUtils::showMessageYesNo(nullptr, "m", 6, any);
    QMUtils::showMessage3Button("m", 8, any);
    QMUtils::showMessage3Button(nullptr, "m", "a", nullptr, "c", 9, any);
    QMUtils::showMessage3Button("t", "m", "a", "b", nullptr, 10, any);
    // The number after the action is the caller's tag, or -1 for a plain message. A null title
    // simply vanishes from the one-button and yes/no dialogs, but the long three-button form keeps
    // its place, hence the leading bar in "|m|a|c". A null button is left out together with its
    // bar, so the second and third buttons cannot be told apart in the text.
    EXPECT_EQ(qmCalls(), (Strings{
                             "cpp_actionvoid_callback 7 -1 just this",
                             "cpp_actionvoid_callback 7 -1 m",
                             "cpp_actionvoid_callback 7 -1 t|m",
                             "cpp_actionvoid_callback 3 4 m",
                             "cpp_actionvoid_callback 3 5 t|m",
                             "cpp_actionvoid_callback 3 6 m",
                             "cpp_actionvoid_callback 27 8 m",
                             "cpp_actionvoid_callback 27 9 |m|a|c",
                             "cpp_actionvoid_callback 27 10 t|m|a|b",
                         }));
    // Holds the action number of the latest dialog, not the caller's tag, which was 10.
    EXPECT_EQ(QMUtils::getLastActionCallbackType(), 27);
}

TEST_F(QMUtilsActionsTest, MoreGamesDataWithoutARealAppIdShowsTheErrorAndIsNotSent) {
    // The cast is needed because a list that mixes string literals with a bare nullptr has no
    // single element type to deduce.
    for (const char* appId : {"debug_appid", "", static_cast<const char*>(nullptr)}) {
        side->clearCalls();
        // Created anew for each id, so every refusal has to write its own log line.
        engine::LogCapture log;
        QMUtils::updateMoreGameData("d", true, appId);
        // The list holds the error dialog alone, which shows that action 21 was never sent.
        EXPECT_EQ(qmCalls(), Strings{"cpp_actionvoid_callback 7 -1 ERROR|please set APPID"});
        EXPECT_TRUE(log.contains("more-games data not sent"));
    }
}

TEST_F(QMUtilsActionsTest, AnswersAreReadExactlyAsTheirQuestionWants) {
    // The rules differ by question. Actions 36, 57, 64 and 104 want exactly "Y"; 52 and 118 want
    // exactly "1"; 32 looks only at the first character, so "1 taken" counts. Actions 79 and 148
    // default to true: 79 is false only for exactly "0", and 148 only when the JSON holds
    // ifButtShow as a real false, so 0, a missing key, broken JSON and null all leave it true.
    const struct {
        int action;
        const char* answer;
        std::function<bool()> ask;
        bool expected;
    } cases[] = {
        {36, "Y", &QMUtils::isBannerVisible, true},
        {36, "y", &QMUtils::isBannerVisible, false},
        {36, "Y ", &QMUtils::isBannerVisible, false},
        {57, "Y", &QMUtils::isBannerReallyVisible, true},
        {64, "Y", &QMUtils::isNetworkAvailable, true},
        {64, "N", &QMUtils::isNetworkAvailable, false},
        {104, "Y", &QMUtils::isWifiNetworkAvailable, true},
        {104, "", &QMUtils::isWifiNetworkAvailable, false},
        {32, "1", &QMUtils::backPressed, true},
        {32, "1 taken", &QMUtils::backPressed, true},
        {32, "01", &QMUtils::backPressed, false},
        {32, "", &QMUtils::backPressed, false},
        {79, "0", &QMUtils::isMoreGameEnabled, false},
        {79, "", &QMUtils::isMoreGameEnabled, true},
        {79, "00", &QMUtils::isMoreGameEnabled, true},
        {52, "1", [] { return QMUtils::isGetFreeRewardVideoReady("main"); }, true},
        {52, "11", [] { return QMUtils::isGetFreeRewardVideoReady("main"); }, false},
        {52, "Y", [] { return QMUtils::isGetFreeRewardVideoReady("main"); }, false},
        {118, "1", [] { return QMUtils::isInterstitialReady(1); }, true},
        {118, "0", [] { return QMUtils::isInterstitialReady(1); }, false},
        {148, "{\"ifButtShow\":false}", &QMUtils::isRatingButtonShown, false},
        {148, "{\"ifButtShow\":true}", &QMUtils::isRatingButtonShown, true},
        {148, "{\"other\":false}", &QMUtils::isRatingButtonShown, true},
        {148, "{\"ifButtShow\":0}", &QMUtils::isRatingButtonShown, true},
        {148, "not json", &QMUtils::isRatingButtonShown, true},
        {148, standin::kNull, &QMUtils::isRatingButtonShown, true},
    };
    for (const auto& c : cases) {
        answer(c.action, c.answer);
        side->clearCalls();
        EXPECT_EQ(c.ask(), c.expected) << c.action << " answered \"" << c.answer << "\"";
        // The text is empty in every case, so neither the key "main" nor the interstitial's
        // location reaches Java.
        EXPECT_EQ(qmCalls(), Strings{"cpp_action_retstring " + std::to_string(c.action) + " "});
    }
}

TEST_F(QMUtilsActionsTest, TextAnswersComeBackAsTheyAreAndTwoAreCachedOnceNotEmpty) {
    answer(40, "/tmp/q");
    answer(106, "Stand-in OS 1");
    EXPECT_EQ(QMUtils::getTemporaryFolderPath(), "/tmp/q");
    EXPECT_EQ(QMUtils::getDeviceOSFullname(), "Stand-in OS 1");
    EXPECT_EQ(QMUtils::getDeviceOSVersion(), 0);

    // An empty answer and a null one both come back as "", and neither may be cached, or the real
    // value could never be picked up later.
    answer(33, "");
    answer(126, standin::kNull);
    EXPECT_EQ(QMUtils::getDeviceType(), "");
    EXPECT_EQ(QMUtils::getBrenkChannel(), "");
    answer(33, "tablet");
    answer(126, "store");
    EXPECT_EQ(QMUtils::getDeviceType(), "tablet") << "an empty answer is asked again";
    EXPECT_EQ(QMUtils::getBrenkChannel(), "store");
    // Both values are cached by now, so changed answers must have no effect.
    answer(33, "phone");
    answer(126, "other");
    EXPECT_EQ(QMUtils::getDeviceType(), "tablet");
    EXPECT_EQ(QMUtils::getBrenkChannel(), "store");
    int asked33 = 0;
    for (const auto& call : qmCalls()) asked33 += call == "cpp_action_retstring 33 " ? 1 : 0;
    // The device type was read three times but asked for twice: the empty answer and "tablet" came
    // from Java, the last read from the cache.
    EXPECT_EQ(asked33, 2);
}

TEST_F(QMUtilsActionsTest, AnAcceptedNativeVersionTurnsOnTheNewAdRule) {
    // A refusal leaves the rule off but does not block a later try: the same version is sent
    // again, and only "Y" turns the rule on and stores 1.
    answer(136, "N");
    QMUtils::setBrenkNativeAndroidVersion(2);
    EXPECT_FALSE(QMUtils::isUseNewAndroidAdRule());
    answer(136, "Y");
    QMUtils::setBrenkNativeAndroidVersion(2);
    EXPECT_TRUE(QMUtils::isUseNewAndroidAdRule());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("IsNewBrenkAndroidNativeVersion"), 1);
    EXPECT_EQ(qmCalls(), (Strings{"cpp_action_retstring 136 2", "cpp_action_retstring 136 2"}));
}

TEST_F(QMUtilsActionsTest, RewardVideoPlaysAreDebouncedForTwoSeconds) {
    side->setAnswer(service::kQMUtils, "rewardVideo", "none");
    EXPECT_TRUE(QMUtils::playGetFreeRewardVideo("main"));
    engine::wallclock::advanceMillis(1000);
    // Refused 1000 ms after the first play. A refused play must not replace the remembered key
    // either, which is why it is still "main".
    EXPECT_FALSE(QMUtils::playGetFreeRewardVideo("free"));
    EXPECT_STREQ(QMUtils::getLastRewardVideoLockKey(), "main");
    // Now 2001 ms after the accepted play but only 1001 after the refused one, so success here
    // shows that a refusal does not restart the wait.
    engine::wallclock::advanceMillis(1001);
    EXPECT_TRUE(QMUtils::playGetFreeRewardVideo("spinwin"));
    EXPECT_STREQ(QMUtils::getLastRewardVideoLockKey(), "spinwin");
    EXPECT_EQ(qmCalls(), (Strings{"cpp_actionvoid 51 ", "cpp_actionvoid 51 "})) << "the key itself is not sent";
}

TEST_F(QMUtilsActionsTest, ARecentUnlockHoldsTheKeyBackOnlyWhileTheIntervalIsSet) {
    // The time of the unlock is kept even while the interval is 0, so the interval set afterwards
    // applies to this earlier unlock.
    QMUtils::setGetFreeUnlocked("main", true);
    EXPECT_TRUE(QMUtils::isGetFreeRewardVideoReady("main")) << "interval 0: always asked";
    QMUtils::setGetFreeRewardIntervalTime(5);
    side->clearCalls();
    // The interval is in seconds: 5 means 5000 ms, so at 4999 the key is still held back, and one
    // millisecond later it is free again.
    engine::wallclock::advanceMillis(4999);
    EXPECT_FALSE(QMUtils::isGetFreeRewardVideoReady("main"));
    EXPECT_TRUE(QMUtils::isGetFreeRewardVideoReady("free")) << "a key never unlocked is asked";
    engine::wallclock::advanceMillis(1);
    EXPECT_TRUE(QMUtils::isGetFreeRewardVideoReady("main"));
    // The two calls are those for "free" and for the second "main"; the held-back key was answered
    // without asking Java.
    EXPECT_EQ(qmCalls().size(), 2u);
}

}  // namespace
