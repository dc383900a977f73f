#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/actions/Easing.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Button.h"

using namespace engine;
using Phase = ui::Widget::TouchEventType;

class ScrollViewTest : public testsupport::UiTest {
protected:
    // A 100 x 100 view at the world origin over a 100 x 300 container; the
    // top is shown first (container y = -200).
    void SetUp() override {
        UiTest::SetUp();
        view = ui::ScrollView::create();
        view->setAnchorPoint(Vec2::ZERO);
        view->setContentSize(Size(100, 100));
        view->setInnerContainerSize(Size(100, 300));
        view->setInertiaScrollEnabled(false);
        scene->addChild(view);
    }
    // Finger down, moves of `by` each, finger up; no frames pass.
    void drag(const Vec2& from, const Vec2& by, int moves) {
        const int id = InputInjector::touchBegan(from);
        Vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            at += by;
            InputInjector::touchMoved(id, at);
        }
        lastY = view->getInnerContainerPosition().y;
        InputInjector::touchEnded(id, at);
    }
    ui::ScrollView* view = nullptr;
    float lastY = 0;  // container y just before the finger lifted
};

TEST_F(ScrollViewTest, StartsAtTheTopAndJumps) {
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
    view->jumpToBottom();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    view->jumpToPercentVertical(25);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -150));
    view->jumpToTop();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, DragFactorAndOutOfBoundaryFactorShapeTheDrag) {
    view->setBounceEnabled(true);
    view->setDragFactor(0.6f);
    view->setOutOfBoundaryFactor(0.1f, 0.1f);
    // Up by 50 inside the bounds: 0.6 of the finger.
    drag({50, 20}, {0, 10}, 5);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -170);
    view->jumpToTop();
    // Down by 40 from the top pulls past the edge: 0.6 x 0.1 of the finger.
    drag({50, 80}, {0, -10}, 4);
    EXPECT_FLOAT_EQ(lastY, -200 - 40 * 0.6f * 0.1f);
    // On release it slides back inside within a third of a second.
    EXPECT_TRUE(view->isAutoScrolling());
    step(20);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -200);
}

TEST_F(ScrollViewTest, WithoutBounceTheContainerStopsAtTheEdge) {
    drag({50, 80}, {0, -10}, 4);
    EXPECT_FLOAT_EQ(lastY, -200);
    EXPECT_FALSE(view->isAutoScrolling());
    // A horizontal-only view ignores vertical moves.
    view->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    drag({50, 20}, {0, 10}, 5);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -200);
}

TEST_F(ScrollViewTest, EasedScrollToTheBottomFollowsItsCurveAndEndsExactly) {
    view->scrollToBottom(1.0f, true);
    step(30);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -200 + 200 * easing::sineOut(0.5f), 1e-3);
    step(29);
    EXPECT_TRUE(view->isAutoScrolling());
    step(1);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    // A plain scroll is linear; a time of 0 jumps at once.
    view->scrollToPercentVertical(50, 1.0f, false);
    step(15);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -25, 1e-3);
    view->scrollToTop(0, true);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, ChildButtonTapsButADragFromItScrollsAndCancelsIt) {
    ui::Button* button = ui::Button::create();
    button->setContentSize(Size(100, 60));
    button->setPosition(50, 270);  // near the container's top: shown at y 70
    view->addChild(button);
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    std::vector<Phase> phases;
    button->addTouchEventListener([&](Ref*, Phase phase) { phases.push_back(phase); });
    InputInjector::tap({50, 70});
    EXPECT_EQ(phases, std::vector<Phase>({Phase::BEGAN, Phase::ENDED}));

    phases.clear();
    drag({50, 70}, {0, 10}, 3);
    EXPECT_EQ(phases.back(), Phase::CANCELED);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -170);
}

TEST_F(ScrollViewTest, InertiaGlidesOnAfterAFling) {
    view->setInertiaScrollEnabled(true);
    const int id = InputInjector::touchBegan({50, 20});
    for (int i = 0; i < 5; ++i) {
        step();
        InputInjector::touchMoved(id, {50, 20.0f + 4 * (i + 1)});
    }
    InputInjector::touchEnded(id, {50, 40});
    const float released = view->getInnerContainerPosition().y;
    EXPECT_FLOAT_EQ(released, -180);
    step(60);
    // 240 points a second, slowing to a stop over 0.5 s: 60 points more.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -120, 1e-2);
}
