/*
 * Turns one act row into its ids and a story line object, of which it holds one reference until it
 * is destroyed or read again.
 */
#include "Story/BehaviorGroupCfg.h"

#include "Items/TableCells.h"

BehaviorGroupCfg::~BehaviorGroupCfg() {
    if (_data) _data->release();
}

void BehaviorGroupCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _id = readInt(parser, row, "id");
    _chapter = readInt(parser, row, "chapter");
    auto* data = new BehaviorStructure(
        static_cast<BehaviorStructure::BehaviorType>(readInt(parser, row, "display_type")), _chapter,
        readInt(parser, row, "character"), readText(parser, row, "bg_id"), readText(parser, row, "bg_ani"),
        readText(parser, row, "character_ani"), readInt(parser, row, "conversation_id"),
        static_cast<BehaviorStructure::Location>(readInt(parser, row, "location")),
        static_cast<BehaviorStructure::SynopsisType>(readInt(parser, row, "synopsis_type")));
    // A second read replaces the line, so the old one is released here; anyone still using it
    // needs a reference of their own.
    if (_data) _data->release();
    _data = data;
}
