#include "Items/MakeSuit.h"

#include <string>
#include <vector>

#include "Items/TableCells.h"

void MakeSuit::initFromParser(tessoFramework::CSVParse* table, int row) {
    _id = tablecells::readInt(table, row, "id");
    _gold = tablecells::readInt(table, row, "gold");
    _diamond = tablecells::readInt(table, row, "diamond");
    for (const char* column : {"clothe_1", "clothe_2", "clothe_3"}) {
        // Only an "itemId,amount" cell names a material; the first amount of an item stays.
        const std::vector<int> pair = tablecells::intPieces(tablecells::readText(table, row, column));
        if (pair.size() == 2 && _materials.emplace(pair[0], pair[1]).second) _ordered.emplace_back(pair[0], pair[1]);
    }
}
