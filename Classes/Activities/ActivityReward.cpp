/*
 * Reads the four fields of a reward from one row of the parsed table, each by its column name.
 */
#include "Activities/ActivityReward.h"

#include "Items/TableCells.h"

void ActivityReward::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    _id = readInt(parser, row, "id");
    _activityId = readInt(parser, row, "activity_id");
    _convertNumber = readInt(parser, row, "convert_number");
    _convertPropId = readInt(parser, row, "convert_prop_id");
}
