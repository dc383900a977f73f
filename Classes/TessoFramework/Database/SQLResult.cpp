/*
 * The constructor splits a result table into names and rows once, and look-ups then scan only the
 * names.
 */
#include "TessoFramework/Database/SQLResult.h"

#include "platform/core/Log.h"

SQLResult::SQLResult(DBTable& table) {
    if (table.empty()) {
        engine::log("SQLResult: the result table has no header row");
        return;
    }
    columnNames = std::move(table.front());
    table.erase(table.begin());
    // Copied, not moved, so the caller's table still holds its data rows afterwards.
    data = table;
}

int SQLResult::getCloumnIndex(const std::string& name) const {
    if (columnNames.empty()) return -1;
    for (size_t i = 0; i < columnNames.size(); ++i) {
        if (columnNames[i] == name) return static_cast<int>(i);
    }
    engine::printOut("'SQLResult::getCloumnIndex' can't find clounm by '%s'", name.c_str());
    return -1;
}
