// The pet choice as the dress-up screen opens it, until the pet screens land:
// a stand-in screen over the dress-up screen that keeps its two functions.
// confirm() stands for the player choosing a pet: the go function runs, then
// the screen closes (running the close function); close() alone, or the back
// key, leaves without a choice.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class ChoosePetLayer : public StandInScreen {
public:
    static constexpr int kZOrder = 2147483647;

    // Null (logged) without a parent.
    static ChoosePetLayer* showInNode(engine::Node* parent, const Callback& onClose, const Callback& onConfirm);

    // The go function, then close(); later calls do nothing.
    void confirm();

private:
    friend class StandInScreen;
    ChoosePetLayer() = default;
    Callback _onConfirm;
};
