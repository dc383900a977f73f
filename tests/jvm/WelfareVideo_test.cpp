// The free store's list and the fortune wheel with the stand-in Java side:
// a watched "free" video counts on its card, a skipped one does not, a
// refused one leaves the music and the video mark alone; the wheel's
// "spinwin" video spins it, a refused one gives the button back with a tip,
// and a bag won with a video ready opens the gift-bag popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/CongratulationLayer2.h"
#include "Welfare/AdsRewardLayer.h"
#include "Welfare/FortuneWheel.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/WelfareFixture.h"
#include "support/AnalyticsFixture.h"
#include "support/VideoScreenFixture.h"

namespace {

using testsupport::WelfareScreenTest;
using testsupport::seedForDraw;

class WelfareVideoTest : public jvmtest::VideoScreenTestOf<WelfareScreenTest, jvmtest::WithAnalytics> {
protected:
    static constexpr int kDiamond2 = 6;  // target 5

    void SetUp() override {
        VideoScreenTestOf::SetUp();
        GXHelper::getInstance()->setPlayVideo(false);
    }

    AdsRewardLayer* openList() {
        FreeStoreLayer* page = FreeStoreLayer::showInNode(scene);
        step();
        return page ? page->getList() : nullptr;
    }
    static void press(StudioLayer* layer, engine::Node* button) {
        layer->onButtonClick(button, engine::ui::Widget::TouchEventType::BEGAN);
        layer->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    // Opens the wheel and spins it onto the first-prize bag, to the end of the turn.
    FortuneWheel* spinOntoTheFirstPrizeBag() {
        FortuneWheel* wheel = FortuneWheel::show(nullptr);
        step();
        seedForDraw(1006, 500);
        EXPECT_TRUE(tap("btn_draw"));
        step(370);
        return wheel;
    }
    static void setCount(const std::string& name, int n) {
        settings()->setIntegerForKey(AdsRewardDataManager::itemKey(name) + "_COUNT_SUFIX", n);
    }
};

TEST_F(WelfareVideoTest, AWatchedVideoCountsOnItsCardUpToTheClaim) {
    setCount("FreeDiamond2", 4);
    AdsRewardLayer* list = openList();
    ASSERT_NE(list, nullptr);
    engine::Node* card = list->getCard(kDiamond2);
    EXPECT_EQ(text(card, "txt_progress"), "4/5");
    EXPECT_FLOAT_EQ(percent(card, "LoadingBar_1"), 80.0f);
    EXPECT_TRUE(shown(card, "btn_video"));
    EXPECT_FALSE(shown(card, "btn_stock_up"));
    list->itemClick(list->getGrid(), 1);  // another card touched before
    nextVideo("watched");
    press(list, card->findByName("btn_video"));
    EXPECT_EQ(list->getCurrentItem(), kDiamond2);
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(GXHelper::getInstance()->getPlayVideo());
    finishVideo();
    card = list->getCard(kDiamond2);
    EXPECT_EQ(text(card, "txt_progress"), "5/5");
    EXPECT_FLOAT_EQ(percent(card, "LoadingBar_1"), 100.0f);
    EXPECT_TRUE(shown(card, "btn_go"));
    EXPECT_FALSE(shown(card, "btn_video"));
    EXPECT_FALSE(shown(card, "btn_stock_up"));
    EXPECT_EQ(text(list->getCard(1), "txt_progress"), "0/1");
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(events(), (jvmtest::Events{{"FreeStorePackage_Click", "FreeDiamond2", ""}}));
}

TEST_F(WelfareVideoTest, ASkippedVideoCountsNothingAndTheMusicComesBack) {
    AdsRewardLayer* list = openList();
    nextVideo("skipped");
    press(list, list->getCard(kDiamond2)->findByName("btn_video"));
    finishVideo();
    EXPECT_EQ(AdsRewardDataManager::getInstance()->getItemCurrentCount("FreeDiamond2"), 0);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(WelfareVideoTest, ARefusedVideoLeavesTheMusicAndTheVideoMarkAlone) {
    AdsRewardLayer* list = openList();
    engine::Node* button = list->getCard(kDiamond2)->findByName("btn_video");
    videoReady(false);
    press(list, button);
    EXPECT_TRUE(musicPlaying());
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
    EXPECT_TRUE(shown(list->getCard(kDiamond2), "btn_stock_up")) << "redrawn without the video";
}

TEST_F(WelfareVideoTest, TheWheelsVideoSpinsItAndCountsTheSpin) {
    settings()->setIntegerForKey(FortuneWheel::kSpinsKey, 2);
    FortuneWheel* wheel = FortuneWheel::show(nullptr);
    step();
    auto* video = dynamic_cast<engine::ui::Widget*>(wheel->getRootNode()->findByName("btn_video"));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isVisible());
    EXPECT_TRUE(video->isBright());
    seedForDraw(1006, 50);  // 100 gold
    nextVideo("watched");
    press(wheel, video);
    EXPECT_FALSE(video->isTouchEnabled());
    finishVideo();
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(FortuneWheel::spinsUsed(), 3);
    EXPECT_EQ(text(wheel->getRootNode(), "Text_chance"), "剩余次数：2");
    EXPECT_TRUE(musicPlaying());
    step(370);
    ASSERT_NE(popupIn<CongratulationLayer>(wheel), nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), 1100);
}

TEST_F(WelfareVideoTest, ARefusedWheelVideoGivesTheButtonBackWithATip) {
    settings()->setIntegerForKey(FortuneWheel::kSpinsKey, 3);
    FortuneWheel* wheel = FortuneWheel::show(nullptr);
    step();
    auto* video = dynamic_cast<engine::ui::Widget*>(wheel->getRootNode()->findByName("btn_video"));
    ASSERT_TRUE(video->isBright());
    videoReady(false);
    press(wheel, video);
    EXPECT_TRUE(video->isTouchEnabled());
    EXPECT_EQ(tipText(), "广告还没加载好哦！");
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(FortuneWheel::spinsUsed(), 3);
}

TEST_F(WelfareVideoTest, ABagWonWithAVideoReadyOpensTheGiftBagPopup) {
    FortuneWheel* wheel = spinOntoTheFirstPrizeBag();
    CongratulationLayer2* bag = popupIn<CongratulationLayer2>(wheel);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getDisplayMap(), (std::map<std::string, int>{{"coin", 30}, {"diamond", 20}}));
    EXPECT_EQ(text(bag->getRootNode(), "txt_giftname"), "一等礼包");
    EXPECT_EQ(picture(bag->getRootNode(), "pop_gift"), "ui_public/lucky_wheel/gift2.png");
    EXPECT_NE(settings()->getIntegerForKey(FortuneWheel::kPendingKey, -1), -1) << "pending until the bag is decided";
}

// A bag cut off before its video decided it (the wheel gone, as after a
// kill) is offered again at the next opening; watched, its grant and the
// cleared sector reach the file in one commit.
TEST_F(WelfareVideoTest, ABagCutOffBeforeItsVideoIsOfferedAgainAndPaysOnce) {
    FortuneWheel* wheel = spinOntoTheFirstPrizeBag();
    ASSERT_NE(popupIn<CongratulationLayer2>(wheel), nullptr);
    wheel->removeFromParent();
    step();

    FortuneWheel* again = FortuneWheel::show(nullptr);
    step();
    CongratulationLayer2* bag = popupIn<CongratulationLayer2>(again);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getDisplayMap(), (std::map<std::string, int>{{"coin", 30}, {"diamond", 20}}));
    step(60);  // the facade's poll reports a ready video
    engine::Node* video = bag->getRootNode()->findByName("btn_video");
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->isVisible());
    const int diamonds = Diamond::getInstance()->getDiamond();
    nextVideo("watched");
    press(bag, video);
    const int commits = settings()->commitCount();
    finishVideo();
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), diamonds + 20);
    EXPECT_EQ(settings()->getIntegerForKey(FortuneWheel::kPendingKey, 0), -1);
    // The bag's reward popup (on the scene, holding the wheel among the receivers it gives back) goes first.
    CongratulationLayer* reward = popupIn<CongratulationLayer>(scene);
    ASSERT_NE(reward, nullptr);
    reward->close();
    step(60);
    again->removeFromParent();
    step();
    FortuneWheel* third = FortuneWheel::show(nullptr);
    step();
    EXPECT_EQ(popupIn<CongratulationLayer2>(third), nullptr) << "nothing is left to hand over";
}

}  // namespace
