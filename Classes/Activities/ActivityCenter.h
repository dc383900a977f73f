// The activity centre as the item popups open it, until the activity screens
// land: a stand-in screen that runs the close function when it closes.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class ActivityCenter : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    static ActivityCenter* showInNode(engine::Node* parent, const Callback& onClose);

private:
    friend class StandInScreen;
    ActivityCenter() = default;
};
