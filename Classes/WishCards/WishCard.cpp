/*
 * Fills a card from the named cells of one table row, after the base class has read that same row.
 */
#include "WishCards/WishCard.h"

#include "Items/TableCells.h"

void WishCard::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    ConfigBase::initFromParser(parser, row);
    _id = readInt(parser, row, "id");
    _propId = readInt(parser, row, "prop_id");
    _suitId = readInt(parser, row, "suit_id");
    _way = static_cast<CardWay>(readInt(parser, row, "kind"));
}
