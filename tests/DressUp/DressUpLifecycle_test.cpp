// The dress-up screen entering and leaving the running scene on the shipped
// layout and tables: what it observes and registers while on stage, the
// stage outfit it saves, the stale versus picture, the touch layer that
// steps the menus back, the ad hint, the entry lessons and the guide steps.
#include <gtest/gtest.h>

#include <fstream>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/ChapterCompleteDetail.h"
#include "Story/MissionResultView.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputInjector.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// Opens the screen in a chosen mode and watches what it leaves registered, saved or displayed.
// Player progress has to be set up before open(), because the screen picks its lesson on entering.
class DressUpLifecycleTest : public DressUpScreenTest {
protected:
    // Another scene takes the stage; the screen leaves it but stays alive.
    void leave() {
        // This reference keeps the screen alive once its scene is replaced, so the tests can still
        // compare its pointer with the registered observers and delegates.
        held.reset(screen);
        director()->replaceScene(engine::Scene::create());
        // The new scene is checked for only after a frame has run.
        step();
    }
    static void clear(int stageId) {
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(stageId, 1, 10));
    }
    static void finish(int step) { NoviceGuideManager::getInstance()->setFinishGuide(step, true); }
    // The lesson overlay on the screen and the step it shows, 0 for none.
    int lessonStep() const {
        // An overlay that shows no step gives -1, which keeps it apart from 0, no overlay at all.
        // Only direct children of the screen are searched.
        for (engine::Node* child : screen->getChildren())
            if (auto* overlay = dynamic_cast<NoviceGuideLayer*>(child))
                return overlay->getCurrentGuide() ? overlay->getCurrentGuide()->getId() : -1;
        return 0;
    }
    bool adsHearScreen() const {
        for (YRAdsDelegate* delegate : RXAdsManager::getInstance()->getStoredDelegates())
            if (delegate == screen) return true;
        return false;
    }
    // The guide reporting a finished step.
    static void guideDone(int step) {
        // The finished step travels as the notification's object. The tests check the screen right
        // after the post, so it has to react within the call.
        engine::NotificationCenter::getInstance()->postNotification(
            "novice_guidance", NoviceGuideManager::getInstance()->getGuideData(step));
    }
    std::string outfitFile() const { return tempDir() + CLOTH_DATA_PLIST; }

    engine::RefPtr<DressUpLayer> held;
};

TEST_F(DressUpLifecycleTest, OnStageItListensAndOffStageItDoesNot) {
    ASSERT_NE(open(1, 0, false), nullptr);
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    EXPECT_TRUE(notices->hasObserver(screen, "novice_guidance"));
    EXPECT_TRUE(notices->hasObserver(screen, "save_suit"));
    EXPECT_TRUE(adsHearScreen());
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->currentMusic(), "sounds/bg/index&dress.mp3");
    // Taken while the screen is on stage. Other nodes may be registered as well, so only the drop
    // by one is checked, not a fixed total.
    const size_t notched = AdaptScreenManager::getInstance()->registeredCount();
    leave();
    EXPECT_FALSE(notices->hasObserver(screen, "novice_guidance"));
    EXPECT_FALSE(notices->hasObserver(screen, "save_suit"));
    EXPECT_FALSE(adsHearScreen());
    EXPECT_EQ(AdaptScreenManager::getInstance()->registeredCount(), notched - 1) << "\"name\" off the notch list";
}

// The cases are free style, versus (a nonzero second argument) and story stage 4. Only the last
// may write the outfit file on leaving.
TEST_F(DressUpLifecycleTest, LeavingAStageSavesItsOutfitAndOtherModesSaveNone) {
    own(104012);
    struct Case {
        int stage, pk;
        bool freeStyle;
        bool saved;
    };
    for (const Case& c : {Case{0, 0, true, false}, Case{0, 5, false, false}, Case{4, 0, false, true}}) {
        // A file left by an earlier case would be mistaken for one saved by this case.
        std::remove(outfitFile().c_str());
        ASSERT_NE(open(c.stage, c.pk, c.freeStyle), nullptr);
        choose("top");
        screen->onItemClick(screen->getItemGrid(), 1);
        ASSERT_EQ(worn(SORT_TOP), 104012);
        leave();
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(outfitFile()), c.saved) << c.stage << "/" << c.pk;
        if (c.saved) {
            const std::vector<int> outfit = RoleClothingManager::getInstance()->getLastClothInSubChapter(4);
            EXPECT_NE(std::find(outfit.begin(), outfit.end(), 104012), outfit.end());
        }
        // Empties the worn record so that the next case starts undressed: a tap on a top already
        // worn would take it off.
        RoleClothingManager::getInstance()->clearAllData();
    }
}

TEST_F(DressUpLifecycleTest, EnteringRemovesAStaleVersusPictureAndToleratesNone) {
    const std::string stale = tempDir() + "pk_model_1.png";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the screen opens.
    std::ofstream(stale) << "old";
    ASSERT_NE(open(0, 0, true), nullptr);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(stale));
    leave();
    // The first opening has already deleted the picture, so this one covers entering with nothing
    // to delete.
    ASSERT_NE(open(0, 0, true), nullptr) << "no picture to remove";
}

TEST_F(DressUpLifecycleTest, TheConfirmButtonNamesItsActionByMode) {
    for (bool freeStyle : {false, true}) {
        ASSERT_NE(open(freeStyle ? 0 : 1, 0, freeStyle), nullptr);
        engine::Node* confirm = node("btn_confirm");
        // The two labels exclude each other: Text_8 shows outside free style and Text_9 in it.
        EXPECT_EQ(confirm->findByName("Text_8")->isVisible(), !freeStyle);
        EXPECT_EQ(confirm->findByName("Text_9")->isVisible(), freeStyle);
    }
}

TEST_F(DressUpLifecycleTest, ATapStepsTheMenusBackUnlessAClipRunsOrThePanelIsOpen) {
    // Free style would otherwise open with the lesson at step 65 lying over the screen that the
    // taps are meant for.
    finish(65);
    for (int id : {104012, 109001}) own(id);
    ASSERT_NE(open(0, 0, true), nullptr);
    ASSERT_NE(screen->getTouchLayer(), nullptr);
    EXPECT_EQ(screen->getTouchLayer()->getName(), "layer_mask");
    EXPECT_EQ(screen->getTouchLayer()->getLocalZOrder(), 90);
    const engine::Vec2 empty(320, 900);  // over the title, away from every button
    choose("top");
    // Sends the tap through the input system, so it tests the touch layer itself and not just
    // menuTapBack().
    engine::InputInjector::tap(empty);
    EXPECT_TRUE(screen->isFirstMenuShown());
    EXPECT_EQ(screen->getTimeline()->getStartFrame(),
              screen->getTimeline()->getData().findClip("all_types_in")->start);

    // No time runs after this press, so the next tap falls inside the clip and must leave the list
    // open.
    press("top");  // its clip runs
    engine::InputInjector::tap(empty);
    EXPECT_TRUE(screen->isThirdFirstMenuShown()) << "nothing during a clip";
    run(0.6f);

    press("btn_photo");
    // The layer is removed while the photo panel is open, so a tap beside the panel cannot step
    // the menus back behind it. Closing the panel puts a layer in place again.
    EXPECT_EQ(screen->getTouchLayer(), nullptr);
    EXPECT_EQ(screen->getChildByName("layer_mask"), nullptr);
    screen->menuTapBack();  // what the layer would do, had it stayed
    screen->setPhotoInterfaceVisible(false);
    ASSERT_NE(screen->getTouchLayer(), nullptr) << "back with the panel closed";
}

TEST_F(DressUpLifecycleTest, TheHintFollowsRewardAvailabilityExceptForTheIgnoredPlacement) {
    ASSERT_NE(open(1, 0, false), nullptr);
    engine::Node* hint = node("btn_hint");
    // Shown by hand so that both outcomes are visible: the ignored placement must leave it alone,
    // and the next one must hide it. The order matters, since a hint already hidden could not show
    // that the first call did nothing.
    hint->setVisible(true);
    screen->onAdsLoaded(kAdsTypeIgnored);
    EXPECT_TRUE(hint->isVisible());
    screen->onAdsLoaded(1);
    EXPECT_FALSE(hint->isVisible()) << "no reward video without the Java side";
}

// One row of player progress and opening mode, with the guide step expected on entry. Cleared
// stages, finished steps and the owned dress are all applied before the screen opens.
struct LessonCase {
    const char* what;
    std::vector<int> cleared;
    std::vector<int> finished;
    bool ownDress;
    int stage, pk;
    bool freeStyle;
    int firstStep;  // 0: no lesson
};

// GoogleTest finds this by its name and prints the label instead of the raw bytes when a case
// fails.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.what; }

class DressUpEntryLessons : public DressUpLifecycleTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(DressUpEntryLessons, FollowTheClearedStagesAndTheMode) {
    const LessonCase& c = GetParam();
    for (int stage : c.cleared) clear(stage);
    for (int step : c.finished) finish(step);
    if (c.ownDress) own(102024);
    ASSERT_NE(open(c.stage, c.pk, c.freeStyle), nullptr);
    EXPECT_EQ(lessonStep(), c.firstStep);
}

// Neighbouring rows differ in one condition to show what decides. On stage 2, owning the dress
// moves the start from step 18 to 24. With stages 1 and 2 cleared, stage 3 starts at 48 but stage
// 4 has no lesson, and finishing steps 48 to 52 silences stage 3 as well.
INSTANTIATE_TEST_SUITE_P(
    Table, DressUpEntryLessons,
    ::testing::Values(LessonCase{"first stage not cleared", {}, {}, false, 1, 0, false, 2},
                      LessonCase{"second stage, dress not owned", {1}, {}, false, 2, 0, false, 18},
                      LessonCase{"second stage, dress owned", {1}, {}, true, 2, 0, false, 24},
                      LessonCase{"accessory lesson on stage 3", {1, 2}, {}, false, 3, 0, false, 48},
                      LessonCase{"accessory lesson only on stage 3", {1, 2}, {}, false, 4, 0, false, 0},
                      LessonCase{"accessory lesson finished", {1, 2}, {48, 49, 50, 51, 52}, false, 3, 0, false, 0},
                      LessonCase{"free style", {}, {}, false, 0, 0, true, 65},
                      LessonCase{"free style lesson finished", {}, {65}, false, 0, 0, true, 0},
                      LessonCase{"versus has none", {}, {}, false, 0, 5, false, 0}));

// Posts the finished steps in order and checks that the screen acts on each: step 3 opens the
// tops, 4 wears the first, 6 steps back, 7 opens the bottoms, 8 wears the first and 9 puts on
// three accessories.
TEST_F(DressUpLifecycleTest, GuideStepsDriveTheScreensOwnButtonsAndLists) {
    for (int id : {104012, 105001, 102001, 109001}) own(id);
    ASSERT_NE(open(1, 0, false), nullptr);
    auto top = [] { return RoleClothingManager::getInstance()->getClothingPropId(SORT_TOP); };
    guideDone(3);
    EXPECT_TRUE(screen->isThirdFirstMenuShown());
    EXPECT_EQ(screen->getCurrentTabButton()->getName(), "top");
    // The opening clip must end before the guide goes on, because stepping back does nothing while
    // a clip runs.
    run(0.6f);
    guideDone(4);
    EXPECT_EQ(top(), 104012);
    guideDone(6);
    EXPECT_TRUE(screen->isFirstMenuShown());
    run(0.6f);
    guideDone(7);
    EXPECT_EQ(screen->getCurrentTabButton()->getName(), "bottom");
    run(0.6f);
    guideDone(8);
    EXPECT_EQ(worn(SORT_BOTTOMS), 105001);
    guideDone(9);
    EXPECT_EQ(worn(SORT_HEADWEAR), 108015);
    EXPECT_EQ(worn(SORT_BRACELET), 111002);
    EXPECT_EQ(worn(SORT_MAKEUP), 113004);
    guideDone(12);  // not this screen's
    EXPECT_EQ(worn(SORT_TOP), 104012);
}

// Step 10 writes the picture and opens the result directly. The record is empty, which the confirm
// button would answer with a notice, and the confirm count of 0 shows that its path was not taken.
TEST_F(DressUpLifecycleTest, StepTenOpensTheResultWithoutChecks) {
    ASSERT_NE(open(1, 0, false), nullptr);
    ASSERT_TRUE(record().empty()) << "an outfit the confirmation would refuse";
    guideDone(10);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(tempDir() + "model.png"));
    MissionResultView* result = nullptr;
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<MissionResultView*>(child)) result = found;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getStageId(), 1);
    EXPECT_FALSE(result->isPushed());
    EXPECT_EQ(result->getLocalZOrder(), 100);
    EXPECT_EQ(screen->getConfirmCount(), 0);
}

TEST_F(DressUpLifecycleTest, StepNineteenOpensTheStoreAndItsCloseStartsTheDressLesson) {
    clear(1);
    ASSERT_NE(open(2, 0, false), nullptr);
    guideDone(19);
    auto* store = dynamic_cast<ClothStoreLayer*>(screen->getChildByName("ClothStoreLayer"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getPropId(), -1);
    // Stands in for the purchase, and must come before the close, since closing is when the screen
    // looks at what the player now owns.
    own(102024);
    store->close();
    NoviceGuideLayer* lesson = nullptr;
    // This lesson hangs on the UI layer, so lessonStep(), which searches the screen's own
    // children, would not find it.
    for (engine::Node* child : screen->getUILayer()->getChildren())
        if (auto* found = dynamic_cast<NoviceGuideLayer*>(child)) lesson = found;
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->getCurrentGuide()->getId(), 24);
    EXPECT_NE(node("dress")->getChildByTag(DressUpLayer::kMustWearBadgeTag), nullptr) << "the bought dress is marked";
}

// Step 49 opens the accessories, 50 the earrings list and 51 wears its first item. Each menu clip
// is run to its end before the next step.
TEST_F(DressUpLifecycleTest, AccessoryStepsOpenTheEarringsAndWearTheFirst) {
    clear(1);
    clear(2);
    ASSERT_NE(open(3, 0, false), nullptr);  // the stage gives earring 109003
    guideDone(49);
    EXPECT_TRUE(screen->isSecondMenuShown());
    run(0.6f);
    guideDone(50);
    EXPECT_TRUE(screen->isThirdSecondMenuShown());
    run(0.6f);
    guideDone(51);
    EXPECT_EQ(worn(SORT_EARRINGS), 109003);
}

TEST_F(DressUpLifecycleTest, ADirtySavedOutfitMarksTheOutfitsBox) {
    ASSERT_NE(open(0, 0, true), nullptr);
    engine::Node* box = screen->getRootNode()->getChildByTag(DressUpLayer::kOutfitsCheckBoxTag);
    ASSERT_NE(box, nullptr);
    // Nothing has been saved yet, so this refresh must add no mark; the later one can then come
    // only from the saved outfit.
    screen->refreshGuidanceSuit(nullptr);
    EXPECT_EQ(box->getChildByTag(GXHelper::kGuidanceTag), nullptr);
    screen->modelDressUp(104012);
    ASSERT_TRUE(RoleClothingManager::getInstance()->saveDIYLocalization("a"));  // saved outfits start dirty
    engine::NotificationCenter::getInstance()->postNotification("save_suit");
    EXPECT_NE(box->getChildByTag(GXHelper::kGuidanceTag), nullptr);
}

}  // namespace
