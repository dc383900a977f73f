// The free store paid by watched ads as the dress-up screen opens it, until
// the welfare screens land: a stand-in screen that keeps the anchor it was
// opened with. Without a parent it opens on the running scene.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class AdsRewardLayer : public StandInScreen {
public:
    static constexpr int kZOrder = 100;

    // Null (logged) when there is neither a parent nor a running scene.
    static AdsRewardLayer* show(engine::Node* parent, engine::Node* anchor);

    engine::Node* getAnchor() const { return _anchor; }

private:
    friend class StandInScreen;
    AdsRewardLayer() = default;
    engine::Node* _anchor = nullptr;  // not held; kept only to be read back
};
