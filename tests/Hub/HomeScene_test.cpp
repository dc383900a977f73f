// The title scene: the starting wardrobe on the first start only, in one
// commit with its spent flag; "key_watch_bounds" cleared on every start; the
// first tap chooses the hub or chapter 1's map by the first two stages, sets
// the home-to-hub flag only on the way to the hub, and later taps ask nothing.
#include "Hub/HomeScene.h"

#include <gtest/gtest.h>

#include "Hub/NoviceGuideManager.h"
#include "Items/Prop.h"
#include "Items/PropManager.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "TessoFramework/SceneTestSupport.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"
#include "support/TablesFromRoot.h"

namespace {

// The prop table and the guide manager are singletons that outlive a test, so both are set up
// afresh before each test and put back after it. The title reads them as it starts, which is why
// this happens before showTitle().
class HomeSceneTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        PropManager::getInstance()->loadProps();
        NoviceGuideManager::getInstance()->resetForTesting();
    }
    void TearDown() override {
        NoviceGuideManager::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        ShippedScreenTest::TearDown();
    }
    // The step lets the director swap the new scene in before it is read back. The cast gives null
    // when another main layer is running, so callers assert on the result before using it.
    HomeScene* showTitle() {
        director()->replaceScene(HomeScene::createScene());
        step();
        return dynamic_cast<HomeScene*>(director()->getRunningScene()->getMainLayer());
    }
    std::string nextScreen() const {
        engine::Scene* next = SceneManager::getInstance()->getNextScene();
        return next ? scenetest::runnerName(next) : "<none>";
    }
    // The id must be in the loaded table: the config is used without a null check.
    static int owned(int id) { return PropManager::getInstance()->getPropConfig(id)->getCounts(); }
};

TEST_F(HomeSceneTest, BuildsTheTitleAsLaidOut) {
    HomeScene* title = showTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->getHomeAnimation(), nullptr);
    EXPECT_EQ(title->getHomeAnimation()->getPosition(), engine::Vec2(320, -100));
    EXPECT_EQ(title->getHomeAnimation()->getLocalZOrder(), HomeScene::kAnimationZOrder);
    ASSERT_NE(title->getHomeAnimation()->getCurrent(0), nullptr);
    EXPECT_EQ(title->getHomeAnimation()->getCurrent(0)->getAnimationName(), "animation");
    EXPECT_TRUE(title->getRootNode()->findByName("btn_moregame")->isVisible());
    // The default of true makes a missing key fail: false can only come from a stored value.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(HomeScene::kKeyWatchBounds, true));
}

TEST_F(HomeSceneTest, GrantsTheStartingWardrobeOnceInOneCommit) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Counted after SetUp and before the title, so commits made by the set-up do not enter the
    // sum.
    const int commits = settings->commitCount();
    ASSERT_NE(showTitle(), nullptr);
    EXPECT_EQ(settings->commitCount(), commits + 2) << "the wardrobe with its flag, then key_watch_bounds";
    for (int id : {104012, 105013, 107025, 108015, 111002, 113004}) EXPECT_EQ(owned(id), 1) << id;
    EXPECT_EQ(owned(109004), 3);
    EXPECT_FALSE(settings->getBoolForKey("first_launch", true));

    // Raised by hand, so that the false read below can only come from the second start clearing
    // it.
    settings->setBoolForKey(HomeScene::kKeyWatchBounds, true);
    ASSERT_NE(showTitle(), nullptr);
    EXPECT_EQ(owned(109004), 3) << "never twice";
    EXPECT_FALSE(settings->getBoolForKey(HomeScene::kKeyWatchBounds, true)) << "cleared on every start";
}

TEST_F(HomeSceneTest, RowsMissingFromTheClothesTableAreSkippedAndTheFlagStillClears) {
    testsupport::loadTablesFrom(fixturePath("items/"), [] { PropManager::getInstance()->loadProps(); });
    // Proves that the case is real: one of the granted ids has no row here, so the grant must cope
    // with a null config.
    ASSERT_EQ(PropManager::getInstance()->getPropConfig(109004), nullptr);
    ASSERT_NE(showTitle(), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("first_launch", true));
}

// One row is the progress before the tap, then the runner name of the scene it should choose and
// the home-to-hub flag it should leave.
struct TapCase {
    bool firstCleared, secondCleared;
    const char* next;
    bool homeToHub;
};

TEST_F(HomeSceneTest, TheFirstTapGoesToTheHubOrToChapterOnesMap) {
    const TapCase cases[] = {
        {false, false, "MainInterfaceScene", true},
        {true, false, "ChapterMap", false},
        {true, true, "MainInterfaceScene", true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "S1 " << c.firstCleared << " S2 " << c.secondCleared);
        // The rows share one test body, so each clears what the last one left. The flag goes back
        // to false so that a true can only come from this row's tap, and the SceneManager is
        // destroyed so that the previous row's next scene is not read by mistake.
        StoryManager::getInstance()->resetForTesting();
        if (c.firstCleared) clear(1);
        if (c.secondCleared) clear(2);
        NoviceGuideManager::getInstance()->setHomeToMainInterfaceScene(false);
        SceneManager::destroyInstanceForTesting();
        HomeScene* title = showTitle();
        ASSERT_NE(title, nullptr);
        engine::InputInjector::tap({320, 480});
        EXPECT_EQ(nextScreen(), c.next);
        EXPECT_EQ(NoviceGuideManager::getInstance()->isHomeToMainInterfaceScene(), c.homeToHub);
        EXPECT_TRUE(title->isStarted());
    }
}

TEST_F(HomeSceneTest, LaterTapsDoNotRestartTheLoading) {
    ASSERT_NE(showTitle(), nullptr);
    engine::InputInjector::tap({320, 480});
    engine::Scene* first = SceneManager::getInstance()->getNextScene();
    ASSERT_NE(first, nullptr);
    step(30);
    engine::InputInjector::tap({320, 480});
    // The same pointer is asked for, not just the same name: loading the same screen a second time
    // would make another scene.
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), first);
}

TEST_F(HomeSceneTest, MoreGamesAsksTheJavaSideForItsOffer) {
    ASSERT_NE(showTitle(), nullptr);
    ASSERT_TRUE(tap("btn_moregame"));
    // A tap at (320, 480) in the tests above sets a next scene; this one must not, so the button's
    // touch does not also count as the title's first tap.
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr) << "the button takes the tap";
}

}  // namespace
