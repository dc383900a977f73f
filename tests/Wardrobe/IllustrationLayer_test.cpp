// The collection book on the shipped layouts and clothes with the collection
// fixture's suits: the suit map's kinds, the clothes map's tabs and listing,
// the details popup's refill, the showcase it opens and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Wardrobe/IllustrationLayer.h"
#include "Wardrobe/SuitLayer.h"
#include "platform/input/InputInjector.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "Wardrobe/CollectionFixture.h"

namespace {

// The helpers below read through book, so open() has to succeed before they are called; that is
// why the tests assert on its result first. The close callback only adds to closes, which lets a
// test tell a closed book from one that merely lost its screen.
class IllustrationLayerTest : public testsupport::CollectionTest {
protected:
    IllustrationLayer* open(Illustration map = ILLUSTRATION_SUIT) {
        book = IllustrationLayer::show(scene, map, [this] { ++closes; });
        step();
        return book;
    }
    engine::Node* node(const std::string& name) const { return book->getRootNode()->findByName(name); }
    bool visible(const std::string& name) const { return node(name)->isVisible(); }
    // Each map button carries a child named pic that is visible while its map is the one shown.
    // The button name must exist in the layout, since neither lookup is checked for null.
    bool marked(const std::string& button) const { return node(button)->findByName("pic")->isVisible(); }
    engine::ui::CheckBox* box(const std::string& name) const {
        return dynamic_cast<engine::ui::CheckBox*>(node(name));
    }
    // A tab tapped the way the check box reports it.
    void tick(const std::string& name) {
        engine::ui::CheckBox* b = box(name);
        ASSERT_NE(b, nullptr) << name;
        // The handler is called directly, so the box has to be flipped by hand first, and the
        // event matches the new state. Ticking a box that is already selected therefore reports
        // UNSELECTED.
        b->setSelected(!b->isSelected());
        book->onCheckBoxClick(b, b->isSelected() ? engine::ui::CheckBox::EventType::SELECTED
                                                 : engine::ui::CheckBox::EventType::UNSELECTED);
    }
    void press(const std::string& name) {
        book->onButtonClick(node(name), engine::ui::Widget::TouchEventType::ENDED);
    }
    // Cells are tagged from one: cell i shows entry i - 1 of the list. A cell that was not built
    // comes back as null, which the tests use to check where a grid ends.
    engine::Node* cell(ItemView* grid, int i) const { return grid->getContent()->getChildByTag(ItemView::kCellTagBase + i); }
    void tapCell(ItemView* grid, int i) {
        engine::Node* c = cell(grid, i);
        // A node's position is relative to its parent, so the parent does the conversion to the
        // world point. Unlike press() and tick(), this sends a real tap through the input path.
        engine::InputInjector::tap(c->getParent()->convertToWorldSpace(c->getPosition()));
        step();
    }
    std::string share() const { return text(node("Panel_1"), "text_precent"); }
    float bar() const { return dynamic_cast<engine::ui::LoadingBar*>(node("LoadingBar"))->getPercent(); }
    // Each kind is kept once and the result is sorted, so a comparison checks which kinds are
    // listed and not the order of the items.
    std::vector<int> listedKinds() const {
        std::vector<int> kinds;
        for (Prop* item : book->getListedItems())
            if (std::find(kinds.begin(), kinds.end(), item->getSort()) == kinds.end()) kinds.push_back(item->getSort());
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    // The listed items and the share that the tab's kinds give.
    static PropList itemsOf(const std::string& tab) {
        // Built from the prop manager and not from the book's own list, so it serves as the
        // reference order for what the book shows.
        PropList list;
        PropManager::getInstance()->getPropsByRarity(list, IllustrationLayer::kindsOfTab(tab));
        return list;
    }

    IllustrationLayer* book = nullptr;
    int closes = 0;
};

TEST_F(IllustrationLayerTest, OpensOnTheSuitMapWithACellPerKind) {
    // These three items complete the one suit of kind 2 and both suits of kind 3 but neither suit
    // of kind 1, which gives the counts 1/1, 2/2 and 0/2 below.
    own({{101003, 1}, {101004, 1}, {101001, 1}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(book->getParent(), scene);
    // This is ten below the largest 32-bit int, which leaves only ten z-orders above the book.
    EXPECT_EQ(book->getLocalZOrder(), 2147483637);
    EXPECT_EQ(book->getMapShown(), ILLUSTRATION_SUIT);
    EXPECT_TRUE(marked("btn_suit_map"));
    EXPECT_FALSE(marked("btn_clothes_map"));
    for (const char* hidden : {"Panel_1", "ScrollView", "ScrollView_1"}) EXPECT_FALSE(visible(hidden)) << hidden;
    ASSERT_NE(book->getSuitGrid(), nullptr);
    // The clothes grid does not exist yet when the book has opened on the suit map.
    EXPECT_EQ(book->getClothesGrid(), nullptr);
    ASSERT_EQ(SuitManager::getInstance()->getSuitKindNum(), 3);
    // With three kinds the last cell is number 3, so a fourth would be a surplus one.
    EXPECT_EQ(cell(book->getSuitGrid(), 4), nullptr);
    const struct {
        int kind;
        const char* count;
        bool complete;
        const char* woman;
    } kinds[] = {{1, "0/2", false, "suit/kind_1.png"}, {2, "1/1", true, "suit/kind_2.png"},
                 {3, "2/2", true, "suit/kind_3.png"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        engine::Node* c = cell(book->getSuitGrid(), k.kind);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(text(c, "Text_1"), k.count);
        // Text_2 and Text_4 exclude each other: the first stands on a complete kind, the second on
        // an incomplete one.
        EXPECT_EQ(c->findByName("Text_2")->isVisible(), k.complete);
        EXPECT_EQ(c->findByName("Text_4")->isVisible(), !k.complete);
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(c->findByName("woman"))->getFileName(), k.woman);
        EXPECT_NE(text(c, "suit_name"), "");
    }
}

TEST_F(IllustrationLayerTest, ASuitCellOpensTheShowcaseOfItsKindOnTheRunningScene) {
    ASSERT_NE(open(), nullptr);
    // Every tapCell() in these tests comes after this wait, while tests that call the handlers
    // directly go without it.
    run(0.6f);
    tapCell(book->getSuitGrid(), 1);
    SuitLayer* showcase = onScene<SuitLayer>();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->getCurrentSuitId(), kGoldSuit);
    EXPECT_TRUE(showcase->getRootNode()->findByName("Reverse_key")->isVisible());  // two suits of kind 1
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    // Closing the showcase leaves the book.
    showcase->close();
    EXPECT_EQ(book->getParent(), scene);
}

TEST_F(IllustrationLayerTest, TheClothesMapListsOwnedItemsFirstWithTheirShare) {
    const PropList all = itemsOf("all");
    ASSERT_EQ(all.size(), 8u);
    // Three owned of the tab's items: the last, the fifth and the second of the rarity order.
    const std::vector<int> owned = {all.at(all.size() - 1)->getId(), all.at(4)->getId(), all.at(1)->getId()};
    // The second item is owned twice, yet the share further down stays at 3/8, because it counts
    // different items and not copies.
    own({{owned[0], 1}, {owned[1], 2}, {owned[2], 1}});
    ASSERT_NE(open(), nullptr);
    press("btn_clothes_map");
    EXPECT_EQ(book->getMapShown(), ILLUSTRATION_CLOTHES);
    EXPECT_TRUE(marked("btn_clothes_map"));
    EXPECT_FALSE(marked("btn_suit_map"));
    EXPECT_TRUE(visible("Panel_1"));
    EXPECT_TRUE(visible("ScrollView"));
    EXPECT_FALSE(visible("ScrollView_1"));
    EXPECT_FALSE(book->getSuitGrid()->isVisible());
    // The tab covers eight kinds, but the fixture has items of only five of them.
    EXPECT_EQ(listedKinds(), (std::vector<int>{101, 102, 104, 105, 107}));  // the fixture's main kinds
    const PropList& listed = book->getListedItems();
    ASSERT_EQ(listed.size(), all.size());
    // Owned first, each group in the rarity order.
    EXPECT_EQ(listed.at(0)->getId(), owned[2]);
    EXPECT_EQ(listed.at(1)->getId(), owned[1]);
    EXPECT_EQ(listed.at(2)->getId(), owned[0]);
    EXPECT_EQ(listed.at(3)->getId(), all.at(0)->getId());
    EXPECT_EQ(share(), "37.5%(3/8)");
    engine::Node* first = cell(book->getClothesGrid(), 1);
    EXPECT_FALSE(first->findByName("lock")->isVisible());
    EXPECT_FALSE(first->findByName("had")->isVisible());
    EXPECT_TRUE(cell(book->getClothesGrid(), 4)->findByName("lock")->isVisible());
    EXPECT_EQ(text(first, "name"), listed.at(0)->getName());
}

TEST_F(IllustrationLayerTest, ThreeOfEightReadThirtySevenPointFive) {
    // Of these four, 108001 is headwear, so "all" counts three of its eight items: 3 / 8 = 37.5%.
    // The three copies of 107001 count once.
    own({{101004, 1}, {104001, 1}, {107001, 3}, {108001, 1}});  // the headwear is not in "all"
    ASSERT_NE(open(ILLUSTRATION_CLOTHES), nullptr);
    EXPECT_EQ(share(), "37.5%(3/8)");
    EXPECT_FLOAT_EQ(bar(), 37.5f);
    // This switches to the ornament row, which starts on all_ornament. That tab has two items here
    // and 108001 is the owned one, hence 1/2.
    tick("ornament");
    EXPECT_EQ(share(), "50.0%(1/2)");
}

// The lookup is static and needs neither a scene nor a book. The ornament entry only switches
// rows, so it has no kinds of its own, and an unknown name gives the same empty list instead of
// failing.
TEST(IllustrationTabs, EachTabListsItsKinds) {
    const struct {
        const char* tab;
        std::vector<SORT> kinds;
    } tabs[] = {
        {"all", {SORT_HAIR, SORT_DRESS, SORT_COAT, SORT_TOP, SORT_BOTTOMS, SORT_SOCKS, SORT_SHOES, SORT_BAG}},
        {"all_ornament", {SORT_HEADWEAR, SORT_EARRINGS, SORT_NECKLACE, SORT_BRACELET, SORT_MAKEUP}},
        {"ornament", {}},
        {"shoes", {SORT_SHOES}},
        {"makeup", {SORT_MAKEUP}},
        {"bag", {SORT_BAG}},
        {"no_such_tab", {}},
    };
    for (const auto& t : tabs) EXPECT_EQ(IllustrationLayer::kindsOfTab(t.tab), t.kinds) << t.tab;
}

TEST_F(IllustrationLayerTest, EachTabRowRemembersItsTab) {
    ASSERT_NE(open(ILLUSTRATION_CLOTHES), nullptr);
    // The order of the steps matters, as each starts from the state the last one left. Going back
    // returns to shoes, and the second visit to the ornament row returns to earrings, not to
    // all_ornament.
    const struct {
        const char* tab;
        bool ornament;
        const char* selected;
        std::vector<int> kinds;
    } steps[] = {
        {"shoes", false, "shoes", {107}},
        {"ornament", true, "all_ornament", {108, 109}},
        {"earrings", true, "earrings", {109}},
        {"back", false, "shoes", {107}},
        {"ornament", true, "earrings", {109}},
        {"back", false, "shoes", {107}},
        {"all", false, "all", {101, 102, 104, 105, 107}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tab);
        tick(s.tab);
        EXPECT_EQ(book->isOrnamentMode(), s.ornament);
        EXPECT_EQ(visible("ScrollView"), !s.ornament);
        EXPECT_EQ(visible("ScrollView_1"), s.ornament);
        EXPECT_TRUE(box(s.selected)->isSelected());
        EXPECT_EQ(listedKinds(), s.kinds);
    }
    EXPECT_FALSE(box("shoes")->isSelected());  // one tab ticked at a time
    EXPECT_EQ(book->getMainTab(), "all");
    // The ornament row keeps its choice even while the main row is showing.
    EXPECT_EQ(book->getOrnamentTab(), "earrings");
}

TEST_F(IllustrationLayerTest, AnEmptyTabLeavesTheMapAsItWas) {
    own({{101001, 1}});
    ASSERT_NE(open(ILLUSTRATION_CLOTHES), nullptr);
    tick("hair");
    const size_t listed = book->getListedItems().size();
    const std::string before = share();
    ASSERT_EQ(listed, 4u);
    ASSERT_EQ(before, "25.0%(1/4)");
    // The case depends on the fixture having no bag, so that is checked before the tab is tapped.
    ASSERT_TRUE(itemsOf("bag").empty());
    tick("bag");
    // The choice itself does change; only the list, the share and the cells stay those of the hair
    // tab.
    EXPECT_EQ(book->getMainTab(), "bag");
    EXPECT_TRUE(box("bag")->isSelected());
    EXPECT_EQ(book->getListedItems().size(), listed);
    EXPECT_EQ(share(), before);
    // Cell numbers start at one, so the list size is the number of the last hair cell.
    EXPECT_NE(cell(book->getClothesGrid(), static_cast<int>(listed)), nullptr);
}

TEST_F(IllustrationLayerTest, ClosingTheDetailsShowsNewCountsInPlace) {
    ASSERT_NE(open(ILLUSTRATION_CLOTHES), nullptr);
    tick("hair");
    const std::string before = share();
    const int firstId = book->getListedItems().at(0)->getId();
    const int thirdId = book->getListedItems().at(2)->getId();
    run(0.6f);
    tapCell(book->getClothesGrid(), 3);
    PopDetailsWayLayer* details = onScene<PopDetailsWayLayer>();
    ASSERT_NE(details, nullptr);
    // Obtained while the details show (a farmed stage, a purchase).
    ASSERT_TRUE(PropManager::getInstance()->getPropConfig(thirdId)->updateCounts(1));
    details->close();
    step();
    // Closing the details refreshes the cell but does not list the tab again: the lock goes, while
    // the order and the share remain those of the last listing.
    EXPECT_FALSE(cell(book->getClothesGrid(), 3)->findByName("lock")->isVisible());
    EXPECT_EQ(book->getListedItems().at(0)->getId(), firstId);
    EXPECT_EQ(book->getListedItems().at(2)->getId(), thirdId);
    EXPECT_EQ(share(), before);
    // The box was already selected, so this tap reports UNSELECTED, and the book must still list
    // the tab again. The third item then moves to the front as an owned one.
    tick("hair");  // chosen again: owned first, and counted
    EXPECT_EQ(book->getListedItems().at(0)->getId(), thirdId);
    EXPECT_NE(share(), before);
}

TEST_F(IllustrationLayerTest, TheBackKeyClosesNeitherTheBookNorItsShowcase) {
    ASSERT_NE(open(), nullptr);
    run(0.6f);
    EXPECT_EQ(effectsPlayed("sounds/ui/dang.mp3"), 1u);
    tapCell(book->getSuitGrid(), 1);
    // The key is sent while the showcase lies over the book, so both have the chance to react to
    // it.
    KeypadDispatchCenter::getInstance()->keyBackClicked();
    step();
    EXPECT_EQ(book->getParent(), scene);
    EXPECT_NE(onScene<SuitLayer>(), nullptr);
    EXPECT_EQ(closes, 0);

    // Closing takes the book off the scene, which could free it. This extra reference keeps it
    // alive so that its parent can still be read afterwards.
    engine::RefPtr<IllustrationLayer> kept(book);
    book->onButtonClick(book->getUILayer()->findByName("btn_back"), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(IllustrationLayerTest, NoBookWithoutItsLayout) {
    // The new root holds no layout, so the book cannot be built. show() must then return null and
    // leave nothing half made on the scene.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir() + "nowhere/");
    EXPECT_EQ(IllustrationLayer::show(scene, ILLUSTRATION_SUIT, {}), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
