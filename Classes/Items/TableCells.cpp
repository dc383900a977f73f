/*
 * Reads table cells by row and column name as text, integers, decimals or comma-separated lists.
 * The decimal reader goes through readText and intPieces through pieces, so the conversion rules
 * stay in one place each.
 */
#include "Items/TableCells.h"

#include <cstdlib>

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"
#include "TessoFramework/Util/GameUtils.h"

namespace tablecells {

int readInt(tessoFramework::CSVParse* table, int row, const char* column) {
    // Tested before the cast, which would turn row -1 into a huge unsigned row number.
    if (!table || row < 0) return 0;
    return ConfigBase::stringToInt(table->getDatas(static_cast<unsigned>(row), column));
}

double toDecimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

double readDecimal(tessoFramework::CSVParse* table, int row, const char* column) {
    return toDecimal(readText(table, row, column));
}

std::string readText(tessoFramework::CSVParse* table, int row, const char* column) {
    if (!table || row < 0) return std::string();
    return table->getDatas(static_cast<unsigned>(row), column);
}

std::vector<std::string> pieces(const std::string& cell) {
    // split gets a local copy, so the caller's cell stays as it is whatever split does with its
    // argument.
    std::string text = cell;
    return GameUtils::split(text, ",");
}

std::vector<int> intPieces(const std::string& cell) {
    std::vector<int> numbers;
    for (const std::string& piece : pieces(cell)) numbers.push_back(ConfigBase::stringToInt(piece));
    return numbers;
}

}  // namespace tablecells
