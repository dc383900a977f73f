/*
 * Fills the popup in init, before it joins a scene, and leaves the clip, the card effect and the
 * sound to the end of the enter transition. init gives up before storing anything when the prop or
 * the layout is missing, so the later methods use _prop and _rootNode unchecked. Both the touch on
 * "bg" and outside callers end in close(), where _closed lets one call through.
 */
#include "Popups/PopPropGetLayer.h"

#include "Items/PropManager.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "Popups/RewardGrid.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

constexpr const char* kOwner = "PopPropGetLayer";

}  // namespace

PopPropGetLayer* PopPropGetLayer::showInNode(int propId, const Callback& callback) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    if (!scene) return nullptr;
    PopPropGetLayer* popup = create(propId, callback);
    if (popup) scene->addChild(popup, kZOrder);
    return popup;
}

// A failed init is deleted directly because autorelease has not been called yet; after autorelease
// a delete would free the popup twice.
PopPropGetLayer* PopPropGetLayer::create(int propId, const Callback& callback) {
    auto* popup = new PopPropGetLayer();
    if (!popup->init(propId, callback)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopPropGetLayer::init(int propId, const Callback& callback) {
    // The cast also gives null for a prop of another class, which then ends here like an unknown
    // id. The style feature below is read through DecorationProp.
    auto* prop = dynamic_cast<DecorationProp*>(PropManager::getInstance()->getPropConfig(propId));
    if (!prop) {
        engine::log("PopPropGetLayer: prop %d has no row; nothing shown", propId);
        return false;
    }
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _callback = callback;
    _propId = propId;
    // Holds a reference, since addCardEffect reads the rarity again after the transition.
    _prop.reset(prop);
    popups::closeOnFirstTouch(_rootNode, "bg", [this] { close(); }, kOwner);
    popups::swallowTouches(_rootNode, "Panel_1", kOwner);
    popuplayout::setPicture(_rootNode, "icon", prop->getIconPath(), kOwner);
    popuplayout::setPicture(_rootNode, "lv", engine::formatString("ui_public/store/lv/lv%d.png", prop->getRarity()),
                       kOwner);
    popuplayout::setPicture(_rootNode, "feature",
                       engine::formatString("ui_public/store/feature/%d.png", prop->getMainStyleFeature()), kOwner);
    popuplayout::setText(_rootNode, "txt_name", prop->getName(), kOwner);
    return true;
}

void PopPropGetLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (engine::ActionTimeline* timeline = getTimeline()) {
        timeline->play("in", false);
        // The function takes itself off at the last frame of "in", so it does not stay on the
        // timeline for a later clip.
        timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
    }
    addCardEffect();
    RXAudioUtil::getInstance()->playEffect(RewardGrid::kEnterSound, false);
}

void PopPropGetLayer::addCardEffect() {
    const int rarity = _prop->getRarity();
    // The _effect test keeps a second entry into a scene from stacking another effect on the card.
    if (rarity <= 1 || _effect) return;
    engine::Node* holder = _rootNode->findByName("Image_1");
    if (!holder) {
        engine::log("PopPropGetLayer: no Image_1 for the card effect");
        return;
    }
    _effect = engine::skeleton::SkeletonAnimation::createWithFile(kCardSkeleton, kCardAtlas, 1.0f);
    if (!_effect) return;
    holder->addChild(_effect);
    _effect->setLocalZOrder(-1);
    _effect->clearTracks();
    _effect->setScale(2.1f);
    const engine::Size& size = holder->getContentSize();
    // Centred on the holder and raised by 10: a 200 by 300 holder puts it at (100, 160).
    _effect->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + 10));
    _effect->setToSetupPose();
    // Loops on track 0. Every rarity above 1 other than 4 takes "card_2", so a new rarity 5 would
    // too.
    _effect->setAnimation(0, engine::formatString("card_%d", rarity == 4 ? 1 : 2), true);
}

void PopPropGetLayer::close() {
    if (_closed) return;
    // Set before the callback, so a callback that calls close() again returns at once.
    _closed = true;
    // Kept alive through the callback, which opens the next popup.
    engine::RefPtr<PopPropGetLayer> self(this);
    if (_callback) _callback();
    popupclips::playOutThenRemove(this);
}
