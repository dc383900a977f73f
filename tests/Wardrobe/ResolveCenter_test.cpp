// The decomposition screen on the shipped layouts with a small clothes table
// of its own: the cells' choices, plus and minus, choosing all, the rarity
// tabs, the yield, and a decomposition that reaches the settings file in one
// commit together with the reward it grants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Hub/MainInterfaceScene.h"
#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Popups/CongratulationLayer.h"
#include "Wardrobe/ResolveCenter.h"
#include "platform/core/Ref.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/input/InputInjector.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "support/ClothesTableResources.h"
#include "support/DiskAtNotices.h"
#include "support/SettingsOnDisk.h"
#include "support/ShippedScreenFixture.h"

namespace {

using Rows = std::map<std::string, std::string>;

// Rarity 1: the yield items and the owned-count cases; rarity 2: a long tab.
constexpr int kGemAndGold = 101001;  // "sellGem" 2, "sellGold" 100
constexpr int kGoldOnly = 101002;    // "sellGem" 0, "sellGold" 50
// The long tab's ids run from 102001 to 102130, so none of them meets the rarity 1 ids above.
constexpr int kLongTabFirst = 102001;
// More than 124 rows are needed: the refill test works on cells 12, 122, 123 and 124, and a short
// list would have no three-digit cell numbers to confuse.
constexpr int kLongTabSize = 130;

// Builds one line of the clothes table. The fourth column is the id without its last three digits,
// so 101001 gives 101, and sellGold comes before sellGem. The closing newline lets SetUp join rows
// by plain concatenation.
std::string row(int id, int rarity, int sellGold, int sellGem) {
    return std::to_string(id) + ",0,0," + std::to_string(id / 1000) + ",0," + std::to_string(rarity) +
           ",1,0,0,0,0,0,-1," + std::to_string(sellGold) + "," + std::to_string(sellGem) +
           ",,,,,,0,0,0,0,0,0,0,0,0\n";
}

// Runs the real screen against a table whose owned counts each test sets itself. The order is own,
// then open, then the helpers: own fills the counts the list is built from, and the helpers read
// through the screen pointer that open sets.
class ResolveCenterTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        // The base class goes first because the lines below need its temporary directory and then
        // put another table in place.
        ShippedScreenTest::SetUp();
        // The shipped resources, with this test's clothes table in place of theirs.
        std::string rows = row(kGemAndGold, 1, 100, 2) + row(kGoldOnly, 1, 50, 0) + row(101003, 1, 10, 0) +
                           row(101004, 1, 10, 0);
        for (int i = 0; i < kLongTabSize; ++i) rows += row(kLongTabFirst + i, 2, 1, 0);
        testsupport::useClothesTable(tempDir(), rows);
        // PropManager is a shared instance, so it has to read the table again before it knows
        // these rows.
        PropManager::getInstance()->loadProps();
    }
    void TearDown() override {
        ShippedScreenTest::TearDown();
        // The manager outlives the test. Loading again after the base class has torn down keeps
        // this test's rows from reaching the next one.
        PropManager::getInstance()->loadProps();
        // Lets go of objects still waiting for their autorelease now, not in the middle of a later
        // test.
        engine::AutoreleasePool::instance().drain();
    }

    // Stores the owned counts and reads the table again, as a new launch would.
    static void own(const std::map<int, int>& counts) {
        // A count is stored under the bare decimal id, the same key the decomposition test later
        // looks up in the settings file.
        for (const auto& [id, count] : counts)
            engine::UserDefault::getInstance()->setIntegerForKey(std::to_string(id).c_str(), count);
        // The stored counts have to be in place before the reload, since loadProps is what brings
        // them into the props.
        engine::UserDefault::getInstance()->flush();
        PropManager::getInstance()->loadProps();
    }
    // Reads the count the prop holds in memory, not the one on disk. The id has to be in the
    // table, as the config is used without a null check.
    static int owned(int id) { return PropManager::getInstance()->getPropConfig(id)->getCounts(); }

    // The new scene runs only after a step, so the layer is fetched after it. The result is null
    // if another kind of layer is running, which is why each test asserts on it before using the
    // helpers.
    ResolveCenter* open() {
        director()->replaceScene(ResolveCenter::createScene());
        step();
        screen = dynamic_cast<ResolveCenter*>(director()->getRunningScene()->getMainLayer());
        return screen;
    }

    // Cells are numbered from 1 and found by tag. A number past the end of the list gives null,
    // which the tests use to show where the list stops.
    engine::Node* cell(int i) const { return screen->getGrid()->getContent()->getChildByTag(ItemView::kCellTagBase + i); }
    std::string select(int i) const { return text(cell(i), "txt_select"); }
    std::string shown(const std::string& name) const { return text(screen->getRootNode(), name); }
    bool visible(const std::string& name) const { return screen->getRootNode()->findByName(name)->isVisible(); }
    bool chosen(int i) const { return screen->getGrid()->isChoose(i); }
    engine::ui::CheckBox* box(const std::string& name) const {
        return dynamic_cast<engine::ui::CheckBox*>(screen->getRootNode()->findByName(name));
    }
    bool decomposeEnabled() const {
        return dynamic_cast<engine::ui::Button*>(screen->getRootNode()->findByName("btn_decompose"))->isEnabled();
    }
    // A real tap on a cell's centre, answered 0.05 s later; the grid then
    // takes no tap for 0.5 s.
    void tapCell(int i) {
        // A cell's position is relative to its parent, so the parent converts it into the world
        // coordinates the injector takes.
        engine::Node* c = cell(i);
        engine::InputInjector::tap(c->getParent()->convertToWorldSpace(c->getPosition()));
        // 0.6 s covers both the delayed answer and the grid's rest, so the next tapCell is heard
        // again.
        run(0.6f);
    }
    // A real tap on a cell's plus or minus button.
    void tapButton(const std::string& name) {
        // A failed assertion here leaves only this helper; the calling test goes on and reports
        // its own mismatches too.
        ASSERT_TRUE(tap(name)) << name;
        run(0.6f);
    }
    // A press the way the button reports it.
    void press(int i, bool plus) {
        // Each button carries its cell's number in its name, as in btn_add_3 for the plus of cell
        // 3.
        engine::Node* button = cell(i)->findByName((plus ? "btn_add_" : "btn_sub_") + std::to_string(i));
        // The handler is called directly, so no time passes and no touch reaches the grid. Several
        // presses can follow each other without waiting.
        screen->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    // The box is flipped first and the matching event reported after, so the handler finds the box
    // already in its new state. Ticking the same name twice therefore sends SELECTED and then
    // UNSELECTED, or the reverse if it began ticked.
    void tick(const std::string& name) {
        engine::ui::CheckBox* b = box(name);
        const bool now = !b->isSelected();
        b->setSelected(now);
        screen->onCheckBoxClick(b, now ? engine::ui::CheckBox::EventType::SELECTED
                                       : engine::ui::CheckBox::EventType::UNSELECTED);
    }
    // Looks only at the screen's direct children and gives null while no reward popup is up.
    CongratulationLayer* popup() const {
        for (engine::Node* child : screen->getChildren())
            if (auto* layer = dynamic_cast<CongratulationLayer*>(child)) return layer;
        return nullptr;
    }
    // Goes straight to the handler, even when the button is disabled. That lets a test show that
    // the handler itself refuses an empty choice.
    void decompose() {
        screen->onButtonClick(screen->getRootNode()->findByName("btn_decompose"),
                              engine::ui::Widget::TouchEventType::ENDED);
    }

    // Set by open and not owned here; null until then.
    ResolveCenter* screen = nullptr;
};

// The text reads chosen/spare, and the spare number is the owned count less the one copy that
// stays: 150 owned gives 0/149.
TEST_F(ResolveCenterTest, ListsTheSpareCopiesOfEveryItemOwnedMoreThanOnce) {
    own({{kGemAndGold, 150}, {kGoldOnly, 2}, {101003, 1}, {101004, 3}});
    ASSERT_NE(open(), nullptr);
    const struct {
        int id;
        const char* none;
        const char* all;
    } cells[] = {{kGemAndGold, "0/149", "149/149"}, {kGoldOnly, "0/1", "1/1"}, {101004, "0/2", "2/2"}};
    ASSERT_EQ(screen->getList().size(), 3u);  // one copy of 101003 is never offered
    ASSERT_EQ(cell(4), nullptr);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(cells[i - 1].id);
        EXPECT_EQ(cell(i)->getName(), std::to_string(cells[i - 1].id));
        EXPECT_EQ(select(i), cells[i - 1].none);
        EXPECT_EQ(text(cell(i), "txt_default"), cells[i - 1].none);
        // Plus stays hidden until the cell is chosen; the minus button is seen to appear once
        // everything is chosen.
        EXPECT_FALSE(cell(i)->findByName("btn_add_" + std::to_string(i))->isVisible());
    }
    tick("All_selected");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(select(i), cells[i - 1].all);
        EXPECT_TRUE(chosen(i));
        EXPECT_TRUE(cell(i)->findByName("btn_sub_" + std::to_string(i))->isVisible());
    }
    // All spare copies together: 149 + 1 + 2.
    EXPECT_EQ(shown("Text_7"), "152");
    tick("All_selected");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(select(i), cells[i - 1].none);
    EXPECT_EQ(shown("Text_7"), "0");
    EXPECT_FALSE(decomposeEnabled());
}

// Being chosen and having copies selected are separate states. Minus takes the number to 0 but
// leaves the cell chosen, with only the decompose button going off; it takes a further tap to drop
// the choice.
TEST_F(ResolveCenterTest, TapsPlusAndMinusOnAnItemOwnedTwice) {
    own({{kGoldOnly, 2}});
    ASSERT_NE(open(), nullptr);
    const std::string plus = "btn_add_1", minus = "btn_sub_1";
    const struct {
        const char* step;
        std::function<void()> act;
        const char* select;
        bool chosen;
        bool enabled;
    } steps[] = {
        {"listed", [] {}, "0/1", false, false},
        {"tap", [&] { tapCell(1); }, "1/1", true, true},
        {"plus stays at the maximum", [&] { tapButton(plus); }, "1/1", true, true},
        {"minus", [&] { tapButton(minus); }, "0/1", true, false},
        {"minus stays at 0", [&] { tapButton(minus); }, "0/1", true, false},
        {"a tap after a press still answers", [&] { tapCell(1); }, "0/1", false, false},
        {"tap again", [&] { tapCell(1); }, "1/1", true, true},
    };
    // The steps share one screen and each starts from what the one before left, so their order in
    // the table matters.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(select(1), s.select);
        EXPECT_EQ(chosen(1), s.chosen);
        EXPECT_EQ(decomposeEnabled(), s.enabled);
    }
    // The last step left 1/1, so this minus brings back the state of a chosen cell with no copies.
    tapButton(minus);
    decompose();  // chosen with 0 copies: nothing goes, nothing shows
    step();
    EXPECT_EQ(owned(kGoldOnly), 2);
    EXPECT_EQ(popup(), nullptr);
}

// The plus is pressed while the grid is still resting, so the grid never learns of it. The tap
// after the rest must clear the cell at once and not be taken for the tail of that press.
TEST_F(ResolveCenterTest, APressTheGridDidNotHearCostsTheNextTapNothing) {
    own({{kGoldOnly, 3}});
    ASSERT_NE(open(), nullptr);
    engine::Node* c = cell(1);
    const engine::Vec2 centre = c->getParent()->convertToWorldSpace(c->getPosition());
    engine::InputInjector::tap(centre);
    // Long enough for the 0.05 s answer, short enough to stay inside the 0.5 s rest.
    run(0.1f);
    ASSERT_EQ(select(1), "1/2");
    // The grid takes no tap for 0.5 s after one; the plus button still does.
    ASSERT_TRUE(tap("btn_add_1"));
    EXPECT_EQ(select(1), "2/2");
    // Outlasts the rest, so the grid hears the tap that follows.
    run(0.6f);
    engine::InputInjector::tap(centre);
    run(0.1f);
    EXPECT_FALSE(chosen(1));
    EXPECT_EQ(select(1), "0/2");
}

// One frame after the tap nothing may have changed yet; the choice of one copy out of two spare
// ones shows only when the delay has run.
TEST_F(ResolveCenterTest, ATapIsAnsweredAfterItsDelay) {
    own({{kGoldOnly, 3}});
    ASSERT_NE(open(), nullptr);
    engine::Node* c = cell(1);
    engine::InputInjector::tap(c->getParent()->convertToWorldSpace(c->getPosition()));
    step();
    EXPECT_EQ(select(1), "0/2");
    run(0.1f);
    EXPECT_EQ(select(1), "1/2");
}

// A currency with no yield hides both its icon and its number, though the hidden text still reads
// 0. For the last case, two copies of each give 2 * 2 = 4 diamonds and 2 * 100 + 2 * 50 = 300
// gold.
TEST_F(ResolveCenterTest, TheYieldShowsOnlyTheCurrenciesItHas) {
    own({{kGemAndGold, 4}, {kGoldOnly, 3}});
    ASSERT_NE(open(), nullptr);
    const struct {
        const char* what;
        int gemAndGoldCopies, goldOnlyCopies;
        const char* copies;
        bool diamondShown;
        const char* diamonds;
        bool goldShown;
        const char* gold;
    } cases[] = {
        {"nothing chosen", 0, 0, "0", false, "0", false, "0"},
        {"three copies at 2 diamonds and 100 gold", 3, 0, "3", true, "6", true, "300"},
        {"only an item without diamonds", 0, 1, "1", false, "0", true, "50"},
        {"both", 2, 2, "4", true, "4", true, "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tick("All_selected");  // all, then none: every cell starts cleared
        tick("All_selected");
        // Cell 1 holds the gem and gold item and cell 2 the gold item, in the order of the list.
        for (auto [i, copies] : {std::pair{1, c.gemAndGoldCopies}, std::pair{2, c.goldOnlyCopies}}) {
            if (copies == 0) continue;
            tapCell(i);
            // The tap already chose one copy, so three copies need two presses.
            for (int k = 1; k < copies; ++k) press(i, true);
            run(0.2f);  // a tap right after a press counts as part of it
        }
        EXPECT_EQ(shown("Text_7"), c.copies);
        EXPECT_EQ(visible("icon1"), c.diamondShown);
        EXPECT_EQ(visible("Text_icon1"), c.diamondShown);
        EXPECT_EQ(shown("Text_icon1"), c.diamonds);
        EXPECT_EQ(visible("icon2"), c.goldShown);
        EXPECT_EQ(visible("Text_icon2"), c.goldShown);
        EXPECT_EQ(shown("Text_icon2"), c.gold);
        EXPECT_EQ(decomposeEnabled(), std::string(c.copies) != "0");
    }
}

// Three of the four copies go, at 100 gold and 2 diamonds each: 1000 + 300 = 1300 gold, 50 + 6 =
// 56 diamonds, and one copy left. The second item is not chosen and must keep its count.
TEST_F(ResolveCenterTest, DecomposingRemovesTheCopiesAndGrantsTheYieldInOneCommit) {
    own({{kGemAndGold, 4}, {kGoldOnly, 2}});
    engine::UserDefault::getInstance()->setIntegerForKey("KEY_GOLD", 1000);
    engine::UserDefault::getInstance()->setIntegerForKey("KEY_DIAMOND", 50);
    engine::UserDefault::getInstance()->flush();
    ASSERT_NE(open(), nullptr);
    tapCell(1);
    press(1, true);
    press(1, true);
    ASSERT_EQ(select(1), "3/3");

    // Taken from the file and not from memory, so it is the state the notices are compared with
    // below.
    const Rows before = testsupport::settingsOnDisk();
    engine::RefPtr<testsupport::DiskAtNotices> watcher(new testsupport::DiskAtNotices());
    // The pointer holds a reference of its own, so the one from new is given back at once.
    watcher->release();
    decompose();
    // Without a single notice the loop below would check nothing and still pass.
    ASSERT_FALSE(watcher->seen.empty());
    for (const Rows& seen : watcher->seen) {
        // Nothing of the decomposition is on disk before all of it is.
        EXPECT_EQ(seen.at(std::to_string(kGemAndGold)), before.at(std::to_string(kGemAndGold)));
        EXPECT_EQ(seen.at("KEY_GOLD"), before.at("KEY_GOLD"));
    }
    const Rows after = testsupport::settingsOnDisk();
    EXPECT_EQ(after.at(std::to_string(kGemAndGold)), "1");
    EXPECT_EQ(after.at(std::to_string(kGoldOnly)), "2");
    EXPECT_EQ(after.at("KEY_GOLD"), "1300");
    EXPECT_EQ(after.at("KEY_DIAMOND"), "56");

    CongratulationLayer* reward = popup();
    ASSERT_NE(reward, nullptr);
    // The grid keeps the old choice until the popup closes.
    EXPECT_EQ(select(1), "3/3");
    // Ticked while the popup is open, so that there is a tick for the refill to clear when the
    // popup closes.
    tick("All_selected");
    reward->close();
    step();
    EXPECT_EQ(screen->getList().size(), 1u);  // one copy of the first item is left
    // The first item has no spare copy any more, so the second one moves up into cell 1.
    EXPECT_EQ(cell(1)->getName(), std::to_string(kGoldOnly));
    EXPECT_EQ(select(1), "0/1");
    EXPECT_FALSE(box("All_selected")->isSelected());
    EXPECT_EQ(shown("Text_7"), "0");
    EXPECT_EQ(testsupport::settingsOnDisk().at("KEY_GOLD"), "1300");  // closing grants nothing more
}

// The screen opens on the rarity 1 tab. Changing the tab refills the grid, and the choice, the
// total and the tick for all must go with the old cells.
TEST_F(ResolveCenterTest, ARarityTabClearsTheChoiceAndStaysTicked) {
    own({{kGoldOnly, 2}, {kLongTabFirst, 2}});
    ASSERT_NE(open(), nullptr);
    tick("All_selected");
    ASSERT_EQ(select(1), "1/1");
    tick("cbx_2");
    EXPECT_FALSE(box("All_selected")->isSelected());
    EXPECT_EQ(screen->getRarity(), RARITY_RARE);
    EXPECT_EQ(cell(1)->getName(), std::to_string(kLongTabFirst));
    EXPECT_FALSE(chosen(1));
    EXPECT_EQ(shown("Text_7"), "0");
    const struct {
        const char* name;
        bool ticked;
    } tabs[] = {{"cbx_1", false}, {"cbx_2", true}, {"cbx_3", false}, {"cbx_4", false}};
    // The helper flips only the box it is given, so it is the screen that has to untick the
    // others.
    for (const auto& t : tabs) EXPECT_EQ(box(t.name)->isSelected(), t.ticked) << t.name;
    // This flips the box off and reports UNSELECTED; the handler has to put the tick back.
    tick("cbx_2");  // tapped again: stays ticked
    EXPECT_TRUE(box("cbx_2")->isSelected());
    tick("cbx_4");  // nothing of that rarity is owned twice
    EXPECT_EQ(cell(1), nullptr);
    EXPECT_FALSE(decomposeEnabled());
}

// Every item has one spare copy, so a cell reads either 0/1 or 1/1 and a press that lands on the
// wrong cell shows at once.
TEST_F(ResolveCenterTest, CellsAnswerTheirOwnButtonsAlsoAfterARefill) {
    std::map<int, int> counts;
    for (int i = 0; i < kLongTabSize; ++i) counts[kLongTabFirst + i] = 2;
    own(counts);
    ASSERT_NE(open(), nullptr);
    tick("cbx_2");
    tick("cbx_2");  // the same cells again: their buttons carry the cell names
    // The buttons were renamed with their cell numbers, and the plain name must not come back with
    // the refill.
    ASSERT_EQ(cell(123)->findByName("btn_add"), nullptr);
    tick("All_selected");
    press(123, false);
    EXPECT_EQ(select(123), "0/1");
    EXPECT_EQ(select(122), "1/1");
    EXPECT_EQ(select(124), "1/1");
    // Cell 12 shares its digits with the start of 123 and would change if only part of the number
    // were read.
    EXPECT_EQ(select(12), "1/1");
    press(123, true);
    EXPECT_EQ(select(123), "1/1");
    // One spare copy for each of the 130 items, with cell 123 back at its maximum.
    EXPECT_EQ(shown("Text_7"), std::to_string(kLongTabSize));
}

TEST_F(ResolveCenterTest, BackGoesHomeAndTheBackKeyToTheJavaSide) {
    ASSERT_NE(open(), nullptr);
    // The key is only passed on and the screen stays, which the tap on btn_back below relies on.
    engine::InputInjector::backKey();
    step();
    EXPECT_EQ(javaBackCount, 1);
    ASSERT_TRUE(tap("btn_back"));
    step();
    EXPECT_NE(dynamic_cast<MainInterfaceScene*>(director()->getRunningScene()->getMainLayer()), nullptr);
}

}  // namespace
