/*
 * Joins id and padded level as text: 701 and 5 give 701005.
 */
#include "Pets/PetTypes.h"

#include <string>

#include "TessoFramework/ConfigBase.h"

int petSkillKey(int petId, int level) {
    const std::string text = std::to_string(petId) + (level < 10 ? "00" : "0") + std::to_string(level);
    return ConfigBase::stringToInt(text);
}
