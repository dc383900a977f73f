#include "Wardrobe/ClothStoreLayer.h"

ClothStoreLayer* ClothStoreLayer::show(engine::Node* parent, int propId, int amount, const Callback& onClose) {
    auto* store = open<ClothStoreLayer>(parent, kZOrder, "ClothStoreLayer", onClose);
    if (store) {
        store->_propId = propId;
        store->_amount = amount;
    }
    return store;
}
