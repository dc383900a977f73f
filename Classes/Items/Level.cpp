/*
 * Makes an autoreleased level row, then fills its two numbers from a parsed table.
 */
#include "Items/Level.h"

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"

Level* Level::create() {
    Level* level = new Level();
    level->autorelease();
    return level;
}

void Level::initFromParser(tessoFramework::CSVParse* parser, int row) {
    // Refused input leaves the values as they were; a negative row would wrap to a huge unsigned
    // one below.
    if (!parser || row < 1) return;
    const auto r = static_cast<unsigned>(row);
    _level = ConfigBase::stringToInt(parser->getDatas(r, "Level"));
    _upgradeExp = ConfigBase::stringToInt(parser->getDatas(r, "upgrade_exp"));
}
