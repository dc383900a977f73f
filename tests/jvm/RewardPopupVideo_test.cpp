// The reward popups with the stand-in Java side: when the reward popup offers its video bonus, what
// a watched or skipped video pays, the interstitials at close, the gift bag's three ways out, and
// the suit popup's interstitial and "Get_Suit".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/CongratulationLayer2.h"
#include "Popups/RewardPopupsFixture.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Clock.h"
#include "platform/storage/UserDefault.h"
#include "support/AnalyticsFixture.h"
#include "support/VideoScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;
using namespace testsupport;
namespace service = standin::service;

class RewardPopupVideoTest : public jvmtest::VideoScreenTestOf<RewardPopupScreenTest, jvmtest::WithAnalytics> {
protected:
    void SetUp() override {
        VideoScreenTestOf::SetUp();
        if (HasFatalFailure()) return;
        // The flag sits in a singleton and would carry over from an earlier test; pressing the
        // video button is expected to turn it on.
        GXHelper::getInstance()->setPlayVideo(false);
    }
    // Shows a reward popup that grants 5 energy of its own and offers the given type and amount
    // for a video. The offer is set before the step, so the button is already settled when the
    // popup is returned. The close callback adds to calls.
    CongratulationLayer* showReward(int type, int amount) {
        CongratulationLayer* popup =
            CongratulationLayer::showInNode(scene, {}, 0, 0, 0, 0, 5, 0, 0, [this] { ++calls; });
        if (popup) popup->setWatchVideoReward(type, amount);
        step();
        return popup;
    }
    static engine::Node* videoButton(StudioLayer* popup) { return popup->getRootNode()->findByName("btn_video"); }
    // Counts the matching calls since the last clearCalls(). Each comparison adds 0 or 1, and the
    // check for empty arguments must come before args[0] is read.
    static int interstitials() {
        int n = 0;
        for (const standin::RecordedCall& call : side->calls(service::kQMUtils))
            n += call.method == "cpp_actionvoid" && !call.args.empty() && call.args[0] == "135";
        return n;
    }
    // An event without a parameter is kept as an empty string, so it still shows up as a mismatch
    // and is not silently dropped.
    static Strings suitEvents() {
        Strings out;
        for (const std::vector<std::string>& event : events())
            if (!event.empty() && event[0] == "Get_Suit") out.push_back(event.size() > 1 ? event[1] : "");
        return out;
    }
    // Past the bridge's debounce of plays.
    static void laterVideo() { engine::wallclock::advanceMillis(3000); }
    int calls = 0;
};

TEST_F(RewardPopupVideoTest, TheBonusButtonNeedsTheNetworkAReadyVideoAndStageFourCleared) {
    // The first row meets all three conditions and each of the others switches off just one, so a
    // hidden button can be traced to a single cause.
    const struct {
        bool network, ready, stageFour, shown;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.network) + std::to_string(c.ready) + std::to_string(c.stageFour));
        // Stage progress outlives a round. Without this reset the last row would still find stage
        // four cleared by the row before it.
        engine::UserDefault::getInstance()->setIntegerForKey("SCORE_KEY_4", 0);
        StoryManager::getInstance()->resetForTesting();
        if (c.stageFour) clearStageFour();
        networkUp(c.network);
        videoReady(c.ready);
        CongratulationLayer* popup = showReward(WATCH_VIDEO_REWARD_GOLD, 200);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(videoButton(popup)->isVisible(), c.shown);
        // Icon and amount are filled in for each row, including those where the button stays
        // hidden.
        EXPECT_EQ(picture(videoButton(popup), "diamond"), "ui_public/icon/gold.png");
        EXPECT_EQ(text(videoButton(popup), "Text_1"), "200");
        step(60);  // the facade's poll asks again
        EXPECT_EQ(videoButton(popup)->isVisible(), c.shown);
        popup->close();
        EXPECT_EQ(interstitials(), 0) << "no video was pressed";
        step(60);
    }
}

TEST_F(RewardPopupVideoTest, AReadinessReportShowsTheButtonUntilTheBonusIsPaid) {
    clearStageFour();
    videoReady(false);
    CongratulationLayer* popup = showReward(WATCH_VIDEO_REWARD_DIAMOND, 10);
    EXPECT_FALSE(videoButton(popup)->isVisible());
    videoReady(true);
    // The report alone must bring the button up: no step() runs between the change of readiness
    // and the check.
    popup->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_TRUE(videoButton(popup)->isVisible());
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    // The same report that showed the button earlier has no effect once the bonus has been paid.
    popup->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_FALSE(videoButton(popup)->isVisible()) << "paid once: the offer is over";
}

TEST_F(RewardPopupVideoTest, AWatchedVideoPaysTheBonusAtOnceAndTheCloseShowsAnInterstitial) {
    clearStageFour();
    CongratulationLayer* popup = showReward(WATCH_VIDEO_REWARD_ENERGY, 100);
    // Read after the popup has granted its own energy, so the difference measured later is the
    // video's 100 alone.
    const int energy = Energy::getInstance()->getEnergyValue();  // with the popup's own 5
    ASSERT_TRUE(videoButton(popup)->isVisible());
    nextVideo("watched");
    // Forgets the sounds made while the popup opened, so the count of one below belongs to the end
    // of the video.
    engine::SimpleAudioEngine::getInstance()->clearCalls();
    ASSERT_TRUE(tap("btn_video"));
    EXPECT_TRUE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_FALSE(musicPlaying());
    finishVideo();
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), energy + 100) << "over the cap";
    EXPECT_FALSE(videoButton(popup)->isVisible());
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(effectsPlayed("sounds/got.mp3"), 1u);
    // The notice is found through its amount label, and its parent then gives access to the icon
    // beside it.
    engine::Node* quantity = popup->findByName("quantity");
    ASSERT_NE(quantity, nullptr) << "the bonus notice";
    engine::Node* notice = quantity->getParent();
    EXPECT_EQ(text(notice, "quantity"), "100");
    EXPECT_EQ(picture(notice, "icon"), "ui_public/icon/power.png");
    // A later video of another screen pays nothing here.
    laterVideo();
    // The popup is still open and hears of this video too, but its own request is already settled,
    // so the energy must not rise again.
    ASSERT_TRUE(RXAdsManager::getInstance()->showRewardAds("main"));
    finishVideo();
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), energy + 100);
    popup->close();
    // Closing shows an interstitial only because a video was pressed; the button test above closes
    // without a press and expects none.
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardPopupVideoTest, ASecondPressWhileTheVideoPlaysKeepsItsReport) {
    clearStageFour();
    CongratulationLayer* popup = showReward(WATCH_VIDEO_REWARD_DIAMOND, 10);
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_video"));
    step(10);  // the button's lock is over; the bridge still swallows a second play
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    // One payment: 50 + 10 = 60. Two would give 70, and a second press that cancelled the first
    // would leave 50.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 60);
    EXPECT_FALSE(videoButton(popup)->isVisible());
}

TEST_F(RewardPopupVideoTest, ASkippedVideoPaysNothingHidesTheButtonAndStillSounds) {
    clearStageFour();
    CongratulationLayer* popup = showReward(WATCH_VIDEO_REWARD_DIAMOND, 10);
    nextVideo("skipped");
    engine::SimpleAudioEngine::getInstance()->clearCalls();
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    // Nothing is paid, yet the offer is used up: the button goes away just as after a watched
    // video.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    EXPECT_FALSE(videoButton(popup)->isVisible());
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(effectsPlayed("sounds/got.mp3"), 1u);
}

TEST_F(RewardPopupVideoTest, AVideoNotStartedHereIsNotItsBonus) {
    clearStageFour();
    CongratulationLayer* popup = showReward(WATCH_VIDEO_REWARD_DIAMOND, 10);
    // Started directly through the ads manager, not by the popup's button, so its end neither pays
    // the 10 diamonds nor uses up the offer.
    ASSERT_TRUE(RXAdsManager::getInstance()->showRewardAds("main"));
    finishVideo();
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    EXPECT_TRUE(videoButton(popup)->isVisible());
}

TEST_F(RewardPopupVideoTest, AWatchedGiftBagOpensTheRewardPopupWhichGrantsAsItShows) {
    int skipped = 0;
    CongratulationLayer2* bag =
        CongratulationLayer2::showInNode(scene, 20, 0, 30, 0, 0, 0, 0, [&] { ++skipped; });
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(videoButton(bag)->isVisible()) << "as the layout has it";
    step(60);  // the facade's poll reports a ready video
    ASSERT_TRUE(videoButton(bag)->isVisible());
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    // The callback passed to the bag is for a skipped video; a watched one leads to the reward
    // popup instead.
    EXPECT_EQ(skipped, 0);
    EXPECT_TRUE(bag->isClosed());
    EXPECT_EQ(interstitials(), 1);
    CongratulationLayer* reward = top<CongratulationLayer>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getDisplayMap(), (std::map<std::string, int>{{"coin", 30}, {"diamond", 20}}));
    // The 20 diamonds are added as the reward popup appears, 50 + 20 = 70. The same total after
    // close() shows that closing does not grant them again.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 70);
    step();
    // The bag must have left the delegate list by now, leaving the reward popup as the one
    // receiver of ad reports.
    EXPECT_EQ(RXAdsManager::getInstance()->getStoredDelegates(), std::vector<YRAdsDelegate*>{reward});
    reward->close();
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 70);
    EXPECT_TRUE(RXAdsManager::getInstance()->getStoredDelegates().empty());
}

TEST_F(RewardPopupVideoTest, ASkippedGiftBagRunsItsCallbackAndABackgroundTapNeither) {
    const struct {
        const char* way;
        int skippedCalls;
    } cases[] = {{"skipped", 1}, {"bg", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Each round expects exactly one interstitial, so the calls of the round before have to
        // go.
        side->clearCalls();
        int skipped = 0;
        CongratulationLayer2* bag =
            CongratulationLayer2::showInNode(scene, 20, 0, 30, 0, 0, 0, 0, [&] { ++skipped; });
        ASSERT_NE(bag, nullptr);
        step();
        if (std::string(c.way) == "bg") {
            ASSERT_TRUE(tap("bg"));
        } else {
            step(60);
            nextVideo("skipped");
            ASSERT_TRUE(tap("btn_video"));
            finishVideo();
        }
        EXPECT_TRUE(bag->isClosed());
        EXPECT_EQ(skipped, c.skippedCalls);
        EXPECT_EQ(interstitials(), 1);
        EXPECT_EQ(top<CongratulationLayer>(), nullptr);
        // Neither way out grants the bag's 20 diamonds, so the balance stays at 50 and no reward
        // popup opens.
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
        EXPECT_TRUE(RXAdsManager::getInstance()->getStoredDelegates().empty());
        step(60);
        laterVideo();
    }
}

TEST_F(RewardPopupVideoTest, TheGiftBagsReadinessReportsNeverHideAndSkip3568) {
    CongratulationLayer2* bag = CongratulationLayer2::showInNode(scene, 20, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(bag, nullptr);
    step();
    // Hidden by hand so that the next two reports can be told apart: the ignored type leaves it
    // hidden, the reward video type shows it.
    videoButton(bag)->setVisible(false);
    bag->onAdsLoaded(kAdsTypeIgnored);
    EXPECT_FALSE(videoButton(bag)->isVisible());
    bag->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_TRUE(videoButton(bag)->isVisible());
    // Even a report that arrives while no video is ready leaves the button up.
    videoReady(false);
    bag->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_TRUE(videoButton(bag)->isVisible()) << "never hidden by a report";
}

TEST_F(RewardPopupVideoTest, EverySuitPopupCloseShowsAnInterstitialAndACompleteSuitSendsGetSuit) {
    // Gives the player four of the suit's parts; 108001, added in the second round, is the fifth
    // and completes it.
    for (int part : {101001, 104001, 105001, 107001}) prop(part)->updateCounts(1);
    const struct {
        // The incomplete round has to come first, because a part once added stays owned for the
        // rest of the test.
        bool complete;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete);
        side->clearCalls();
        if (c.complete) prop(108001)->updateCounts(1);
        PopSuitGetLayer* suit = PopSuitGetLayer::showInNode(kSuitPartA, nullptr);
        ASSERT_NE(suit, nullptr);
        // Checked before close(), so the event is sent as the popup is shown.
        EXPECT_EQ(suitEvents(), c.complete ? Strings{std::to_string(kSuitOfParts)} : Strings{});
        suit->close();
        EXPECT_EQ(interstitials(), 1);
        step(60);
    }
    // Clears the interstitial of the last suit popup, which would otherwise be counted against the
    // item popup.
    side->clearCalls();
    PopPropGetLayer* item = PopPropGetLayer::showInNode(kSuitPartA, nullptr);
    ASSERT_NE(item, nullptr);
    item->close();
    EXPECT_EQ(interstitials(), 0) << "item popups show none";
}

}  // namespace
