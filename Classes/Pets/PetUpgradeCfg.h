// The bonus of one pet at one level, a row of "config/pet_upgrade_config.csv":
// the clothing part whose score the bonus multiplies, the bonus fraction, the
// score the pet adds to every worn item per style feature, and the food the
// level costs. The appraisal and versus scoring read the dressing pet's
// record at its current level; the feeding screens read the food.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TessoFramework/ConfigBase.h"

class PetUpgradeCfg : public ConfigBase {
public:
    PetUpgradeCfg() = default;
    ~PetUpgradeCfg() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    // Pet id × 1000 + level; the key of the row.
    int getPetSkillId() const { return _skillId; }
    int getPetSkillLevel() const { return _level; }
    // Style feature -> score added to each worn item (a copy); the first score
    // of a feature listed twice counts.
    std::map<int, int> getSkillAddMap() const { return _addByFeature; }
    // Clothing part 1 to 4 (hair and make-up, clothing, accessories, shoes and socks).
    int getSkillAddPart() const { return _part; }
    // 0.1 multiplies the part's score by 1.1.
    float getPercent() const { return _percent; }
    // Food needed to rise from the level before to this one.
    int getFood() const { return _food; }
    // The feature ids in the order of the cell, repeats kept (a copy).
    std::vector<int> getAllFeature() const { return _features; }
    // The bonus part's name; "" for a part other than 1 to 4.
    std::string getPartCnName() const;

private:
    int _skillId = 0;
    int _level = 0;
    std::map<int, int> _addByFeature;
    int _part = 0;
    float _percent = 0.0f;
    int _food = 0;
    std::vector<int> _features;
};
