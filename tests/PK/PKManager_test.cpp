// The versus manager over the small tables of tests/fixtures/pk: the rows of
// the opponent table in table order (a later row of an id replacing the
// earlier in its place), the draw of an opponent of the player's level on the
// seeded generator, the beaten flags and challenge counts, and the player's
// part scores from the worn clothes and the dressing pet.
#include "PK/PKManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DressUp/RoleClothingManager.h"
#include "Items/LevelManager.h"
#include "Items/PropManager.h"
#include "Pets/PetKeys.h"
#include "Pets/PetManager.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/SettingsOnDisk.h"

namespace {

using Scores = std::vector<int>;

// Level 1: 3001 (its second row wins), 3003, 3004; level 2: 3002.
class PKManagerTest : public testsupport::GameTest {
protected:
    // The root comes first because the loads after it read their tables from there. The pet and
    // clothing singletons outlive a test, so they are reset to keep worn items and a chosen pet
    // from leaking into the next score.
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("pk/"));
        tessoFramework::Localization::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        PetManager::getInstance()->resetForTesting();
        RoleClothingManager::getInstance()->resetForTesting();
        pk()->loadPKConfig();
    }
    // Destroying the file utilities drops the fixture root, so the reloads that follow no longer
    // read the small tables. That order matters: reloading first would leave fixture props and
    // opponents in the managers for later test suites.
    void TearDown() override {
        RoleClothingManager::getInstance()->resetForTesting();
        engine::FileUtils::destroyInstance();
        PropManager::getInstance()->loadProps();
        PetManager::getInstance()->resetForTesting();
        pk()->loadPKConfig();
        GameTest::TearDown();
    }
    static PKManager* pk() { return PKManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // Writes the stored level directly; the manager picks it up on its next call, with no reload.
    static void setPlayerLevel(int level) { settings()->setIntegerForKey("key_current_level", level); }
    // Turns the pointers into ids so a comparison checks the order as well and prints readable
    // numbers. The list must hold no null.
    static std::vector<int> ids(const std::vector<PKConfig*>& list) {
        std::vector<int> out;
        for (PKConfig* opponent : list) out.push_back(opponent->getPKNpcId());
        return out;
    }
};

TEST_F(PKManagerTest, ReadsEveryColumnOfAnOpponentAndALaterRowWins) {
    PKConfig* first = pk()->getData(3001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPKNpcId(), 3001);
    EXPECT_EQ(first->getName(), "丙");
    EXPECT_EQ(first->getVrLevel(), 13);
    EXPECT_EQ(first->getOrnamentLimit(), 4);
    EXPECT_EQ(first->getLevel(), 1);
    EXPECT_EQ(first->getPKFeature(), 1006);
    // The list holds four scores, one per part, in the same order as the player's own part scores.
    EXPECT_EQ(first->getPKNpcScore(), (Scores{1, 2, 3, 4}));
    EXPECT_EQ(first->getPKNpcCloth(), std::vector<int>{102001});

    PKConfig* second = pk()->getData(3002);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPKFeature(), 1004);
    EXPECT_EQ(second->getOrnamentLimit(), 3);
    EXPECT_EQ(second->getPKNpcScore(), (Scores{5, 6, 7, 8}));
    EXPECT_TRUE(second->getPKNpcCloth().empty()) << "an empty outfit cell is no outfit";

    // Cells that are not numbers read 0; a negative number stays.
    PKConfig* odd = pk()->getData(3004);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getPKNpcScore(), (Scores{0, 0, 7, -2}));
}

TEST_F(PKManagerTest, AnIdTheTableLacksHasNoOpponent) {
    // The capture has to exist before the lookups, or their message is missed.
    engine::LogCapture log;
    EXPECT_EQ(pk()->getData(9999), nullptr);
    EXPECT_EQ(pk()->getData(0), nullptr);
    EXPECT_TRUE(log.contains("no opponent 9999"));
}

TEST_F(PKManagerTest, AMissingTableLeavesNoOpponentsAndNoDraw) {
    engine::FileUtils::getInstance()->setResourceRoot(fixturePath("no-such-folder/"));
    engine::LogCapture log;
    // The load in SetUp had already filled the manager, so the null for 3001 below shows that a
    // failed load drops the old opponents instead of keeping them.
    pk()->loadPKConfig();
    EXPECT_TRUE(log.contains("cannot read config/pk_config.csv"));
    EXPECT_EQ(pk()->getData(3001), nullptr);
    EXPECT_EQ(pk()->getNpcByRandom(), nullptr);
}

TEST_F(PKManagerTest, TheOpponentsOfALevelComeInTableOrder) {
    // The list starts with a null entry to show that the call replaces its contents. Appending
    // would leave that null in front, and the level 2 call would still carry the three ids of
    // level 1.
    std::vector<PKConfig*> list = {nullptr};
    pk()->getCurLevelPKNpcs(list);
    EXPECT_EQ(ids(list), (std::vector<int>{3001, 3003, 3004})) << "level 1 when none is stored";
    setPlayerLevel(2);
    pk()->getCurLevelPKNpcs(list);
    EXPECT_EQ(ids(list), std::vector<int>{3002});
    setPlayerLevel(7);
    pk()->getCurLevelPKNpcs(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(PKManagerTest, TheDrawIsUniformOverTheOpenOpponentsAndRepeatsWithTheSeed) {
    srand48(52);
    std::vector<int> first;
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        PKConfig* drawn = pk()->getNpcByRandom();
        ASSERT_NE(drawn, nullptr);
        first.push_back(drawn->getPKNpcId());
        ++counts[drawn->getPKNpcId()];
    }
    EXPECT_EQ(counts.size(), 3u);
    // 3000 draws over three opponents give 1000 each on average with a spread of about 26, so a
    // margin of 100 is wide. The fixed seed makes the outcome the same on every run.
    for (const auto& [id, n] : counts) EXPECT_NEAR(n, 1000, 100) << id;

    // The same seed must replay all 3000 draws, so a draw may depend on nothing but the generator
    // and the open opponents. An extra random number taken on some calls only would still have to
    // repeat exactly.
    srand48(52);
    for (int expected : first) ASSERT_EQ(pk()->getNpcByRandom()->getPKNpcId(), expected);
}

TEST_F(PKManagerTest, BeatenOpponentsAreNotDrawnUntilTheFlagsAreCleared) {
    // Of the level 1 opponents this leaves only 3003, so each of the 50 draws has a single
    // possible result.
    pk()->setPKNpcFinish(3001);
    pk()->setPKNpcFinish(3004);
    srand48(1);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(pk()->getNpcByRandom()->getPKNpcId(), 3003);

    pk()->setPKNpcFinish(3003);
    EXPECT_EQ(pk()->getNpcByRandom(), nullptr) << "all of the level beaten";
    setPlayerLevel(9);
    EXPECT_EQ(pk()->getNpcByRandom(), nullptr) << "no opponent of the level";

    // Back to level 1 before the refresh, because the last draw of this test needs a level that
    // has opponents.
    setPlayerLevel(1);
    settings()->setBoolForKey("key_pk_npc_state_4242", true);  // an id the table lacks
    settings()->flush();
    pk()->refreshNpcState();
    // Reads the stored file, so the refresh must have flushed by itself. 3002 belongs to level 2
    // and was never beaten, yet its flag is written as 0 too: the refresh covers the whole table,
    // not just the player's level.
    const auto disk = testsupport::settingsOnDisk();
    for (const char* key : {"key_pk_npc_state_3001", "key_pk_npc_state_3002", "key_pk_npc_state_3003",
                            "key_pk_npc_state_3004"})
        EXPECT_EQ(disk.at(key), "0") << key;
    EXPECT_EQ(disk.at("key_pk_npc_state_4242"), "1") << "only the table's opponents are cleared";
    EXPECT_NE(pk()->getNpcByRandom(), nullptr);
}

TEST_F(PKManagerTest, TheDailyRefreshGivesThreeChallengesOfEachKindInOneFlush) {
    EXPECT_EQ(settings()->getIntegerForKey(PKManager::kFreeChallengeKey, 3), 3);
    settings()->setIntegerForKey(PKManager::kFreeChallengeKey, 0);
    settings()->setIntegerForKey(PKManager::kVideoChallengeKey, 0);
    settings()->flush();
    // Taken after the test's own flush, so the difference counts only what refreshPkNum does. Two
    // separate flushes would give 2 and fail.
    const int flushes = settings()->flushCount();
    pk()->refreshPkNum();
    EXPECT_EQ(settings()->flushCount(), flushes + 1);
    // The key names are spelled out here instead of using the constants, so renaming a stored key,
    // which would lose the counts players already have, fails the test.
    const auto disk = testsupport::settingsOnDisk();
    EXPECT_EQ(disk.at("key_free_challenge"), "3");
    EXPECT_EQ(disk.at("key_watch_video_challenge"), "3");
}

// Fixture clothes (pure / grace): hair 101001 10/1, dresses 102001 37/2 and
// 102002 85/0, coat 103001 8/3, socks 106001 3, shoes 107001 20/4,
// headwear 108001 4, bag 112001 6, makeup 113001 5, kind-201 item 5015 50.
// Pets: 701 level 1 part 2 ×1.1 +5 pure (+40 grace), level 2 part 1 ×1.2 +3,
// level 3 part 2 ×1.3 +5; 702 level 1 part 0 ×1.5 +2, level 2 part 4 ×1.5
// +9 grace only.
struct ScoreCase {
    // Only printed on failure. The suite has no name generator, so unlike a test name it may hold
    // spaces and punctuation.
    const char* what;
    // Pairs of slot and item id, put on in this order.
    std::vector<std::pair<SORT, int>> worn;
    int pet, petLevel;  // pet 0: none
    int feature;
    // Four sums in the order hair with makeup, dress with coat, headwear with bag, socks with
    // shoes; empty when nothing is worn.
    Scores scores;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.what; }

class PKClothingScores : public PKManagerTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(PKClothingScores, FollowTheAppraisalRule) {
    const ScoreCase& c = GetParam();
    for (const auto& [kind, id] : c.worn) RoleClothingManager::getInstance()->holdClothing(kind, id);
    // A pet counts only when it is both chosen and at a stored level of at least 1, so both are
    // set. With pet 0 neither is touched and the sums stay plain.
    if (c.pet) {
        settings()->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, c.pet), c.petLevel);
        PetManager::getInstance()->setDressCalculatePet(c.pet);
    }
    EXPECT_EQ(pk()->getClothingScores(c.feature), c.scores);
}

// One item for each slot. Under the pure weights the parts are 10+5=15, 37+8=45, 4+6=10 and
// 3+20=23; under grace 1, 2+3=5, 0 and 4.
const std::vector<std::pair<SORT, int>> kEveryPart = {
    {SORT_HAIR, 101001}, {SORT_MAKEUP, 113001},  {SORT_DRESS, 102001}, {SORT_COAT, 103001},
    {SORT_HEADWEAR, 108001}, {SORT_BAG, 112001}, {SORT_SOCKS, 106001}, {SORT_SHOES, 107001}};

// The pet's bonus is added to every item in all parts, and its factor then multiplies the sum of
// its own part, with the fraction dropped. Pet 701 at level 1 gives the dress (37+5)x1.1=46.2, so
// 46, and the shoes 20+5=25. At level 2 hair and makeup give (10+3+5+3)x1.2=25.2, so 25; adding
// the bonus once per part would give 21. The 116 case has 85+5=90, and 90x1.3 in float lands just
// below 117; computing in double or rounding would change it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PKClothingScores,
    ::testing::Values(
        ScoreCase{"nothing worn: an empty list", {}, 701, 1, 1003, {}},
        ScoreCase{"no pet: plain sums per part", kEveryPart, 0, 0, 1003, {15, 45, 10, 23}},
        ScoreCase{"the feature picks the weights", kEveryPart, 0, 0, 1001, {1, 5, 0, 4}},
        ScoreCase{"pet part 2, 0.1, +5: dress 37 and shoes 20",
                  {{SORT_DRESS, 102001}, {SORT_SHOES, 107001}}, 701, 1, 1003, {0, 46, 0, 25}},
        ScoreCase{"the pet adds to every item of a part, then multiplies it",
                  {{SORT_HAIR, 101001}, {SORT_MAKEUP, 113001}}, 701, 2, 1003, {25, 0, 0, 0}},
        ScoreCase{"single precision: 90 x 1.3 is 116", {{SORT_DRESS, 102002}}, 701, 3, 1003, {0, 116, 0, 0}},
        ScoreCase{"a part outside 1 to 4 multiplies nothing", {{SORT_DRESS, 102001}}, 702, 1, 1003, {0, 39, 0, 0}},
        ScoreCase{"a pet without the feature still multiplies", {{SORT_SHOES, 107001}}, 702, 2, 1003,
                  {0, 0, 0, 30}},
        ScoreCase{"a kind-201 item adds nothing, not even the pet's bonus",
                  {{SORT_SUIT, 5015}, {SORT_SHOES, 107001}}, 701, 1, 1003, {0, 0, 0, 25}},
        ScoreCase{"an item the clothes table lacks adds nothing", {{SORT_DRESS, 102999}, {SORT_SHOES, 107001}},
                  0, 0, 1003, {0, 0, 0, 20}},
        ScoreCase{"a chosen pet never unlocked has no bonus", {{SORT_DRESS, 102001}}, 701, 0, 1003,
                  {0, 37, 0, 0}}));

TEST_F(PKManagerTest, ScoringReadsTheWornRecordWithoutChangingIt) {
    RoleClothingManager::getInstance()->holdClothing(SORT_DRESS, 102999);
    engine::LogCapture log;
    // Four zeros, not an empty list: something is worn, even though it has no row and adds
    // nothing.
    EXPECT_EQ(pk()->getClothingScores(1003), (Scores{0, 0, 0, 0}));
    EXPECT_TRUE(log.contains("versus scoring: worn item 102999 is not in the clothes table"));
    // The unknown item must stay on record; scoring may skip it but not take it off.
    EXPECT_EQ(RoleClothingManager::getInstance()->getClothingPropId(SORT_DRESS), 102999);
}

}  // namespace
