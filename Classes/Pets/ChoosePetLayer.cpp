#include "Pets/ChoosePetLayer.h"

#include "platform/core/RefVector.h"

ChoosePetLayer* ChoosePetLayer::showInNode(engine::Node* parent, const Callback& onClose, const Callback& onConfirm) {
    auto* layer = open<ChoosePetLayer>(parent, kZOrder, "ChoosePetLayer", onClose);
    if (layer) layer->_onConfirm = onConfirm;
    return layer;
}

void ChoosePetLayer::confirm() {
    if (isClosed()) return;
    // The go function may take the screen below off the stage; this layer stays alive to close.
    engine::RefPtr<ChoosePetLayer> held(this);
    if (_onConfirm) _onConfirm();
    close();
}
