// A design recipe row kind: an item made from up to four materials and a coin
// cost. No table is read into it yet; the prop manager keeps an empty table.
#pragma once

#include "Items/Prop.h"

class DiyProp : public Prop {
public:
    struct Material {
        int itemId = -1;
        int amount = 0;
    };

    DiyProp() = default;
    ~DiyProp() override = default;

    void initFromParser(tessoFramework::CSVParse* table, int row) override;

    int getRecipeId() const { return _recipeId; }
    // Material 0 to 3 ("material1" to "material4").
    Material getMaterial(int index) const { return index >= 0 && index < 4 ? _materials[index] : Material{}; }
    int getCostCoin() const { return _costCoin; }

private:
    int _recipeId = -1;
    Material _materials[4];
    int _costCoin = 0;
};
