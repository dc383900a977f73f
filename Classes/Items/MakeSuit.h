// A design recipe of the design centre, one row of
// "config/make_suit_config.csv": the materials it uses and its costs.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "TessoFramework/ConfigBase.h"

class MakeSuit : public ConfigBase {
public:
    MakeSuit() = default;
    ~MakeSuit() override = default;

    void initFromParser(tessoFramework::CSVParse* table, int row) override;

    int getId() const { return _id; }
    // Material item id -> amount used.
    std::unordered_map<int, int> getMakeSuitPartMap() const { return _materials; }
    // The same (item id, amount) pairs in column order ("clothe_1" first): the
    // fixed order screens number them in.
    const std::vector<std::pair<int, int>>& getMaterials() const { return _ordered; }
    int getMakeSuitPartGold() const { return _gold; }
    int getMakeSuitPartDiamond() const { return _diamond; }

private:
    int _id = -1;
    std::unordered_map<int, int> _materials;
    std::vector<std::pair<int, int>> _ordered;
    int _gold = 0;
    int _diamond = 0;
};
