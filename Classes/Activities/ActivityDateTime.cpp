#include "Activities/ActivityDateTime.h"

#include <cstdint>
#include <vector>

#include "TessoFramework/ConfigBase.h"
#include "TessoFramework/Util/GameUtils.h"

namespace {

// At least one piece: "a/b" gives a and b, "a" gives a.
std::vector<std::string> splitAt(std::string text, const char* separator) { return GameUtils::split(text, separator); }

// The first three pieces of `text` cut at `separator` into the fields; pieces
// beyond the third are ignored, missing ones leave their field at 0. False
// when a piece is missing.
bool readThree(const std::string& text, const char* separator, int32_t* a, int32_t* b, int32_t* c) {
    const std::vector<std::string> pieces = splitAt(text, separator);
    int32_t* fields[] = {a, b, c};
    for (size_t i = 0; i < 3 && i < pieces.size(); ++i) *fields[i] = ConfigBase::stringToInt(pieces[i]);
    return pieces.size() >= 3;
}

}  // namespace

bool readActivityDateTime(const std::string& cell, GXHelper::kDate* date) {
    *date = GXHelper::kDate();
    if (cell.size() <= 1) return true;
    const std::vector<std::string> halves = splitAt(cell, "/");
    const bool dateWhole = readThree(halves[0], "-", &date->year, &date->month, &date->day);
    const bool timeWhole = halves.size() > 1 && readThree(halves[1], ":", &date->hour, &date->minute, &date->second);
    return dateWhole && timeWhole;
}
