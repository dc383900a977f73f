// The free store page: rewards paid by watching reward videos. Opened from
// the currency bar's diamond, coin and food panels. Until the welfare screens
// arrive it is an empty page that the back key closes.
#pragma once

#include "TessoFramework/Layer/CFLayer.h"

namespace engine {
class Node;
}

class FreeStoreLayer : public CFLayer {
public:
    static constexpr int kZOrder = 100;

    // Added to the parent at kZOrder; null (logged) without a parent.
    static FreeStoreLayer* showInNode(engine::Node* parent);
    ENGINE_CREATE_FUNC(FreeStoreLayer)

    bool onBackKeyDown() override;

protected:
    FreeStoreLayer() = default;
};
