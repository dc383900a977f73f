/*
 * Shows the world map and sends taps on its buttons to a chapter's map, a locked notice or the
 * hub. init reads the locks once, marks the buttons from them and adds the back button, whose
 * touches arrive at the same onButtonClick as the chapter buttons. The guide joins that path too:
 * its notification is answered with a made-up tap on chapter 1. onEnter and onExit pair the
 * registration for that notification.
 */
#include "Hub/MainChapterMap.h"

#include <cstdio>

#include "Hub/ChapterMap.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Popups/PopTipKnowLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Widget.h"

namespace {
constexpr const char* kMusic = "sounds/bg/map.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kBackLayout = "csb/btn_back.csb";
constexpr int kButtonsZOrder = 100;
constexpr int kButtonsTag = 100;

std::string chapterButtonName(int chapter) {
    // Sixteen bytes hold the longest result: four for "btn_", eleven for the lowest int with its
    // sign, one for the terminator.
    char name[16];
    std::snprintf(name, sizeof name, MainChapterMap::kButtonFormat, chapter);
    return name;
}
}  // namespace

engine::Scene* MainChapterMap::scene() {
    auto* scene = ClickEffectScene::create();
    if (!scene) return nullptr;
    if (MainChapterMap* map = create()) scene->addChild(map);
    return scene;
}

MainChapterMap* MainChapterMap::create() {
    auto* map = new MainChapterMap();
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

MainChapterMap::~MainChapterMap() = default;

bool MainChapterMap::init() {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("MainChapterMap: no world map without %s", kLayout);
        return false;
    }
    // Marks and taps both go by this one copy, so a button marked locked also answers as locked.
    _locks = ChapterLocks::read();
    _locks.showMarks(_rootNode, kButtonFormat, "lock", "MainChapterMap");
    _buttons = UIButtonLayer::create(kBackLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_buttons, kButtonsZOrder, kButtonsTag);
    }
    initFlowerSpine();
    // Holds the "default" clip until the transition has finished and onEnterTransitionDidFinish
    // plays "in".
    if (_timeline) _timeline->play("default", false);
    return true;
}

void MainChapterMap::onEnter() {
    StudioLayer::onEnter();
    RXAdsManager::getInstance()->setBannerVisibility(false);
    // Registered before the guide is shown, so the map is already listening when the step ends.
    engine::NotificationCenter::getInstance()->addObserver(this, &MainChapterMap::noviveGuideNofication,
                                                           kGuideNotification);
    if (!NoviceGuideManager::getInstance()->getFinishGuide(kGuideStep))
        NoviceGuideLayer::showNoviceGuide(this, kGuideStep);
}

void MainChapterMap::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    if (_timeline) _timeline->play("in", false);
}

void MainChapterMap::onExit() {
    // Without this the notification centre would go on calling a map that has left the screen.
    engine::NotificationCenter::getInstance()->removeObserver(this, kGuideNotification);
    StudioLayer::onExit();
}

// Other steps may arrive under the same notification name, so the id is checked. Passing ENDED to
// onButtonClick gives the guide the whole path of a real tap, including the lock test, the
// button's rest and the sound.
void MainChapterMap::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step || step->getId() != kGuideStep) return;
    if (engine::Node* first = _rootNode->findByName(chapterButtonName(1))) onButtonClick(first, TouchEventType::ENDED);
}

void MainChapterMap::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    if (name == "btn_back") {
        engine::Director::getInstance()->replaceScene(MainInterfaceScene::createScene());
    } else {
        // Takes the single character after the last underscore: in "btn_2" the underscore is at 3
        // and name[4] is '2', giving 2. Chapter numbers must therefore stay below 10. A name
        // without an underscore, or ending in one, gives 0, and a letter falls outside the range
        // too ('l' gives 60), so both are logged.
        const size_t underscore = name.rfind('_');
        const int chapter = underscore != std::string::npos && underscore + 1 < name.size()
                                ? name[underscore + 1] - '0'
                                : 0;
        if (chapter < 1 || chapter > ChapterLocks::kChapterCount) {
            engine::log("MainChapterMap: \"%s\" names no chapter", name.c_str());
        } else if (!isChapterOpen(chapter)) {
            PopTipKnowLayer::showInNode(this, kLockedNotice, {}, {});
        } else {
            openChapter(chapter);
        }
    }
    // Reached from each branch above, so the back button and a locked chapter rest and click just
    // as an open one does.
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) restButton(widget);
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void MainChapterMap::restButton(engine::ui::Widget* button) {
    // Each tapped button rests for half a second so a double tap acts once;
    // the one timer wakes every button resting, so none stays dead when a
    // second one is tapped before the first wakes.
    button->setTouchEnabled(false);
    // The counted reference keeps the button alive until the timer has run, even if it leaves the
    // map before then.
    _resting.emplace_back(button);
    scheduleOnce(
        [this](float) {
            for (const engine::RefPtr<engine::ui::Widget>& resting : _resting) resting->setTouchEnabled(true);
            _resting.clear();
        },
        kTapLockSeconds, kUnlockTapKey);
}

// The chapter's map is laid over this one instead of replacing the scene, so closing it uncovers
// the world map with its locks as first read.
void MainChapterMap::openChapter(int chapter) {
    ChapterMap::show(getUILayer(), chapter, 0, -1, 0, {});
}
