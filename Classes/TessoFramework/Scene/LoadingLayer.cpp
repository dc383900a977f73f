/*
 * Builds the loading layer from its layout and ties ads and animation to its time on stage. init
 * picks the tip, onEnter shows the banner, the clip waits for the end of the transition, and
 * onExit takes the ads down again.
 */
#include "TessoFramework/Scene/LoadingLayer.h"

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kLayout = "csb/loading.csb";
}

LoadingLayer* LoadingLayer::create() {
    auto* layer = new LoadingLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LoadingLayer::LoadingLayer() = default;
LoadingLayer::~LoadingLayer() = default;

bool LoadingLayer::init() {
    if (!initWithCSBFile(kLayout)) return false;
    engine::Node* panel = _rootNode ? _rootNode->findByName("Panel_1") : nullptr;
    auto* tip = findViewByName<engine::ui::Text>(panel, "Text_14", nullptr);
    if (!tip) {
        engine::log("LoadingLayer: no tip label \"Panel_1\"/\"Text_14\" in %s", kLayout);
        // A missing label is logged but is no failure: the layer still loads, just without a
        // chosen tip.
        return true;
    }
    // The draw is an offset from the first id: 0 gives 401001 and 10 gives 401011, so the tip ids
    // must stay consecutive.
    const int id = kFirstTipId + GXHelper::getInstance()->randomI(0, kTipCount - 1);
    tip->setString(tessoFramework::Localization::getInstance()->getString(id));
    return true;
}

void LoadingLayer::onEnter() {
    StudioLayer::onEnter();
    RXAdsManager::getInstance()->setBannerVisibility(true);
}

void LoadingLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("in", true);
}

void LoadingLayer::onExit() {
    RXAdsManager::getInstance()->setBannerVisibility(false);
    RXAdsManager::getInstance()->hideNativeAds();
    StudioLayer::onExit();
}
