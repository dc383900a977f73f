// The stand-in home screen and the props screen it reaches: the round trip
// through the loading scene keeps one scene on the stack and comes back to a
// new home screen, the props screen's grid shows the dresses of the table, and
// entering on a new day runs the daily reset once that day.
#include "Hub/HomeScene.h"

#include <gtest/gtest.h>

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleManager.h"
#include "Hub/PropsScene.h"
#include "Items/PropManager.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Story/StoryDirector.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/SceneTestSupport.h"
#include "Hub/NoviceGuideManager.h"
#include "Welfare/AdsRewardDataManager.h"
#include "Welfare/FortuneWheel.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/RatingGuideLayer.h"
#include "platform/core/Clock.h"
#include "platform/core/RefVector.h"
#include "platform/input/InputInjector.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Text.h"

namespace {

class HomeSceneTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The owned counts it keeps come from an earlier test's store.
        PropManager::getInstance()->loadProps();
        director()->runWithScene(HomeScene::createScene());
        step();
    }
    HomeScene* home() { return screen<HomeScene>(); }
    template <class T>
    T* screen() {
        engine::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<T*>(running->getMainLayer()) : nullptr;
    }
    // Taps the named node and plays frames for that many seconds.
    void tapAndRun(const std::string& name, float seconds) {
        ASSERT_TRUE(engine::InputInjector::tapNode(name)) << name;
        step(static_cast<int>(seconds * 60 + 0.5f));
    }
};

TEST_F(HomeSceneTest, GoesToThePropsScreenAndBackThroughTheLoadingSceneWithOneSceneOnTheStack) {
    HomeScene* first = screen<HomeScene>();
    ASSERT_NE(first, nullptr);
    // Held, so a new screen cannot take the freed one's address.
    engine::RefPtr<HomeScene> heldFirst(first);
    ASSERT_NE(first->getCurrencyLayer(), nullptr);
    EXPECT_EQ(first->getCurrencyLayer()->getPanelNames(),
              (std::vector<std::string>{"btn_gold", "btn_diamond", "btn_energy"}));

    tapAndRun("btn_props", 0.5f);
    EXPECT_EQ(scenetest::runnerName(director()->getRunningScene()), "LoadingScene") << "still fading in";
    step(4 * 60);
    ASSERT_NE(screen<PropsScene>(), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u) << "the home screen was replaced, not kept below";

    tapAndRun("btn_back", 4.5f);
    HomeScene* again = screen<HomeScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first) << "a new home screen";
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(HomeSceneTest, ShowsTheModelInTheSavedFreeStyleOutfit) {
    engine::UserDefault::getInstance()->seedForTesting({{"101", 101001}, {"104", 104002}});
    PropManager::getInstance()->loadProps();
    RoleManager::getInstance()->resetForTesting();
    director()->replaceScene(HomeScene::createScene());
    step();
    HomeScene* home = screen<HomeScene>();
    ASSERT_NE(home, nullptr);
    Protagonist* model = home->getRoleModel();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getSkeleton(), nullptr);
    EXPECT_EQ(model->getPosition(), engine::Vec2(320, 10));
    EXPECT_FLOAT_EQ(model->getScale(), 1.2f);
    EXPECT_EQ(model->getSkeleton()->getCurrent(0)->getAnimationName(), "idle_1");
    EXPECT_EQ(RoleClothingManager::getInstance()->getClothingData(),
              (ClothingRecord{{SORT_HAIR, 101001}, {SORT_TOP, 104002}}));
    auto* hair =
        static_cast<engine::skeleton::RegionAttachment*>(model->getSkeleton()->findSlot("hair_1")->getAttachment());
    ASSERT_TRUE(hair->record.texture);
    EXPECT_NE(hair->record.texture->getPath().find("dress/props/hair/1_1.png"), std::string::npos);
    RoleClothingManager::getInstance()->clearAllData();
}

TEST_F(HomeSceneTest, ThePropsScreenListsTheDressesAndMarksATappedCell) {
    director()->replaceScene(PropsScene::createScene());
    step();
    PropsScene* props = screen<PropsScene>();
    ASSERT_NE(props, nullptr);
    ItemView* grid = props->getGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(props->getProps().empty());
    const std::vector<engine::Node*> cells = grid->getCells("");
    ASSERT_EQ(cells.size(), props->getProps().size());
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* name = dynamic_cast<engine::ui::Text*>(cells[i]->findByName("txt_name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), props->getProps().at(i)->getName()) << "cell " << i + 1;
        EXPECT_EQ(props->getProps().at(i)->getSort(), SORT_DRESS);
    }

    // The cell's content is centred on its position, where its taps land.
    engine::InputInjector::tap(cells[1]->convertToWorldSpace(engine::Vec2::ZERO));
    step();
    EXPECT_TRUE(grid->isChoose(2));
    EXPECT_FALSE(grid->isChoose(1));
}

TEST_F(HomeSceneTest, EnteringOnANewDayRunsTheDailyResetOnceThatDay) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("Year"), 2026) << "the first entry recorded the day";
    EXPECT_EQ(settings->getIntegerForKey("key_daily_log_in"), 1);
    settings->setIntegerForKey("key_wheel_num", 2);

    director()->replaceScene(HomeScene::createScene());
    step();
    EXPECT_EQ(settings->getIntegerForKey("key_wheel_num"), 2) << "the same day";

    engine::wallclock::advanceSeconds(24 * 3600);
    director()->replaceScene(HomeScene::createScene());
    step();
    EXPECT_EQ(settings->getIntegerForKey("key_wheel_num"), 0);
    EXPECT_EQ(settings->getIntegerForKey("Day"), 1);
    EXPECT_EQ(settings->getIntegerForKey("key_achievement_log_in"), 2);
}

TEST_F(HomeSceneTest, TheStoryButtonFadesToTheFirstStagesStoryBeforeDressing) {
    tapAndRun("btn_story", 0.3f);
    ASSERT_TRUE(director()->getRunningScene()->isTransitionScene());
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    step(20);  // 0.6 s in all
    StoryProcessScene* story = screen<StoryProcessScene>();
    ASSERT_NE(story, nullptr);
    ASSERT_NE(story->getStoryDirector(), nullptr);
    EXPECT_EQ(story->getStoryDirector()->getStageConfig()->getId(), 1);
    EXPECT_EQ(story->getStoryDirector()->getSynopsisType(), 1);
    EXPECT_FALSE(story->getStoryDirector()->isPushed());
    EXPECT_NE(story->getStoryDirector()->getCurrentAct(), nullptr) << "the fade is over: act 1 plays";
}

TEST_F(HomeSceneTest, TheFirstEntryGrantsTheStartingWardrobeOnce) {
    const std::pair<int, int> owned[] = {{104012, 1}, {105013, 1}, {107025, 1}, {108015, 1},
                                         {111002, 1}, {113004, 1}, {109004, 3}};
    for (const auto& [id, count] : owned) {
        ASSERT_NE(PropManager::getInstance()->getPropConfig(id), nullptr) << id;
        EXPECT_EQ(PropManager::getInstance()->getPropConfig(id)->getCounts(), count) << id;
    }
    // Stored in the same commit as the spent flag.
    engine::UserDefault::destroyInstance();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("first_launch", true));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("109004"), 3);

    director()->replaceScene(HomeScene::createScene());
    step();
    PropManager::getInstance()->loadProps();
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(109004)->getCounts(), 3) << "never twice";
}

TEST_F(HomeSceneTest, TheStoreAndWheelButtonsOpenTheirPagesOverTheHome) {
    AdsRewardDataManager::getInstance()->loadTable();
    tapAndRun("btn_freestore", 0.5f);
    HomeScene* home = screen<HomeScene>();
    ASSERT_NE(home, nullptr);
    auto* store = dynamic_cast<FreeStoreLayer*>(home->getChildByName(FreeStoreLayer::kNodeName));
    ASSERT_NE(store, nullptr);
    EXPECT_NE(store->getList(), nullptr);
    tapAndRun("btn_back", 0.5f);
    EXPECT_EQ(home->getChildByName(FreeStoreLayer::kNodeName), nullptr);

    tapAndRun("btn_turntable_game", 0.5f);
    FortuneWheel* wheel = nullptr;
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<FortuneWheel*>(child)) wheel = found;
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getLocalZOrder(), FortuneWheel::kZOrder);
}

TEST_F(HomeSceneTest, TheRatingPopupWaitsForTheGuideSteps) {
    EXPECT_EQ(home()->getUILayer()->getChildByName(RatingGuideLayer::kNodeName), nullptr) << "a new player";
    for (int id : {66, 67, 72}) NoviceGuideManager::getInstance()->setFinishGuide(id, true);
    director()->replaceScene(HomeScene::createScene());
    step(2);
    EXPECT_NE(home()->getUILayer()->getChildByName(RatingGuideLayer::kNodeName), nullptr);
}

}  // namespace
