// One row of the level table "config/user_level_config.csv": a level and the
// experience needed to rise to it from the level below. Created and owned by
// the level manager.
#pragma once

#include "platform/core/Ref.h"

namespace tessoFramework {
class CSVParse;
}

class Level : public engine::Ref {
public:
    // A fresh row (level 1, no experience) in the autorelease pool.
    static Level* create();

    // Reads the "Level" and "upgrade_exp" cells of data row `row` as decimal
    // integers; a cell that is not a number reads 0.
    void initFromParser(tessoFramework::CSVParse* parser, int row);

    int getLevel() const { return _level; }
    int getLevelExp() const { return _upgradeExp; }

private:
    Level() = default;

    int _level = 1;
    int _upgradeExp = 0;
};
