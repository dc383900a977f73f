// The suit design screen as the item popups open it, until the wardrobe
// lands: a stand-in screen that keeps the suit and the clothing kind it was
// opened for, and runs the close function when it closes.
#pragma once

#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StandInScreen.h"

class DesignLayer : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    static DesignLayer* show(engine::Node* parent, int suitId, SORT kind, const Callback& onClose);

    int getSuitId() const { return _suitId; }
    SORT getKind() const { return _kind; }

private:
    friend class StandInScreen;
    DesignLayer() = default;
    int _suitId = 0;
    SORT _kind = SORT_HAIR;
};
