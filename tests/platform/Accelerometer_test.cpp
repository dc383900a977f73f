/*
 * Feeds made-up accelerometer readings through InputInjector and checks which ones reach a
 * listener bound to a node. A reading gets through only while the Accelerometer switch is on and
 * the node is not paused, and the injector's return value reports a refusal while the switch is
 * off. Director::resetForTesting() also clears the switch.
 */
#include "platform/input/Accelerometer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/input/InputInjector.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class AccelerometerTest : public EngineTest {};

TEST_F(AccelerometerTest, ReadingsReachTheHubOnlyWhileTheAccelerometerIsOnAndTheNodeRuns) {
    Scene* scene = runScene();
    Node* hub = Node::create();
    scene->addChild(hub);
    std::vector<Acceleration> readings;
    hub->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&](Acceleration* a, Event* e) {
            EXPECT_EQ(e->getCurrentTarget(), hub);
            readings.push_back(*a);
        }),
        hub);
    EXPECT_FALSE(InputInjector::accelerate(0.1, 0.2, -0.98));  // off by default
    Accelerometer::setEnabled(true);
    EXPECT_TRUE(Accelerometer::isEnabled());
    step(30);
    EXPECT_TRUE(InputInjector::accelerate(0.1, -0.5, -0.98));
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_DOUBLE_EQ(readings[0].x, 0.1);
    EXPECT_DOUBLE_EQ(readings[0].y, -0.5);
    EXPECT_DOUBLE_EQ(readings[0].z, -0.98);
    // Stamps are seconds on the frame clock: 31 frames of 1/60 s, of which step(30) supplies 30.
    EXPECT_NEAR(readings[0].timestamp, 31.0 / 60.0, 1e-6);
    hub->pause();
    InputInjector::accelerate(1, 1, 1);
    EXPECT_EQ(readings.size(), 1u);
    // Switched off before the node resumes, so the last refusal can only come from the switch.
    Accelerometer::setEnabled(false);
    hub->resume();
    EXPECT_FALSE(InputInjector::accelerate(1, 1, 1));
    EXPECT_EQ(readings.size(), 1u);
}

TEST_F(AccelerometerTest, TheSwitchResetsWithTheDirector) {
    Accelerometer::setEnabled(true);
    Director::resetForTesting();
    EXPECT_FALSE(Accelerometer::isEnabled());
}

}  // namespace
