/*
 * Fills one stage record from a table row and reads the stage's act file only when the acts are
 * first asked for. initFromParser() has to run first, since it builds the path that
 * getActsConfig() opens. The acts object is made once, kept by the record and released in its
 * destructor, so callers borrow the pointer.
 */
#include "Story/SubLevelCfg.h"

#include "Items/TableCells.h"
#include "TessoFramework/CSVParse.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"

SubLevelCfg::~SubLevelCfg() {
    if (_acts) _acts->release();
}

void SubLevelCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _id = readInt(parser, row, "chapter_id");
    _chapter = readInt(parser, row, "chapter");
    _nameId = readInt(parser, row, "chapter_name_id");
    _descId = readInt(parser, row, "desc_id");
    _appraiseId = readInt(parser, row, "appraise_id");
    _dropId = readInt(parser, row, "reward_config_id");
    _levelRequired = readInt(parser, row, "level_required");
    // The folder is put in front even of an empty cell, so a filled record never has an empty
    // path. getActsConfig() relies on this to tell a record that was never filled from a row
    // without an act file.
    _actsPath = std::string(ACTS_FOLDER) + readText(parser, row, "act_id");
    _exp = readInt(parser, row, "exp");
    _tips.clear();
    // An empty cell lists no tips (not one tip 0).
    const std::string tips = readText(parser, row, "tips");
    if (!tips.empty()) _tips = tablecells::intPieces(tips);
    _mustDress = readInt(parser, row, "must_dress");
    _ornamentLimit = readInt(parser, row, "ornament_limit");
    _type = readInt(parser, row, "type");
    _music = readText(parser, row, "bgm");
}

std::string SubLevelCfg::getName() const {
    // A stage whose name id the text table lacks has no name.
    return SingleTon<tessoFramework::Localization>::getInstance()->getStringOrEmpty(_nameId);
}

ActsCfg* SubLevelCfg::getActsConfig() {
    if (_acts) return _acts;
    if (_actsPath.empty()) return nullptr;
    // Stored before the file is read, so a failed read is neither repeated nor logged again on
    // later calls.
    _acts = new ActsCfg();
    tessoFramework::CSVParse parser;
    // The folder alone (an empty "act_id") is no file either.
    if (_actsPath == ACTS_FOLDER || !parser.loadFile(_actsPath.c_str(), false)) {
        engine::log("stage %d: act file \"%s\" cannot be read; the stage has no acts", _id, _actsPath.c_str());
        return _acts;
    }
    _acts->initFromParser(&parser);
    return _acts;
}

bool sortBySubChapterId(SubLevelCfg* a, SubLevelCfg* b) { return a->getId() < b->getId(); }
