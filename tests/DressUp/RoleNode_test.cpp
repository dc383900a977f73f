// The role node: building from the character table, position and scale on the
// skeleton, mirroring, tint, mixed animations and the head zoom.
#include <gtest/gtest.h>

#include "DressUp/DressUpFixture.h"
#include "DressUp/RoleNode.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// Creates role nodes from table ids and drives them through the node's own calls, then checks the
// skeleton child, since that is where position, scale, mirroring and tint take effect. Animations
// and the zoom need time, so those tests call step() to advance frames before they look. A node
// may exist without a skeleton, and its calls have to cope with that.
class RoleNodeTest : public dressuptest::DressUpTest {
protected:
    RoleNode* onStage(int id) {
        engine::Node* stage = stageNode();  // first: running the scene drains the pool
        RoleNode* node = RoleNode::create(id);
        // An unknown id gives null, which is handed back without touching the stage.
        if (node) stage->addChild(node);
        return node;
    }
};

TEST_F(RoleNodeTest, BuildsTheCharactersSkeletonAsAChild) {
    RoleNode* node = onStage(1);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getSkeleton(), nullptr);
    EXPECT_EQ(node->getSkeleton()->getParent(), node);
    EXPECT_EQ(node->getRoleCfg()->getName(), "林小夏");
}

TEST_F(RoleNodeTest, UnknownCharacterGivesNullAndAMissingSkeletonANodeWithout) {
    EXPECT_EQ(RoleNode::create(42), nullptr);
    engine::LogCapture capture;
    // Character 2 has a table row, but its skeleton cannot be loaded. That still yields a node,
    // unlike id 42, which has no row at all.
    RoleNode* node = onStage(2);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getSkeleton(), nullptr);
    EXPECT_TRUE(capture.contains("role/missing"));
    // Every call is harmless without a skeleton.
    node->playAnimation("idle_1");
    node->playMixAnimation("a", "b", "c");
    node->flipx(FILPX_MIRRORED);
    node->setRoleState(ROLE_STATE_GREY);
    node->foucusOnRoleHead();
    node->backToNormalSight();
    node->setPosition(engine::Vec2(5, 5));
    node->setScale(2);
    step(3);
}

TEST_F(RoleNodeTest, PositionAndScaleActOnTheSkeleton) {
    RoleNode* node = onStage(1);
    node->setPosition(engine::Vec2(320, 100));
    node->setScale(1.2f);
    node->setScaleY(0.8f);
    // The qualified call skips the override and reads the node's own position, still at the
    // origin. If the node moved as well, the offset would count twice on screen.
    EXPECT_EQ(node->Node::getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(node->getSkeleton()->getPosition(), engine::Vec2(320, 100));
    EXPECT_EQ(node->getPosition(), engine::Vec2(320, 100));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(node->Node::getScaleX(), 1.0f);
}

TEST_F(RoleNodeTest, FlipAndTint) {
    RoleNode* node = onStage(1);
    node->flipx(FILPX_MIRRORED);
    EXPECT_TRUE(node->getSkeleton()->getFlipX());
    // A value outside the named ones changes nothing. It is tried while mirrored, so a fallback to
    // normal would show.
    node->flipx(static_cast<FILPX_TYPE>(0));
    EXPECT_TRUE(node->getSkeleton()->getFlipX());
    node->flipx(FILPX_NORMAL);
    EXPECT_FALSE(node->getSkeleton()->getFlipX());

    node->setRoleState(ROLE_STATE_GREY);
    EXPECT_EQ(node->getSkeleton()->getColor(), engine::Color3B(166, 166, 166));
    // Likewise tried from grey, so an unknown state that reset the tint would be caught.
    node->setRoleState(static_cast<ROLE_STATE>(7));
    EXPECT_EQ(node->getSkeleton()->getColor(), engine::Color3B(166, 166, 166));
    node->setRoleState(ROLE_STATE_NORMAL);
    EXPECT_EQ(node->getSkeleton()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(RoleNodeTest, PlayAnimationLoopsAloneOnTrackZero) {
    RoleNode* node = onStage(1);
    // Leaves animations on track 1 for playAnimation to clear; without this the null check on that
    // track would prove nothing.
    node->playMixAnimation("a", "b", "c");
    node->playAnimation("idle_2");
    auto* skeleton = node->getSkeleton();
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->getAnimationName(), "idle_2");
    EXPECT_TRUE(skeleton->getCurrent(0)->getLoop());
    EXPECT_EQ(skeleton->getCurrent(1), nullptr);
}

TEST_F(RoleNodeTest, ASecondMixBeforeAnEndQueuesNothing) {
    RoleNode* node = onStage(1);
    auto* skeleton = node->getSkeleton();
    node->playMixAnimation("a", "b", "c");
    // The names are reversed so that a wrongly queued second mix would show up in the played list.
    node->playMixAnimation("c", "b", "a");
    EXPECT_TRUE(node->isMixing());
    std::vector<std::string> played;
    // Set after both calls and still hears "a", because the start is reported during the steps and
    // not at the moment of the call.
    skeleton->setStartListener([&](engine::skeleton::TrackEntry* e) { played.push_back(e->getAnimationName()); });
    step(70);  // a (0.5 s) and b (0.5 s) done, c looping
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(node->isMixing());  // cleared when a ended
    // The looping last part runs on track 1, whereas playAnimation uses track 0.
    ASSERT_NE(skeleton->getCurrent(1), nullptr);
    EXPECT_EQ(skeleton->getCurrent(1)->getAnimationName(), "c");
    EXPECT_TRUE(skeleton->getCurrent(1)->getLoop());
    EXPECT_FLOAT_EQ(skeleton->getCurrent(1)->getMixDuration(), 0.3f);  // b to c, set when a ended
}

TEST_F(RoleNodeTest, HeadZoomRunsOnceAndComesBack) {
    RoleNode* node = onStage(1);
    node->setPosition(engine::Vec2(320, 0));
    node->backToNormalSight();  // never zoomed: nothing
    // Counting running actions shows that no zero-length move or scale was started either.
    EXPECT_EQ(node->getSkeleton()->getNumberOfRunningActions(), 0u);

    node->foucusOnRoleHead();
    node->foucusOnRoleHead();  // the zoom is running
    step(30);
    node->foucusOnRoleHead();  // already at 1.7
    step(30);
    EXPECT_FLOAT_EQ(node->getScale(), 1.7f);
    // The zoom lowers y from 0 to -520 while scaling to 1.7; the repeated calls must not add to
    // either value.
    EXPECT_NEAR(node->getPosition().y, -520, 1e-3);

    node->backToNormalSight();
    step(30);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_NEAR(node->getPosition().y, 0, 1e-3);
    // The way back restores the position from before the zoom, including the x of 320, and not the
    // origin.
    EXPECT_NEAR(node->getPosition().x, 320, 1e-3);
}

}  // namespace
