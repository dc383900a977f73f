/*
 * Sends injected touches through the event dispatcher and compares the callbacks that run with an
 * exact expected list. Listeners write their name and phase to one log in the fixture, so a wrong
 * order, a missing call and a repeated one all show in the same comparison. Handlers that a test
 * replaces write to that log themselves. The cases cover the order of listeners, claims and
 * swallowing, changes made from inside callbacks, and listeners that are paused or refused. Tests
 * that send several touches and look at each clear the log in between.
 */
#include "platform/input/TouchEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/input/InputInjector.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

using Log = std::vector<std::string>;

class TouchDispatch : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A scene has to be running first: listeners on nodes outside a running scene are paused
        // and would hear nothing.
        scene = runScene();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    // A listener that notes "<name>:<phase>" and claims when `claim` says so.
    EventListenerTouchOneByOne* listener(const std::string& name, bool claim, bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the answer are captured by value, because the callback runs long after this
        // factory has returned.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            heard.push_back(name + ":began");
            // The answer decides what follows: a listener that returns true hears the later phases
            // of this touch, one that returns false hears no more of it.
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + ":cancelled"); };
        return l;
    }
    // Adds a named node under the parent. Among siblings of equal z the one added later counts as
    // drawn on top, so the order of calls to this helper matters.
    Node* child(Node* parent, const std::string& name, int localZ = 0) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, localZ);
        return n;
    }
    Scene* scene = nullptr;
    Log heard;
};

// Tree: back (z 0) holding backChild; front (z 0, added later); under (z -1);
// floating (global z 1, deep inside back).
TEST_F(TouchDispatch, TheNodeDrawnOnTopIsAskedFirstAndASwallowingClaimStopsTheRest) {
    struct Case {
        bool swallow;
        Log expected;
    };
    // The global z of 1 lifts floating above all the others in spite of its local z of -5. Then
    // front beats its older sibling back with all its children, backChild beats its own parent,
    // and under comes last of the nodes. The fixed priority of 1 puts after behind the whole scene
    // graph.
    const Case cases[] = {
        {false, {"floating:began", "front:began", "backChild:began", "back:began", "under:began", "after:began"}},
        {true, {"floating:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swallow);
        // Drops the listeners and nodes of the previous case, so the scene has to be made again
        // too.
        Director::resetForTesting();
        scene = runScene();
        heard.clear();
        Node* back = child(scene, "back");
        Node* backChild = child(back, "backChild");
        Node* floating = child(backChild, "floating", -5);
        floating->setGlobalZOrder(1);
        Node* front = child(scene, "front");
        Node* under = child(scene, "under", -1);
        // Registered in a scrambled order: registration order must not matter.
        for (Node* n : {under, back, floating, front, backChild})
            dispatcher()->addEventListenerWithSceneGraphPriority(listener(n->getName(), true, c.swallow), n);
        dispatcher()->addEventListenerWithFixedPriority(listener("after", false), 1);
        InputInjector::tap(Vec2(1, 1));
        // A tap also ends the touch, and each claimant hears that; only the began calls show the
        // order of asking.
        Log began;
        for (const std::string& h : heard)
            if (h.find(":began") != std::string::npos) began.push_back(h);
        EXPECT_EQ(began, c.expected);
    }
}

TEST_F(TouchDispatch, FixedPrioritiesBelowZeroComeFirstAndTiesKeepTheirRegistrationOrder) {
    Node* n = child(scene, "node");
    dispatcher()->addEventListenerWithFixedPriority(listener("p5", false), 5);
    dispatcher()->addEventListenerWithFixedPriority(listener("p1a", false), 1);
    // Nodes' listeners stand at priority zero, between the negative and the positive numbers,
    // wherever they come in the registration order.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("graph", false), n);
    dispatcher()->addEventListenerWithFixedPriority(listener("m1", false), -1);
    dispatcher()->addEventListenerWithFixedPriority(listener("p1b", false), 1);
    dispatcher()->addEventListenerWithFixedPriority(listener("m9", false), -9);
    dispatcher()->addEventListenerWithFixedPriority(listener("zero", false), 0);  // refused: 0 is the scene graph's
    InputInjector::tap(Vec2(1, 1));
    // No listener claims, so the tap's end is heard by none and the log holds one line for each
    // accepted listener.
    EXPECT_EQ(heard, (Log{"m9:began", "m1:began", "graph:began", "p1a:began", "p1b:began", "p5:began"}));
}

TEST_F(TouchDispatch, AClaimedTouchGetsItsMovesAndEndAndOthersHearNothingAfterBegan) {
    Node* top = child(scene, "top");
    Node* low = child(scene, "low", -1);
    std::vector<Vec2> seen;  // location, previous, start and delta at each move and the end
    auto* claimer = listener("top", true);
    claimer->onTouchMoved = [&](Touch* t, Event* e) {
        heard.push_back("top:moved");
        EXPECT_EQ(e->getCurrentTarget(), top);
        // The delta is the location less the previous one: (110, 95) less (100, 100) gives (10,
        // -5) for the move, and (130, 90) less (110, 95) gives (20, -5) at the end. The start
        // stays at (100, 100) throughout.
        seen.insert(seen.end(), {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()});
    };
    claimer->onTouchEnded = [&](Touch* t, Event*) {
        heard.push_back("top:ended");
        seen.insert(seen.end(), {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()});
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(claimer, top);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("low", false), low);
    const int id = InputInjector::touchBegan(Vec2(100, 100));
    InputInjector::touchMoved(id, Vec2(110, 95));
    InputInjector::touchEnded(id, Vec2(130, 90));
    // The upper listener claims without swallowing, so the lower one is still asked. It declines,
    // and the move and the end pass it by.
    EXPECT_EQ(heard, (Log{"top:began", "low:began", "top:moved", "top:ended"}));
    EXPECT_EQ(seen, (std::vector<Vec2>{{110, 95}, {100, 100}, {100, 100}, {10, -5},
                                       {130, 90}, {110, 95}, {100, 100}, {20, -5}}));
    EXPECT_FALSE(claimer->hasClaimed(nullptr));
    EXPECT_FALSE(dispatcher()->isTouchDown(id));
}

TEST_F(TouchDispatch, EveryClaimantHearsTheEndOnceAndACancelledTouchIsCancelled) {
    Node* a = child(scene, "a");
    Node* b = child(scene, "b", -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("a", true), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("b", true, true), b);
    // The upper listener does not swallow, so the one below is asked as well and both hold the
    // touch. Only b swallows.
    int id = InputInjector::touchBegan(Vec2(5, 5));
    // Reordered while the touch is down: the swallowing claimant is now on
    // top, and the other claimant still hears its end.
    a->setLocalZOrder(-2);
    InputInjector::touchCancelled(id);
    // The cancel follows the new drawing order, b at -1 before a at -2. Swallowing limits who may
    // claim at the start; it does not keep a phase from those who already have.
    EXPECT_EQ(heard, (Log{"a:began", "b:began", "b:cancelled", "a:cancelled"}));
    heard.clear();
    InputInjector::touchEnded(id, Vec2(5, 5));  // no longer down: nothing
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatch, StopPropagationEndsTheBeganRound) {
    auto* stopper = listener("stopper", false);
    stopper->onTouchBegan = [&](Touch*, Event* e) {
        heard.push_back("stopper:began");
        // Returning false would let the round go on, so it is this call alone that keeps the
        // second listener from being asked.
        e->stopPropagation();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(stopper, -1);
    dispatcher()->addEventListenerWithFixedPriority(listener("later", true), 1);
    InputInjector::tap(Vec2(0, 0));
    EXPECT_EQ(heard, (Log{"stopper:began"}));
}

TEST_F(TouchDispatch, ChangesDuringADispatchAreSafe) {
    // The z values 3, 2 and 1 fix the order of asking, so all that the first handler changes still
    // lies ahead in the round.
    Node* first = child(scene, "first", 3);
    Node* doomedNode = child(scene, "doomedNode", 2);
    Node* last = child(scene, "last", 1);
    EventListenerTouchOneByOne* removed = listener("removed", true);
    EventListenerTouchOneByOne* added = listener("added", true);
    auto* changer = listener("first", true);
    int round = 0;
    changer->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("first:began");
        // Only the first call makes the changes.
        if (round++ == 0) {
            dispatcher()->removeEventListener(removed);                                  // a later one removed
            doomedNode->removeFromParent();                                               // a later node removed
            dispatcher()->addEventListenerWithSceneGraphPriority(added, first);           // added meanwhile
            dispatcher()->removeEventListenersForTarget(first);                           // and itself
        }
        // The claim comes from a listener that has just removed itself, so it must not count: the
        // end below goes to the last node's listener only.
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(changer, first);
    // The sum is 1, which places this listener after those of the nodes, where its turn has not
    // come when it is removed.
    dispatcher()->addEventListenerWithFixedPriority(removed, -1 + 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("doomed", true), doomedNode);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("last", true), last);
    const int id = InputInjector::touchBegan(Vec2(1, 1));
    // The doomed listener went with its node, the fixed one was removed by hand, and the added one
    // did not take part in the round under way.
    EXPECT_EQ(heard, (Log{"first:began", "last:began"}));
    heard.clear();
    InputInjector::touchEnded(id, Vec2(1, 1));
    EXPECT_EQ(heard, (Log{"last:ended"}));  // the removed claimant hears no end
    heard.clear();
    InputInjector::tap(Vec2(1, 1));
    EXPECT_EQ(heard, (Log{"last:began", "last:ended"}));  // `added` was removed with its node's listeners
    EXPECT_FALSE(changer->isRegistered());
    EXPECT_FALSE(added->isRegistered());
}

TEST_F(TouchDispatch, AListenerAddedDuringADispatchHearsTheNextTouch) {
    EventListenerTouchOneByOne* added = listener("added", true);
    auto* adder = listener("adder", false);
    adder->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("adder:began");
        // Without this test the second tap would try to register the listener again.
        if (!added->isRegistered()) dispatcher()->addEventListenerWithFixedPriority(added, 2);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(adder, 1);
    InputInjector::tap(Vec2(0, 0));
    // Priority 2 comes after the adder's 1, so the new listener's turn had not passed. It is still
    // not asked, because a round serves only those registered when it began.
    EXPECT_EQ(heard, (Log{"adder:began"}));
    heard.clear();
    InputInjector::tap(Vec2(0, 0));
    EXPECT_EQ(heard, (Log{"adder:began", "added:began", "added:ended"}));
}

TEST_F(TouchDispatch, ANodeRemovingItselfInItsHandlerIsSafe) {
    Node* button = child(scene, "button");
    auto* l = listener("button", true);
    // The handler removes the node its own listener belongs to, so the dispatcher must finish this
    // call while the listener is being unregistered.
    l->onTouchEnded = [&, button](Touch*, Event*) {
        heard.push_back("button:ended");
        button->removeFromParent();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    InputInjector::tap(Vec2(0, 0));
    // A frame passes before the checks, so that work left for the frame is done as well.
    step();
    EXPECT_EQ(heard, (Log{"button:began", "button:ended"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatch, RemovingTheListenersOfANodeLeavesThoseOfItsChildren) {
    Node* parent = child(scene, "parent");
    Node* kid = child(parent, "kid");
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("parent", false), parent);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("parent2", false), parent);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("kid", false), kid);
    // Takes both listeners of this one node. The child's stays, since children are included only
    // when the second argument is true.
    dispatcher()->removeEventListenersForTarget(parent);
    InputInjector::tap(Vec2(0, 0));
    EXPECT_EQ(heard, (Log{"kid:began"}));
    dispatcher()->removeEventListenersForTarget(parent, true);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatch, ListenersOfANodeThatIsNotRunningArePaused) {
    // The node has no parent to keep it alive, so the test holds a reference itself.
    RefPtr<Node> offStage(Node::create());
    auto* l = listener("off", true);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, offStage.get());
    EXPECT_TRUE(l->isPaused());
    InputInjector::tap(Vec2(0, 0));
    EXPECT_TRUE(heard.empty());
    // Entering the running scene resumes the listener, with no second registration.
    scene->addChild(offStage.get());
    EXPECT_FALSE(l->isPaused());
    InputInjector::tap(Vec2(0, 0));
    EXPECT_EQ(heard, (Log{"off:began", "off:ended"}));
    heard.clear();
    offStage->pause();
    InputInjector::tap(Vec2(0, 0));
    // Resumed before the listener is disabled, so that the second silent tap can only come from
    // the disabling.
    offStage->resume();
    l->setEnabled(false);
    InputInjector::tap(Vec2(0, 0));
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatch, ASceneBelowThePushedOneHearsNothing) {
    Node* below = child(scene, "below");
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("below", true), below);
    director()->pushScene(Scene::create());
    // The step gives the director the frame in which the pushed scene takes over.
    step();
    InputInjector::tap(Vec2(0, 0));
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatch, RegistrationRefusesWhatCannotWork) {
    // This listener has no began handler, so it could not be asked for a claim.
    auto* noBegan = EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithFixedPriority(noBegan, 1);
    EXPECT_FALSE(noBegan->isRegistered());
    auto* twice = listener("twice", false);
    dispatcher()->addEventListenerWithFixedPriority(twice, 1);
    dispatcher()->addEventListenerWithFixedPriority(twice, 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("noNode", false), nullptr);
    // Only the first registration of twice counts. The second is refused and does not change the
    // priority, which stays 1.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    EXPECT_EQ(twice->getFixedPriority(), 1);
}

}  // namespace
