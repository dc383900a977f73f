/*
 * Fills one travel record from a table row: plain numbers are read as they are, the travel minutes
 * become whole seconds, and the three reward cells are parsed by PetTravelReward, which keeps
 * amount and chance for later draws.
 */
#include "Pets/PetTravelCfg.h"

#include <cmath>

#include "Items/TableCells.h"
#include "platform/core/Log.h"

namespace {

// Minutes as whole seconds, cut toward zero; a value no 64-bit count of
// seconds holds (or not a number) gives 0.
int64_t secondsOfMinutes(double minutes, int skillId) {
    const double seconds = std::trunc(minutes * 60.0);
    // Written as a negated "less than" so that not-a-number, which fails every comparison, lands
    // here too; casting it to int64_t would be undefined.
    if (!(std::fabs(seconds) < 9.2e18)) {
        engine::log("pet travel row %d: travel_time %g cannot be held in seconds; read as 0", skillId, minutes);
        return 0;
    }
    return static_cast<int64_t>(seconds);
}

}  // namespace

void PetTravelCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _skillId = readInt(parser, row, "pet_skill_id");
    // Needs _skillId already read, since the log names the row by it.
    _travelSeconds = secondsOfMinutes(tablecells::readDecimal(parser, row, "travel_time"), _skillId);
    _gold = readInt(parser, row, "gold");
    _quickDiamond = readInt(parser, row, "quick_diamond");
    _diamond = PetTravelReward::fromCell(readText(parser, row, "diamond"));
    _coin = PetTravelReward::fromCell(readText(parser, row, "coin"));
    _goldCard = PetTravelReward::fromCell(readText(parser, row, "ticket_coin"));
}
