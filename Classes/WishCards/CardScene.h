// The wish-card draw screen as the item popups open it, until the draws
// land: a stand-in screen that runs the close function when it closes.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class CardScene : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    static CardScene* showInNode(engine::Node* parent, const Callback& onClose);

private:
    friend class StandInScreen;
    CardScene() = default;
};
