// The sample guide data holds together: a row for every step the screens ask
// for, rows that the overlay can show (a tappable area for every hand, a
// known shape for every hole), and the layout, stencils and hand they need.
#include <gtest/gtest.h>

#include <set>

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/graphics/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"

namespace {

class ShippedGuideTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // The manager outlives a single test, so a debug switch or rows left by an earlier one are
        // cleared before the sample data is read.
        NoviceGuideManager::getInstance()->resetForTesting();
    }
};

// The ids expected to have a row: 1 to 67 without a gap, then seven single ones, 74 in all. An id
// added to the screens has to be added here too, or its row goes unchecked.
std::vector<int> namedSteps() {
    std::vector<int> ids;
    for (int id = 1; id <= 67; ++id) ids.push_back(id);
    for (int id : {69, 70, 71, 72, 76, 84, 85}) ids.push_back(id);
    return ids;
}

TEST_F(ShippedGuideTest, EveryStepTheScreensNameHasARowTheOverlayCanShow) {
    // The sets gather the values met across all rows. Comparing them for equality after the loop
    // checks two things at once: no row uses an unknown value, and each known value is used by at
    // least one row.
    std::set<int> ways;
    std::set<std::string> shapes;
    std::set<std::string> placements;
    bool delayed = false;
    for (int id : namedSteps()) {
        SCOPED_TRACE(id);
        const NoviceGuide* guide = NoviceGuideManager::getInstance()->getGuideData(id);
        // A missing row ends the test at once, since the checks below read through the pointer;
        // the other expectations let the loop go on.
        ASSERT_NE(guide, nullptr);
        const int way = guide->getGuideWay();
        ways.insert(way);
        placements.insert(guide->getDescLayout());
        delayed = delayed || guide->getDelayDescTime() > 0;
        EXPECT_TRUE(way >= 1 && way <= 5);
        // What a row must hold depends on its way: 1 to 3 need a text, 2 and 3 a hole with a shape
        // and a positive scale, 3 and 4 a target and a tappable area. Way 3 therefore needs all of
        // them, and way 5 none.
        if (way <= 3) {
            EXPECT_FALSE(guide->getDescription().empty());
        }
        if (way == 2 || way == 3) {
            shapes.insert(guide->getHighlightShap());
            EXPECT_GT(guide->getHighlightShapScale().width, 0);
            EXPECT_GT(guide->getHighlightShapScale().height, 0);
        }
        if (way == 3 || way == 4) {
            EXPECT_FALSE(guide->getTargetName().empty());
            EXPECT_GT(guide->getEventLayerSize().width, 0);
            EXPECT_GT(guide->getEventLayerSize().height, 0);
            EXPECT_EQ(guide->getClickOffsetPos(), engine::Vec2(0, 0)) << "the area stays over the target's centre";
            EXPECT_EQ(guide->getEventLayerOffset(), engine::Vec2(0, 0));
        }
    }
    EXPECT_EQ(ways, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shapes, (std::set<std::string>{"C", "R"}));
    EXPECT_EQ(placements, (std::set<std::string>{"T", "C", "B"}));
    EXPECT_TRUE(delayed);
}

TEST_F(ShippedGuideTest, TheDialogueStencilsAndHandLoad) {
    engine::Node* dialogue = GXHelper::getInstance()->loadCSB(NoviceGuideLayer::kDialogueLayout, "");
    ASSERT_NE(dialogue, nullptr);
    // The cast gives null both when no node has the name and when the node is not a text, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<engine::ui::Text*>(dialogue->findByName(NoviceGuideLayer::kDialogueText)), nullptr);
    EXPECT_EQ(dialogue->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << "placed by its centre";

    for (const char* picture : {NoviceGuideLayer::kCircleStencil, NoviceGuideLayer::kRectangleStencil}) {
        engine::Sprite* stencil = engine::Sprite::create(picture);
        ASSERT_NE(stencil, nullptr) << picture;
        EXPECT_GT(stencil->getContentSize().width, 0) << picture;
    }

    auto* hand = engine::skeleton::SkeletonAnimation::createWithFile(NoviceGuideLayer::kHandSkeleton,
                                                                     NoviceGuideLayer::kHandAtlas, 1.0f);
    ASSERT_NE(hand, nullptr);
    // Loading the skeleton does not prove that it contains the named animation, so the animation
    // is started as well.
    EXPECT_NE(hand->setAnimation(0, NoviceGuideLayer::kHandAnimation, true), nullptr);
}

}  // namespace
