// The chapter map: which icons show for the records, the chapter buttons and
// labels per chapter, taps against drags, dressing stages opening their
// popup, story-only stages fading to their story, farming, and the guide.
#include "Hub/ChapterMap.h"

#include <gtest/gtest.h>

#include "Hub/ChangeChapterLayer.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideManager.h"
#include "Hub/SubChapterView.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Story/StoryManager.h"
#include "StageScreenTest.h"
#include "platform/graphics/Sprite.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

using TouchEventType = engine::ui::Widget::TouchEventType;

// Opens the map on chosen progress and drives it by calling its button handler directly, so most
// tests need no touch positions. Records have to be written before openMap(), because the tests
// read the icons as they were built on opening.
class ChapterMapTest : public hubtest::StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        SuitManager::getInstance()->loadSuitConfig();
    }
    // The defaults open no stage popup and set no farming target. The step lets the director make
    // the scene the running one before its main layer is read; the result is null if that layer is
    // not a ChapterMap.
    ChapterMap* openMap(int chapter, int stageToOpen = 0, int farmId = -1, int farmNum = 0) {
        director()->runWithScene(ChapterMap::scene(chapter, stageToOpen, farmId, farmNum, {}));
        step();
        return dynamic_cast<ChapterMap*>(director()->getRunningScene()->getMainLayer());
    }
    static void clear(int stageId, int grade = 2) {
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(stageId, grade, 100));
    }
    // The button's parent is the icon as a whole, which also holds the stars and the "bg_chapter"
    // check box. Null means that the map shows no icon for the stage.
    static engine::Node* icon(ChapterMap* map, int n) {
        engine::Node* button = map->getMapBackground()->findByName("btn_subChapter_" + std::to_string(n));
        return button ? button->getParent() : nullptr;
    }
    // Presses and releases a button, moving the scroll content by dragBy in between, which is how
    // the map tells a drag from a tap. The ASSERT leaves only this helper, so after a missing
    // button the calling test is marked failed but runs on.
    static void tap(ChapterMap* map, const std::string& name, float dragBy = 0) {
        engine::Node* button = map->getMapBackground()->findByName(name);
        ASSERT_NE(button, nullptr) << name;
        map->onButtonClick(button, TouchEventType::BEGAN);
        engine::Node* inner = map->getScrollView()->getInnerContainer();
        inner->setPositionY(inner->getPositionY() + dragBy);
        map->onButtonClick(button, TouchEventType::ENDED);
    }
    // A missing node counts as not visible, so a false result alone doesn't prove that the node
    // exists.
    static bool visible(engine::Node* parent, const std::string& name) {
        engine::Node* node = parent->findByName(name);
        return node && node->isVisible();
    }
};

TEST_F(ChapterMapTest, OnlyStageOneClearedShowsItsStarsAndTheNextStageOnStandby) {
    // Grade 3 must show "star3" and not "star1" as well: the grade picks one star node instead of
    // lighting up all those below it.
    clear(1, 3);
    ChapterMap* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(icon(map, 1), nullptr);
    EXPECT_TRUE(visible(icon(map, 1), "star3"));
    EXPECT_FALSE(visible(icon(map, 1), "star1"));
    EXPECT_TRUE(dynamic_cast<engine::ui::CheckBox*>(icon(map, 1)->findByName("bg_chapter"))->isSelected());
    ASSERT_NE(icon(map, 2), nullptr);
    EXPECT_FALSE(dynamic_cast<engine::ui::CheckBox*>(icon(map, 2)->findByName("bg_chapter"))->isSelected());
    // Only the stage right after the last cleared one appears, unselected; the rest of the
    // chapter's 13 stages have no icon at all, not a locked one.
    for (int n = 3; n <= 13; ++n) EXPECT_EQ(icon(map, n), nullptr) << n;
    EXPECT_EQ(map->getMapBackground()->findByName("btn_nextChapter"), nullptr);
    auto* title = dynamic_cast<engine::ui::Text*>(map->getRootNode()->findByName("txt1"));
    EXPECT_EQ(title->getString(), "第一章");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(map->getRootNode()->findByName("txt2"))->getString(), "巴黎邂逅");
    EXPECT_FALSE(map->onBackKeyDown());
    EXPECT_FLOAT_EQ(map->getScrollView()->getVerticalOutOfBoundaryFactor(), 0.15f);
}

TEST_F(ChapterMapTest, AStoryOnlyRecordCountsAsClearedWithoutAStar) {
    for (int id = 1; id <= 6; ++id) clear(id, 3);
    // Grade 0 is the record of a stage without a dressing part. It must still select the check box
    // and bring up stage 8, so being cleared rests on the record and not on the grade.
    clear(7, 0);
    ChapterMap* map = openMap(1);
    ASSERT_NE(icon(map, 7), nullptr);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(visible(icon(map, 7), "star" + std::to_string(k)));
    EXPECT_TRUE(dynamic_cast<engine::ui::CheckBox*>(icon(map, 7)->findByName("bg_chapter"))->isSelected());
    EXPECT_NE(icon(map, 8), nullptr);
    EXPECT_EQ(icon(map, 9), nullptr);
}

TEST_F(ChapterMapTest, TheLastStageClearedWithTheSuitIncompleteAsksForTheSuit) {
    // All 13 stages are cleared, which is enough for the next button to appear. No suit part has
    // been added, so the tap must leave the map on chapter 1.
    for (int id = 1; id <= 13; ++id) clear(id);
    ChapterMap* map = openMap(1);
    ASSERT_NE(map->getMapBackground()->findByName("btn_nextChapter"), nullptr);
    tap(map, "btn_nextChapter");
    EXPECT_EQ(map->getChapter(), 1);  // suit 201009 is not made yet
}

// The tip names the chapter's target suit, counts its owned parts and shows
// the icon of the suit's own row in the item table.
TEST_F(ChapterMapTest, TheSuitTipShowsTheTargetSuitItsOwnedPartsAndItsIcon) {
    SuitManager* suits = SuitManager::getInstance();
    const int parts = suits->getSuitPartsNum(201009);
    // With more than one part, owning a single one leaves the suit incomplete, so the count in the
    // tip differs from the total.
    ASSERT_GT(parts, 1);
    engine::RefVector<Prop> owned;
    // Fills the list with the suit's parts; the first is then given a count of 1. That happens
    // before the map opens, so a suit of 5 parts, for instance, reads "(1/5)".
    suits->getSuitParts(owned, 201009);
    ASSERT_FALSE(owned.empty());
    ASSERT_TRUE(owned.at(0)->updateCounts(1));

    engine::Node* tip = openMap(1)->getUILayer()->getChildByName("suit_tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(tip->findByName("txt_name"))->getString(), "巴黎之约");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(tip->findByName("txt_1"))->getString(),
              "(1/" + std::to_string(parts) + ")");
    auto* icon = dynamic_cast<engine::ui::ImageView*>(tip->findByName("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getFileName(), "suit/icon_201009.png");
}

TEST_F(ChapterMapTest, ChapterThreeHasOnlyAPreviousButtonAndNoTarget) {
    ChapterMap* map = openMap(2);
    ASSERT_NE(map->getUILayer()->getChildByName("target_label"), nullptr);
    tap(map, "btn_preChapter");
    EXPECT_EQ(map->getChapter(), 1);
    // Changes the chapter on the same map, so what chapters 1 and 2 put up has to be taken down
    // again: the target label is removed, while the suit tip stays and is only hidden.
    map->changeChapter(3);
    engine::Node* previous = map->getMapBackground()->findByName("btn_preChapter");
    ASSERT_NE(previous, nullptr);
    // The position belongs to the button's parent, as with the stage icons, so the button itself
    // would give a different point.
    EXPECT_EQ(previous->getParent()->getPosition(), engine::Vec2(300, 270));
    EXPECT_EQ(map->getMapBackground()->findByName("btn_nextChapter"), nullptr);
    EXPECT_EQ(map->getUILayer()->getChildByName("target_label"), nullptr);
    EXPECT_FALSE(map->getUILayer()->getChildByName("suit_tip")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(map->getRootNode()->findByName("txt1"))->getString(), "第三章");
}

TEST_F(ChapterMapTest, ADressingStageOpensItsPopupOnlyOnATap) {
    clear(1);
    ChapterMap* map = openMap(1);
    tap(map, "btn_subChapter_2", 11);  // a drag of 11 points
    EXPECT_EQ(map->getChildByName("chapter_detail"), nullptr);
    // Together with the 11 above this fixes the limit: 10 points still count as a tap, 11 do not.
    // The content is already 11 points off from the first try, so the movement has to be measured
    // from this press and not from where the map opened.
    tap(map, "btn_subChapter_2", 10);
    auto* popup = dynamic_cast<SubChapterView*>(map->getChildByName("chapter_detail"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getStageId(), 2);
    EXPECT_EQ(popup->getLocalZOrder(), 1024);
    EXPECT_FALSE(popup->isForFarming());
}

TEST_F(ChapterMapTest, AStoryOnlyStageFadesToItsStoryWithoutAPopup) {
    for (int id = 1; id <= 6; ++id) clear(id);
    ChapterMap* map = openMap(1);
    // The story scene replaces the map's scene, which could destroy the map while the test still
    // holds its pointer. The reference is given back at the end.
    map->retain();
    tap(map, "btn_subChapter_7");
    EXPECT_EQ(map->getChildByName("chapter_detail"), nullptr);
    // The new scene takes over on the next step, and what runs then is the fade that wraps it.
    step();
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()), nullptr);
    map->release();
}

TEST_F(ChapterMapTest, FarmingOpensTheStagePopupWithTheTarget) {
    struct Case { int stage; bool opens; };
    for (const Case& c : {Case{2, true}, Case{7, false}}) {
        // The map is never put on a scene, so the popup has to be added while the map is created.
        // The RefPtr is its only lasting owner and drops it at the end of each pass.
        engine::RefPtr<ChapterMap> map(ChapterMap::create(1, c.stage, 104007, 5, {}));
        ASSERT_NE(map.get(), nullptr);
        auto* popup = dynamic_cast<SubChapterView*>(map->getChildByName("chapter_detail"));
        // Stage 2 is a dressing stage and opens its popup. Stage 7 is story only, so even with a
        // farming target nothing opens and the pass ends here.
        ASSERT_EQ(popup != nullptr, c.opens) << c.stage;
        if (!popup) continue;
        EXPECT_TRUE(popup->isForFarming());
        EXPECT_EQ(popup->getFarmPropId(), 104007);
        EXPECT_EQ(popup->getFarmPropNum(), 5);
    }
}

}  // namespace

namespace {

TEST_F(ChapterMapTest, GuideStepsOpenThePopupsOfTheFirstThreeStages) {
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    for (int step : {13, 16, 46}) {
        NoviceGuide* data = guide->getGuideData(step);
        ASSERT_NE(data, nullptr) << step;
        // A new map for each guide step, so a popup opened by the step before can't be mistaken
        // for this one.
        engine::RefPtr<ChapterMap> map(ChapterMap::create(1, 0, -1, 0, {}));
        map->noviveGuideNofication(data);
        auto* popup = dynamic_cast<SubChapterView*>(map->getChildByName("chapter_detail"));
        ASSERT_NE(popup, nullptr) << step;
        // Step 13 belongs to stage 1, step 16 to stage 2, and 46 falls through to stage 3.
        EXPECT_EQ(popup->getStageId(), step == 13 ? 1 : step == 16 ? 2 : 3);
        EXPECT_EQ(popup->getLocalZOrder(), 1024);
    }
}

}  // namespace

// The chapter button opens the picker on the running scene; the chapter picked
// there rebuilds the map, even after the picker has left the scene.
TEST_F(ChapterMapTest, TheChapterButtonOpensThePickerAndThePickedChapterRebuildsTheMap) {
    ChapterMap* map = openMap(2);
    engine::Node* button = map->getRootNode()->findByName("btn_chapter");
    ASSERT_NE(button, nullptr);
    // The tap() helper searches only the map background, and this button is looked up from the
    // root node, so its press and release are sent by hand.
    map->onButtonClick(button, TouchEventType::BEGAN);
    map->onButtonClick(button, TouchEventType::ENDED);
    ChangeChapterLayer* picker = nullptr;
    // The picker is a child of the running scene and not of the map, so it is found by type among
    // the scene's children.
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<ChangeChapterLayer*>(child)) picker = found;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getChapter(), 2);
    step(20);
    engine::Node* first = picker->getRootNode()->findByName("btn_chapter1");
    ASSERT_NE(first, nullptr);
    picker->onButtonClick(first, TouchEventType::ENDED);
    // By now "out" has ended and the picker may be gone, so only the map is used from here on.
    step(40);
    EXPECT_EQ(map->getChapter(), 1);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(map->getRootNode()->findByName("txt1"))->getString(), "第一章");
}
