#include "Pets/PetManager.h"

#include <string>
#include <utility>

#include "platform/storage/UserDefault.h"

namespace {
constexpr char kPetLevelPrefix[] = "key_pet_level_pre_";
}

PetManager* PetManager::getInstance() {
    static PetManager* instance = new PetManager();
    return instance;
}

PetManager::~PetManager() { resetForTesting(); }

PetUpgradeCfg* PetManager::getPetCurLevelUpgradeData(int pet) const {
    auto it = _records.find(pet);
    return it == _records.end() ? nullptr : it->second;
}

void PetManager::setPetCurLevelUpgradeData(int pet, int part, float percent, std::map<int, int> addByFeature) {
    auto* copy = new PetUpgradeCfg(part, percent, std::move(addByFeature));
    auto [it, inserted] = _records.emplace(pet, copy);
    if (!inserted) {
        it->second->release();
        it->second = copy;
    }
}

int PetManager::getPetLevel(int petId) const {
    return engine::UserDefault::getInstance()->getIntegerForKey(kPetLevelPrefix + std::to_string(petId), 0);
}

void PetManager::resetForTesting() {
    _dressPet = 0;
    for (auto& entry : _records) entry.second->release();
    _records.clear();
}
