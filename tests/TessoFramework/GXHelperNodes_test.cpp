// Node search by name, touch handlers on plain nodes, the widget walks and
// the screen lock of the utility singleton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace {

using Strings = std::vector<std::string>;
using Phase = engine::ui::Widget::TouchEventType;
using engine::Vec2;

// Runs the helper's node search, touch handlers, widget walks and screen lock on a live scene,
// with injected touches in place of a finger. Handlers made by recorder() append to the shared
// list heard, so one comparison checks which nodes were told, of what phase and in what order.
// Nodes added later lie above earlier ones, and the tests on swallowing depend on that order of
// adding. A test that reuses heard clears it between touches.
class GXHelperNodesTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = runScene();
        helper = GXHelper::getInstance();
    }
    // A plain node of 100 x 100 with its corner at (x, y).
    engine::Node* square(float x, float y, engine::Node* parent = nullptr) {
        // With the anchor at (0, 0) the position is the lower left corner, so square(100, 100) is
        // hit from 100 to 200 on both axes.
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(100, 100));
        node->setAnchorPoint(Vec2(0, 0));
        node->setPosition(Vec2(x, y));
        (parent ? parent : scene)->addChild(node);
        return node;
    }
    // Records "<tag>:<phase>" for every phase the handler hears.
    GXHelper::NodeTouchCallback recorder(const std::string& tag) {
        // Phases are written as numbers: 0 began, 1 moved, 2 ended, 3 cancelled. The tag is copied
        // into the handler, but heard is reached through this, so the handler must not outlive the
        // fixture.
        return [this, tag](GXHelper::_EventParams p) {
            heard.push_back(tag + ":" + std::to_string(p.type) + (p.isTouchEndedInSide() ? " inside" : ""));
        };
    }
    engine::Node* layout() {
        engine::Node* root = helper->loadCSB("csb/screen.csb", "");
        scene->addChild(root);
        return root;
    }
    engine::Scene* scene = nullptr;
    GXHelper* helper = nullptr;
    Strings heard;
};

TEST_F(GXHelperNodesTest, SearchTakesTheFirstMatchDepthFirstAndTheRootItself) {
    engine::Node* root = layout();
    // Several nodes may share a name; the tag tells which of them the search met first.
    EXPECT_EQ(helper->findViewByName<engine::Node>(root, "dup", nullptr)->getTag(), 1);
    EXPECT_EQ(helper->findViewByName<engine::Node>(root, "Panel_root", nullptr), root);
    EXPECT_EQ(helper->findViewByName<engine::Node>(nullptr, "dup", nullptr), nullptr);
    // The plain form answers only for widgets; the picture is found by the template form.
    EXPECT_EQ(helper->findViewByName(root, "pic", nullptr), nullptr);
    EXPECT_NE(helper->findViewByName<engine::Sprite>(root, "pic", [](engine::Ref*, Phase) {}), nullptr);
    EXPECT_NE(helper->findViewByName(root, "btn_deep", nullptr), nullptr);
}

TEST_F(GXHelperNodesTest, ButtonSearchedTwiceKeepsOnlyTheSecondCallback) {
    engine::Node* root = layout();
    // This callback notes every phase while the second notes only ENDED, so if it were still
    // attached even the press would add a "first".
    helper->findViewByName<engine::ui::Button>(root, "btn_deep", [this](engine::Ref*, Phase) { heard.push_back("first"); });
    helper->findViewByName(root, "btn_deep", [this](engine::Ref*, Phase p) {
        if (p == Phase::ENDED) heard.push_back("second");
    });
    screentest::touchNode(root->findByName("btn_deep"));
    EXPECT_EQ(heard, Strings{"second"});
}

TEST_F(GXHelperNodesTest, HandlerHearsEveryPhaseOfATouchThatBeganInside) {
    engine::Node* node = square(100, 100);
    helper->addNodeEvent(node, recorder("n"), true);
    const int tap = engine::InputInjector::touchBegan(Vec2(150, 150));
    engine::InputInjector::touchMoved(tap, Vec2(160, 150));
    engine::InputInjector::touchEnded(tap, Vec2(160, 150));
    const int dragOut = engine::InputInjector::touchBegan(Vec2(150, 150));
    engine::InputInjector::touchEnded(dragOut, Vec2(400, 400));
    const int cancelled = engine::InputInjector::touchBegan(Vec2(150, 150));
    engine::InputInjector::touchCancelled(cancelled);
    // Three touches in a row: a tap with a move, a drag released at (400, 400), and a cancelled
    // one. The drag still reports its end, but without " inside".
    EXPECT_EQ(heard, (Strings{"n:0", "n:1", "n:2 inside", "n:0", "n:2", "n:0", "n:3"}));
}

TEST_F(GXHelperNodesTest, TouchOutsideOrUnderAHiddenParentIsRefusedAndGoesOnBelow) {
    engine::Node* below = square(0, 0);
    helper->addNodeEvent(below, recorder("below"), true);
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    engine::Node* top = square(0, 0, holder);
    // The top node covers only the lower left quarter of the one below, so (80, 80) misses it and
    // (20, 20) hits both.
    top->setContentSize(engine::Size(50, 50));
    helper->addNodeEvent(top, recorder("top"), true);

    engine::InputInjector::tap(Vec2(80, 80));  // outside the top node
    EXPECT_EQ(heard, (Strings{"below:0", "below:2 inside"}));
    heard.clear();
    // Only the holder is hidden and the top node's own flag stays on, so the handler has to check
    // the ancestors as well.
    holder->setVisible(false);
    engine::InputInjector::tap(Vec2(20, 20));  // inside, but its parent is hidden
    EXPECT_EQ(heard, (Strings{"below:0", "below:2 inside"}));
    heard.clear();
    holder->setVisible(true);
    engine::InputInjector::tap(Vec2(20, 20));
    EXPECT_EQ(heard, (Strings{"top:0", "top:2 inside"}));
}

TEST_F(GXHelperNodesTest, SwallowFlagDecidesWhetherNodesBelowHearAClaimedTouch) {
    for (const bool swallow : {true, false}) {
        heard.clear();
        engine::Node* below = square(0, 0);
        engine::Node* top = square(0, 0);
        helper->addNodeEvent(below, recorder("below"), true);
        helper->addNodeEvent(top, recorder("top"), swallow);
        engine::InputInjector::tap(Vec2(50, 50));
        // Without swallowing, each phase goes to the top node and then to the one below before the
        // next phase starts.
        const Strings expected = swallow ? Strings{"top:0", "top:2 inside"}
                                         : Strings{"top:0", "below:0", "top:2 inside", "below:2 inside"};
        EXPECT_EQ(heard, expected) << "swallow " << swallow;
        // Both squares go before the next round, or their handlers would hear its tap too.
        top->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(GXHelperNodesTest, MoveHandlerHasMovedTheNodeWhenItsCallbackRuns) {
    engine::Node* node = square(100, 100);
    std::vector<Vec2> seen;
    helper->addNodeMoveEvent(node, [&seen, node](GXHelper::_EventParams p) {
        if (p.type == 1) seen.push_back(node->getPosition());
    });
    const int id = engine::InputInjector::touchBegan(Vec2(150, 150));
    engine::InputInjector::touchMoved(id, Vec2(160, 145));
    engine::InputInjector::touchMoved(id, Vec2(170, 145));
    engine::InputInjector::touchEnded(id, Vec2(170, 145));
    // The node follows the change since the last touch point: (10, -5) takes it from (100, 100) to
    // (110, 95), then (10, 0) to (120, 95).
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(110, 95), Vec2(120, 95)}));
}

TEST_F(GXHelperNodesTest, RemovedHandlerHearsNothingMore) {
    engine::Node* node = square(0, 0);
    helper->addNodeEvent(node, recorder("n"), true);
    helper->removeNodeEvent(node);
    engine::InputInjector::tap(Vec2(50, 50));
    EXPECT_TRUE(heard.empty());
}

TEST_F(GXHelperNodesTest, EmptyCallbackStillClaimsTheTouch) {
    engine::Node* below = square(0, 0);
    helper->addNodeEvent(below, recorder("below"), true);
    // A null callback must not be called, yet the touch is still claimed and swallowed, so such a
    // node acts as a shield.
    helper->addNodeEvent(square(0, 0), nullptr, true);
    engine::InputInjector::tap(Vec2(50, 50));
    EXPECT_TRUE(heard.empty());
}

TEST_F(GXHelperNodesTest, ButtonWalkReachesNestedButtonsWhileTheWidgetWalkStopsAtTheFirstWidget) {
    engine::Node* root = layout();
    const GXHelper::WidgetTouchCallback note = [this](engine::Ref* s, Phase p) {
        if (p == Phase::ENDED) heard.push_back(dynamic_cast<engine::Node*>(s)->getName());
    };
    helper->setButtonsEvent(root, note);
    screentest::touchNode(root->findByName("btn_deep"));
    screentest::touchNode(root->findByName("btn_row_deep"));
    EXPECT_EQ(heard, (Strings{"btn_deep", "btn_row_deep"}));

    // A second copy is loaded because the button walk has already given listeners to the buttons
    // of the first. Here "outer" gets a listener and the walk goes no deeper, so "btn_deep" has
    // none.
    engine::Node* fresh = helper->loadCSB("csb/screen.csb", "");
    helper->setWidgetsEvent(fresh, note);
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(fresh->findByName("outer"))->hasTouchEventListener());
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(fresh->findByName("btn_deep"))->hasTouchEventListener());
    helper->setButtonsEvent(nullptr, note);
    helper->setWidgetsEvent(nullptr, note);
}

TEST_F(GXHelperNodesTest, LockTakenTwiceIsOneLayerThatOneUnlockRemoves) {
    // A null parent means the running scene. Locks are not counted: the second call adds no layer,
    // and a single unlock opens the screen whatever the number of lock calls.
    helper->lockScreen(nullptr);
    helper->lockScreen(nullptr);
    size_t locks = 0;
    for (engine::Node* child : scene->getChildren()) locks += child->getTag() == GXHelper::kLockTag;
    EXPECT_EQ(locks, 1u);
    auto* lock = dynamic_cast<engine::LayerColor*>(scene->getChildByTag(GXHelper::kLockTag));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getLocalZOrder(), 65534);
    EXPECT_EQ(lock->getOpacity(), 0);
    EXPECT_EQ(lock->getContentSize(), director()->getVisibleSize());
    EXPECT_EQ(lock->getBoundingBox().origin, Vec2(0, 0));
    helper->unlockScreen(nullptr);
    EXPECT_EQ(scene->getChildByTag(GXHelper::kLockTag), nullptr);
    helper->unlockScreen(nullptr);  // no lock: nothing happens
}

TEST_F(GXHelperNodesTest, LockedParentLetsNoTapReachItsButtons) {
    engine::Node* root = layout();
    helper->setButtonsEvent(root, [this](engine::Ref*, Phase) { heard.push_back("tap"); });
    helper->lockScreen(root);
    screentest::touchNode(root->findByName("btn_deep"));
    EXPECT_TRUE(heard.empty());
    helper->unlockScreen(root);
    screentest::touchNode(root->findByName("btn_deep"));
    // One tap is two entries, since this callback notes both the press and the release.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GXHelperNodesTest, NodeRectIsTheWorldOriginAndTheUnscaledSize) {
    engine::Node* parent = square(10, 20);
    engine::Node* child = square(5, 5, parent);
    child->setScale(2);
    // The origin adds the parent's (10, 20) to the child's (5, 5). The size ignores the scale of
    // 2, so the rectangle ends at (115, 125): (110, 120) is inside and (120, 130) is not, although
    // the scaled node reaches further.
    EXPECT_EQ(helper->getNodeRect(child).origin, Vec2(15, 25));
    EXPECT_EQ(helper->getNodeRect(child).size, engine::Size(100, 100));
    EXPECT_TRUE(helper->isPointInNode(Vec2(110, 120), child));
    EXPECT_FALSE(helper->isPointInNode(Vec2(120, 130), child));
    EXPECT_TRUE(helper->isAncestorsVisible(nullptr));
}

}  // namespace
