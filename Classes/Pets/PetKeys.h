// The stored-settings keys of the pets: one key per pet, the prefix followed
// by the decimal pet id ("key_pet_level_pre_701" is the cat's level).
#pragma once

#include <string>

inline constexpr char KEY_UNLOCK_PET_PRE[] = "key_unlock_pet_pre_";                        // bool
inline constexpr char KEY_PET_LEVEL_PRE[] = "key_pet_level_pre_";                          // int, 0 = locked
inline constexpr char KEY_PET_COST_FOOD_PRE[] = "key_pet_cost_food_pre_";                  // food fed since the last level
inline constexpr char KEY_PET_TRAVEL_START_TIME_PRE[] = "key_pet_travel_start_time_pre_";  // seconds as text, "0" idle
inline constexpr char KEY_PET_TRAVELING_PRE[] = "key_pet_traveling_pre_";                  // bool
inline constexpr char KEY_PET_TRAVEL_WITH_GIFT_PRE[] = "key_pet_travel_with_gift_pre_";    // bool
// The level a travel started at, so feeding during it changes neither its
// length nor its gift; 0 (or absent, in older saves) means the current level.
inline constexpr char KEY_PET_TRAVEL_LEVEL_PRE[] = "key_pet_travel_level_pre_";

inline std::string petKey(const char* prefix, int petId) { return prefix + std::to_string(petId); }
