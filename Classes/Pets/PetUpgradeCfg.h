// The bonus of one pet at one level, as the appraisal reads it: the clothing
// part whose score the bonus multiplies, the bonus fraction, and the score the
// pet adds to every worn item per style feature. Until the pet tables exist
// the values are set directly.
#pragma once

#include <map>
#include <utility>

#include "TessoFramework/ConfigBase.h"

class PetUpgradeCfg : public ConfigBase {
public:
    PetUpgradeCfg() = default;
    PetUpgradeCfg(int part, float percent, std::map<int, int> addByFeature)
        : _part(part), _percent(percent), _addByFeature(std::move(addByFeature)) {}

    // Clothing part 1 to 4.
    int getSkillAddPart() const { return _part; }
    // 0.1 multiplies the part's score by 1.1.
    float getPercent() const { return _percent; }
    // Style feature -> score added to each worn item (a copy).
    std::map<int, int> getSkillAddMap() const { return _addByFeature; }

private:
    int _part = 0;
    float _percent = 0.0f;
    std::map<int, int> _addByFeature;
};
