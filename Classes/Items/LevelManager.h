// The player level (from 1) and the experience gathered toward the next one,
// against the level table "config/user_level_config.csv". The stage and sweep
// result screens add experience and then ask isNeedUpgrade() whether to show
// the level-up popup; versus, pets, missions and the personal panel read the
// level.
//
// Level and experience live only in the stored settings ("key_current_level",
// "key_current_exp"), flushed by every change. A level-up also stores the new
// energy cap at once, so the cap follows the level even when the popup never
// shows; the new level, the cap and the experience left over reach the file
// in one commit. At the top level experience stops at the top row's
// requirement and the level stays: no level-up, no report, no popup.
#pragma once

#include <cstdint>
#include <map>

#include "Items/Level.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

extern const char* const KEY_CURRENT_LEVEL;
extern const char* const KEY_CURRENT_EXP;
extern const char* const LEVEL_CONFIG_FILE;

class LevelManager : public engine::Ref {
public:
    // Created on first use (which loads the table) and kept for the process.
    static LevelManager* getInstance();

    // (Re)builds the rows from the table; a later row with the same level
    // replaces the earlier one.
    void loadData();

    // The row of `level`, or null (logged) when the table has none.
    Level* getLevelData(int level);
    // The largest level in the table; 0 when it has no rows.
    int getMaxLevel() const;

    int getCurrentLevel();  // default 1
    int getCurrentExp();    // default 0
    // The experience the next level asks for; 0 at the top level.
    int getExpLevelUp();

    // Adds experience and rises at most one level per call: the surplus stays
    // stored, so a later call (even with 0) rises again.
    void updateExp(int gain);
    // Raises the level by n, up to the top level; reports the player level to
    // the missions, grants the level-up's kLevelUpEnergy (even above the cap)
    // in the same commit as the level, and raises the popup flag when the
    // level changed. The level-up popup shows that energy; it grants nothing.
    void updateLevel(int n);
    static constexpr int kLevelUpEnergy = 20;

    // True once after each level-up: the flag is cleared by reading it.
    bool isNeedUpgrade();

private:
    LevelManager();
    // Stores the experience, capped at the top row's requirement at the top level.
    void storeExp(int64_t exp);

    static LevelManager* p_sInstance;
    std::map<int, engine::RefPtr<Level>> _levels;
    bool _needUpgrade = false;
};
