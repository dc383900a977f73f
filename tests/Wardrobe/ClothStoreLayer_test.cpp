// The clothes store's tabs, stock, chosen cell, details, try-on, store
// lesson, back key and close, on a small clothes table (ClothStoreFixture.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUp/Protagonist.h"
#include "Hub/NoviceGuideLayer.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "Wardrobe/ClothStoreFixture.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ImageView.h"

namespace {

using storetest::ClothStoreTest;
using namespace storetest;

// The ids come back in the list's own order, so comparing the result with a literal vector checks
// the order as well as the members.
std::vector<int> ids(const PropList& props) {
    std::vector<int> out;
    for (Prop* prop : props) out.push_back(prop->getId());
    return out;
}

// Looks just at the direct children of the store's UI layer and returns null when no lesson runs
// there, which the callers use as the "no lesson" answer.
NoviceGuideLayer* lessonOn(ClothStoreLayer* store) {
    for (engine::Node* child : store->getUILayer()->getChildren())
        if (auto* guide = dynamic_cast<NoviceGuideLayer*>(child)) return guide;
    return nullptr;
}

// Each row sets the lesson dress and the guide steps, opens the store afresh and reads back the
// tab, the chosen cell and the lesson. The rows show which rule wins: a missing lesson dress beats
// a focus, and so do the unfinished steps 33 and 34.
TEST_F(ClothStoreTest, TheFirstTabAndCell) {
    const struct {
        const char* what;
        bool ownsLessonDress;
        bool guideDone;  // steps 33 and 34
        // A prop id given to the store at opening; -1 stands for no focus.
        int focus;
        const char* tab;
        int chosen;
        // False for a locked prop: it can be the chosen one and still not be for sale.
        bool inStore;
    } cases[] = {
        {"no focus: hair, its first cell", true, true, -1, "hair", kDearHair, true},
        {"a focused prop opens its tab on it", true, true, kCheapHair, "hair", kCheapHair, true},
        {"a focused locked prop is chosen but not on sale", true, true, kLaterNecklace, "ornament", kLaterNecklace,
         false},
        {"an unknown focus changes nothing", true, true, 999999, "hair", kDearHair, true},
        {"before steps 33 and 34 cell 2 is chosen, not the focus", true, false, kDearHair, "hair", kCheapHair, true},
        {"without the lesson dress: the dress tab, focus or not", false, false, kCheapHair, "dress", kDiamondDress,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        own(kLessonDress, c.ownsLessonDress ? 1 : 0);
        // Set in every row, because the flags outlive the store of the row before. The fifth row
        // leaves steps 20 to 23 open as well and still expects no lesson, since owning the dress
        // is what rules the lesson out.
        for (int step : {20, 21, 22, 23, 33, 34}) NoviceGuideManager::getInstance()->setFinishGuide(step, c.guideDone);
        ASSERT_NE(open(c.focus), nullptr);
        EXPECT_EQ(tabName(), c.tab);
        EXPECT_EQ(curId(), c.chosen);
        EXPECT_EQ(store->isCurPropInStore(), c.inStore);
        NoviceGuideLayer* lesson = lessonOn(store);
        ASSERT_EQ(lesson != nullptr, !c.ownsLessonDress);
        if (lesson) { EXPECT_EQ(lesson->getCurrentGuide()->getId(), 20); }
        // The old store leaves the scene, and a frame passes, before the next row opens its own.
        store->removeFromParent();
        step();
    }
}

TEST_F(ClothStoreTest, EachTabsSaleAndLockedCells) {
    // A tab without locked props reports one past the last stage, so the hair row expects the
    // stage count plus one.
    const int stages = static_cast<int>(StoryManager::getInstance()->getSubLevelCfg().size());
    const struct {
        const char* tab;
        std::vector<int> sale;
        std::vector<int> locked;
        int lockedStage;
    } cases[] = {
        // Unowned first, then by rarity: the lesson dress is owned here.
        {"dress", {kDiamondDress, kLessonDress}, {kLaterDress}, 4},
        // Earrings are sold with the ornaments, never among their locked cells.
        {"ornament", {kHeadwear, kEarrings, kNecklace, kBracelet}, {kLaterNecklace}, 5},
        {"hair", {kDearHair, kCheapHair, kPriceyHair}, {}, stages + 1},
        {"top", {}, {kLockedTop}, 5},
    };
    ASSERT_NE(open(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        chooseTab(c.tab);
        std::vector<int> sale = ids(store->getStoreProps());
        // Both sides are sorted, so this compares which props are on sale and not their places.
        // TheDetailsShowTheChosenProp pins places on the dress tab: cell 1 is the unowned dress,
        // cell 2 the owned one.
        std::sort(sale.begin(), sale.end());
        std::vector<int> expected = c.sale;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sale, expected);
        EXPECT_EQ(ids(store->getLockedProps()), c.locked);
        EXPECT_EQ(store->getLockedSubLevelId(), c.lockedStage);
        const size_t n = c.sale.size();
        for (size_t j = 0; j < c.locked.size(); ++j) {
            // Cells count from 1 and the locked ones follow those on sale. On the dress tab two
            // are on sale, so the first locked prop (j = 0) is in cell 2 + 0 + 1 = 3; on "top"
            // nothing is on sale and it is in cell 1.
            engine::Node* lock = cell(static_cast<int>(n + j + 1))->findByName("lock");
            EXPECT_TRUE(lock->isVisible());
            // The text names the stage to clear, one before the stage id the store reports: 4 on
            // the dress tab reads "1-3".
            EXPECT_EQ(text(lock, "txt"), "通关1-" + std::to_string(c.lockedStage - 1) + "解锁");
        }
        // Skipped on "top", where cell 1 is itself a locked one.
        if (n > 0) { EXPECT_FALSE(cell(1)->findByName("lock")->isVisible()); }
        run(0.6f);  // the tab takes taps again
    }
}

// Cell 1 of "top" holds a locked prop, and neither the tab change nor the tap on that cell
// replaces the dress chosen before. On a tab with stock a locked cell can be chosen, as cell 3 of
// the dress tab is in a later test.
TEST_F(ClothStoreTest, ATabWithNothingOnSaleKeepsTheChosenProp) {
    ASSERT_NE(open(), nullptr);
    chooseTab("dress");
    const int before = curId();
    chooseTab("top");
    store->itemClick(store->getItemView(), 1);
    EXPECT_EQ(curId(), before);
    EXPECT_TRUE(store->isCurPropInStore());
}

TEST_F(ClothStoreTest, ACellTwoThatTheTabLacksFallsBackToCellOne) {
    // With steps 33 and 34 unfinished the store picks cell 2 of a tab, as the fifth row of the
    // first test shows for hair. The coat tab has a single cell, so the pick has to fall back to
    // cell 1.
    for (int step : {33, 34}) NoviceGuideManager::getInstance()->setFinishGuide(step, false);
    ASSERT_NE(open(), nullptr);
    chooseTab("coat");  // one prop on sale, none locked
    EXPECT_EQ(curId(), kOnlyCoat);
    // Cells run from 1 to 1 here, so 2 is just past the end and 0 just before the start.
    store->itemClick(store->getItemView(), 2);
    store->itemClick(store->getItemView(), 0);
    EXPECT_EQ(curId(), kOnlyCoat) << "out-of-range cells change nothing";
}

TEST_F(ClothStoreTest, ATabRemembersItsCellAndRefusesATapForHalfASecond) {
    ASSERT_NE(open(), nullptr);
    // Leaves cell 2 as the hair tab's last choice, which is what has to come back at the end of
    // the test.
    store->itemClick(store->getItemView(), 2);
    chooseTab("dress");
    // Looked up by name, because the current check box is already that of the dress tab.
    auto* hair = dynamic_cast<engine::ui::CheckBox*>(store->getRootNode()->findByName("hair"));
    EXPECT_FALSE(hair->isSelected());
    auto* dress = store->getCurCheckBox();
    EXPECT_TRUE(dress->isSelected());
    EXPECT_FALSE(dress->isTouchEnabled());
    // Just past the half second during which the chosen tab refuses taps.
    run(0.55f);
    EXPECT_TRUE(dress->isTouchEnabled());
    chooseTab("hair");
    // Coming back gives cell 2, the cheap hair, and not cell 1 as on a first visit.
    EXPECT_EQ(curId(), kCheapHair);
    EXPECT_EQ(store->getChooseIndex(), 2);
}

// Reads the details twice, for a dress sold for gold and for one sold for diamonds, so that the
// icon of the other currency is seen to go out as well as the right one to come on.
TEST_F(ClothStoreTest, TheDetailsShowTheChosenProp) {
    ASSERT_NE(open(), nullptr);
    chooseTab("dress");
    store->itemClick(store->getItemView(), 2);  // the owned lesson dress
    engine::Node* root = store->getRootNode();
    engine::Node* buy = root->findByName("btn_buy");
    EXPECT_EQ(text(root, "txt_had2"), "1");
    EXPECT_EQ(text(buy, "txt_gold"), "800");
    EXPECT_TRUE(buy->findByName("gold")->isVisible());
    EXPECT_FALSE(buy->findByName("diamond")->isVisible());
    // The weights by size: sweet 60, grace 20, warm 12.
    EXPECT_EQ(text(root->findByName("feature_1"), "txt_sore"), "60");
    EXPECT_EQ(text(root->findByName("feature_2"), "txt_sore"), "20");
    EXPECT_EQ(text(root->findByName("feature_3"), "txt_sore"), "12");
    EXPECT_TRUE(cell(2)->findByName("had")->isVisible());
    EXPECT_FALSE(cell(1)->findByName("had")->isVisible());
    // A cell is named by the id of its prop.
    EXPECT_EQ(cell(1)->getName(), std::to_string(kDiamondDress));

    // The second choice has to undo the first: the price, the currency icon and the light on the
    // old cell all change on nodes that are already shown.
    store->itemClick(store->getItemView(), 1);
    EXPECT_EQ(text(buy, "txt_gold"), "30");
    EXPECT_TRUE(buy->findByName("diamond")->isVisible());
    EXPECT_FALSE(buy->findByName("gold")->isVisible());
    EXPECT_TRUE(cell(1)->findByName("select_light")->isVisible());
    EXPECT_FALSE(cell(2)->findByName("select_light")->isVisible());
}

// Zooms to one tab's values, then to another's with a choice made on the way. The final scale and
// place must equal the table's, whatever the model and background passed through before.
TEST_F(ClothStoreTest, TheZoomGoesToTheTableValuesEveryTime) {
    ASSERT_NE(open(), nullptr);
    chooseTab("bottoms");
    run(0.6f);
    Protagonist* model = store->getModel();
    EXPECT_FLOAT_EQ(model->getScale(), 1.4f);
    EXPECT_FLOAT_EQ(store->getBgSprite()->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(model->getPosition().y, 100);
    // The anchor is the middle of the bottom edge, so the position checked above is that of this
    // point.
    EXPECT_EQ(model->getAnchorPoint(), engine::Vec2(0.5f, 0));
    chooseTab("dress");
    store->itemClick(store->getItemView(), 1);  // another dress while the zoom runs
    run(0.6f);
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    EXPECT_FLOAT_EQ(model->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(store->getBgSprite()->getScale(), 1.4f);
    // The dress tab's place is an offset from the middle of the screen, 350 to the left and 450
    // down, so it is worked out from the screen size and not written as a fixed point.
    EXPECT_FLOAT_EQ(model->getPosition().x, screen.width * 0.5f - 350);
    EXPECT_FLOAT_EQ(model->getPosition().y, screen.height * 0.5f - 450);
    EXPECT_EQ(RoleClothingManager::getInstance()->getClothingPropId(SORT_DRESS), kDiamondDress)
        << "the model wears the chosen prop";
    // The bottoms tab was open first, so a piece left on from there would show here; 0 means that
    // the slot is empty.
    EXPECT_EQ(RoleClothingManager::getInstance()->getClothingPropId(SORT_BOTTOMS), 0) << "and nothing else";
}

TEST_F(ClothStoreTest, ALockedPropTellsTheStageAndOpensNoPanel) {
    ASSERT_NE(open(), nullptr);
    chooseTab("dress");
    // Two dresses are on sale, so cell 3 is the first locked one.
    store->itemClick(store->getItemView(), 3);
    ASSERT_EQ(curId(), kLaterDress);
    press("btn_buy");
    EXPECT_EQ(tipText(), "通过1-3关卡后才能购买");
    // Called without the button, since the panel has to be refused by the method itself and not
    // just by the tap.
    store->showOrderGoods();
    EXPECT_EQ(store->getOrderGoodsNode(), nullptr);
}

TEST_F(ClothStoreTest, AFocusedLockedPropWithANeedOpensNoPanelAndCannotBeBought) {
    // For a prop on sale, a needed count opens the panel by itself; for a locked one the count of
    // 3 must have no such effect.
    ASSERT_NE(open(kLaterNecklace, 3), nullptr);
    EXPECT_EQ(curId(), kLaterNecklace);
    EXPECT_EQ(store->getOrderGoodsNode(), nullptr);
    // Buying with no panel open has to leave the owned count at 0.
    store->buyOrderGoods();
    EXPECT_EQ(owned(kLaterNecklace), 0);
}

TEST_F(ClothStoreTest, TheBackKeyLeavesTheStoreOpen) {
    ASSERT_NE(open(), nullptr);
    // The handler answers false and the store stays on the scene.
    EXPECT_FALSE(store->onBackKeyDown());
    EXPECT_EQ(store->getParent(), scene);
    EXPECT_EQ(javaBackCount, 0);
}

TEST_F(ClothStoreTest, ClosingEmptiesTheRecordThenRunsTheCallbackOnce) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(store->getLocalZOrder(), ClothStoreLayer::kZOrder);
    // Puts a dress on the model first; with nothing worn, the check for an empty record at the
    // close would prove nothing.
    chooseTab("dress");
    ASSERT_NE(RoleClothingManager::getInstance()->getClothingPropId(SORT_DRESS), 0);
    press("btn_back");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(recordEmptyAtClose);
    EXPECT_EQ(scene->getChildByName("ClothStoreLayer"), nullptr);
    // The button has already closed the store, so this second close must not run the callback
    // again.
    store->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(ClothStoreTest, TheStoreLessonBuysTheDressAndCloses) {
    // The lesson needs the dress to be missing. Each post below stands for the end of one step: 20
    // chooses the dress, 21 opens the panel, 22 buys and 23 closes the store.
    own(kLessonDress, 0);
    for (int step : {20, 21, 22, 23, 33, 34}) NoviceGuideManager::getInstance()->setFinishGuide(step, false);
    ASSERT_NE(open(), nullptr);
    postGuide(20);
    EXPECT_EQ(curId(), kLessonDress);
    postGuide(21);
    ASSERT_NE(store->getOrderGoodsNode(), nullptr);
    EXPECT_EQ(panelText("txt_num"), "1");
    postGuide(22);
    EXPECT_EQ(owned(kLessonDress), 1);
    // The dress costs 800 of the 1000 gold the player starts with.
    EXPECT_EQ(gold(), 200);
    postGuide(23);
    // Step 23 closes after a short delay, so the callback has not run yet at this point and has
    // run once 0.15 seconds later.
    EXPECT_EQ(closes, 0);
    run(0.15f);
    EXPECT_EQ(closes, 1);
}

}  // namespace
