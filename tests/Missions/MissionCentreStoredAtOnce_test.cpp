// A claim of the mission centre and the opening of a gift box reach the
// settings file in one commit: read through a connection of its own, the file
// holds none of it while the popup grants (at the balance notices) and all of
// it once the popup shows. A kill then (the store dropped unflushed) and a
// fresh centre find the mission claimed and offer nothing again.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionCentreFixture.h"
#include "platform/events/NotificationCenter.h"
#include "support/SettingsOnDisk.h"

namespace {

using testsupport::dailyRow;
using testsupport::MissionRewards;
using testsupport::stageRow;
using Rows = std::map<std::string, std::string>;

struct OnceCase {
    const char* what;
    std::string rows;           // every mission complete
    std::vector<int> claimed;   // claimed before the centre opens
    AchieveDailyType tab;
    const char* button;
    const char* claimedMark;
    std::vector<std::string> keys;
};

void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.what; }

MissionRewards stageReward() {
    MissionRewards stage;
    stage.power = 0;
    stage.gold = 300;
    stage.diamond = 7;
    return stage;
}

class MissionCentreStoredAtOnceTest : public testsupport::MissionCentreTest,
                                      public testing::WithParamInterface<OnceCase> {
protected:
    void SetUp() override {
        MissionCentreTest::SetUp();
        useMissions(GetParam().rows);
        setCounter(KEY_DAILY_THOUGH_SUB_CHAPTER, 1);
        setCounter(KEY_ACHIEVEMENT_THOUGH_SUB_CHAPTER, 1);
        complete(19);
        complete(3);
        for (int id : GetParam().claimed) setFlag(KEY_DAILY_MISSION_GET_REWARD, id);
        for (const char* name : {"diamond_noti", "gold_noti", "energy_noti"})
            engine::NotificationCenter::getInstance()->addObserver(
                scene, [this](engine::Ref*) { during.push_back(testsupport::settingsOnDisk(GetParam().keys)); }, name);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(scene);
        MissionCentreTest::TearDown();
    }
    std::vector<Rows> during;
};

TEST_P(MissionCentreStoredAtOnceTest, TheFlagAndTheRewardLandTogetherAndAreNotOfferedAgain) {
    const OnceCase& c = GetParam();
    AchieveMissionCenter* centre = open(c.tab);
    ASSERT_TRUE(centre->hasBonus());
    const Rows before = testsupport::settingsOnDisk(c.keys);
    ASSERT_TRUE(tap(c.button));
    ASSERT_NE(rewardPopup(centre), nullptr);
    const Rows after = testsupport::settingsOnDisk(c.keys);
    EXPECT_FALSE(during.empty()) << "a look inside the grant";
    for (const Rows& rows : during) EXPECT_EQ(rows, before) << "nothing of the claim before its commit";
    for (const std::string& key : c.keys) EXPECT_NE(after.at(key), before.at(key)) << key << " with the popup up";

    // Killed with the popup up: the store goes without another flush.
    engine::NotificationCenter::getInstance()->removeAllObservers(scene);
    engine::UserDefault::destroyInstance();
    scene->removeAllChildren();
    step();
    AchieveMissionCenter* fresh = open(c.tab);
    EXPECT_TRUE(shown(fresh->getRootNode(), c.claimedMark)) << c.what;
    EXPECT_FALSE(fresh->hasBonus());
    press(fresh, fresh->getRootNode()->findByName(c.button));
    EXPECT_EQ(rewardPopup(fresh), nullptr) << c.what << " offered again";
}

INSTANTIATE_TEST_SUITE_P(
    Claims, MissionCentreStoredAtOnceTest,
    testing::Values(OnceCase{"a daily claim", dailyRow(101, 19, 1), {}, DAILY_TYPE, "btn_get_1", "btn_got",
                             {"key_daily_mission_get_reward_101", "KEY_ENERGY"}},
                    OnceCase{"an achievement claim", stageRow(201, 3, 1, stageReward()), {}, ACHIEVE_TYPE,
                             "btn_get_1", "best_got",
                             {"key_achievement_mission_get_reward_201", "KEY_GOLD", "KEY_DIAMOND"}},
                    OnceCase{"a gift box", dailyRow(101, 19, 1) + dailyRow(102, 19, 1), {101, 102}, DAILY_TYPE,
                             "btn_gift1", "gift_get",
                             {"key_daily_mission_get_gift_pre_1", "KEY_GOLD", "KEY_DIAMOND"}}));

}  // namespace
