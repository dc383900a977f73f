// The reveal of the parts on the virtual clock: the part numbers count up in
// steps of a fiftieth of the score (a 0.02 s timer), the totals run with them,
// the tug bar moves one point per 0.04 s toward the share of the parts shown
// and stops on it, "main" leans to the side that won the part, petals fall on
// the side the bar moves to, and the windows show each figure's part.
#include <gtest/gtest.h>

#include "PK/PkVsFixture.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

constexpr float kCountTick = 0.02f;
constexpr float kBarTick = 0.04f;

class PkVsRevealTest : public testsupport::PkVsTest {
protected:
    void SetUp() override {
        testsupport::PkVsTest::SetUp();
        wear(SORT_HAIR, 101002);   // part 1: 30
        wear(SORT_DRESS, 102001);  // part 2: 37
        wear(SORT_SHOES, 107001);  // part 4: 20
        // The parts are revealed by the tests' own calls here, not by the clip.
        progressLayoutWithout({"part1", "part2", "part3", "part4"});
    }
    engine::Node* node(const char* a, const char* b) const {
        engine::Node* first = screen->getRootNode()->findByName(a);
        return first ? first->findByName(b) : nullptr;
    }
    engine::Vec2 mainPosition() const { return node("Panel_l", "main")->getPosition(); }
    const engine::skeleton::TrackEntry* petals(const char* side, int track) const {
        auto* skeleton =
            dynamic_cast<engine::skeleton::SkeletonAnimation*>(node(side, "Panel_5")->getChildByName("cherry_spine"));
        return skeleton ? skeleton->getCurrent(track) : nullptr;
    }
};

struct CountCase {
    int part;
    int score;
    int ticksBefore;        // ticks until the number one step below the score
    std::string before;
    int ticksToReach;
    int totalShown;         // the running total once the part is reached
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "part " << c.part << " score " << c.score; }

class PkVsCountUp : public PkVsRevealTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PkVsCountUp, ReachesTheScoreInAboutFiftyTicksAndStaysThere) {
    const CountCase& c = GetParam();
    opponent({37, 51, 500, 0});
    open();
    screen->playScoreAction(c.part);
    EXPECT_EQ(number("part_2"), "0");
    step(c.ticksBefore, kCountTick);
    EXPECT_EQ(number("part_2"), c.before);
    step(c.ticksToReach - c.ticksBefore, kCountTick);
    EXPECT_EQ(number("part_2"), std::to_string(c.score));
    EXPECT_EQ(number("tou_bg_2"), std::to_string(c.totalShown));
    step(5, kCountTick);
    EXPECT_EQ(number("part_2"), std::to_string(c.score)) << "the timer keeps writing the same number";
}

INSTANTIATE_TEST_SUITE_P(Scores, PkVsCountUp,
                         ::testing::Values(CountCase{1, 37, 36, "36", 37, 37},
                                           CountCase{2, 51, 25, "50", 26, 88},
                                           CountCase{3, 500, 49, "490", 50, 588},
                                           CountCase{4, 0, 1, "0", 1, 588}));

TEST_F(PkVsRevealTest, ThePlayerSideCountsTheSameWay) {
    opponent({1, 1, 1, 1});
    open();
    screen->playScoreAction(2);  // 37 by 1, after part 1's 30
    step(20, kCountTick);
    EXPECT_EQ(number("part_1"), "20");
    EXPECT_EQ(number("tou_bg_1"), "50");
    step(17, kCountTick);
    EXPECT_EQ(number("part_1"), "37");
    EXPECT_EQ(number("tou_bg_1"), "67");
}

TEST_F(PkVsRevealTest, TheBarClimbsOnePointATickToTheShareAndMainLeansToTheWinner) {
    opponent({10, 20, 0, 0});
    open();
    const engine::Vec2 start = mainPosition();
    screen->playScoreAction(1);  // 30 to 10: 75 %
    EXPECT_FLOAT_EQ(screen->getBarTarget(), 75.0f);
    step(24, kBarTick);
    EXPECT_FLOAT_EQ(barPercent(), 74.0f);
    step(1, kBarTick);
    EXPECT_FLOAT_EQ(barPercent(), 75.0f);
    step(20, kBarTick);  // 1.8 s in all: "main" is still on its 2.5 s way
    EXPECT_FLOAT_EQ(barPercent(), 75.0f) << "stopped on the target";
    step(18, kBarTick);
    EXPECT_EQ(mainPosition(), start + engine::Vec2(30, 0));
    ASSERT_NE(petals("part_1", 0), nullptr) << "petals on the player's side";
    EXPECT_EQ(petals("part_1", 0)->getAnimationName(), "Left");
    EXPECT_FALSE(petals("part_1", 0)->getLoop());

    screen->playScoreAction(2);  // 67 to 30: the bar falls to 69.07
    step(5, kBarTick);
    EXPECT_FLOAT_EQ(barPercent(), 70.0f);
    step(1, kBarTick);
    EXPECT_NEAR(barPercent(), 67.0f / 97.0f * 100.0f, 1e-4);
    ASSERT_NE(petals("part_2", 1), nullptr) << "the bar moves to the opponent's side";
    EXPECT_EQ(petals("part_2", 1)->getAnimationName(), "Right");

    const engine::Vec2 atPart3 = mainPosition();
    screen->playScoreAction(3);  // 0 to 0: the share stays, and "main" leans to the opponent
    step(70, kBarTick);
    EXPECT_NEAR(barPercent(), 67.0f / 97.0f * 100.0f, 1e-4);
    EXPECT_EQ(mainPosition(), atPart3 - engine::Vec2(30, 0)) << "the latest move wins";
}

TEST_F(PkVsRevealTest, WithNothingScoredOnEitherSideTheBarStaysEven) {
    RoleClothingManager::getInstance()->eraseClothing(SORT_HAIR);
    opponent({0, 5, 5, 5});
    open();
    screen->playScoreAction(1);
    EXPECT_FLOAT_EQ(screen->getBarTarget(), 50.0f);
    step(10, kBarTick);
    EXPECT_FLOAT_EQ(barPercent(), 50.0f);
}

TEST_F(PkVsRevealTest, EachRevealShowsThePartThroughOneWindowASide) {
    open();
    step(61);  // the pictures are taken
    for (int part = 1; part <= 2; ++part) {
        screen->playScoreAction(part);
        for (const char* side : {"part_1", "part_2"}) {
            SCOPED_TRACE(side);
            engine::Node* window = node(side, "part_bg_8");
            size_t clippings = 0;
            for (engine::Node* child : window->getChildren()) clippings += child->getName() == "clipping";
            EXPECT_EQ(clippings, 1u);
            auto* clipping = dynamic_cast<engine::ClippingNode*>(window->getChildByName("clipping"));
            ASSERT_NE(clipping, nullptr);
            ASSERT_EQ(clipping->getChildrenCount(), 1u) << "the figure's picture";
            EXPECT_EQ(clipping->getChildren()[0]->getPosition(),
                      part == 1 ? engine::Vec2(0, -320) : engine::Vec2(-30, -212));
        }
    }
}

TEST_F(PkVsRevealTest, TheWholeClipRevealsEveryPartAndTheResultShowsTheTotals) {
    overlay(PkVsLayer::kLayout, std::string(TESSO_SOURCE_DIR) + "/Resources/" + PkVsLayer::kLayout);
    opponent({10, 20, 30, 5});
    open();
    playToResult();
    ASSERT_NE(screen->getResultPanel(), nullptr);
    EXPECT_EQ(number("part_1"), "87");
    EXPECT_EQ(number("part_2"), "65");
    EXPECT_EQ(number("tou_bg_1"), "87");
    EXPECT_EQ(number("tou_bg_2"), "65");
    EXPECT_EQ(effectsPlayed("sounds/ui/light.mp3"), 4u);
    step(100, kBarTick);
    EXPECT_NEAR(barPercent(), 87.0f / 152.0f * 100.0f, 1e-4);
}

}  // namespace
