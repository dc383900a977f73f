/*
 * Answers questions about pets from three maps filled from the CSV tables: unlock rows by pet id,
 * upgrade and travel rows by a key made of pet and level. The lookups for the current, next and
 * previous level ask getPetLevel each time, so they follow a level change at once, while a pointer
 * fetched earlier still shows the old level. The records stay the manager's own, and a missing row
 * is answered with null.
 */
#include "Pets/PetManager.h"

#include "Items/RecordTable.h"

namespace {

const char kUnlockTable[] = "config/pet_unlock_config.csv";
const char kUpgradeTable[] = "config/pet_upgrade_config.csv";
const char kTravelTable[] = "config/pet_travel_config.csv";

template <class Record>
Record* find(const std::map<int, Record*>& table, int key) {
    // Looks up without inserting; operator[] would add a null record for each unknown key.
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

// The instance is never deleted, so it can still be asked while other static objects are being
// destroyed.
PetManager* PetManager::getInstance() {
    static PetManager* instance = new PetManager();
    return instance;
}

PetManager::PetManager() { loadTables(); }

PetManager::~PetManager() {
    releaseRecords(_unlocks);
    releaseRecords(_upgrades);
    releaseRecords(_travels);
}

// The getter passed with each table supplies its map key. For upgrades and travels that id has to
// equal petSkillKey(pet, level), or upgradeAt and travelAt find nothing.
void PetManager::loadTables() {
    loadRecords(kUnlockTable, _unlocks, &PetUnlockCfg::getPetId);
    loadRecords(kUpgradeTable, _upgrades, &PetUpgradeCfg::getPetSkillId);
    loadRecords(kTravelTable, _travels, &PetTravelCfg::getPetSkillId);
}

void PetManager::resetForTesting() {
    _dressPet = 0;
    loadTables();
}

PetUpgradeCfg* PetManager::upgradeAt(int petId, int level) const { return find(_upgrades, petSkillKey(petId, level)); }

PetTravelCfg* PetManager::travelAt(int petId, int level) const { return find(_travels, petSkillKey(petId, level)); }

PetUnlockCfg* PetManager::getPetUnlockData(int petId) const { return find(_unlocks, petId); }

PetUpgradeCfg* PetManager::getPetCurLevelUpgradeData(int petId) const {
    const int level = getPetLevel(petId);
    return level > 0 ? upgradeAt(petId, level) : nullptr;
}

// With a top level of 10, level 0 gives row 1, level 4 gives row 5, and levels 10 and 12 both give
// row 10. A non-null answer therefore does not mean there is a level left to gain.
PetUpgradeCfg* PetManager::getPetNextLevelUpgradeData(int petId) const {
    const PetUnlockCfg* pet = getPetUnlockData(petId);
    if (!pet) return nullptr;
    const int level = getPetLevel(petId);
    // A stored level at or above the top counts as the top.
    return upgradeAt(petId, level >= pet->getPetMaxLevel() ? pet->getPetMaxLevel() : level + 1);
}

PetUpgradeCfg* PetManager::getPetBeforLevelUpgradeData(int petId) const {
    const int level = getPetLevel(petId);
    return level > 1 ? upgradeAt(petId, level - 1) : nullptr;
}

// No check for level 0 here: a locked pet gets null only because the table has no row under that
// key.
PetTravelCfg* PetManager::getPetCurTravelData(int petId) const { return travelAt(petId, getPetLevel(petId)); }

PetTravelCfg* PetManager::getPetTravelingData(int petId) const { return travelAt(petId, travelLevel(petId)); }

std::vector<SORT> PetManager::getPetCurLevelAddSORT(int petId) const {
    const PetUpgradeCfg* record = getPetCurLevelUpgradeData(petId);
    // A missing record counts as part 0 and ends in the empty default. The numbers 1 to 4 are the
    // ones the feeding tab's partName labels.
    switch (record ? record->getSkillAddPart() : 0) {
        case 1: return {SORT_HAIR, SORT_MAKEUP};
        case 2: return {SORT_DRESS, SORT_TOP, SORT_BOTTOMS, SORT_COAT};
        case 3: return {SORT_HEADWEAR, SORT_EARRINGS, SORT_NECKLACE, SORT_BAG, SORT_BRACELET};
        case 4: return {SORT_SHOES, SORT_SOCKS};
        default: return {};
    }
}

std::string PetManager::getPetCnName(int petId) {
    switch (petId) {
        case PET_CAT: return "阿布";
        case PET_RABBIT: return "雪球";
        case PET_DOG: return "柴柴";
        case PET_PANDA: return "小团子";
        default: return std::string();
    }
}

std::string PetManager::getPetEnName(int petId) {
    switch (petId) {
        case PET_CAT: return "cat";
        case PET_RABBIT: return "rabbit";
        case PET_DOG: return "dog";
        case PET_PANDA: return "panda";
        default: return std::string();
    }
}
