/*
 * Reads the parser's rows from row 1 on and files each under its act id.
 */
#include "Story/ActsCfg.h"

#include "TessoFramework/CSVParse.h"

void ActsCfg::initFromParser(tessoFramework::CSVParse* parser) {
    _acts.clear();
    if (!parser) return;
    const int rows = static_cast<int>(parser->getRows());
    for (int row = 1; row < rows; ++row) {
        auto* group = new BehaviorGroupCfg();
        group->initFromParser(parser, row);
        _acts[group->getId()].pushBack(group);
        group->release();  // the list holds the only reference
    }
}

const BehaviorGroupList& ActsCfg::getBehaviorsById(int id) const {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const BehaviorGroupList kNoRows;
    auto it = _acts.find(id);
    return it == _acts.end() ? kNoRows : it->second;
}
