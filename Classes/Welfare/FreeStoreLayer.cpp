#include "Welfare/FreeStoreLayer.h"

#include "platform/core/Log.h"

FreeStoreLayer* FreeStoreLayer::showInNode(engine::Node* parent) {
    if (!parent) {
        engine::log("FreeStoreLayer: no parent to show the free store in");
        return nullptr;
    }
    FreeStoreLayer* page = create();
    if (page) parent->addChild(page, kZOrder);
    return page;
}

bool FreeStoreLayer::onBackKeyDown() {
    removeFromParent();
    return true;
}
