// The four pets and the level key that the upgrade and travel tables are
// keyed by. Shared by the pet records, the pet manager and its screens.
#pragma once

#include <cstdint>

enum PET : int32_t {
    PET_CAT = 701,
    PET_RABBIT = 702,
    PET_DOG = 703,  // the novice guide's pet
    PET_PANDA = 704,
};

// The key of a pet's row at a level: the decimal pet id, "00" below level 10
// and "0" otherwise, the decimal level, read back as a number; pet × 1000 +
// level for levels 0 to 99. A key that does not fit reads as 0 (no row).
int petSkillKey(int petId, int level);
