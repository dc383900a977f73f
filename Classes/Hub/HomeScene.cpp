#include "Hub/HomeScene.h"

#include "DressUp/DressUpLayer.h"
#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/DailyReset.h"
#include "Hub/PropsScene.h"
#include "Hub/StartingWardrobe.h"
#include "Items/FreeCurrencyLayer.h"
#include "Items/VirtualCurrencyLayer.h"
#include "PK/PKScene.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Welfare/FortuneWheel.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/RatingGuideLayer.h"
#include "WishCards/CardScene.h"
#include "Wardrobe/ResolveCenter.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/transitions/TransitionFade.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr float kModelScale = 1.2f;
// The model's feet sit this far below the middle of the screen.
constexpr float kModelDrop = 470.0f;
// Between the layout's background (z 0) and its title and buttons (z 2).
constexpr int kModelZOrder = 1;
// The fade into the first story, as the hub's first guide step makes it.
constexpr float kStoryFade = 0.6f;
constexpr int kFirstStage = 1;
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
    startingwardrobe::grantOnce();
    _currencyLayer = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyLayer) addChild(_currencyLayer, kCurrencyZOrder);
    buildModel();
    return true;
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    dailyreset::runIfNewDay();
}

void HomeScene::buildModel() {
    _roleModel = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    if (!_roleModel) return;
    _roleModel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _roleModel->setScale(kModelScale);
    engine::Node* root = getRootNode();
    (root ? root : this)->addChild(_roleModel, kModelZOrder);
    _roleModel->protagonistPlayAnimation("idle_1");
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    _roleModel->setPosition(engine::Vec2(screen.width / 2, screen.height / 2 - kModelDrop));
    for (int id : RoleClothingManager::getInstance()->getFreeStyleDressCloth()) _roleModel->dressUp(id, false);
}

void HomeScene::openFirstStory() {
    SubLevelCfg* stage = StoryManager::getInstance()->getSublevelCfgById(kFirstStage);
    engine::Scene* story = StoryProcessScene::scene(stage, BehaviorStructure::BEFORE_DRESSING, false);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kStoryFade, story));
}

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("standby", true);
    if (QMUtils::isRatingButtonShown()) RatingGuideLayer::showInNode(getUILayer(), 0);
}

void HomeScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string& name = node->getName();
    if (name == "btn_free_diamond") FreeCurrencyLayer::show(this, kCurrencyDiamond, nullptr);
    else if (name == "btn_props") SceneManager::getInstance()->replaceLoaing(PropsScene::createScene());
    else if (name == "btn_freechange")
        SceneManager::getInstance()->replaceLoaing(DressUpLayer::scene(0, 0, true, false, nullptr));
    else if (name == "btn_wishing_well")
        engine::Director::getInstance()->replaceScene(CardScene::createScene());
    else if (name == "btn_freestore") {
        RXAnalysis::getInstance()->sendEvent("Click_Map_FreeStore", "");
        FreeStoreLayer::showInNode(this);
    } else if (name == "btn_turntable_game") FortuneWheel::show(nullptr);
    else if (name == "btn_story") openFirstStory();
    else if (name == "btn_decomposition_stage")
        engine::Director::getInstance()->replaceScene(ResolveCenter::createScene());
    else if (name == "btn_pk") engine::Director::getInstance()->replaceScene(PKScene::createScene());
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}
