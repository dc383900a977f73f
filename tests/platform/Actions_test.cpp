/*
 * Runs actions on nodes through simulated frames and checks the position, opacity, visibility and
 * running counts they leave behind. A test puts a node on the stage, hands it a tree of actions
 * with runAction, then calls step(frames, dt), where a frame lasts 1/60 s unless dt is given.
 * Exact frame counts matter, because many checks sit just before and just after the moment an
 * action is due. Finished or stopped actions must leave both the node's count and the
 * ActionManager's, which is how leftovers are noticed. Most callbacks write to locals of the test
 * by reference, so those locals must outlive the stepping.
 */
#include "platform/actions/Actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/ActionManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;
using testsupport::kFrame;
using testsupport::RecordingNode;

namespace {

// Records every update it gets, to show how often the end is applied.
class ProbeAction : public ActionInterval {
public:
    // Keeps the bare pointer, so the vector must outlive the action. autorelease() gives up the
    // creator's reference; the caller gets a pointer it does not own.
    static ProbeAction* create(float duration, std::vector<float>* updates) {
        auto* a = new ProbeAction();
        a->initWithDuration(duration);
        a->_updates = updates;
        a->autorelease();
        return a;
    }
    // t is the progress through the duration, and 1.0 marks the end. Counting the 1.0 entries
    // therefore counts how often the end was applied.
    void update(float t) override { _updates->push_back(t); }

private:
    std::vector<float>* _updates = nullptr;
};

using Actions = EngineTest;

TEST_F(Actions, FadeDelayCallFiresOnceAtOnePointNineFiveSecondsAtSixtyFrames) {
    Node* sprite = stageNode();
    sprite->setOpacity(0);
    int calls = 0;
    // The argument list may end in nullptr, as here, or simply stop, as in the next test.
    sprite->runAction(Sequence::create(FadeIn::create(1.2f), DelayTime::create(0.75f),
                                       CallFunc::create([&] { ++calls; }), nullptr));
    step(72);  // 1.2 s
    EXPECT_EQ(sprite->getOpacity(), 255);
    // 116 frames are 1.933 s, one frame short of 1.2 + 0.75 = 1.95 s.
    step(116 - 72);
    EXPECT_EQ(calls, 0) << "fired before 1.95 s";
    step();  // frame 117 ends at 1.95 s
    EXPECT_EQ(calls, 1);
    // Two more seconds show that the finished sequence does not start over.
    step(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, FadeDelayCallFiresOnceInTheFrameThatReachesOnePointNineFiveWithUnevenFrames) {
    // Each pattern is a cycle of frame lengths. Small frames land inside a child, while 5.0 passes
    // the fade, the delay and the call in a single frame.
    const std::vector<std::vector<float>> patterns = {
        {0.1f}, {0.05f, 0.3f, 0.017f}, {0.7f, 0.013f}, {1.0f}, {5.0f}, {0.0333f, 0.0167f, 0.25f}};
    for (const auto& pattern : patterns) {
        // Every pattern starts from a fresh director, so no node or action of the previous one is
        // stepped along.
        Director::resetForTesting();
        Node* sprite = stageNode();
        sprite->setOpacity(0);
        int calls = 0;
        sprite->runAction(Sequence::create(FadeIn::create(1.2f), DelayTime::create(0.75f),
                                           CallFunc::create([&] { ++calls; })));
        double clock = 0;
        for (size_t i = 0; clock < 3.0; ++i) {
            const float dt = pattern[i % pattern.size()];
            step(1, dt);
            clock += dt;
            // The tolerance absorbs the rounding of summed float steps. With 0.1 s frames the
            // clock reads 1.9 after 19 frames, not yet due, and 2.0 after 20, so the call must
            // come in frame 20 and not be repeated.
            const bool due = clock >= 1.95 - 1e-5;
            ASSERT_EQ(calls, due ? 1 : 0) << "pattern starting " << pattern[0] << " at t=" << clock;
            if (clock >= 1.2 - 1e-5) {
                EXPECT_EQ(sprite->getOpacity(), 255);
            }
        }
    }
}

TEST_F(Actions, OvershootEndsExactlyOnceAndTheNextChildGetsTheRemainder) {
    Node* node = stageNode();
    std::vector<float> updates;
    node->runAction(Sequence::create(ProbeAction::create(1.0f, &updates),
                                     MoveBy::create(1.0f, Vec2(0, 100))));
    // The frame runs 0.5 s past the probe's end. The probe must see 1.0 once and not 1.5, and the
    // spare half second goes to the move: 100 * 0.5 = 50.
    step(1, 1.5f);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), 1.0f);
    EXPECT_EQ(std::count(updates.begin(), updates.end(), 1.0f), 1);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.0f);  // 0.5 s of the second move
    // 3.0 s in all against a sequence of 2.0 s: the move stops at its full 100 and the extra
    // second is dropped.
    step(1, 1.5f);
    EXPECT_EQ(node->getPositionY(), 100.0f);
    EXPECT_EQ(std::count(updates.begin(), updates.end(), 1.0f), 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AloneAnOvershootingActionEndsOnceAndLeavesTheNode) {
    Node* node = stageNode();
    std::vector<float> updates;
    node->runAction(ProbeAction::create(0.3f, &updates));
    step(1, 0.1f);
    step(1, 0.1f);
    step(1, 0.1f);  // 3 x 0.1 reaches 0.3 although the binary sum falls short
    EXPECT_EQ(updates.back(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Further frames must not reach an action that has already left the node.
    step(3);
    EXPECT_EQ(std::count(updates.begin(), updates.end(), 1.0f), 1);
}

TEST_F(Actions, InstantsAfterATimedChildFireInTheFrameThatEndsIt) {
    Node* node = stageNode();
    std::vector<std::string> order;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("a"); }),
                                     Place::create(Vec2(7, 8)), CallFunc::create([&] { order.push_back("b"); }),
                                     DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("c"); })));
    // The first delay takes 0.5 s of the 0.6. Both calls and the Place take no time, so they all
    // run in this frame, in list order, and the remaining 0.1 s goes to the second delay.
    step(1, 0.6f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    // 1.2 s in total passes the second delay's end at 1.0 s, so the last call follows.
    step(1, 0.6f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Actions, ChildrenStartWhereThePreviousOneLeftTheNode) {
    Node* node = stageNode();
    node->setPosition(10, 10);
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 40))));
    node->setPosition(-50, -50);  // the first move read its start when it was run
    // The absolute move ends at (100, 0) despite the change made above. The relative move reads
    // its start only when its turn comes, giving (100, 0) + (0, 40).
    step(60);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(Actions, RemoveSelfInsideASequenceRemovesTheNodeAndStopsTheRest) {
    Scene* scene = runScene();
    RecordingNode* node = RecordingNode::create("icon", &journal);
    scene->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0, 100)), FadeOut::create(0.25f), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; })));
    // 44 frames are 0.733 s, one frame before the move and the fade end together at 0.5 + 0.25 s.
    step(44);
    EXPECT_EQ(node->getParent(), scene);
    // Drops the entries recorded on entering, leaving only those of the removal.
    journal.clear();
    director()->stepFrame(kFrame);  // 0.75 s: removed, cleaned up, and dropped at the end of the frame
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"icon:exitDidStart", "icon:exit", "icon:cleanup", "icon:destroyed"}));
    // The removal cleans the node up, which stops the very sequence that is running, so the call
    // behind RemoveSelf is never reached.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ACallThatRemovesItsOwnNodeEndsTheSequenceSafely) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int later = 0;
    // The removal happens while the sequence is being stepped. Even the call right behind it,
    // which needs no time of its own, must not run in the same frame.
    node->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     CallFunc::create([&] { ++later; }), DelayTime::create(1)));
    step(3);
    // Only the scene and the counter are read from here on; the test holds no reference that would
    // keep the node alive after its removal.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(later, 0);
}

TEST_F(Actions, RepeatForeverOfFourMovesReturnsToItsStartEveryFourTenths) {
    struct Case {
        float dt;
        int framesPerCheck;  // frames that add up to a multiple of 0.4 s
    };
    // 0.15 s does not divide the 0.1 s moves, so frames cross from one move into the next, and 8
    // of them make 1.2 s or three loops. The last case runs three whole loops in a single frame.
    const Case cases[] = {{kFrame, 24}, {0.05f, 8}, {0.15f, 8}, {0.4f, 1}, {1.2f, 1}};
    for (const Case& c : cases) {
        Director::resetForTesting();
        Node* mark = stageNode();
        mark->setPosition(300, 500);
        mark->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.1f, Vec2(1, 1)), MoveBy::create(0.1f, Vec2(-1, 1)), MoveBy::create(0.1f, Vec2(-1, -1)),
            MoveBy::create(0.1f, Vec2(1, -1)))));
        // Five rounds let any drift add up: a loop that lost the remainder of a frame at its seam
        // would wander away from (300, 500).
        for (int round = 1; round <= 5; ++round) {
            step(c.framesPerCheck, c.dt);
            EXPECT_NEAR(mark->getPositionX(), 300, 1e-3) << "dt " << c.dt << " round " << round;
            EXPECT_NEAR(mark->getPositionY(), 500, 1e-3) << "dt " << c.dt << " round " << round;
        }
        EXPECT_EQ(mark->getNumberOfRunningActions(), 1u);
    }
    // Between the checks it really moves: a quarter in, it is at the first corner.
    Director::resetForTesting();
    Node* mark = stageNode();
    mark->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.1f, Vec2(1, 1)),
                                                           MoveBy::create(0.1f, Vec2(-1, 1)))));
    // 6 frames are 0.1 s, exactly the first of the two moves.
    step(6);
    EXPECT_NEAR(mark->getPositionX(), 1, 1e-4);
    EXPECT_NEAR(mark->getPositionY(), 1, 1e-4);
}

TEST_F(Actions, RepeatRunsItsPassesBackToBack) {
    Node* node = stageNode();
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { ++calls; })), 3));
    // Passes end at 0.1 and 0.2 s, each with its call, and 0.05 s is left for half of the third
    // move: 10 + 10 + 5 = 25.
    step(1, 0.25f);  // two passes and a half
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    // Much more time than the third pass needs, yet there is no fourth: x stays at 30 and the
    // action leaves the node.
    step(1, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, SpawnChildrenEndAtTheirOwnDurations) {
    Node* coin = stageNode();
    coin->setScale(0.4f);
    // The spawn lasts as long as its longest children, 0.75 s or 45 frames, while the scale is
    // done after 30.
    coin->runAction(Spawn::create(MoveTo::create(0.75f, Vec2(500, 900)), RotateBy::create(0.75f, 360),
                                  ScaleTo::create(0.5f, 0.5f)));
    step(30);  // 0.5 s
    // The finished scale is exact and must hold while the other two children go on.
    EXPECT_EQ(coin->getScale(), 0.5f);
    EXPECT_NE(coin->getPosition(), Vec2(500, 900));
    step(15);
    EXPECT_EQ(coin->getPosition(), Vec2(500, 900));
    EXPECT_EQ(coin->getRotation(), 360.0f);
    EXPECT_EQ(coin->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, StopOneByTagOrAllAndCountWhatRuns) {
    Node* node = stageNode();
    Action* move = node->runAction(MoveBy::create(1, Vec2(10, 0)));
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    spin->setTag(7);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(7), spin);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // Both the move and the spin are stopped before any frame has passed, so position and rotation
    // stay at 0 and only the fade shows an effect.
    node->stopAction(move);
    step(30);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_LT(node->getOpacity(), 255);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AnotherNodesActionsRemovedFromInsideAStepNeverStepAgain) {
    // The stopper steps between the victim's two actions: the one before it
    // has moved once this frame, the one after it must not move at all.
    Node* victim = stageNode();
    Node* stopper = stageNode();
    victim->runAction(MoveBy::create(1, Vec2(60, 0)));
    // A delay of one and a half frames ends inside the second frame, so the victim has already
    // been stepped when its actions are taken away.
    stopper->runAction(Sequence::create(DelayTime::create(kFrame * 1.5f), CallFunc::create([victim] {
                                            victim->stopAllActions();
                                        }),
                                        MoveBy::create(1, Vec2(0, 60))));
    victim->runAction(MoveBy::create(1, Vec2(0, 60)));
    step(2);
    const Vec2 stoppedAt = victim->getPosition();
    EXPECT_EQ(victim->getNumberOfRunningActions(), 0u);
    // A sequence counts as one action however many children it has.
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 1u);
    step(10);
    EXPECT_EQ(victim->getPosition(), stoppedAt);
    EXPECT_GT(stopper->getPositionY(), 0);  // the stopper's own sequence goes on
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 1u);
}

// An action whose stop() removes another action of the same node while the
// node's actions are being removed.
class StopsAnother : public ActionInterval {
public:
    // Takes the address of the pointer because the other action is only created later; it is read
    // when stop() runs.
    static StopsAnother* create(Action** other) {
        auto* a = new StopsAnother();
        // Long enough not to end by itself, so stop() comes from the removal.
        a->initWithDuration(10);
        a->_other = other;
        a->autorelease();
        return a;
    }
    // Fetches the target before the base stop() runs, so the sibling can be stopped through it
    // whatever the base does with the target. While *_other is still null there is nothing to
    // remove.
    void stop() override {
        Node* target = getTarget();
        ActionInterval::stop();
        if (target && *_other) target->stopAction(*_other);
    }

private:
    Action** _other = nullptr;
};

TEST_F(Actions, AStopThatRemovesASiblingDuringRemovalIsSafe) {
    Node* node = stageNode();
    Action* sibling = nullptr;
    node->runAction(StopsAnother::create(&sibling));
    // Fills in the pointer that the first action looks through. The sibling is added between two
    // other actions, so the nested stopAction changes the set while stopAllActions is still
    // working through it.
    sibling = node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->runAction(FadeOut::create(1));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, PausingTwiceIsUndoneByOneResume) {
    Node* node = stageNode();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->pause();
    // Pausing is a state and not a count, so the second call needs no resume of its own.
    node->pause();
    step(6);
    EXPECT_EQ(node->getPositionX(), 0);
    node->resume();
    step(6);
    EXPECT_GT(node->getPositionX(), 0);
}

// The manager skips nodes it holds no action of: a node whose actions all
// ended, or were stopped, must be found again once it runs new ones, by its
// exit, its entry and its cleanup.
TEST_F(Actions, ANodeWhoseActionsEndedIsPausedAndStoppedWithItsNextOnes) {
    Scene* scene = runScene();
    // The reference keeps the node alive while it is off the stage between its removal and its
    // return.
    RefPtr<Node> held(Node::create());
    Node* node = held.get();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    // 12 frames are 0.2 s, twice the length of the move.
    step(12);  // ended
    // The other way to run out of actions: stopped at once instead of ended.
    node->stopAction(node->runAction(FadeOut::create(1)));
    ASSERT_EQ(node->getNumberOfRunningActions(), 0u);

    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Passing false leaves the actions in place; the exit merely pauses them, so x stays at the 10
    // of the first move.
    node->removeFromParentAndCleanup(false);
    step(6);
    EXPECT_EQ(node->getPositionX(), 10) << "off the stage its new action waits";
    scene->addChild(node);
    step(6);
    EXPECT_GT(node->getPositionX(), 10);
    // This removal does clean up, so the unfinished move must go from the manager too.
    node->removeFromParent();
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, CleanupStopsTheActionsOfTheWholeSubtree) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))));
    step(6);
    // Only the parent is removed by name. The cleanup has to walk down to the child, whose endless
    // action would otherwise stay in the manager.
    parent->removeFromParent();
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AnActionOnANodeOffStageWaitsForItToEnter) {
    Scene* scene = runScene();
    RefPtr<Node> held(Node::create());  // off stage nothing else holds it
    Node* node = held.get();
    node->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
    step(10);
    EXPECT_EQ(node->getPositionY(), 0);
    scene->addChild(node);
    // 30 frames are the full 0.5 s: the 10 frames spent off stage did not count towards the
    // duration.
    step(30);
    EXPECT_EQ(node->getPositionY(), 30);
}

TEST_F(Actions, InstantsAndAppearance) {
    Node* node = stageNode();
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), DelayTime::create(0.1f), ToggleVisibility::create()));
    step();
    EXPECT_TRUE(node->isVisible());
    // Seven frames in all, enough for the 0.1 s delay to end and the toggle to hide the node
    // again.
    step(6);
    EXPECT_FALSE(node->isVisible());

    // A blink hides the node in the first half of each blink and gives back
    // the visibility it had.
    node->runAction(Blink::create(0.5f, 1));
    step(6);  // 0.1 s
    EXPECT_FALSE(node->isVisible());
    step(12);  // 0.3 s
    EXPECT_TRUE(node->isVisible());
    // 30 frames complete the blink. The node was hidden when the blink began, so it ends hidden.
    step(12);
    EXPECT_FALSE(node->isVisible());

    node->setColor(Color3B(255, 255, 255));
    node->runAction(Spawn::create(TintTo::create(0.5f, 128, 0, 64), FadeTo::create(0.5f, 100)));
    // Halfway, red is (255 + 128) / 2 = 191.5, green 127.5 and blue 159.5; the expected values are
    // these rounded up.
    step(15);
    EXPECT_EQ(node->getColor(), Color3B(192, 128, 160));
    step(15);
    EXPECT_EQ(node->getColor(), Color3B(128, 0, 64));
    EXPECT_EQ(node->getOpacity(), 100);

    node->setScale(2, 3);
    // The four steps take 0.2 + 0.2 + 0.2 + 0.3 = 0.9 s, within the 60 frames. ScaleBy multiplies
    // (2, 3) to (1, 1.5), but the absolute ScaleTo decides the final (4, 5). The jump lands at its
    // target's height, with nothing left of the hops.
    node->runAction(Sequence::create(ScaleBy::create(0.2f, 0.5f), ScaleTo::create(0.2f, 4, 5), RotateTo::create(0.2f, -45),
                                     JumpTo::create(0.3f, Vec2(40, 0), 50, 2)));
    step(60);
    EXPECT_EQ(node->getScaleX(), 4);
    EXPECT_EQ(node->getScaleY(), 5);
    EXPECT_EQ(node->getRotation(), -45);
    EXPECT_EQ(node->getPosition(), Vec2(40, 0));
}

TEST_F(Actions, AJumpRisesToItsHeightBetweenHops) {
    Node* node = stageNode();
    node->runAction(JumpBy::create(1.0f, Vec2(100, 0), 50, 1));
    // Half of a single hop is its top: the full height of 50, with half of the 100 covered
    // sideways.
    step(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

}  // namespace
