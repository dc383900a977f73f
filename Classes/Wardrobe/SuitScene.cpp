/*
 * Wraps one layout in a scene and gives it a way back to the hub. createScene builds the scene and
 * adds the screen from create, whose init loads the layout and then lays a separate button layer
 * over it. The delegate set there replaces the running scene when the back button is released.
 */
#include "Wardrobe/SuitScene.h"

#include <new>

#include "Hub/MainInterfaceScene.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

engine::Scene* SuitScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (!scene) return nullptr;
    if (SuitScene* screen = create()) scene->addChild(screen);
    return scene;
}

SuitScene* SuitScene::create() {
    auto* screen = new (std::nothrow) SuitScene();
    if (!screen) return nullptr;
    if (!screen->init()) {
        // Deleted directly because the object is not yet in the autorelease pool. After
        // autorelease the pool holds the creator's reference, so the caller has to attach the
        // screen to a parent to keep it.
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

SuitScene::~SuitScene() = default;

bool SuitScene::init() {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("SuitScene: no screen without %s", kLayout);
        return false;
    }
    // The layout's own buttons do nothing here; this one is the way out.
    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    // A missing button layer does not fail init: the screen still opens, without the back button.
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) {
            auto* node = dynamic_cast<engine::Node*>(sender);
            if (type != TouchEventType::ENDED || !node || node->getName() != "btn_back") return;
            RXAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3", false);
            engine::Director::getInstance()->replaceScene(MainInterfaceScene::createScene());
        });
        addToUILayer(_buttons, 100, kButtonsTag);
    }
    return true;
}

void SuitScene::onEnter() {
    StudioLayer::onEnter();
    RXAdsManager::getInstance()->setBannerVisibility(false);
}
void SuitScene::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void SuitScene::onExit() { StudioLayer::onExit(); }
void SuitScene::onButtonClick(engine::Ref*, TouchEventType) {}
