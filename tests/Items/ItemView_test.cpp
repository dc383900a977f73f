// The item grid: cell geometry of the three layouts, cells kept by key, taps,
// long presses and the click lock, and the choice markers.
#include "Items/ItemView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/input/InputInjector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"
#include "support/GameFixture.h"

using engine::InputInjector;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

// Its cells hold cell_bg, which the default clip scales, and the marker img_choose.
constexpr const char* kCell = "csb/item_cell.csb";

// Gives each test a scene, the resources of the grid fixture and lists that collect the grid's
// callbacks. Positions are checked straight from the node tree, touches go in through
// InputInjector.
class ItemViewTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string root = fixturePath("grid/");
        engine::FileUtils::getInstance()->setResourceRoot(root);
        // With no search paths, files are found under the fixture root only.
        engine::FileUtils::getInstance()->setSearchPaths({});
        // A cache left from an earlier test could answer with pictures of another root.
        engine::TextureCache::destroyInstance();
        // The graphics files keep a resource root of their own, which must be moved along with
        // that of FileUtils.
        engine::graphicsfiles::setResourceRoot(root);
        scene = runScene();
    }
    // The base class goes first, so that the cache and FileUtils outlive what it tears down.
    // Destroying FileUtils also drops the root set in SetUp.
    void TearDown() override {
        GameTest::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // A plain grid whose scroll view covers world (0, 0) to the view size.
    ItemView* plainGrid(const Size& view, const Size& cell, int columns, const std::string& file = kCell) {
        ItemView* grid = ItemView::create(view, cell, columns, file, "img_choose");
        // The grid is placed by its centre, (300, 200) for a 600 x 400 view, so test points can be
        // written in view coordinates.
        grid->setPosition(view.width / 2, view.height / 2);
        scene->addChild(grid);
        return grid;
    }
    // Records every callback of the grid.
    void record(ItemView* grid) {
        grid->setOnItemClick([this](ItemView*, long index) { clicks.push_back(index); });
        grid->setOnItemLongClick([this](ItemView*, long index) { longClicks.push_back(index); });
        grid->setOnItemLongClickRelease([this] { ++releases; });
    }
    // Indexes start at 1, so the first cell has tag 1001. Null when there is no such cell.
    static Node* cell(ItemView* grid, int index) { return grid->getContent()->getChildByTag(1000 + index); }
    // A node's position is in its parent's space. Scrolling moves that parent, so a point taken
    // earlier is stale after a scroll.
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // Runs the timers for that long in frames.
    void wait(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Scene* scene = nullptr;
    std::vector<long> clicks, longClicks;
    int releases = 0;
};

// --- plain grid geometry

struct PlainCase {
    const char* name;
    Size view;
    int columns;
    Size cell;
    int count;
    // 0 leaves the gap computed from the width in use between rows as well.
    int heightGap;
    std::vector<float> rowX;  // centres of the first row
    float firstY;             // centre of cell 1, down from the top
    float rowStep;
    float innerWidth;
    // Never below the view height, so that few cells still start at the top edge.
    float innerHeight;
};

class PlainGeometry : public ItemViewTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainGeometry, PlacesCellsInRowsFromTheTop) {
    const PlainCase& c = GetParam();
    ItemView* grid = plainGrid(c.view, c.cell, c.columns);
    // Must come before setDatas, which places the cells with the gap in force at that moment.
    grid->setHeightGap(c.heightGap);
    grid->setDatas(c.count, "a");

    EXPECT_FLOAT_EQ(grid->getInnerSize().width, c.innerWidth);
    EXPECT_FLOAT_EQ(grid->getInnerSize().height, c.innerHeight);
    EXPECT_FLOAT_EQ(grid->getScrollView()->getInnerContainerSize().height, c.innerHeight);
    ASSERT_EQ(grid->getContent()->getChildrenCount(), static_cast<size_t>(c.count));
    for (int i = 1; i <= c.count; ++i) {
        Node* n = cell(grid, i);
        ASSERT_NE(n, nullptr) << "cell " << i;
        // Cell 6 in four columns gives row 5 / 4 = 1 and column 5 % 4 = 1.
        const int row = (i - 1) / c.columns, column = (i - 1) % c.columns;
        EXPECT_FLOAT_EQ(n->getPositionX(), c.rowX[static_cast<size_t>(column)]) << "cell " << i;
        // y grows upward, so the distance is taken from the content's height: cell 5 of
        // FourColumns stands at 546 - (99 + 174) = 273.
        EXPECT_FLOAT_EQ(n->getPositionY(), c.innerHeight - (c.firstY + row * c.rowStep)) << "cell " << i;
    }
}

// With a gap of 24 the first centre is at 24 + 60 = 84 and the others follow 144 apart; the first
// row lies 24 + 75 = 99 down. A vertical gap of 10 makes that 85 and the step 160. OneColumn has a
// gap of (200 - 120) / 2 = 40, hence 40 + 75 = 115, a step of 190 and a height of 3 * 190 + 40 =
// 610. Empty has no cell to check, only the sizes.
INSTANTIATE_TEST_SUITE_P(
    ItemView, PlainGeometry,
    ::testing::Values(
        // gap (600 - 480) / 5 = 24; 3 rows of 174 and one more gap
        PlainCase{"FourColumns", Size(600, 400), 4, Size(120, 150), 10, 0, {84, 228, 372, 516}, 99, 174, 600, 546},
        PlainCase{"RaisedToViewHeight", Size(600, 800), 4, Size(120, 150), 10, 0, {84, 228, 372, 516}, 99, 174,
                  600, 800},
        // the vertical gap moves rows, the inner height still uses the computed gap
        PlainCase{"VerticalGap", Size(600, 400), 4, Size(120, 150), 10, 10, {84, 228, 372, 516}, 85, 160, 600, 546},
        PlainCase{"OneColumn", Size(200, 100), 1, Size(120, 150), 3, 0, {100}, 115, 190, 200, 610},
        PlainCase{"Empty", Size(600, 400), 4, Size(120, 150), 0, 0, {84}, 0, 0, 600, 400}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST_F(ItemViewTest, FillCallbackSeesEachCellWithItsIndexAndTag) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    std::vector<int> indexes;
    // Set before setDatas, which calls it as it fills. The tag is checked inside the callback
    // because the owner may rely on it there.
    grid->setShowItemInfo([&](Node* n, int index) {
        indexes.push_back(index);
        EXPECT_EQ(n->getTag(), 1000 + index);
    });
    grid->setDatas(5, "a");
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4, 5}));
}

// --- cells kept by key

TEST_F(ItemViewTest, SameKeyAndCountReusesCellsWithoutLoadingOrClip) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(10, "a");
    // These pointers serve to compare identity: the same addresses later mean reused cells.
    const std::vector<Node*> first = grid->getCells("a");
    ASSERT_EQ(first.size(), 10u);
    for (Node* n : first) EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << "a new cell plays its clip";

    grid->setDatas(10, "b");
    EXPECT_EQ(grid->getContent()->getChildrenCount(), 10u);
    // Every key has its own cells, even for the same count and file.
    for (Node* n : grid->getCells("b")) EXPECT_EQ(std::count(first.begin(), first.end(), n), 0);
    step();  // cells of "a" left the content; the key still holds them

    int filled = 0;
    grid->setShowItemInfo([&](Node*, int) { ++filled; });
    grid->setDatas(10, "a");
    // The whole list is compared, so both the nodes and their order must be unchanged.
    EXPECT_EQ(grid->getCells("a"), first);
    EXPECT_EQ(filled, 10) << "reused cells are filled again";
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(cell(grid, i), first[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(cell(grid, i)->getNumberOfRunningActions(), 0u) << "no clip for a reused cell";
    }

    grid->setDatas(12, "a");
    const std::vector<Node*> rebuilt = grid->getCells("a");
    ASSERT_EQ(rebuilt.size(), 12u);
    // The old cells may be freed by now, so their addresses are compared but never followed.
    for (Node* n : rebuilt) EXPECT_EQ(std::count(first.begin(), first.end(), n), 0) << "another count rebuilds";
    EXPECT_EQ(grid->getCurrentKey(), "a");
}

TEST_F(ItemViewTest, SameKeyAgainRefillsTheCellsInPlace) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(8, "a");
    const std::vector<Node*> cells = grid->getCells("a");
    // The gap changes between the two calls; only if the reused cells are placed again can cell 5
    // move.
    grid->setHeightGap(10);
    std::vector<int> filled;
    grid->setShowItemInfo([&](Node*, int index) { filled.push_back(index); });
    grid->setDatas(8, "a");
    // Adding the same cells a second time without taking them out first would show here as a
    // doubled or reordered list.
    EXPECT_EQ(grid->getContent()->getChildren(), cells) << "each cell once, in order";
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Eight cells need 2 * 174 + 24 = 372, raised to the view's 400. The new gap puts cell 5 at
    // 400 - 245 = 155.
    EXPECT_FLOAT_EQ(cell(grid, 5)->getPositionY(), 400 - (10 + 75 + 160)) << "placed anew";
}

TEST_F(ItemViewTest, NewCellPlaysDefaultClipOnce) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(1, "a");
    Node* bg = cell(grid, 1)->findByName("cell_bg");
    step();
    // After one frame the clip has begun from a smaller scale; half a second later it has ended at
    // full size.
    EXPECT_LT(bg->getScaleX(), 1.0f);
    wait(0.5f);
    EXPECT_FLOAT_EQ(bg->getScaleX(), 1.0f);
}

// --- taps, long presses and the click lock

enum class Op { DOWN, MOVE, WAIT, UP, CANCEL };
// One move of the scripted finger. The value is read for MOVE and WAIT only.
struct TouchStep {
    Op op;
    float value = 0;  // MOVE: points in x; WAIT: seconds
};

// A script of touch steps and what the grid must have reported by its end. releases counts the
// calls of the long-press release callback, which carries no index.
struct TouchCase {
    const char* name;
    std::vector<TouchStep> steps;  // all on cell 7
    std::vector<long> clicks;
    std::vector<long> longClicks;
    int releases;
};

class TouchScenario : public ItemViewTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchScenario, ReportsClicksAndLongPresses) {
    const TouchCase& c = GetParam();
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    record(grid);
    grid->setDatas(10, "a");
    wait(0.5f);  // the scroll to the top has settled
    // The finger's position, carried through the script: each MOVE adds to it and UP lifts at the
    // last point.
    Vec2 at = worldOf(cell(grid, 7));
    int id = -1;
    for (const TouchStep& s : c.steps) {
        switch (s.op) {
            // The id names this touch in the later calls, so each script has to begin with DOWN.
            case Op::DOWN: id = InputInjector::touchBegan(at); break;
            case Op::MOVE: at = at + Vec2(s.value, 0); InputInjector::touchMoved(id, at); break;
            // Waiting runs frames, which is what lets the long-press and click-lock timers fire.
            case Op::WAIT: wait(s.value); break;
            case Op::UP: InputInjector::touchEnded(id, at); break;
            case Op::CANCEL: InputInjector::touchCancelled(id); break;
        }
    }
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(longClicks, c.longClicks);
    EXPECT_EQ(releases, c.releases);
}

// The cases bracket the times: a hold becomes a long press somewhere between 0.4 and 0.55 s, and
// the lock after a click ends between 0.25 and 0.55 s. After a long press, moves of 6 and -7 each
// release, the move of 2 does not, and the lift makes three. In the cancel case 0.3 + 0.5 s is
// past the hold time, so a timer that outlived the touch would show.
INSTANTIATE_TEST_SUITE_P(
    ItemView, TouchScenario,
    ::testing::Values(
        TouchCase{"Tap", {{Op::DOWN}, {Op::UP}}, {7}, {}, 0},
        TouchCase{"SecondTapWithinLockIgnored", {{Op::DOWN}, {Op::UP}, {Op::WAIT, 0.25f}, {Op::DOWN}, {Op::UP}},
                  {7}, {}, 0},
        TouchCase{"TapAfterLockCounts", {{Op::DOWN}, {Op::UP}, {Op::WAIT, 0.55f}, {Op::DOWN}, {Op::UP}}, {7, 7},
                  {}, 0},
        TouchCase{"HoldGivesLongClickThenReleaseNoClick", {{Op::DOWN}, {Op::WAIT, 0.55f}, {Op::UP}}, {}, {7}, 1},
        TouchCase{"ShortHoldIsAClick", {{Op::DOWN}, {Op::WAIT, 0.4f}, {Op::UP}}, {7}, {}, 0},
        TouchCase{"MoveStepAboveSlopIsNoClick", {{Op::DOWN}, {Op::MOVE, 6}, {Op::UP}}, {}, {}, 0},
        // 4 + 4 points: each step within the slop, the touch stays a tap
        TouchCase{"SmallStepsStillClick", {{Op::DOWN}, {Op::MOVE, 4}, {Op::MOVE, 4}, {Op::UP}}, {7}, {}, 0},
        // the move before the timer fires does not stop it
        TouchCase{"DragThenHoldStillLongPresses", {{Op::DOWN}, {Op::MOVE, 6}, {Op::WAIT, 0.55f}, {Op::UP}}, {},
                  {7}, 1},
        // each later big step calls the release again, and the lift once more
        TouchCase{"MovesAfterLongPressRelease",
                  {{Op::DOWN}, {Op::WAIT, 0.55f}, {Op::MOVE, 6}, {Op::MOVE, 2}, {Op::MOVE, -7}, {Op::UP}}, {}, {7}, 3},
        TouchCase{"CancelReportsNothing", {{Op::DOWN}, {Op::WAIT, 0.3f}, {Op::CANCEL}, {Op::WAIT, 0.5f}}, {}, {},
                  0}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST_F(ItemViewTest, ClickLockKeepsScrolling) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    record(grid);
    grid->setDatas(12, "a");  // 3 rows of 174 + 24 = 546 inside 400
    wait(0.5f);
    InputInjector::tap(worldOf(cell(grid, 1)));
    ASSERT_EQ(clicks, (std::vector<long>{1}));
    // The lock is on the grid's own touch flag; the scroll view keeps taking touches.
    EXPECT_FALSE(grid->isTouchEnabled());
    // At the top the inner container stands at 400 - 546 = -146; dragging up raises it towards 0.
    const float before = grid->getScrollView()->getInnerContainerPosition().y;
    InputInjector::drag(Vec2(300, 100), Vec2(300, 200), 0.1f);
    EXPECT_GT(grid->getScrollView()->getInnerContainerPosition().y, before);
    wait(0.5f);
    // Nothing in the test unlocks the grid: the lock runs out with time.
    EXPECT_TRUE(grid->isTouchEnabled());
}

TEST_F(ItemViewTest, TapFollowsScrolledContent) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    record(grid);
    grid->setDatas(12, "a");
    wait(0.5f);
    // Cell 10 is in the third row, 99 + 2 * 174 = 447 below the top of the content, so in a view
    // 400 high its centre can be tapped only after scrolling. Its world position is read after the
    // jump.
    grid->getScrollView()->jumpToBottom();
    InputInjector::tap(worldOf(cell(grid, 10)));
    EXPECT_EQ(clicks, (std::vector<long>{10}));
}

// A world point that lies on no tappable cell.
struct MissCase {
    const char* name;
    Vec2 world;
};

class TouchMiss : public ItemViewTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(TouchMiss, IsNotFollowed) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    record(grid);
    grid->setDatas(12, "a");
    wait(0.5f);
    const int id = InputInjector::touchBegan(GetParam().world);
    // Long enough for a long press, so one touch tests both callbacks.
    wait(0.6f);
    InputInjector::touchEnded(id, GetParam().world);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(longClicks.empty());
    // No click was made, so no lock may have been set.
    EXPECT_TRUE(grid->isTouchEnabled());
}

// Cell 9's centre is 546 - 447 = 99 up in the content, which itself starts 146 below the view: 99
// - 146 = -47, under the lower edge at 0.
INSTANTIATE_TEST_SUITE_P(
    ItemView, TouchMiss,
    ::testing::Values(
        // between cells 1 and 2 (x 144 to 168)
        MissCase{"Gap", Vec2(156, 400 - 99)},
        // cell 9's centre lies below the view's lower edge (the content at the
        // top): that part is clipped away, not tappable
        MissCase{"ClippedCell", Vec2(84, 546 - 447 - 146)}),
    [](const ::testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

TEST_F(ItemViewTest, HiddenGridTakesNoTap) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    record(grid);
    grid->setDatas(4, "a");
    wait(0.5f);
    const Vec2 at = worldOf(cell(grid, 2));
    // The same point is tapped again once the grid is visible, which shows that only the hiding
    // made the first tap miss. The second tap follows without a wait, so the ignored one must not
    // have set the click lock either.
    grid->setVisible(false);
    InputInjector::tap(at);
    EXPECT_TRUE(clicks.empty());
    grid->setVisible(true);
    InputInjector::tap(at);
    EXPECT_EQ(clicks, (std::vector<long>{2}));
}

TEST_F(ItemViewTest, ViewRemovedAndAddedAgainStillTakesTaps) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    record(grid);
    grid->setDatas(4, "a");
    wait(0.5f);
    // The scene's reference goes with the removal; this one keeps the grid alive until it is added
    // again.
    engine::RefPtr<ItemView> keep(grid);
    grid->removeFromParent();
    scene->addChild(grid);
    // Touch handling has to be set up again on each entry into the scene, not only the first time.
    InputInjector::tap(worldOf(cell(grid, 3)));
    EXPECT_EQ(clicks, (std::vector<long>{3}));
}

// --- choice markers

bool markerShown(ItemView* grid, int index) {
    // The cell list counts from 0, the indexes from 1. Needs an index within the current key's
    // cells.
    return grid->getCells(grid->getCurrentKey())[static_cast<size_t>(index - 1)]->findByName("img_choose")->isVisible();
}

// Collects the marked cells and checks on the way that isChoose() agrees with each visible marker,
// so every case tests both.
std::vector<int> chosen(ItemView* grid, int count) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) {
        if (markerShown(grid, i)) out.push_back(i);
        EXPECT_EQ(grid->isChoose(i), markerShown(grid, i)) << "cell " << i;
    }
    return out;
}

// A sequence of calls on one grid of six cells and the markers left at its end.
struct ChoiceCase {
    const char* name;
    std::vector<std::pair<char, int>> calls;  // 's' setChoose, 'v' setChooseVarious, 'd' setDefaultChoose
    std::vector<int> shown;
};

class Choice : public ItemViewTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, ShowsMarkers) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(6, "a");
    for (const auto& call : GetParam().calls) {
        // 'd' takes no index; the number paired with it is ignored.
        if (call.first == 's') grid->setChoose(call.second);
        else if (call.first == 'v') grid->setChooseVarious(call.second);
        else grid->setDefaultChoose();
    }
    EXPECT_EQ(chosen(grid, 6), GetParam().shown);
}

// A single choice clears whatever was marked before it, a various choice touches its own cell
// only. The indexes 0 and 7 lie just outside 1 to 6.
INSTANTIATE_TEST_SUITE_P(
    ItemView, Choice,
    ::testing::Values(ChoiceCase{"ChooseTwiceUnchooses", {{'s', 3}, {'s', 3}}, {}},
                      ChoiceCase{"ChooseMovesTheMarker", {{'s', 3}, {'s', 5}}, {5}},
                      ChoiceCase{"VariousMarksSeveral", {{'v', 2}, {'v', 4}}, {2, 4}},
                      ChoiceCase{"VariousTogglesOne", {{'v', 2}, {'v', 4}, {'v', 2}}, {4}},
                      ChoiceCase{"SingleClearsVarious", {{'v', 2}, {'v', 4}, {'s', 5}}, {5}},
                      ChoiceCase{"DefaultMarksTheFirst", {{'v', 2}, {'v', 4}, {'d', 0}}, {1}},
                      ChoiceCase{"OutOfRangeChangesNothing", {{'v', 2}, {'v', 0}, {'v', 7}}, {2}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(ItemViewTest, ChoiceActsOnTheCurrentKeyOnly) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(6, "a");
    // The marker is part of the cell, so it goes out of sight with the cells of "a" and comes back
    // with them, while new cells start unmarked.
    grid->setChoose(2);
    grid->setDatas(6, "b");
    EXPECT_FALSE(grid->isChoose(2)) << "the cells of b are their own";
    grid->setDatas(6, "a");
    EXPECT_TRUE(grid->isChoose(2)) << "reused cells keep their marker";
    // The record is kept per key and did not change while "b" was shown.
    EXPECT_EQ(grid->getChooseIndexes().at("a"), 2);
}

TEST_F(ItemViewTest, ChosenIndexRecordIsTheOwners) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(3, "a");
    grid->setChoose(3);
    grid->modifyChooseIndex("b", 4);
    // Overwrites the 3 that setChoose recorded. The line before adds an entry for "b", a key that
    // has no cells at all.
    grid->modifyChooseIndex("a", 1);
    EXPECT_EQ(grid->getChooseIndexes(), (std::map<std::string, int>{{"a", 1}, {"b", 4}}));
    EXPECT_TRUE(grid->isChoose(3)) << "the record changes nothing shown";
    grid->clearChooseIndex();
    EXPECT_TRUE(grid->getChooseIndexes().empty());
}

TEST_F(ItemViewTest, MarkerThatIsNoPictureIsNeverChosen) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4, "csb/plain_cell.csb");
    grid->setDatas(3, "a");
    grid->setChoose(2);
    // In this cell file img_choose is not a picture. setChoose still shows it, but isChoose() asks
    // for more than visibility and stays false.
    EXPECT_TRUE(markerShown(grid, 2));
    EXPECT_FALSE(grid->isChoose(2));
}

// --- grouped layout

TEST_F(ItemViewTest, GroupedLayoutCountsAcrossGroupsAndPlacesTitles) {
    // cells 120 x 150 in 4 columns of 600: gap 24; titles 300 x 40
    ItemView* grid = ItemView::create(Size(600, 400), Size(300, 40), Size(120, 150), 4, "csb/group_title.csb", kCell);
    scene->addChild(grid);
    std::vector<int> items, titles;
    std::vector<Node*> titleNodes;
    std::vector<Node*> cellNodes;
    // Grouped cells cannot be fetched by tag or key later, so the callbacks collect the nodes as
    // they are filled.
    grid->setShowItemInfo([&](Node* n, int index) { items.push_back(index); cellNodes.push_back(n); });
    grid->setShowTitleInfo([&](Node* n, int index) { titles.push_back(index); titleNodes.push_back(n); });
    // Five cells take two rows, two take one, and the empty third group still gets its title.
    grid->setDatas(3, std::vector<int>{5, 2, 0});

    // Cells count on from 1 across the groups, so the second group starts at 6, while titles count
    // from 0.
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(titles, (std::vector<int>{0, 1, 2}));
    // (2 rows of 174 + 40 + 24) + (1 row + 64) + (0 rows + 64)
    const float inner = 412 + 238 + 64;
    EXPECT_FLOAT_EQ(grid->getInnerSize().height, inner);
    EXPECT_FLOAT_EQ(grid->getInnerSize().width, 600);
    ASSERT_EQ(titleNodes.size(), 3u);
    ASSERT_EQ(cellNodes.size(), 7u);
    // Titles stand at the left edge, so x is half of 300, and y is half the title's height down
    // from the top.
    EXPECT_EQ(titleNodes[0]->getPosition(), Vec2(150, inner - 20));
    EXPECT_EQ(cellNodes[0]->getPosition(), Vec2(84, inner - 139));   // 24 + 75 + 40
    EXPECT_EQ(cellNodes[3]->getPosition(), Vec2(516, inner - 139));
    // 139 + 174 = 313, one row further down.
    EXPECT_EQ(cellNodes[4]->getPosition(), Vec2(84, inner - 313));   // next row
    // after group 0: title at 313 + 75 + 20 + 24, its cells 75 + 24 + 20 below that
    EXPECT_EQ(titleNodes[1]->getPosition(), Vec2(150, inner - 432));
    // 432 + 119 = 551, measured from the second group's title.
    EXPECT_EQ(cellNodes[5]->getPosition(), Vec2(84, inner - 551));
    EXPECT_EQ(cellNodes[6]->getPosition(), Vec2(228, inner - 551));
    // Cell tags start at 1001; a grouped cell must not be mistaken for one of them.
    for (Node* n : cellNodes) EXPECT_LE(n->getTag(), 1000) << "grouped cells carry no cell tag";
    EXPECT_TRUE(grid->getCells("").empty());
}

TEST_F(ItemViewTest, GroupedCellsTakeNoTaps) {
    ItemView* grid = ItemView::create(Size(600, 400), Size(300, 40), Size(120, 150), 4, "csb/group_title.csb", kCell);
    // Placed the way plainGrid does it, so the tap really lands on the second cell and is ignored
    // because of the layout.
    grid->setPosition(300, 200);
    scene->addChild(grid);
    record(grid);
    std::vector<Node*> cells;
    grid->setShowItemInfo([&](Node* n, int) { cells.push_back(n); });
    grid->setDatas(1, std::vector<int>{4});
    wait(0.5f);
    InputInjector::tap(worldOf(cells[1]));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ItemViewTest, GroupCountBeyondTheCountsIsCut) {
    ItemView* grid = ItemView::create(Size(600, 400), Size(300, 40), Size(120, 150), 4, "csb/group_title.csb", kCell);
    scene->addChild(grid);
    int titles = 0;
    grid->setShowTitleInfo([&](Node*, int) { ++titles; });
    engine::LogCapture log;
    // Only two counts are given, so the other two groups must be dropped before a count past the
    // vector's end is read.
    grid->setDatas(4, std::vector<int>{1, 1});
    EXPECT_EQ(titles, 2);
    EXPECT_TRUE(log.contains("4 groups but 2 counts"));
}

// --- per-cell-size layout

ItemView* perCellGrid(engine::Scene* scene, const std::vector<Size>& sizes) {
    // The sizes passed here do not shape these cells; each takes its own from setChooseSizeOrder,
    // which must be called before setDatas.
    ItemView* grid = ItemView::create(Size(400, 300), Size(1, 1), Size(7, 7), 1, kCell);
    grid->setChooseSizeOrder(sizes);
    scene->addChild(grid);
    return grid;
}

TEST_F(ItemViewTest, PerCellSizeStacksCellsByTheirHeights) {
    ItemView* grid = perCellGrid(scene, {Size(200, 100), Size(200, 60), Size(200, 140)});
    // Adds to the inner height only: the cells below are still placed from 700, not from 730.
    grid->setContainerSizeOffset(Size(0, 30));
    std::vector<std::vector<Node*>> shown;
    // Gets the scroll view and all the cells in a single call. Showing them is up to the callback,
    // and this one leaves them hidden.
    grid->setRunActionOneByOne([&](engine::ui::ScrollView* view, const std::vector<Node*>& cells) {
        EXPECT_EQ(view, grid->getScrollView());
        shown.push_back(cells);
    });
    grid->setDatas(3, "p");

    // gap (400 - 200) / 2 = 100; inner 100 + 200 + 160 + 240 = 700, plus the offset
    EXPECT_FLOAT_EQ(grid->getInnerSize().height, 730);
    const float inner = 700;
    // The gap of 100 plus half of the cell's 100 gives 150. Each next centre lies half of both
    // neighbouring heights plus one gap further down.
    EXPECT_EQ(cell(grid, 1)->getPosition(), Vec2(200, inner - 150));
    EXPECT_EQ(cell(grid, 2)->getPosition(), Vec2(200, inner - 330));  // + (100 + 60) / 2 + 100
    EXPECT_EQ(cell(grid, 3)->getPosition(), Vec2(200, inner - 530));  // + (60 + 140) / 2 + 100
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], grid->getCells("p"));
    for (Node* n : shown[0]) EXPECT_FALSE(n->isVisible()) << "cells wait for their one-by-one call";
}

TEST_F(ItemViewTest, PerCellSizeHandsReusedCellsToOneByOne) {
    ItemView* grid = perCellGrid(scene, {Size(200, 100), Size(200, 100)});
    std::vector<std::vector<Node*>> shown;
    grid->setRunActionOneByOne([&](engine::ui::ScrollView*, const std::vector<Node*>& cells) {
        // Shows the cells as an owner's callback would.
        for (Node* n : cells) n->setVisible(true);
        shown.push_back(cells);
    });
    grid->setDatas(2, "p");
    grid->setDatas(2, "q");
    // Going back to "p" calls the callback a third time. Without that call an owner that animates
    // cells in would do nothing for reused ones.
    grid->setDatas(2, "p");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], shown[0]) << "the same cells, shown again";
    for (Node* n : grid->getCells("p")) EXPECT_TRUE(n->isVisible());
}

TEST_F(ItemViewTest, PerCellSizeWithAnotherCountRebuilds) {
    // Three sizes from the start, enough for both counts, so only the count differs between the
    // two calls.
    ItemView* grid = perCellGrid(scene, {Size(200, 100), Size(200, 100), Size(200, 100)});
    grid->setDatas(2, "p");
    const std::vector<Node*> first = grid->getCells("p");
    grid->setDatas(3, "p");
    ASSERT_EQ(grid->getCells("p").size(), 3u);
    ASSERT_NE(cell(grid, 3), nullptr);
    // Compares addresses only, since the two old cells may be gone.
    for (Node* n : grid->getCells("p")) EXPECT_EQ(std::count(first.begin(), first.end(), n), 0);
}

TEST_F(ItemViewTest, PerCellSizeWithoutSizesLaysOutNothing) {
    ItemView* grid = perCellGrid(scene, {});
    engine::LogCapture log;
    grid->setDatas(3, "p");
    EXPECT_EQ(grid->getContent()->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("no cell sizes"));
    // The key changes even when nothing could be laid out.
    EXPECT_EQ(grid->getCurrentKey(), "p");
}

TEST_F(ItemViewTest, PerCellSizeCellsTakeNoTaps) {
    ItemView* grid = perCellGrid(scene, {Size(200, 100)});
    grid->setPosition(200, 150);
    record(grid);
    // Makes the cell visible, so that the missing click cannot be put down to a hidden cell.
    grid->setRunActionOneByOne([](engine::ui::ScrollView*, const std::vector<Node*>& cells) {
        for (Node* n : cells) n->setVisible(true);
    });
    grid->setDatas(1, "p");
    InputInjector::tap(worldOf(cell(grid, 1)));
    EXPECT_TRUE(clicks.empty());
}

// --- how the owner reaches cells, and how cells are sized

// The owner's path to cell n: the grid's first child (the scroll view), then
// the child with tag 1000 + n of that.
TEST_F(ItemViewTest, OwnerFindsCellNThroughTheGridsFirstChild) {
    // Both layouts go through the same loop below, because an owner uses this path for either.
    ItemView* plain = plainGrid(Size(600, 400), Size(120, 150), 4);
    plain->setDatas(6, "a");
    ItemView* perCell = perCellGrid(scene, {Size(200, 100), Size(200, 100), Size(200, 100)});
    perCell->setDatas(3, "p");
    for (ItemView* grid : {plain, perCell}) {
        SCOPED_TRACE(grid->getCurrentKey());
        const std::vector<Node*> cells = grid->getCells(grid->getCurrentKey());
        ASSERT_FALSE(grid->getChildren().empty());
        Node* first = grid->getChildren().front();
        ASSERT_EQ(first, grid->getScrollView());
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(first->getChildByTag(1000 + static_cast<int>(i) + 1), cells[i]) << "cell " << i + 1;
        // The next tag must be free: no extra node may pass for a cell.
        EXPECT_EQ(first->getChildByTag(1000 + static_cast<int>(cells.size()) + 1), nullptr);
        // The scroll view answers for its content: its children are the cells themselves, in index
        // order, with no container in between.
        EXPECT_EQ(first->getChildren(), cells);
        EXPECT_EQ(first->getChildrenCount(), cells.size());
    }
}

// A cell whose children are laid out by percent and by edges: a plain cell
// takes its first child's size (200 x 100), a per-cell-size cell the visible
// size, each exactly as GXHelper lays out the file loaded that way.
TEST_F(ItemViewTest, CellsAreSizedAsTheirCreateFormLoadsThem) {
    // Its children depend on the root's size, so a cell loaded at the wrong size shows up in their
    // sizes and positions.
    constexpr const char* kStretch = "csb/stretch_cell.csb";
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    // If both sizes were equal, the test could not tell the two ways of loading apart.
    ASSERT_NE(visible, Size(200, 100)) << "the two sizings must differ";
    ItemView* plain = plainGrid(Size(600, 400), Size(200, 100), 1, kStretch);
    plain->setDatas(2, "plain");
    ItemView* perCell = ItemView::create(Size(400, 300), Size(1, 1), Size(7, 7), 1, kStretch);
    perCell->setChooseSizeOrder({Size(200, 100), Size(200, 100)});
    scene->addChild(perCell);
    perCell->setDatas(2, "per cell size");

    GXHelper* helper = GXHelper::getInstance();
    // A grid, the root size its cells must have, and a reference node to compare their children
    // with.
    struct Want {
        ItemView* grid;
        Size root;
        Node* loaded;  // the file loaded by GXHelper the same way
    };
    // Plain cells match loadNodeCSB, per-cell-size cells match loadCSB.
    const Want wants[] = {{plain, Size(200, 100), helper->loadNodeCSB(kStretch)},
                          {perCell, visible, helper->loadCSB(kStretch, "")}};
    for (const Want& w : wants) {
        SCOPED_TRACE(w.grid->getCurrentKey());
        ASSERT_NE(w.loaded, nullptr);
        for (Node* cell : w.grid->getCells(w.grid->getCurrentKey())) {
            EXPECT_EQ(cell->getContentSize(), w.root);
            const Size bar = cell->findByName("bar")->getContentSize();
            // The bar takes the full width and a tenth of the height: 200 x 10 in a plain cell.
            EXPECT_FLOAT_EQ(bar.width, w.root.width);
            EXPECT_FLOAT_EQ(bar.height, w.root.height * 0.1f);
            const Vec2 more = cell->findByName("btn_more")->getPosition();
            // In a cell of 200 x 100 the button's centre is at (160, 70).
            EXPECT_FLOAT_EQ(more.x, w.root.width - 40);  // right margin 20, half of 40
            EXPECT_FLOAT_EQ(more.y, w.root.height - 30);  // top margin 10, half of 40
            // The numbers above cover the bar's size and the button's position; this also holds
            // both values of each named child against the loaded reference.
            for (const char* name : {"cell_bg", "bar", "btn_more"}) {
                EXPECT_EQ(cell->findByName(name)->getContentSize(), w.loaded->findByName(name)->getContentSize()) << name;
                EXPECT_EQ(cell->findByName(name)->getPosition(), w.loaded->findByName(name)->getPosition()) << name;
            }
        }
    }
}

// --- flags and failures

TEST_F(ItemViewTest, ScrollFlagAndShowActionFollowTheLayout) {
    ItemView* grid = plainGrid(Size(600, 400), Size(120, 150), 4);
    grid->setDatas(12, "a");
    wait(0.5f);
    grid->getScrollView()->jumpToBottom();
    grid->setScroll(false);
    // Scrolling back to the top is the grid's own doing, so it has to work while touch scrolling
    // is off. It takes time, hence the wait.
    grid->setDatas(12, "b");
    EXPECT_FALSE(grid->getScrollView()->isTouchEnabled());
    wait(0.5f);
    EXPECT_FLOAT_EQ(grid->getScrollView()->getInnerContainerPosition().y, 400 - 546) << "back at the top";

    grid->getScrollView()->jumpToBottom();
    // With the show action off, setDatas leaves the content where the jump put it.
    grid->setShowAction(false);
    grid->setScroll(true);
    grid->setDatas(12, "a");
    wait(0.5f);
    EXPECT_TRUE(grid->getScrollView()->isTouchEnabled());
    // 0 is the bottom of the scroll range, -146 the top.
    EXPECT_FLOAT_EQ(grid->getScrollView()->getInnerContainerPosition().y, 0) << "left where it was";
}

// One reason why a layout cannot be built, with a part of the message it must log.
struct FailureCase {
    const char* name;
    Size cell;
    int columns;
    const char* file;
    const char* logged;
};

class LayoutFailure : public ItemViewTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LayoutFailure, LaysOutNothingAndOnlyChangesTheKey) {
    const FailureCase& c = GetParam();
    ItemView* grid = plainGrid(Size(600, 400), c.cell, c.columns, c.file);
    // Created after the grid, so that only messages from here on count.
    engine::LogCapture log;
    grid->setDatas(4, "k");
    EXPECT_EQ(grid->getContent()->getChildrenCount(), 0u);
    EXPECT_TRUE(grid->getCells("k").empty());
    EXPECT_EQ(grid->getCurrentKey(), "k");
    EXPECT_TRUE(log.contains(c.logged));
    // Choosing must be harmless for a key without cells: no marker, no record.
    grid->setChoose(1);
    EXPECT_FALSE(grid->isChoose(1));
    EXPECT_TRUE(grid->getChooseIndexes().empty()) << "a key without cells records nothing";
}

// A cell width of 0, a column count of 0 and a cell file that is not there: each alone must stop
// the layout.
INSTANTIATE_TEST_SUITE_P(
    ItemView, LayoutFailure,
    ::testing::Values(FailureCase{"NoCellSize", Size(0, 150), 4, kCell, "no cell size"},
                      FailureCase{"NoColumns", Size(120, 150), 0, kCell, "0 columns"},
                      FailureCase{"MissingCellFile", Size(120, 150), 4, "csb/absent.csb", "absent.csb"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
