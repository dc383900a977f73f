/*
 * Builds the three child layers of a screen and routes nodes into them, so a node's z order
 * competes only with its neighbours in the same child layer. init has to run before nodes are
 * added: until then the child layers are null and an add only logs.
 */
#include "TessoFramework/Layer/CFLayer.h"

#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "platform/core/Log.h"

namespace {

engine::Layer* addChildLayer(engine::Layer* parent, int zOrder) {
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(engine::Vec2(0, 0));
    parent->addChild(layer, zOrder);
    return layer;
}

void addTo(engine::Layer* layer, engine::Node* node, int zOrder, int tag, const char* which) {
    if (!layer || !node) {
        engine::log("CFLayer: nothing added to the %s layer", which);
        return;
    }
    layer->addChild(node, zOrder, tag);
}

}  // namespace

// A back function set before init is dropped here, so setBackFunc belongs after it.
bool CFLayer::init() {
    const bool ok = engine::Layer::init();
    if (ok) {
        _backFunc = nullptr;
        _bgLayer = addChildLayer(this, kBgZOrder);
        _contentLayer = addChildLayer(this, kContentZOrder);
        _uiLayer = addChildLayer(this, kUIZOrder);
    }
    return ok;
}

void CFLayer::addToBgLayer(engine::Node* node, int zOrder, int tag) { addTo(_bgLayer, node, zOrder, tag, "background"); }

void CFLayer::addToContentLayer(engine::Node* node, int zOrder, int tag) {
    addTo(_contentLayer, node, zOrder, tag, "content");
}

void CFLayer::addToUILayer(engine::Node* node, int zOrder, int tag) { addTo(_uiLayer, node, zOrder, tag, "UI"); }

bool CFLayer::onBackKeyDown() { return _backFunc ? _backFunc() : false; }

bool CFLayer::isNodeVisiable(engine::Node* node) const {
    if (!node) return false;
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->isVisible();
}

// The centre takes a counted reference for each enter, so each enter needs its matching onExit to
// let the layer go.
void CFLayer::onEnter() {
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    engine::Layer::onEnter();
}

void CFLayer::onExit() {
    engine::Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}
