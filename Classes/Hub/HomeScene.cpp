/*
 * Builds the title screen in init and turns the first touch into a change of scene. init loads the
 * layout first, because a failure there ends it before anything is registered or stored, and
 * create then deletes the layer. The touch listener, the skeleton, the notice and the start-up
 * settings follow. Once the transition is over the music starts, and onTouchBegin reads the story
 * progress to pick the scene to load. The _started flag links separate touches: nothing here
 * lowers it again.
 */
#include "Hub/HomeScene.h"

#include "Hub/ChapterMap.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideManager.h"
#include "Hub/StartingWardrobe.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/input/TouchEvents.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/Label.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr const char* kSkeletonJson = "home/home.json";
constexpr const char* kSkeletonAtlas = "home/home.atlas";
constexpr const char* kSkeletonClip = "animation";
constexpr const char* kWindow = "home/window.png";
constexpr const char* kFont = "ui_public/fangsongya.TTF";
constexpr const char* kNotice =
    "抵制不良游戏,拒绝盗版游戏。注意自我保护,谨防受骗上当。适度游戏益脑,沉迷游戏伤身。合理安排时间,享受健康生活。";
constexpr float kNoticeFontSize = 23;
constexpr float kNoticeWidth = 620;
constexpr float kNoticeHeight = 60;
constexpr float kStripHeight = 70;
constexpr uint8_t kStripAlpha = 100;
constexpr float kSkeletonY = -100;
const engine::Vec2 kWindowPosition(0, 750);
constexpr int kFirstStage = 1;
constexpr int kSecondStage = 2;
}  // namespace

engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (HomeScene* layer = HomeScene::create()) scene->addChild(layer);
    return scene;
}

// autorelease comes after init, so a layer that failed is still owned here alone and can be
// deleted directly; a pooled one would be released a second time.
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
    if (!initWithCSBFile(kLayout) || !getRootNode()) return false;
    setBackground(kBackground);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // onTouchBegin answers true, which would claim the touch for this listener alone; unswallowed,
    // it still goes on to the listeners behind.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegin(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    const float width = tessoFramework::SCREEN_SIZE.width;
    homeAnimation = engine::skeleton::SkeletonAnimation::createWithFile(kSkeletonJson, kSkeletonAtlas, 1.0f);
    if (homeAnimation) {
        // Half the width centres the skeleton, x 320 on a screen 640 wide, while y -100 puts its
        // origin below the bottom edge.
        homeAnimation->setPosition(engine::Vec2(width / 2, kSkeletonY));
        addChild(homeAnimation, kAnimationZOrder);
        homeAnimation->addAnimation(0, kSkeletonClip, true);
        // Drawn behind the skeleton's own parts.
        if (engine::Sprite* window = engine::Sprite::create(kWindow)) {
            // Counted from the skeleton's origin, not the layer's: with that origin at y -100, the
            // window's 750 comes out at 650 in the layer.
            window->setPosition(kWindowPosition);
            homeAnimation->addChild(window, -1);
        }
    }
    addHealthNotice();

    // Granted with its spent flag in one commit, so a kill cannot grant twice.
    startingwardrobe::grantOnce();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kKeyWatchBounds, false);
    settings->flush();

    if (engine::Node* moreGames = getRootNode()->findByName("btn_moregame")) moreGames->setVisible(true);
    return true;
}

void HomeScene::addHealthNotice() {
    const float width = tessoFramework::SCREEN_SIZE.width;
    engine::Label* notice = engine::Label::createWithTTF("", kFont, kNoticeFontSize);
    // The fixed box makes the notice wrap: at size 23 about 26 full-width characters fit into 620
    // points.
    notice->setDimensions(kNoticeWidth, kNoticeHeight);
    notice->setFontSize(kNoticeFontSize);
    notice->setAnchorPoint(engine::Vec2(0.5f, 0));
    notice->setString(kNotice);
    notice->setPosition(tessoFramework::CFVec2(width / 2, 0, false, false));
    addChild(notice, kNoticeZOrder);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The z order decides what covers what, not the order of adding: 109 keeps the strip under the
    // notice (110) and over the skeleton (99). Its 70 points of height cover the notice's box of
    // 60.
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kStripAlpha), visible.width, kStripHeight);
    strip->setAnchorPoint(engine::Vec2::ZERO);
    strip->setPosition(tessoFramework::CFVec2(0, 0, false, false));
    addChild(strip, kStripZOrder);
}

void HomeScene::onEnter() { StudioLayer::onEnter(); }

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

bool HomeScene::onTouchBegin(engine::Touch*, engine::Event*) {
    // The loading restarts on every replacement it is asked for: only the first tap starts the game.
    if (_started) return true;
    _started = true;
    // A stage counts as cleared when a completion record exists. Stage 1 recorded without stage 2
    // leads to the map; neither or both lead to the hub.
    StoryManager* story = StoryManager::getInstance();
    const bool firstCleared = story->getChapterCompleteDetail(kFirstStage) != nullptr;
    const bool secondCleared = story->getChapterCompleteDetail(kSecondStage) != nullptr;
    if (firstCleared && !secondCleared) {
        SceneManager::getInstance()->replaceLoaing(ChapterMap::scene(1, 0, -1, 0, {}));
    } else {
        // Must be set before the hub is entered: chooseGuideOrPopups reads it there to choose
        // between guide steps 28 and 30 together and step 30 alone.
        NoviceGuideManager::getInstance()->setHomeToMainInterfaceScene(true);
        SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
    }
    return true;
}

void HomeScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A button reports several phases of one touch; acting on ENDED alone runs the action once per
    // tap.
    if (type != TouchEventType::ENDED || !node) return;
    if (node->getName() == "btn_moregame") QMUtils::callaction_void(kMoreGamesAction, "");
}
