/*
 * Fills the stage's demands from one table row, column by column.
 */
#include "Story/AppraiseCfg.h"

#include "Items/TableCells.h"

void AppraiseCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    _stageId = readInt(parser, row, "chapter_id");
    _appraiseId = readInt(parser, row, "appraise_id");
    _feature = readInt(parser, row, "feature");
    _difficulty = readInt(parser, row, "difficulty");
    _oneStar = readInt(parser, row, "one_star");
    _twoStar = readInt(parser, row, "two_star");
    _threeStar = readInt(parser, row, "three_star");
    // The cell holds just the part after the folder: "a.png" becomes "bg/a.png".
    _background = std::string(APPRAISE_BG_FOLDER) + tablecells::readText(parser, row, "background");
    _shareWords = readInt(parser, row, "sharewords");
}
