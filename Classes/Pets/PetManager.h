// The pet manager as the missions reach it: a pet's level, read from the
// stored settings. Unlocking, feeding, upgrading and travels come with the pets.
#pragma once

class PetManager {
public:
    // Created on first use, kept for the life of the process.
    static PetManager* getInstance();

    // The level stored under "key_pet_level_pre_" + id; 0 for a pet never unlocked.
    int getPetLevel(int petId) const;

private:
    PetManager() = default;
};
