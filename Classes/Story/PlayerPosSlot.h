// Who stood where in one act: the speaker record the story player keeps for
// the act just left (entry 0) and the act on stage (entry 1), so a character
// who spoke on the same side in the act before is shown without its entry.
#pragma once

struct PlayerPosSlot {
    int leftPlayerId = -1;
    int rightPlayerId = -1;
    int leftLocation = 3;
    int rightLocation = 3;
    bool leftSpeaking = false;
    bool rightSpeaking = false;
};
