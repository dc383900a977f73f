/*
 * Builds the hub in two stages. What stays for the life of the object, such as the background, the
 * currency bar and the visibility of the buttons, is set up once in init; what depends on the
 * player's current state, such as the model, the portrait and the red dots, is made anew in
 * onEnter. The guide observer lives from onEnter to onExit, so notices reach the hub just while it
 * is on stage. Nodes of the layout are looked up by name on each use and a missing one is skipped,
 * so a changed layout loses a feature rather than the screen.
 */
#include "Hub/MainInterfaceScene.h"

#include <algorithm>
#include <string>

#include "Activities/ActivityManager.h"
#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/DailyReset.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/LevelManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Missions/AchieveMissionCenter.h"
#include "Story/StoryManager.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Util/GXHelper.h"
#include "Welfare/WalfareCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/core/EventDispatcher.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Accelerometer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kBackgroundPicture = "bg/home.png";
constexpr const char* kGiftSkeleton = "spine_par/UI/skeleton.json";
constexpr const char* kGiftAtlas = "spine_par/UI/skeleton.atlas";
constexpr const char* kGiftClip = "effect_gift";
constexpr const char* kHeadCapture = "model_head.png";
constexpr const char* kHeadStencil = "piblic/head_stencil.png";
constexpr float kModelScale = 1.2f;
// Distance from the middle of the screen down to the model's position; see buildModel.
constexpr float kModelDrop = 470.0f;
constexpr float kDriftFactor = 0.5f;
constexpr float kDriftRange = 100.0f;
constexpr float kHeadScale = 0.8f;
constexpr int kModelTapFirstText = 11400001;
constexpr int kModelTapStep = 100;
const engine::Size kModelTouchArea(240, 800);
const engine::Vec2 kModelTouchOrigin(230, 170);
const engine::Vec2 kMissionDotOffset(-5, -10);
constexpr int kActivityId = 1;

// The mere presence of a completion record counts as cleared; what the record says is not looked
// at.
bool cleared(int stage) { return StoryManager::getInstance()->getChapterCompleteDetail(stage) != nullptr; }
}  // namespace

// If the hub cannot be created the scene is still returned, without it, so the caller has
// something to switch to.
engine::Scene* MainInterfaceScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (MainInterfaceScene* hub = MainInterfaceScene::create()) scene->addChild(hub);
    return scene;
}

// Autorelease comes after a successful init. A hub that failed is deleted directly, which would
// free it twice if it were already in the pool.
MainInterfaceScene* MainInterfaceScene::create() {
    auto* hub = new MainInterfaceScene();
    if (hub->init()) {
        hub->autorelease();
        return hub;
    }
    delete hub;
    return nullptr;
}

MainInterfaceScene::MainInterfaceScene() = default;
MainInterfaceScene::~MainInterfaceScene() = default;

// Null both when the layout has no such node and when no layout is loaded, so callers test one
// result for both cases.
engine::Node* MainInterfaceScene::findNode(const std::string& name) const {
    return getRootNode() ? getRootNode()->findByName(name) : nullptr;
}

// The layout has to load first, since the later steps search its root for their nodes. A false
// return makes create() delete the hub and return null.
bool MainInterfaceScene::init() {
    if (!initWithCSBFile(kLayout) || !getRootNode()) return false;
    initCurrency();
    initBackground();
    initGiftEffects();

    const bool secondCleared = cleared(2);
    ActivityManager* activities = ActivityManager::getInstance();
    const std::vector<Activity*> kinds = activities->getActivityKinds();
    // The gift bag needs stage 2 cleared and at least one activity kind within its time; with no
    // kinds at all any_of is false and the button stays hidden.
    const bool activityRuns = std::any_of(kinds.begin(), kinds.end(), [activities](const Activity* kind) {
        return activities->isActivityTime(kind->getActivityId());
    });
    const bool eleventhCleared = cleared(11);
    // With stage 2 cleared but not stage 11, the diamond and turntable buttons show while the
    // daily challenge and decomposition buttons are hidden. Buttons not listed keep the visibility
    // the layout gives them.
    const std::pair<const char*, bool> shown[] = {
        {"btn_gift_bag", secondCleared && activityRuns}, {"btn_dailychallenge", eleventhCleared},
        {"btn_decomposition_stage", eleventhCleared},   {"btn_free_diamond", secondCleared},
        {"btn_turntable_game", secondCleared}};
    for (const auto& [name, visible] : shown)
        if (engine::Node* node = findNode(name)) node->setVisible(visible);

    // Paired with the popNodeNeedAdapt in onExit.
    if (engine::Node* panel = findNode("Panel_3")) AdaptScreenManager::getInstance()->pushNodeNeedAdapt(panel);
    return true;
}

void MainInterfaceScene::initCurrency() {
    currencyLayer = VirtualCurrencyLayer::create(kCurrencyMask);
    if (currencyLayer) addChild(currencyLayer, kCurrencyZOrder);
}

void MainInterfaceScene::initBackground() {
    if (engine::Sprite* background = engine::Sprite::create(kBackgroundPicture)) {
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        background->setPosition(engine::Vec2(screen.width / 2, screen.height / 2));
        // The tag is how bgDoAccelarate finds the picture again; no pointer to it is kept.
        addToBgLayer(background, 0, kBackgroundTag);
    }
    engine::Accelerometer::setEnabled(true);
    auto* listener = engine::EventListenerAcceleration::create(
        [this](engine::Acceleration* value, engine::Event* event) { bgDoAccelarate(value, event); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void MainInterfaceScene::initGiftEffects() {
    for (const char* name : {"btn_sign_in", "btn_gift_bag"}) {
        engine::Node* button = findNode(name);
        if (!button) continue;
        auto* effect = engine::skeleton::SkeletonAnimation::createWithFile(kGiftSkeleton, kGiftAtlas, 1.0f);
        if (!effect) continue;
        effect->setAnimation(0, kGiftClip, true);
        // Half the button's height at x = 0 puts the effect on the middle of the button's left
        // edge.
        effect->setPosition(engine::Vec2(0, button->getContentSize().height / 2));
        button->addChild(effect);
    }
}

// Each reading shifts the picture from where it is now, so a device held tilted keeps it moving
// until it meets the limit. On a screen 750 wide the middle is 375 and x stays within 275 to 475:
// at 474.8 a tilt of 1 adds 0.5, and 475.3 is cut to 475. The height is set back to the middle
// each time.
void MainInterfaceScene::bgDoAccelarate(engine::Acceleration* acceleration, engine::Event*) {
    engine::Node* background = getBgLayer()->getChildByTag(kBackgroundTag);
    if (!background || !acceleration) return;
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    const double middle = screen.width / 2.0;
    const double x = background->getPositionX() + kDriftFactor * acceleration->x;
    background->setPosition(engine::Vec2(static_cast<float>(std::clamp(x, middle - kDriftRange, middle + kDriftRange)),
                                         screen.height / 2));
}

// The daily reset runs before aboutRedNode, so the dots are computed from the new day's state and
// not from yesterday's.
void MainInterfaceScene::onEnter() {
    StudioLayer::onEnter();
    buildModel();
    RXAdsManager::getInstance()->setBannerVisibility(false);
    dailyreset::runIfNewDay();
    engine::NotificationCenter::getInstance()->addObserver(this, &MainInterfaceScene::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
    showHead();
    aboutRedNode();
}

void MainInterfaceScene::onExit() {
    if (engine::Node* panel = findNode("Panel_3")) AdaptScreenManager::getInstance()->popNodeNeedAdapt(panel);
    // Matches the addObserver in onEnter; without it a guide step finished elsewhere could still
    // press this hub's buttons.
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    // A pending bubble removal is dropped with the rest.
    stopAllActions();
    StudioLayer::onExit();
}

// Replaces a model left from an earlier entry. The speech label sits in a bubble on that model and
// goes with it, so its pointer is cleared too.
void MainInterfaceScene::buildModel() {
    if (roleModel) {
        roleModel->removeFromParent();
        roleModel = nullptr;
        speakLabel = nullptr;
    }
    roleModel = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    // Without a model the hub still works; there is just nothing to dress or tap.
    if (!roleModel) return;
    roleModel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    roleModel->setScale(kModelScale);
    addChild(roleModel);
    roleModel->protagonistPlayAnimation("idle_1");
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    // On a screen 1334 high this gives y = 667 - 470 = 197.
    roleModel->setPosition(engine::Vec2(screen.width / 2, screen.height / 2 - kModelDrop));
    for (int id : RoleClothingManager::getInstance()->getFreeStyleDressCloth()) roleModel->dressUp(id, false);

    // Fully transparent and there for touches alone. Position and size are in the model's own
    // coordinates, so the model's scale of 1.2 makes the 240 by 800 area 288 by 960 on screen.
    engine::LayerColor* area =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kModelTouchArea.width, kModelTouchArea.height);
    area->setName("model_touch");
    area->setPosition(kModelTouchOrigin);
    roleModel->addChild(area);
    GXHelper::getInstance()->addNodeEvent(
        area,
        [this](GXHelper::_EventParams params) {
            // A tap counts when the finger lifts inside the area, and is dropped while the model
            // is speaking so that one line does not cut into another.
            if (!params.isTouchEnded() || !params.isTouchInSide() || _isSpeaking) return;
            // The lines lie 100 ids apart: k = 1 gives 11400101 and k = 3 gives 11400301.
            const int k = GXHelper::getInstance()->randomI(1, 7);
            showSpeak(tessoFramework::Localization::getInstance()->getString(kModelTapFirstText + kModelTapStep * k));
        },
        true);
}

// Shows the saved capture of the model's head, cut to the stencil's shape, in place of the
// layout's own portrait. That portrait is made transparent first and brought back when there is no
// capture or it does not load as a picture.
void MainInterfaceScene::showHead() {
    engine::Node* button = findNode("btn_head_portrait");
    if (!button) return;
    engine::Node* head = button->findByName("head1");
    if (head) head->setOpacity(0);
    const std::string capture = engine::FileUtils::getInstance()->getWritablePath() + kHeadCapture;
    engine::Sprite* picture =
        engine::FileUtils::getInstance()->isFileExist(capture) ? engine::Sprite::create(capture) : nullptr;
    if (!picture || !head) {
        if (head) head->setOpacity(255);
    } else {
        picture->setScale(kHeadScale);
        engine::ClippingNode* clipping = engine::ClippingNode::create(engine::Sprite::create(kHeadStencil));
        clipping->setAlphaThreshold(0);
        const engine::Size clipSize = clipping->getContentSize();
        picture->setPosition(engine::Vec2(clipSize.width / 2, clipSize.height / 2 + 10));
        clipping->addChild(picture);
        const engine::Size buttonSize = button->getContentSize();
        clipping->setPosition(engine::Vec2(buttonSize.width / 2 + 2, buttonSize.height / 2));
        head->addChild(clipping);
    }
    // Outside the portrait's branches, so the level is written whichever picture is shown.
    if (auto* level = dynamic_cast<engine::ui::Text*>(button->findByName("txt_lv")))
        level->setString(std::to_string(LevelManager::getInstance()->getCurrentLevel()));
}

// Works everything out from the current state, so it may be called at any time; onEnter does so,
// and the welfare and mission routes pass it on as their callback.
void MainInterfaceScene::aboutRedNode() {
    GXHelper* helper = GXHelper::getInstance();
    if (engine::Node* signIn = findNode("btn_sign_in")) {
        if (WalfareCenter::hasBounds()) helper->addGuidanceToNode2(signIn, true, engine::Vec2::ZERO);
        else helper->removeGuidance(signIn);
    }
    if (engine::Node* task = findNode("btn_task")) {
        if (AchieveMissionCenter::hasBonusNow()) helper->addGuidanceToNode2(task, true, kMissionDotOffset);
        else helper->removeGuidance(task);
    }
    if (engine::Node* gift = findNode("btn_gift_bag")) {
        // The loop below can add a dot but not take one away, so the old one goes first. Otherwise
        // it would remain after the last reward was collected.
        helper->removeGuidance(gift);
        ActivityManager* activities = ActivityManager::getInstance();
        // Every reward row, the last one included.
        const int rows = static_cast<int>(activities->getActivityRewad(kActivityId).size());
        // Rows count from 1: three reward rows are asked about as 1, 2 and 3.
        for (int k = 1; k <= rows; ++k)
            if (activities->haveRewardCanConvert(kActivityId, k)) helper->addGuidanceToNode2(gift, true, kMissionDotOffset);
    }
}
