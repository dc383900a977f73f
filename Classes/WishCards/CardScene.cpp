/*
 * Runs the card screen in two forms that share initCommon(). As a scene of its own it listens for
 * swipes and its back button loads the hub; shown inside a parent node it has no swipe layer and
 * its back button runs the close callback. The _diamondFace flag selects the face, the showcase
 * timer and the pool together. Taps from the layout and from the button layer meet in
 * onButtonClick(), which picks the action by node name, and the novice guide drives the same draw
 * and back actions through a notification.
 */
#include "WishCards/CardScene.h"

#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "WishCards/CardListLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/TouchEvents.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kButtonsLayout = "csb/btn_back.csb";
constexpr int kButtonsTag = 100;
constexpr const char* kStarParticle = "particle/star_1.plist";
constexpr const char* kTenEffectSkeleton = "spine_par/UI/skeleton.json";
constexpr const char* kTenEffectAtlas = "spine_par/UI/skeleton.atlas";
constexpr const char* kTenEffectAnimation = "effect_card";
constexpr const char* kMusic = "sounds/bg/card.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr int kSwipeZOrder = 1000;

}  // namespace

engine::Scene* CardScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    // When the layer cannot be made the scene is still returned, without the card screen in it.
    if (CardScene* layer = CardScene::create()) scene->addChild(layer);
    return scene;
}

CardScene* CardScene::showInNode(engine::Node* parent, const Callback& onClose) {
    // Checked before anything is created, so a null parent costs no layout load.
    if (!parent) {
        engine::log("CardScene: no parent to show the card screen in");
        return nullptr;
    }
    CardScene* screen = create(onClose);
    if (screen) parent->addChild(screen, kZOrder);
    return screen;
}

CardScene* CardScene::create() {
    auto* screen = new CardScene();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The overload decides the form: this one reaches init(onClose), the one without arguments reaches
// init() with the swipe layer.
CardScene* CardScene::create(const Callback& onClose) {
    auto* screen = new CardScene();
    if (!screen->init(onClose)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool CardScene::init() {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("CardScene: cannot load %s", kLayout);
        return false;
    }
    // The timeline is optional; a layout without one opens without the animation.
    if (_timeline) _timeline->play("default", false);
    if (!initCommon()) return false;
    // The swipe: a layer over everything that sees every touch and lets it through.
    auto* swipe = engine::Layer::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowing is essential: the layer sits at z 1000 above the whole screen, and swallowed
    // touches would never reach the buttons below.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // A cancelled touch ends the same way as a lifted one, so a swipe cut short by the system does
    // not stay half done.
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // Tying the listener to the layer's place in the scene graph makes it live and die with that
    // layer.
    swipe->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, swipe);
    addChild(swipe, kSwipeZOrder);
    _swipeLayer = swipe;
    return true;
}

bool CardScene::init(const Callback& onClose) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("CardScene: cannot load %s", kLayout);
        return false;
    }
    // An empty function counts as no callback: the back button then loads the hub as in the scene
    // form.
    _onClose = onClose;
    return initCommon();
}

// Expects _rootNode to be loaded, which both init() forms check first. Button layer, currency bar,
// particles and the effect are each optional; a failed one is left out and the screen still opens.
bool CardScene::initCommon() {
    _diamondNames = {"玛利亚公主", "红街灯彤", "海的女儿", "雪国女王"};
    _goldNames = {"时光花火", "壁花少女", "极限街头", "禁忌游戏"};

    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        // Above the currency bar, whose panels share the top edge with "btn_back".
        addToUILayer(_buttons, 101, kButtonsTag);
    }
    _currencyBar = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyBar) addToUILayer(_currencyBar, 100, 0);

    // The same flag goes to the timer and the pool below, so the face on show and the data behind
    // it start out matching.
    addChild(cardFace(_diamondFace));
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    if (auto* stars = engine::ParticleSystemQuad::create(kStarParticle)) {
        stars->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.5f));
        addToUILayer(stars, 100, 0);
    }
    if (auto* ten = findViewByName<engine::ui::Button>(_rootNode, "btn_ten", nullptr)) {
        if (auto* effect = engine::skeleton::SkeletonAnimation::createWithFile(kTenEffectSkeleton, kTenEffectAtlas, 1)) {
            effect->setAnimation(0, kTenEffectAnimation, true);
            // In the button's own coordinates: the middle of its bottom edge. As a child the
            // effect moves and hides with the button.
            effect->setPosition(engine::Vec2(ten->getContentSize().width * 0.5f, 0));
            ten->addChild(effect);
        }
    }
    addShowcaseTimer(_diamondFace);
    refreshCardCount();
    refreshCardBtn();
    getCardsDatas(_diamondFace);
    return true;
}

void CardScene::onEnter() {
    StudioLayer::onEnter();
    // Registered before the guide is shown, so a step reported at once is already heard; onExit()
    // takes the observer off again.
    engine::NotificationCenter::getInstance()->addObserver(this, &CardScene::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
    // The guide appears on every entry for as long as steps 31 and 32 are not judged finished.
    if (!NoviceGuideManager::getInstance()->judgeFinishTargetGuide({31, 32}))
        NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{31, 32});
}

void CardScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Started here, not in onEnter(), so the buttons' animation is not spent while the scene
    // transition is still running.
    if (_timeline) _timeline->play("btn_action", false);
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void CardScene::onExit() {
    // Must pair with addObserver() in onEnter() under the same name; otherwise the centre would
    // keep a pointer to a screen that has left.
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
}

void CardScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives an empty name, which matches no branch.
    const std::string name = node ? node->getName() : "";
    if (name == "left") {
        // "left" asks for the diamond face (true) and "right" for the gold face (false).
        switchCardFace(true);
    } else if (name == "right") {
        switchCardFace(false);
    } else if (name == "btn_had") {
        // Refreshed before the list opens, so it shows the pool of the current face; the list
        // keeps its own copy of the titles.
        getCardsDatas(_diamondFace);
        CardListLayer::show(this, _pool.titles, nullptr);
    } else if (name == "btn_back") {
        // With a callback the screen does not remove itself; leaving is up to the callback.
        if (_onClose)
            _onClose();
        else
            SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
    } else if (name == "btn_one") {
        // A tap has no follow-up to run, unlike the guide's draw in noviveGuideNofication().
        wishCardOne(nullptr);
    } else if (name == "btn_ten") {
        wishCardTen();
    } else if (name == "btn_reel") {
        showOrderGoods();
    } else if (name == "btn_l") {
        modifyGoodsNum(false);
    } else if (name == "btn_r") {
        modifyGoodsNum(true);
    } else if (name == "btn_buy") {
        buyOrderGoods();
    }
    // Reads no member, as the back branch may already have let the screen go.
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void CardScene::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    // The notification carries a plain Ref, so anything other than a guide step is dropped here.
    if (!guide) return;
    if (guide->getId() == 32) {
        // Step 33 is shown from the draw's callback and not right away, so it waits until the draw
        // runs it.
        wishCardOne([this] { NoviceGuideLayer::showNoviceGuide(this, 33); });
    } else if (guide->getId() == 33) {
        // "btn_back" belongs to the button layer's layout, not to _rootNode, so the search starts
        // there; without that layer the step does nothing.
        engine::Node* root = _buttons ? _buttons->getRootNode() : nullptr;
        if (engine::Node* back = root ? root->findByName("btn_back") : nullptr)
            onButtonClick(back, TouchEventType::ENDED);
    }
}
