// An act over recording behaviours: the order and frame in which they start,
// the end function, what an advance reaches, and a behaviour's row.
#include "Story/StoryAct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

// Records its start and the operations it gets; ends when told.
class RecordingBehavior : public StoryAct::Behavior {
public:
    RecordingBehavior(std::string name, std::vector<std::string>* journal) : _name(std::move(name)), _journal(journal) {
        autorelease();
    }
    void execute(StoryDirector*) override { _journal->push_back(_name + ":start"); }
    bool isBehaviorEnd() override { return ended; }
    void onOperation(StoryOperationType operation) override {
        _journal->push_back(_name + ":op" + std::to_string(operation));
    }
    bool ended = false;

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

class StoryActTest : public testsupport::EngineTest {
protected:
    StoryAct* makeAct(std::initializer_list<RecordingBehavior*> behaviors) {
        auto* act = new StoryAct(nullptr);
        acts.pushBack(act);
        act->release();
        for (RecordingBehavior* b : behaviors) act->appendBehavior(b);
        act->appendBehavior(nullptr);  // ignored
        return act;
    }
    void TearDown() override {
        acts.clear();
        EngineTest::TearDown();
    }
    engine::RefVector<StoryAct> acts;  // the frames drain the pool
    std::vector<std::string> log;
    int ends = 0;
};

TEST_F(StoryActTest, AnEmptyActEndsTheMomentItIsPlayed) {
    StoryAct* act = makeAct({});
    act->play([this] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(act->getCurrentBehavior(), nullptr);
    EXPECT_TRUE(act->isOver());
}

TEST_F(StoryActTest, EachBehaviorStartsInTheFrameAfterTheOneBeforeEnded) {
    auto* first = new RecordingBehavior("a", &log);
    auto* second = new RecordingBehavior("b", &log);
    StoryAct* act = makeAct({first, second});
    EXPECT_EQ(act->getBehaviors().size(), 2u);
    act->play([this] { ++ends; });
    EXPECT_EQ(log, (std::vector<std::string>{"a:start"}));
    EXPECT_EQ(act->getCurrentBehavior(), first);
    step(3);
    EXPECT_EQ(log.size(), 1u) << "the first has not ended";

    first->ended = true;
    EXPECT_FALSE(act->isOver()) << "a line is left";
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start"}));
    second->ended = true;
    EXPECT_TRUE(act->isOver()) << "its last line is done";
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(act->getBehaviors().empty());
    step(3);
    EXPECT_EQ(ends, 1) << "once";
}

TEST_F(StoryActTest, OnlyTheAdvanceReachesTheRunningBehavior) {
    auto* line = new RecordingBehavior("a", &log);
    StoryAct* act = makeAct({line});
    act->onOperation(STORY_OPERATION_ADVANCE);  // before play: no behaviour, no story player to ask
    act->play(nullptr);
    act->onOperation(static_cast<StoryOperationType>(3));
    act->onOperation(STORY_OPERATION_ADVANCE);
    line->ended = true;
    act->onOperation(STORY_OPERATION_ADVANCE);  // an ended line hears nothing more
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:op0"}));
}

}  // namespace
