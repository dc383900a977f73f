// The sweep drops screen on the shipped layouts and tables: the whole sweep
// granted in one commit before anything shows, rows revealed a quarter second
// apart on the virtual clock, the item cells, the farming target and the bar
// replaying the grant from the experience held before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/LevelManager.h"
#include "Items/LevelUpgradeLayer.h"
#include "Items/PropManager.h"
#include "Popups/RewardPopupsFixture.h"
#include "Story/ChapterDropsView.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "support/SettingsOnDisk.h"

namespace {

using testsupport::kSuitlessRarity1;
using testsupport::kSuitlessRarity2;

// Each drop adds one of its prop to the holdings: a prop won in two runs leaves a count of 2.
DropItem won(int propId) { return DropItem{propId, 1, 1.0f, 3}; }

// The four lists run in parallel: index i of each is what run i won. They must stay the same
// length, which is why sweepOf appends to all four in each turn of its loop.
struct Sweep {
    std::vector<DropList> items;
    std::vector<int> golds;
    std::vector<int> exps;
    std::vector<engine::Vec2> foods;
};

// `runs` runs of 100 gold and the experience given; the runs listed in
// `withItems` (0-based) win the two props and 5 food.
Sweep sweepOf(int runs, int exp, const std::vector<int>& withItems = {}) {
    Sweep sweep;
    for (int run = 0; run < runs; ++run) {
        bool items = false;
        // A run listed twice in withItems still wins once, and a number outside 0 to runs - 1
        // matches no run.
        for (int r : withItems) items = items || r == run;
        sweep.items.push_back(items ? DropList{won(kSuitlessRarity1), won(kSuitlessRarity2)} : DropList{});
        sweep.golds.push_back(100);
        sweep.exps.push_back(exp);
        // The amount of food is x: two such runs raise the held food by 10.
        sweep.foods.push_back(items ? engine::Vec2(5, 1) : engine::Vec2(0, 0));
    }
    return sweep;
}

class ChapterDropsViewTest : public testsupport::RewardPopupScreenTest {
protected:
    void SetUp() override {
        RewardPopupScreenTest::SetUp();
        // The level manager is a shared instance, so its data is loaded for each test once the
        // base fixture is up.
        LevelManager::getInstance()->loadData();
    }
    // Writes the keys directly, without LevelManager, and has to run before show(), which grants
    // the sweep. The flush leaves no pending write behind to mix with that grant.
    static void holdExperience(int level, int exp) {
        engine::UserDefault::getInstance()->setIntegerForKey(KEY_CURRENT_LEVEL, level);
        engine::UserDefault::getInstance()->setIntegerForKey(KEY_CURRENT_EXP, exp);
        engine::UserDefault::getInstance()->flush();
    }
    // The closing callback counts into closes, so a test can tell one closing from two. The
    // defaults mean a sweep without a farming target.
    ChapterDropsView* show(const Sweep& sweep, int target = -1, int stillNeeded = 0) {
        return ChapterDropsView::show(target, stillNeeded, sweep.items, sweep.golds, sweep.exps, sweep.foods,
                                      [this] { ++closes; });
    }
    static std::vector<engine::Node*> rows(ChapterDropsView* view) {
        return view->getGrid()->getCells("");
    }
    // A part can be visible inside a row that is still hidden, so both are asked. A missing part
    // counts as not shown.
    static bool shown(engine::Node* row, const std::string& part) {
        engine::Node* node = row->findByName(part);
        return row->isVisible() && node && node->isVisible();
    }
    static engine::ui::LoadingBar* bar(ChapterDropsView* view) {
        return dynamic_cast<engine::ui::LoadingBar*>(view->getRootNode()->findByName("LoadingBar_1"));
    }
    // Steps the virtual clock by whole frames to `seconds` after the start.
    void stepTo(float seconds) {
        // The time is absolute, counted from the test's start; a time already reached steps
        // nothing. Half a frame of slack absorbs the rounding of the summed floats: stepTo(0.25f)
        // stops after 15 frames, and stepTo(0.26f) after 16, at about 0.267 s.
        while (elapsed + kFrame / 2 < seconds) {
            step();
            elapsed += kFrame;
        }
    }
    template <class T>
    static T* onScene() {
        // Looks at the direct children of the running scene and returns the first of type T. Null
        // is how the tests see that a screen or popup has gone.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Delivery is immediate: the guide test sees closes change right after this call, before any
    // frame is stepped.
    void postGuideStep(int id) {
        engine::NotificationCenter::getInstance()->postNotification(
            NoviceGuideLayer::kNotification, NoviceGuideManager::getInstance()->getGuideData(id));
    }

    // Has to match the time step() advances the clock by, because elapsed is summed from it.
    static constexpr float kFrame = 1.0f / 60;
    // Moved by stepTo alone. A direct step() advances the screen but not this count.
    float elapsed = 0;
    int closes = 0;
};

TEST_F(ChapterDropsViewTest, TheWholeSweepReachesTheFileInOneCommitBeforeAnythingShows) {
    const int gold = Gold::getInstance()->getGold();
    const int food = Food::getInstance()->getFood();
    prop(kSuitlessRarity1)->getName();  // the text table's first use stores its language
    // Counted after the text table has stored its language, so that the difference below belongs
    // to the sweep alone.
    const int commits = engine::UserDefault::getInstance()->commitCount();
    ChapterDropsView* view = show(sweepOf(3, 20, {0, 2}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), commits + 1);
    // Read from the file, not from the managers, whose values in memory would look right even if
    // nothing had been committed.
    std::map<std::string, std::string> disk = testsupport::settingsOnDisk();
    // Three runs of 100 gold make 300; runs 0 and 2 win 5 food and one of each prop, hence 10 and
    // 2; three times 20 experience make 60.
    EXPECT_EQ(disk[KEY_GOLD], std::to_string(gold + 300));
    EXPECT_EQ(disk[KEY_FOOD], std::to_string(food + 10));
    EXPECT_EQ(disk[std::to_string(kSuitlessRarity1)], "2");
    EXPECT_EQ(disk[KEY_CURRENT_EXP], "60");

    // Laying the rows out again, revealing them and closing grant nothing more.
    view->getGrid()->setDatas(4, "");
    // Three runs make four rows, the last due at 0.75 s, so the reveal is over well before the
    // screen is dismissed.
    stepTo(1.5f);
    view->dismiss();
    stepTo(2.5f);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + 300);
    EXPECT_EQ(counts(kSuitlessRarity1), 2);
    EXPECT_EQ(Food::getInstance()->getFood(), food + 10);
    EXPECT_EQ(LevelManager::getInstance()->getCurrentExp(), 60);
}

TEST_F(ChapterDropsViewTest, TenRunsShowElevenRowsAQuarterSecondApart) {
    ChapterDropsView* view = show(sweepOf(10, 5, {3}));
    ASSERT_NE(view, nullptr);
    const std::vector<engine::Node*> all = rows(view);
    // Ten runs and the closing "achieve" row. All the rows exist from the start and are merely
    // hidden, which lets the test keep their pointers.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_FALSE(all[0]->findByName("chapter_icon2")->isVisible());  // a run without items: the small row
    EXPECT_TRUE(all[3]->findByName("chapter_icon2")->isVisible());
    EXPECT_FALSE(all[3]->findByName("chapter_icon1")->isVisible());
    engine::Node* large = all[3]->findByName("chapter_icon2");
    // The title counts from 1, the rows from 0: index 3 is the fourth challenge.
    EXPECT_EQ(text(large, "Text_1"), "第4次挑战");
    EXPECT_EQ(text(large, "txt_gold"), "100");
    EXPECT_EQ(text(large, "txt_jy"), "5");
    EXPECT_EQ(text(all[0]->findByName("chapter_icon1"), "Text_1"), "第1次挑战");
    EXPECT_TRUE(all[10]->findByName("achieve")->isVisible());
    EXPECT_FALSE(all[10]->findByName("chapter_icon1")->isVisible());

    stepTo(kFrame);
    EXPECT_TRUE(all[0]->isVisible());
    EXPECT_FALSE(all[1]->isVisible());
    // Row k + 1 at 0.25 k s; the last, "achieve", at 2.5 s.
    for (int k = 1; k <= 10; ++k) {
        // The two stops bracket the due time by a frame or two. For k = 1 they fall on frames 13
        // and 16, around frame 15 at 0.25 s.
        stepTo(0.25f * k - 0.03f);
        EXPECT_FALSE(all[static_cast<size_t>(k)]->isVisible()) << "row " << k + 1;
        stepTo(0.25f * k + 0.02f);
        EXPECT_TRUE(all[static_cast<size_t>(k)]->isVisible()) << "row " << k + 1;
    }
    EXPECT_TRUE(shown(all[10], "achieve"));
    // Ten clicks for eleven rows: one of the rows appears without the sound.
    EXPECT_EQ(effectsPlayed("sounds/ui/window_click.mp3"), 10u);
}

TEST_F(ChapterDropsViewTest, ARunWithItemsAndFoodShowsACellForEachAndTheFoodLast) {
    Sweep sweep = sweepOf(2, 5, {0});
    sweep.foods[1] = engine::Vec2(0, 0);
    // The second run gets an item but no food, the mixture sweepOf cannot build.
    sweep.items[1] = {won(kSuitlessRarity2)};
    ChapterDropsView* view = show(sweep);
    ASSERT_NE(view, nullptr);
    const std::vector<engine::Node*> all = rows(view);
    // The item grid is the first child of "get_icon". A child of another type gives an empty list,
    // which fails the size checks instead of being dereferenced.
    auto cellsOf = [](engine::Node* row) {
        auto* grid = dynamic_cast<ItemView*>(row->findByName("get_icon")->getChildren().at(0));
        return grid ? grid->getCells("") : std::vector<engine::Node*>{};
    };
    const std::vector<engine::Node*> first = cellsOf(all[0]);
    // Two props and the food, which takes the cell after them.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(text(first[0], "txt_name"), prop(kSuitlessRarity1)->getName());
    EXPECT_EQ(text(first[0], "txt_number"), "1");
    EXPECT_EQ(text(first[2], "txt_name"), "宠物粮食");
    EXPECT_EQ(text(first[2], "txt_number"), "5");
    EXPECT_FALSE(first[2]->findByName("lv1_2")->isVisible());
    EXPECT_EQ(picture(first[2], "icon"), "ui_public/icon/pet_food.png");
    EXPECT_EQ(cellsOf(all[1]).size(), 1u);  // no food won: the items alone
}

TEST_F(ChapterDropsViewTest, TheFarmingTargetCountsDownWhatTheRunsWon) {
    struct Case {
        int target;
        int stillNeeded;
        const char* number;  // "" when hidden
        bool enough;
    };
    // Both runs win both props, so a target among them drops by 2: 3 needed leaves 1, 2 needed
    // leaves 0 and counts as enough. The second case starts with props already held from the
    // first, yet its result follows from stillNeeded and its own runs.
    const Case cases[] = {
        {kSuitlessRarity1, 3, "1", false},   // won twice
        {kSuitlessRarity1, 2, "", true},     // won twice: enough
        {101020, 3, "3", false},             // other props leave it
        {-1, 0, "", false},                  // no target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ChapterDropsView* view = show(sweepOf(2, 5, {0, 1}), c.target, c.stillNeeded);
        ASSERT_NE(view, nullptr);
        engine::Node* root = view->getRootNode();
        EXPECT_EQ(root->findByName("txt_target_name")->isVisible(), c.target > 0);
        EXPECT_EQ(root->findByName("txt_target_number")->isVisible(), *c.number != '\0');
        if (*c.number) { EXPECT_EQ(text(root, "txt_target_number"), c.number); }
        EXPECT_EQ(text(root, "Text_5") == "数量已足够", c.enough);
        EXPECT_EQ(tipText() == "已经获得足够数量的" + prop(kSuitlessRarity1)->getName(), c.enough);
        // The next case puts up a screen of its own, so this one must not stay on the scene.
        view->removeFromParent();
        // stepTo takes an absolute time, so the wait is added to what has already elapsed. A tip
        // left over would be read by the next case.
        stepTo(elapsed + 2.5f);  // the tip goes
    }
}

TEST_F(ChapterDropsViewTest, TheBarFillsFromTheExperienceHeldBeforeTheGrant) {
    holdExperience(1, 30);  // 30 of the 100 level 2 asks for
    ChapterDropsView* view = show(sweepOf(1, 50));
    ASSERT_NE(view, nullptr);
    // The holdings are already at 80 while the screen still tells the story from 30.
    EXPECT_EQ(LevelManager::getInstance()->getCurrentExp(), 80);  // granted already
    engine::Node* root = view->getRootNode();
    EXPECT_EQ(text(root, "txt_lv"), "1");
    EXPECT_EQ(text(root, "Text_3"), "30/100");
    EXPECT_FLOAT_EQ(bar(view)->getPercent(), 30);
    stepTo(0.26f);  // the last row shows, the bar starts
    EXPECT_EQ(text(root, "Text_3"), "30/100");
    // Measured, not assumed: at 0.267 s the bar has already moved a little past 30.
    const float start = bar(view)->getPercent();
    EXPECT_GT(start, 30);
    stepTo(0.51f);  // 0.25 s of 0.01 s ticks: about 25 of 0.4 per cent
    // From 0.267 s to 0.517 s are 15 frames. The tolerance of 0.9 allows for about two ticks
    // falling on either side.
    EXPECT_NEAR(bar(view)->getPercent() - start, 10.0f, 0.9f);
    EXPECT_EQ(text(root, "Text_3"), "30/100");
    // From 30 to 80 at 0.4 a tick are 125 ticks, or 1.25 s; started at 0.25 s, the bar is done at
    // about 1.5 s.
    stepTo(2.0f);
    EXPECT_FLOAT_EQ(bar(view)->getPercent(), 80);
    EXPECT_FALSE(view->getRootNode()->findByName("LoadingBar_1")->isScheduled(ChapterDropsView::kBarTimer));
}

TEST_F(ChapterDropsViewTest, AtTheTopLevelTheBarIsFullWithoutFilling) {
    holdExperience(LevelManager::getInstance()->getMaxLevel(), 0);
    ChapterDropsView* view = show(sweepOf(2, 50));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(bar(view)->getPercent(), 100);
    stepTo(0.6f);
    EXPECT_FLOAT_EQ(bar(view)->getPercent(), 100);
    EXPECT_FALSE(bar(view)->isScheduled(ChapterDropsView::kBarTimer));
    // Compares from the slash on: the top level asks for 0 more, and the number before the slash
    // is left open.
    EXPECT_EQ(text(view->getRootNode(), "Text_3").substr(text(view->getRootNode(), "Text_3").find('/')), "/0");
}

TEST_F(ChapterDropsViewTest, ALevelUpShowsItsPopupWithTheLastRowAndBgClosesThen) {
    // 90 held and 2 times 20 won make 130, past the 100 that level 2 asks for.
    holdExperience(1, 90);
    ChapterDropsView* view = show(sweepOf(2, 20));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view->getRootNode(), "txt_lv"), "1");
    engine::InputInjector::tap(engine::Vec2(320, 20));  // bg, before the last row: nothing
    stepTo(0.3f);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(onScene<LevelUpgradeLayer>(), nullptr);
    // Two runs make three rows, the last due at 0.5 s; the level text and the popup change with
    // it.
    stepTo(0.52f);
    EXPECT_EQ(text(view->getRootNode(), "txt_lv"), "2");
    EXPECT_NE(onScene<LevelUpgradeLayer>(), nullptr);
    // The popup is taken away first so that the tap can reach the background.
    onScene<LevelUpgradeLayer>()->removeFromParent();
    engine::InputInjector::tap(engine::Vec2(320, 20));
    step();
    EXPECT_EQ(closes, 1);
    stepTo(1.5f);
    EXPECT_EQ(onScene<ChapterDropsView>(), nullptr);
    // One sound for two taps: the early one, which was ignored, played nothing.
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
}

TEST_F(ChapterDropsViewTest, OkClosesAtAnyTime) {
    ChapterDropsView* view = show(sweepOf(10, 5));
    ASSERT_NE(view, nullptr);
    stepTo(0.6f);
    EXPECT_TRUE(tap("btn_ok"));
    // The callback runs with the tap itself, not when the closing animation ends, and a second tap
    // must not run it again.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(view->isClosing());
    tap("btn_ok");
    EXPECT_EQ(closes, 1);
    stepTo(0.78f);  // during "out" the reveal has stopped: row 4 (due at 0.75 s) stays hidden
    EXPECT_FALSE(rows(view)[3]->isVisible());
    stepTo(1.5f);
    EXPECT_EQ(onScene<ChapterDropsView>(), nullptr);
}

TEST_F(ChapterDropsViewTest, GuideStepFortyOneRemovesItAndItStopsListening) {
    ChapterDropsView* view = show(sweepOf(2, 5));
    ASSERT_NE(view, nullptr);
    // A neighbouring step first, to show that the screen reacts to the step's number and not to
    // any guide notification.
    postGuideStep(40);
    EXPECT_EQ(closes, 0);
    postGuideStep(41);
    EXPECT_EQ(closes, 1);
    // The callback has run, but the removal follows later: the screen is still there at 0.05 s and
    // gone by 0.15 s.
    stepTo(0.05f);
    EXPECT_NE(onScene<ChapterDropsView>(), nullptr);
    stepTo(0.15f);
    EXPECT_EQ(onScene<ChapterDropsView>(), nullptr);
    // Draining the pool releases the references it still holds. Without it the screen could
    // outlive its removal, and the next notification would prove nothing about a freed one.
    engine::AutoreleasePool::instance().drain();
    postGuideStep(41);  // the freed screen hears nothing
    EXPECT_EQ(closes, 1);
}

}  // namespace
