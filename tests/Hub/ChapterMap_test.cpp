// The stand-in chapter map: it shows its arguments and a button for each
// stage of its chapter up to the first not cleared, and a tap on one starts
// that stage's story before dressing; a cleared stage also offers a sweep.
#include "Hub/ChapterMap.h"

#include <gtest/gtest.h>

#include "Items/CurrencyStores.h"
#include "Items/PropManager.h"
#include "Story/ChapterDropsView.h"
#include "Story/StoryDirector.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/SceneTestSupport.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class ChapterMapTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        StoryManager::getInstance()->resetForTesting();
    }
    ChapterMap* openMap(int chapter) {
        director()->runWithScene(ChapterMap::scene(chapter, 3, 104007, 2, [] {}));
        step();
        return dynamic_cast<ChapterMap*>(director()->getRunningScene()->getMainLayer());
    }
    static void clear(int stageId) {
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(stageId, 1, 100));
    }
    static std::vector<std::string> buttonNames(ChapterMap* map) {
        std::vector<std::string> names;
        for (engine::ui::Button* button : map->getStageButtons()) names.push_back(button->getName());
        return names;
    }
};

TEST_F(ChapterMapTest, ShowsItsArgumentsAndTheStagesUpToTheFirstNotCleared) {
    clear(1);
    ChapterMap* map = openMap(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getArguments(), (std::vector<int>{1, 3, 104007, 2, 1}));
    auto* args = dynamic_cast<engine::ui::Text*>(map->findByName("txt_args"));
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->getString(), "ChapterMap(1, 3, 104007, 2, 1)");
    EXPECT_EQ(buttonNames(map), (std::vector<std::string>{"btn_subChapter_1", "btn_subChapter_2"}));
}

TEST_F(ChapterMapTest, TheSecondChapterCountsEveryRecordAgainstItsOwnIds) {
    for (int id = 1; id <= 13; ++id) clear(id);
    // 13 records: stage 14, the first of chapter 2, is the only one open there.
    EXPECT_EQ(buttonNames(openMap(2)), (std::vector<std::string>{"btn_subChapter_1"}));
}

TEST_F(ChapterMapTest, AStageButtonStartsItsStoryAtOnce) {
    clear(1);
    openMap(1);
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_subChapter_2"));
    step();
    auto* screen = dynamic_cast<StoryProcessScene*>(director()->getRunningScene()->getMainLayer());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getStoryDirector(), nullptr);
    EXPECT_EQ(screen->getStoryDirector()->getStageConfig()->getId(), 2);
    EXPECT_EQ(screen->getStoryDirector()->getSynopsisType(), 1);
    EXPECT_FALSE(screen->getStoryDirector()->isPushed());
}

TEST_F(ChapterMapTest, AClearedStageOffersATenRunSweepAtNoEnergy) {
    PropManager::getInstance()->loadProps();
    clear(1);
    ChapterMap* map = openMap(1);
    ASSERT_NE(map->findByName("btn_sweep_1"), nullptr);
    EXPECT_EQ(map->findByName("btn_sweep_2"), nullptr);  // open, not cleared
    const int gold = Gold::getInstance()->getGold();
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_sweep_1"));
    step();
    ChapterDropsView* sweep = nullptr;
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<ChapterDropsView*>(child)) sweep = found;
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->getRunCount(), 10u);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + 10 * StoryManager::getInstance()->reqDropsGold(1));
    EXPECT_EQ(director()->getRunningScene()->getMainLayer(), map);  // the map stays under it
}

}  // namespace
