// The pet popup's feeding tab on its shipped layout: the level, bar and bonus
// rows, one portion and the bar's half-second run, the top level (and a
// missing next row) with feeding off, the level-up behind the screen lock,
// a held button, too little food, and the reports of each portion.
#include <gtest/gtest.h>

#include "Activities/Activity.h"
#include "Items/PropManager.h"
#include "Pets/PetLevelUpgrade.h"
#include "Pets/PetPopupFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"

namespace {

// Feeds a pet through the popup and follows each portion from the food stock to the pet's count,
// the bar, the reports and the level. A test sets the level and the food already fed with unlockAt
// and the stock with Food, then opens the popup on its feeding tab, which reads them. The counts
// change at once, while the bar's run and the level-up take half a second, so the tests move the
// clock to just before or just after that moment.
class PetFeedingTabTest : public pettest::PetPopupTest {
protected:
    // The dog's travel step is done, so no guide covers its feeding tab.
    void SetUp() override {
        PetPopupTest::SetUp();
        finishGuide({39});
    }
    float bar() const {
        auto* loading = dynamic_cast<engine::ui::LoadingBar*>(in("panel_upgrade", "progress_bar"));
        // -1 can't be a real percent, so a missing bar fails every comparison made here.
        return loading ? loading->getPercent() : -1.0f;
    }
    std::string row(int n, const char* name) const {
        engine::Node* panel = in("panel_upgrade", "Panel_" + std::to_string(n));
        return panel ? textOf(panel->findByName(name)) : "<none>";
    }
    engine::ui::Button* food() const { return dynamic_cast<engine::ui::Button*>(node("btn_food")); }
    // Food given toward the next level; it starts again from 0 when the level rises.
    int fed(int pet = 703) const { return pets()->getPetCostFoodNum(pet); }
    // The lock is looked for as a tagged child of the popup itself, not of the scene.
    bool locked() const { return popup->getChildByTag(GXHelper::kLockTag) != nullptr; }
};

TEST_F(PetFeedingTabTest, TheTabShowsLevelBarFoodAndTheBonusOfThisLevelAndTheNext) {
    // Level 3 of the dog takes 20 portions, so 15 fed fill 75 % of the bar.
    unlockAt(703, 3, 15);
    Food::getInstance()->setFood(50);
    open(703, true);
    EXPECT_TRUE(shown(node("panel_upgrade")));
    EXPECT_FALSE(shown(node("panel_travel")));
    EXPECT_TRUE(shown(node("Panel_4")));
    EXPECT_EQ(textOf(in("Panel_lv", "txt_lv")), "3/10");
    EXPECT_FLOAT_EQ(bar(), 75.0f);
    EXPECT_EQ(textOf(in("Panel_lv", "txt_name")), "柴柴");
    EXPECT_EQ(pictureOf(in("Panel_lv", "Sprite_pet")), "ui_public/pet/pet_dog1.png");
    EXPECT_EQ(textOf(node("txt_total_food")), "50");
    EXPECT_FALSE(shown(in("Panel_lv", "txt_full")));
    EXPECT_TRUE(shown(node("txt_add_exp")));
    EXPECT_FALSE(shown(node("txt_full_exp")));
    EXPECT_TRUE(food()->isEnabled());
    // The part row: clothing ("服饰"), 0.1 and 0.12 as whole percents.
    EXPECT_EQ(pictureOf(in("Panel_3", "sp_part")), "ui_public/pet/make_grade2.png");
    EXPECT_EQ(row(3, "txt_name"), "服饰");
    EXPECT_EQ(row(3, "txt_cur_percent"), "10%");
    EXPECT_EQ(row(3, "txt_nex_percent"), "12%");
    // The feature rows in ascending feature order, the next level's score beside.
    EXPECT_EQ(pictureOf(in("Panel_1", "sp_part")), "ui_public/store/feature/1003.png");
    EXPECT_EQ(row(1, "txt_name"), std::string(PropManager::getFeatureName(1003)) + "属性");
    EXPECT_EQ(row(1, "txt_cur_percent"), "3");
    EXPECT_EQ(row(1, "txt_nex_percent"), "4");
    EXPECT_EQ(pictureOf(in("Panel_2", "sp_part")), "ui_public/store/feature/1004.png");
    EXPECT_EQ(row(2, "txt_cur_percent"), "4");
    EXPECT_EQ(row(2, "txt_nex_percent"), "5");
    auto* light = in("Panel_lv", "progress_bar")->getChildByName("loading_bar_light");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isVisible());
    // The light sits at the end of the filled part: 300 * 0.75 = 225.
    EXPECT_FLOAT_EQ(light->getPositionX(), 300.0f * 0.75f);
}

TEST_F(PetFeedingTabTest, AMapOfOneFeatureHidesTheSecondRow) {
    unlockAt(703, 1);
    open(703, true);
    EXPECT_TRUE(shown(node("Panel_1")));
    // The current level decides how many feature rows show. Level 2 has two features, but level 1
    // has one, so the second row stays hidden.
    EXPECT_FALSE(shown(node("Panel_2")));
    EXPECT_TRUE(shown(node("Panel_3")));
    EXPECT_EQ(row(1, "txt_nex_percent"), "2") << "the next level's first entry";
}

TEST_F(PetFeedingTabTest, APortionIsSpentCountedReportedAndRunsTheBarInHalfASecond) {
    unlockAt(703, 3, 15);
    Food::getInstance()->setFood(50);
    open(703, true);
    ASSERT_TRUE(tap("btn_food"));
    // The count, the stock, the label and the report change with the tap; only the bar lags
    // behind.
    EXPECT_EQ(fed(), 16);
    EXPECT_EQ(Food::getInstance()->getFood(), 49);
    EXPECT_EQ(textOf(node("txt_total_food")), "49");
    EXPECT_EQ(reports->amountsOf(27), (std::vector<int>{1}));
    EXPECT_EQ(activityCount(ACTIVITY_FEED_PET), 1);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
    seconds(0.25f);
    // The bar runs from 75 to 80 (16 of 20), so it is near 77.5 halfway. The wide limits allow for
    // frame steps, yet fail if the bar jumps at once or hasn't started.
    EXPECT_GT(bar(), 76.0f);
    EXPECT_LT(bar(), 79.5f);
    EXPECT_TRUE(in("Panel_lv", "progress_bar")->getChildByName("loading_bar_light")->isVisible());
    // 0.55 s in all, just past the end of the run.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(bar(), 80.0f);
    EXPECT_EQ(pets()->getPetLevel(703), 3);
}

TEST_F(PetFeedingTabTest, AtTheTopOrWithoutANextRowFeedingIsOffAndTheBarFull) {
    const struct {
        const char* what;
        int pet, level;
        // Two ways to have no next level: the dog is at 10 of 10, while the cat stands at 3 of 10
        // but has no row to grow into.
        const char* lv;
    } cases[] = {{"the dog at its top level", 703, 10, "10/10"}, {"the cat without a level-4 row", 701, 3, "3/10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unlockAt(c.pet, c.level, 5);
        Food::getInstance()->setFood(50);
        open(c.pet, true);
        EXPECT_EQ(textOf(in("Panel_lv", "txt_lv")), c.lv);
        EXPECT_FLOAT_EQ(bar(), 100.0f);
        EXPECT_TRUE(shown(in("Panel_lv", "txt_full")));
        EXPECT_TRUE(shown(node("txt_full_exp")));
        EXPECT_FALSE(shown(node("txt_add_exp")));
        EXPECT_FALSE(food()->isEnabled());
        // Called directly, past the disabled button, to show that the method itself refuses the
        // portion.
        popup->petEatFood(1);
        // Longer than the half-second delay, so a level-up started by mistake would have happened
        // by the checks below.
        seconds(1.0f);
        EXPECT_EQ(fed(c.pet), 5);
        EXPECT_EQ(Food::getInstance()->getFood(), 50);
        EXPECT_EQ(pets()->getPetLevel(c.pet), c.level) << "no level-up on a portion";
        popup->removeFromParent();
        step();
    }
}

TEST_F(PetFeedingTabTest, TheLastPortionLocksTheScreenAndHalfASecondLaterRaisesTheLevel) {
    // One portion short of the 20 that the level takes.
    unlockAt(703, 3, 19);
    Food::getInstance()->setFood(50);
    open(703, true);
    ASSERT_TRUE(tap("btn_food"));
    EXPECT_EQ(fed(), 20);
    // The portion is counted and the screen locked at once, but the level stays at 3 until the
    // delay ends.
    EXPECT_TRUE(locked());
    EXPECT_EQ(pets()->getPetLevel(703), 3);
    // 0.45 s and then 0.55 s in all: the two checks enclose the half second from both sides.
    seconds(0.45f);
    EXPECT_EQ(pets()->getPetLevel(703), 3);
    seconds(0.1f);
    EXPECT_FALSE(locked());
    EXPECT_EQ(pets()->getPetLevel(703), 4);
    EXPECT_EQ(fed(), 0);
    EXPECT_EQ(textOf(in("Panel_lv", "txt_lv")), "4/10");
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    // The rows move up a level: what was the next value, 12%, is now the current one.
    EXPECT_EQ(row(3, "txt_cur_percent"), "12%");
    EXPECT_EQ(row(3, "txt_nex_percent"), "53%");
    auto* levelUp = childOf<PetLevelUpgrade>(popup->getUILayer());
    ASSERT_NE(levelUp, nullptr) << "in the popup's top child layer";
    EXPECT_EQ(textOf(levelUp->getRootNode()->findByName("txt_lv1")->getChildByName("AtlasLabel_2")), "Lv3");
    EXPECT_EQ(textOf(levelUp->getRootNode()->findByName("txt_lv2")->getChildByName("AtlasLabel_2")), "Lv4");
}

// The food of a level fed but the level not raised (a kill in the half
// second before it): opening the tab raises it, and no portion is lost.
TEST_F(PetFeedingTabTest, AFullBarLeftByAKillRaisesTheLevelWhenTheTabOpens) {
    unlockAt(703, 3, 20);
    Food::getInstance()->setFood(50);
    open(703, true);
    // Nothing was tapped; opening the tab with 20 of 20 fed is enough to start the locked
    // level-up.
    EXPECT_TRUE(locked());
    seconds(0.55f);
    EXPECT_FALSE(locked());
    EXPECT_EQ(pets()->getPetLevel(703), 4);
    EXPECT_EQ(fed(), 0);
    EXPECT_EQ(Food::getInstance()->getFood(), 50);
    EXPECT_EQ(textOf(in("Panel_lv", "txt_lv")), "4/10");
}

TEST_F(PetFeedingTabTest, AHoldFeedsEveryHalfSecondAndOnReleaseUnlessALevelUpCameMeanwhile) {
    const struct {
        const char* what;
        int fedBefore;
        float hold;
        int level, fedAfter, spent;
    } cases[] = {
        {"a hold of 1.2 s: two portions held, one on release", 10, 1.2f, 3, 13, 3},
        {"a level-up at the second held portion: the release feeds nothing", 18, 1.2f, 4, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unlockAt(703, 3, c.fedBefore);
        Food::getInstance()->setFood(50);
        open(703, true);
        const int finger = touchDown("btn_food");
        seconds(c.hold);
        touchUp(finger, "btn_food");
        // Lets a level-up begun during the hold finish, and would reveal portions that went on
        // after the release.
        seconds(1.0f);
        EXPECT_EQ(pets()->getPetLevel(703), c.level);
        EXPECT_EQ(fed(), c.fedAfter);
        EXPECT_EQ(Food::getInstance()->getFood(), 50 - c.spent);
        // Each portion is reported on its own; a hold isn't summed into one report.
        EXPECT_EQ(reports->amountsOf(27).size(), static_cast<size_t>(c.spent));
        // The reports add up across cases, and the next case counts only its own.
        reports->clear();
        popup->removeFromParent();
        scene->removeAllChildren();
        step();
    }
}

TEST_F(PetFeedingTabTest, WithoutFoodATipShowsAndNothingIsFedOrReported) {
    unlockAt(703, 3, 15);
    Food::getInstance()->setFood(0);
    open(703, true);
    // The tap still finds the button: an empty stock doesn't take it away, and the refusal comes
    // as a tip.
    ASSERT_TRUE(tap("btn_food"));
    EXPECT_EQ(tipText(), "宠物粮食不足！");
    EXPECT_EQ(fed(), 15);
    EXPECT_EQ(Food::getInstance()->getFood(), 0);
    EXPECT_TRUE(reports->all.empty());
    EXPECT_EQ(activityCount(ACTIVITY_FEED_PET), 0);
    // Past the time of a bar run, so a bar set moving without food would show here.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(bar(), 75.0f);
}

}  // namespace
