/*
 * Keeps the sign-in table in memory as a map from day id to row, filled by loadDaily and read by
 * getDailyData.
 */
#include "Welfare/DailyManager.h"

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"

void DailyManager::loadDaily() {
    _days.clear();
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(kTable, false);
    if (!table) {
        engine::log("DailyManager: no sign-in days loaded from %s", kTable);
        return;
    }
    // Row 0 holds the column names.
    for (unsigned row = 1; row < table->getRows(); ++row) {
        auto* day = new Daily();
        day->initFromParser(table, static_cast<int>(row));
        _days.insert(day->getId(), day);
        // The map holds its own reference, so this drops the one from new.
        day->release();
    }
}

Daily* DailyManager::getDailyData(int id) const {
    Daily* day = _days.at(id);
    if (!day) engine::log("cannot find daily config with id = %d", id);
    return day;
}
