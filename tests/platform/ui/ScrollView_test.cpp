#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/actions/Easing.h"
#include "platform/core/EventDispatcher.h"
#include "platform/input/InputInjector.h"
#include "platform/input/TouchEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutPass.h"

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

// Lookups on the view answer from its container, where its children went;
// the tree itself still holds the container under the view.
TEST_F(ScrollViewTest, LookupsAnswerFromTheContainer) {
    Node* a = Node::create();
    Node* b = Node::create();
    view->addChild(a, 0, 1003);
    view->addChild(b, 0, "cell_b");
    ui::Layout* inner = view->getInnerContainer();
    EXPECT_EQ(view->getChildByTag(1003), a);
    EXPECT_EQ(view->getChildByName("cell_b"), b);
    EXPECT_EQ(view->getChildByName<Node>("cell_b"), b);
    EXPECT_EQ(view->getChildren(), std::vector<Node*>({a, b}));
    EXPECT_EQ(view->getChildrenCount(), 2u);
    EXPECT_EQ(view->getOwnChildren(), std::vector<Node*>({inner}));
    // Through the base class as well, as the game asks a node it holds.
    const Node* asNode = view;
    EXPECT_EQ(asNode->getChildByTag(1003), a);
    EXPECT_EQ(asNode->getChildren().size(), 2u);

    view->removeChildByTag(1003);
    view->removeChildByName("cell_b");
    EXPECT_EQ(inner->getChildrenCount(), 0u);
    EXPECT_EQ(view->getChildByTag(1003), nullptr);
    EXPECT_EQ(inner->getParent(), view) << "the container stays";
}

// The layout pass, the touch order and the listeners of a subtree walk the
// real tree: the container and what it holds.
TEST_F(ScrollViewTest, TreeWalksStillReachTheContainerAndItsChildren) {
    Node* root = show(R"({"root": {"kind": "ScrollView", "name": "list", "size": [100, 100],
      "innerSize": [100, 300], "children": [
        {"kind": "Panel", "name": "half", "sizePercent": [50, 10], "positionPercent": [50, 50]}]}})");
    ASSERT_NE(root, nullptr);
    auto* list = dynamic_cast<ui::ScrollView*>(root);
    ASSERT_NE(list, nullptr);
    list->setAnchorPoint(Vec2::ZERO);
    list->setPosition(200, 0);
    ui::doLayout(list);
    Node* half = list->getChildByName("half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getParent(), list->getInnerContainer());
    EXPECT_EQ(half->getContentSize(), Size(50, 30)) << "sized by the container, not the view";
    EXPECT_EQ(half->getPosition(), Vec2(50, 150));

    std::vector<std::string> heard;
    const auto hear = [&](const std::string& who, Node* target) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&heard, who](Touch*, Event*) {
            heard.push_back(who);
            return false;
        };
        target->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, target);
    };
    hear("container", list->getInnerContainer());
    hear("half", half);
    InputInjector::tap({250, 50});
    EXPECT_EQ(heard, std::vector<std::string>({"half", "container"})) << "the topmost first";

    heard.clear();
    list->getEventDispatcher()->pauseEventListenersForTarget(list, true);
    InputInjector::tap({250, 50});
    EXPECT_TRUE(heard.empty()) << "pausing the view's subtree reaches into the container";
    list->getEventDispatcher()->resumeEventListenersForTarget(list, true);
    InputInjector::tap({250, 50});
    EXPECT_EQ(heard.size(), 2u);
}
