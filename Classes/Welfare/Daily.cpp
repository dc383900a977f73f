/*
 * Reads one row of the sign-in table into a day's amounts and per-cycle lists, splitting each list
 * cell at its commas.
 */
#include "Welfare/Daily.h"

#include <string>

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/Util/GameUtils.h"
#include "platform/core/Log.h"

namespace {

std::vector<int> listOf(tessoFramework::CSVParse* parser, int row, const char* column, int id) {
    std::string text = parser->getDatas(static_cast<unsigned>(row), column);
    std::vector<int> out;
    // A single character is no list, so "7" gives none while "12" gives one entry. An empty cell
    // is passed over silently; the short one is logged.
    if (text.size() <= 1) {
        if (!text.empty())
            engine::log("Daily: day %d's \"%s\" cell \"%s\" is too short for a list; read as none", id, column,
                        text.c_str());
        return out;
    }
    for (const std::string& piece : GameUtils::split(text, ",")) out.push_back(ConfigBase::stringToInt(piece));
    return out;
}

}  // namespace

void Daily::initFromParser(tessoFramework::CSVParse* parser, int row) {
    const auto cell = [&](const char* column) {
        return stringToInt(parser->getDatas(static_cast<unsigned>(row), column));
    };
    // Read first, since the list cells below name the day in their log lines.
    _id = cell("id");
    _gold = cell("gold");
    _diamond = cell("diamond");
    _power = cell("power");
    _propIds = listOf(parser, row, "prop", _id);
    _goldCards = listOf(parser, row, "gold_card", _id);
    _diamondCards = listOf(parser, row, "diamond_card", _id);
}
