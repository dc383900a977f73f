// The level-up popup's video bonus with the stand-in Java side playing the video, for a player past
// stage 4: the reward popup's 10 diamonds come at once when the video is watched to its end, never
// for a skipped one, and the 20 energy came with the level-up, not from the popup; closing adds nothing.
#include <gtest/gtest.h>

#include <string>

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/LevelManager.h"
#include "Items/LevelUpgradeLayer.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"
#include "support/VideoScreenFixture.h"

namespace {

class LevelUpgradeVideoTest : public jvmtest::VideoScreenTest {
protected:
    void SetUp() override {
        jvmtest::VideoScreenTest::SetUp();
        if (HasFatalFailure()) return;
        LevelManager::getInstance()->loadData();
        StoryManager::getInstance()->resetForTesting();
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(4, 1, 100));
        engine::UserDefault::getInstance()->setIntegerForKey("key_current_level", 5);
        bar = VirtualCurrencyLayer::create(28);
        scene->addChild(bar);
        levelUp();
    }
    // Shows the level-up popup and taps it away, which opens the reward popup.
    void levelUp() {
        popup = LevelUpgradeLayer::showInNode(scene, [this] { ++closes; });
        ASSERT_NE(popup, nullptr);
        step();
        ASSERT_TRUE(tap("bg"));
        reward = rewardPopup();
        ASSERT_NE(reward, nullptr);
        GXHelper::getInstance()->setPlayVideo(false);
    }
    void TearDown() override {
        jvmtest::VideoScreenTest::TearDown();
        StoryManager::getInstance()->resetForTesting();
    }
    CongratulationLayer* rewardPopup() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<CongratulationLayer*>(child)) return found;
        return nullptr;
    }
    engine::Node* videoButton() const { return reward->findByName("btn_video"); }
    std::string diamondsShown() const {
        auto* text = dynamic_cast<engine::ui::Text*>(bar->getPanel("btn_diamond")->findByName("txt_1"));
        return text ? text->getString() : "<none>";
    }
    static int diamonds() { return Diamond::getInstance()->getDiamond(); }

    VirtualCurrencyLayer* bar = nullptr;
    LevelUpgradeLayer* popup = nullptr;
    CongratulationLayer* reward = nullptr;
    int closes = 0;
};

TEST_F(LevelUpgradeVideoTest, TheVideoBonusPaysAtOnceOnlyForAWatchedVideoAndClosingStillGivesTheEnergy) {
    const struct {
        const char* outcome;
        int diamondsAfterVideo;
        bool offerComesBack;  // at the facade's next readiness report
    } cases[] = {
        {"watched", 60, false},
        {"skipped", 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        if (!rewardPopup()) levelUp();  // the previous case closed it
        ASSERT_FALSE(HasFatalFailure());
        engine::RefPtr<LevelUpgradeLayer> heldPopup(popup);
        engine::RefPtr<CongratulationLayer> heldReward(reward);
        Diamond::getInstance()->updateDiamond(50 - diamonds());  // the bar hears it
        const int energy = Energy::getInstance()->getEnergyValue();
        nextVideo(c.outcome);
        ASSERT_NE(videoButton(), nullptr);
        ASSERT_TRUE(tap("btn_video"));
        EXPECT_TRUE(GXHelper::getInstance()->getPlayVideo()) << "a video was started";
        EXPECT_EQ(diamonds(), 50) << "nothing before the video reports";
        finishVideo();
        EXPECT_EQ(diamonds(), c.diamondsAfterVideo) << "granted with the reward popup still open";
        EXPECT_EQ(diamondsShown(), std::to_string(c.diamondsAfterVideo));
        EXPECT_EQ(reward->getParent(), scene);
        EXPECT_FALSE(videoButton()->isVisible()) << "hidden after any result";
        step(60);  // the facade's poll reports a ready video
        EXPECT_EQ(videoButton()->isVisible(), c.offerComesBack);
        EXPECT_EQ(Energy::getInstance()->getEnergyValue(), energy);

        reward->close();
        EXPECT_EQ(diamonds(), c.diamondsAfterVideo) << "closing grants nothing";
        EXPECT_EQ(Energy::getInstance()->getEnergyValue(), energy);
        EXPECT_EQ(popup->getParent(), nullptr);
        step(60);  // the reward's out clip
        engine::wallclock::advanceMillis(3000);  // past the bridge's debounce of plays
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(LevelUpgradeVideoTest, AfterASkippedVideoTheOfferCanBeWatchedAgainAndPaysOnce) {
    nextVideo("skipped");
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    ASSERT_EQ(diamonds(), 50);
    engine::wallclock::advanceMillis(3000);
    step(60);  // the poll shows the offer again
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_video"));
    finishVideo();
    EXPECT_EQ(diamonds(), 60);
    // A later video of another screen ends while the popup is still up: it pays nothing here.
    engine::wallclock::advanceMillis(3000);
    ASSERT_TRUE(RXAdsManager::getInstance()->showRewardAds("main"));
    finishVideo();
    EXPECT_EQ(diamonds(), 60);
}

TEST_F(LevelUpgradeVideoTest, WithNoVideoReadyTheBonusStartsNothingAndPaysNothing) {
    videoReady(false);
    ASSERT_TRUE(tap("btn_video"));
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
    finishVideo();
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60) << "the level-up grants it; the reward only shows it";
    reward->close();
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
}

}  // namespace
