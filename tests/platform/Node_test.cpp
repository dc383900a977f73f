/*
 * Checks the scene graph node: child order and lookup, lifetime, timers and actions on and off the
 * stage, attachments, coordinate conversion, bounding box and opacity. Nodes under a running scene
 * are driven by stepping frames, while the transform and attachment tests need no frames at all.
 * RecordingNode writes its life-cycle calls to the fixture's journal, so their order can be
 * compared as a list. The two parameterized suites work through tables of transforms and of
 * changes made higher up in a chain.
 */
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/actions/Actions.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Component.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;
using testsupport::RecordingNode;

class NodeTree : public EngineTest {};

TEST_F(NodeTree, ChildrenKeepLocalZOrderWithTiesInInsertionOrder) {
    Node* parent = Node::create();
    const char* names[] = {"a", "b", "c", "d"};
    // Sorted by z this gives b (-1), d (0), then a and c, which share 5 and stay in the order they
    // were added: "bdac".
    const int zs[] = {5, -1, 5, 0};
    for (int i = 0; i < 4; ++i) {
        Node* n = Node::create();
        n->setName(names[i]);
        parent->addChild(n, zs[i]);
    }
    std::string order;
    for (Node* c : parent->getChildren()) order += c->getName();
    EXPECT_EQ(order, "bdac");
    // The z value is the same as before, yet the call is not a no-op: the node goes to the end of
    // its group, behind c.
    parent->reorderChild(parent->getChildByName("a"), 5);  // moves behind its equal
    order.clear();
    for (Node* c : parent->getChildren()) order += c->getName();
    EXPECT_EQ(order, "bdca");
}

TEST_F(NodeTree, FindByNameChecksItselfThenEachSubtreeInChildOrder) {
    // root(x) -> [a -> [x#1], x#2]: depth first finds the root, then a's child before root's second child.
    Node* root = Node::create();
    root->setName("root");
    Node* a = Node::create();
    a->setName("a");
    Node* deep = Node::create();
    deep->setName("x");
    deep->setTag(1);
    Node* shallow = Node::create();
    shallow->setName("x");
    shallow->setTag(2);
    root->addChild(a);
    a->addChild(deep);
    root->addChild(shallow);
    EXPECT_EQ(root->findByName("x")->getTag(), 1);
    // The two lookups differ on the same tree: the deep one meets tag 1 inside a's subtree first,
    // while this one passes over a and takes tag 2.
    EXPECT_EQ(root->getChildByName("x")->getTag(), 2);  // direct children only
    EXPECT_EQ(root->findByName("root"), root);
    EXPECT_EQ(root->findByName("none"), nullptr);
}

TEST_F(NodeTree, RemovedNodeLivesUntilTheEndOfTheFrame) {
    Scene* scene = runScene();
    RecordingNode* node = RecordingNode::create("n", &journal);
    scene->addChild(node);
    // The node removes itself from inside its own timer.
    node->schedule([node](float) { node->removeFromParent(); }, 0, "self");
    // The timer's callback is still running when the node leaves the scene, so the node must not
    // be destroyed until that call has returned. One step is enough to see the whole sequence,
    // with the exit calls before cleanup and destruction last.
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"n:enter", "n:enterDidFinish", "n:exitDidStart", "n:exit",
                                                 "n:cleanup", "n:destroyed"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// User data, the user object and components: held while set, let go when
// replaced or when the node goes, and absent on a node that never had any.
TEST_F(NodeTree, AttachmentsAreHeldWhileSetAndLetGoWithTheNode) {
    Node* bare = Node::create();
    EXPECT_EQ(bare->getUserData(), nullptr);
    EXPECT_EQ(bare->getUserObject(), nullptr);
    EXPECT_EQ(bare->getComponent("sound"), nullptr);
    EXPECT_FALSE(bare->removeComponent("sound"));

    // Objects made with new start with one reference, which belongs to the test. Any count above 1
    // below is therefore a reference held by the node.
    struct Held : Ref {};
    Ref* first = new Held();
    Ref* second = new Held();
    auto* older = new Component();
    older->setName("sound");
    auto* newer = new Component();
    newer->setName("sound");
    int data = 7;
    {
        // Made with new and not create(), so that the release at the end of the block destroys the
        // node right there and the counts after it can be checked without stepping a frame.
        Node* node = new Node();
        node->setUserData(&data);
        node->setUserObject(first);
        node->setUserObject(second);
        // Replacing the user object has dropped the node's reference to the first one, while the
        // second is held by both the test and the node.
        EXPECT_EQ(first->getReferenceCount(), 1u);
        EXPECT_EQ(second->getReferenceCount(), 2u);
        node->addComponent(older);
        node->addComponent(newer);  // same name: replaces the older one
        EXPECT_EQ(older->getOwner(), nullptr);
        EXPECT_EQ(older->getReferenceCount(), 1u);
        EXPECT_EQ(node->getComponent("sound"), newer);
        EXPECT_EQ(newer->getOwner(), node);
        EXPECT_EQ(node->getUserData(), &data);
        EXPECT_EQ(node->getUserObject(), second);
        node->release();
    }
    // Destroying the node gave back its references and cleared the component's owner, which would
    // otherwise point to a freed node.
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(newer->getReferenceCount(), 1u);
    EXPECT_EQ(newer->getOwner(), nullptr);
    // Gives up the test's own references, the last ones left. The casts bring the components to
    // the common type the list needs.
    for (Ref* r : {first, second, static_cast<Ref*>(older), static_cast<Ref*>(newer)}) r->release();
}

TEST_F(NodeTree, NodeAddedToARunningSceneEntersAtOnce) {
    Scene* scene = runScene();
    RecordingNode* node = RecordingNode::create("n", &journal);
    scene->addChild(node);
    // No frame has been stepped: both enter calls happen inside addChild.
    EXPECT_EQ(journal, (std::vector<std::string>{"n:enter", "n:enterDidFinish"}));
    EXPECT_TRUE(node->isRunning());
}

TEST_F(NodeTree, TimersOfANodeWaitUntilItRunsAndStopAtCleanup) {
    Scene* scene = runScene();
    Node* node = Node::create();
    RefPtr<Node> keep(node);  // nothing else holds it before it joins the scene
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0, "tick");
    step(3);
    EXPECT_EQ(runs, 0);  // not on stage yet
    scene->addChild(node);
    step(3);
    // The three frames before the node joined are not made up for; counting starts at 0 when it
    // enters.
    EXPECT_EQ(runs, 3);
    // This removal cleans up and so ends the timer. The node itself is still alive through keep,
    // so the unchanged count below comes from the cleanup and not from destruction.
    node->removeFromParent();
    step(3);
    EXPECT_EQ(runs, 3);
}

// Off the stage (removed without cleanup) a node's timers and actions wait,
// also those it is given meanwhile, and run again once it is back.
TEST_F(NodeTree, ANodeOffTheStageKeepsItsTimersAndActionsWaitingUntilItIsBack) {
    Scene* scene = runScene();
    Node* node = Node::create();
    RefPtr<Node> keep(node);
    scene->addChild(node);
    int before = 0, meanwhile = 0;
    node->schedule([&](float) { ++before; }, 0, "before");
    step(2);
    ASSERT_EQ(before, 2);
    // The false leaves out the cleanup, which would have discarded the timer instead of pausing
    // it.
    scene->removeChild(node, false);
    node->schedule([&](float) { ++meanwhile; }, 0, "meanwhile");
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(3);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(meanwhile, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    step(3);
    // Two runs before the removal and three after the return; the three frames spent off the stage
    // add nothing.
    EXPECT_EQ(before, 5);
    EXPECT_EQ(meanwhile, 3);
    EXPECT_GT(node->getPositionX(), 0.0f);
}

// One node's settings together with a single point given in both spaces: local in the node, world
// as seen through a parent at (100, 50).
struct TransformCase {
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Vec2 local, world;
};

class NodeTransform : public EngineTest, public ::testing::WithParamInterface<TransformCase> {};

// Each row is checked in both directions, so the inverse conversion is tested with the same
// numbers. In the first row the local point (20, 10) is the centre of a 40 x 20 node and thus its
// anchor, which lands at 100 + 10, 50 + 20 = (110, 70).
TEST_P(NodeTransform, ConvertsBetweenNodeAndWorldSpace) {
    const TransformCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50);  // parent anchor (0,0), size 0
    Node* n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    parent->addChild(n);
    const Vec2 w = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
    const Vec2 back = n->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

// In the last row the local point (10, 10) is the anchor itself, so scale 2 and the half turn
// leave it in place, at the parent's (100, 50).
INSTANTIATE_TEST_SUITE_P(
    ScaleRotationAnchors, NodeTransform,
    ::testing::Values(
        // the anchor point lands on the position
        TransformCase{{10, 20}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {20, 10}, {110, 70}},
        // scale about the anchor: (0,0) is 20*2 left and 10*3 below it
        TransformCase{{10, 20}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, false, {0, 0}, {70, 40}},
        // 90 degrees clockwise: local +x points down in the world
        TransformCase{{0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {5, 0}, {100, 45}},
        // ignoring the anchor for position: the position is the lower-left corner
        TransformCase{{10, 20}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {0, 0}, {110, 70}},
        TransformCase{{0, 0}, {1, 1}, {10, 10}, 2, 2, 180, false, {10, 10}, {100, 50}}));

// A chain grand (100, 50) > parent (10, 0) > child (1, 2), its world
// transforms asked for (and so cached) before each change.
struct AncestorChange {
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the three
    // nodes as arguments.
    void (*change)(Node* grand, Node* parent, Node* child);
    Vec2 childOrigin;  // child's (0, 0) in the world afterwards
};

class CachedWorldTransform : public EngineTest, public ::testing::WithParamInterface<AncestorChange> {};

TEST_P(CachedWorldTransform, FollowsEveryChangeAbove) {
    Node* grand = Node::create();
    RefPtr<Node> keep(grand);
    grand->setPosition(100, 50);
    Node* parent = Node::create();
    parent->setPosition(10, 0);
    Node* child = Node::create();
    child->setPosition(1, 2);
    grand->addChild(parent);
    parent->addChild(child);
    // Some changes detach the parent or the child. Holding both here keeps them alive for the
    // checks that follow, whoever else lets go.
    RefPtr<Node> keepParent(parent), keepChild(child);
    // The offsets add up: 100 + 10 + 1 and 50 + 0 + 2. These two calls also matter as set-up,
    // because a stale cached transform can show only if one was computed before the change.
    ASSERT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(111, 52));
    ASSERT_EQ(parent->convertToWorldSpace(Vec2(0, 0)), Vec2(110, 50));
    GetParam().change(grand, parent, child);
    const Vec2 origin = child->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(origin.x, GetParam().childOrigin.x, 1e-4) << GetParam().what;
    EXPECT_NEAR(origin.y, GetParam().childOrigin.y, 1e-4) << GetParam().what;
    // The opposite conversion has to follow the change too: the new world origin must map back to
    // the child's (0, 0).
    const Vec2 back = child->convertToNodeSpace(GetParam().childOrigin);
    EXPECT_NEAR(back.x, 0, 1e-4) << GetParam().what;
    EXPECT_NEAR(back.y, 0, 1e-4) << GetParam().what;
}

// Scaling the grandparent by 2 doubles the offsets below it but not its own position: 100 + 2 *
// (10 + 1) = 122 and 50 + 2 * 2 = 54. A parent without a grandparent leaves just its own offsets,
// 10 + 1 and 0 + 2.
INSTANTIATE_TEST_SUITE_P(
    Ancestors, CachedWorldTransform,
    ::testing::Values(
        AncestorChange{"grandparent moves", [](Node* g, Node*, Node*) { g->setPosition(200, 50); }, {211, 52}},
        AncestorChange{"grandparent scales", [](Node* g, Node*, Node*) { g->setScale(2); }, {122, 54}},
        // clockwise: the child's (1, 2) turns to (2, -1)
        AncestorChange{"parent rotates", [](Node*, Node* p, Node*) { p->setRotation(90); }, {112, 49}},
        AncestorChange{"parent's anchor and size change",
                       [](Node*, Node* p, Node*) {
                           p->setContentSize(Size(20, 10));
                           // Half of 20 x 10 now lies left of and below the position, which shifts
                           // the child by (-10, -5): from (111, 52) to (101, 47).
                           p->setAnchorPoint(Vec2(0.5f, 0.5f));
                       },
                       {101, 47}},
        AncestorChange{"parent ignores its anchor",
                       [](Node*, Node* p, Node*) {
                           p->setContentSize(Size(20, 10));
                           p->setAnchorPoint(Vec2(0.5f, 0.5f));
                           p->convertToWorldSpace(Vec2(0, 0));  // cached in between
                           // Dropping the anchor offset takes back the (-10, -5) shift, so the
                           // child returns to (111, 52).
                           p->setIgnoreAnchorPointForPosition(true);
                       },
                       {111, 52}},
        AncestorChange{"child moves to the grandparent",
                       [](Node* g, Node*, Node* c) {
                           c->removeFromParentAndCleanup(false);
                           // The child keeps its position (1, 2), which now counts from the
                           // grandparent: 100 + 1, 50 + 2.
                           g->addChild(c);
                       },
                       {101, 52}},
        AncestorChange{"parent leaves the grandparent",
                       [](Node*, Node* p, Node*) { p->removeFromParentAndCleanup(false); }, {11, 2}}));

TEST_F(NodeTree, WorldTransformFollowsAParentMovedByAnActionWithinTheFrame) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    child->setPosition(1, 2);
    parent->addChild(child);
    scene->addChild(parent);
    // The move takes 6 frames of 1/60 s. The 8 steps below therefore cover frames during the move
    // as well as frames after it has ended.
    parent->runAction(MoveBy::create(0.1f, Vec2(60, 30)));
    // Timers run after the actions: each sees the parent where this frame put it.
    int checks = 0;
    child->schedule(
        [&](float) {
            // Asking in each frame caches the transform each time, so the next frame's move must
            // invalidate it again.
            const Vec2 origin = child->convertToWorldSpace(Vec2(0, 0));
            EXPECT_FLOAT_EQ(origin.x, parent->getPositionX() + 1);
            EXPECT_FLOAT_EQ(origin.y, parent->getPositionY() + 2);
            ++checks;
        },
        0, "check");
    step(8);
    // Shows that the expectations inside the timer really ran, once in each frame; without this a
    // timer that never fired would pass.
    EXPECT_EQ(checks, 8);
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(61, 32));
}

TEST_F(NodeTree, BoundingBoxIsInParentSpace) {
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    n->setScale(2);
    // Scaled by 2 the node measures 80 x 40, and its centre sits on (100, 100), so the lower-left
    // corner is at 100 - 40, 100 - 20.
    const Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 60);
    EXPECT_FLOAT_EQ(box.origin.y, 80);
    EXPECT_FLOAT_EQ(box.size.width, 80);
    EXPECT_FLOAT_EQ(box.size.height, 40);
}

TEST_F(NodeTree, OpacityCascadesOnlyWhenTheParentAsksForIt) {
    Node* holder = Node::create();
    Node* figure = Node::create();
    holder->addChild(figure);
    holder->setOpacity(0);
    figure->setOpacity(200);
    // With cascading off, even a parent at opacity 0 leaves the child's own value as it is.
    EXPECT_EQ(figure->getDisplayedOpacity(), 200);
    holder->setCascadeOpacityEnabled(true);
    holder->setOpacity(128);
    // The displayed value is the product of both: 200 * 128 / 255 is about 100.4, which is kept as
    // 100.
    EXPECT_EQ(figure->getDisplayedOpacity(), 100);
}
