#include "Hub/HomeScene.h"

#include "Hub/DailyReset.h"
#include "Hub/PropsScene.h"
#include "Items/FreeCurrencyLayer.h"
#include "Items/VirtualCurrencyLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/layout/ActionTimeline.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
}

engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (HomeScene* layer = HomeScene::create()) scene->addChild(layer);
    return scene;
}

HomeScene* HomeScene::create() {
    auto* layer = new HomeScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

HomeScene::HomeScene() = default;
HomeScene::~HomeScene() = default;

bool HomeScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    _currencyLayer = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyLayer) addChild(_currencyLayer, kCurrencyZOrder);
    return true;
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    dailyreset::runIfNewDay();
}

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("standby", true);
}

void HomeScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string& name = node->getName();
    if (name == "btn_free_diamond") FreeCurrencyLayer::show(this, kCurrencyDiamond, nullptr);
    else if (name == "btn_props") SceneManager::getInstance()->replaceLoaing(PropsScene::createScene());
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}
