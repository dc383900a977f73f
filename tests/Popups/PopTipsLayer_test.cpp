// The item tips popup on the shipped layout and stage table, with the small
// clothes table of tests/fixtures/tips (items named by what they test, a
// hundred plain fillers to own): the star strip, the ways as a table, the
// stage the chapter button offers, its dimming as a table, the presses and
// the lock of a pressed button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/SubChapterView.h"
#include "Items/PropManager.h"
#include "Popups/PopTipsLayer.h"
#include "Popups/PopupTablesFixture.h"
#include "Story/StoryManager.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"

namespace {

// Items of tests/fixtures/tips: name 601001, rarity 3, stages 5 and 9, no
// other way; stage 25 (mask 4); store and shop (mask 10), no stage; all three
// (mask 13, stage 8); stage 11; stage 31; rarity 4 and no way at all.
constexpr int kStagesFiveNine = 120001;
constexpr int kStage25 = 120002;
constexpr int kStoreAndShop = 120003;
constexpr int kAllWays = 120004;
constexpr int kStage11 = 120005;
constexpr int kStage31 = 120006;
constexpr int kNoWay = 120007;
// own() counts upward from this id, so the fillers need consecutive ids in the table.
constexpr int kFirstFiller = 130001;

class PopTipsLayerTest : public popuptest::PopupTablesTest {
protected:
    // The base SetUp loads its own item tables, so the tips tables must come after it or they
    // would be overwritten.
    void SetUp() override {
        PopupTablesTest::SetUp();
        loadTables(fixturePath("tips/"));
    }
    // The popup is looked up as the first PopTipsLayer among the scene's children, so a test that
    // opens several must remove the previous one first. The 20 frames outlast the "sold_in" clip.
    PopTipsLayer* open(int item) {
        PopTipsLayer::showInNode(item, [this](int tag) { pressed.push_back(tag); });
        step(20);
        return childOf<PopTipsLayer>(scene);
    }
    // n starts at 1, as in the layout's names. A missing node or one of another type gives null,
    // which the callers do not check.
    static engine::ui::Button* button(PopTipsLayer* popup, int n) {
        return dynamic_cast<engine::ui::Button*>(popup->getRootNode()->findByName("btn_obtain_" + std::to_string(n)));
    }
    // Adds one piece of each of the first fillers: own(60) touches 130001 to 130060. The rows are
    // used unchecked, so distinct must stay within the hundred fillers.
    static void own(int distinct) {
        for (int i = 0; i < distinct; ++i) PropManager::getInstance()->getPropConfig(kFirstFiller + i)->updateCounts(1);
    }
    // Both ends are included. A range with from above to writes nothing, which the brightness
    // cases rely on: clearStages(1, 0, 3) means no stage with three stars.
    static void clearStages(int from, int to, int grade) {
        for (int id = from; id <= to; ++id)
            StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(id, grade, 100));
    }
    // Calls the handler directly with ENDED, so neither the hit test nor the button's touch state
    // takes part. This is how a press can be delivered whatever the button's lock says.
    void pressButton(PopTipsLayer* popup, int n) {
        popup->onButtonClick(button(popup, n), engine::ui::Widget::TouchEventType::ENDED);
    }

    // Tags in the order the popups' callback received them, collected over all popups a test
    // opens.
    std::vector<int> pressed;
};

TEST_F(PopTipsLayerTest, RarityThreeDrawsThreeStarsTenApartAndTenFromTheEdges) {
    PopTipsLayer* popup = open(kStagesFiveNine);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->getRootNode(), "Text_tips"), "花边衬衫");
    engine::Node* title = popup->getRootNode()->findByName("title_bg_1");
    engine::Node* strip = title->getChildByTag(PopTipsLayer::kStarStripTag);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getChildren().size(), 3u);
    const float w = strip->getChildren().at(0)->getContentSize().width;
    // Three stars need four gaps of 10, one at each edge and two between, plus the three star
    // widths.
    EXPECT_FLOAT_EQ(strip->getContentSize().width, 4 * 10 + 3 * w);
    EXPECT_FLOAT_EQ(strip->getPositionX(), (title->getContentSize().width - strip->getContentSize().width) / 2);
    // Star 1 stands at 10, star 2 at 20 + w and star 3 at 30 + 2w.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(strip->getChildren().at(static_cast<size_t>(i - 1))->getPositionX(), i * 10 + (i - 1) * w);
    // Drawn again, the strip replaces the first.
    PopTipsLayer::addStarStrip(title, 1);
    ASSERT_NE(title->getChildByTag(PopTipsLayer::kStarStripTag), nullptr);
    EXPECT_EQ(title->getChildByTag(PopTipsLayer::kStarStripTag)->getChildren().size(), 1u);
    // The lookup by tag hands back a single node, so only a count over all children would show a
    // first strip left behind the second.
    int strips = 0;
    for (engine::Node* child : title->getChildren()) strips += child->getTag() == PopTipsLayer::kStarStripTag;
    EXPECT_EQ(strips, 1);
}

TEST_F(PopTipsLayerTest, TheWaysFillTheButtonsInOrder) {
    // The length of tags is also the expected number of visible buttons.
    struct Case {
        int item;
        std::vector<int> tags;  // of the shown buttons, from the first
        bool stageNumber;
    };
    const Case cases[] = {
        {kStagesFiveNine, {PopTipsLayer::kChapterTag}, true},
        {kStoreAndShop, {PopTipsLayer::kStoreTag, PopTipsLayer::kShopTag}, false},
        {kAllWays, {PopTipsLayer::kChapterTag, PopTipsLayer::kStoreTag, PopTipsLayer::kShopTag}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        PopTipsLayer* popup = open(c.item);
        ASSERT_NE(popup, nullptr);
        for (size_t n = 1; n <= 3; ++n) {
            engine::ui::Button* b = button(popup, static_cast<int>(n));
            // With two tags, as for the store and shop item, buttons 1 and 2 are shown and 3 is
            // hidden. The same comparison guards the index below, since a hidden button has no
            // entry in tags.
            EXPECT_EQ(b->isVisible(), n <= c.tags.size()) << "button " << n;
            if (n <= c.tags.size()) { EXPECT_EQ(b->getTag(), c.tags[n - 1]) << "button " << n; }
        }
        // The stage number belongs to the chapter way, which takes the first button when the item
        // has one. An item without a stage puts the store there and hides the number.
        EXPECT_EQ(button(popup, 1)->findByName("Text")->isVisible(), c.stageNumber);
        // Without the removal the next open() would find this popup again instead of the new one.
        popup->removeFromParent();
        step();
    }
    // No way at all: the three buttons keep the layout's look.
    PopTipsLayer* popup = open(kNoWay);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(button(popup, n)->isVisible());
}

TEST_F(PopTipsLayerTest, TheChapterButtonOffersTheFirstStageOrAClearedOneAtRandom) {
    PopTipsLayer* popup = open(kStagesFiveNine);
    EXPECT_EQ(popup->getChosenStage(), 5);  // neither cleared: the first
    EXPECT_EQ(textOf(button(popup, 1), "Text"), "5");
    popup->removeFromParent();
    step();

    // Only stage 9 has a record here, yet stage 5 is offered: a later cleared stage is not
    // considered while an earlier one is open.
    clearStages(9, 9, 1);  // the uncleared first stage ends the walk
    popup = open(kStagesFiveNine);
    EXPECT_EQ(popup->getChosenStage(), 5);
    popup->removeFromParent();
    step();

    clearStages(5, 5, 1);
    // With both stages cleared the choice is a random draw, so several seeds are tried.
    for (long seed : {1L, 2L, 3L, 4L}) {
        // The generator is seeded twice with the same value, so the draw made here and the popup's
        // own draw agree. Another draw between the second seeding and the popup's choice would
        // shift the sequence and break the match.
        srand48(seed);
        const int expected = GXHelper::getInstance()->randomI(0, 1) == 0 ? 5 : 9;
        srand48(seed);
        popup = open(kStagesFiveNine);
        EXPECT_EQ(popup->getChosenStage(), expected) << "seed " << seed;
        popup->removeFromParent();
        step();
    }
}

// One row of the brightness table: what the player has reached, and whether the chapter button is
// lit for it.
struct Reach {
    int item;
    int cleared;     // stages 1 .. cleared have a record
    int threeStars;  // the first of them with three stars
    int owned;       // distinct items owned
    bool bright;
};

class ChapterButtonBrightness : public PopTipsLayerTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(ChapterButtonBrightness, IsDimmedUntilTheStageAndItsDemandsAreReached) {
    const Reach& c = GetParam();
    // The two ranges do not overlap: with cleared 24 and threeStars 20, stages 1 to 20 get grade 3
    // and 21 to 24 get grade 1. Records must be written before open(), since the button is judged
    // on the popup as opened.
    clearStages(1, c.threeStars, 3);
    clearStages(c.threeStars + 1, c.cleared, 1);
    own(c.owned);
    PopTipsLayer* popup = open(c.item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(button(popup, 1)->isBright(), c.bright);
}

// Rows sit on both sides of a limit: stage 25 is lit with 20 three-star stages and dim with 19,
// stage 11 with 50 items and not 49, stage 31 with 30 three-star stages and 100 items and not with
// 29 or 99. Stage 11 is lit without any three-star stage.
INSTANTIATE_TEST_SUITE_P(Stages, ChapterButtonBrightness,
                         ::testing::Values(Reach{kStage25, 24, 20, 60, true}, Reach{kStage25, 24, 19, 60, false},
                                           Reach{kStage25, 23, 23, 60, false},  // stage 24 not cleared
                                           Reach{kStage11, 10, 0, 50, true}, Reach{kStage11, 10, 0, 49, false},
                                           Reach{kStage31, 30, 30, 100, true}, Reach{kStage31, 30, 29, 100, false},
                                           Reach{kStage31, 30, 30, 99, false},
                                           Reach{kStagesFiveNine, 0, 0, 0, false}));  // stage 4 not cleared

TEST_F(PopTipsLayerTest, AStoryOnlyStagesRecordOpensTheNextStageWithoutAThreeStarStage) {
    // Stages 1 to 6 get one star and stage 7 a record with grade 0. That bare record is enough to
    // count as cleared for stage 8.
    clearStages(1, 6, 1);
    StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(7, 0, 0));
    EXPECT_EQ(StoryManager::getInstance()->getChapterCount_S(), 0);
    PopTipsLayer* popup = open(kAllWays);  // stage 8
    EXPECT_EQ(popup->getChosenStage(), 8);
    EXPECT_TRUE(button(popup, 1)->isBright());
}

TEST_F(PopTipsLayerTest, ABrightChapterButtonOpensTheStagePopupAndCloses) {
    clearStages(1, 7, 1);
    PopTipsLayer* popup = open(kAllWays);
    ASSERT_TRUE(button(popup, 1)->isBright());
    // A real tap at the button's place, unlike pressButton(), so the button must also be reachable
    // by touch.
    EXPECT_TRUE(tap("btn_obtain_1"));
    SubChapterView* stage = childOf<SubChapterView>(scene);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getStageId(), 8);
    EXPECT_FALSE(stage->isForFarming());
    EXPECT_EQ(stage->getLocalZOrder(), PopTipsLayer::kStagePopupZOrder);
    // The chapter way reports its tag to the callback too, besides opening the stage popup itself.
    EXPECT_EQ(pressed, std::vector<int>{PopTipsLayer::kChapterTag});
    EXPECT_TRUE(popup->isClosing());
    EXPECT_NE(popup->getChildByTag(GXHelper::kLockTag), nullptr);
    step(20);
    EXPECT_EQ(childOf<PopTipsLayer>(scene), nullptr);
}

TEST_F(PopTipsLayerTest, OtherWaysRunTheCallbackWithTheirTagAndClose) {
    PopTipsLayer* popup = open(kStoreAndShop);
    // The item has no stage, so the store takes button 1 and the shop button 2.
    EXPECT_TRUE(tap("btn_obtain_2"));
    EXPECT_EQ(pressed, std::vector<int>{PopTipsLayer::kShopTag});
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(effectsPlayed("sounds/ui/close.mp3"), 1u);
}

TEST_F(PopTipsLayerTest, ADimmedChapterButtonTipsAndTheNextPressStillWorks) {
    PopTipsLayer* popup = open(kAllWays);  // stage 8, stage 7 not cleared
    ASSERT_FALSE(button(popup, 1)->isBright());
    pressButton(popup, 1);
    EXPECT_EQ(effectsPlayed("sounds/ui/wrong.mp3"), 1u);
    EXPECT_EQ(tipText(), "还未解锁该关卡");
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(childOf<SubChapterView>(scene), nullptr);
    EXPECT_TRUE(pressed.empty());
    // The pressed button is locked even though the press was refused and the popup stays open.
    EXPECT_FALSE(button(popup, 1)->isTouchEnabled());

    // Within the lock another way still answers, and the first timer frees the chapter button.
    pressButton(popup, 2);
    // This item has a stage, so button 2 is the store here, not the shop.
    EXPECT_EQ(pressed, std::vector<int>{PopTipsLayer::kStoreTag});
    EXPECT_TRUE(popup->isClosing());
    // Seven frames are enough for the lock to end but too few for the closing clip, so the popup,
    // which is not retained here, can still be read.
    step(7);
    EXPECT_TRUE(button(popup, 1)->isTouchEnabled());
}

TEST_F(PopTipsLayerTest, TheCardComesInThenStandsByLoopingAndGoesOut) {
    PopTipsLayer* popup = open(kStoreAndShop);  // 20 frames: "sold_in" (0 to 15) is over
    engine::ActionTimeline* timeline = popup->getTimeline();
    EXPECT_EQ(timeline->getStartFrame(), 16);  // "sold_standby"
    EXPECT_EQ(timeline->getEndFrame(), 76);
    // Frames 16 to 76 make a round of 60, so 120 steps cover two rounds; a clip that did not loop
    // would have stopped by now.
    step(120);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 16);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_pop.mp3"), 1u);
    popup->close();
    // close() switches the clip within the call, so no step is needed before this check.
    EXPECT_EQ(timeline->getStartFrame(), 77);  // "sold_out"
    step(20);
    EXPECT_EQ(childOf<PopTipsLayer>(scene), nullptr);
}

TEST_F(PopTipsLayerTest, ATouchAroundTheCardClosesItAndOneOnTheCardDoesNot) {
    PopTipsLayer* popup = open(kStoreAndShop);
    EXPECT_TRUE(tap("tips_bg"));
    EXPECT_FALSE(popup->isClosing());
    // This point lies outside the card, so the touch reaches the surrounding area and closes the
    // popup without running the callback.
    engine::InputInjector::tap(engine::Vec2(320, 40));
    step();
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
