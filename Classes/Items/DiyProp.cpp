/*
 * Fills a recipe from one table row: the base fields first, then the recipe id, the coin cost and
 * up to four "id,amount" materials, each kept at its column's index.
 */
#include "Items/DiyProp.h"

#include <string>

#include "Items/TableCells.h"
#include "TessoFramework/ConfigBase.h"

void DiyProp::initFromParser(tessoFramework::CSVParse* table, int row) {
    Prop::initFromParser(table, row);
    _recipeId = tablecells::readInt(table, row, "id");
    _costCoin = tablecells::readInt(table, row, "cost_coin");
    static const char* const kColumns[4] = {"material1", "material2", "material3", "material4"};
    for (int i = 0; i < 4; ++i) {
        const std::string cell = tablecells::readText(table, row, kColumns[i]);
        // A cell of at most one character cannot hold a pair, so the slot stays at item -1, amount
        // 0.
        if (cell.size() <= 1) continue;
        const std::vector<std::string> parts = tablecells::pieces(cell);
        // A cell without an "id,amount" pair keeps the empty material.
        if (parts.size() < 2) continue;
        _materials[i] = {ConfigBase::stringToInt(parts[0]), ConfigBase::stringToInt(parts[1])};
    }
}
