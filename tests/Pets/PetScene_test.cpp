// The pet house on its shipped layouts and skeletons over the fixture pet
// tables: the guide step on entry, the pushed house's popup, the bar's marks
// and countdown, the gift collected in one commit, the popup replaced on a
// second tap, the bar's clip lock, and leaving.
#include <gtest/gtest.h>

#include <cstdio>

#include "Pets/PetHouseFixture.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/SceneTestSupport.h"
#include "platform/core/Director.h"

namespace {

// The guide layer and the pet popup are direct children of the house, so the helpers find them by
// type among its children. They look again on each call, because the house replaces these layers
// while a test runs.
class PetSceneTest : public pettest::PetHouseTest {
protected:
    NoviceGuideLayer* guide() const { return childOf<NoviceGuideLayer>(house.get()); }
    // Returns 0 both without a guide layer and for a layer with no current step, which matches the
    // 0 for "no guide" in the tables.
    int guideStep() const {
        NoviceGuideLayer* layer = guide();
        return layer && layer->getCurrentGuide() ? layer->getCurrentGuide()->getId() : 0;
    }
    PetUpgradeTravelLayer* petPopup() const { return childOf<PetUpgradeTravelLayer>(house.get()); }
    // The back button's lower half: the currency bar's food box covers the upper.
    void tapBack() {
        engine::Node* back = engine::InputInjector::findTapTarget("btn_back");
        ASSERT_NE(back, nullptr);
        // The y axis points up, so subtracting 30 moves the touch down from the centre.
        engine::InputInjector::tap(engine::InputInjector::centreOf(back) - engine::Vec2(0, 30));
        step();
    }
    // petPopup returns only the topmost popup and would hide an older one left beneath it, so
    // replacing a popup has to be checked by counting.
    size_t popupCount() const {
        size_t n = 0;
        for (engine::Node* child : house->getChildren())
            if (dynamic_cast<PetUpgradeTravelLayer*>(child)) ++n;
        return n;
    }
};

// A locked dog calls for step 36 even when step 39 is finished. With the dog unlocked, step 38
// plays until 39 is finished, and after that none does.
TEST_F(PetSceneTest, EnteringFromTheHubStartsTheGuideStepTheDogCallsFor) {
    const struct {
        bool dogUnlocked;
        bool travelDone;
        int step;
    } cases[] = {{false, true, 36}, {true, false, 38}, {true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        settings()->setBoolForKey(petKey(KEY_UNLOCK_PET_PRE, 703), c.dogUnlocked);
        NoviceGuideManager::getInstance()->setFinishGuide(39, c.travelDone);
        // Every visit plays it again.
        for (int visit = 0; visit < 2; ++visit) {
            // Showing a step doesn't finish it: with the stored state unchanged, the second visit
            // starts the same step again.
            openHouse();
            EXPECT_EQ(guideStep(), c.step);
            EXPECT_EQ(petPopup(), nullptr);
            scene->removeAllChildren();
            step();
        }
    }
}

// The dog is locked here, which would start step 36 on entry from the hub, so the missing guide
// comes from the house being pushed. Pet id 0 pushes the house without opening a popup.
TEST_F(PetSceneTest, APushedHouseOpensItsPetOnTheFeedingTabWithoutAGuide) {
    unlockAt(701, 2);
    openHouse(true, 701);
    ASSERT_NE(petPopup(), nullptr);
    EXPECT_EQ(petPopup()->getPetId(), 701);
    EXPECT_TRUE(petPopup()->isUpgradeTabChosen());
    EXPECT_EQ(petPopup()->getLocalZOrder(), PetScene::kPopupZOrder);
    EXPECT_EQ(guide(), nullptr);
    scene->removeAllChildren();
    openHouse(true, 0);
    EXPECT_EQ(petPopup(), nullptr);
    EXPECT_EQ(guide(), nullptr);
}

TEST_F(PetSceneTest, TheBarShowsEachPetsStateAndCountsATravelDown) {
    finishGuide({39});
    unlockAt(703, 1);
    unlockAt(702, 1);
    unlockAt(701, 2);
    // The dog's level-1 travel lasts 3600 seconds. Starting it 3413 seconds ago leaves 187, shown
    // as 03:07.
    travelling(703, 60 * 60 - (3 * 60 + 7));  // 3 min 7 s left of the hour
    travelling(701, 100000);
    // endTravel turns the finished travel into a waiting gift, so the bar shows the gift mark from
    // the first frame.
    pets()->endTravel(701);
    openHouse();
    EXPECT_EQ(marks(703), "travel");
    EXPECT_EQ(textOf(boxMark(703, "travel")->getChildByName("txt")), "03:07");
    EXPECT_EQ(marks(701), "gift");
    EXPECT_EQ(marks(702), "state");
    EXPECT_EQ(marks(704), "shade");
    // Frames move the wall clock: a second later the box shows what is left.
    seconds(1.0f);
    // The expected text is built from the manager's own remaining time, since the frames just run
    // have moved the clock by an amount the test doesn't fix. The check below makes sure that it
    // did go down.
    const int64_t left = pets()->getPetComeBackNeedTime(703);
    EXPECT_LT(left, 3 * 60 + 7);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
    EXPECT_EQ(textOf(boxMark(703, "travel")->getChildByName("txt")), text);
    // The run-out shows within a second: the gift mark, the dog home.
    engine::wallclock::advanceSeconds(static_cast<double>(left));
    seconds(1.0f);
    EXPECT_EQ(marks(703), "gift");
    PetScene::Skeleton* dog = house->getPet(703);
    EXPECT_TRUE(dog->isVisible());
    EXPECT_EQ(dog->getPosition(), engine::Vec2(100, 280));
    EXPECT_FLOAT_EQ(dog->getScale(), 1.0f);
    // Track 1 is the one the walk out uses. A dog coming home idles there, while one found at home
    // on opening idles on track 2.
    EXPECT_EQ(trackOf(dog, 1), "idle");
    EXPECT_TRUE(shown(bubble(703)->findByName("gift")));
    ASSERT_NE(house->getTimeline(), nullptr);
    EXPECT_NE(dog->getChildByTag(703), nullptr) << "tappable again";
}

TEST_F(PetSceneTest, MinutesOfACountdownAreNotCapped) {
    // The fixture dog's level-2 travel lasts 125 minutes.
    finishGuide({39});
    unlockAt(703, 2);
    travelling(703, 0);
    openHouse();
    // Minutes run past 59 without an hours part: 7500 seconds give 125:00, where wrapping at the
    // hour would give 05:00.
    EXPECT_EQ(textOf(boxMark(703, "travel")->getChildByName("txt")), "125:00");
}

TEST_F(PetSceneTest, TappingAGiftOpensTheRewardAndGrantsItInOneCommit) {
    finishGuide({39});
    unlockAt(703, 1);
    travelling(703, 100000);
    pets()->endTravel(703);
    openHouse();
    const int gold = Gold::getInstance()->getGold();
    // Counted after the setup and the opening, so the single commit below belongs to the tap
    // alone. Paying the gold and clearing the gift in one commit leaves no moment at which the
    // gold is stored and the gift could be collected again.
    const int commits = settings()->commitCount();
    ASSERT_TRUE(tap("btn_state_703"));
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    auto* reward = childOf<CongratulationLayer>(house.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + 100);
    EXPECT_EQ(textOf(reward->getRootNode()->findByName("btn_video")->findByName("Text_1")), "10") << "video bonus";
    EXPECT_FALSE(pets()->travelComebackWithGift(703));
    EXPECT_EQ(marks(703), "state") << "the gift mark goes at once";
    // A tap on a waiting gift only collects it and doesn't open the pet's popup as well.
    EXPECT_EQ(petPopup(), nullptr);
}

TEST_F(PetSceneTest, ASecondTapReplacesTheOpenPopup) {
    finishGuide({39});
    unlockAt(703, 1);
    openHouse();
    ASSERT_TRUE(tap("cat"));
    ASSERT_NE(petPopup(), nullptr);
    EXPECT_EQ(petPopup()->getPetId(), 701);
    EXPECT_TRUE(shown(boxMark(701, "pet_light")));
    // A locked pet's popup shows its unlock page; a second pet replaces it.
    EXPECT_FALSE(petPopup()->isUpgradeTabChosen());
    // Calls the house directly, so the result doesn't depend on whether the open popup covers the
    // dog.
    house->clickPet(703);
    step();
    EXPECT_EQ(popupCount(), 1u);
    EXPECT_EQ(petPopup()->getPetId(), 703);
}

TEST_F(PetSceneTest, TheBarsToggleIgnoresTapsUntilItsClipEnds) {
    finishGuide({39});
    unlockAt(703, 1);
    openHouse();
    auto* cbx = dynamic_cast<engine::ui::CheckBox*>(houseNode("cbx"));
    ASSERT_NE(cbx, nullptr);
    EXPECT_TRUE(cbx->isSelected());
    ASSERT_TRUE(tap("cbx"));
    EXPECT_FALSE(cbx->isSelected());
    // The result of this tap is left unchecked: what matters is that the box keeps its state while
    // the clip plays.
    tap("cbx");
    EXPECT_FALSE(cbx->isSelected()) << "ignored while \"out\" plays";
    // 0.6 seconds are 36 frames, enough for the clip to end and the box to take taps again.
    seconds(0.6f);
    ASSERT_TRUE(tap("cbx"));
    EXPECT_TRUE(cbx->isSelected());
}

TEST_F(PetSceneTest, BackLeavesAHubHouseForTheHubThroughTheLoadingScene) {
    finishGuide({39});
    unlockAt(703, 1);
    openHouse();
    // Gives the scene change half a second afterwards, as the loading scene isn't expected to be
    // running right after the tap.
    tapBack();
    seconds(0.5f);
    EXPECT_EQ(scenetest::runnerName(director()->getRunningScene()), "LoadingScene");
}

TEST_F(PetSceneTest, GuideStepsOpenTheDogAndLeave) {
    openHouse();
    ASSERT_EQ(guideStep(), 36);
    // Takes the guide layer away by hand and posts the step's notice, standing in for a player who
    // follows the guide. The house answers by opening the dog's popup on its unlock page.
    guide()->removeFromParent();
    postGuide(36);
    step();
    ASSERT_NE(petPopup(), nullptr);
    EXPECT_EQ(petPopup()->getPetId(), 703);
    EXPECT_FALSE(petPopup()->isUpgradeTabChosen());
    // The step's observer pauses until the popup closes.
    postGuide(41);
    step();
    // Step 41 would leave the house, but its notice has no effect while the popup is open. The
    // same notice works after the popup has closed and step 40 has come up, so the order of these
    // calls matters.
    EXPECT_EQ(director()->getRunningScene(), scene);
    petPopup()->close();
    seconds(1.0f);
    EXPECT_EQ(guideStep(), 40);
    postGuide(41);
    seconds(0.5f);
    EXPECT_EQ(scenetest::runnerName(director()->getRunningScene()), "LoadingScene");
}

}  // namespace
