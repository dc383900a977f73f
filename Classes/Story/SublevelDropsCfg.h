// What a stage gives: one row of "config/drop_config.csv", the props that may
// drop for each grade with their chances, a pet food drop, the gold and the
// experience of one play.
//
// Reward cells ("one_reward", "two_reward", "three_reward") hold groups
// "{propId,chance}"; text outside the braces is ignored. "food" holds
// "amount,chance" with a chance of 0 (never) or 1 and above (always).
#pragma once

#include <map>
#include <vector>

#include "Story/DropItem.h"
#include "TessoFramework/ConfigBase.h"
#include "platform/core/Types.h"

using DropList = std::vector<DropItem>;

class SublevelDropsCfg : public ConfigBase {
public:
    SublevelDropsCfg() = default;
    ~SublevelDropsCfg() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    // The drop id, the key of the row; -1 before a row is read.
    int getId() const { return _id; }
    int getDropGold() const { return _gold; }
    int getDropExp() const { return _exp; }
    // (amount, chance).
    engine::Vec2 getDropsFoodList() const { return _food; }

    // Every prop the stage can give, once each by ascending id, with the data
    // of its first appearance (grade 1 before 2 before 3): for showing.
    DropList getDropsList() const;
    // The list of grade 1, 2 or 3 in cell order; empty for any other grade.
    DropList getDropsList(int grade) const;
    // Grades 1, 2 and 3 one after the other.
    const DropList& getAllDrops() const { return _all; }

private:
    void readRewards(tessoFramework::CSVParse* parser, int row, const char* column, int grade);

    int _id = -1;
    int _gold = 0;
    int _exp = 0;
    DropList _all;
    std::map<int, DropItem> _byProp;
    DropList _byGrade[3];
    engine::Vec2 _food;
};
