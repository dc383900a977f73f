// One pet as "config/pet_unlock_config.csv" describes it: its price, the
// three requirements that open it for purchase, its top level and its texts.
// The pet manager keeps one per pet; the pet screens read it through it.
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/ConfigBase.h"

class PetUnlockCfg : public ConfigBase {
public:
    PetUnlockCfg() = default;
    ~PetUnlockCfg() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    // The pet (PET); the key of the row.
    int getPetId() const { return _petId; }
    std::string getPetName() const { return _name; }
    // Introduction lines, texts already looked up; the travel tab shows three.
    std::vector<std::string> getPetIntro() const { return _intro; }
    int getPetMaxLevel() const { return _maxLevel; }
    // The stage that must be open (the stage before it cleared); 1 always is.
    int getUnlockCondition1() const { return _stageLimit; }
    // The lowest player level.
    int getUnlockCondition2() const { return _levelLimit; }
    // The lowest number of distinct owned clothes.
    int getUnlockCondition3() const { return _clothLimit; }
    // 1 or more makes the pet a diamond purchase; otherwise it costs gold.
    int getCostDiamond() const { return _costDiamond; }
    int getCostGold() const { return _costGold; }
    // What the pet says while resting in the pet house.
    std::vector<std::string> getPetRestSpeak() const { return _speak; }

private:
    int _petId = 0;
    std::string _name;
    std::vector<std::string> _intro;
    int _maxLevel = 0;
    int _stageLimit = 0;
    int _levelLimit = 0;
    int _clothLimit = 0;
    int _costDiamond = 0;
    int _costGold = 0;
    std::vector<std::string> _speak;
};
