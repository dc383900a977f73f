/*
 * Drives taps, drags and raw touches through InputInjector and checks what touch listeners in a
 * running scene receive. Buttons built by the fixture write began and ended to a shared log and
 * their move points to a separate list, so a test compares whole sequences. A touch goes from the
 * injector through the director's dispatcher to the listeners, with positions given in world
 * space.
 */
#include "platform/input/InputInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/input/TouchEvents.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class InputInjectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // A 100 x 50 node at (x, y) whose listener claims touches inside it.
    Node* button(const std::string& name, float x, float y, Node* parent = nullptr) {
        // Without a parent argument the node joins the scene directly. Buttons may share a name,
        // which is how the tests set up several candidates for one tap.
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(Size(100, 50));
        n->setPosition(x, y);
        (parent ? parent : scene)->addChild(n);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [this, n](Touch* t, Event*) {
            const Vec2 p = n->convertToNodeSpace(t->getLocation());
            // The edges count as inside. For a button at world (250, 400), a tap at (300, 425)
            // becomes local (50, 25) and is claimed.
            const bool inside = p.x >= 0 && p.y >= 0 && p.x <= 100 && p.y <= 50;
            if (inside) log.push_back(n->getName() + ":began");
            return inside;
        };
        l->onTouchMoved = [this, n](Touch* t, Event*) { moves.push_back(t->getLocation()); };
        l->onTouchEnded = [this, n](Touch* t, Event*) {
            log.push_back(n->getName() + ":ended at " + std::to_string(int(t->getLocation().x)) + "," +
                          std::to_string(int(t->getLocation().y)));
        };
        // The listener is bound to its node, so touches are offered by drawing order and not by a
        // fixed number.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return n;
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
    std::vector<Vec2> moves;
};

TEST_F(InputInjectorTest, TapOnANamedNodeHitsItsCentreInWorldSpace) {
    Node* panel = Node::create();
    panel->setPosition(200, 300);
    scene->addChild(panel);
    button("btn_start", 50, 100, panel);
    // The corner lies at 200 + 50, 300 + 100 in the world; half of 100 x 50 added to it gives
    // (300, 425).
    EXPECT_EQ(InputInjector::centreOf(InputInjector::findTapTarget("btn_start")), Vec2(300, 425));
    EXPECT_TRUE(InputInjector::tapNode("btn_start"));
    EXPECT_EQ(log, (std::vector<std::string>{"btn_start:began", "btn_start:ended at 300,425"}));
}

TEST_F(InputInjectorTest, TheTopmostVisibleNodeOfTheNameIsTheTarget) {
    Node* low = button("close", 0, 0);
    Node* high = button("close", 400, 0);
    EXPECT_EQ(InputInjector::findTapTarget("close"), high);
    Node* holder = Node::create();
    scene->addChild(holder);
    // Added last, this one would be the topmost of the three if its holder stayed visible.
    Node* hidden = button("close", 800, 0, holder);
    holder->setVisible(false);  // a hidden ancestor hides it
    EXPECT_EQ(InputInjector::findTapTarget("close"), high);
    high->setVisible(false);
    EXPECT_EQ(InputInjector::findTapTarget("close"), low);
    EXPECT_NE(hidden, low);
    EXPECT_FALSE(InputInjector::tapNode("absent"));
    // Looking for a target sends no touch, and neither does tapping a name that matches nothing.
    EXPECT_TRUE(log.empty());
}

TEST_F(InputInjectorTest, ADragMovesOncePerFrameAndEndsOnItsLastPoint) {
    button("slider", 0, 0);
    const double before = director()->getTotalTime();
    // 0.1 s at 60 frames a second makes 6 moves of (60, 30) / 6 = (10, 5). The first move is
    // therefore at (20, 15): the start point is reported by began and not as a move.
    InputInjector::drag(Vec2(10, 10), Vec2(70, 40), 0.1f);
    EXPECT_NEAR(director()->getTotalTime() - before, 0.1, 1e-6);
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_EQ(moves.front(), Vec2(20, 15));
    EXPECT_EQ(moves.back(), Vec2(70, 40));
    EXPECT_EQ(log, (std::vector<std::string>{"slider:began", "slider:ended at 70,40"}));
}

TEST_F(InputInjectorTest, ADragWithItsOwnFrameStepperAndAZeroLength) {
    button("slider", 0, 0);
    int frames = 0;
    // With a duration of 0 the single frame carries the whole distance, so the one move is already
    // at the end point. The stepper passed in is called for that frame, which lets the test count
    // it.
    InputInjector::drag(Vec2(10, 10), Vec2(20, 10), 0, 1.0f / 60.0f, [&](float) { ++frames; });
    EXPECT_EQ(frames, 1);  // at least one frame
    EXPECT_EQ(moves, (std::vector<Vec2>{Vec2(20, 10)}));
}

TEST_F(InputInjectorTest, TouchIdsAreNeverReusedWhileDown) {
    // Both fingers are down together, so the second id has to differ from the first. One is then
    // lifted and the other cancelled, since a cancel must also clear the down state.
    const int a = InputInjector::touchBegan(Vec2(1, 1));
    const int b = InputInjector::touchBegan(Vec2(2, 2));
    EXPECT_NE(a, b);
    EXPECT_TRUE(director()->getEventDispatcher()->isTouchDown(a));
    InputInjector::touchEnded(a, Vec2(1, 1));
    InputInjector::touchCancelled(b);
    EXPECT_FALSE(director()->getEventDispatcher()->isTouchDown(b));
}

}  // namespace
