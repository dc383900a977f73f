/*
 * Maps a record's column names to indexes in the table resolved last, then reads cells through
 * them. resolve has to run before text or integer whenever the table changes, since both trust the
 * stored indexes.
 */
#include "TessoFramework/TableColumns.h"

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"
#include "platform/core/Log.h"

namespace tessoFramework {

// Only the pointers are kept, so the names must outlive this object, as string literals do.
TableColumns::TableColumns(std::initializer_list<const char*> names)
    : _names(names), _indexes(names.size(), CSVParse::kNoColumn) {}

void TableColumns::resolve(const CSVParse* table) {
    if (!table) {
        _indexes.assign(_names.size(), CSVParse::kNoColumn);
        _serial = 0;
        return;
    }
    // Same serial, same load: the indexes still hold and missing columns are not logged again.
    if (table->getSerial() == _serial) return;
    _serial = table->getSerial();
    for (size_t i = 0; i < _names.size(); ++i) {
        _indexes[i] = table->findColsData(0, _names[i]);
        if (_indexes[i] == CSVParse::kNoColumn)
            engine::log("CSVParse: table %s has no column \"%s\"; its cells read as empty", table->getPath().c_str(),
                        _names[i]);
    }
}

std::string_view TableColumns::text(const CSVParse* table, int row, size_t column) const {
    // Row is checked before the cast, which would turn -1 into a huge row number.
    if (!table || row < 0 || column >= _indexes.size()) return {};
    return table->getData(static_cast<unsigned>(row), _indexes[column]);
}

int TableColumns::integer(const CSVParse* table, int row, size_t column) const {
    return ConfigBase::stringToInt(text(table, row, column));
}

}  // namespace tessoFramework
