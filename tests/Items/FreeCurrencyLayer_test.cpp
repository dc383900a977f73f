// The free-currency popup without a ready video: the offers, the disabled
// video button, the exclusive ad receivers given back however it leaves, a
// skipped video, a rewarded one and the music around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Items/Energy.h"
#include "Items/FreeCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/AdScreen.h"
#include "support/ShippedScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;
using testsupport::AdScreen;
using testsupport::RecordingAdsDelegate;

// Opens the popup over a screen while two ad receivers, the screen and other, are already
// registered, so a test can compare the receiver list before and after. The journal collects what
// the receivers were told and the screen's destruction.
class FreeCurrencyLayerTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        ads = RXAdsManager::getInstance();
        screen = AdScreen::create("screen", &journal);
        scene->addChild(screen);
        ads->addDelegate(&other);
        // Music has to be playing for the pause and resume checks to show anything.
        RXAudioUtil::getInstance()->playBackGroundMusic("sounds/bgm.mp3");
    }
    void TearDown() override {
        // The manager is a singleton holding plain pointers, and other dies with the fixture, so
        // the list is emptied first.
        ads->clearDelegates();
        ShippedScreenTest::TearDown();
    }
    // Null when show() has no offer to make. The callback counts into the fixture, so closes adds
    // up over several popups in one test.
    FreeCurrencyLayer* open(CurrencyType kind) {
        FreeCurrencyLayer* popup = FreeCurrencyLayer::show(screen, kind, [this] { ++closes; });
        if (popup) step();
        return popup;
    }
    // Null when the node is of another type than T. The popup must have its layout loaded, since
    // the search starts at the root node.
    template <class T = engine::Node>
    static T* find(FreeCurrencyLayer* popup, const std::string& name) {
        return dynamic_cast<T*>(popup->getRootNode()->findByName(name));
    }
    static std::string text(FreeCurrencyLayer* popup, const std::string& name) {
        auto* label = find<engine::ui::Text>(popup, name);
        return label ? label->getString() : "<none>";
    }
    // Looks at direct children only; null means no reward popup was shown.
    static CongratulationLayer* rewardIn(engine::Node* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* found = dynamic_cast<CongratulationLayer*>(child)) return found;
        return nullptr;
    }
    // SetUp adds only other by hand; the screen registers itself.
    std::vector<YRAdsDelegate*> before() { return {&other, screen}; }
    // The manager's list is expected in address order, which differs between runs, so the expected
    // one is sorted the same way.
    std::vector<YRAdsDelegate*> sorted(std::vector<YRAdsDelegate*> list) {
        std::sort(list.begin(), list.end());
        return list;
    }
    static engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }

    RXAdsManager* ads = nullptr;
    Strings journal;
    // Declared after the journal it writes to, so it is destroyed before it.
    RecordingAdsDelegate other{"other", &journal};
    AdScreen* screen = nullptr;
    int closes = 0;
};

TEST_F(FreeCurrencyLayerTest, LimitedOffersNeedAReadyVideoAndOtherKindsHaveNoOffer) {
    EXPECT_EQ(open(kCurrencyGold), nullptr) << "gold, count 0, no video";
    EXPECT_EQ(open(kCurrencyEnergy), nullptr);
    EXPECT_EQ(open(kCurrencyFood), nullptr) << "no offer for pet food";
    // A refused show() must not leave a child behind on the screen.
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

TEST_F(FreeCurrencyLayerTest, DiamondsOpenWithoutAVideoWithTheButtonWaiting) {
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), FreeCurrencyLayer::kZOrder);
    EXPECT_EQ(text(popup, "Text_name"), "免费钻石");
    EXPECT_EQ(text(popup, "Text_2"), "钻石");
    // The same 10 that the reward grants further down, where 50 diamonds become 60.
    EXPECT_EQ(text(popup, "Text_1"), "10");
    auto* button = find<engine::ui::Button>(popup, "btn_free");
    ASSERT_NE(button, nullptr);
    // The popup opens, but the button stays off and txt_prepare stands in for Text_free.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(find(popup, "txt_prepare")->isVisible());
    EXPECT_FALSE(find(popup, "Text_free")->isVisible());
}

TEST_F(FreeCurrencyLayerTest, WhileOpenItIsTheOnlyReceiverAndClosingGivesTheListBackExactly) {
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    ASSERT_NE(popup, nullptr);
    // Keeps the popup alive after it leaves the stage, so that its parent can still be read.
    engine::RefPtr<FreeCurrencyLayer> held(popup);
    EXPECT_EQ(ads->getStoredDelegates(), std::vector<YRAdsDelegate*>{popup});
    popup->close();
    // The receivers are back as soon as close() returns, before the out clip has run.
    EXPECT_EQ(ads->getStoredDelegates(), sorted(before()));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    popup->close();
    EXPECT_EQ(closes, 1) << "a second close is ignored";
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    step(30);
    EXPECT_EQ(popup->getParent(), nullptr) << "gone after its out clip";
    // Leaving the stage also gives the list back; after a close() that must change nothing.
    EXPECT_EQ(ads->getStoredDelegates(), sorted(before()));
}

TEST_F(FreeCurrencyLayerTest, TappingTheBackgroundAndTheBackKeyClose) {
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    ASSERT_TRUE(tap("bg"));
    EXPECT_EQ(closes, 1);
    // Lets the first popup finish its out clip, so that the second opens on a clear screen.
    step(30);
    popup = open(kCurrencyDiamond);
    EXPECT_TRUE(popup->onBackKeyDown()) << "the press that closes the popup goes no further";
    EXPECT_EQ(closes, 2);
}

TEST_F(FreeCurrencyLayerTest, LeavingTheStageWithoutCloseAlsoGivesTheListBack) {
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    ASSERT_NE(popup, nullptr);
    // close() never runs here, so the receivers must come back through the exit from the stage.
    popup->removeFromParent();
    step();
    EXPECT_EQ(ads->getStoredDelegates(), sorted(before()));
    // The popup may be destroyed by now; only its address is compared.
    EXPECT_FALSE(ads->hasDelegate(popup));
}

TEST_F(FreeCurrencyLayerTest, LeavingWithItsScreenGivesBackNoReceiverThatLeftWithIt) {
    ASSERT_NE(open(kCurrencyDiamond), nullptr);
    // The screen is one of the receivers set aside and is destroyed together with the popup.
    // Giving the saved list back whole would leave a dangling pointer in the manager.
    screen->removeFromParent();
    step();
    EXPECT_EQ(ads->getStoredDelegates(), std::vector<YRAdsDelegate*>{&other});
    // The poll's dispatch now reaches only live receivers.
    ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsLoaded, kAdsTypeRewardVideo);
    EXPECT_EQ(journal, (Strings{"screen:destroyed", "other:loaded 3571"}));
}

TEST_F(FreeCurrencyLayerTest, ASkippedVideoGivesNothingButResumesTheMusic) {
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    // No real video runs, so the pause is made by hand; the callback has to undo it even when
    // nothing was earned.
    audio()->pauseBackgroundMusic();
    popup->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, true);
    EXPECT_EQ(rewardIn(popup), nullptr);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(effectsPlayed("sounds/got.mp3"), 1u);
}

// The cases run in order on the same singletons, so the totals build up: energy goes from 60 to 80
// in the second case and stays there, diamonds go from 50 to 60 in the third. Moving a case
// changes the numbers expected of the others.
TEST_F(FreeCurrencyLayerTest, ARewardedVideoCountsAndTheRewardPopupGrantsAsItShows) {
    const struct {
        CurrencyType kind;
        const char* key;
        int diamonds, gold, energy;
    } cases[] = {
        {kCurrencyGold, "key_free_gold_time", 50, 1600, 60},
        {kCurrencyEnergy, "key_free_power_time", 50, 1600, 80},
        {kCurrencyDiamond, "", 60, 1600, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // create() is used because show() would refuse gold and energy without a ready video.
        FreeCurrencyLayer* popup = FreeCurrencyLayer::create(c.kind, nullptr);
        ASSERT_NE(popup, nullptr);
        screen->addChild(popup);
        popup->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, false);
        if (*c.key) {
            EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(c.key, 0), 1);
        }
        CongratulationLayer* reward = rewardIn(popup);
        ASSERT_NE(reward, nullptr);
        // The grant is there while the reward popup is still open, so it does not depend on the
        // player closing it.
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), c.diamonds);
        EXPECT_EQ(Gold::getInstance()->getGold(), c.gold);
        EXPECT_EQ(Energy::getInstance()->getEnergyValue(), c.energy);
        reward->close();
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), c.diamonds) << "closing grants nothing more";
        popup->close();
        step(30);
    }
}

TEST_F(FreeCurrencyLayerTest, WithoutAVideoTheFreeButtonPausesNothingAndFlagsNothing) {
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    // GXHelper is a singleton; clearing the flag first means a true below could only come from
    // this click.
    GXHelper::getInstance()->setPlayVideo(false);
    // The handler is called directly because the button is disabled. Pausing the music here would
    // leave silence, as no video would end to resume it.
    popup->onButtonClick(find(popup, "btn_free"), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_FALSE(GXHelper::getInstance()->getPlayVideo());
}

TEST_F(FreeCurrencyLayerTest, WithoutItsLayoutFileItStillTakesOverAndGivesTheListBackOnClose) {
    // The temp directory holds no layout file, so the popup has no root node and no clips.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<FreeCurrencyLayer> held(popup);
    EXPECT_EQ(popup->getRootNode(), nullptr);
    EXPECT_EQ(ads->getStoredDelegates(), std::vector<YRAdsDelegate*>{popup});
    // Would normally update the button and its labels; without a root node it must get by.
    popup->onAdsLoaded(kAdsTypeRewardVideo);
    popup->close();
    EXPECT_EQ(popup->getParent(), nullptr) << "no out clip to wait for";
    EXPECT_EQ(ads->getStoredDelegates(), sorted(before()));
    EXPECT_EQ(closes, 1);
}

}  // namespace
