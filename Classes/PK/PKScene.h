// The versus lobby with its coin shop as the item popups open it, until the
// versus mode lands: a stand-in screen that runs the close function when it
// closes.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class PKScene : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    static PKScene* show(engine::Node* parent, const Callback& onClose);

private:
    friend class StandInScreen;
    PKScene() = default;
};
