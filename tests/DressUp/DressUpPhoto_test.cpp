// The free-style photo panel on the shipped layouts: made once and reused,
// the backdrops, the flash and the camera sound on every opening, the menu
// taps off while it is open, and the share reward once a day.
#include <gtest/gtest.h>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/LayerColor.h"
#include "support/SettingsOnDisk.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// The helpers look their node up anew on each call, since the flash and the reward popup come and
// go while a test runs. Share results are fed straight to the screen's handler, so no share sheet
// has to answer.
class DressUpPhotoTest : public DressUpScreenTest {
protected:
    void SetUp() override {
        DressUpScreenTest::SetUp();
        NoviceGuideManager::getInstance()->setFinishGuide(65, true);
        // The callback sits in a singleton that outlives the test, so it is emptied on both sides.
        // One left by an earlier test would make the checks for an empty callback depend on test
        // order.
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
    }
    void TearDown() override {
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        DressUpScreenTest::TearDown();
    }
    // Needs a panel that has been opened at least once in the test, because the pointer from
    // getPhotoPanel() is used unchecked.
    engine::Node* panelNode(const std::string& name) const { return screen->getPhotoPanel()->findByName(name); }
    std::string shareText() const { return text(panelNode("btn_share"), "Text_1"); }
    // Knows the flash by its type alone: the first LayerColor directly under the UI layer. Null
    // means that no flash is showing.
    engine::LayerColor* flash() const {
        for (engine::Node* child : screen->getUILayer()->getChildren())
            if (auto* white = dynamic_cast<engine::LayerColor*>(child)) return white;
        return nullptr;
    }
    // Callers search this path for the relative part of a picture's name, so a resource root in
    // front of it does not matter.
    std::string backdrop() const { return screen->getBackground()->getTexture()->getPath(); }
    // Looks only at direct children of the screen, not at the UI layer where flash() searches.
    // Null means that no reward popup is up.
    CongratulationLayer* reward() const {
        for (engine::Node* child : screen->getChildren())
            if (auto* popup = dynamic_cast<CongratulationLayer*>(child)) return popup;
        return nullptr;
    }
};

TEST_F(DressUpPhotoTest, OpeningShowsThePanelOverTheBackdropAndFlashesEachTime) {
    ASSERT_NE(open(0, 0, true), nullptr);
    // The second round shows that reusing the panel does not drop the flash, the sound or the
    // backdrop change.
    for (int opening = 1; opening <= 2; ++opening) {
        // Emptied in each round so that the count of 1 below belongs to this opening; otherwise
        // the second round would count 2.
        engine::SimpleAudioEngine::getInstance()->clearCalls();
        screen->setPhotoInterfaceVisible(true);
        ASSERT_NE(screen->getPhotoPanel(), nullptr);
        EXPECT_EQ(screen->getPhotoPanel()->getLocalZOrder(), 100);
        EXPECT_TRUE(panelNode("Panel_share")->isVisible());
        EXPECT_FALSE(screen->getRootNode()->isVisible());
        EXPECT_FALSE(node("btn_photo")->isVisible());
        EXPECT_NE(backdrop().find("res-normal/bg/take_photo.jpg"), std::string::npos) << backdrop();
        EXPECT_EQ(effectsPlayed("sounds/ui/bt_camera.mp3"), 1u) << "opening " << opening;
        // No touch layer may exist while the panel is open, and closing has to bring one back,
        // which the end of the round checks.
        EXPECT_EQ(screen->getTouchLayer(), nullptr);
        engine::LayerColor* white = flash();
        ASSERT_NE(white, nullptr) << "opening " << opening;
        EXPECT_EQ(white->getOpacity(), 180);
        // Runs past the end of the blink. The flash must also have left the tree by then, or the
        // next round could find this one instead of its own.
        run(0.6f);
        EXPECT_EQ(flash(), nullptr) << "the flash goes after its blink";

        screen->setPhotoInterfaceVisible(false);
        EXPECT_FALSE(panelNode("Panel_share")->isVisible());
        EXPECT_TRUE(screen->getRootNode()->isVisible());
        EXPECT_TRUE(node("btn_photo")->isVisible());
        EXPECT_NE(backdrop().find("res-normal/bg/dress.png"), std::string::npos) << backdrop();
        EXPECT_NE(screen->getTouchLayer(), nullptr);
    }
    int panels = 0;
    // Each comparison adds 0 or 1, so the sum says how often the current panel hangs directly
    // under the screen.
    for (engine::Node* child : screen->getChildren()) panels += child == screen->getPhotoPanel();
    EXPECT_EQ(panels, 1) << "made once and reused";
}

TEST_F(DressUpPhotoTest, TheFirstShareResultOfTheDayWinsFiveDiamondsAndLaterOnesNothing) {
    ASSERT_NE(open(0, 0, true), nullptr);
    press("btn_photo");
    EXPECT_TRUE(panelNode("diamond")->isVisible());
    // Both rounds compare with this one balance: the first result brings it to before + 5, and a
    // second reward would show as before + 10.
    const int before = Diamond::getInstance()->getDiamond();
    // The order matters: the checks take result 1 to be the first share of the day and 0 to be the
    // later one.
    for (int result : {1, 0}) {
        // Any result code counts: the share sheet's answer is not examined.
        screen->onSocialNeworkResult(result);
        CongratulationLayer* popup = reward();
        if (result == 1) {
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("share_freestyle_photo", false));
            // The popup has to be gone before the next round, where reward() must find null.
            popup->close();
            run(1.0f);
        } else {
            EXPECT_EQ(popup, nullptr) << "won already";
        }
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), before + 5);
        EXPECT_EQ(shareText(), "分享穿搭");
        EXPECT_FALSE(panelNode("diamond")->isVisible());
        EXPECT_FALSE(RXSocialNetwork::getInstance()->getOnSocialNeworkResult()) << "cleared after each result";
    }
}

// Reads the settings file when the diamonds change.
class DiskAtDiamondNotice : public engine::Ref {
public:
    // The snapshot is taken inside the notification, so it holds what the file contained at the
    // moment the diamonds were announced.
    DiskAtDiamondNotice() {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { seen.push_back(testsupport::settingsOnDisk()); }, "diamond_noti");
    }
    // The observer captures this object, so it has to be removed before the object dies, or a
    // later notice would call into freed memory.
    ~DiskAtDiamondNotice() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<std::map<std::string, std::string>> seen;
};

TEST_F(DressUpPhotoTest, TheRewardFlagAndItsDiamondsReachTheFileInOneCommit) {
    ASSERT_NE(open(0, 0, true), nullptr);
    press("btn_photo");
    // Writes out settings still pending from the opening, so that a difference found later comes
    // from the reward.
    engine::UserDefault::getInstance()->flush();
    const auto before = testsupport::settingsOnDisk();
    auto valueIn = [](const std::map<std::string, std::string>& rows, const char* key) {
        const auto it = rows.find(key);
        return it == rows.end() ? std::string("<none>") : it->second;
    };
    // Created after the flush and just before the result, so that it records the notices of this
    // reward.
    DiskAtDiamondNotice notices;
    screen->onSocialNeworkResult(0);
    // With no notice at all the loop below would check nothing and still pass.
    ASSERT_FALSE(notices.seen.empty());
    // While the notice goes out the file must still show the old flag and the old balance. One of
    // them changed without the other would mean two separate writes.
    for (const auto& rows : notices.seen) {
        EXPECT_EQ(valueIn(rows, "share_freestyle_photo"), valueIn(before, "share_freestyle_photo"));
        EXPECT_EQ(valueIn(rows, "KEY_DIAMOND"), valueIn(before, "KEY_DIAMOND"));
    }
    // The test does not flush after the result, so the new rows have to be written by the handling
    // of the result itself.
    const auto after = testsupport::settingsOnDisk();
    EXPECT_NE(valueIn(after, "share_freestyle_photo"), valueIn(before, "share_freestyle_photo"));
    EXPECT_EQ(valueIn(after, "KEY_DIAMOND"), std::to_string(Diamond::getInstance()->getDiamond()));
    EXPECT_NE(valueIn(after, "KEY_DIAMOND"), valueIn(before, "KEY_DIAMOND"));
}

TEST_F(DressUpPhotoTest, AnEarlierRewardShowsOnTheShareButtonOfALaterVisit) {
    // Stored before the screen opens, and no share result is delivered in this test, so the
    // button's look can come only from the saved flag.
    engine::UserDefault::getInstance()->setBoolForKey("share_freestyle_photo", true);
    ASSERT_NE(open(0, 0, true), nullptr);
    press("btn_photo");
    EXPECT_EQ(shareText(), "分享穿搭");
    EXPECT_FALSE(panelNode("diamond")->isVisible());
}

TEST_F(DressUpPhotoTest, TheShareButtonSetsTheResultCallbackAndLeavingClearsIt) {
    ASSERT_NE(open(0, 0, true), nullptr);
    press("btn_photo");
    // press() finds buttons under the layout's root node, while this one belongs to the photo
    // panel, so the handler is called directly.
    screen->onButtonClick(panelNode("btn_share"), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(RXSocialNetwork::getInstance()->getOnSocialNeworkResult());
    director()->replaceScene(engine::Scene::create());
    // The switch of scene needs a step to take effect. Leaving must empty the callback, as the
    // singleton that holds it lives on after the screen.
    step();
    EXPECT_FALSE(RXSocialNetwork::getInstance()->getOnSocialNeworkResult());
}

}  // namespace
