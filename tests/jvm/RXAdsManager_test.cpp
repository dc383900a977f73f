// The ads facade over the utility bridge and the real stand-in: reward videos from the request to
// the collapse and reward callbacks, the once-a-second readiness report, the banner count, and a
// screen that leaves the stage without closing.
#include <gtest/gtest.h>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"
#include "support/AdScreen.h"
#include "support/BridgeFixture.h"
#include "support/RecordingAdsDelegate.h"

namespace {

using jvmtest::BridgeTest;
using testsupport::RecordingAdsDelegate;
using Strings = std::vector<std::string>;
namespace service = standin::service;

constexpr int kDelayFrames = 6;  // the bridge's 0.1 s

class RXAdsManagerTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        runScene();
        // The first getInstance makes the facade, and its once-a-second check counts from here.
        // The tests rely on no frame being stepped before their own first step().
        ads = RXAdsManager::getInstance();
    }
    void TearDown() override {
        RXAdsManager::destroyInstanceForTesting();
        BridgeTest::TearDown();
    }
    // Sets the answer to query 52, which the facade asks before it plays a video; "1" means that
    // one is ready.
    void videoReady(bool ready) { side->setAnswer(service::kQMUtils, "cpp_action_retstring#52", ready ? "1" : "0"); }
    // The stand-in plays the video it was asked for; its reports reach the bridge and the events follow.
    void finishVideo() {
        side->deliverPendingReports();
        step(kDelayFrames);
    }

    RXAdsManager* ads = nullptr;
    Strings journal;
    RecordingAdsDelegate screen{"screen", &journal};
};

// The collapse comes before the reward, so a screen can restore itself before it hands anything
// out. Both carry 3571, the kind of reward videos, and the reward names the placement that was
// asked for.
TEST_F(RXAdsManagerTest, AWatchedVideoCollapsesAndThenRewardsItsPlacement) {
    ads->addDelegate(&screen);
    Strings facade;
    ads->onAdsRewardedCallback = [&](std::string key, int amount, bool skipped) {
        facade.push_back(key + " " + std::to_string(amount) + (skipped ? " skipped" : " earned"));
    };
    ASSERT_TRUE(ads->showRewardAds("main"));
    // The readiness query 52 has to come first; the play request 51 follows only on a positive
    // answer.
    EXPECT_EQ(qmCalls(), (Strings{"cpp_action_retstring 52 ", "cpp_actionvoid 51 "}));
    finishVideo();
    EXPECT_EQ(journal, (Strings{"screen:collapsed 3571", "screen:rewarded 3571 main 1 earned"}));
    EXPECT_EQ(facade, Strings{"main 1 earned"}) << "the facade's callback runs after the delegates";
}

TEST_F(RXAdsManagerTest, ReportsFromAJavaThreadOfItsOwnRewardOnTheEngineThreadInOrder) {
    ads->addDelegate(&screen);
    side->setAnswer(service::kQMUtils, "rewardVideo", "none");
    ASSERT_TRUE(ads->showRewardAds("main"));
    javaCallback(1, "", 53, standin::JavaThread::New);
    javaCallback(0, "", 55, standin::JavaThread::New);
    EXPECT_TRUE(journal.empty()) << "nothing runs on the Java thread";
    step(kDelayFrames);
    EXPECT_EQ(journal, (Strings{"screen:collapsed 3571", "screen:rewarded 3571 main 1 earned"}));
}

// Skipped or earned is decided by the placement's unlocked flag at the close. Starting the video
// clears that flag, so the true left by an earlier showing turns into a skip unless a new reward
// report arrives.
TEST_F(RXAdsManagerTest, AVideoClosedWithoutTheRewardReportIsSkipped) {
    ads->addDelegate(&screen);
    side->setAnswer(service::kQMUtils, "rewardVideo", "skipped");
    QMUtils::setGetFreeUnlocked("spinwin", true);  // a reward of an earlier showing does not count
    ASSERT_TRUE(ads->showRewardAds("spinwin"));
    finishVideo();
    EXPECT_EQ(journal, (Strings{"screen:collapsed 3571", "screen:rewarded 3571 spinwin 1 skipped"}));
}

TEST_F(RXAdsManagerTest, ACloseBeforeAnyPlayRewardsNobodyUnderTheEmptyKey) {
    ads->addDelegate(&screen);
    javaCallback(0, "", 55);
    step(kDelayFrames);
    // The two spaces enclose the empty key: no video was started, so there is no placement to
    // name, and the amount of 1 is reported with the skipped mark.
    EXPECT_EQ(journal, (Strings{"screen:collapsed 3571", "screen:rewarded 3571  1 skipped"}));
}

TEST_F(RXAdsManagerTest, APlaySwallowedByTheDebounceReportsFalseAndStartsNothing) {
    side->setAnswer(service::kQMUtils, "rewardVideo", "none");
    ASSERT_TRUE(ads->showRewardAds("main"));
    QMUtils::setGetFreeUnlocked("free", true);
    // Exactly 2000 ms after the first play is still too early; one millisecond more lets the next
    // one through. The wall clock counts here, not scheduler time, so no frames are stepped.
    engine::wallclock::advanceMillis(2000);
    EXPECT_FALSE(ads->showRewardAds("free")) << "no video starts, so screens must not wait for one";
    EXPECT_FALSE(QMUtils::isGetFreeUnlocked("free")) << "the key was cleared all the same";
    // The refused request must not become the last key, or the reward of the video already playing
    // would go to "free".
    EXPECT_STREQ(QMUtils::getLastRewardVideoLockKey(), "main");
    engine::wallclock::advanceMillis(1);
    EXPECT_TRUE(ads->showRewardAds("free"));
    int plays = 0;
    // Counts the play requests alone, since the readiness queries are in the same list. Three
    // requests were made and two reached Java.
    for (const auto& call : qmCalls()) plays += call == "cpp_actionvoid 51 " ? 1 : 0;
    EXPECT_EQ(plays, 2);
}

// Unlike a play that the debounce swallows, a missing video ends the request before the key is
// cleared, so an earlier unlock survives. The two queries are one each for showRewardAds and
// isRewardAvailable.
TEST_F(RXAdsManagerTest, NoReadyVideoMeansFalseAndAnUntouchedKey) {
    videoReady(false);
    QMUtils::setGetFreeUnlocked("main", true);
    EXPECT_FALSE(ads->showRewardAds("main"));
    EXPECT_FALSE(ads->isRewardAvailable("main"));
    EXPECT_TRUE(QMUtils::isGetFreeUnlocked("main"));
    EXPECT_EQ(qmCalls(), (Strings{"cpp_action_retstring 52 ", "cpp_action_retstring 52 "}));
}

TEST_F(RXAdsManagerTest, EveryDelegateHearsOnceASecondWhileAVideoIsReady) {
    RecordingAdsDelegate other("other", &journal);
    ads->addDelegate(&screen);
    ads->addDelegate(&other);
    int facadeReports = 0;
    ads->onAdsLoadedCallback = [&](int kind) { facadeReports += kind == kAdsTypeRewardVideo ? 1 : 0; };
    step(59);
    EXPECT_TRUE(journal.empty()) << "the first report comes a second after the facade was made";
    // The sixtieth frame completes the second: two delegates, so two lines. Sixty more frames make
    // four.
    step();
    EXPECT_EQ(journal.size(), 2u);
    step(60);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(facadeReports, 2);
    // Two queries for four delegate reports: the answer is fetched once and shared by all
    // listeners, so more screens do not mean more calls into Java.
    EXPECT_EQ(qmCalls(), (Strings{"cpp_action_retstring 52 ", "cpp_action_retstring 52 "})) << "one query a second";

    videoReady(false);
    // Two more seconds without a ready video add nothing.
    step(120);
    EXPECT_EQ(journal.size(), 4u);
    for (const auto& line : journal) EXPECT_NE(line.find(":loaded 3571"), std::string::npos) << line;
}

// A screen that offers videos: registered while on stage, gone for good when it leaves.
TEST_F(RXAdsManagerTest, AScreenThatLeavesWithoutClosingHearsNothingMore) {
    engine::Scene* scene = engine::Scene::create();
    // The screen writes to the journal itself, both for the reports it hears and for its own
    // destruction.
    scene->addChild(testsupport::AdScreen::create("video screen", &journal));
    director()->replaceScene(scene);
    step(60);
    EXPECT_EQ(journal, Strings{"video screen:loaded 3571"});

    director()->replaceScene(engine::Scene::create());  // the player goes elsewhere; the screen dies
    // Three seconds with a video still ready, so a delegate left in the list would be called up to
    // three times after the screen was destroyed, through a dangling pointer.
    step(180);
    EXPECT_EQ(journal, (Strings{"video screen:loaded 3571", "video screen:destroyed"}));
    EXPECT_TRUE(ads->getStoredDelegates().empty());
}

// The count is the number of shows minus the number of hides and may go below zero; a show reaches
// Java only when it ends above zero. From 0, a hide gives -1 and hides, and the next show gives 0
// and stays silent.
TEST_F(RXAdsManagerTest, TheBannerFollowsTheCountOfRequestsButVisibilityOverridesIt) {
    const std::string show = "cpp_actionvoid 12 5,-2,-2,0,0,,0,0";
    const std::string hide = "cpp_actionvoid 13 ";
    ads->hideBannerAds();
    EXPECT_EQ(ads->getBannerShowCount(), -1);
    ads->showBannerAds();
    EXPECT_EQ(ads->getBannerShowCount(), 0);
    EXPECT_EQ(qmCalls(), Strings{hide}) << "a fresh hide hides; the next show only evens the count";

    side->clearCalls();
    // Traced from 0: show gives 1 and shows; pause hides and resume shows again, both leaving 1.
    // Hide gives 0, so the second resume is silent. Two more hides give -1 and -2, and each is
    // sent. Setting the visibility and removing the banner are sent whatever the count is and do
    // not change it.
    ads->showBannerAds();
    ads->pauseBanner();
    ads->resumeBanner();
    ads->hideBannerAds();
    ads->resumeBanner();
    ads->hideBannerAds();
    ads->hideBannerAds();
    ads->setBannerVisibility(true);
    ads->setBannerVisibility(false);
    ads->removeBannerAds();
    EXPECT_EQ(qmCalls(), (Strings{show, hide, show, hide, hide, hide, show, hide, "cpp_actionvoid 35 "}));
    EXPECT_EQ(ads->getBannerShowCount(), -2);
}

TEST_F(RXAdsManagerTest, InterstitialsGoThroughTheBridge) {
    ads->showFullAds();
    ads->showCrosspromoAds();
    ads->showHomePageInterstitial();
    ads->preload();
    // Four requests lead to two Java calls; the others end in the facade.
    EXPECT_EQ(qmCalls(), (Strings{"cpp_actionvoid 135 ", "cpp_actionvoid 31 1"}));
    EXPECT_TRUE(ads->isAdsVersionPack());
    EXPECT_TRUE(ads->needShowAdsTips());
}

}  // namespace
