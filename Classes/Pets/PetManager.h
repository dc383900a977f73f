// The owner of the pets' tables and of the player's pet state: which pets are
// unlocked, their levels and the food fed toward the next one, their travels
// and waiting gifts (all in stored settings, PetKeys.h), and the pet chosen
// to count in the current dressing (memory only). The pet screens, the
// appraisal, versus scoring, the missions and the hub ask it.
//
// Travels run on the wall clock: a travel is its stored start second, and
// what is left of it is worked out whenever asked, so it goes on while the
// game is closed. The first question after it runs out ends it and sets its
// gift waiting. An elapsed time below 0 (the clock set back) counts as 0.
// Engine thread only. Files: PetManager.cpp (records, names, dressing pet),
// PetProgress.cpp (unlocks and levels), PetTravels.cpp (travels and gifts).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Items/PropTypes.h"
#include "Pets/PetTravelCfg.h"
#include "Pets/PetTravelGift.h"
#include "Pets/PetTypes.h"
#include "Pets/PetUnlockCfg.h"
#include "Pets/PetUpgradeCfg.h"
#include "platform/core/Ref.h"

class PetManager : public engine::Ref {
public:
    // Created on first use with no dressing pet, loading the unlock, upgrade
    // and travel tables in that order; never destroyed.
    static PetManager* getInstance();

    // --- records (null when the table has none)
    PetUnlockCfg* getPetUnlockData(int petId) const;
    // At the stored level; always null for a pet never unlocked.
    PetUpgradeCfg* getPetCurLevelUpgradeData(int petId) const;
    // At min(level + 1, top level): the top level's own record at the top.
    PetUpgradeCfg* getPetNextLevelUpgradeData(int petId) const;
    // At level − 1; null at level 1 and below.
    PetUpgradeCfg* getPetBeforLevelUpgradeData(int petId) const;
    // The travel at the stored level: what the next travel would be.
    PetTravelCfg* getPetCurTravelData(int petId) const;
    // The travel under way or whose gift waits: at the level it started at.
    PetTravelCfg* getPetTravelingData(int petId) const;

    // --- unlocks and levels (PetProgress.cpp)
    bool isUnlock(int petId) const;
    // 0 for a pet never unlocked.
    int getPetLevel(int petId) const;
    // The stage, player-level and clothes requirements all hold; false for a
    // pet without an unlock record.
    bool reachUnlockCondition(int petId) const;
    // Sets the flag (level 1 if it was 0) and sends "Pet_Unlock"; the caller
    // has checked the requirements and taken the price.
    void unlockNewPet(PET pet);
    // Appends the unlocked pets in ascending id.
    void getAllUnlockPet(std::vector<int>& ids) const;
    // Some locked pet meets its requirements; getNewUnlockPetId names the
    // lowest such id, 0 for none.
    bool isNewPetUnlock() const;
    int getNewUnlockPetId() const;
    bool isUpgradeMaxLevel(int petId) const;
    // Unlocked, below the top, the next row exists and the food balance covers it.
    bool canUpgradePet(int petId) const;
    // One level up with the food fed back to 0, and the pet's level mission
    // reported, in one commit; nothing at the top level.
    void upgradePet(int petId);
    int getPetCostFoodNum(int petId) const;
    // Adds to the food fed toward the next level; the food balance is the caller's.
    void petCostFood(int petId, int n);

    // --- the dressing pet, whose bonus the appraisal and versus scoring count
    int getDressCalculatePet() const { return _dressPet; }
    void setDressCalculatePet(int petId) { _dressPet = petId; }
    // The clothing kinds of the current record's bonus part; empty without one.
    std::vector<SORT> getPetCurLevelAddSORT(int petId) const;

    // --- travels (PetTravels.cpp)
    // Starts a travel now at the current level; the caller checks that the
    // pet is unlocked, idle and has no gift waiting.
    void startTravel(int petId);
    // Ends a running travel and sets its gift waiting; nothing otherwise.
    void endTravel(int petId);
    bool isPetStartTravel(int petId) const;
    // Whole seconds since the start, 0 when the clock stands before it.
    int64_t getPetAlreadyTravelTime(int petId) const;
    // Seconds left; below 1 the travel ends first. May be 0 or negative.
    int64_t getPetComeBackNeedTime(int petId);
    bool isPetEndTravel(int petId);
    // Travelling with time left (ending a travel that ran out).
    bool isPetTraveling(int petId);
    bool canQuickEndTravel(int petId);
    // ceil(left / length × recall price): what a recall costs now.
    int quickEndTravelNeedDiamond(int petId);
    // Pays the recall price and ends the travel, in one commit, when at least
    // 1 s is left and the diamonds suffice.
    void quickEndTravel(int petId);
    bool travelComebackWithGift(int petId) const;
    // Marks the gift collected.
    void setGetTravelGift(int petId);
    // Marks the gift collected and answers it: the row's gold, with its
    // diamonds and coins drawn now; nothing when no gift waits. The caller
    // shows and grants it in the same UserDefault::Batch.
    PetTravelGift takeTravelGift(int petId);

    // --- names ("" for an id other than the four pets)
    static std::string getPetCnName(int petId);
    static std::string getPetEnName(int petId);

    // A fresh start of the process: no dressing pet, tables read again from
    // the resources in force. Tests only.
    void resetForTesting();

private:
    PetManager();
    ~PetManager() override;
    void loadTables();
    PetUpgradeCfg* upgradeAt(int petId, int level) const;
    PetTravelCfg* travelAt(int petId, int level) const;
    // The level whose travel row a running (or just ended) travel uses.
    int travelLevel(int petId) const;
    bool meetsRequirements(const PetUnlockCfg* pet) const;

    std::map<int, PetUnlockCfg*> _unlocks;
    std::map<int, PetUpgradeCfg*> _upgrades;
    std::map<int, PetTravelCfg*> _travels;
    int _dressPet = 0;
};
