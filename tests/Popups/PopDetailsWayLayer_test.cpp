// The ways popup on its shipped layout, the fixture's items and the shipped
// stage table: the rows an approach mask gives, the go buttons with their
// locks and tips, the screens opened inside the popup (the recording
// stand-ins), the stage rows' chapter map, closing, and the guide's step 57.
#include "Popups/PopDetailsWayLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activities/ActivityCenter.h"
#include "Activities/ActivityManager.h"
#include "Hub/NoviceGuideLayer.h"
#include "PK/PKScene.h"
#include "Popups/PopupTablesFixture.h"
#include "Hub/ChapterMap.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "Wardrobe/DesignLayer.h"
#include "Welfare/WalfareCenter.h"
#include "WishCards/CardScene.h"
#include "platform/core/Clock.h"
#include "platform/core/RefVector.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture built around one popup at a time: open() stores it in held, rows() and press() work on
// held, and its close callback counts into closes. A case that opens a second popup removes the
// first itself. The count is not reset by open(), so cases set it to 0 where they need a fresh
// start.
class PopDetailsWayLayerTest : public popuptest::PopupTablesTest {
protected:
    void TearDown() override {
        // Cases here may push scenes, so the scene manager is dropped before the base takes the
        // rest down.
        SceneManager::destroyInstanceForTesting();
        PopupTablesTest::TearDown();
    }
    PopDetailsWayLayer* open(int itemId, int amount = 1) {
        PopDetailsWayLayer* popup = PopDetailsWayLayer::showInNode(itemId, amount, [this] { ++closes; });
        // The reference lets a case ask for the parent after the popup has been removed from the
        // scene.
        held = popup;
        step(20);  // entered and "in" is over
        return popup;
    }
    // "text|button" of each visible row, top first.
    Strings rows() const {
        Strings out;
        for (int n = 1; n <= PopDetailsWayLayer::kRows; ++n) {
            engine::Node* row = held->getRootNode()->findByName("customs" + std::to_string(n));
            // Rows without a way are hidden and not deleted, so visibility decides what counts as
            // shown.
            if (!row || !row->isVisible()) continue;
            std::string button = "?";
            // The button is found by type because the popup renames it after the way it leads to;
            // its name is therefore part of the result. "?" remains when a row has no button.
            for (engine::Node* child : row->getChildren())
                if (dynamic_cast<engine::ui::Button*>(child)) button = child->getName();
            out.push_back(textOf(row, "txt_customs") + "|" + button);
        }
        return out;
    }
    // Presses the go button of the row, as its tap's end does.
    void press(const std::string& button) {
        // The handler is called directly, without a tap, so the row's place on the screen plays no
        // part. A failed ASSERT leaves press() but not the case that called it.
        engine::Node* node = held->getRootNode()->findByName(button);
        ASSERT_NE(node, nullptr) << button;
        held->onButtonClick(node, engine::ui::Widget::TouchEventType::ENDED);
    }
    int closes = 0;
    engine::RefPtr<PopDetailsWayLayer> held;
};

TEST_F(PopDetailsWayLayerTest, TheApproachMaskGivesTheRowsInBitOrderAtMostThree) {
    // Two ways that lead to the same place are not merged, so 110003 lists the store twice. The
    // number in a stage button runs on through the chapters: stage 1-3 is btn_chapter_3, while 2-2
    // is btn_chapter_15, thirteen past 2.
    const struct {
        int itemId;
        Strings rows;
    } cases[] = {
        {110000, {}},
        {110003, {"服装商店购买|btn_cloth_store", "服装商店购买|btn_cloth_store"}},
        {110004, {"主线关卡1-3|btn_chapter_3", "主线关卡2-2|btn_chapter_15"}},
        // Store, two stages and the versus shop: the fourth is not shown.
        {110013, {"服装商店购买|btn_cloth_store", "主线关卡1-3|btn_chapter_3", "主线关卡2-2|btn_chapter_15"}},
        {110129, {"服装商店购买|btn_cloth_store", "活动获得|btn_activity"}},
        {110016, {"设计中心制作|btn_design"}},
        {110008, {"服饰币兑换|btn_pk"}},
        {110032, {"许愿获得|btn_card"}},
        {110064, {"签到获得|btn_sign"}},
        // A stage outside 1 to 39 keeps the layout's row as it is.
        {110040, {"|btn_go", "主线关卡1-1|btn_chapter_1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        ASSERT_NE(open(c.itemId), nullptr);
        EXPECT_EQ(rows(), c.rows);
        held->removeFromParent();
    }
}

TEST_F(PopDetailsWayLayerTest, ShowsTheItemAndItsEightWeightsStrongestFirst) {
    PopDetailsWayLayer* popup = open(104101);
    engine::Node* root = popup->getRootNode();
    EXPECT_EQ(popup->getLocalZOrder(), PopDetailsWayLayer::kZOrder);
    EXPECT_EQ(textOf(root, "name"), "花边衬衫");
    // With none owned, the count is 0 and two further labels are visible. Owning the item hides
    // both, as the second half checks.
    EXPECT_EQ(textOf(root, "had_num"), "0");
    EXPECT_TRUE(root->findByName("Yet_to_get")->isVisible());
    EXPECT_TRUE(root->findByName("Text_12")->isVisible());
    auto* badge = dynamic_cast<engine::ui::ImageView*>(root->findByName("lv2"));
    EXPECT_EQ(badge->getFileName(), "ui_public/store/lv/lv3.png");
    // All eight weights are listed from high to low, and a weight of 0 keeps its place at the end.
    const char* weights[] = {"30", "20", "5", "4", "3", "2", "1", "0"};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(textOf(root->findByName("grade"), "Text_" + std::to_string(i)), weights[i - 1]);
    // Searched inside its container, so a node of the same name elsewhere in the layout cannot be
    // picked up.
    auto* first = dynamic_cast<engine::ui::ImageView*>(root->findByName("feature")->findByName("feature1"));
    EXPECT_EQ(first->getFileName(), "ui_public/store/feature/1001.png");
    popup->removeFromParent();

    // Has to happen before open(), since the popup reads the count while it is being built.
    PropManager::getInstance()->updatePropCount(104101, 2);
    root = open(104101)->getRootNode();
    EXPECT_EQ(textOf(root, "had_num"), "2");
    EXPECT_FALSE(root->findByName("Yet_to_get")->isVisible());
    EXPECT_FALSE(root->findByName("Text_12")->isVisible());
}

TEST_F(PopDetailsWayLayerTest, TheStoreOpensFromItsLimitStageElseTellsWhichStageToClear) {
    // The order of the cases matters because progress is kept between them. Clearing stage 3
    // leaves 110003 locked and clearing stage 4 opens it, which matches the 1-4 named in the tip.
    const struct {
        int itemId;
        std::vector<int> cleared;
        std::string tip;  // "" opens the store
    } cases[] = {
        // Stages are cleared case after case.
        {110003, {}, "该商品需要通过1-4关才开放"},
        {110003, {3}, "该商品需要通过1-4关才开放"},
        {110003, {4}, ""},
        // A limit of 1, or none, needs nothing cleared.
        {110002, {}, ""},
        {110001, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.itemId) + " after " + ::testing::PrintToString(c.cleared));
        for (int stage : c.cleared) clear(stage);
        // The locked cases repeat the same tip, so one left over from the previous case would pass
        // for a new one.
        step(150);  // any earlier tip has gone
        PopDetailsWayLayer* popup = open(c.itemId, 2);
        press("btn_cloth_store");
        auto* store = childOf<ClothStoreLayer>(popup);
        EXPECT_EQ(tipText(), c.tip);
        // Exactly one of the two may happen: the store opens without a tip, or the tip shows
        // without a store.
        ASSERT_EQ(store != nullptr, c.tip.empty());
        if (store) {
            EXPECT_EQ(store->getLocalZOrder(), ClothStoreLayer::kZOrder);
            EXPECT_EQ(store->getPropId(), c.itemId);
            // The amount given to open() travels through the popup to the store as the needed
            // count.
            EXPECT_EQ(store->getNeedCount(), 2);
        }
        popup->removeFromParent();
    }
}

TEST_F(PopDetailsWayLayerTest, ClosingTheStoreOpenedInsideClosesThePopup) {
    closes = 0;
    PopDetailsWayLayer* popup = open(110002);
    press("btn_cloth_store");
    auto* store = childOf<ClothStoreLayer>(popup);
    ASSERT_NE(store, nullptr);
    // Ten below the largest 32-bit int, written out so that a change of the constant is noticed.
    EXPECT_EQ(store->getLocalZOrder(), 2147483637);
    EXPECT_EQ(closes, 0);
    // The callback runs within this call, but the popup leaves the scene only after its exit clip,
    // hence the frames stepped before the parent is checked.
    store->close();
    EXPECT_EQ(closes, 1);
    step(kOutFrames + 1);
    EXPECT_EQ(popup->getParent(), nullptr) << "closed with its screen";
}

TEST_F(PopDetailsWayLayerTest, TheCardScreenAndTheLobbyOpenInsideAndTheirBackButtonClosesThePopup) {
    const struct {
        int itemId;
        const char* button;
        // Finding a child needs its type at compile time, so each case brings its own finder. The
        // lambdas capture nothing and therefore convert to plain function pointers.
        StudioLayer* (*find)(engine::Node*);
    } cases[] = {
        {110032, "btn_card", [](engine::Node* p) -> StudioLayer* { return childOf<CardScene>(p); }},
        {110008, "btn_pk", [](engine::Node* p) -> StudioLayer* { return childOf<PKScene>(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        closes = 0;
        PopDetailsWayLayer* popup = open(c.itemId);
        press(c.button);
        StudioLayer* screen = c.find(popup);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLocalZOrder(), 100);
        // Applies to the card screen alone; inside a popup it has to be built without its swipe.
        if (auto* card = dynamic_cast<CardScene*>(screen)) { EXPECT_FALSE(card->hasSwipe()); }
        engine::Node* back = screen->findByName("btn_back");
        ASSERT_NE(back, nullptr);
        screen->onButtonClick(back, engine::ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(closes, 1);
        // On this path the back button must end in the popup's close and must not queue a change
        // of scene.
        EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr) << "no way to the hub from inside a popup";
        step(kOutFrames + 1);
        EXPECT_EQ(popup->getParent(), nullptr) << "closed with its screen";
    }
}

TEST_F(PopDetailsWayLayerTest, TheWaysScreensGetTheItemsArguments) {
    {
        // 110017 is designed without a suit, so the suit id passed on is 0 and no stage has to be
        // cleared first.
        PopDetailsWayLayer* popup = open(110017);
        press("btn_design");
        auto* design = childOf<DesignLayer>(popup);
        ASSERT_NE(design, nullptr) << "an item without a suit is designed from the start";
        EXPECT_EQ(design->getSuitId(), 0);
        EXPECT_EQ(design->getKind(), SORT_SHOES);
        popup->removeFromParent();
    }
    PopDetailsWayLayer* popup = open(110064);
    press("btn_sign");
    WalfareCenter* centre = childOf<WalfareCenter>(popup);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getTab(), WALFARE_SEVEN_DAY);
    EXPECT_EQ(centre->getLocalZOrder(), 100);
    // Reset here, so that the count below covers the centre's close and nothing before it.
    closes = 0;
    centre->close();
    EXPECT_EQ(closes, 1);
    step(kOutFrames + 1);
    EXPECT_EQ(popup->getParent(), nullptr) << "closed with the welfare centre";
}

TEST_F(PopDetailsWayLayerTest, TheDesignOpensFromTheSuitsUnlockStageElseTellsWhichStageToClear) {
    PopDetailsWayLayer* popup = open(110016);
    press("btn_design");
    EXPECT_EQ(childOf<DesignLayer>(popup), nullptr);
    EXPECT_EQ(tipText(), "该设计需要通过1-4关才开放");
    popup->removeFromParent();
    // Lets the first tip disappear before the second attempt.
    step(150);
    // Stage 4 is the 1-4 of the tip. The popup is opened again afterwards and the same button now
    // leads to suit 9103.
    clear(4);
    popup = open(110016);
    press("btn_design");
    auto* design = childOf<DesignLayer>(popup);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->getSuitId(), 9103);
    EXPECT_EQ(design->getKind(), SORT_TOP);
    EXPECT_EQ(design->getLocalZOrder(), 100);
    closes = 0;
    design->onButtonClick(design->findByName("btn_back"), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(closes, 1) << "the design popup's back closes the ways popup";
    step(kOutFrames + 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PopDetailsWayLayerTest, TheActivityRowGoesOnlyForActivityItemsWhileTheActivityRuns) {
    // Mask 129: the row is there, its button only sounds.
    PopDetailsWayLayer* popup = open(110129);
    // Opening the popup may have played sounds of its own, so the list is emptied to count those
    // of the press alone.
    engine::SimpleAudioEngine::getInstance()->clearCalls();
    press("btn_activity");
    EXPECT_EQ(childOf<ActivityCenter>(popup), nullptr);
    EXPECT_EQ(tipText(), "");
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
    popup->removeFromParent();

    // States the precondition of this half: if the activity were not running, the case would stop
    // here and not at a puzzling missing child further down.
    ASSERT_TRUE(ActivityManager::getInstance()->isActivityTime(1)) << "the shipped activity 1 runs in 2026";
    popup = open(110128);
    press("btn_activity");
    ActivityCenter* centre = childOf<ActivityCenter>(popup);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getLocalZOrder(), ActivityCenter::kZOrder);
    // The centre's back button closes the popup, and the centre with it.
    auto* back = centre->findByName("btn_back");
    ASSERT_NE(back, nullptr);
    centre->onButtonClick(back, engine::ui::Widget::TouchEventType::ENDED);
    step(kOutFrames + 1);
    EXPECT_EQ(popup->getParent(), nullptr) << "closed with its centre";

    // Seconds turned into milliseconds. The product is about 4.1 trillion, far beyond 32 bits, so
    // the LL suffix keeps it in 64.
    engine::wallclock::setVirtualMillis(4102416000LL * 1000);  // past its end
    popup = open(110128);
    // The row and its button are still there after the end of the activity; the press is what
    // answers with the tip.
    press("btn_activity");
    EXPECT_EQ(childOf<ActivityCenter>(popup), nullptr);
    EXPECT_EQ(tipText(), "活动已经结束！");
}

TEST_F(PopDetailsWayLayerTest, AStageRowPushesItsChapterMapOnceItIsOpen) {
    // Stage 3 opens once stage 2 is cleared, and stage 1 needs nothing. Stage 15 stays shut
    // although 13 and 14 are cleared, because the suit condition is separate from the stage
    // condition.
    const struct {
        const char* button;
        std::vector<int> cleared;
        int chapter;  // 0: the tip, nothing pushed
    } cases[] = {
        // Stages are cleared case after case.
        {"btn_chapter_3", {}, 0},
        {"btn_chapter_3", {2}, 1},
        {"btn_chapter_1", {}, 1},
        // Chapter 2 also needs the suit that opens it.
        {"btn_chapter_15", {13, 14}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after " + ::testing::PrintToString(c.cleared));
        for (int stage : c.cleared) clear(stage);
        step(150);
        // Drops any scene queued by the previous case, which getNextScene() would otherwise still
        // return.
        SceneManager::destroyInstanceForTesting();
        // The item is chosen for the row it offers: 110040 has stage 1, while 110013 has stages 3
        // and 15. The comparison goes through std::string because comparing two char pointers
        // would compare addresses.
        PopDetailsWayLayer* popup = open(c.button == std::string("btn_chapter_1") ? 110040 : 110013, 3);
        engine::Node* shownOn = popup->getParent();
        press(c.button);
        engine::Scene* next = SceneManager::getInstance()->getNextScene();
        auto* map = next ? dynamic_cast<ChapterMap*>(next->getMainLayer()) : nullptr;
        if (c.chapter == 0) {
            EXPECT_EQ(map, nullptr);
            EXPECT_EQ(tipText(), "关卡还未解锁哦");
        } else {
            ASSERT_NE(map, nullptr);
            // "btn_chapter_" is 12 characters long, so the rest is the stage: "btn_chapter_3"
            // gives 3.
            const int stage = std::stoi(std::string(c.button).substr(12));
            const int item = c.button == std::string("btn_chapter_1") ? 110040 : 110013;
            // For btn_chapter_3 this is {1, 3, 110013, 3, 0}: chapter, stage, item, the amount
            // given to open(), and a final 0.
            EXPECT_EQ(map->getArguments(), (std::vector<int>{c.chapter, stage, item, 3, 0}));
            EXPECT_EQ(closes, 0) << "the popup stays below the map";
            EXPECT_EQ(popup->getParent(), shownOn);
        }
        popup->removeFromParent();
    }
}

TEST_F(PopDetailsWayLayerTest, APanelTapDoesNothingAndABackgroundTapClosesOnce) {
    PopDetailsWayLayer* popup = open(110003);
    engine::InputInjector::tap(engine::Vec2(320, 480));  // inside the panel, off its buttons
    step(30);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(popup->getParent(), scene);
    engine::SimpleAudioEngine::getInstance()->clearCalls();
    engine::InputInjector::tap(engine::Vec2(320, 20));  // below the panel
    step();
    // This second tap falls while the popup is already closing, and must neither run the callback
    // nor play the sound again.
    engine::InputInjector::tap(engine::Vec2(320, 20));
    step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    step(kOutFrames);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(closes, 1);
    // The popup is off the scene here and stays valid through held.
    EXPECT_FALSE(popup->onBackKeyDown());
}

TEST_F(PopDetailsWayLayerTest, GuideStep57ForItsItemAndItsPostDropsTheLayout) {
    PopDetailsWayLayer* other = open(110003);
    EXPECT_EQ(childOf<NoviceGuideLayer>(other), nullptr);
    other->removeFromParent();

    // This item brings up the guide step as long as material 109014 is not owned; the last part of
    // the case gives one and expects no overlay.
    PopDetailsWayLayer* popup = open(109004);
    auto* overlay = childOf<NoviceGuideLayer>(popup);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getCurrentGuide()->getId(), 57);
    postGuide(57);
    EXPECT_EQ(closes, 1);
    // The post takes a different path from a normal close: the callback runs and the layout is
    // dropped, but no exit clip removes the popup itself.
    EXPECT_EQ(popup->getRootNode(), nullptr);
    step(60);
    EXPECT_EQ(popup->getParent(), scene) << "the empty popup stays";
    // Without a layout there is nothing left to play, so close() reaches the callback again and
    // leaves the popup where it is. Removing it falls to the case.
    popup->close();
    EXPECT_EQ(closes, 2) << "a later close runs the callback and nothing else";
    step(60);
    EXPECT_EQ(popup->getParent(), scene);
    popup->removeFromParent();

    PropManager::getInstance()->updatePropCount(109014, 1);
    popup = open(109004);
    EXPECT_EQ(childOf<NoviceGuideLayer>(popup), nullptr) << "the material is owned";
}

}  // namespace
