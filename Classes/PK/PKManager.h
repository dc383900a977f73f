// The versus mode's owner: the opponents of "config/pk_config.csv", the
// per-opponent beaten flags and the two daily challenge counts in stored
// settings, the draw of an opponent for the player's level, and the player's
// four part scores against an opponent's style feature. The lobby, the match
// screen, the dress-up screen (getData) and the hub's daily reset ask it.
// Engine thread only.
#pragma once

#include <map>
#include <vector>

#include "PK/PKConfig.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

class PKManager : public engine::Ref {
public:
    static constexpr const char* kTable = "config/pk_config.csv";
    static constexpr const char* kNpcStatePrefix = "key_pk_npc_state_";
    static constexpr const char* kFreeChallengeKey = "key_free_challenge";
    static constexpr const char* kVideoChallengeKey = "key_watch_video_challenge";
    static constexpr int kChallengesPerDay = 3;

    // Created on first use: loads the table, then clears every beaten flag,
    // so each opponent can be drawn again after a restart. Never destroyed.
    static PKManager* getInstance();

    // (Re)reads the opponents in table order; a later row with an id already
    // read replaces the earlier record in its place. An unreadable table
    // leaves none (logged).
    void loadPKConfig();

    // Clears the list, then appends the opponents of the player's current
    // level in table order.
    void getCurLevelPKNpcs(std::vector<PKConfig*>& list) const;
    // A uniformly drawn opponent of the player's level not beaten today
    // (the kept ones shuffled with lrand48, the first taken); null when none.
    PKConfig* getNpcByRandom() const;
    // The opponent of that id; null (and a log line) when the table lacks it.
    PKConfig* getData(int id) const;

    // The beaten flag "key_pk_npc_state_<id>" (false when absent).
    bool isPKNpcFinish(int id) const;
    void setPKNpcFinish(int id);
    // false to the flag of every opponent in the table, in one commit.
    void refreshNpcState();
    // 3 free and 3 video challenges for the day, one flush.
    void refreshPkNum();

    // The player's scores [hair, cloth, ornament, shoes] in the feature from
    // the worn clothes and the dressing pet's bonus, computed as the stage
    // appraisal does; empty when nothing is worn.
    std::vector<int> getClothingScores(int feature) const;

private:
    PKManager() = default;

    engine::RefVector<PKConfig> _opponents;  // table order
    std::map<int, size_t> _indexById;
};
