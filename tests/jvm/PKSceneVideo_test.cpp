// The lobby's challenge video with the stand-in Java side: the button offers
// the video challenges once the free ones are spent and follows readiness; a
// watched video starts the challenge (counted on the video count when the
// match closes), a skipped one starts nothing, a refused start gives the
// music and the mark back, and a video the lobby did not start starts
// nothing. Every press sends "PK_Click".
#include <gtest/gtest.h>

#include "PK/PKLobbyFixture.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "support/AnalyticsFixture.h"
#include "support/VideoScreenFixture.h"

namespace {

using Base = jvmtest::VideoScreenTestOf<testsupport::ShippedScreenTest, jvmtest::WithAnalytics>;

class PKSceneVideoTest : public pktest::PKLobbyFixture<Base> {
protected:
    void SetUp() override {
        PKLobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        own(PKScene::kGuideProp);
        GXHelper::getInstance()->setPlayVideo(false);
        videoReady(true);
        counts(0, 3);
    }
    size_t clicks() const {
        size_t n = 0;
        for (const auto& event : events())
            if (!event.empty() && event[0] == "PK_Click") ++n;
        return n;
    }
};

TEST_F(PKSceneVideoTest, WithAVideoReadyTheButtonOffersTheVideoChallengesUntilTheyAreSpent) {
    const struct {
        int free, video;
        const char* text;
        bool enabled, mark;
    } cases[] = {
        {3, 3, "今日剩余挑战数:3", true, false},
        {0, 3, "剩余免费挑战数:3", true, true},
        {0, 0, "明日再来哦", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        counts(c.free, c.video);
        open();
        EXPECT_EQ(explanation(), c.text);
        EXPECT_EQ(challengeButton()->isEnabled(), c.enabled);
        EXPECT_EQ(videoMark(), c.mark);
        lobby->removeFromParent();
    }
}

TEST_F(PKSceneVideoTest, TheButtonFollowsTheVideosReadinessButNotTheOtherAdKind) {
    open();
    videoReady(false);
    lobby->onAdsLoaded(kAdsTypeIgnored);
    EXPECT_EQ(explanation(), "剩余免费挑战数:3");
    lobby->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_EQ(explanation(), "无免费挑战机会");
    EXPECT_FALSE(challengeButton()->isEnabled());
    videoReady(true);
    lobby->onAdsLoaded(kAdsTypeRewardVideo);
    EXPECT_TRUE(challengeButton()->isEnabled());
}

TEST_F(PKSceneVideoTest, AWatchedVideoStartsTheChallengeAndItsMatchSpendsAVideoChallenge) {
    open();
    nextVideo("watched");
    press("btn_challenge");
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(lobby->getVersusPanel(), nullptr) << "nothing before the video ends";
    finishVideo();
    EXPECT_TRUE(musicPlaying());
    ASSERT_NE(lobby->getVersusPanel(), nullptr);
    step(kPanelFrames);
    leaveDressUp(true);
    lobby->onMatchClosed();
    EXPECT_EQ(stored(PKManager::kFreeChallengeKey), 0);
    EXPECT_EQ(stored(PKManager::kVideoChallengeKey), 2);
    EXPECT_EQ(explanation(), "剩余免费挑战数:2");
}

TEST_F(PKSceneVideoTest, ASkippedVideoStartsNothingAndCountsNothing) {
    open();
    nextVideo("skipped");
    press("btn_challenge");
    finishVideo();
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(lobby->getVersusPanel(), nullptr);
    EXPECT_EQ(stored(PKManager::kVideoChallengeKey), 3);
    EXPECT_EQ(explanation(), "剩余免费挑战数:3");
}

TEST_F(PKSceneVideoTest, ARefusedStartGivesTheMusicAndTheMarkBack) {
    open();
    videoReady(false);
    press("btn_challenge");
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(explanation(), "无免费挑战机会");
    // A later video of someone else starts nothing here.
    videoReady(true);
    nextVideo("watched");
    ASSERT_TRUE(RXAdsManager::getInstance()->showRewardAds("main"));
    finishVideo();
    EXPECT_EQ(lobby->getVersusPanel(), nullptr);
}

TEST_F(PKSceneVideoTest, AFreeChallengeStartsAtOnceWithoutAVideo) {
    counts(2, 3);
    open();
    press("btn_challenge");
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_NE(lobby->getVersusPanel(), nullptr);
}

}  // namespace
