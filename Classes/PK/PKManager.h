// The versus manager as the hub's daily reset and the dress-up screen reach
// it: the opponents of "config/pk_config.csv" by id and the two daily
// refreshes of the versus mode. Drawing opponents and scoring come with the
// versus mode.
#pragma once

#include "PK/PKConfig.h"
#include "platform/core/RefMap.h"

class PKManager {
public:
    // Created on first use: loads the table, then clears every beaten flag,
    // so each opponent can be drawn again after a restart.
    static PKManager* getInstance();

    // (Re)reads the opponents; a later row with an id already read replaces
    // the earlier one. An unreadable table leaves none (logged).
    void loadPKConfig();
    // The opponent of that id; null (and a log line) when the table lacks it.
    PKConfig* getData(int id) const;
    // false under "key_pk_npc_state_" + id for every opponent, flushed after each.
    void refreshNpcState();
    // 3 free and 3 video challenges for the day, one flush.
    void refreshPkNum();

private:
    PKManager() = default;
    engine::RefMap<int, PKConfig> _opponents;
};
