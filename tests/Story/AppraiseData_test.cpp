// The outfit appraisal against stage 1 of the fixture (pure, scores 50 / 100 /
// 150): weights summed per clothing part, the pet's bonus per counted item and
// its part multiplier in single precision, and grades strictly above a score.
#include <gtest/gtest.h>

#include <vector>

#include "Story/StoryTablesFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::StoryTablesTest;
using Scores = std::vector<int>;

constexpr int kCat = 701;

class AppraiseDataTest : public StoryTablesTest {
protected:
    static AppraiseData* appraise() { return story()->getAppraiseResult(1); }
    // The fixture's cat: levels 1 to 4 add 5 in pure and 40 in grace with
    // fraction 0.1 to parts 2, 1, 0 and 5; level 5 adds only 40 in grace to part 2.
    static void choosePet(int level) {
        engine::UserDefault::getInstance()->setIntegerForKey("key_pet_level_pre_701", level);
        PetManager::getInstance()->setDressCalculatePet(kCat);
    }
};

TEST(AppraiseBoost, ThePartMultiplierIsComputedInSinglePrecisionAndCut) {
    struct Case {
        int sum;
        float percent;
        int score;
    };
    // Several of these differ by one when computed in double.
    const Case cases[] = {{105, 0.1f, 115}, {100, 0.05f, 104}, {20, 0.35f, 27}, {10, 0.7f, 17},
                          {90, 0.3f, 116},  {100, 0.15f, 115}, {45, 0.4f, 63},  {0, 0.5f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AppraiseData::boostPart(c.sum, c.percent), c.score) << c.sum << " x " << c.percent;
}

TEST(AppraiseParts, KindsFallIntoTheFourParts) {
    const std::vector<std::pair<int, int>> table = {
        {SORT_HAIR, 1},     {SORT_MAKEUP, 1},   {SORT_DRESS, 2},    {SORT_COAT, 2},    {SORT_TOP, 2},
        {SORT_BOTTOMS, 2},  {SORT_HEADWEAR, 3}, {SORT_EARRINGS, 3}, {SORT_NECKLACE, 3}, {SORT_BRACELET, 3},
        {SORT_BAG, 3},      {SORT_SOCKS, 4},    {SORT_SHOES, 4},    {SORT_SUIT, 0},    {0, 0}};
    for (const auto& [kind, part] : table) EXPECT_EQ(AppraiseData::partOfKind(kind), part) << kind;
}

TEST_F(AppraiseDataTest, NothingWornIsNotPassed) {
    AppraiseData* result = appraise();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->pass());
    EXPECT_EQ(result->getResuleGrade(), 0);
    EXPECT_EQ(result->getTotalScore(), 0);
    EXPECT_TRUE(result->getClothingScores(0).empty());
    EXPECT_TRUE(result->getPetScore(0).empty());
}

TEST_F(AppraiseDataTest, WithoutAPetEachPartIsTheSumOfItsWeights) {
    wear(SORT_HAIR, 101001);     // 10
    wear(SORT_MAKEUP, 113001);   // 5
    wear(SORT_DRESS, 102001);    // 100
    wear(SORT_TOP, 104012);      // 50
    wear(SORT_BOTTOMS, 105013);  // 30
    wear(SORT_EARRINGS, 109003); // 8
    wear(SORT_SHOES, 107025);    // 20
    AppraiseData* result = appraise();
    EXPECT_EQ(result->getClothingScores(0), (Scores{15, 180, 8, 20}));
    EXPECT_EQ(result->getPetScore(0), (Scores{0, 0, 0, 0}));
    EXPECT_EQ(result->getTotalScore(), 223);
    EXPECT_EQ(result->getResuleGrade(), 3);
    EXPECT_TRUE(result->pass());
    EXPECT_EQ(result->getChapterId(), 1);
    EXPECT_EQ(result->getAppriseId(), 11);
    EXPECT_EQ(result->getRequireFeature(), FEATURE_PURE);
    EXPECT_EQ(result->getBgPath(), "bg/b1.png");
    EXPECT_EQ(result->getShareWordsId(), 700201);
}

TEST_F(AppraiseDataTest, ThePetAddsToEveryItemAndMultipliesItsPart) {
    struct Case {
        int level;
        Scores scores;
        Scores pet;
    };
    // One dress of weight 100, a pet adding 5 in pure with fraction 0.1.
    const Case cases[] = {
        {1, {0, 115, 0, 0}, {0, 15, 0, 0}},  // part 2: 105 x 1.1 = 115.5, cut
        {2, {0, 105, 0, 0}, {0, 5, 0, 0}},   // part 1: the multiplied part is empty
        {3, {0, 105, 0, 0}, {0, 5, 0, 0}},   // no part: nothing multiplied
        {4, {0, 105, 0, 0}, {0, 5, 0, 0}},   // part 5
    };
    wear(SORT_DRESS, 102001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        choosePet(c.level);
        AppraiseData* result = appraise();
        EXPECT_EQ(result->getClothingScores(0), c.scores);
        EXPECT_EQ(result->getPetScore(0), c.pet);
        EXPECT_EQ(result->getTotalScore(), c.scores[0] + c.scores[1] + c.scores[2] + c.scores[3]);
    }
}

TEST_F(AppraiseDataTest, APetWithoutTheStagesFeatureStillMultiplies) {
    wear(SORT_DRESS, 102001);
    choosePet(5);
    EXPECT_EQ(appraise()->getClothingScores(0), (Scores{0, 110, 0, 0}));
}

TEST_F(AppraiseDataTest, AChosenPetWithoutARecordCountsNothing) {
    wear(SORT_DRESS, 102001);
    PetManager::getInstance()->setDressCalculatePet(kCat);  // never unlocked: level 0 has no record
    engine::LogCapture log;
    EXPECT_EQ(appraise()->getClothingScores(0), (Scores{0, 100, 0, 0}));
    EXPECT_TRUE(log.contains("pet 701 has no bonus record"));
}

TEST_F(AppraiseDataTest, ATotalEqualToAScoreDoesNotReachIt) {
    struct Case {
        SORT kind;
        int propId;
        int grade;
    };
    const Case cases[] = {
        {SORT_DRESS, 102001, 1},  // 100: the two-star score
        {SORT_TOP, 104012, 0},    // 50: the one-star score
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propId);
        RoleClothingManager::getInstance()->clearAllData();
        wear(c.kind, c.propId);
        EXPECT_EQ(appraise()->getResuleGrade(), c.grade);
    }
}

TEST_F(AppraiseDataTest, WholeSuitsAndUnknownItemsAddNothing) {
    choosePet(3);  // 5 in pure, no part multiplied
    wear(SORT_DRESS, 102001);
    wear(SORT_SUIT, 201001);  // weight 50, kind 201
    wear(SORT_TOP, 104999);   // not in the clothes table
    engine::LogCapture log;
    AppraiseData* result = appraise();
    EXPECT_EQ(result->getClothingScores(0), (Scores{0, 105, 0, 0}));
    EXPECT_EQ(result->getPetScore(0), (Scores{0, 5, 0, 0}));
    EXPECT_TRUE(log.contains("worn item 104999 is not in the clothes table"));
}

TEST_F(AppraiseDataTest, EachRequestReplacesTheLatestResult) {
    wear(SORT_DRESS, 102001);
    EXPECT_EQ(appraise()->getTotalScore(), 100);
    wear(SORT_TOP, 104012);
    AppraiseData* second = appraise();
    EXPECT_EQ(second->getTotalScore(), 150);
    EXPECT_EQ(story()->getAppraiseResult(3)->getChapterId(), 3);
    engine::LogCapture log;
    EXPECT_EQ(story()->getAppraiseResult(2), nullptr);  // story-only: no appraisal row
    EXPECT_TRUE(log.contains("stage 2 has no appraisal row"));
}

}  // namespace
