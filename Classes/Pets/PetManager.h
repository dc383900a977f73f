// The pets as the appraisal and the missions reach them: the pet chosen to
// count in the current dressing, its bonus record at its current level, and a
// pet's stored level. A stand-in until the pet house and its tables land: no
// pet is chosen unless one is set, and a pet has a bonus record only once one
// is set for it.
#pragma once

#include <map>

#include "Pets/PetUpgradeCfg.h"

class PetManager {
public:
    // Created on first use, kept for the life of the process.
    static PetManager* getInstance();

    // The pet counted in the current dressing, 0 for none. The choice stays
    // for every later appraisal until another pet is set.
    int getDressCalculatePet() const { return _dressPet; }
    void setDressCalculatePet(int pet) { _dressPet = pet; }

    // The pet's bonus record at its current level; null when it has none.
    PetUpgradeCfg* getPetCurLevelUpgradeData(int pet) const;
    // Gives the pet its current bonus record: part, fraction, added scores.
    void setPetCurLevelUpgradeData(int pet, int part, float percent, std::map<int, int> addByFeature);

    // The level stored under "key_pet_level_pre_" + id; 0 for a pet never unlocked.
    int getPetLevel(int petId) const;

    // No pet chosen, no records. Tests only.
    void resetForTesting();

private:
    PetManager() = default;
    ~PetManager();

    int _dressPet = 0;
    std::map<int, PetUpgradeCfg*> _records;
};
