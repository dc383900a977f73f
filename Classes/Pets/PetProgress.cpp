// PetManager aspect: unlocking pets and raising their levels.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "Items/CurrencyStores.h"
#include "Items/LevelManager.h"
#include "Items/PropManager.h"
#include "Missions/MissionManager.h"
#include "Pets/PetKeys.h"
#include "Pets/PetManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// Answers whether a pet is unlocked, what level it has and how much food it has been fed, by
// reading UserDefault under keys petKey builds from a prefix and the pet's id. No copy is kept
// here, so a write shows in the next query. The query methods weigh those values against the pet
// tables, the player's level, stage, props and food. unlockNewPet and upgradePet do not weigh the
// unlock conditions or the food themselves, so callers ask reachUnlockCondition or canUpgradePet
// first.
engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// The mission condition that follows a pet's level; 0 for none.
Condition levelCondition(int petId) {
    // The numbers do not follow the order of the pets. The 0 for other ids also reads as false in
    // upgradePet, which then reports no mission.
    switch (petId) {
        case PET_CAT: return 14;
        case PET_RABBIT: return 17;
        case PET_DOG: return 16;
        case PET_PANDA: return 15;
        default: return 0;
    }
}

}  // namespace

bool PetManager::isUnlock(int petId) const { return settings()->getBoolForKey(petKey(KEY_UNLOCK_PET_PRE, petId), false); }

int PetManager::getPetLevel(int petId) const {
    // An unwritten level reads as 0, which canUpgradePet takes as a pet that cannot be raised yet.
    return settings()->getIntegerForKey(petKey(KEY_PET_LEVEL_PRE, petId), 0);
}

bool PetManager::meetsRequirements(const PetUnlockCfg* pet) const {
    // The required stage is open: it is the first, or the stage before it is
    // cleared (story-only stages included).
    const int stage = pet->getUnlockCondition1();
    // A required stage of 5 looks up stage 4. Stage 1 has none before it, so the lookup is
    // skipped.
    if (stage != 1 && !StoryManager::getInstance()->getChapterCompleteDetail(stage - 1)) return false;
    if (LevelManager::getInstance()->getCurrentLevel() < pet->getUnlockCondition2()) return false;
    return PropManager::getInstance()->getOwnedPorpsCount() >= pet->getUnlockCondition3();
}

bool PetManager::reachUnlockCondition(int petId) const {
    const PetUnlockCfg* pet = getPetUnlockData(petId);
    // The row is tested first because meetsRequirements reads through the pointer without a check.
    return pet && meetsRequirements(pet);
}

void PetManager::unlockNewPet(PET pet) {
    {
        engine::UserDefault::Batch batch;
        settings()->setBoolForKey(petKey(KEY_UNLOCK_PET_PRE, pet), true);
        // Only a level of 0 is raised to 1, so unlocking again leaves a pet at level 4 where it
        // was.
        if (getPetLevel(pet) == 0) settings()->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, pet), 1);
        settings()->flush();
    }
    RXAnalysis::getInstance()->sendEvent("Pet_Unlock", std::to_string(static_cast<int>(pet)));
}

void PetManager::getAllUnlockPet(std::vector<int>& ids) const {
    // Ids are appended and the vector is not cleared, so pass an empty one to get just the
    // unlocked pets.
    for (const auto& [petId, record] : _unlocks)
        if (isUnlock(petId)) ids.push_back(petId);
}

int PetManager::getNewUnlockPetId() const {
    // Ends at the first match in the order of _unlocks; 0 stands for no pet.
    for (const auto& [petId, record] : _unlocks)
        if (!isUnlock(petId) && meetsRequirements(record)) return petId;
    return 0;
}

bool PetManager::isNewPetUnlock() const { return getNewUnlockPetId() != 0; }

bool PetManager::isUpgradeMaxLevel(int petId) const {
    const PetUnlockCfg* pet = getPetUnlockData(petId);
    // False for a pet without a table row, so callers test for the row separately.
    return pet && getPetLevel(petId) >= pet->getPetMaxLevel();
}

bool PetManager::canUpgradePet(int petId) const {
    if (!getPetUnlockData(petId) || getPetLevel(petId) == 0 || isUpgradeMaxLevel(petId)) return false;
    const PetUpgradeCfg* next = getPetNextLevelUpgradeData(petId);
    if (!next) {
        engine::log("pet %d: no upgrade row for level %d; it cannot rise", petId, getPetLevel(petId) + 1);
        return false;
    }
    // Having exactly the cost is enough. This only compares; no food is taken here.
    return Food::getInstance()->getFood() >= next->getFood();
}

void PetManager::upgradePet(int petId) {
    if (!getPetUnlockData(petId)) {
        engine::log("pet %d is not in the pet table; no level-up", petId);
        return;
    }
    if (isUpgradeMaxLevel(petId)) return;
    // The new level, the food reset and the mission count reach the file together.
    engine::UserDefault::Batch batch;
    settings()->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, petId), getPetLevel(petId) + 1);
    settings()->flush();
    // Feeding towards the next level starts again from 0.
    settings()->setIntegerForKey(petKey(KEY_PET_COST_FOOD_PRE, petId), 0);
    settings()->flush();
    if (const Condition condition = levelCondition(petId)) MissionManager::getInstance()->finishMission(condition, 1);
}

int PetManager::getPetCostFoodNum(int petId) const {
    return settings()->getIntegerForKey(petKey(KEY_PET_COST_FOOD_PRE, petId), 0);
}

void PetManager::petCostFood(int petId, int n) {
    // Added in 64 bits and kept in the int range, so no amount wraps around.
    const int64_t sum = static_cast<int64_t>(getPetCostFoodNum(petId)) + n;
    // With 2147483640 stored and 10 added, the sum 2147483650 is held at 2147483647.
    const int fed = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
    settings()->setIntegerForKey(petKey(KEY_PET_COST_FOOD_PRE, petId), fed);
    settings()->flush();
}
