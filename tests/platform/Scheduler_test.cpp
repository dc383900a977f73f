/*
 * Checks when scheduled callbacks run, how often and in which order, and what becomes of them when
 * they are removed, paused or run out. The plain tests drive a local scheduler by hand with
 * update(dt), so no real clock is involved. A timer is identified by its target's address together
 * with its key, while a per-frame update is registered for the target without a key. The tests at
 * the end step the whole engine instead, to cover work queued from another thread and time
 * standing still.
 */
#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Director.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::kFrame;

namespace {
int target;  // any address serves as a plain-object target

// Counts how often one timer fires over a number of equal frames. The scheduler is new on each
// call, so no elapsed time carries over from one case to the next.
int runsOver(float interval, unsigned repeat, float delay, int frames, float dt = kFrame) {
    Scheduler s;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &target, interval, repeat, delay, false, "k");
    for (int i = 0; i < frames; ++i) s.update(dt);
    return runs;
}
}  // namespace

struct TimerCase {
    float interval;
    // Counts the runs after the first, so 0 is a one-shot.
    unsigned repeat;
    // Seconds until the first run. A delay takes the place of the first interval: with interval
    // 0.2 and delay 0.5 the first run comes at 0.5, not at 0.7.
    float delay;
    int frames;
    int expectedRuns;
};

class TimerCounts : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerCounts, FireOncePerWholeInterval) {
    const TimerCase& c = GetParam();
    EXPECT_EQ(runsOver(c.interval, c.repeat, c.delay, c.frames), c.expectedRuns);
}

// An interval of 0.01 needs 100 runs in 60 frames, so one frame may fire the callback more than
// once, whereas an interval of 0 fires exactly once a frame. The neighbouring counts, 59 and 60 or
// 29 and 30, pin down the very frame on which a timer comes due.
INSTANTIATE_TEST_SUITE_P(
    OverOneSecondOfFrames, TimerCounts,
    ::testing::Values(TimerCase{1.0f, Scheduler::kRepeatForever, 0, 59, 0},   // one second is 60 frames
                      TimerCase{1.0f, Scheduler::kRepeatForever, 0, 60, 1},
                      TimerCase{0.25f, Scheduler::kRepeatForever, 0, 60, 4},
                      TimerCase{0.01f, Scheduler::kRepeatForever, 0, 60, 100},  // several per frame
                      TimerCase{0.0f, Scheduler::kRepeatForever, 0, 60, 60},    // every frame
                      TimerCase{0.1f, 2, 0, 60, 3},                             // repeat 2 runs three times
                      TimerCase{0.0f, 0, 0.5f, 29, 0},                          // one-shot after a delay
                      TimerCase{0.0f, 0, 0.5f, 30, 1},
                      TimerCase{0.0f, 0, 0.5f, 60, 1},
                      TimerCase{0.2f, Scheduler::kRepeatForever, 0.5f, 60, 3}));  // 0.5, 0.7, 0.9

TEST(Scheduler, RemainderCarriesOverUnevenFrames) {
    Scheduler s;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &target, 0.1f, false, "k");
    // Two whole intervals of 0.1 fit into this step, and the 0.05 left over must be kept.
    s.update(0.25f);
    EXPECT_EQ(runs, 2);
    s.update(0.05f);  // 0.05 carried + 0.05
    EXPECT_EQ(runs, 3);
}

TEST(Scheduler, OneShotOfDelayZeroWaitsForTheNextUpdate) {
    Scheduler s;
    int runs = 0;
    // The outer callback runs in the first update and adds the inner one, which runs in the
    // second. The third update shows that a one-shot does not come back.
    s.schedule([&](float) {
        // scheduled from inside an update: must not run in this same update
        s.schedule([&](float) { ++runs; }, &target, 0, 0, 0, false, "inner");
    }, &target, 0, 0, 0, false, "outer");
    EXPECT_EQ(runs, 0);
    s.update(kFrame);
    EXPECT_EQ(runs, 0);
    s.update(kFrame);
    EXPECT_EQ(runs, 1);
    s.update(kFrame);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, SchedulingALiveKeyAgainKeepsTheRunningTimer) {
    Scheduler s;
    std::vector<std::string> calls;
    s.schedule([&](float) { calls.push_back("first"); }, &target, 1.0f, false, "k");
    for (int i = 0; i < 30; ++i) s.update(kFrame);
    // Same key and target: callback and elapsed time stay, only the interval changes.
    s.schedule([&](float) { calls.push_back("second"); }, &target, 1.0f, false, "k");
    EXPECT_EQ(s.timerCount(), 1u);
    // These 30 frames complete the second begun before the repeated call. Had the timer been
    // restarted, nothing would have fired yet.
    for (int i = 0; i < 30; ++i) s.update(kFrame);
    ASSERT_EQ(calls, std::vector<std::string>{"first"});
    // A different target is a different timer.
    int other;
    s.schedule([&](float) { calls.push_back("other"); }, &other, 1.0f, false, "k");
    EXPECT_EQ(s.timerCount(), 2u);
}

TEST(Scheduler, SchedulingALiveKeyAgainTakesTheNewInterval) {
    Scheduler s;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &target, 1.0f, false, "k");
    for (int i = 0; i < 30; ++i) s.update(kFrame);
    s.schedule([&](float) { ++runs; }, &target, 0.25f, false, "k");
    // Half a second already elapsed: two quarters are due at once, then one per quarter.
    s.update(kFrame);
    EXPECT_EQ(runs, 2);
    // With the frames before, this makes 60, one full second: four quarters and so four runs in
    // all.
    for (int i = 0; i < 29; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 4);
}

// A delay summed from float frame steps falls a hair short of the float delay
// (3 x 0.1f < 0.3f in double); it still fires on the frame that reaches it.
TEST(Scheduler, DelayReachedByRoundedStepsFiresOnItsFrame) {
    Scheduler s;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &target, 0, 0, 0.3f, false, "k");
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(runs, 0);
    s.update(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, UnscheduleFromInsideCallbacksIsSafe) {
    Scheduler s;
    int a = 0, b = 0;
    // Removes itself while it is running and its neighbour while that one still waits, so the walk
    // over the timers has to cope with entries ending under it. The second update shows that
    // neither returns.
    s.schedule([&](float) {
        ++a;
        s.unschedule("a", &target);
        s.unschedule("b", &target);  // b must not run later in this update
    }, &target, 0, false, "a");
    s.schedule([&](float) { ++b; }, &target, 0, false, "b");
    s.update(kFrame);
    s.update(kFrame);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(s.timerCount(), 0u);
}

// A callback may hold something whose destructor reaches the scheduler
// again (a node that unschedules itself as it goes): letting the callback go
// must not pull the lists from under the call that let it go.
TEST(Scheduler, ACallbackWhoseDestructionUnschedulesIsLetGoSafely) {
    // Like a node held by its own timer: it unschedules itself, and another.
    struct Unschedules {
        Scheduler* s;
        void* self;
        void* other;
        // When a callback is the last owner, this runs within the call that drops the callback,
        // and enters the scheduler again before that call has returned.
        ~Unschedules() {
            s->unscheduleAllForTarget(self);
            s->unscheduleAllForTarget(other);
        }
    };
    int a = 0, b = 0;
    // The ways to let the callback go from outside: by target, by key and target, and all timers
    // at once.
    const std::vector<std::function<void(Scheduler&, void*)>> lettingGo = {
        [](Scheduler& s, void* t) { s.unscheduleAllForTarget(t); },
        [](Scheduler& s, void* t) { s.unschedule("holder", t); },
        [](Scheduler& s, void*) { s.unscheduleAll(); },
    };
    for (size_t i = 0; i < lettingGo.size(); ++i) {
        SCOPED_TRACE(i);
        Scheduler s;
        s.schedule([&](float) { ++b; }, &b, 0, false, "other");
        auto holder = std::make_shared<Unschedules>(Unschedules{&s, &a, &b});
        s.schedule([holder](float) {}, &a, 0, false, "holder");
        // Leaves the scheduled callback as the only owner, so dropping the callback destroys the
        // object at once.
        holder.reset();
        s.schedule([&](float) { ++a; }, &a, 0, false, "plain");
        lettingGo[i](s, &a);
        EXPECT_FALSE(s.isScheduled("other", &b));
        s.update(kFrame);
        EXPECT_EQ(b, 0);
    }
    // Also when the timer dies in an update and is swept after it.
    Scheduler s;
    s.schedule([&](float) { ++b; }, &b, 0, false, "other");
    auto holder = std::make_shared<Unschedules>(Unschedules{&s, &a, &b});
    // The callback unschedules itself in the middle of its own run, so what it holds has to stay
    // alive until it returns.
    s.schedule([holder, &s, &a](float) { s.unschedule("holder", &a); }, &a, 0, false, "holder");
    holder.reset();
    s.update(kFrame);
    EXPECT_FALSE(s.isScheduled("other", &b));
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, PausedTargetGetsNoTime) {
    Scheduler s;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &target, 0.5f, false, "k");
    s.pauseTarget(&target);
    // Two seconds go by here, and none of it counts: after the resume a full half second is
    // needed, and there is one run with no catching up.
    for (int i = 0; i < 120; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 0);
    s.resumeTarget(&target);
    for (int i = 0; i < 30; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, UpdatesRunBeforeTimersInPriorityOrder) {
    Scheduler s;
    std::vector<int> order;
    int t1, t2;
    // Registered in the reverse of the expected order, so only kind and priority can give 1, 2, 3.
    // Lower priorities run first, and a timer comes after the updates even with interval 0.
    s.schedule([&](float) { order.push_back(3); }, &target, 0, false, "timer");
    s.scheduleUpdate([&](float) { order.push_back(2); }, &t2, 5, false);
    s.scheduleUpdate([&](float) { order.push_back(1); }, &t1, -5, false);
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Scheduler, UpdatesOfEqualPriorityRunInSchedulingOrder) {
    Scheduler s;
    std::vector<int> order;
    int targets[4];
    // With equal priorities, a sort that does not keep ties in place could disturb this order. The
    // index is captured by value because the loop variable is gone when the callback runs.
    for (int i : {2, 0, 3, 1}) s.scheduleUpdate([&order, i](float) { order.push_back(i); }, &targets[i], 7, false);
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));
}

// The pause belongs to the target, not to its timers: it outlasts the last of
// them, however that one ended, and holds the next one scheduled.
TEST(Scheduler, PauseOutlastsTheTargetsLastTimer) {
    // Both endings leave the target paused without a timer: one pauses and then unschedules, the
    // other pauses from within a one-shot's only run.
    const std::vector<std::pair<const char*, std::function<void(Scheduler&)>>> endings = {
        {"unscheduled", [](Scheduler& s) {
             s.schedule([](float) {}, &target, 0, false, "last");
             s.pauseTarget(&target);
             s.unschedule("last", &target);
         }},
        {"ran out", [](Scheduler& s) {
             s.schedule([&s](float) { s.pauseTarget(&target); }, &target, 0, 0, 0, false, "last");
             s.update(kFrame);
         }},
    };
    for (const auto& [name, end] : endings) {
        Scheduler s;
        end(s);
        ASSERT_FALSE(s.isScheduled("last", &target)) << name;
        EXPECT_TRUE(s.isTargetPaused(&target)) << name;
        int runs = 0;
        // Added after the pause, this timer must still fall under it: no run in two updates, then
        // exactly one in the first update after the resume.
        s.schedule([&](float) { ++runs; }, &target, 0, false, "next");
        s.update(kFrame);
        s.update(kFrame);
        EXPECT_EQ(runs, 0) << name;
        s.resumeTarget(&target);
        s.update(kFrame);
        EXPECT_EQ(runs, 1) << name;
    }
}

TEST(Scheduler, CleaningOneTargetLeavesTheOthersInOrder) {
    Scheduler s;
    int targets[6];
    std::vector<int> order;
    // Each target gets a timer that notes i and an update that notes 100 + i, so the final list
    // tells both kinds apart.
    for (int i = 0; i < 6; ++i) {
        s.schedule([&order, i](float) { order.push_back(i); }, &targets[i], 0, false, "k");
        s.scheduleUpdate([&order, i](float) { order.push_back(100 + i); }, &targets[i], i, false);
    }
    s.pauseTarget(&targets[2]);
    // Cleans targets 0, 2 and 4. Three timers remain, and the three remaining updates are not part
    // of timerCount.
    for (int i = 0; i < 6; i += 2) s.unscheduleAllForTarget(&targets[i]);
    EXPECT_FALSE(s.isScheduled("k", &targets[0]));
    EXPECT_TRUE(s.isScheduled("k", &targets[1]));
    EXPECT_EQ(s.timerCount(), 3u);
    // The cleaned target's pause is forgotten with its timers.
    EXPECT_FALSE(s.isTargetPaused(&targets[2]));
    s.schedule([&order](float) { order.push_back(2); }, &targets[2], 0, false, "k");
    s.update(kFrame);
    // The updates come first by priority, then the timers in scheduling order, with target 2 last
    // because it was added anew.
    EXPECT_EQ(order, (std::vector<int>{101, 103, 105, 1, 3, 5, 2}));
}

TEST(Scheduler, TimersAddedToAPausedTargetWaitForItsResume) {
    Scheduler s;
    int runs = 0, updates = 0;
    // The target has no timer yet, so the scheduler has to remember the pause for the bare
    // address.
    s.pauseTarget(&target);
    s.schedule([&](float) { ++runs; }, &target, 0, false, "k");
    s.scheduleUpdate([&](float) { ++updates; }, &target, 0, false);
    s.update(kFrame);
    EXPECT_EQ(runs + updates, 0);
    s.resumeTarget(&target);
    s.update(kFrame);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(updates, 1);
}

TEST(Scheduler, AFinishedTimerIsGoneAndMayBeScheduledAgain) {
    Scheduler s;
    int runs = 0;
    s.schedule([&](float) { ++runs; }, &target, 0, 0, 0, false, "once");
    s.update(kFrame);
    EXPECT_FALSE(s.isScheduled("once", &target));
    // Were the finished timer still treated as live, this call would merely keep it and the second
    // run would never come.
    s.schedule([&](float) { ++runs; }, &target, 0, 0, 0, false, "once");
    s.update(kFrame);
    s.update(kFrame);
    EXPECT_EQ(runs, 2);
}

TEST(Scheduler, AnUnscheduledCallbackLetsGoOfWhatItHolds) {
    Scheduler s;
    auto held = std::make_shared<int>(0);
    // Each call makes a callback with its own copy of the shared pointer, so the use count is one
    // for the test plus one for each callback still alive. After the first unschedule that is the
    // test, "self" and "once", hence 3.
    const auto hold = [&s, &held] { return [&s, held](float) { s.unschedule("self", &target); }; };
    s.schedule(hold(), &target, 0, false, "outside");
    s.schedule(hold(), &target, 0, false, "self");
    s.schedule(hold(), &target, 0, 0, 0, false, "once");
    s.unschedule("outside", &target);
    EXPECT_EQ(held.use_count(), 3) << "released by the unschedule itself";
    s.update(kFrame);  // "self" drops itself, "once" runs out
    EXPECT_EQ(held.use_count(), 1) << "released by the end of the update";
}

class EngineThreadQueue : public testsupport::EngineTest {};

TEST_F(EngineThreadQueue, WorkFromAnotherThreadRunsInOrderAtTheNextFrame) {
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            director()->getScheduler()->performFunctionInEngineThread([&seen, i] { seen.push_back(i); });
    });
    // Joining first means all 100 functions are queued before the frame begins, and the list can
    // be read here without a race. It is still empty because queuing runs nothing on the worker
    // thread.
    worker.join();
    EXPECT_TRUE(seen.empty());
    step();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST_F(EngineThreadQueue, NoTimePassesWhileTheAnimationIsStopped) {
    Scene* scene = runScene();
    int runs = 0;
    bool queued = false;
    scene->schedule([&](float) { ++runs; }, 0.5f, "k");
    director()->stopAnimation();
    director()->getScheduler()->performFunctionInEngineThread([&] { queued = true; });
    const double before = director()->getTotalTime();
    // Ten seconds of frames, enough for twenty runs of the half-second timer if time were passing.
    step(600);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(queued);
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), before);
    director()->startAnimation();
    // Thirty frames are half a second, so the single run shows that the stopped time is not made
    // up. The queued function was kept during the stop and is carried out only now.
    step(30);
    EXPECT_TRUE(queued);
    EXPECT_EQ(runs, 1);
}
