/*
 * Answers a touch with a short-lived skeleton node drawn above the screen. init hangs the touch
 * listener on _effectLayer; from there a touch runs through onTouchBegin to addEffectNode, which
 * adds the node to the scene itself and not to that layer. So getMainLayer has to skip the layer
 * by pointer and running effects by name.
 */
#include "TessoFramework/Scene/ClickEffectScene.h"

#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Layer.h"
#include "platform/skeleton/SkeletonAnimation.h"

bool ClickEffectScene::init() {
    if (!engine::Scene::init()) return false;
    _effectLayer = engine::Layer::create();
    addChild(_effectLayer, kEffectZOrder);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowing: the screen below still gets every touch.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegin(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  _effectLayer);
    return true;
}

engine::Node* ClickEffectScene::getMainLayer() const {
    for (engine::Node* child : getChildren()) {
        if (child != _effectLayer && child->getName() != kEffectNodeName) return child;
    }
    return const_cast<ClickEffectScene*>(this);
}

bool ClickEffectScene::onTouchBegin(engine::Touch* touch, engine::Event* /*event*/) {
    addEffectNode(touch->getLocation());
    return true;
}

void ClickEffectScene::addEffectNode(const engine::Vec2& point) {
    auto* effect = engine::skeleton::SkeletonAnimation::createWithFile(kEffectSkeleton, kEffectAtlas, 1.0f);
    if (!effect) return;  // the reader logged why
    effect->setName(kEffectNodeName);
    // The touch location is used unconverted as a position in the scene, which fits as long as the
    // scene itself is not moved or scaled.
    effect->setPosition(point);
    addChild(effect, kEffectZOrder);
    // A removed node lives until the end of the frame, so leaving from the
    // node's own update is safe.
    effect->setCompleteListener([effect](engine::skeleton::TrackEntry*) { effect->removeFromParent(); });
    // Started only after the listener is set, so the end cannot be missed; without looping, that
    // one completion removes the node.
    effect->setAnimation(0, kEffectAnimation, false);
}
