// The pet popup as a whole on its shipped layout: where it goes, its tabs,
// closing by "bg", the back key, the change notice and each button's own
// half-second lock after a release, and the novice guide's steps.
#include "Pets/PetUpgradeTravelLayer.h"

#include <gtest/gtest.h>

#include "Pets/PetPopupFixture.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Widget.h"

namespace {

// The notices member counts the posted change notification, while changes in the base fixture
// counts calls of the change function given to the popup; the two can differ. The observer is
// registered on the scene, so TearDown removes it before the base fixture is taken down.
class PetUpgradeTravelLayerTest : public pettest::PetPopupTest {
protected:
    void SetUp() override {
        PetPopupTest::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            scene, [this](engine::Ref*) { ++notices; }, PetUpgradeTravelLayer::kChangeNotification);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(scene);
        PetPopupTest::TearDown();
    }
    bool chosenMark(const char* tab) const { return shown(in(tab, "pic")) && shown(in(tab, "Text_1")); }
    // A node that is missing or is no widget counts as not touchable.
    bool touchable(const char* name) const {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node(name));
        return widget && widget->isTouchEnabled();
    }
    NoviceGuideLayer* guideOn(engine::Node* parent) const { return childOf<NoviceGuideLayer>(parent); }
    int notices = 0;
};

TEST_F(PetUpgradeTravelLayerTest, ShownNamedAtItsZOrderOnTheChosenTab) {
    unlockAt(701, 2);
    // The second argument of open picks the tab: false starts on travel, true on feeding.
    ASSERT_NE(open(701, false), nullptr);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(popup->getName(), "PetUpgradeTravelLayer");
    EXPECT_EQ(popup->getLocalZOrder(), 99);
    EXPECT_FALSE(popup->isUpgradeTabChosen());
    EXPECT_TRUE(shown(node("panel_travel")));
    EXPECT_FALSE(shown(node("panel_upgrade")));
    EXPECT_TRUE(chosenMark("btn_travel_top"));
    EXPECT_FALSE(shown(in("btn_upgrade_top", "pic")));
    ASSERT_TRUE(tap("btn_upgrade_top"));
    EXPECT_TRUE(popup->isUpgradeTabChosen());
    EXPECT_TRUE(shown(node("panel_upgrade")));
    EXPECT_FALSE(shown(node("panel_travel")));
    EXPECT_TRUE(chosenMark("btn_upgrade_top"));
    EXPECT_FALSE(shown(in("btn_travel_top", "Text_1")));
}

TEST_F(PetUpgradeTravelLayerTest, ALockedPetHasNoTabBar) {
    open(701, false);
    EXPECT_FALSE(shown(node("Panel_4")));
    // With no node to show the popup in, the call answers null.
    EXPECT_EQ(PetUpgradeTravelLayer::showInNode(nullptr, 99, 701, true, nullptr, nullptr), nullptr);
}

TEST_F(PetUpgradeTravelLayerTest, TheFirstTouchOnTheBackgroundClosesOnceButTouchesOnThePanelDoNot) {
    unlockAt(701, 2);
    open(701, false);
    // A touch on the panel itself, away from its buttons.
    engine::InputInjector::tap(engine::Vec2(320, 720 - 5));
    step();
    EXPECT_EQ(popup->getParent(), scene);
    // The beginning and the end of the touch are sent apart to tell which one closes. The later
    // end must not report the close a second time.
    const int finger = engine::InputInjector::touchBegan(engine::Vec2(20, 20));
    step();
    EXPECT_EQ(closed, (std::vector<int>{701})) << "closed at the touch's beginning";
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    engine::InputInjector::touchEnded(finger, engine::Vec2(20, 20));
    step();
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(PetUpgradeTravelLayerTest, TheBackKeyLeavesThePopupOpenAndPassesOn) {
    unlockAt(703, 2);
    finishGuide({39});
    open(703, true);
    engine::InputInjector::backKey();
    step();
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(javaBackCount, 1);
}

TEST_F(PetUpgradeTravelLayerTest, EveryReleaseNoticesTheChangeAndLocksOnlyItsOwnButtonForHalfASecond) {
    unlockAt(701, 2);
    Food::getInstance()->setFood(5);
    open(701, true);
    ASSERT_TRUE(tap("btn_food"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(touchable("btn_food"));
    seconds(0.2f);
    ASSERT_TRUE(tap("btn_travel_top"));
    EXPECT_EQ(notices, 3) << "the tab's release, and the idle travel's end the tab shows";
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(touchable("btn_travel_top"));
    seconds(0.35f);
    EXPECT_TRUE(touchable("btn_food")) << "its own lock ran out";
    EXPECT_FALSE(touchable("btn_travel_top"));
    seconds(0.2f);
    EXPECT_TRUE(touchable("btn_travel_top"));
}

TEST_F(PetUpgradeTravelLayerTest, WithoutAChangeFunctionReleasesPostNoNotice) {
    unlockAt(701, 2);
    Food::getInstance()->setFood(5);
    // The third argument opens the popup without a change function. The tab pressed below is the
    // one already chosen, so the travel tab with its idle end doesn't come up.
    open(701, true, false);
    ASSERT_TRUE(tap("btn_food"));
    ASSERT_TRUE(tap("btn_upgrade_top"));
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(touchable("btn_food")) << "the lock holds all the same";
}

// Rows build on each other: a pet once unlocked stays so, which is why the locked row comes first,
// while steps 39 and 54 are set anew for each row. Steps 37 and 39 sit on the popup, step 53 on
// its parent.
TEST_F(PetUpgradeTravelLayerTest, TheGuidesPetShowsTheStepItsStateCallsFor) {
    const struct {
        const char* what;
        bool unlocked;
        int level;
        bool travelDone, upgradeTab;
        bool feedDone;  // step 54 finished
        bool onPopup;  // else on the popup's parent
        int step;      // 0: no guide
    } cases[] = {
        {"a locked dog: unlock", false, 0, false, false, false, true, 37},
        {"travel not yet guided", true, 1, false, false, false, true, 39},
        {"a level-1 dog on the feeding tab: feed", true, 1, true, true, false, false, 53},
        {"a level-1 dog fed under the guide before", true, 1, true, true, true, false, 0},
        {"a level-1 dog on the travel tab", true, 1, true, false, false, false, 0},
        {"a level-2 dog", true, 2, true, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NoviceGuideManager::getInstance()->setFinishGuide(39, false);
        NoviceGuideManager::getInstance()->setFinishGuide(54, c.feedDone);
        if (c.unlocked) unlockAt(703, c.level);
        if (c.travelDone) finishGuide({39});
        open(703, c.upgradeTab);
        NoviceGuideLayer* guide = guideOn(c.onPopup ? static_cast<engine::Node*>(popup.get()) : scene);
        if (c.step == 0) {
            EXPECT_EQ(guideOn(popup.get()), nullptr);
            EXPECT_EQ(guideOn(scene), nullptr);
        } else {
            ASSERT_NE(guide, nullptr);
            ASSERT_NE(guide->getCurrentGuide(), nullptr);
            EXPECT_EQ(guide->getCurrentGuide()->getId(), c.step);
        }
        scene->removeAllChildren();
        step();
    }
}

// Pet 701 is locked here just as the dog is at step 37, so the pet alone makes the difference.
TEST_F(PetUpgradeTravelLayerTest, OtherPetsPlayNoGuide) {
    open(701, false);
    EXPECT_EQ(guideOn(popup.get()), nullptr);
    EXPECT_EQ(guideOn(scene), nullptr);
}

TEST_F(PetUpgradeTravelLayerTest, GuideStepsPressTheirButtons) {
    // 54 feeds one portion.
    unlockAt(703, 1);
    finishGuide({39});
    Food::getInstance()->setFood(5);
    open(703, true);
    // Takes away the guide that came with the feeding tab, step 53 for a level-1 dog, before step
    // 54 is posted by hand.
    scene->removeChild(guideOn(scene));
    postGuide(54);
    EXPECT_EQ(pets()->getPetCostFoodNum(703), 1);
    EXPECT_EQ(Food::getInstance()->getFood(), 4);
    // 39 starts the travel and closes the popup half a second later.
    scene->removeAllChildren();
    step();
    open(703, false);
    // The close is delayed, so it is looked for on both sides of the half second, at 0.4 and 0.6.
    // Until then the label shows the full price of 12, as no travel time has passed.
    postGuide(39);
    EXPECT_TRUE(pets()->isPetTraveling(703));
    EXPECT_EQ(textOf(node("Text_diamond")), "x12") << "the full price at the start";
    seconds(0.4f);
    EXPECT_EQ(popup->getParent(), scene);
    seconds(0.2f);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PetUpgradeTravelLayerTest, TheUnlockStepAsksToUnlockWithTheButtonsSound) {
    // The cleared stages and 600 gold cover the dog's requirement and its price of 500; with too
    // little gold the press would give a tip instead of the question.
    clear(25);
    Gold::getInstance()->setGold(600);
    open(703, false);
    postGuide(37);
    EXPECT_EQ(questionText(), "确定解锁该宠物吗");
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
}

}  // namespace
