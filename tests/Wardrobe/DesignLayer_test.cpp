// The suit design popup on the shipped layouts. A small suit table of its own
// (tests/fixtures/design: suit 9001 with a gold-only part 109014 of three
// materials listed out of id order, a both-price part 104008 and a
// diamond-only part 107020) shows the strip, the numbering of the
// materials, the make rule and its one commit, the prices and the refusals.
// The guide walk runs on the shipped tables, as a new player meets it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PropsPopupOneByOne.h"
#include "Wardrobe/DesignLayer.h"
#include "Wardrobe/SuitLayer.h"
#include "platform/core/Ref.h"
#include "platform/input/InputInjector.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ScrollView.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"
#include "support/TablesFromRoot.h"

namespace {

constexpr int kSuit = 9001;
constexpr int kGoldPart = 109014;     // 200 gold: 105001 x3, 101002 x1, 103001 x3
constexpr int kBothPart = 104008;     // 300 gold and 20 diamonds: 101004 x1
constexpr int kDiamondPart = 107020;  // 40 diamonds: 101004 x1
// In the order of the recipe's columns and not of the ids; cell i of the grid is compared with
// entry i - 1.
const std::vector<int> kGoldMaterials = {105001, 101002, 103001};

// Opens the popup for suit 9001 straight on the test scene, without the design centre. Props come
// from the shipped table and suits with their recipes from the small one, so prices and needs stay
// fixed while names are real.
class DesignLayerTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // Guide progress left by an earlier test could change which steps start here.
        NoviceGuideManager::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        // The two loaders run inside the call, while the table root points at the fixture folder;
        // the props were read before it and stay the shipped ones.
        testsupport::loadTablesFrom(std::string(TESSO_SOURCE_DIR) + "/tests/fixtures/design/", [] {
            SuitManager::getInstance()->loadSuitConfig();
            SuitManager::getInstance()->loadMakeSuitConfig();
        });
        // As the game searches: the showcase's "csb/suit.csb" lies under "res-normal".
        engine::FileUtils::getInstance()->setSearchPaths({"res-normal"});
    }
    void TearDown() override {
        ShippedScreenTest::TearDown();
        // Reads the shipped suit tables again, so that later tests do not meet the fixture's suits
        // in the shared manager.
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
        NoviceGuideManager::getInstance()->resetForTesting();
    }

    // Sets exact counts: updateCounts takes a difference, so going from 1 owned to 0 passes -1.
    // Ids not named in the map keep their counts from earlier in the test.
    static void own(const std::map<int, int>& counts) {
        for (const auto& [id, count] : counts) {
            Prop* prop = PropManager::getInstance()->getPropConfig(id);
            prop->updateCounts(count - prop->getCounts());
        }
    }
    static int owned(int id) { return PropManager::getInstance()->getPropConfig(id)->getCounts(); }
    static int gold() { return Gold::getInstance()->getGold(); }
    static int diamonds() { return Diamond::getInstance()->getDiamond(); }

    // A kind of 0 leaves the first part to the popup. The callback counts the closes, which lets a
    // test tell the popup's own close from that of a layer above it.
    DesignLayer* open(SORT kind = static_cast<SORT>(0), int suitId = kSuit) {
        popup = DesignLayer::show(scene, suitId, kind, [this] { ++closes; });
        step();
        // The guide's steps 55 and 56 cover the popup while 109014 is missing.
        if (!keepGuide)
            if (engine::Node* overlay = childOf<NoviceGuideLayer>(popup)) overlay->removeFromParent();
        return popup;
    }
    engine::Node* node(const std::string& name) const { return popup->getRootNode()->findByName(name); }
    // Materials count from 1, as the cell tags do.
    engine::Node* cell(int i) const {
        return popup->getMaterialGrid()->getContent()->getChildByTag(ItemView::kCellTagBase + i);
    }
    bool makeEnabled() const { return dynamic_cast<engine::ui::Button*>(node("btn_make"))->isEnabled(); }
    // Calls the handler directly, so the press arrives even when the button is disabled; a real
    // touch would not get that far.
    void pressMake() { popup->onButtonClick(node("btn_make"), engine::ui::Widget::TouchEventType::ENDED); }
    // Searches the strip alone, since the part names could also stand for nodes elsewhere in the
    // layout.
    engine::ui::CheckBox* box(const std::string& part) const {
        return dynamic_cast<engine::ui::CheckBox*>(popup->getStrip()->findByName(part));
    }
    // Closes every obtained popup in turn until the sequence is over.
    void dismissObtained() {
        // The limit of ten rounds ends the loop even if a popup never goes away, so the test fails
        // at its next check and does not hang.
        for (int i = 0; i < 10 && childOf<PropsPopupOneByOne>(scene); ++i) {
            run(1.0f);
            engine::InputInjector::tap(engine::Vec2(320, 480));
            run(1.0f);
        }
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        // Direct children only, the first match wins, and null means none. Tests use it both to
        // find a layer and to show that it is absent.
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    DesignLayer* popup = nullptr;
    int closes = 0;
    // Set by the guide tests before they open the popup, to leave the guide's overlay in place.
    bool keepGuide = false;
};

// The part shown at the start is marked by the background behind its box, fully opaque against 0
// for the others, and not by a tick. Kind 0 leads to the earrings, the suit's first part.
TEST_F(DesignLayerTest, OpensAtTheGivenKindOrTheSuitsFirstAndHighlightsItInTheStrip) {
    struct Case {
        SORT kind;
        const char* shown;
    } cases[] = {{static_cast<SORT>(0), "earrings"}, {SORT_TOP, "top"}, {SORT_SHOES, "shoes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        open(c.kind);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), DesignLayer::kZOrder);
        EXPECT_EQ(popup->getPartName(), c.shown);
        for (const char* part : {"earrings", "top", "shoes"}) {
            ASSERT_NE(box(part), nullptr) << part;
            EXPECT_FALSE(box(part)->isSelected()) << "no box starts ticked";
            EXPECT_EQ(box(part)->getParent()->getOpacity(), std::string(part) == c.shown ? 255 : 0) << part;
        }
        popup->removeFromParent();
        step();
    }
    open();
    const float width = box("earrings")->getParent()->getContentSize().width;
    // The shoes are the third part, so their background stands at three widths: its position is
    // its right end.
    EXPECT_FLOAT_EQ(box("shoes")->getParent()->getPosition().x, 3 * width) << "each background ends a width on";
    EXPECT_FLOAT_EQ(node("Panel_ScrollView")->getContentSize().height, 210) << "100 taller than the layout's 110";
}

TEST_F(DesignLayerTest, ATappedPartShowsItsRecipeAndTicksOnlyItsBox) {
    open();
    ASSERT_TRUE(tap("top"));
    EXPECT_EQ(popup->getPartName(), "top");
    // The tap changes the target as well as the look; the make button works on this part from here
    // on.
    EXPECT_EQ(popup->getTargetPartId(), kBothPart);
    EXPECT_TRUE(box("top")->isSelected());
    EXPECT_EQ(box("top")->getParent()->getOpacity(), 255);
    EXPECT_EQ(box("earrings")->getParent()->getOpacity(), 0);
    // The material list has to change with the part: the top needs 101004, while the earrings
    // started with 105001.
    EXPECT_EQ(text(cell(1), "txt_name"), PropManager::getInstance()->getPropConfig(101004)->getName());
    // A check box turns its tick off at a second tap, so the popup has to put it back for the part
    // that is still shown.
    ASSERT_TRUE(tap("top"));
    EXPECT_TRUE(box("top")->isSelected()) << "the part shown stays ticked";
}

TEST_F(DesignLayerTest, MaterialCellsFollowTheRecipesColumnsAndEnableMakingOnlyWhenAllSuffice) {
    struct Case {
        // Owned counts in the order of kGoldMaterials, which need 3, 1 and 3.
        std::vector<int> owned;
        std::vector<bool> ok;
        bool enabled;
    } cases[] = {
        {{3, 1, 3}, {true, true, true}, true},
        {{5, 2, 9}, {true, true, true}, true},
        {{2, 1, 3}, {false, true, true}, false},
        {{3, 1, 0}, {true, true, false}, false},
    };
    for (const Case& c : cases) {
        own({{kGoldMaterials[0], c.owned[0]}, {kGoldMaterials[1], c.owned[1]}, {kGoldMaterials[2], c.owned[2]}});
        open();
        const int needed[] = {3, 1, 3};
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(cell(i), nullptr);
            EXPECT_EQ(cell(i)->getName(), std::to_string(kGoldMaterials[i - 1])) << "numbered in column order";
            // Shows owned over needed, for example "2/3" in the third row. More than needed is not
            // cut down: the second row shows "5/3".
            EXPECT_EQ(text(cell(i), "Text"), std::to_string(c.owned[i - 1]) + "/" + std::to_string(needed[i - 1]));
            // The mark belongs to one material, while the button below needs them all: in the
            // third row two marks show and making stays disabled.
            EXPECT_EQ(cell(i)->findByName("ok_1")->isVisible(), c.ok[i - 1]);
        }
        EXPECT_EQ(makeEnabled(), c.enabled);
        popup->removeFromParent();
        step();
    }
}

// Making asks for the full count but takes at most one less than is owned: of 3 needed it takes 2
// from 3, none from a single copy that is all the recipe needs, and 3 from 5.
TEST_F(DesignLayerTest, MakingNeverTakesALastCopyAndStoresEverythingInOneCommit) {
    own({{105001, 3}, {101002, 1}, {103001, 5}});
    const int goldBefore = gold();
    open();
    EXPECT_EQ(text(node("btn_make"), "Text_nb"), "200");
    EXPECT_TRUE(node("gold")->isVisible());
    EXPECT_FALSE(node("diamond")->isVisible());
    // Read after the popup is open, so just the commits of the making itself are counted.
    const int commits = engine::UserDefault::getInstance()->commitCount();
    pressMake();
    EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), commits + 1) << "materials, gold and part together";
    EXPECT_EQ(owned(105001), 1) << "3 of 3: one copy stays";
    EXPECT_EQ(owned(101002), 1) << "1 of 1: none taken";
    EXPECT_EQ(owned(103001), 2) << "5 of 3: three taken";
    EXPECT_EQ(owned(kGoldPart), 1);
    EXPECT_EQ(gold(), goldBefore - 200);
    ASSERT_NE(childOf<PropsPopupOneByOne>(scene), nullptr);

    // The finished state is checked once the popups for the new part are gone.
    dismissObtained();
    EXPECT_TRUE(node("make_finish")->isVisible());
    EXPECT_FALSE(node("btn_make")->isVisible());
    EXPECT_NE(box("earrings")->getChildByName("finish"), nullptr);
    // The recipe stays on show after the making, with the one copy left of 105001 against the 3
    // needed.
    EXPECT_EQ(text(cell(1), "Text"), "1/3");
}

TEST_F(DesignLayerTest, ADoubleTapOnMakeMakesOnce) {
    // Twice the recipe, so after the first making 3, 1 and 3 copies are left, enough for another.
    // The second tap therefore has to be stopped by something other than missing materials.
    own({{105001, 6}, {101002, 2}, {103001, 6}});
    const int goldBefore = gold();
    open();
    ASSERT_TRUE(tap("btn_make"));
    ASSERT_TRUE(tap("btn_make"));
    EXPECT_EQ(owned(105001), 3);
    EXPECT_EQ(owned(kGoldPart), 1);
    EXPECT_EQ(gold(), goldBefore - 200);
}

TEST_F(DesignLayerTest, EachPriceIsChargedInItsOwnCurrency) {
    struct Case {
        SORT kind;
        int part;
        int gold;
        int diamonds;
    } cases[] = {{SORT_TOP, kBothPart, 300, 20}, {SORT_SHOES, kDiamondPart, 0, 40}};
    // Enough for both rows, which together cost 300 gold and 60 diamonds.
    Gold::getInstance()->setGold(1000);
    Diamond::getInstance()->setDiamond(100);
    own({{101004, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const int goldBefore = gold();
        const int diamondsBefore = diamonds();
        open(c.kind);
        EXPECT_EQ(node("gold")->isVisible(), c.gold > 0);
        EXPECT_TRUE(node("diamond")->isVisible());
        // The label shows the gold price where there is one, 300 for the top with its diamond icon
        // beside it, and the diamond price of 40 for the shoes, which cost no gold.
        EXPECT_EQ(text(node("btn_make"), "Text_nb"), std::to_string(c.gold > 0 ? c.gold : c.diamonds));
        pressMake();
        EXPECT_EQ(owned(c.part), 1);
        EXPECT_EQ(gold(), goldBefore - c.gold);
        EXPECT_EQ(diamonds(), diamondsBefore - c.diamonds);
        dismissObtained();
        popup->removeFromParent();
        step();
        // A making takes one of the two copies of 101004, so the count is put back for the next
        // row.
        own({{101004, 2}});
    }
}

// Every row is one short of a price: 199 of 200 gold, 299 of 300 gold, 19 of 20 diamonds and 39 of
// 40. The top costs both currencies, so its third row has gold enough and must be refused before
// that gold is taken.
TEST_F(DesignLayerTest, AShortBalanceIsRefusedAndChangesNothing) {
    struct Case {
        SORT kind;
        int gold;
        int diamonds;
        const char* tip;
    } cases[] = {
        {static_cast<SORT>(0), 199, 100, "金币不足"},
        {SORT_TOP, 299, 100, "金币不足"},
        {SORT_TOP, 1000, 19, "钻石不足"},
        {SORT_SHOES, 1000, 39, "钻石不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // All the materials suffice in each row, so the balance alone can be the reason for the
        // refusal.
        own({{105001, 3}, {101002, 1}, {103001, 3}, {101004, 2}});
        Gold::getInstance()->setGold(c.gold);
        Diamond::getInstance()->setDiamond(c.diamonds);
        open(c.kind);
        const int commits = engine::UserDefault::getInstance()->commitCount();
        pressMake();
        EXPECT_EQ(tipText(), c.tip);
        // A refusal must not write at all, not even values that have not changed.
        EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), commits);
        EXPECT_EQ(owned(popup->getTargetPartId()), 0);
        EXPECT_EQ(owned(105001), 3);
        EXPECT_EQ(owned(101004), 2);
        EXPECT_EQ(gold(), c.gold);
        EXPECT_EQ(diamonds(), c.diamonds);
        EXPECT_EQ(childOf<PropsPopupOneByOne>(scene), nullptr);
        popup->removeFromParent();
        // Long enough for the tip to go, so the next row reads its own.
        run(3.0f);
    }
}

TEST_F(DesignLayerTest, APressWithoutEnoughMaterialsOrOfAnOwnedPartMakesNothing) {
    // The guide presses "btn_make" whatever the button shows.
    own({{105001, 2}, {101002, 1}, {103001, 3}});
    open();
    const int commits = engine::UserDefault::getInstance()->commitCount();
    // One copy of 105001 is missing and the button is disabled, so the handler has to check the
    // materials again itself.
    pressMake();
    EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), commits);
    EXPECT_EQ(owned(kGoldPart), 0);
    popup->removeFromParent();

    // The other two materials still have the counts set above, so the recipe is complete and just
    // the owned part stands in the way of a second one.
    own({{105001, 3}, {kGoldPart, 1}});
    open();
    pressMake();
    EXPECT_EQ(owned(105001), 3);
    EXPECT_EQ(owned(kGoldPart), 1);
}

TEST_F(DesignLayerTest, AMaterialTapOpensItsWaysAndTheirCloseRefreshesTheCounts) {
    own({{105001, 1}});
    open();
    engine::Node* first = cell(1);
    // A cell stands at its centre.
    engine::InputInjector::tap(first->getParent()->convertToWorldSpace(first->getPosition()));
    run(0.1f);
    auto* ways = childOf<PopDetailsWayLayer>(scene);
    ASSERT_NE(ways, nullptr);
    // The count changes while the ways are open; the popup behind them reads it again when they
    // close.
    own({{105001, 3}});
    ways->close();
    // No frame passes between the close and this check, so the counts are refreshed within the
    // close.
    EXPECT_EQ(text(cell(1), "Text"), "3/3");
}

TEST_F(DesignLayerTest, BackRunsTheCallbackAtOnceAndRemovesThePopupLater) {
    open();
    EXPECT_FALSE(popup->onBackKeyDown()) << "the key goes on below";
    // Keeps the popup alive after the scene has let go of it, so that its parent can still be
    // asked for at the end.
    engine::RefPtr<DesignLayer> held(popup);
    ASSERT_TRUE(tap("btn_back"));
    EXPECT_EQ(closes, 1);
    // The callback has run but the popup is still on the scene; it leaves within the next 0.6
    // seconds. A caller's callback must therefore not count on the popup being gone.
    EXPECT_EQ(popup->getParent(), scene);
    run(0.6f);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(DesignLayerTest, TheSuitButtonShowsThisSuitsShowcaseAboveThePopup) {
    open();
    ASSERT_TRUE(tap("btn_suit"));
    run(0.5f);
    SuitLayer* showcase = childOf<SuitLayer>(popup->getUILayer());
    ASSERT_NE(showcase, nullptr);
    // The popup and the showcase both have a button of this name; the tap must reach the
    // showcase's and close that layer alone.
    ASSERT_TRUE(tap("btn_back"));
    run(1.0f);
    EXPECT_EQ(childOf<SuitLayer>(popup->getUILayer()), nullptr) << "the showcase's own back button is on top";
    EXPECT_EQ(popup->getParent(), scene);
    // The popup's own callback has not run, so the back button below was not pressed along with
    // it.
    EXPECT_EQ(closes, 0);
}

// The guide on the shipped tables: suit 201009 makes 109014 from three 109004.
class DesignGuideTest : public DesignLayerTest {
protected:
    void SetUp() override {
        // The base loads the fixture's suit tables, so the shipped ones have to be read after it
        // and not before.
        DesignLayerTest::SetUp();
        keepGuide = true;
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
    }
    NoviceGuideLayer* overlayOn(engine::Node* parent) const { return childOf<NoviceGuideLayer>(parent); }
};

// Finishing steps 55 and 56 does not keep them from starting at the second entry; owning part
// 109014 does.
TEST_F(DesignGuideTest, StepsFiftyFiveAndFiftySixStartOnEveryEntryWhilePart109014IsMissing) {
    for (int entry = 0; entry < 2; ++entry) {
        open(static_cast<SORT>(0), 201009);
        NoviceGuideLayer* overlay = overlayOn(popup);
        ASSERT_NE(overlay, nullptr) << "entry " << entry;
        EXPECT_EQ(overlay->getCurrentGuide()->getId(), 55);
        finishGuide({55, 56});
        popup->removeFromParent();
        step();
    }
    own({{109014, 1}});
    open(static_cast<SORT>(0), 201009);
    EXPECT_EQ(overlayOn(popup), nullptr);
}

// Walks from the popup to the ways of the material and back, once with a copy too few and once
// with enough. Both walks reach step 57, but step 58, which makes the part, starts just when three
// copies of 109004 are owned.
TEST_F(DesignGuideTest, TheWalkFindsTheWaysRowAndMakesThePartWithThreeCopies) {
    struct Case {
        int copies;
        bool makeStep;
    } cases[] = {{2, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        // The part itself has to be missing, or the guide would not start at all.
        own({{109004, c.copies}, {109014, 0}});
        open(static_cast<SORT>(0), 201009);
        // Steps 55 and 56 done: their overlay goes and the post follows.
        overlayOn(popup)->removeFromParent();
        postGuide(56);
        auto* ways = childOf<PopDetailsWayLayer>(scene);
        ASSERT_NE(ways, nullptr) << "step 56 opens the ways of 109004";
        // The guide on the ways layer is looked for after one more frame.
        step();
        NoviceGuideLayer* wayGuide = overlayOn(ways);
        ASSERT_NE(wayGuide, nullptr);
        ASSERT_EQ(wayGuide->getCurrentGuide()->getId(), 57);
        // The step points at the first row's go button, whatever the row names it.
        engine::Node* row = ways->getRootNode()->findByName("customs1");
        engine::Node* target = wayGuide->getTargetNode();
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->getParent(), nullptr);
        // The target lies inside the button and the button inside the row, so the row is the
        // target's grandparent.
        EXPECT_EQ(target->getParent()->getParent(), row);
        EXPECT_EQ(target->getParent()->getName(), "btn_pk");
        run(0.5f);
        ASSERT_TRUE(tap("btn_pk"));
        run(0.5f);
        NoviceGuideLayer* makeGuide = overlayOn(popup);
        // One comparison for both rows: with two copies there may be no overlay, or one at another
        // step, but not step 58.
        ASSERT_EQ(makeGuide != nullptr && makeGuide->getCurrentGuide()->getId() == 58, c.makeStep);
        if (c.makeStep) {
            postGuide(58);
            EXPECT_EQ(owned(109014), 1);
            // All three copies were needed and two were taken, as making leaves the last one.
            EXPECT_EQ(owned(109004), 1);
        }
        // Clears the popup and whatever the walk has opened on the scene in one go; the next row
        // opens a new popup.
        scene->removeAllChildren();
        step();
        // Sets the guide back, so that the second walk starts from the same state as the first.
        NoviceGuideManager::getInstance()->resetForTesting();
    }
}

}  // namespace
