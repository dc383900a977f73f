// The versus manager as the hub's daily reset reaches it: the opponents of
// "config/pk_config.csv" (their ids only, for now) and the two daily refreshes
// of the versus mode. Drawing opponents and scoring come with the versus mode.
#pragma once

#include <set>

class PKManager {
public:
    // Created on first use: loads the table, then clears every beaten flag,
    // so each opponent can be drawn again after a restart.
    static PKManager* getInstance();

    // (Re)reads the opponents' ids; an unreadable table leaves none (logged).
    void loadPKConfig();
    // false under "key_pk_npc_state_" + id for every opponent, flushed after each.
    void refreshNpcState();
    // 3 free and 3 video challenges for the day, one flush.
    void refreshPkNum();

private:
    PKManager() = default;
    std::set<int> _npcIds;
};
