#include "Wardrobe/DesignLayer.h"

DesignLayer* DesignLayer::show(engine::Node* parent, int suitId, SORT kind, const Callback& onClose) {
    auto* design = open<DesignLayer>(parent, kZOrder, "DesignLayer", onClose);
    if (design) {
        design->_suitId = suitId;
        design->_kind = kind;
    }
    return design;
}
