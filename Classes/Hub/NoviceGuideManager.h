// The novice guide's steps and finished flags. The table of steps is loaded
// once, when the manager is first used; each step has one stored boolean,
// "key_novice_guidance_<id>", set by the overlay when the player completes the
// step. A guided screen asks getFinishGuide or judgeFinishTargetGuide before
// it shows steps with NoviceGuideLayer, which never skips a finished step.
// Engine thread only.
#pragma once

#include <vector>

#include "Hub/NoviceGuide.h"
#include "TessoFramework/SingleTon.h"
#include "platform/core/RefMap.h"

class NoviceGuideManager : public SingleTon<NoviceGuideManager> {
public:
    static constexpr const char* kTable = "config/guidance_2_cfg.csv";
    // Joined to the step id with "%s_%d".
    static constexpr const char* kFinishedKeyPrefix = "key_novice_guidance";
    // The analytics event of a finished step; its value is the step id.
    static constexpr const char* kFinishedEvent = "NoviceGuide2";

    static NoviceGuideManager* getInstance();

    // (Re)loads the table; a later row with an id already loaded replaces it.
    // A missing or empty table leaves no steps.
    void loadGuideConfig();
    // The step, still owned by the manager; null for an id the table lacks.
    NoviceGuide* getGuideData(int id) const;

    // The stored flag of the step (false when absent); true in debug.
    bool getFinishGuide(int id) const;
    // Stores the flag, flushes, and reports the step id as "NoviceGuide2".
    void setFinishGuide(int id, bool finished);
    // Whether every listed step is finished, in order, stopping at the first
    // that is not; true for an empty list and in debug.
    bool judgeFinishTargetGuide(std::vector<int> ids) const;

    // From now on every step counts as finished; nothing is stored.
    void setNoviceGuideDebug() { _debug = true; }
    bool isDebug() const { return _debug; }

    // Set by the title scene on its way to the hub, cleared by the hub or the
    // chapter map when they choose their steps by it. Kept in memory only.
    void setHomeToMainInterfaceScene(bool fromHome) { _homeToMainInterfaceScene = fromHome; }
    bool isHomeToMainInterfaceScene() const { return _homeToMainInterfaceScene; }

    // Unused by the screens: answers false, and does nothing.
    bool startGuidance() { return false; }
    void startTimeDown() {}

    // Both switches off and the table loaded again (tests).
    void resetForTesting();

private:
    friend class SingleTon<NoviceGuideManager>;
    NoviceGuideManager();
    ~NoviceGuideManager() override = default;

    engine::RefMap<int, NoviceGuide> _guides;
    bool _debug = false;
    bool _homeToMainInterfaceScene = false;
};
