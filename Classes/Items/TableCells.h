// Cell readers shared by the item, suit and recipe rows: integers by the
// config-record rule and list cells cut at commas (trimmed, empty pieces kept).
#pragma once

#include <string>
#include <vector>

namespace tessoFramework {
class CSVParse;
}

namespace tablecells {

// The cell as an integer; empty or missing: 0.
int readInt(tessoFramework::CSVParse* table, int row, const char* column);
// The cell as text; missing: empty.
std::string readText(tessoFramework::CSVParse* table, int row, const char* column);
// The pieces of a cell cut at ","; an empty cell gives one empty piece.
std::vector<std::string> pieces(const std::string& cell);
// pieces() with each piece read as an integer (empty piece 0).
std::vector<int> intPieces(const std::string& cell);

}  // namespace tablecells
