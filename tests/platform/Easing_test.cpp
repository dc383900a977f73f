/*
 * Checks that easing bends the course of an action but never its end. Whole actions run on a stage
 * node through the fixture's frames, and the curve functions are also called directly at chosen
 * points. End values are compared exactly while values on the way get a tolerance, because a later
 * action or callback starts from wherever the eased one stopped.
 */
#include "platform/actions/Actions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

using Easing = EngineTest;

TEST_F(Easing, EasedActionsEndExactlyAtTheirEndValues) {
    using Make = ActionInterval* (*)(ActionInterval*);
    const Make wrappers[] = {
        [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2.5f); },
        [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 0.6f); },
        [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 3.0f); },
        [](ActionInterval* a) -> ActionInterval* { return EaseExponentialIn::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseExponentialInOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBackInOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBounceIn::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBounceOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBounceInOut::create(a); },
    };
    for (size_t i = 0; i < sizeof wrappers / sizeof wrappers[0]; ++i) {
        // A fresh director for each wrapper keeps the previous wheel and its action out of the
        // next run, so the node has to be taken after the reset.
        Director::resetForTesting();
        Node* wheel = stageNode();
        // The fortune wheel: from 17 degrees, 5 sectors of 30 plus eight turns plus the way back to 0.
        wheel->setRotation(17);
        // The sum is 150 + 2880 + 343 = 3373, and 17 + 3373 = 3390, which is nine turns plus 150
        // degrees. These whole numbers are exact in a float, so the end can be compared without a
        // tolerance.
        const float by = 5 * 30 + 2880 + (360 - 17);
        wheel->runAction(wrappers[i](RotateBy::create(6.0f, by)));
        // 180 frames of 1/60 s are 3 of the 6 seconds, so the wheel is read at half time.
        step(180);
        const float halfWay = wheel->getRotation();
        step(180);
        EXPECT_EQ(wheel->getRotation(), 3390.0f) << "wrapper " << i;
        // Each curve bends the path: half way is never the linear midpoint
        // (sine in-out and the in-out curves cross it exactly, so skip them).
        const bool symmetric = i == 2 || i == 5 || i == 8 || i == 11 || i == 14;
        if (!symmetric) {
            EXPECT_GT(std::fabs(halfWay - (17 + by / 2)), 10.0f) << "wrapper " << i;
        }
    }
}

TEST_F(Easing, CurvesPinTheirEndsAndBendAsExpected) {
    struct Point {
        float (*f)(float);
        float t, expected;
    };
    // The exponential pair gives 1 - 2^-5 = 0.96875 and 2^-5 = 0.03125 at half time. The back
    // curve is negative there because it first pulls away from the target.
    const Point points[] = {
        {easing::exponentialOut, 0.5f, 0.96875f}, {easing::exponentialIn, 0.5f, 0.03125f},
        {easing::bounceOut, 0.5f, 0.765625f},     {easing::sineOut, 0.5f, 0.70710678f},
        {easing::sineIn, 0.5f, 0.29289322f},      {easing::backIn, 0.5f, -0.0876975f},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(p.f(p.t), p.expected, 1e-5);
        // The ends need exact values: a bare 2^(10(t - 1)) would still be about 0.001 at t = 0,
        // and the action would start with a small jump.
        EXPECT_EQ(p.f(0), 0.0f);
        EXPECT_EQ(p.f(1), 1.0f);
    }
    EXPECT_NEAR(easing::easeOut(0.5f, 0.6f), std::pow(0.5f, 1 / 0.6f), 1e-6);
    EXPECT_GT(easing::backOut(0.7f), 1.0f);  // overshoots, then settles
}

TEST_F(Easing, AnEasedMoveInsideASequenceHandsOverAtItsExactEnd) {
    Node* card = stageNode();
    int arrived = 0;
    card->runAction(Sequence::create(EaseOut::create(MoveTo::create(0.3f, Vec2(320, 480)), 0.6f),
                                     CallFunc::create([&] {
                                         ++arrived;
                                         EXPECT_EQ(card->getPosition(), Vec2(320, 480));
                                     })));
    // A single frame of 0.29 s stops just short of the 0.3 s move. The next one of 0.02 s passes
    // its end, so the move finishes and the callback runs in the same frame.
    step(1, 0.29f);
    EXPECT_EQ(arrived, 0);
    // Rate 0.6 runs behind the linear path (t^(1/0.6)).
    EXPECT_LT(card->getPositionX(), 320 * 0.29f / 0.3f);
    step(1, 0.02f);
    EXPECT_EQ(arrived, 1);
}

TEST_F(Easing, ABadRateFallsBackToLinear) {
    Node* node = stageNode();
    node->runAction(EaseIn::create(MoveBy::create(1.0f, Vec2(100, 0)), -2.0f));
    step(30);
    // Half of the second gives half of the way. Taken literally, a rate of -2 would give 0.5^-2 =
    // 4 and put the node at 400.
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(EaseOut::create(nullptr, 2.0f), nullptr);
}

}  // namespace
