// The result screen as the dress-up screen opens it, until the result screen
// lands: a stand-in screen that keeps the stage and whether the dress-up
// scene was pushed, added to the node it is shown in at z 100.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class MissionResultView : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    // Null (logged) without a node.
    static MissionResultView* show(engine::Node* node, int stageId, bool pushed);

    int getStageId() const { return _stageId; }
    bool isPushed() const { return _pushed; }

private:
    friend class StandInScreen;
    MissionResultView() = default;
    int _stageId = 0;
    bool _pushed = false;
};
