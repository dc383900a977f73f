// DressUpLayer: entering and leaving the running scene, the way out to the
// hub or the chapter map, the touch layer that steps the menus back, the
// answer to ad events and the novice guide's steps on this screen.
//
// The screen hears the ads facade, the guide and "save_suit" only while it
// is on the stage: every registration of onEnter is undone by onExit, so no
// event reaches a screen that left.
#include "DressUp/DressUpLayer.h"

#include "Hub/ChapterMap.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/MissionResultView.h"
#include "Story/StoryManager.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/input/TouchEvents.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {
// The lessons' step lists, made when used (no heap work before main).
std::vector<int> firstStageSteps() { return {2, 3, 4, 5, 6, 7, 8, 9, 10}; }
std::vector<int> secondStageWithoutDressSteps() { return {18, 19}; }
std::vector<int> secondStageWithDressSteps() { return {24, 25, 26, 27}; }
std::vector<int> accessorySteps() { return {48, 49, 50, 51, 52}; }
constexpr int kFreeStyleStep = 65;
// The dress the second stage's lesson is about.
constexpr int kSecondStageDress = 102024;
constexpr int kAccessoryLessonStage = 3;
// Props put on by guide step 9, in this order.
const int kStep9Props[] = {108015, 111002, 113004};
const engine::Vec2 kOutfitsMarkOffset(10, 70);
}  // namespace

void DressUpLayer::onEnter() {
    StudioLayer::onEnter();
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(this, &DressUpLayer::noviveGuideNofication, kGuideNotification);
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    if (_timeline) {
        _timeline->play("in", false);
        engine::ActionTimeline* timeline = _timeline.get();
        _timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
    }
    notices->addObserver(this, &DressUpLayer::refreshGuidanceSuit, kSaveSuitNotification);
    if (engine::Node* confirm = _rootNode ? _rootNode->findByName("btn_confirm") : nullptr) {
        if (engine::Node* text = confirm->findByName("Text_8")) text->setVisible(!_isFreeStyle);
        if (engine::Node* text = confirm->findByName("Text_9")) text->setVisible(_isFreeStyle);
    }
    // The versus match's picture of an earlier visit is stale here.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string stale = files->getWritablePath() + kStaleVersusPicture;
    if (files->isFileExist(stale) && !files->removeFile(stale))
        engine::log("DressUpLayer: %s could not be removed", stale.c_str());
    // No caller registers the screen with the ads facade; without this it never hears a video load.
    RXAdsManager::getInstance()->addDelegate(this);
}

void DressUpLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("dress_in", false);
    _firstMenuShown = true;
    engine::UserDefault::getInstance()->flush();
    refreshGuidanceNode();
    showEntryGuide();
}

void DressUpLayer::showEntryGuide() {
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    if (_pkId != 0) return;
    if (_isFreeStyle) {
        if (!guide->getFinishGuide(kFreeStyleStep)) NoviceGuideLayer::showNoviceGuide(this, kFreeStyleStep);
        return;
    }
    StoryManager* story = StoryManager::getInstance();
    if (!story->getChapterCompleteDetail(1)) {
        NoviceGuideLayer::showNoviceGuide(this, firstStageSteps());
    } else if (!story->getChapterCompleteDetail(2)) {
        Prop* dress = PropManager::getInstance()->getPropConfig(kSecondStageDress);
        const bool owned = dress && dress->getCounts() >= 1;
        NoviceGuideLayer::showNoviceGuide(this, owned ? secondStageWithDressSteps() : secondStageWithoutDressSteps());
    } else if (!guide->judgeFinishTargetGuide(accessorySteps()) && _subLevelId == kAccessoryLessonStage) {
        NoviceGuideLayer::showNoviceGuide(this, accessorySteps());
    }
}

void DressUpLayer::onExit() {
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->removeObserver(this, kSaveSuitNotification);
    notices->removeObserver(this, kGuideNotification);
    if (_subLevelId != 0) RoleClothingManager::getInstance()->saveLastClothInSubChapter(_subLevelId);
    if (engine::Node* name = _rootNode ? _rootNode->findByName("name") : nullptr)
        AdaptScreenManager::getInstance()->popNodeNeedAdapt(name);
    // A share answer arriving after the screen left must reach nothing.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
    RXAdsManager::getInstance()->leaveDelegate(this);
    // The card belongs to the running scene, which goes with this screen.
    _detailsPopup = nullptr;
    StudioLayer::onExit();
}

void DressUpLayer::exitDress() {
    if (_subLevelId < 1) {
        SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
        return;
    }
    const int chapter = static_cast<int>(StoryManager::getInstance()->getSubChapterBelongChapter(_subLevelId).x);
    SceneManager::getInstance()->replaceLoaing(ChapterMap::scene(chapter, 0, -1, 0, nullptr));
}

void DressUpLayer::registerTouchEvent() {
    if (_touchListener) return;
    _touchLayer = engine::Layer::create();
    _touchLayer->setName(kTouchLayerName);
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Not swallowed: the buttons and the grid below still get the touch.
    _touchListener->setSwallowTouches(false);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener,
                                                                                                  _touchLayer);
    addChild(_touchLayer, kTouchLayerZOrder);
}

void DressUpLayer::removeTouchEvent() {
    if (!_touchLayer) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(_touchLayer);
    removeChildByName(kTouchLayerName, true);
    _touchLayer = nullptr;
    _touchListener = nullptr;
}

bool DressUpLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    _touchMoveDistance = 0;
    return true;
}

void DressUpLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void DressUpLayer::onTouchEnded(engine::Touch*, engine::Event*) { menuTapBack(); }

void DressUpLayer::onAdsLoaded(int placement) {
    if (placement == kAdsTypeIgnored || !_rootNode) return;
    const bool available = RXAdsManager::getInstance()->isRewardAvailable(kHintPlacement);
    if (engine::Node* hint = _rootNode->findByName("btn_hint")) hint->setVisible(available);
    if (auto* free = dynamic_cast<engine::ui::Widget*>(_rootNode->findByName("getfree"))) free->setEnabled(available);
}

void DressUpLayer::guidedTap(const std::string& name) {
    engine::Node* node = _rootNode ? _rootNode->findByName(name) : nullptr;
    if (!node) {
        engine::log("DressUpLayer: the guide taps \"%s\", which the layout lacks", name.c_str());
        return;
    }
    onButtonClick(node, TouchEventType::ENDED);
}

void DressUpLayer::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step) return;
    switch (step->getId()) {
    case 3: guidedTap("top"); break;
    case 4: onItemClick(_itemGrid, 1); break;
    case 6: exchangeSecondMenu(kFirstMenu, "all_types_in"); break;
    case 7: guidedTap("bottom"); break;
    case 8: onItemClick(_itemGrid, 1); break;
    case 9:
        for (int id : kStep9Props) modelDressUp(id);
        break;
    case 10:
        // The lesson's outfit goes to the result as it is: no checks, no pet choice.
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
        saveModelPicture();
        MissionResultView::show(engine::Director::getInstance()->getRunningScene(), _subLevelId, _isPushed);
        break;
    case 19:
        ClothStoreLayer::show(this, -1, 0, [this] {
            NoviceGuideLayer::showNoviceGuide(getUILayer(), secondStageWithDressSteps());
            addMustWearTag();
            addNewTag();
        });
        break;
    case 25: guidedTap("dress"); break;
    case 26: onItemClick(_itemGrid, 1); break;
    case 49: guidedTap("ornaments"); break;
    case 50: guidedTap("earrings"); break;
    case 51: onItemClick(_itemGrid, 1); break;
    default: break;
    }
}

void DressUpLayer::refreshGuidanceSuit(engine::Ref*) {
    engine::Node* box = _rootNode ? _rootNode->getChildByTag(kOutfitsCheckBoxTag) : nullptr;
    if (!box) return;
    bool dirty = false;
    for (DIYStructure* outfit : RoleClothingManager::getInstance()->getAllDIYSLocalization())
        if (outfit && outfit->dirty) dirty = true;
    if (dirty)
        GXHelper::getInstance()->addGuidanceToNode(box, true, kOutfitsMarkOffset);
    else
        GXHelper::getInstance()->removeGuidance(box);
}

// The tabs carry their "new" and must-wear badges (addNewTag, addMustWearTag);
// a second mark from the guide on them would say the same, so none is shown.
void DressUpLayer::refreshGuidanceNode() {}
