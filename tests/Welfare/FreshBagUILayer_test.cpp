// The newcomer gift button: one guidance mark however often it enters, gone
// with the first tap, and its "in" clip followed by "standby" looping.
#include <gtest/gtest.h>

#include "Welfare/FreshBagUILayer.h"
#include "Welfare/WelfareFixture.h"
#include "platform/layout/ActionTimeline.h"

namespace {

using testsupport::WelfareScreenTest;

class FreshBagTest : public WelfareScreenTest {
protected:
    static int marks(engine::Node* button) {
        int n = 0;
        for (engine::Node* child : button->getChildren()) n += child->getTag() == GXHelper::kGuidanceTag;
        return n;
    }
};

TEST_F(FreshBagTest, TwoEntriesLeaveOneMarkAndATapTakesIt) {
    FreshBagUILayer* layer = FreshBagUILayer::showInNode(scene);
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<FreshBagUILayer> held(layer);
    step();
    layer->removeFromParent();
    scene->addChild(layer, FreshBagUILayer::kZOrder);
    step();
    engine::Node* button = layer->getRootNode()->findByName("btn_freshbag");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(marks(button), 1);
    ASSERT_TRUE(tap("btn_freshbag"));
    EXPECT_EQ(marks(button), 0);
    EXPECT_EQ(layer->getParent(), scene);
}

TEST_F(FreshBagTest, InPlaysOnceThenStandbyLoops) {
    FreshBagUILayer* layer = FreshBagUILayer::showInNode(scene);
    ASSERT_NE(layer, nullptr);
    step();
    ASSERT_NE(layer->getTimeline(), nullptr);
    // "in" holds frames 0 to 12 of the layout, "standby" 13 to 73.
    EXPECT_EQ(layer->getTimeline()->getStartFrame(), 0);
    step(30);
    EXPECT_EQ(layer->getTimeline()->getStartFrame(), 13);
    step(200);
    EXPECT_EQ(layer->getTimeline()->getStartFrame(), 13);
    EXPECT_TRUE(layer->getTimeline()->isPlaying());
}

}  // namespace
