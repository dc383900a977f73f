// The clothes store as the item popups open it, until the wardrobe lands:
// a stand-in screen that keeps the prop it was focused on and the amount
// wanted, and runs the close function when it closes.
#pragma once

#include "TessoFramework/Layer/StandInScreen.h"

class ClothStoreLayer : public StandInScreen {
public:
    static constexpr int kZOrder = 2147483637;

    // Focused on a prop (-1 for none) and the amount wanted of it (0 for none).
    static ClothStoreLayer* show(engine::Node* parent, int propId, int amount, const Callback& onClose);

    int getPropId() const { return _propId; }
    int getAmount() const { return _amount; }

private:
    friend class StandInScreen;
    ClothStoreLayer() = default;
    int _propId = -1;
    int _amount = 0;
};
