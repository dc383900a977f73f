// The welfare centre as the item popups open it, until the welfare screens
// land: a stand-in screen that keeps the tab it was opened on (0 the
// seven-day bonus) and runs the close function when it closes.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class WalfareCenter : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    static WalfareCenter* showInNode(engine::Node* parent, int tab, const Callback& onClose);

    int getTab() const { return _tab; }

private:
    friend class StandInScreen;
    WalfareCenter() = default;
    int _tab = 0;
};
