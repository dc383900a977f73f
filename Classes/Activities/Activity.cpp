/*
 * Fills one activity row from a parsed table, cell by cell and by column name. The cells come in
 * as text or int through the tablecells helpers; the window is read twice, as 64-bit seconds for
 * comparing and as calendar records for display. Nothing here checks that the two forms agree.
 */
#include "Activities/Activity.h"

#include "Activities/ActivityDateTime.h"
#include "Items/TableCells.h"
#include "platform/core/Log.h"
#include "platform/files/Value.h"

namespace {

// Seconds columns are 64-bit so windows past January 2038 stay whole.
int64_t readInt64(tessoFramework::CSVParse* parser, int row, const char* column) {
    return engine::Value(tablecells::readText(parser, row, column)).asInt64();
}

}  // namespace

void Activity::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    // The id is read before the dates because readDateTime names the row by it in its log line.
    _id = readInt(parser, row, "id");
    _activityId = readInt(parser, row, "activity_id");
    _type = readInt(parser, row, "activity_type");
    _todayMaxTime = readInt(parser, row, "activity_today_max_time");
    _rewardNumber = readInt(parser, row, "reward_number");
    _startSecond = readInt64(parser, row, "activity_start_time_sec");
    _endSecond = readInt64(parser, row, "activity_end_time_sec");
    _description = readText(parser, row, "activity_des");
    _name = readText(parser, row, "activity_name");
    _nameSpace = readText(parser, row, "activity_name_space");
    _popCsbFile = readText(parser, row, "activity_pop_csb");
    _csbFile = readText(parser, row, "activity_csb");
    _timeDescription = readText(parser, row, "activity_time_des");
    readDateTime(parser, row, "activity_start_time", &_start);
    readDateTime(parser, row, "activity_end_time", &_end);
}

void Activity::readDateTime(tessoFramework::CSVParse* parser, int row, const char* column, GXHelper::kDate* date) {
    const std::string cell = tablecells::readText(parser, row, column);
    // The date is filled even when this logs: "2019-02-01" alone gives that day at 00:00:00 and
    // the row stays in use.
    if (!readActivityDateTime(cell, date))
        engine::log("Activity %d: %s \"%s\" is not year-month-day/hour:minute:second; missing parts read 0", _id,
                    column, cell.c_str());
}
