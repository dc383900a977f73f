/*
 * Launches the app delegate on several frame sizes and compares the global screen metrics it sets
 * with values worked out by hand. A delegate stub fixes the design area at 640 x 960, so the frame
 * is the only input that varies. The fit helpers are tested separately, on offsets and a screen
 * size written straight into the same globals.
 */
#include "TessoFramework/Launch/ScreenMetrics.h"

#include <gtest/gtest.h>

#include "TessoFramework/Launch/LaunchDelegate.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "support/GameFixture.h"

using namespace tessoFramework;

namespace {
class MetricsOnlyDelegate : public LaunchDelegate {
public:
    explicit MetricsOnlyDelegate(bool hd = false) : _hd(hd) {}
    engine::Size initDesignSize() override { return {640, 960}; }
    bool isEnableHDDisplay() override { return _hd; }

private:
    bool _hd;
};
}  // namespace

// Frame size in pixels, then the expected results. For 1080 x 1920 the ratios to the design area
// are 1080/640 = 1.6875 and 1920/960 = 2: the smaller is the design scale, the larger the
// background scale. The screen is then 640 x 1920/1.6875 = 1137.78 points, and the offset is half
// the surplus height, (1137.78 - 960) / 2 = 88.89.
struct MetricsCase {
    float width, height;
    float scale, bacScale;
    engine::Size screen, offset;
    bool iphoneX;
};

// Also used by a plain TEST_F below, which has no parameter and so must not call GetParam().
class LaunchMetrics : public testsupport::GameTest, public ::testing::WithParamInterface<MetricsCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resetScreenMetrics();
    }
};

TEST_P(LaunchMetrics, FitTheDesignAreaInsideTheFrame) {
    const MetricsCase& c = GetParam();
    engine::GLView::setDefaultFrameSize({c.width, c.height});
    MetricsOnlyDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_NEAR(DESIGN_SCALE, c.scale, 1e-5);
    EXPECT_NEAR(BAC_SCALE, c.bacScale, 1e-5);
    EXPECT_NEAR(SCREEN_SIZE.width, c.screen.width, 1e-3);
    EXPECT_NEAR(SCREEN_SIZE.height, c.screen.height, 1e-3);
    EXPECT_NEAR(DESIGN_OFFSET.width, c.offset.width, 1e-3);
    EXPECT_NEAR(DESIGN_OFFSET.height, c.offset.height, 1e-3);
    EXPECT_EQ(IPHONE_X, c.iphoneX);
    EXPECT_EQ(RESOLUTION_TYPE, 0);
    // The whole frame shows exactly the screen size in points.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_NEAR(visible.width, c.screen.width, 1e-2);
    EXPECT_NEAR(visible.height, c.screen.height, 1e-2);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getViewName(), "tessoGL");
    // The default frame size is static and outlives the test, so it is put back for the tests that
    // follow.
    engine::GLView::setDefaultFrameSize({1080, 1920});
}

// The last two rows differ by one pixel each way: only 1125 x 2436 sets the iPhone X flag.
INSTANTIATE_TEST_SUITE_P(
    Frames, LaunchMetrics,
    ::testing::Values(MetricsCase{1080, 1920, 1.6875f, 2.0f, {640, 1137.7778f}, {0, 88.88889f}, false},
                      MetricsCase{1536, 2048, 2.1333333f, 2.4f, {720, 960}, {40, 0}, false},
                      MetricsCase{640, 960, 1, 1, {640, 960}, {0, 0}, false},
                      MetricsCase{1125, 2436, 1.7578125f, 2.5375f, {640, 1385.8134f}, {0, 212.9067f}, true},
                      MetricsCase{1124, 2435, 1.75625f, 2.5364583f, {640, 1386.4769f}, {0, 213.2384f}, false}));

TEST(FitHelpers, OffsetsAndCentring) {
    resetScreenMetrics();
    DESIGN_OFFSET = {40, 88.88889f};
    SCREEN_SIZE = {720, 1137.7778f};
    // The helpers run while this array is initialised, so the globals must be set before it. Row
    // one gives 10 + 2 * 40 = 90; the centred row gives 720 / 2 = 360 across but still adds the
    // offset to y.
    const struct {
        engine::Vec2 got, want;
    } cases[] = {
        {CFVec2(10, 20, true, true), {90, 197.77778f}},   // the first flag wins: twice
        {CFVec2(10, 20, false, true), {50, 108.88889f}},  // once
        {CFVec2(10, 20, false, false), {10, 20}},
        {CFVec2(engine::Vec2(1, 2), false, true), {41, 90.88889f}},
        {CFVec2(0, 500, FIT_CENTER_X), {360, 588.88889f}},
        {CFVec2(5, 5, FIT_OFFSET), {45, 93.88889f}},
        {CFVec2(5, 5, FIT_NONE), {5, 5}},
        {CFVec2(5, 5, static_cast<CFFitStrategy>(3)), {5, 5}},  // unnamed, but within the enum's range
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.got.x, c.want.x, 1e-3);
        EXPECT_NEAR(c.got.y, c.want.y, 1e-3);
    }
    EXPECT_EQ(CFSize({3, 4}), engine::Size(3, 4));  // never doubled on the standard type
}

TEST_F(LaunchMetrics, HdTypeStaysStandardOffTheIpadEvenOnA2048Frame) {
    engine::GLView::setDefaultFrameSize({1536, 2048});
    MetricsOnlyDelegate app(true);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(RESOLUTION_TYPE, 0);
    engine::GLView::setDefaultFrameSize({1080, 1920});
}
