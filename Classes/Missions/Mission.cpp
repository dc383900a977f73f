/*
 * Fills a mission record from one row of the parsed table by column name, and derives from its six
 * reward amounts the single number and icon a row can show. The parser is used only during the
 * call, as texts are copied into the record.
 */
#include "Missions/Mission.h"

#include <utility>

#include "TessoFramework/CSVParse.h"

void Mission::initFromParser(tessoFramework::CSVParse* parser, int row) {
    // Row 0 is the header. On a refused call the record keeps the values it had.
    if (!parser || row < 1) return;
    const auto r = static_cast<unsigned>(row);
    auto number = [&](const char* column) { return ConfigBase::stringToInt(parser->getDatas(r, column)); };
    auto text = [&](const char* column) { return std::string(parser->getDatas(r, column)); };
    _id = number("id");
    _coin = number("coin");
    _gold = number("gold");
    _diamond = number("diamond");
    _power = number("power");
    _goldCard = number("gold_card");
    _diamondCard = number("diamond_card");
    _playerLevel = number("player_level");
    _type = number("type");
    _condition = number("condition_type");
    _target = number("condition_num");
    _typeName = text("type_name");
    _stageIntro = text("achieve_stage_intro");
    _stagePic = text("achieve_stage_pic");
    _contentIntro = text("content_intro");
}

int Mission::getRewardNum() const {
    // The test is for positive amounts because both 0, from an empty cell, and -1, from an
    // unfilled record, mean no such reward. With coin 0, gold 500 and power 20 the answer is 500.
    for (int amount : {_coin, _gold, _diamond, _power, _goldCard, _diamondCard})
        if (amount > 0) return amount;
    return 0;
}

std::string Mission::getMissionIcon() const {
    const std::pair<int, const char*> icons[] = {
        {_gold, "ui_public/icon/gold.png"},         {_diamond, "ui_public/icon/diamond.png"},
        {_coin, "ui_public/icon/currency.png"},     {_power, "ui_public/icon/power.png"},
        {_goldCard, "ui_public/icon/gold_card.png"}, {_diamondCard, "ui_public/icon/currency_card.png"},
    };
    for (const auto& [amount, icon] : icons)
        if (amount > 0) return icon;
    return std::string();
}
