// Animation tracks of the skeleton node: what each track reports, and when
// start, end, complete and event listeners hear about it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace engine;
using namespace engine::skeleton;
using testsupport::GraphicsTest;

// Drives one skeleton node by hand and records what its listeners report. SetUp installs four
// listeners that append text lines to a journal, each stamped with the fixture's own clock;
// advance moves that clock first and updates the node second, so a line carries the time at the
// end of the step that delivered it. Tests set or queue animations, advance in chosen steps and
// compare the journal or the current entries. Some replace a listener, which silences its journal
// lines. The scene test lets the running frames drive the node instead.
class SkeletonTracksTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        node = SkeletonAnimation::createWithFile("skeleton/hero.json", "skeleton/hero.atlas");
        ASSERT_NE(node, nullptr);
        node->retain();  // outlives frames stepped by a test
        node->setStartListener([this](TrackEntry* e) { note("start", e); });
        node->setEndListener([this](TrackEntry* e) { note("end", e); });
        node->setCompleteListener([this](TrackEntry* e) { note("complete", e); });
        // Event lines have a different shape from the others: the number is the event's int value,
        // not the track index. "event land 3 jump" comes from track 0.
        node->setEventListener([this](TrackEntry* e, const Event& event) {
            heard.push_back(at() + " event " + event.name + " " + std::to_string(event.intValue) + " " +
                            e->getAnimationName());
        });
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed to create the node, hence the check. The release
        // balances the retain in SetUp and comes before the graphics support is taken down.
        if (node) node->release();
        GraphicsTest::TearDown();
    }
    // Advances the node by exact steps and keeps the clock for the journal.
    void advance(float seconds) {
        clock += seconds;
        node->update(seconds);
    }
    std::string at() const {
        char text[32];
        // Three decimals hide the rounding of repeated float additions, so journal lines can be
        // compared as exact text.
        std::snprintf(text, sizeof text, "%.3f", clock);
        return text;
    }
    void note(const char* what, TrackEntry* e) {
        heard.push_back(at() + " " + what + " " + std::to_string(e->getTrackIndex()) + " " + e->getAnimationName());
    }
    // An empty track gives an empty name, which lets tests compare without checking for null
    // first.
    std::string current(int track) const {
        TrackEntry* entry = node->getCurrent(track);
        return entry ? entry->getAnimationName() : "";
    }

    SkeletonAnimation* node = nullptr;
    std::vector<std::string> heard;
    // Counts the seconds handed to advance. The node's time scale does not touch it, and calls to
    // node->update made directly leave it alone.
    float clock = 0;
};

TEST_F(SkeletonTracksTest, TracksReportTheirAnimations) {
    EXPECT_EQ(node->getCurrent(0), nullptr);
    ASSERT_NE(node->setAnimation(0, "idle", true), nullptr);
    node->setAnimation(3, "walk", false);
    EXPECT_EQ(current(0), "idle");
    EXPECT_EQ(current(3), "walk");
    EXPECT_EQ(current(1), "");
    EXPECT_TRUE(node->getCurrent(0)->getLoop());
    node->setAnimation(0, "jump", false);
    EXPECT_EQ(current(0), "jump");
    // The calls change the tracks at once, as the checks show, while the listeners hear of them
    // later.
    node->clearTrack(3);
    EXPECT_EQ(node->getCurrent(3), nullptr);
    node->clearTracks();
    EXPECT_EQ(node->getCurrent(0), nullptr);
    // Nothing is heard until the node updates, then in the order it happened.
    EXPECT_TRUE(heard.empty());
    advance(0.1f);
    // Entries replaced or cleared before the first update still get their start and their end. All
    // six lines carry the time of the one update that delivered them.
    EXPECT_EQ(heard, (std::vector<std::string>{"0.100 start 0 idle", "0.100 start 3 walk", "0.100 end 0 idle",
                                               "0.100 start 0 jump", "0.100 end 3 walk", "0.100 end 0 jump"}));
}

TEST_F(SkeletonTracksTest, CompleteFiresAtTheDurationOncePerPass) {
    node->setAnimation(0, "walk", false);  // 0.5 s
    node->setAnimation(1, "idle", true);   // 1 s, event "step" at 0.5
    for (int i = 0; i < 10; ++i) advance(0.25f);
    // Ten steps cover 2.5 s. The loop passes its event at 0.5, 1.5 and 2.5 and completes at 1 and
    // 2; the third pass is still open, so its loop count is 2. Within one step track 0 is heard
    // before track 1.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "0.250 start 0 walk", "0.250 start 1 idle", "0.500 complete 0 walk", "0.500 event step 1 idle",
                         "1.000 complete 1 idle", "1.500 event step 1 idle", "2.000 complete 1 idle",
                         "2.500 event step 1 idle"}));
    // A finished animation stays current, holding its end.
    EXPECT_EQ(current(0), "walk");
    EXPECT_EQ(node->getCurrent(0)->getLoopCount(), 1);
    EXPECT_EQ(node->getCurrent(1)->getLoopCount(), 2);
}

TEST_F(SkeletonTracksTest, AnEventAtTheEndFiresBeforeTheCompletion) {
    node->setAnimation(0, "jump", false);
    advance(0.2f);
    // Drops the start line, leaving only what the next step brings. That step runs from 0.2 to 0.3
    // and crosses the end of "jump" at 0.25, so event and completion fall into the same update and
    // only their order tells them apart.
    heard.clear();
    advance(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"0.300 event land 3 jump", "0.300 complete 0 jump"}));
}

TEST_F(SkeletonTracksTest, QueuedAnimationsStartAfterTheirDelay) {
    // "jump" lasts 0.25 s and "walk" 0.5 s. Behind a loop, the wait runs to the end of the pass
    // playing when the entry was queued, plus the delay: queued at 0.6 the pass ends at 1.0, and
    // 0.25 more gives 1.25. Behind an animation that has already finished, the entry starts at the
    // time it was queued.
    const struct {
        const char* name;
        bool firstLoops;
        float queuedAt, delay, startsAt;
    } cases[] = {
        {"behind a finishing one", false, 0, 0, 0.25f},
        {"behind a finishing one, delayed", false, 0, 0.5f, 0.75f},
        {"behind a finished one", false, 0.5f, 0, 0.5f},
        {"behind a loop, at the end of its pass", true, 0.3f, 0, 0.5f},
        {"behind a loop, a later pass", true, 0.6f, 0.25f, 1.25f},
    };
    for (const auto& c : cases) {
        node->clearTracks();
        // A zero step delivers the notices left by clearing the tracks without moving time, so
        // they do not spill into the next case.
        node->update(0);
        clock = 0;
        TrackEntry* first = node->setAnimation(0, c.firstLoops ? "walk" : "jump", c.firstLoops);
        ASSERT_NE(first, nullptr);
        float startedAt = -1;
        // Replaces the journal's start listener. The first entry's start is reported here as well,
        // so the name picks out the queued one.
        node->setStartListener([&](TrackEntry* e) {
            if (e->getAnimationName() == "idle") startedAt = clock;
        });
        while (clock + 1e-4f < c.queuedAt) advance(0.05f);
        TrackEntry* queued = node->addAnimation(0, "idle", true, c.delay);
        ASSERT_NE(queued, nullptr);
        // The count covers waiting entries only; the current one is not included, even when it has
        // finished.
        EXPECT_EQ(node->getState()->getQueuedCount(0), 1u);
        while (clock < 2 && startedAt < 0) advance(0.05f);
        ASSERT_GE(startedAt, 0) << c.name;
        EXPECT_EQ(current(0), "idle") << c.name;
        // Heard in the update that reached the start; the time past the
        // hand-over already plays the new entry.
        EXPECT_NEAR(clock - queued->getTrackTime(), c.startsAt, 1e-3) << c.name;
        EXPECT_LT(startedAt - c.startsAt, 0.05f + 1e-3) << c.name;
    }
}

TEST_F(SkeletonTracksTest, AQueueOnAnEmptyTrackWaitsForItsDelay) {
    TrackEntry* entry = node->addAnimation(2, "walk", false, 1.0f);
    ASSERT_NE(entry, nullptr);
    // On an empty track the queued entry becomes current at once, although it has not started.
    // Code that reads the current entry has to ask hasStarted to tell the two states apart.
    EXPECT_EQ(current(2), "walk");
    EXPECT_FALSE(entry->hasStarted());
    node->addAnimation(2, "jump", false);
    advance(0.5f);
    EXPECT_TRUE(heard.empty());
    advance(0.75f);
    EXPECT_EQ(heard, (std::vector<std::string>{"1.250 start 2 walk"}));
    // The step from 0.5 to 1.25 passes the start at 1.0, and the remaining 0.25 s already plays.
    // The 0.5 s of "walk" therefore end at 1.5, where "jump" follows.
    EXPECT_NEAR(entry->getTrackTime(), 0.25f, 1e-5);
    advance(0.25f);
    EXPECT_EQ(heard.back(), "1.500 start 2 jump");
    EXPECT_EQ(current(2), "jump");
}

TEST_F(SkeletonTracksTest, SettingReplacesAndDropsTheQueue) {
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "walk", false);
    node->setAnimation(0, "jump", false);
    EXPECT_EQ(node->getState()->getQueuedCount(0), 0u);
    // Two seconds are long enough for a surviving "walk" to have started, since "idle" and "jump"
    // are both shorter.
    for (int i = 0; i < 8; ++i) advance(0.25f);
    EXPECT_EQ(current(0), "jump");
    for (const std::string& line : heard) EXPECT_EQ(line.find("walk"), std::string::npos) << line;
}

TEST_F(SkeletonTracksTest, MixDurationsApplyWhenAnEntryTakesOver) {
    // Set after queueing, as the role node does: the mix counts at the hand-over.
    node->addAnimation(1, "jump", false);
    node->addAnimation(1, "walk", false);
    node->addAnimation(1, "idle", true);
    node->setMix("jump", "walk", 0.3f);
    // Sets the second mix from inside an update, while the queue is already moving. It still
    // counts, because "walk" hands over to "idle" only in a later step.
    node->setEndListener([this](TrackEntry* e) {
        if (e->getAnimationName() == "jump") node->setMix("walk", "idle", 0.2f);
    });
    EXPECT_EQ(node->getCurrent(1)->getMixDuration(), 0);
    advance(0.25f);
    EXPECT_EQ(current(1), "walk");
    EXPECT_FLOAT_EQ(node->getCurrent(1)->getMixDuration(), 0.3f);
    EXPECT_EQ(node->getCurrent(1)->getMixingFrom(), "jump");
    advance(0.5f);
    EXPECT_EQ(current(1), "idle");
    EXPECT_FLOAT_EQ(node->getCurrent(1)->getMixDuration(), 0.2f);
    // A pair without a mix reports 0, the same as no blending.
    EXPECT_FLOAT_EQ(node->getState()->getMix("idle", "jump"), 0);
}

TEST_F(SkeletonTracksTest, TimeScaleSpeedsAndStopsTheTracks) {
    node->setAnimation(0, "walk", false);
    node->setTimeScale(2);
    // At double speed 0.25 s of clock time cover the whole 0.5 s of "walk"; the journal still
    // shows clock time.
    advance(0.25f);
    EXPECT_EQ(heard.back(), "0.250 complete 0 walk");
    node->setAnimation(0, "walk", false);
    node->setTimeScale(0);
    advance(10);
    // With a scale of 0 the track stands still, yet its start is delivered, because notices depend
    // on the update and not on time passing.
    EXPECT_EQ(node->getCurrent(0)->getTrackTime(), 0);
    EXPECT_EQ(heard.back(), "10.250 start 0 walk");
}

TEST_F(SkeletonTracksTest, AListenerMayChangeTheTracks) {
    node->setCompleteListener([this](TrackEntry* e) {
        note("complete", e);
        // Changes the track from within its own notification. The replaced entry's end and the new
        // one's start are heard in the same update, after the completion. "walk" then runs from
        // 0.25 to 0.75, where its completion clears the tracks, and the fourth step adds nothing.
        if (e->getAnimationName() == "jump") node->setAnimation(0, "walk", true);
        if (e->getAnimationName() == "walk") node->clearTracks();
    });
    node->setAnimation(0, "jump", false);
    for (int i = 0; i < 4; ++i) advance(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"0.250 start 0 jump", "0.250 event land 3 jump",
                                               "0.250 complete 0 jump", "0.250 end 0 jump",
                                               "0.250 start 0 walk", "0.750 complete 0 walk", "0.750 end 0 walk"}));
    EXPECT_EQ(node->getCurrent(0), nullptr);
}

TEST_F(SkeletonTracksTest, UnknownAnimationsAndTracksAreRefusedWithALogLine) {
    LogCapture capture;
    EXPECT_EQ(node->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(node->setAnimation(-1, "idle", true), nullptr);
    // Setting and queueing each log their own line. The refused calls leave track 0 empty.
    EXPECT_EQ(capture.count("no animation named 'dance'"), 2u);
    EXPECT_TRUE(capture.contains("track -1"));
    EXPECT_EQ(node->getCurrent(0), nullptr);
}

TEST_F(SkeletonTracksTest, OnARunningSceneTheVirtualClockDrivesTheTracks) {
    engine::Scene* scene = runScene();
    scene->addChild(node);
    node->setAnimation(0, "idle", true);
    int completes = 0, frames = 0;
    node->setCompleteListener([&](TrackEntry*) { ++completes; });
    // The frame limit ends the loop if no completion ever comes.
    while (completes == 0 && frames < 200) {
        step();
        ++frames;
    }
    // One second of 60 frames, give or take the frame the node entered on.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    // Off the scene the tracks hold still.
    node->retain();
    node->removeFromParent();
    // At 60 frames a second this is two seconds, time for two more completions if the node were
    // still being updated.
    step(120);
    EXPECT_EQ(completes, 1);
    node->release();
}

// A loop advanced by far more passes than an int holds: the skipped passes
// count, the count stops at the int range, and nothing overflows on the way.
TEST_F(SkeletonTracksTest, AnEnormousStepCountsLoopsUpToTheIntRange) {
    node->setAnimation(0, "idle", true);  // 1 s
    advance(0.0f);
    // 3,000,000,000 passes of one second go past 2,147,483,647, the largest 32-bit int, so the
    // count has to stop there.
    node->update(3.0e9f);
    EXPECT_EQ(node->getCurrent(0)->getLoopCount(), 2147483647);
    // 1.0e19 is also past the signed 64-bit range of about 9.2e18, so going through a wider
    // integer would not be enough. The ordinary step after it checks that a full count neither
    // wraps nor falls back.
    node->update(1.0e19f);
    node->update(1.0f);
    EXPECT_EQ(node->getCurrent(0)->getLoopCount(), 2147483647);
    EXPECT_EQ(current(0), "idle");
}
