// The match screen's video reward with the stand-in Java side playing the
// video: a watched video pays 200 gold and 20 coins in one commit, without a
// popup, and closes the match; a skipped one pays nothing and offers the
// video again; a refused start and a video the screen did not start pay
// nothing; a loss offers none. And the two analytics events of a match.
#include <gtest/gtest.h>

#include "Items/CurrencyStores.h"
#include "PK/PkVsFixture.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Clock.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "support/AnalyticsFixture.h"
#include "support/VideoScreenFixture.h"

namespace {

// Every test begins on the result panel of a won match, with known balances and a video ready to
// be offered. Tests choose how the next video ends, press the button and then let the video
// finish.
class PkVsVideoTest : public testsupport::PkVsFixture<jvmtest::VideoScreenTest> {
protected:
    void SetUp() override {
        PkVsFixture::SetUp();
        if (HasFatalFailure()) return;
        wear(SORT_HAIR, 101002);
        wear(SORT_DRESS, 102001);
        wear(SORT_SHOES, 107001);
        // Scores of 1 in each part are low enough for the three worn items to win, and the video
        // is offered only after a win.
        opponent({1, 1, 1, 1});
        // Known balances make the reward readable: 500 + 200 gives 700 gold, and 50 + 20 gives 70
        // coins.
        engine::UserDefault::getInstance()->seedForTesting({{"KEY_GOLD", 500}, {"KEY_COIN", 50}});
        open();
        playToResult();
        // The button lookup goes through the result panel without a null check, so a missing panel
        // must end the test here.
        ASSERT_NE(screen->getResultPanel(), nullptr);
        // The screen removes itself when the match closes; this reference keeps the object alive
        // so that tests can still ask for its parent and delegate state.
        held = screen;
        // The mark lives in a shared object and could carry over from an earlier test.
        GXHelper::getInstance()->setPlayVideo(false);
    }
    void TearDown() override {
        // The extra reference is released before the base fixture takes its scene down.
        held = nullptr;
        PkVsFixture::TearDown();
    }
    // Finds the button even when it is hidden, so visibility has to be checked separately. Gives
    // null if the name is missing or belongs to another kind of node.
    engine::ui::Button* videoButton() const {
        return dynamic_cast<engine::ui::Button*>(screen->getResultPanel()->findByName("btn_video"));
    }
    bool popupShown() const {
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<CongratulationLayer*>(child)) return true;
        return false;
    }
    static int gold() { return Gold::getInstance()->getGold(); }
    static int coins() { return Coin::getInstance()->getCoin(); }

    engine::RefPtr<PkVsLayer> held;
};

TEST_F(PkVsVideoTest, AWatchedVideoPaysDoubleAtOnceAndClosesTheMatch) {
    ASSERT_TRUE(videoButton()->isVisible());
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_video"));
    EXPECT_TRUE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_FALSE(musicPlaying());
    EXPECT_FALSE(videoButton()->isVisible());
    // Read after the tap and before the video ends, so that the difference covers only the commits
    // of the reward.
    const int before = engine::UserDefault::getInstance()->commitCount();
    finishVideo();
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(coins(), 70);
    EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), before + 1) << "both in one commit";
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(matchCloses, 1);
    // The match has already reported its close; these frames let the screen finish leaving the
    // scene.
    step(7);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_FALSE(RXAdsManager::getInstance()->hasDelegate(screen));
}

TEST_F(PkVsVideoTest, ASkippedVideoPaysNothingAndOffersTheVideoAgain) {
    nextVideo("skipped");
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(coins(), 50);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(videoButton()->isVisible());
    EXPECT_TRUE(videoButton()->isTouchEnabled());
    EXPECT_EQ(screen->getParent(), scene);
    EXPECT_EQ(matchCloses, 0);

    // A second try at once is refused by the bridge: the offer comes back, nothing waits.
    ASSERT_TRUE(tap("btn_video"));
    // The wall clock has not moved since the first play, so this press comes too early for the
    // bridge. The mark and the music must return at once, because no video will end to restore
    // them.
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(videoButton()->isVisible());
    // With nothing waiting, ending a video must not pay for the refused press.
    finishVideo();
    EXPECT_EQ(gold(), 500);

    // Later it plays and pays.
    engine::wallclock::advanceMillis(3000);
    // Three seconds after the refused press the bridge accepts a play again.
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    EXPECT_EQ(gold(), 700);
}

TEST_F(PkVsVideoTest, OnlyAVideoThisScreenStartedPays) {
    nextVideo("watched");
    // Starts the video through the ads manager instead of the screen's button, so the screen must
    // not claim the reward when it ends.
    ASSERT_TRUE(RXAdsManager::getInstance()->showRewardAds("main"));
    finishVideo();
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(screen->getParent(), scene);
}

TEST_F(PkVsVideoTest, WithoutAVideoReadyThereIsNoOffer) {
    videoReady(false);
    screen->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_FALSE(videoButton()->isVisible());
    // The handler is called directly because a tap cannot reach a hidden button; the handler has
    // to refuse by itself.
    screen->onButtonClick(videoButton(), StudioLayer::TouchEventType::BEGAN);
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
    videoReady(true);
    // A video is ready by now, so only the ad kind keeps the button hidden; the next call, with
    // the right kind, shows it.
    screen->onAdsLoaded(kAdsTypeIgnored);
    EXPECT_FALSE(videoButton()->isVisible()) << "the other ad kind changes nothing";
    screen->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_TRUE(videoButton()->isVisible());
}

TEST_F(PkVsVideoTest, ALossOffersNoVideo) {
    // The won match from SetUp leaves first, then a second one is played against scores of 50 in
    // each part, which the same clothes cannot beat.
    screen->removeFromParent();
    opponent({50, 50, 50, 50});
    open();
    playToResult();
    held = screen;
    engine::Node* offer = screen->getResultPanel()->findByName("Panel_ward_off");
    // The whole offer panel is hidden, so the button's own visibility says nothing in this case.
    EXPECT_FALSE(offer->isVisible());
    nextVideo("watched");
    // Even a forced press must not start the waiting video: neither the mark nor the gold may
    // change.
    screen->onButtonClick(videoButton(), StudioLayer::TouchEventType::BEGAN);
    finishVideo();
    EXPECT_EQ(gold(), 500);
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
}

// Uses recorded analytics without the video set-up, as these events do not depend on a video.
class PkVsAnalyticsTest : public testsupport::PkVsFixture<jvmtest::WithAnalytics<testsupport::ShippedScreenTest>> {};

TEST_F(PkVsAnalyticsTest, AWinSendsSuccessThenCompleteAndALossOnlyComplete) {
    wear(SORT_HAIR, 101002);
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        // One worn item is enough to beat a total of 1 and too little against 30.
        opponent(win ? Scores{1, 0, 0, 0} : Scores{30, 0, 0, 0});
        // Events pile up over both passes; remembering the count lets each pass compare only the
        // events of its own match.
        const size_t before = events().size();
        open();
        playToResult();
        const jvmtest::Events all = events();
        const jvmtest::Events match(all.begin() + before, all.end());
        const jvmtest::Events expected = win ? jvmtest::Events{{"PK_Success", "", ""}, {"PK_Complete", "", ""}}
                                             : jvmtest::Events{{"PK_Complete", "", ""}};
        EXPECT_EQ(match, expected);
        screen->removeFromParent();
        step();
    }
}

}  // namespace
