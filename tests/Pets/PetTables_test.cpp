// The three pet tables as the manager reads them from the fixture: rows by
// level key, bonus maps and lists, decimals, travel lengths, the shown reward
// amounts, the looked-up texts and a later row replacing an earlier one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Pets/PetTablesFixture.h"

namespace {

using testsupport::PetTablesTest;

TEST(PetSkillKey, PetAndLevelMakeTheRowKey) {
    const struct {
        int pet;
        int level;
        int key;
    } cases[] = {{703, 12, 703012}, {701, 5, 701005}, {704, 10, 704010}, {702, 99, 702099}, {701, 0, 701000}};
    for (const auto& c : cases) EXPECT_EQ(petSkillKey(c.pet, c.level), c.key) << c.pet << " " << c.level;
}

TEST_F(PetTablesTest, TheDogAtLevelTwelveFindsItsRow) {
    setLevel(703, 12);
    const PetUpgradeCfg* row = pets()->getPetCurLevelUpgradeData(703);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPetSkillId(), 703012);
    EXPECT_EQ(row->getPetSkillLevel(), 12);
    EXPECT_EQ(row->getSkillAddPart(), 3);
    EXPECT_FLOAT_EQ(row->getPercent(), 0.25f);
    EXPECT_EQ(row->getFood(), 120);
}

TEST_F(PetTablesTest, BonusMapsKeepTheFirstScoreAndListsKeepRepeats) {
    struct Case {
        int pet;
        int level;
        std::map<int, int> added;
        std::vector<int> features;
        float percent;
    };
    const Case cases[] = {
        {703, 12, {{1003, 5}, {1005, 8}}, {1003, 1005, 1003}, 0.25f},
        {704, 2, {{1006, 2}}, {1006, 1007}, 0.15f},  // a feature without a score adds nothing
        {704, 1, {{1006, 2}}, {1006}, 0.0f},         // an empty "add_percent"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pet) + " level " + std::to_string(c.level));
        setLevel(c.pet, c.level);
        const PetUpgradeCfg* row = pets()->getPetCurLevelUpgradeData(c.pet);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getSkillAddMap(), c.added);
        EXPECT_EQ(row->getAllFeature(), c.features);
        EXPECT_EQ(row->getPercent(), c.percent);
    }
}

TEST_F(PetTablesTest, PartNamesOfTheFourPartsOnly) {
    // The cat's levels 1 to 4 have parts 2, 1, 0 and 5; the dog's 12 part 3; the panda's part 4.
    const struct {
        int pet;
        int level;
        const char* name;
    } cases[] = {{701, 2, "发型妆容"}, {701, 1, "服装"}, {703, 12, "饰品"}, {704, 1, "鞋袜"}, {701, 3, ""}, {701, 4, ""}};
    for (const auto& c : cases) {
        setLevel(c.pet, c.level);
        ASSERT_NE(pets()->getPetCurLevelUpgradeData(c.pet), nullptr);
        EXPECT_EQ(pets()->getPetCurLevelUpgradeData(c.pet)->getPartCnName(), c.name) << c.pet << " " << c.level;
    }
}

TEST_F(PetTablesTest, TravelLengthsAreWholeSecondsCutTowardZero) {
    const struct {
        int pet;
        int level;
        int64_t seconds;
    } cases[] = {{701, 1, 90}, {701, 2, 59}, {703, 1, 1800}, {703, 2, 3600}};
    for (const auto& c : cases) {
        setLevel(c.pet, c.level);
        const PetTravelCfg* row = pets()->getPetCurTravelData(c.pet);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTravelTimeTotal(), c.seconds) << c.pet << " " << c.level;
    }
}

TEST_F(PetTablesTest, ShownAmountsNeedAnAmountAndAChance) {
    struct Case {
        int pet;
        int level;
        int diamond;
        int coin;
        int goldCard;
    };
    const Case cases[] = {
        {701, 1, 20, 15, 1},  // every cell a pair
        {701, 2, 20, 0, 0},   // "15" alone and an empty cell show nothing
        {701, 3, 20, 15, 0},  // a negative chance still shows its amount
        {702, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pet) + " level " + std::to_string(c.level));
        setLevel(c.pet, c.level);
        const PetTravelCfg* row = pets()->getPetCurTravelData(c.pet);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTravelDiamondMust(), c.diamond);
        EXPECT_EQ(row->getTravelCoinMust(), c.coin);
        EXPECT_EQ(row->getTravelGoldCardMust(), c.goldCard);
    }
}

TEST_F(PetTablesTest, UnlockRowsWithTheirTexts) {
    const PetUnlockCfg* cat = pets()->getPetUnlockData(701);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getPetName(), "阿布");
    EXPECT_EQ(cat->getPetMaxLevel(), 5);
    EXPECT_EQ(cat->getCostDiamond(), 0);
    EXPECT_EQ(cat->getCostGold(), 300);
    // 790999 is not in the text table.
    EXPECT_EQ(cat->getPetIntro(), (std::vector<std::string>{"爱吃小鱼干。", "喜欢晒太阳。", ""}));
    EXPECT_EQ(cat->getPetRestSpeak(), (std::vector<std::string>{"好困呀。"}));

    const PetUnlockCfg* rabbit = pets()->getPetUnlockData(702);
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(rabbit->getCostDiamond(), 50);
    EXPECT_EQ(rabbit->getUnlockCondition1(), 8);
    EXPECT_TRUE(rabbit->getPetIntro().empty());

    // The panda's second row replaces its first.
    const PetUnlockCfg* panda = pets()->getPetUnlockData(704);
    ASSERT_NE(panda, nullptr);
    EXPECT_EQ(panda->getPetName(), "小团子");
    EXPECT_EQ(panda->getPetMaxLevel(), 3);
    EXPECT_EQ(panda->getUnlockCondition2(), 5);
    EXPECT_EQ(panda->getUnlockCondition3(), 2);
    EXPECT_EQ(pets()->getPetUnlockData(705), nullptr);
}

}  // namespace
