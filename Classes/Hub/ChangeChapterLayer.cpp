/*
 * Runs a choice that ends either with a report or silently. init loads the layout, hooks the
 * background, takes one snapshot of the chapter locks and draws the marks from it; onButtonClick
 * tests taps against that same snapshot. An open chapter is stored in _chapter and goes through
 * close(), which hands _chapter to the callback, while a background touch calls close() with the
 * chapter the picker was opened with. _closing guards both paths, and btn_back bypasses close()
 * and therefore the callback.
 */
#include "Hub/ChangeChapterLayer.h"

#include <string>

#include "Popups/PopupClips.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/labels/Label.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"

namespace {
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kBackLayout = "csb/btn_back.csb";
constexpr int kButtonsZOrder = 100;
constexpr int kButtonsTag = 100;
constexpr float kTipFontSize = 24;
}  // namespace

ChangeChapterLayer* ChangeChapterLayer::showInNode(int chapter, const Callback& picked) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("ChangeChapterLayer: no running scene to show the chapter picker on");
        return nullptr;
    }
    ChangeChapterLayer* picker = create(chapter, picked);
    if (picker) running->addChild(picker, kZOrder);
    return picker;
}

ChangeChapterLayer* ChangeChapterLayer::create(int chapter, const Callback& picked) {
    auto* picker = new ChangeChapterLayer();
    if (!picker->init(chapter, picked)) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

ChangeChapterLayer::~ChangeChapterLayer() = default;

bool ChangeChapterLayer::init(int chapter, const Callback& picked) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("ChangeChapterLayer: no chapter picker without %s", kLayout);
        return false;
    }
    _picked = picked;
    _chapter = chapter;
    hookBackground();
    // Read before showChapterDetail, which draws from this copy. isChapterOpen asks the same copy,
    // so a button's marks and its answer to a tap agree even if the story progress changes while
    // the picker is up.
    _locks = ChapterLocks::read();
    showChapterDetail();
    _buttons = UIButtonLayer::create(kBackLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_buttons, kButtonsZOrder, kButtonsTag);
    }
    return true;
}

void ChangeChapterLayer::hookBackground() {
    GXHelper* helper = GXHelper::getInstance();
    // The panel swallows its touches, so only those outside it reach "bg".
    if (engine::Node* panel = _rootNode->findByName("Panel_1")) helper->addNodeEvent(panel, nullptr, true);
    else engine::log("ChangeChapterLayer: no \"Panel_1\" in %s", kLayout);
    engine::Node* bg = _rootNode->findByName("bg");
    if (!bg) {
        engine::log("ChangeChapterLayer: no \"bg\" in %s; only a chapter closes the picker", kLayout);
        return;
    }
    helper->addNodeEvent(
        bg,
        [this, bg](GXHelper::_EventParams touch) {
            if (!touch.isTouchEndedInSide()) return;
            // Unhooked before close() so that this handler does not fire again while the leaving
            // clip plays.
            GXHelper::getInstance()->removeNodeEvent(bg);
            close();
        },
        true);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(bg)) {
        widget->addTouchEventListener([this, widget](engine::Ref*, TouchEventType) {
            widget->addTouchEventListener([](engine::Ref*, TouchEventType) {});
            close();
        });
    }
}

void ChangeChapterLayer::showChapterDetail() { _locks.showMarks(_rootNode, kButtonFormat, "lockSp", "ChangeChapterLayer"); }

void ChangeChapterLayer::onEnter() { StudioLayer::onEnter(); }

void ChangeChapterLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    popupclips::playIn(this);
}

void ChangeChapterLayer::onExit() { StudioLayer::onExit(); }

void ChangeChapterLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Presses, moves and cancels are dropped, and so is every tap once close() has begun;
    // otherwise a late tap could change the choice or remove the picker in mid-clip.
    if (type != TouchEventType::ENDED || !node || _closing) return;
    const std::string name = node->getName();
    if (name == "btn_back") {
        removeFromParent();
        return;
    }
    // The chapter is the last character of the button name: "btn_chapter2" ends in '2', and '2' -
    // '0' is 2. This works for single digits. An empty name gives 0, which the range test below
    // rejects together with any non-digit ending.
    const int chapter = name.empty() ? 0 : name.back() - '0';
    if (chapter < 1 || chapter > ChapterLocks::kChapterCount) {
        engine::log("ChangeChapterLayer: \"%s\" names no chapter", name.c_str());
        return;
    }
    if (!isChapterOpen(chapter)) {
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        GXHelper::getInstance()->showTextTip(kLockedTip, engine::Vec2(screen.width / 2, screen.height / 2),
                                             kTipFontSize, engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                             engine::TextVAlignment::BOTTOM);
        return;
    }
    // Stored first because close() reports _chapter and takes no argument.
    _chapter = chapter;
    close();
}

void ChangeChapterLayer::close() {
    // "bg" carries two closing handlers and taps still land during "out".
    if (_closing) return;
    _closing = true;
    // The callback may drop the last other reference to the picker; this one keeps it alive until
    // the calls below are done.
    engine::RefPtr<ChangeChapterLayer> self(this);
    RXAdsManager::getInstance()->showFullAds();
    if (_picked) _picked(_chapter);
    popupclips::playOutThenRemove(this);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}
