/*
 * Looks up the suit behind a prop, fills the popup with it and reports a completed collection, all
 * in init. Entering the scene subscribes to the novice guide, and the end of the transition may
 * show a guide step whose completion comes back through noviveGuideNofication. Touch and guide
 * share close(), so the ad, the callback and the out clip keep one order whichever ends the popup.
 */
#include "Popups/PopSuitGetLayer.h"

#include <string>

#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "Popups/RewardGrid.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kOwner = "PopSuitGetLayer";

}  // namespace

PopSuitGetLayer* PopSuitGetLayer::showInNode(int propId, const Callback& callback) {
    Prop* prop = PropManager::getInstance()->getPropConfig(propId);
    // Tested before the scene is looked up, so a prop with suit id 0 costs neither a scene lookup
    // nor an allocation.
    if (!prop || prop->getSuitId() == 0) return nullptr;
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    if (!scene) return nullptr;
    PopSuitGetLayer* popup = create(propId, callback);
    if (popup) scene->addChild(popup, kZOrder);
    return popup;
}

PopSuitGetLayer* PopSuitGetLayer::create(int propId, const Callback& callback) {
    auto* popup = new PopSuitGetLayer();
    if (!popup->init(propId, callback)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopSuitGetLayer::init(int propId, const Callback& callback) {
    Prop* prop = PropManager::getInstance()->getPropConfig(propId);
    SuitManager* suits = SuitManager::getInstance();
    // Looked up again here because create can be called without showInNode. The conditional keeps
    // suit id 0 from reaching the suit manager.
    Suit* suit = prop && prop->getSuitId() != 0 ? suits->getSuit(prop->getSuitId()) : nullptr;
    if (!suit) {
        // Only a suit id that leads nowhere is logged; a prop without a suit is an ordinary case
        // and stays silent.
        if (prop && prop->getSuitId() != 0)
            engine::log("PopSuitGetLayer: suit %d of prop %d has no row; nothing shown", prop->getSuitId(), propId);
        return false;
    }
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _callback = callback;
    _propId = propId;
    _prop.reset(prop);
    _suitId = suit->getId();
    popups::closeOnFirstTouch(_rootNode, "bg", [this] { close(); }, kOwner);
    // The empty handler takes touches on the panel so that they do not reach "bg" and close the
    // popup.
    if (engine::Node* panel = _rootNode->findByName("Panel_suit"))
        GXHelper::getInstance()->addNodeEvent(panel, [](GXHelper::_EventParams) {}, true);
    else engine::log("PopSuitGetLayer: no Panel_suit to take touches");

    popuplayout::setPicture(_rootNode, "woman", suit->getSuitHalfRes(), kOwner);
    popuplayout::setText(_rootNode->findByName("suit_name"), "txt_name", suit->getName(), kOwner);
    const int owned = suits->getSuitCollectPartsNum(_suitId);
    const int parts = suits->getSuitPartsNum(_suitId);
    popuplayout::setText(_rootNode->findByName("suit_progress"), "Text_1", engine::formatString("%d/%d", owned, parts),
                    kOwner);
    popups::addLoopingEffect(_rootNode->findByName("suit_bg"), kSuitSkeleton, kSuitAtlas, "animation", 50);
    // Sent while the popup is built, and only after the layout has loaded. With 5 parts, 4 owned
    // sends nothing and 5 sends the suit id; building another popup for a complete suit sends it
    // again.
    if (owned == parts) RXAnalysis::getInstance()->sendEvent("Get_Suit", std::to_string(_suitId));
    return true;
}

// Paired with the removal in onExit, so guide notices reach the popup only while it is in a
// running scene.
void PopSuitGetLayer::onEnter() {
    StudioLayer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &PopSuitGetLayer::noviveGuideNofication,
                                                            NoviceGuideLayer::kNotification);
}

void PopSuitGetLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
}

void PopSuitGetLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    popupclips::playIn(this);
    NoviceGuideManager* guides = NoviceGuideManager::getInstance();
    // Step 85 is offered only between the end of step 84 and its own completion, so later popups
    // open without it.
    if (guides->getFinishGuide(kGuideBefore) && !guides->getFinishGuide(kGuideStep))
        NoviceGuideLayer::showGuide(this, {kGuideStep});
    RXAudioUtil::getInstance()->playEffect(RewardGrid::kEnterSound, false);
}

void PopSuitGetLayer::noviveGuideNofication(engine::Ref* guide) {
    // A null or foreign object gives a null cast and is ignored, as is the completion of any other
    // step.
    auto* step = dynamic_cast<NoviceGuide*>(guide);
    if (step && step->getId() == kGuideStep) close();
}

void PopSuitGetLayer::close() {
    if (_closed) return;
    _closed = true;
    RXAdsManager::getInstance()->showFullAds();
    // The callback may drop the last other reference to the popup, for example by removing it from
    // its parent; this one keeps it valid until the out clip has been started.
    engine::RefPtr<PopSuitGetLayer> self(this);
    if (_callback) _callback();
    popupclips::playOutThenRemove(this);
}
