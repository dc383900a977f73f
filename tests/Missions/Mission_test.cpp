// A mission row: every column read by name, the defaults of a fresh record,
// and the reward shown in the centre (amount and icon, in their two orders).
#include "Missions/Mission.h"

#include <gtest/gtest.h>

#include <string>

#include "Missions/MissionTableFixture.h"
#include "TessoFramework/CSVParse.h"
#include "platform/core/Ref.h"

namespace {

using testsupport::kMissionHeader;

// Each table text is written to a file, read back by the real CSV parser and turned into a record,
// so the tests cover the whole path from cell to getter. The reward cases build their row from a
// parameter and compare amount and icon separately, because the two are picked in different
// orders. The last test goes through MissionManager instead, to check how many records a table
// yields and in which order.
class MissionTest : public testsupport::MissionTableTest {
protected:
    // The first data row of a table with that text, as a record.
    Mission* rowOf(const std::string& text) {
        const std::string path = tempDir() + "row.csv";
        engine::FileUtils::getInstance()->writeStringToFile(text, path);
        tessoFramework::CSVParse parser;
        EXPECT_TRUE(parser.loadFile(path.c_str(), false));
        auto* mission = new Mission();
        // The autorelease pool takes over the reference from new, so callers use the pointer
        // without deleting it and must not keep it past the pool's next drain.
        mission->autorelease();
        // Row 0 is the header, so index 1 is the first data row. The parser is gone once this
        // helper returns, yet the tests read strings from the record afterwards, so the record
        // must not point into the parser.
        mission->initFromParser(&parser, 1);
        return mission;
    }
};

TEST_F(MissionTest, FreshRecordHoldsTheDefaults) {
    Mission mission;
    EXPECT_EQ(mission.getId(), -1);
    EXPECT_EQ(mission.getCoin(), -1);
    EXPECT_EQ(mission.getDiamondCard(), -1);
    EXPECT_EQ(mission.getMissionType(), 1);
    EXPECT_EQ(mission.getCondition(), 1);
    EXPECT_EQ(mission.getConditionP1(), -1);
    EXPECT_EQ(mission.getRequirePlayerLevel(), 1);
    EXPECT_EQ(mission.getTypeName(), "");
    // The reward columns start at -1, and the amount still reads 0 because only values above zero
    // count.
    EXPECT_EQ(mission.getRewardNum(), 0) << "-1 is no reward";
    EXPECT_EQ(mission.getMissionIcon(), "");
}

TEST_F(MissionTest, ColumnsAreFoundByNameInAnyOrder) {
    // The six rewards hold 1 to 6, all different, so a swapped column shows at once. The quoted
    // first cell contains a comma; splitting there would shift every later column by one.
    Mission* m = rowOf(
        "content_intro,condition_num,type,id,diamond_card,gold_card,power,diamond,gold,coin,player_level,"
        "condition_type,type_name,achieve_stage_pic,achieve_stage_intro\n"
        "\"通关3次, 每日\",3,2,1201,6,5,4,3,2,1,10,19,每日通关,ui/stage.png,阶段\n");
    EXPECT_EQ(m->getId(), 1201);
    EXPECT_EQ(m->getCoin(), 1);
    EXPECT_EQ(m->getGold(), 2);
    EXPECT_EQ(m->getDiamond(), 3);
    EXPECT_EQ(m->getPower(), 4);
    EXPECT_EQ(m->getGoldCard(), 5);
    EXPECT_EQ(m->getDiamondCard(), 6);
    EXPECT_EQ(m->getRequirePlayerLevel(), 10);
    EXPECT_EQ(m->getMissionType(), 2);
    EXPECT_EQ(m->getCondition(), 19);
    EXPECT_EQ(m->getConditionP1(), 3);
    EXPECT_EQ(m->getTypeName(), "每日通关");
    EXPECT_EQ(m->getAchieveStageIntro(), "阶段");
    EXPECT_EQ(m->getAchieveStagePic(), "ui/stage.png");
    EXPECT_EQ(m->getContentIntro(), "通关3次, 每日");
}

TEST_F(MissionTest, MissingAndMalformedCellsReadZeroOrEmpty) {
    Mission* m = rowOf("id,coin,type,condition_num\n7,12abc,x\n");
    EXPECT_EQ(m->getId(), 7);
    EXPECT_EQ(m->getCoin(), 12) << "leading digits";
    // Reading a row overwrites the defaults even when the cell is unusable: type goes from 1 to 0
    // here, and gold below goes from -1 to 0.
    EXPECT_EQ(m->getMissionType(), 0);
    EXPECT_EQ(m->getConditionP1(), 0) << "short row";
    EXPECT_EQ(m->getGold(), 0) << "no such column";
    EXPECT_EQ(m->getRequirePlayerLevel(), 0);
    EXPECT_EQ(m->getContentIntro(), "");
}

struct RewardCase {
    const char* what;
    // Declared in the order the test writes them into the row after the id; the initialisers in
    // the table below depend on that order too.
    int coin, gold, diamond, power, goldCard, diamondCard;
    int num;
    const char* icon;
};

// googletest finds this through the namespace of RewardCase, so a failure names the case instead
// of dumping the struct's bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.what; }

class MissionReward : public MissionTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(MissionReward, AmountAndIconTakeTheFirstPositiveRewardInTheirOwnOrders) {
    const RewardCase& c = GetParam();
    // The row is positional: id 1, the six rewards, then eight cells with fixed values or nothing.
    // Reordering the columns of kMissionHeader means reordering this text.
    Mission* m = rowOf(std::string(kMissionHeader) + "1," + std::to_string(c.coin) + "," + std::to_string(c.gold) +
                       "," + std::to_string(c.diamond) + "," + std::to_string(c.power) + "," +
                       std::to_string(c.goldCard) + "," + std::to_string(c.diamondCard) + ",1,1,3,1,,,,\n");
    EXPECT_EQ(m->getRewardNum(), c.num);
    EXPECT_EQ(m->getMissionIcon(), c.icon);
}

// CoinAndGold shows the two orders apart: with coin 30 and gold 500 the amount is 30, from the
// coin, while the icon is the gold one. In NegativeIsNoReward the coin of -5 is passed over and
// the 3 diamond cards supply both. The names become part of the test names, so they must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, MissionReward,
    ::testing::Values(RewardCase{"GoldCardOnly", 0, 0, 0, 0, 5, 0, 5, "ui_public/icon/gold_card.png"},
                      RewardCase{"CoinOnly", 200, 0, 0, 0, 0, 0, 200, "ui_public/icon/currency.png"},
                      RewardCase{"CoinAndGold", 30, 500, 0, 0, 0, 0, 30, "ui_public/icon/gold.png"},
                      RewardCase{"DiamondBeforePower", 0, 0, 20, 10, 0, 0, 20, "ui_public/icon/diamond.png"},
                      RewardCase{"PowerOnly", 0, 0, 0, 10, 0, 0, 10, "ui_public/icon/power.png"},
                      RewardCase{"DiamondCardOnly", 0, 0, 0, 0, 0, 2, 2, "ui_public/icon/currency_card.png"},
                      RewardCase{"NegativeIsNoReward", -5, 0, 0, 0, 0, 3, 3, "ui_public/icon/currency_card.png"},
                      RewardCase{"None", 0, 0, 0, 0, 0, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MissionTest, ATableOfNRowsGivesNRecordsInTableOrder) {
    // The ids 5, 3, 9 are neither rising nor falling, so a list sorted by id would fail.
    useMissions(testsupport::daily(5, 1, 25, 1) + testsupport::achievement(3, 6, 1) + testsupport::daily(9, 10, 20, 2));
    std::vector<int> ids;
    for (Mission* m : MissionManager::getInstance()->getAllMissions()) ids.push_back(m->getId());
    EXPECT_EQ(ids, (std::vector<int>{5, 3, 9}));
    // Loading again must replace the three records from before, not append to them.
    useMissionTable(kMissionHeader);
    EXPECT_TRUE(MissionManager::getInstance()->getAllMissions().empty()) << "the header makes no record";
}

}  // namespace
