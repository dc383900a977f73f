// Progress timers and particle systems.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/effects/ProgressTimer.h"

using namespace engine;
using testsupport::pixelUp;

// Each test gets its timer from the helper here, which moves the anchor to the lower-left corner
// so that the 8 x 8 picture exactly covers an 8 x 8 render.
class EffectsTest : public testsupport::UiTest {
protected:
    // An opaque white 8 x 8 picture.
    ProgressTimer* timerOf8x8() {
        Sprite* sprite = Sprite::create("effects/solid8x8.png");
        EXPECT_NE(sprite, nullptr);
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setAnchorPoint(Vec2::ZERO);
        return timer;
    }
};

// The midpoint is the fixed end and the change rate picks the axis that shrinks. At 50 percent the
// width is 8 * 0.5 = 4, starting at x = 0 for midpoint 0 and at 8 - 4 = 4 for midpoint 1.
TEST_F(EffectsTest, BarShowsThePercentageFromItsMidpoint) {
    ProgressTimer* timer = timerOf8x8();
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(50);
    EXPECT_EQ(timer->getBarRect(), Rect(0, 0, 4, 8));
    auto half = render(timer, 8, 8);
    EXPECT_EQ(pixelUp(half.get(), 1, 4).a, 255);
    EXPECT_EQ(pixelUp(half.get(), 6, 4).a, 0);
    timer->setMidpoint(Vec2(1, 0.5f));  // grows from the right
    EXPECT_EQ(timer->getBarRect(), Rect(4, 0, 4, 8));
    // Values outside 0..100 are clamped when set: 150 reads back as 100 and -3 as 0.
    timer->setPercentage(150);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(EffectsTest, RadialWipesClockwiseOrReversed) {
    ProgressTimer* timer = timerOf8x8();
    timer->setPercentage(25);  // twelve to three o'clock: the top-right quarter
    auto clockwise = render(timer, 8, 8);
    EXPECT_GT(pixelUp(clockwise.get(), 6, 6).a, 0);
    EXPECT_EQ(pixelUp(clockwise.get(), 1, 6).a, 0);
    EXPECT_EQ(pixelUp(clockwise.get(), 6, 1).a, 0);
    timer->setReverseDirection(true);  // twelve to nine o'clock: the top-left
    auto reversed = render(timer, 8, 8);
    EXPECT_GT(pixelUp(reversed.get(), 1, 6).a, 0);
    EXPECT_EQ(pixelUp(reversed.get(), 6, 6).a, 0);
}

TEST_F(EffectsTest, ParticleSystemKeepsItsFileDurationAndRemovesItselfWhenDone) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("effects/sparkle.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    system->setPosition(10, 20);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // At 60 frames a second, 20 frames are 0.33 s, inside the 0.5 s duration. The next 15 bring it
    // to 0.58 s, when the system has left the scene.
    step(20);
    EXPECT_EQ(system->getParent(), scene);
    step(15);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    LogCapture logs;
    EXPECT_EQ(ParticleSystemQuad::create("effects/none.plist"), nullptr);
    EXPECT_TRUE(logs.contains("no particle settings"));
}
