// Unlocks, levels, food and requirements of the fixture's pets, their bonus
// kinds and names, and what a restart keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/LevelManager.h"
#include "Pets/PetTablesFixture.h"

namespace {

using testsupport::PetTablesTest;

// A null row becomes -1, a number no real level uses, so an expected "no record" can stand in the
// same int tables as the levels.
int levelOf(const PetUpgradeCfg* row) { return row ? row->getPetSkillLevel() : -1; }

// With nothing stored the level reads 0. Level 0 has no current, earlier or travel record, yet the
// next record is already level 1, so a non-null next record alone doesn't mean the pet can be
// raised.
TEST_F(PetTablesTest, APetNeverUnlockedHasOnlyItsFirstLevelAhead) {
    EXPECT_EQ(pets()->getPetLevel(701), 0);
    EXPECT_FALSE(pets()->isUnlock(701));
    EXPECT_EQ(pets()->getPetCurLevelUpgradeData(701), nullptr);
    EXPECT_EQ(levelOf(pets()->getPetNextLevelUpgradeData(701)), 1);
    EXPECT_EQ(pets()->getPetBeforLevelUpgradeData(701), nullptr);
    EXPECT_EQ(pets()->getPetCurTravelData(701), nullptr);
    EXPECT_FALSE(pets()->canUpgradePet(701));
}

TEST_F(PetTablesTest, NeighbouringRecordsFollowTheStoredLevel) {
    const struct {
        int level;
        int before;
        int current;
        int next;
    } cases[] = {{1, -1, 1, 2}, {4, 3, 4, 5}, {5, 4, 5, 5}, {7, -1, -1, 5}};  // 7 is above the top: counts as 5
    // At level 5 the next record stays the top one, so callers never step past the table. Level 7
    // gets the same next record, but its current and earlier records are null, which callers must
    // allow for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        setLevel(701, c.level);
        EXPECT_EQ(levelOf(pets()->getPetBeforLevelUpgradeData(701)), c.before);
        EXPECT_EQ(levelOf(pets()->getPetCurLevelUpgradeData(701)), c.current);
        EXPECT_EQ(levelOf(pets()->getPetNextLevelUpgradeData(701)), c.next);
    }
}

TEST_F(PetTablesTest, UnlockingSetsTheFlagAndLevelOneOnlyWhenNoneIsStored) {
    const struct {
        PET pet;
        int stored;
        int level;
    } cases[] = {{PET_DOG, 0, 1}, {PET_CAT, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored) setLevel(c.pet, c.stored);
        // Taken after setLevel, so that only commits made by unlockNewPet itself are counted.
        const int commits = settings()->commitCount();
        pets()->unlockNewPet(c.pet);
        EXPECT_TRUE(pets()->isUnlock(c.pet));
        EXPECT_EQ(pets()->getPetLevel(c.pet), c.level);
        // The unlock flag and the first level share one commit. Two commits would allow a stop in
        // between to leave an unlocked pet at level 0.
        EXPECT_EQ(settings()->commitCount(), commits + 1);
        // The same two checks are repeated after a restart to show that the values come from the
        // settings and not from the manager's memory.
        restartAll();
        EXPECT_TRUE(pets()->isUnlock(c.pet));
        EXPECT_EQ(pets()->getPetLevel(c.pet), c.level);
    }
}

// Feeding adds up (12 + 3 = 15) and a level-up puts the sum back to 0. The dog also shows that
// upgradePet doesn't check the food balance: it reaches level 2, which costs 20, on the default
// balance of 10. Callers have to ask canUpgradePet first.
TEST_F(PetTablesTest, ALevelUpResetsTheFoodAndReportsThePetsMission) {
    const struct {
        PET pet;
        int condition;
    } cases[] = {{PET_CAT, 14}, {PET_RABBIT, 17}, {PET_DOG, 16}, {PET_PANDA, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        // Reports pile up from one pet to the next, and the check below expects exactly one
        // condition.
        reports().clear();
        unlockAt(c.pet, 1);
        pets()->petCostFood(c.pet, 12);
        pets()->petCostFood(c.pet, 3);
        EXPECT_EQ(pets()->getPetCostFoodNum(c.pet), 15);
        // Stays -1 if no report arrives, so a lost report fails the check as surely as one sent
        // too early.
        int levelAtReport = -1;
        // The callback reads the level while upgradePet is still running, which proves that the
        // new level is in place before the mission is told. It captures this loop's locals by
        // reference, so it must be taken off again before they go out of scope.
        reports().onReport = [&](const testsupport::MissionReports::Report&) {
            levelAtReport = pets()->getPetLevel(c.pet);
        };
        const int commits = settings()->commitCount();
        pets()->upgradePet(c.pet);
        reports().onReport = nullptr;
        EXPECT_EQ(pets()->getPetLevel(c.pet), 2);
        EXPECT_EQ(pets()->getPetCostFoodNum(c.pet), 0);
        EXPECT_EQ(levelAtReport, 2);
        EXPECT_EQ(reports().conditions(), (std::vector<int>{c.condition}));
        EXPECT_EQ(settings()->commitCount(), commits + 1);  // level, food and mission together
    }
}

TEST_F(PetTablesTest, AtTheTopLevelNothingRises) {
    unlockAt(703, 10);
    pets()->petCostFood(703, 40);
    // Plenty of food rules out a short balance as the reason for the refusal below.
    Food::getInstance()->updateFood(1000);
    EXPECT_TRUE(pets()->isUpgradeMaxLevel(703));
    EXPECT_FALSE(pets()->canUpgradePet(703));
    // At the top the next record is the top record itself, not null. Code that looks for the end
    // of the table has to ask isUpgradeMaxLevel.
    EXPECT_EQ(levelOf(pets()->getPetNextLevelUpgradeData(703)), 10);
    const int flushes = settings()->flushCount();
    pets()->upgradePet(703);
    EXPECT_EQ(pets()->getPetLevel(703), 10);
    EXPECT_EQ(pets()->getPetCostFoodNum(703), 40);
    // An upgrade refused at the top writes nothing: the 40 food already fed stay, and no flush or
    // mission report follows.
    EXPECT_EQ(settings()->flushCount(), flushes);
    EXPECT_TRUE(reports().all.empty());
}

TEST_F(PetTablesTest, CanUpgradeNeedsTheNextRowAndItsFood) {
    struct Case {
        const char* what;
        int pet;
        int level;
        int food;
        bool can;
    };
    // The default food balance is 10; the dog's level 2 costs 20, the rabbit has no row for level 3.
    const Case cases[] = {
        {"locked", 703, 0, 100, false},
        {"food short", 703, 1, 19, false},
        {"food enough", 703, 1, 20, true},
        {"next row missing", 702, 2, 1000, false},
        {"top level", 701, 5, 1000, false},
        {"not a pet", 705, 1, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevel(c.pet, c.level);
        // updateFood takes a change, not a new balance, and the balance carries over between
        // cases. Going from 100 to 19 therefore passes -81, and the next case passes +1 to land
        // exactly on the price of 20.
        Food::getInstance()->updateFood(c.food - Food::getInstance()->getFood());
        EXPECT_EQ(pets()->canUpgradePet(c.pet), c.can);
    }
}

// The level getter returns whatever is stored, even for an id without a pet, while everything that
// depends on the pet table answers null, false or empty. The false from isUpgradeMaxLevel thus
// doesn't mean that a further level exists.
TEST_F(PetTablesTest, AnIdOutsideThePetTableHasNothing) {
    setLevel(705, 2);
    EXPECT_EQ(pets()->getPetCurLevelUpgradeData(705), nullptr);
    EXPECT_EQ(pets()->getPetNextLevelUpgradeData(705), nullptr);
    EXPECT_FALSE(pets()->reachUnlockCondition(705));
    EXPECT_FALSE(pets()->isUpgradeMaxLevel(705));
    EXPECT_TRUE(pets()->getPetCurLevelAddSORT(705).empty());
    pets()->upgradePet(705);
    EXPECT_EQ(pets()->getPetLevel(705), 2);
    EXPECT_TRUE(reports().all.empty());
}

TEST_F(PetTablesTest, TheRequiredStageMustBeOpenStoryOnlyStagesIncluded) {
    // The cat needs stage 1 (always open), the rabbit stage 8, open once stage 7 (story-only) is cleared.
    EXPECT_TRUE(pets()->reachUnlockCondition(701));
    EXPECT_FALSE(pets()->reachUnlockCondition(702));
    // Clearing stage 6 isn't enough for the rabbit: stage 7 itself has to be cleared before stage
    // 8 opens.
    store(6, 3, 200);
    EXPECT_FALSE(pets()->reachUnlockCondition(702));
    // A record of zeros still counts as cleared for a story-only stage, so the check can't rest on
    // a result above zero.
    store(7, 0, 0);
    EXPECT_TRUE(pets()->reachUnlockCondition(702));
    restartAll();
    EXPECT_TRUE(pets()->reachUnlockCondition(702));
}

TEST_F(PetTablesTest, PlayerLevelAndOwnedClothesBothCount) {
    // The panda needs player level 5 and two distinct clothes.
    const struct {
        int level;
        std::vector<int> owned;
        bool reached;
    } cases[] = {{4, {101001, 102001}, false}, {5, {101001}, false}, {5, {101001, 101001}, false},
                 {5, {101001, 102001}, true}, {9, {101001, 102001, 107025}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PropManager* props = PropManager::getInstance();
        // updatePropCount also takes a change, so subtracting the current count empties the
        // wardrobe. Without this, clothes from an earlier case would count in the next one.
        for (int id : {101001, 102001, 107025}) props->updatePropCount(id, -props->getPropConfig(id)->getCounts());
        // Adding 101001 twice gives a count of 2 but only one distinct piece, so that case stays
        // short of the two required.
        for (int id : c.owned) props->updatePropCount(id, 1);
        settings()->setIntegerForKey("key_current_level", c.level);
        EXPECT_EQ(pets()->reachUnlockCondition(704), c.reached);
    }
}

// The level and the two clothes set here fulfil the panda's condition from the start, yet 701 and
// 703 are offered first because the lowest waiting id wins. The rabbit is passed over because its
// stage isn't open. Asking doesn't use up an offer: the same id comes back until that pet is
// unlocked, and 0 means none is left.
TEST_F(PetTablesTest, NewUnlocksAndUnlockedPetsInAscendingId) {
    settings()->setIntegerForKey("key_current_level", 5);
    for (int id : {101001, 102001}) PropManager::getInstance()->updatePropCount(id, 1);
    const struct {
        int unlock;  // unlocked before asking, 0 for none
        int next;
        std::vector<int> unlocked;
    } steps[] = {{0, 701, {}}, {701, 703, {701}}, {703, 704, {701, 703}}, {704, 0, {701, 703, 704}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.unlock);
        if (s.unlock) pets()->unlockNewPet(static_cast<PET>(s.unlock));
        EXPECT_EQ(pets()->getNewUnlockPetId(), s.next);
        EXPECT_EQ(pets()->isNewPetUnlock(), s.next != 0);
        std::vector<int> ids;
        pets()->getAllUnlockPet(ids);
        EXPECT_EQ(ids, s.unlocked);
    }
}

// The order of the kinds is part of the result, since whole vectors are compared. An empty list
// has two causes: no current record, as at level 0, or a record that names no kinds, as at the
// cat's levels 3 and 4. The dog's level 12 lies past its top of 10 and still yields kinds.
TEST_F(PetTablesTest, TheBonusPartNamesItsClothingKinds) {
    using Kinds = std::vector<SORT>;
    const struct {
        int pet;
        int level;
        Kinds kinds;
    } cases[] = {
        {701, 2, {SORT_HAIR, SORT_MAKEUP}},
        {701, 1, {SORT_DRESS, SORT_TOP, SORT_BOTTOMS, SORT_COAT}},
        {703, 12, {SORT_HEADWEAR, SORT_EARRINGS, SORT_NECKLACE, SORT_BAG, SORT_BRACELET}},
        {704, 1, {SORT_SHOES, SORT_SOCKS}},
        {701, 3, {}},
        {701, 4, {}},
        {701, 0, {}},
    };
    for (const auto& c : cases) {
        setLevel(c.pet, c.level);
        EXPECT_EQ(pets()->getPetCurLevelAddSORT(c.pet), c.kinds) << c.pet << " " << c.level;
    }
}

TEST_F(PetTablesTest, NamesOfTheFourPets) {
    const struct {
        int pet;
        const char* cn;
        const char* en;
    } cases[] = {{701, "阿布", "cat"}, {702, "雪球", "rabbit"}, {703, "柴柴", "dog"}, {704, "小团子", "panda"}, {0, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PetManager::getPetCnName(c.pet), c.cn);
        EXPECT_EQ(PetManager::getPetEnName(c.pet), c.en);
    }
}

TEST_F(PetTablesTest, ANewManagerSeesEveryStoredStateButNoDressingPet) {
    pets()->unlockNewPet(PET_CAT);
    pets()->upgradePet(701);
    // Feeding has to come after the upgrade, because a level-up would set these 7 back to 0.
    pets()->petCostFood(701, 7);
    pets()->startTravel(701);
    pets()->setDressCalculatePet(702);
    EXPECT_EQ(pets()->getDressCalculatePet(), 702);
    restartAll();
    // The dressing pet lives only in the manager's memory, so a new manager starts with 0, meaning
    // none.
    EXPECT_EQ(pets()->getDressCalculatePet(), 0);
    EXPECT_TRUE(pets()->isUnlock(701));
    EXPECT_EQ(pets()->getPetLevel(701), 2);
    EXPECT_EQ(pets()->getPetCostFoodNum(701), 7);
    EXPECT_TRUE(pets()->isPetStartTravel(701));
    EXPECT_EQ(pets()->getPetComeBackNeedTime(701), 59);
}

}  // namespace
