// One versus opponent, a row of "config/pk_config.csv": the player level at
// which it can be drawn, its name and shown level, the style feature both sides
// are judged on, the accessory limit, its four part scores (hair, cloth,
// ornament, shoes) and its outfit. Read once by PKManager.
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/ConfigBase.h"

class PKConfig : public ConfigBase {
public:
    PKConfig() = default;
    ~PKConfig() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getPKNpcId() const { return _id; }
    int getLevel() const { return _level; }
    // The localised name (not its text id).
    std::string getName() const;
    int getVrLevel() const { return _vrLevel; }
    int getOrnamentLimit() const { return _ornamentLimit; }
    int getPKFeature() const { return _feature; }
    std::vector<int> getPKNpcCloth() const { return _outfit; }
    // Always four: hair, cloth, ornament, shoes.
    std::vector<int> getPKNpcScore() const { return _scores; }

private:
    int _id = -1;
    int _level = 0;
    int _name = 0;
    int _vrLevel = 0;
    int _ornamentLimit = 0;
    int _feature = 0;
    std::vector<int> _outfit;
    std::string _animation;
    std::vector<int> _scores;
    int _hairScore = 0;
    int _clothScore = 0;
    int _ornamentScore = 0;
    int _shoesScore = 0;
};
