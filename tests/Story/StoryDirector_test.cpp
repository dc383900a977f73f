// The story player on the fixture's acts: which acts are built, how taps,
// auto-play and the guide advance them, and how the story hands over (once)
// to the dress-up screen or the chapter map, counted on the scene stack.
#include "Story/StoryDirector.h"

#include <gtest/gtest.h>

#include <vector>

#include "DressUp/DressUpLayer.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleConfig.h"
#include "DressUp/RoleNode.h"
#include "Hub/ChapterMap.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/StoryPlayerFixture.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"

namespace {

using testsupport::StoryPlayerTest;

// Drives the story player with injected taps, guide posts and stepped frames, then reads the
// director, the running screen and the scene stack. A test opens a stage's scene, lets a line type
// or cuts it short, advances until the director is leaving, and runs the loading scene before
// asking which screen came next. Story progress, guide state and settings live in singletons, so a
// test sets what it needs before the step that reads it. Timing matters: play turns seconds into
// frames at 60 a second, and many checks sit just before or after a line or a wait ends.
class StoryDirectorTest : public StoryPlayerTest {
protected:
    // The first line of every act built, in act order.
    static std::vector<int> builtActs(StoryDirector* story) {
        // Reads the first behavior of each act, so it relies on every built act holding at least
        // one.
        std::vector<int> ids;
        for (StoryAct* act : story->getActs()) ids.push_back(act->getBehaviors().front()->getConfig()->getSpeakConversitionId());
        return ids;
    }
    template <class T>
    T* screen() {
        engine::Scene* running = director()->getRunningScene();
        // Null means that no scene runs or that its main layer is of another type, so a non-null
        // result also proves which screen was reached.
        return running ? dynamic_cast<T*>(running->getMainLayer()) : nullptr;
    }
    // Through the loading scene to the next screen.
    void finishLoading() { play(4.5f); }
    static void guidePost(int step) {
        // The post goes through the notification center and not straight to the director, so it
        // has an effect only on a story that is listening.
        engine::NotificationCenter::getInstance()->postNotification(
            NoviceGuideLayer::kNotification, NoviceGuideManager::getInstance()->getGuideData(step));
    }
};

TEST_F(StoryDirectorTest, BuildsOnlyTheActsWhoseFirstLineEndsInOneForThePartPlayed) {
    const struct {
        int stageId;
        int synopsisType;
        std::vector<int> acts;
    } cases[] = {{1, 1, {1001, 3011}}, {1, 2, {4001}}, {2, 2, {}}};
    for (const auto& c : cases) {
        StoryDirector* story = StoryDirector::create(stage(c.stageId), c.synopsisType, false);
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(builtActs(story), c.acts) << "stage " << c.stageId << " part " << c.synopsisType;
        ASSERT_NE(story->getStage(), nullptr);
        EXPECT_EQ(story->getStage()->getName(), "story_stage");
        EXPECT_EQ(story->getStage()->getLocalZOrder(), 5);
        EXPECT_EQ(story->getLayout()->getLocalZOrder(), 100);
    }
    EXPECT_EQ(StoryDirector::create(nullptr, 1, false), nullptr);
}

TEST_F(StoryDirectorTest, AnAdvanceDuringALineEndsItTheNextOneMovesToTheNextAct) {
    StoryDirector* story = open(1, 1);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(lineOnStage(story), 1001);
    EXPECT_TRUE(story->isLineTyping());

    // Tapped without the extra frame that tapStage runs: the second line starts on the next frame,
    // and isLineTyping would then be true again.
    ASSERT_TRUE(engine::InputInjector::tapNode(StoryDirector::kStageName));
    EXPECT_FALSE(story->isLineTyping()) << "the line ended at once";
    EXPECT_EQ(story->getCurrentAct(), story->getActs().at(0)) << "still act 1";
    step();
    EXPECT_EQ(lineOnStage(story), 1005) << "its second line begins the frame after";
    play(0.45f);
    EXPECT_FALSE(story->isLineTyping()) << "a line of four characters types out in 0.42 s";
    EXPECT_EQ(story->getLineText(), tessoFramework::Localization::getInstance()->getString(1005));

    // The RefPtr keeps the marker alive after the stage drops it, so its parent can still be read.
    engine::RefPtr<engine::Node> marker(engine::Node::create());
    story->getStage()->addChild(marker.get());
    ASSERT_TRUE(tapStage());
    EXPECT_EQ(lineOnStage(story), 3011) << "act 2 is not built";
    EXPECT_EQ(marker->getParent(), nullptr) << "leaving act 1 cleared the stage";
    ASSERT_NE(story->getStage()->findByName("speak_panel"), nullptr);
    ASSERT_TRUE(tapStage());
    // Act 1 has left the list by now, so index 0 is the act that opens with 3011.
    EXPECT_EQ(story->getCurrentAct(), story->getActs().at(0)) << "the last act's line ends only";
    EXPECT_FALSE(story->isLeaving());
    // No act is left to move to, so this advance is the end: it empties the list, stores the part
    // as seen and starts the handover.
    ASSERT_TRUE(tapStage());
    EXPECT_TRUE(story->getActs().empty());
    EXPECT_NE(story->getStage()->findByName("speak_panel"), nullptr) << "the last act's stage is kept";
    EXPECT_TRUE(story->isLeaving());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("kStoryentryTip"));
    EXPECT_TRUE(StoryManager::getInstance()->getSynopsisState(1, 1));

    finishLoading();
    auto* dressUp = screen<DressUpLayer>();
    ASSERT_NE(dressUp, nullptr);
    EXPECT_EQ(dressUp->getSubLevelId(), 1);
    EXPECT_EQ(dressUp->getMode(), DressUpMode::Story);
    // The story was opened unpushed, so the next screens replace it and the stack does not grow.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

// Guide step 1 is finished first, because the guide's post is ignored until then and would prove
// nothing. Once the first end has set the next scene, four more requests follow, and none of them
// may put another scene in its place.
TEST_F(StoryDirectorTest, TheEndHandsOverOnceWhateverAdvancesFollow) {
    NoviceGuideManager::getInstance()->setFinishGuide(1, true);
    StoryDirector* story = open(2, 1);
    play(0.5f);
    ASSERT_TRUE(tapStage());  // leaves the only act: the end
    ASSERT_TRUE(story->isLeaving());
    engine::Scene* next = SceneManager::getInstance()->getNextScene();
    ASSERT_NE(next, nullptr);

    // A tap on the fading stage, the guide's post and another end ask again.
    engine::InputInjector::tap(engine::Vec2(320, 480));
    guidePost(2);
    story->curtainCallEnd();
    story->onButtonClick(story->getSkipButton(), engine::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), next);
    finishLoading();
    EXPECT_NE(screen<DressUpLayer>(), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

// The character id alone decides which node comes back: chapters 1 and 3 give the same pointer for
// character 2.
TEST_F(StoryDirectorTest, ACharacterNodeIsMadeOnceAndKept) {
    StoryDirector* story = StoryDirector::create(stage(1), 1, false);
    RoleNode* speaker = story->getCachedPlayer(2, 1);
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->getRoleCfg()->getId(), 2);
    EXPECT_EQ(story->getCachedPlayer(2, 3), speaker) << "the chapter does not matter";
    EXPECT_EQ(story->getCachedPlayer(999, 1), nullptr) << "no such character";
}

// With no act there is no line to complete, so the first advance is already the end. It marks part
// 2 alone as seen and leads to the chapter map, where part 1 of the same stage leads to the
// dress-up screen.
TEST_F(StoryDirectorTest, APartWithoutActsEndsOnTheFirstTap) {
    StoryDirector* story = open(2, 2);
    EXPECT_EQ(story->getCurrentAct(), nullptr);
    ASSERT_TRUE(tapStage());
    EXPECT_TRUE(story->isLeaving());
    EXPECT_TRUE(StoryManager::getInstance()->getSynopsisState(2, 2));
    EXPECT_FALSE(StoryManager::getInstance()->getSynopsisState(2, 1));
    finishLoading();
    auto* map = screen<ChapterMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getArguments(), (std::vector<int>{1, 0, -1, 0, 0}));
}

TEST_F(StoryDirectorTest, AutoPlayTurnedOnDuringALineWaitsForItThenMovesOneActASecondLater) {
    StoryDirector* story = open(1, 1);
    ASSERT_TRUE(story->isLineTyping());
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_autorun"));
    step();
    ASSERT_TRUE(story->isAutoPlay());
    EXPECT_TRUE(story->hasTouchListener()) << "nothing changes while the line types";

    play(0.45f);  // line 1001 types out: auto-play takes the taps and waits
    EXPECT_FALSE(story->hasTouchListener());
    // The line is done in under half a second and the wait lasts one second. Here 77 frames (1.28
    // s) have run since the scene was opened, which is too early for the move; the 12 frames that
    // follow make 89 (1.48 s), which is past it.
    play(0.8f);
    EXPECT_EQ(story->getCurrentAct(), story->getActs().at(0)) << "act 1 still, its lines all done";
    play(0.2f);
    EXPECT_EQ(lineOnStage(story), 3011) << "one second after the first line";
    // The second line of act 1 typed out too, but only one advance waited.
    play(0.5f);
    EXPECT_EQ(story->getActs().size(), 1u) << "act 3 is not skipped";
    EXPECT_FALSE(story->isLeaving());
    play(0.95f);
    EXPECT_TRUE(story->isLeaving()) << "a second after act 3's line the story ends";
    finishLoading();
    EXPECT_NE(screen<DressUpLayer>(), nullptr);
}

// Switching auto-play off does not cancel an advance that already waits. The change shows only
// after that advance, when the next line has typed out.
TEST_F(StoryDirectorTest, AutoPlayTurnedOffGivesTheTapsBackWhenTheNextLineTypesOut) {
    StoryDirector* story = open(1, 1);
    auto* autorun = dynamic_cast<engine::ui::CheckBox*>(story->getLayout()->findByName("btn_autorun"));
    ASSERT_NE(autorun, nullptr);
    // 54 frames let both lines of act 1 type out, so the box is ticked while nothing types.
    play(0.9f);  // act 1 done
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_autorun"));
    step();
    EXPECT_FALSE(story->hasTouchListener()) << "no line types: the wait starts at once";
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_autorun"));
    step();
    EXPECT_FALSE(autorun->isSelected());
    play(1.0f);
    EXPECT_EQ(lineOnStage(story), 3011) << "the advance already waiting still comes";
    play(0.45f);
    EXPECT_TRUE(story->hasTouchListener());
    EXPECT_FALSE(story->isLeaving());
}

// The seen state is changed between openings, and the button is checked anew on each one. Seeing
// part 2 must not reveal the button in part 1.
TEST_F(StoryDirectorTest, SkipIsShownOnlyForAPartSeenBeforeAndLeavesWithoutMarkingIt) {
    StoryDirector* first = open(1, 1);
    ASSERT_NE(first->getSkipButton(), nullptr);
    EXPECT_FALSE(first->getSkipButton()->isVisible());
    StoryManager::getInstance()->updateSynopsisState(1, 2);
    EXPECT_FALSE(open(1, 1)->getSkipButton()->isVisible()) << "the other part was seen";
    StoryManager::getInstance()->updateSynopsisState(1, 1);
    StoryDirector* again = open(1, 1);
    EXPECT_TRUE(again->getSkipButton()->isVisible());

    // A held garment gives the skip something to clear; with nothing held, the check for empty
    // clothing data could pass by itself.
    RoleClothingManager::getInstance()->holdClothing(SORT_TOP, 104007);
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_skip"));
    step();
    EXPECT_TRUE(again->isLeaving());
    EXPECT_FALSE(again->hasTouchListener());
    EXPECT_FALSE(again->isScheduled(StoryDirector::kTypingKey)) << "the line stopped typing";
    EXPECT_TRUE(RoleClothingManager::getInstance()->getClothingData().empty());
    EXPECT_FALSE(again->getSkipButton()->isTouchEnabled()) << "locked for half a second";
    play(0.5f);
    EXPECT_TRUE(again->getSkipButton()->isTouchEnabled());
    // Part 1 is already stored as seen, so its state cannot tell a skip from an end. This flag
    // can, since an end that is played out sets it.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("kStoryentryTip")) << "a skip is no end";
    finishLoading();
    ASSERT_NE(screen<DressUpLayer>(), nullptr);
    EXPECT_EQ(screen<DressUpLayer>()->getSubLevelId(), 1);
    EXPECT_EQ(screen<DressUpLayer>()->getMode(), DressUpMode::Story);
}

// Part 2 is stored as seen first, since the skip button is hidden otherwise. The listener counts
// each event and passes it to onButtonClick, which acts on the press and turns the button off, so
// the release is not heard and the count stays at 1.
TEST_F(StoryDirectorTest, APressActsOnItsFirstEventOnly) {
    StoryManager::getInstance()->updateSynopsisState(1, 2);
    StoryDirector* story = open(1, 2);
    int clicks = 0;
    story->getSkipButton()->addTouchEventListener([&](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        ++clicks;
        story->onButtonClick(sender, type);
    });
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_skip"));
    step();
    EXPECT_EQ(clicks, 1) << "the end of the press finds the button off";
}

// Story scenes stacked as the callers stack them; the bottom one stays.
TEST_F(StoryDirectorTest, PushedEndsPopWhatWasPushedAndPushTheNextScreenOnce) {
    // Part 1 pops just the story before the dress-up screen is pushed. Part 2 also pops the scene
    // under the story before the map is pushed.
    const struct {
        int synopsisType;
        int pushedBelow;  // scenes pushed between the bottom one and the story
        std::vector<int> map;  // the map's arguments, or empty for the dress-up screen
    } cases[] = {{1, 0, {}}, {2, 1, {1, 1, -1, 0, 0}}};
    for (const auto& c : cases) {
        director()->replaceScene(engine::Scene::create());
        step();
        for (int i = 0; i < c.pushedBelow; ++i) {
            director()->pushScene(engine::Scene::create());
            step();
        }
        // The depth that must survive. With one scene pushed below, the stack reaches below + 2
        // once the story is on it; the end pops two and pushes the map, which gives below + 1.
        const size_t below = director()->getSceneStackSize() - c.pushedBelow;
        engine::Scene* scene = StoryProcessScene::scene(stage(1), c.synopsisType, true);
        director()->pushScene(scene);
        step();
        StoryDirector* story = storyOn(scene);
        while (!story->isLeaving()) {
            // The six frames between taps are fewer than a line needs, so one tap completes a line
            // and a later one moves on. The assertion leaves the loop if the stage can no longer
            // be tapped.
            ASSERT_TRUE(tapStage()) << "part " << c.synopsisType;
            play(0.1f);
        }
        finishLoading();
        EXPECT_EQ(director()->getSceneStackSize(), below + 1) << "part " << c.synopsisType;
        if (c.map.empty()) {
            ASSERT_NE(screen<DressUpLayer>(), nullptr);
            EXPECT_EQ(screen<DressUpLayer>()->getSubLevelId(), 1);
            EXPECT_EQ(screen<DressUpLayer>()->getMode(), DressUpMode::StoryPushed);
        } else {
            ASSERT_NE(screen<ChapterMap>(), nullptr);
            EXPECT_EQ(screen<ChapterMap>()->getArguments(), c.map);
        }
    }
}

TEST_F(StoryDirectorTest, BackPopsAPushedStoryAndOtherwiseFadesToTheChapterMap) {
    // The narration shows the back button only once stage 2 is cleared.
    StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(2, GRADE_NONE, 0));
    director()->runWithScene(engine::Scene::create());
    step();
    // A pushed story needs a scene beneath it to return to, hence the plain scene that is run
    // first.
    director()->pushScene(StoryProcessScene::scene(stage(1), 1, true));
    step();
    ASSERT_EQ(director()->getSceneStackSize(), 2u);
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_back"));
    step(2);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(runningName(), "Scene");

    open(1, 1);
    ASSERT_TRUE(engine::InputInjector::tapNode("btn_back"));
    step(2);
    EXPECT_TRUE(director()->getRunningScene()->isTransitionScene());
    play(0.5f);
    auto* map = screen<ChapterMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getArguments(), (std::vector<int>{1, 0, -1, 0, 0}));
    // Unlike an end, going back does not mark the part as seen.
    EXPECT_FALSE(StoryManager::getInstance()->getSynopsisState(1, 1));
}

TEST_F(StoryDirectorTest, OnceGuideStepOneIsDoneEveryGuidePostAdvances) {
    StoryDirector* story = open(1, 1);
    guidePost(2);
    EXPECT_TRUE(story->isLineTyping()) << "step 1 not finished: the post is not the player's";
    NoviceGuideManager::getInstance()->setFinishGuide(1, true);
    guidePost(2);
    EXPECT_FALSE(story->isLineTyping());
    play(0.5f);
    guidePost(2);
    EXPECT_EQ(lineOnStage(story), 3011);
    play(0.5f);
    guidePost(76);  // no choice shows its options: nothing is picked, the advance still comes
    EXPECT_TRUE(story->getActs().empty());
    EXPECT_TRUE(story->isLeaving());
}

}  // namespace
