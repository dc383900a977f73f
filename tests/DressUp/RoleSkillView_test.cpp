// The role skill view on its shipped layout: its scene holds it, and it plays
// "standby" once.
#include <gtest/gtest.h>

#include "DressUp/RoleSkillView.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "support/ShippedScreenFixture.h"

namespace {

using RoleSkillViewTest = testsupport::ShippedScreenTest;

TEST_F(RoleSkillViewTest, ItsScenePlaysStandbyOnceAndStops) {
    engine::Scene* skill = RoleSkillView::scene();
    ASSERT_NE(skill, nullptr);
    auto* view = dynamic_cast<RoleSkillView*>(skill->getMainLayer());
    ASSERT_NE(view, nullptr);
    engine::Director::getInstance()->replaceScene(skill);
    step();
    engine::ActionTimeline* timeline = view->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 40);
    step(60);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
}

}  // namespace
