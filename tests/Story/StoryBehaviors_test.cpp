// The line behaviours over shipped act rows and texts: the texts they show,
// the side they stand on, the advance they pass on, and a behaviour without
// its row.
#include "Story/StoryBehaviors.h"

#include <gtest/gtest.h>

#include "Story/StoryManager.h"
#include "TessoFramework/SceneTestSupport.h"
#include "platform/core/EventDispatcher.h"
#include "platform/events/EventCustom.h"

namespace {

class StoryBehaviorsTest : public scenetest::SceneTest {
protected:
    // The story manager is a singleton, so it is reset to keep one test's state out of the next.
    void SetUp() override {
        SceneTest::SetUp();
        StoryManager::getInstance()->resetForTesting();
    }
    // The first row of an act of a shipped stage.
    static BehaviorStructure* row(int stageId, int act) {
        // Nothing is checked for null or empty here, so callers must name a stage and an act that
        // exist and have at least one row.
        SubLevelCfg* stage = StoryManager::getInstance()->getSublevelCfgById(stageId);
        return stage->getActsConfig()->getBehaviorsById(act).front()->getBehaviorsData();
    }
    // Counts the stop events sent while the operation is handled. The listener refers to the local
    // counter, so it must be removed before returning, or a later event would write to a dead
    // variable.
    int stopsPostedBy(StoryAct::Behavior* behavior, StoryOperationType operation) {
        int stops = 0;
        auto* listener = director()->getEventDispatcher()->addCustomEventListener(
            StoryLineBehavior::kStopEvent, [&stops](engine::EventCustom*) { ++stops; });
        behavior->onOperation(operation);
        director()->getEventDispatcher()->removeEventListener(listener);
        return stops;
    }
};

TEST_F(StoryBehaviorsTest, LinesShowTheirTextsAndAChoiceTheThreeTextsAfterItsOwn) {
    AvatatarBackStory* narration = AvatatarBackStory::create();
    narration->setConfig(row(1, 1));
    EXPECT_EQ(narration->getStoryContent(), "巴黎，初到巴黎。新的一天开始了。");

    AvatarSpeak* speech = AvatarSpeak::create();
    speech->setConfig(row(1, 2));  // 4200102, on the right
    EXPECT_EQ(speech->getSpeakContent(), tessoFramework::Localization::getInstance()->getString(4200102));
    EXPECT_FALSE(speech->displayAtLeft());
    EXPECT_TRUE(speech->displayAtRight());

    AvatarSpeakSelect* choice = AvatarSpeakSelect::create();
    choice->setConfig(row(1, 3));  // 4200111, on the left
    EXPECT_EQ(choice->getSpeakContent(), "今天该穿什么呢？");
    // The choice's own id is 4200111, so these are the texts 4200112 to 4200114, in that order.
    EXPECT_EQ(choice->getSelectContent(), (std::vector<std::string>{"优雅一点", "甜美一点", "随性一点"}));
    EXPECT_TRUE(choice->displayAtLeft());
    // Having its row and texts does not end a choice.
    EXPECT_FALSE(choice->isBehaviorEnd());
}

TEST_F(StoryBehaviorsTest, ABehaviorWithoutARowStandsLeftAndShowsNothing) {
    AvatarSpeakSelect* choice = AvatarSpeakSelect::create();
    // After the refusal the behaviour keeps a null row, and each getter below has to answer
    // without one.
    choice->setConfig(nullptr);  // refused with the engine's assertion
    EXPECT_EQ(choice->getConfig(), nullptr);
    EXPECT_EQ(choice->getLocation(), StoryAct::Behavior::LEFT);
    EXPECT_TRUE(choice->displayAtLeft());
    EXPECT_EQ(choice->getSpeakContent(), "");
    EXPECT_TRUE(choice->getSelectContent().empty());
    EXPECT_EQ(AvatatarBackStory::create()->getStoryContent(), "");
}

TEST_F(StoryBehaviorsTest, OnlyTheAdvancePostsTheStopEvent) {
    StoryAct::Behavior* kinds[] = {AvatarSpeak::create(), AvatatarBackStory::create(), AvatarSpeakSelect::create()};
    for (StoryAct::Behavior* behavior : kinds) {
        EXPECT_EQ(stopsPostedBy(behavior, STORY_OPERATION_ADVANCE), 1);
        // Operation 1 stands in for anything other than the advance, whose value is 0. It must
        // pass without an event for each of the three kinds.
        EXPECT_EQ(stopsPostedBy(behavior, static_cast<StoryOperationType>(1)), 0);
    }
}

}  // namespace
