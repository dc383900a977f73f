// The stage scene over the shipped stages: the story starts once the entering
// fade is over, the music, and stage 7's story-only end over a fresh store,
// then its replay and skip.
#include "Story/StoryProcessScene.h"

#include <gtest/gtest.h>

#include "Hub/ChapterMap.h"
#include "Story/StoryPlayerFixture.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/storage/UserDefault.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Button.h"

namespace {

class StoryProcessSceneTest : public testsupport::StoryPlayerTest {
protected:
    // The base set-up goes first, then the choice of tables. The empty scene is run so that the
    // later replaceScene() calls have a running scene to leave.
    void SetUp() override {
        StoryPlayerTest::SetUp();
        useTables(false);  // the shipped stages
        director()->runWithScene(engine::Scene::create());
        step();
    }
    std::vector<std::string> musicPlayed() const {
        std::vector<std::string> paths;
        // The paths stay in call order, so the last entry is the latest music asked for. A call
        // without arguments is passed over, which keeps args[0] valid.
        for (const engine::AudioCall& call : engine::SimpleAudioEngine::getInstance()->calls())
            if (call.name == "playBackgroundMusic" && !call.args.empty()) paths.push_back(call.args[0]);
        return paths;
    }
    // Gives null both when no scene runs and when the running scene's main layer is another
    // screen, so a single ASSERT_NE covers both.
    ChapterMap* map() {
        engine::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<ChapterMap*>(running->getMainLayer()) : nullptr;
    }
    // Taps the stage until the story leaves.
    void playToTheEnd(StoryDirector* story) {
        // The limit of 20 taps turns a story that does not leave into a failed check instead of an
        // endless loop. A failed ASSERT ends just this helper, and the calling test goes on to its
        // own checks.
        for (int taps = 0; taps < 20 && !story->isLeaving(); ++taps) {
            ASSERT_TRUE(tapStage());
            play(0.1f);
        }
        ASSERT_TRUE(story->isLeaving());
    }
};

TEST_F(StoryProcessSceneTest, TheFirstActStartsWhenTheEnteringFadeHasEnded) {
    engine::Scene* scene = StoryProcessScene::scene(stage(1), 1, false);
    StoryDirector* story = storyOn(scene);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getParent(), scene->getMainLayer());
    const std::vector<std::string> music = musicPlayed();
    // Two entries are needed before size() - 2 is a valid index. Counting from the end keeps music
    // recorded earlier out of the comparison.
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[music.size() - 2], "sounds/bg/chapter_1.mp3") << "the stage's music first";
    EXPECT_EQ(music.back(), "sounds/bg/map.mp3") << "then the story's";

    director()->replaceScene(engine::TransitionFade::create(0.6f, scene));
    // The fade takes 0.6 s: after 0.5 s no act may run, and 0.15 s more brings the time to 0.65 s,
    // just past its end.
    play(0.5f);
    EXPECT_EQ(story->getCurrentAct(), nullptr) << "still fading";
    play(0.15f);
    ASSERT_NE(story->getCurrentAct(), nullptr);
    EXPECT_EQ(lineOnStage(story), 4200101);
}

TEST_F(StoryProcessSceneTest, WithoutAStoryPlayerTheSceneStaysEmpty) {
    engine::Scene* scene = StoryProcessScene::scene(nullptr, 1, false);
    auto* screen = dynamic_cast<StoryProcessScene*>(scene->getMainLayer());
    // A null stage still gives a scene with its screen layer; what is absent is the story player,
    // so callers have to check getStoryDirector().
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStoryDirector(), nullptr);
    director()->replaceScene(scene);
    play(0.2f);
    EXPECT_EQ(runningName(), "StoryProcessScene");
}

TEST_F(StoryProcessSceneTest, AStoryOnlyStageEndsClearedAtTheMapAndItsReplayStoresNothingNew) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The first-run checks below mean something only if stage 7 has no record yet.
    ASSERT_EQ(StoryManager::getInstance()->getChapterCompleteDetail(7), nullptr);
    StoryDirector* story = open(7, 1);
    EXPECT_FALSE(story->getSkipButton()->isVisible());
    playToTheEnd(story);
    ChapterCompleteDetail* record = StoryManager::getInstance()->getChapterCompleteDetail(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getGrade(), 0);
    EXPECT_EQ(record->getScore(), 0);
    // The default passed here is true, so a false answer can come only from a stored value, not
    // from an absent key.
    EXPECT_FALSE(settings->getBoolForKey("key_first_clearance_7", true)) << "the first clearance was reported";
    EXPECT_TRUE(StoryManager::getInstance()->getSynopsisState(7, 1));
    EXPECT_FALSE(settings->getBoolForKey("kStoryentryTip")) << "no dress-up follows";
    play(4.5f);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->getArguments(), (std::vector<int>{1, 0, -1, 0, 0}));

    // The replay: the same record stays, and its skip reaches the map too.
    story = open(7, 1);
    ASSERT_TRUE(story->getSkipButton()->isVisible());
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_skip"));
    step();
    EXPECT_TRUE(story->isLeaving());
    // Compares pointers: the replay must leave the very same record object in place, not an equal
    // new one.
    EXPECT_EQ(StoryManager::getInstance()->getChapterCompleteDetail(7), record);
    play(4.5f);
    ASSERT_NE(map(), nullptr);
    // Two stories have been opened and left by now, and a stack of one shows that no scene is kept
    // waiting below the map.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

}  // namespace
