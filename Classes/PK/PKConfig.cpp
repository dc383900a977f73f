/*
 * Fills an opponent from one table row, cell by cell under the column's name, and keeps its name
 * as a text id that is looked up anew on each getName() call.
 */
#include "PK/PKConfig.h"

#include "Items/TableCells.h"
#include "TessoFramework/Localization.h"

void PKConfig::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    ConfigBase::initFromParser(parser, row);
    _id = readInt(parser, row, "id");
    _name = readInt(parser, row, "name");
    _vrLevel = readInt(parser, row, "pk_vr_level");
    _ornamentLimit = readInt(parser, row, "ornament_limit");
    _animation = tablecells::readText(parser, row, "pk_ani");
    _level = readInt(parser, row, "level");
    _feature = readInt(parser, row, "feature");
    _hairScore = readInt(parser, row, "score_hair");
    _clothScore = readInt(parser, row, "score_cloth");
    _ornamentScore = readInt(parser, row, "score_ornament");
    _shoesScore = readInt(parser, row, "score_shoes");
    // Built after the four reads because it copies their values, in the order getPKNpcScore()
    // promises.
    _scores = {_hairScore, _clothScore, _ornamentScore, _shoesScore};
    // An empty cell is no outfit, not one item 0.
    const std::string outfit = tablecells::readText(parser, row, "equipment");
    // On an empty cell the outfit stays as it was, which is an empty list for a new record.
    if (!outfit.empty()) _outfit = tablecells::intPieces(outfit);
}

std::string PKConfig::getName() const {
    return tessoFramework::Localization::getInstance()->getString(_name);
}
