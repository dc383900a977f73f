/*
 * Opens the card list with hand-made groups of props and checks the rows it builds, the owned
 * marks and the ways it closes. Each test fills a title map, opens the list on the stage node and
 * lets one step pass before it looks. The grid is read as one flat run of nodes, a title followed
 * by its cells, so the tests address rows by index. Tests that close the list hold a reference
 * first, because closing takes it off its parent.
 */
#include "WishCards/CardListLayer.h"

#include <gtest/gtest.h>

#include "CardScreenFixture.h"
#include "Items/ItemView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

using wishtest::CardScreenTest;
using Ids = std::vector<int>;

class CardListLayerTest : public CardScreenTest {
protected:
    // Keeps the order of the ids and any repeats, so a test can put the same prop into a group
    // twice.
    static PropList props(const Ids& ids) {
        PropList out;
        for (int id : ids) out.pushBack(PropManager::getInstance()->getPropConfig(id));
        return out;
    }
    CardListLayer* open(const CardTitleMap& titles) {
        CardListLayer* list = CardListLayer::show(stageNode(), titles, [this] { ++callbacks; });
        step();
        return list;
    }
    // The grid's rows in layout order: each title row's text, or the names of a cell.
    static std::vector<engine::Node*> gridChildren(CardListLayer* list) {
        std::vector<engine::Node*> out;
        // A list without a grid counts as one without rows, so the empty pool test accepts either
        // form.
        if (!list->getGrid()) return out;
        for (engine::Node* child : list->getGrid()->getScrollView()->getInnerContainer()->getChildren()) out.push_back(child);
        return out;
    }
    static std::string textIn(engine::Node* node, const char* name) {
        auto* text = dynamic_cast<engine::ui::Text*>(node->findByName(name));
        return text ? text->getString() : "<none>";
    }
    int callbacks = 0;
};

TEST_F(CardListLayerTest, GroupsShowTheirTitlesAndPropsInPoolOrderFourToARow) {
    CardTitleMap titles;
    // 101020 stands here twice and both copies get a cell: the count is 5, not 4.
    titles.insert("普通", props({101017, 101020, 102010, 101020, 102011}));
    titles.insert("玫瑰约会", props({101019}));
    CardListLayer* list = open(titles);
    ASSERT_NE(list->getGrid(), nullptr);
    EXPECT_EQ(list->getCounts(), (std::vector<int>{5, 1}));
    const std::vector<engine::Node*> nodes = gridChildren(list);
    ASSERT_EQ(nodes.size(), 8u);  // title, five cells, title, one cell
    // A title of two characters is spread out with two spaces in the middle, and both kinds of
    // title get two in front. The four-character name further down gets only those in front.
    EXPECT_EQ(textIn(nodes[0], "title"), "  普  通");
    EXPECT_EQ(textIn(nodes[6], "title"), "  玫瑰约会") << "a suit name stays as it is";
    EXPECT_EQ(textIn(nodes[1], "txt_name"), PropManager::getInstance()->getPropConfig(101017)->getName());
    EXPECT_EQ(textIn(nodes[7], "txt_name"), PropManager::getInstance()->getPropConfig(101019)->getName())
        << "the second group's first cell follows the first group's last prop";
    // Five props take two rows: the fifth starts the second row below the first four.
    EXPECT_EQ(nodes[1]->getPosition().y, nodes[4]->getPosition().y);
    EXPECT_LT(nodes[5]->getPosition().y, nodes[4]->getPosition().y);
    // The fifth cell is back in the first column, below the first cell, so the row breaks after
    // four.
    EXPECT_EQ(nodes[5]->getPosition().x, nodes[1]->getPosition().x);
}

TEST_F(CardListLayerTest, TheOwnedMarkShowsForOwnedPropsAsTheyWereWhenItOpened) {
    // The prop is given before the list opens, since the mark shows what was owned at that moment.
    // 101023 is never given and serves as the counterpart.
    PropManager::getInstance()->updatePropCount(101019, 1);
    CardTitleMap titles;
    titles.insert("稀有", props({101019, 101023}));
    CardListLayer* list = open(titles);
    const std::vector<engine::Node*> nodes = gridChildren(list);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_TRUE(nodes[1]->findByName("feature")->isVisible());
    EXPECT_FALSE(nodes[2]->findByName("feature")->isVisible());
    EXPECT_EQ(textIn(nodes[0], "title"), "  稀  有");
}

TEST_F(CardListLayerTest, AnEmptyPoolGivesAListWithoutRows) {
    CardListLayer* list = open(CardTitleMap());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(gridChildren(list).empty());
}

TEST_F(CardListLayerTest, ATouchThatOnlyBeginsOnTheBackgroundClosesItAndTheContentDoesNot) {
    CardTitleMap titles;
    titles.insert("星耀", props({101018}));
    CardListLayer* list = open(titles);
    engine::RefPtr<CardListLayer> held(list);
    // A full touch in the middle of the content comes first and must leave the list open;
    // otherwise the next touch would prove nothing.
    const engine::Vec2 content = engine::InputInjector::centreOf(list->findByName("congratulations_get"));
    engine::InputInjector::touchEnded(engine::InputInjector::touchBegan(content), content);
    step();
    EXPECT_FALSE(list->isClosed());
    // The touch near the corner is never ended, so the list has to close on the beginning of a
    // touch and not on its release.
    engine::InputInjector::touchBegan(engine::Vec2(10, 10));
    step();
    EXPECT_TRUE(list->isClosed());
    EXPECT_EQ(list->getParent(), nullptr);
    // One sound in all: the touch on the content played none.
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    EXPECT_EQ(callbacks, 0) << "the list never runs its callback";
}

TEST_F(CardListLayerTest, TheBackKeyClosesItAndIsConsumed) {
    CardListLayer* list = open(CardTitleMap());
    engine::RefPtr<CardListLayer> held(list);
    back();
    EXPECT_TRUE(list->isClosed());
    // The count of back presses handed on stays at zero, so the list used the key itself.
    EXPECT_EQ(javaBackCount, 0);
}

}  // namespace
