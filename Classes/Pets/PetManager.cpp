#include "Pets/PetManager.h"

#include <string>

#include "platform/storage/UserDefault.h"

namespace {
constexpr char kPetLevelPrefix[] = "key_pet_level_pre_";
}

PetManager* PetManager::getInstance() {
    static PetManager* instance = new PetManager();
    return instance;
}

int PetManager::getPetLevel(int petId) const {
    return engine::UserDefault::getInstance()->getIntegerForKey(kPetLevelPrefix + std::to_string(petId), 0);
}
