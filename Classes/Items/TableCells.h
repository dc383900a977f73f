// Cell readers shared by the item, suit, recipe and pet rows: integers by the
// config-record rule, decimals the way strtod reads them, and list cells cut
// at commas (trimmed, empty pieces kept).
#pragma once

#include <string>
#include <vector>

namespace tessoFramework {
class CSVParse;
}

namespace tablecells {

// The cell as an integer; empty or missing: 0.
int readInt(tessoFramework::CSVParse* table, int row, const char* column);
// The text as strtod reads it: leading blanks skipped, the longest decimal
// prefix; 0 when there is none.
double toDecimal(const std::string& text);
// The cell as a decimal; empty or missing: 0.
double readDecimal(tessoFramework::CSVParse* table, int row, const char* column);
// The cell as text; missing: empty.
std::string readText(tessoFramework::CSVParse* table, int row, const char* column);
// The pieces of a cell cut at ","; an empty cell gives one empty piece.
std::vector<std::string> pieces(const std::string& cell);
// pieces() with each piece read as an integer (empty piece 0).
std::vector<int> intPieces(const std::string& cell);

}  // namespace tablecells
