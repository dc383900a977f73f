/*
 * Advances a timeline frame by frame and checks when its callbacks run and what its tracks do to
 * the nodes. One JSON text supplies both the node tree and the timeline; SetUp() shows the tree
 * and runs the timeline on its root. A test then sets callbacks, calls play() with a clip name and
 * moves on with step(). One step is one timeline frame, so 30 steps are 0.5 s at 60 fps.
 */
#include "platform/layout/ActionTimeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

using namespace engine;

namespace {

// Clips at 60 fps: "in" 0..30, "standby" 40..50, "out" 60..60. Events are
// listed out of order on purpose.
const char* kScreen = R"({
  "root": {"kind": "Node", "name": "root", "children": [
    {"kind": "Panel", "name": "Panel_1", "size": [10, 10]}
  ]},
  "timeline": {"fps": 60, "duration": 60,
    "clips": [{"name": "in", "start": 0, "end": 30}, {"name": "standby", "start": 40, "end": 50},
              {"name": "out", "start": 60, "end": 60}],
    "events": [{"frame": 20, "name": "part4"}, {"frame": 5, "name": "part1"},
               {"frame": 10, "name": "part2"}, {"frame": 10, "name": "part3"}, {"frame": 0, "name": "start"}],
    "tracks": [
      {"node": "Panel_1", "property": "opacity", "frames": [[0, 0], [10, 255]]},
      {"node": "Panel_1", "property": "position", "frames": [[0, 0, 0], [30, 300, 60]]},
      {"node": "Panel_1", "property": "visible", "frames": [[0, 0], [15, 1]]},
      {"node": "", "property": "scale", "frames": [[40, 2]]}
    ]}
})";

}  // namespace

class ActionTimelineTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = show(kScreen);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with a
        // null root or timeline.
        ASSERT_NE(root, nullptr);
        timeline = LayoutLoader::createTimelineFromText(kScreen, "inline");
        ASSERT_NE(timeline, nullptr);
        root->runAction(timeline);
    }
    // Steps frames until the callback count changes; returns the frames taken.
    int framesUntil(const int& counter, int limit = 200) {
        // counter refers to the variable that the callback changes during step(), so its old value
        // must be copied. If it stays unchanged for limit steps the result is -1, which no
        // expected count matches.
        const int before = counter;
        for (int i = 1; i <= limit; ++i) {
            step();
            if (counter != before) return i;
        }
        return -1;
    }
    Node* root = nullptr;
    ActionTimeline* timeline = nullptr;
};

TEST_F(ActionTimelineTest, LastFrameFiresOnceAtTheClipsLength) {
    int fired = 0;
    timeline->setLastFrameCallFunc([&] { ++fired; });
    timeline->play("in", false);
    EXPECT_TRUE(timeline->isPlaying());
    const double start = director()->getTotalTime();
    EXPECT_EQ(framesUntil(fired), 30);  // frame 30 at 60 fps: 0.5 s
    EXPECT_NEAR(director()->getTotalTime() - start, 0.5, 1e-6);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_FALSE(timeline->isPlaying());
    // Two more seconds, far past the end, must not fire the callback again.
    step(120);
    EXPECT_EQ(fired, 1);
    // Each play is one more pass.
    timeline->play("in", false);
    EXPECT_EQ(framesUntil(fired), 30);
    EXPECT_EQ(fired, 2);
}

TEST_F(ActionTimelineTest, LoopingClipFiresOncePerPass) {
    int fired = 0;
    timeline->setLastFrameCallFunc([&] { ++fired; });
    timeline->play("standby", true);
    // play() already puts the timeline on frame 40, so ten steps reach the end at 50.
    EXPECT_EQ(framesUntil(fired), 10);
    // The loop starts over on the frame after the end: 11 frames a pass.
    EXPECT_EQ(framesUntil(fired), 11);
    EXPECT_EQ(framesUntil(fired), 11);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, CallbackThatClearsItselfRunsOnce) {
    int fired = 0;
    timeline->setLastFrameCallFunc([&] {
        // The callback removes itself while it is still running and then uses its captures, so the
        // timeline must keep the function alive until it returns.
        timeline->clearLastFrameCallFunc();
        ++fired;
    });
    timeline->play("standby", true);
    // Passes end at steps 10, 21, 32 and so on up to 98, so a callback that stayed set would fire
    // nine times.
    step(100);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timeline->hasLastFrameCallFunc());
}

TEST_F(ActionTimelineTest, CallbackThatReplacesItselfHandsOverToTheNextPass) {
    std::vector<std::string> calls;
    timeline->setLastFrameCallFunc([&] {
        calls.push_back("first");
        // The new callback must wait for the next pass and not run in the one that is just ending.
        // Its reference leads to the test's own vector, so it stays valid after the outer callback
        // is gone.
        timeline->setLastFrameCallFunc([&] { calls.push_back("second"); });
    });
    timeline->play("standby", true);
    step(10);
    EXPECT_EQ(calls, std::vector<std::string>({"first"}));
    step(11);
    EXPECT_EQ(calls, std::vector<std::string>({"first", "second"}));
}

TEST_F(ActionTimelineTest, CallbackMayChainAnotherClip) {
    std::vector<std::string> calls;
    timeline->setLastFrameCallFunc([&] {
        // Frame 30 is the end of "in" and lies outside "standby", so the current frame tells which
        // clip has finished.
        calls.push_back(timeline->getCurrentFrame() == 30 ? "in done" : "standby pass");
        if (timeline->getCurrentFrame() == 30) timeline->play("standby", true);
    });
    timeline->play("in", false);
    step(30);
    EXPECT_EQ(calls, std::vector<std::string>({"in done"}));
    // The play() inside the callback takes effect within the same step: the timeline has gone from
    // 30 to 40, the first frame of "standby".
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    step(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ActionTimelineTest, MissingClipIsLoggedAndFinishesOnTheNextFrame) {
    LogCapture logs;
    int fired = 0;
    timeline->setLastFrameCallFunc([&] { ++fired; });
    // Code that waits for the last-frame callback would hang if a missing clip never finished. The
    // callback comes on the next step and not from inside play(), so the caller can complete its
    // own work first.
    timeline->play("nope", false);
    EXPECT_TRUE(logs.contains("no clip 'nope'"));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(fired, 0);
    step();
    EXPECT_EQ(fired, 1);
    step(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(ActionTimelineTest, OneFrameClipFinishesOnTheFirstStep) {
    int fired = 0;
    timeline->setLastFrameCallFunc([&] { ++fired; });
    // The clip starts and ends on frame 60, yet the callback still waits for one step; a call from
    // inside play() would leave framesUntil() without a change to see.
    timeline->play("out", false);
    EXPECT_EQ(framesUntil(fired), 1);
    step(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(ActionTimelineTest, FrameEventsFireInFrameOrderAtTheirTime) {
    std::vector<std::pair<std::string, int>> events;
    int steps = 0;  // frames stepped since play()
    // steps is captured by reference, so each event records the number of the step in which it
    // fired.
    timeline->setFrameEventCallFunc([&](const TimelineEvent& e) { events.emplace_back(e.name, steps); });
    timeline->play("in", false);
    for (steps = 1; steps <= 40; ++steps) step();
    ASSERT_EQ(events.size(), 5u);
    const char* names[] = {"start", "part1", "part2", "part3", "part4"};
    // The event on frame 0 arrives with the first step, not during play(). part2 and part3 share
    // frame 10 and keep the order in which the JSON lists them.
    const int at[] = {1, 5, 10, 10, 20};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].first, names[i]);
        EXPECT_EQ(events[i].second, at[i]) << names[i];
    }
}

TEST_F(ActionTimelineTest, KeyframesInterpolateLinearlyAndVisibilitySteps) {
    Node* panel = root->findByName("Panel_1");
    timeline->play("in", false);
    // play() applies the clip's first frame at once, before any step, so the panel does not show
    // its earlier state for a frame.
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_FALSE(panel->isVisible());
    step(5);
    EXPECT_EQ(panel->getOpacity(), 128);  // 127.5 rounded
    // Frame 5 is a sixth of the way from 0 to 30: 300 / 6 = 50 and 60 / 6 = 10.
    EXPECT_EQ(panel->getPosition(), Vec2(50, 10));
    // Frame 14, the last one before the visibility key at 15; the value switches there and is not
    // blended.
    step(9);
    EXPECT_FALSE(panel->isVisible());
    step(1);
    EXPECT_TRUE(panel->isVisible());
    // The last opacity key is at frame 10, and its value holds for the rest of the clip.
    EXPECT_EQ(panel->getOpacity(), 255);
    step(15);
    EXPECT_EQ(panel->getPosition(), Vec2(300, 60));
    // A track with an empty node name moves the timeline's own node.
    timeline->play("standby", false);
    EXPECT_FLOAT_EQ(root->getScaleX(), 2);
}

TEST_F(ActionTimelineTest, PauseStopsAtTheCurrentFrame) {
    timeline->play("in", false);
    step(12);
    timeline->pause();
    EXPECT_FALSE(timeline->isPlaying());
    step(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 12);
    timeline->resume();
    // Continues from frame 12, so the 30 steps spent paused are not caught up: 12 + 3 = 15.
    step(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
}

TEST_F(ActionTimelineTest, RemovingTheNodeFromItsCallbackIsSafe) {
    int fired = 0;
    timeline->setLastFrameCallFunc([&] {
        ++fired;
        // This can release the node and the timeline in the middle of the timeline's own step, so
        // that step must not touch either of them after the callback returns.
        root->removeFromParent();
    });
    timeline->play("in", false);
    // Runs ten steps past the callback at step 30, to catch anything that still updates the
    // removed node.
    step(40);
    EXPECT_EQ(fired, 1);
}
