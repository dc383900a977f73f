/*
 * Shows one animated button with a guidance mark on it. Entering the scene places the mark and
 * plays "in" once, then "standby" in a loop; the first finished tap on the button takes the mark
 * away.
 */
#include "Welfare/FreshBagUILayer.h"

#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"

namespace {
constexpr const char* kButton = "btn_freshbag";
}

FreshBagUILayer* FreshBagUILayer::showInNode(engine::Node* node) {
    if (!node) {
        engine::log("FreshBagUILayer: no node to show the gift button in");
        return nullptr;
    }
    FreshBagUILayer* layer = create(node);
    if (layer) node->addChild(layer, kZOrder);
    return layer;
}

FreshBagUILayer* FreshBagUILayer::create(engine::Node* node) {
    auto* layer = new FreshBagUILayer();
    // A failed init deletes the layer before autorelease; a good one is handed out autoreleased
    // and needs a parent to live on.
    if (!layer->init(node)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool FreshBagUILayer::init(engine::Node*) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("FreshBagUILayer: no gift button without %s", kLayout);
        return false;
    }
    return true;
}

void FreshBagUILayer::onEnter() {
    StudioLayer::onEnter();
    if (engine::Node* button = _rootNode->findByName(kButton)) {
        // A second entry must not stack a second mark on the first.
        GXHelper::getInstance()->removeGuidance(button);
        GXHelper::getInstance()->addGuidanceToNode(button, false, engine::Vec2(0, 0));
    }
    // Without a timeline the button still stands and takes taps, just unanimated.
    if (!_timeline) return;
    engine::ActionTimeline* timeline = _timeline.get();
    // The callback clears itself before it starts "standby"; left in place, it would restart the
    // loop at each last frame.
    timeline->setLastFrameCallFunc([timeline] {
        timeline->clearLastFrameCallFunc();
        timeline->play("standby", true);
    });
    timeline->play("in", false);
}

void FreshBagUILayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type == TouchEventType::ENDED && node && node->getName() == kButton) GXHelper::getInstance()->removeGuidance(node);
}
