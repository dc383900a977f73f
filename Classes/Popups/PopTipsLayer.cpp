/*
 * Shows a card for one item and offers up to three ways to get it. init loads the layout and
 * PropTipsInit fills it, ending in showObtainApprochDetail, which picks a stage, deals the ways
 * out to the buttons and tags them. onButtonClick later decides by that tag and the button's
 * brightness alone, so both must be set before a press. A usable way or a tap on the surrounding
 * panel leads to close, which plays the exit clip and removes the card; a dimmed chapter button
 * leaves it open.
 */
#include "Popups/PopTipsLayer.h"

#include <cstdlib>
#include <vector>

#include "Hub/SubChapterView.h"
#include "Items/PropManager.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/graphics/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr const char* kOwner = "PopTipsLayer";
constexpr const char* kPopSound = "sounds/ui/bt_pop.mp3";
constexpr const char* kCloseSound = "sounds/ui/close.mp3";
constexpr const char* kWrongSound = "sounds/ui/wrong.mp3";
constexpr const char* kLockedTip = "还未解锁该关卡";
constexpr float kTipFontSize = 30;
constexpr float kTipRaise = 50;

struct Way {
    const char* picture;
    int tag;
};
constexpr Way kChapterWay = {"ui_en/public/button/btn_obtain_r.png", PopTipsLayer::kChapterTag};
constexpr Way kStoreWay = {"ui_en/public/button/btn_obtain_c.png", PopTipsLayer::kStoreTag};
constexpr Way kShopWay = {"ui_en/public/button/btn_obtain_t.png", PopTipsLayer::kShopTag};

}  // namespace

void PopTipsLayer::showInNode(int itemId, const Callback& callback) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    if (!scene) return;
    if (PopTipsLayer* popup = create(itemId, callback)) scene->addChild(popup, kZOrder);
}

PopTipsLayer* PopTipsLayer::create(int itemId, const Callback& callback) {
    auto* popup = new PopTipsLayer();
    if (!popup->init(itemId, callback)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

PopTipsLayer::~PopTipsLayer() = default;

bool PopTipsLayer::init(int itemId, const Callback& callback) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _itemId = itemId;
    _callback = callback;
    PropTipsInit();
    return true;
}

void PopTipsLayer::onEnter() {
    StudioLayer::onEnter();
    RXAdsManager::getInstance()->setBannerVisibility(true);
}

void PopTipsLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) {
        _timeline->play("sold_in", false);
        // The idle clip starts from the last frame of the entry clip. close sets its own
        // last-frame function in place of this one, so a card closed during its entry goes on to
        // its removal and not to the idle loop.
        _timeline->setLastFrameCallFunc([this] { _timeline->play("sold_standby", true); });
    }
    RXAudioUtil::getInstance()->playEffect(kPopSound, false);
}

void PopTipsLayer::onExit() {
    RXAdsManager::getInstance()->setBannerVisibility(false);
    StudioLayer::onExit();
}

void PopTipsLayer::PropTipsInit() {
    GXHelper* helper = GXHelper::getInstance();
    // Both handlers are attached before the item lookup, so a card whose item is unknown can still
    // be closed. The handler of "tips_bg" is empty: a tap it takes closes nothing.
    if (engine::Node* card = _rootNode->findByName("tips_bg"))
        helper->addNodeEvent(card, [](GXHelper::_EventParams) {}, true);
    if (engine::Node* around = _rootNode->findByName("complete_Panel"))
        helper->addNodeEvent(around, [this](GXHelper::_EventParams touch) { nodeClick(touch); }, true);
    Prop* item = PropManager::getInstance()->getPropConfig(_itemId);
    if (!item) {
        engine::log("PopTipsLayer: item %d is no prop; only its layout shows", _itemId);
        return;
    }
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(_rootNode->findByName("icon")))
        icon->loadTexture(item->getIconPath());
    // Looked up first, so a layout without this text passes silently instead of being logged by
    // setText.
    if (_rootNode->findByName("Text_tips")) popuplayout::setText(_rootNode, "Text_tips", item->getName(), kOwner);
    if (engine::Node* title = _rootNode->findByName("title_bg_1")) addStarStrip(title, item->getRarity());
    showObtainApprochDetail(_rootNode, item);
}

// Places the stars by hand on a transparent strip, with a gap before, between and after them. With
// rarity 3, stars 40 wide and kStarGap 10, the strip is 4 * 10 + 3 * 40 = 160 wide and the stars
// begin at 10, 60 and 110; in a node 300 wide the strip sits at x 70. A negative rarity counts as
// 0 and gives an empty strip.
void PopTipsLayer::addStarStrip(engine::Node* node, int rarity) {
    node->removeChildByTag(kStarStripTag);
    const float starWidth = [] {
        engine::Sprite* sample = engine::Sprite::create(kStarPicture);
        return sample ? sample->getContentSize().width : 0.0f;
    }();
    const int n = rarity > 0 ? rarity : 0;
    const engine::Size& size = node->getContentSize();
    engine::LayerColor* strip = engine::LayerColor::create(
        engine::Color4B(100, 200, 100, 0), (n + 1) * kStarGap + n * starWidth, size.height);
    strip->setTag(kStarStripTag);
    for (int i = 1; i <= n; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarPicture);
        if (!star) break;
        star->setAnchorPoint(engine::Vec2(0, 0.5f));
        star->setPosition(engine::Vec2(i * kStarGap + (i - 1) * starWidth, size.height / 2));
        strip->addChild(star);
    }
    strip->setPosition(engine::Vec2((size.width - strip->getContentSize().width) / 2, 0));
    node->addChild(strip);
}

// Needs a non-empty stage list; the first stage goes in cleared or not, so there is always a
// candidate. With stages 5, 12 and 18 and only 12 uncleared, the choice is random between 5 and
// 18; with 5 uncleared it is 5, whatever the others are.
int PopTipsLayer::chooseStage(Prop* item) const {
    std::vector<int> candidates;
    StoryManager* story = StoryManager::getInstance();
    const std::vector<std::string> stages = item->getChapterLimits();
    for (size_t i = 0; i < stages.size(); ++i) {
        const int stage = std::atoi(stages[i].c_str());
        if (story->getChapterCompleteDetail(stage)) {
            candidates.push_back(stage);
        } else if (i == 0) {
            // The first stage is offered even uncleared, and nothing after it.
            candidates.push_back(stage);
            break;
        }
    }
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(GXHelper::getInstance()->randomI(0, static_cast<int>(candidates.size()) - 1))];
}

// Collects the ways first and then fills the buttons from btn_obtain_1 on without gaps. An item
// with no stages and approach type 12 gets the store on the first button and the shop on the
// second, and the third is hidden.
void PopTipsLayer::showObtainApprochDetail(engine::Node* root, Prop* item) {
    std::vector<Way> ways;
    const bool chapter = !item->getChapterLimits().empty();
    if (chapter) {
        _chosenStage = chooseStage(item);
        ways.push_back(kChapterWay);
    }
    const int approach = item->getApproachType();
    // The approach type is a set of bits. Bits 2 and 4 share the store, so a value of 6 still adds
    // it only once.
    if (approach & (2 | 4)) ways.push_back(kStoreWay);
    if (approach & 8) ways.push_back(kShopWay);

    GXHelper* helper = GXHelper::getInstance();
    auto click = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
    engine::ui::Button* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = helper->findViewByName<engine::ui::Button>(root, engine::formatString("btn_obtain_%d", i + 1),
                                                                 click);
        if (buttons[i]) buttons[i]->setVisible(true);
    }
    engine::Node* label = buttons[0] ? buttons[0]->findByName("Text") : nullptr;
    if (label) label->setVisible(true);
    if (ways.empty()) return;
    for (size_t i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        if (i >= ways.size()) {
            buttons[i]->setVisible(false);
            continue;
        }
        buttons[i]->loadTextures(ways[i].picture, "", "");
        buttons[i]->setTag(ways[i].tag);
    }
    // The chapter way is collected first, so when there is one it is on buttons[0] and the label
    // carries its stage number. On a store or shop button the label is hidden.
    if (label) label->setVisible(chapter);
    if (!chapter || !buttons[0]) return;
    popuplayout::setText(buttons[0], "Text", engine::formatString("%d", _chosenStage), kOwner);
    showBtnChapterBright(buttons[0]);
}

// The stage must be open in the story, and the demands add up as its number grows: stage 10 asks
// nothing more, stage 15 needs 50 owned props, stage 25 also a getChapterCount_S of 20, and stage
// 35 needs 100 props and a count of 30.
bool PopTipsLayer::isStageReachable(int s) {
    StoryManager* story = StoryManager::getInstance();
    const int owned = PropManager::getInstance()->getOwnedPorpsCount();
    const int threeStars = story->getChapterCount_S();
    if (!story->willOpenChapter(s)) return false;
    if (s > 10 && owned <= 49) return false;
    if (s > 20 && threeStars <= 19) return false;
    if (s > 30 && (threeStars <= 29 || owned <= 99)) return false;
    return true;
}

void PopTipsLayer::showBtnChapterBright(engine::ui::Button* button) { button->setBright(isStageReachable(_chosenStage)); }

void PopTipsLayer::nodeClick(const GXHelper::_EventParams& touch) {
    auto* node = touch.getRef<engine::Node*>();
    if (touch.isTouchEndedInSide() && node && node->getName() == "complete_Panel") close();
}

void PopTipsLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (type != TouchEventType::ENDED || !button) return;
    const int tag = button->getTag();
    if (tag != kChapterTag) {
        // The callback has to run before close, which without a timeline clears it and removes the
        // card at once.
        if (_callback) _callback(tag);
        close();
    } else if (button->isBright()) {
        engine::Scene* scene = popuplayout::runningScene(kOwner);
        // The stage popup goes in at a z order far below kZOrder, so it comes up beneath a card
        // shown by showInNode and is uncovered as the card leaves. The callback and close follow
        // even when no stage popup was added.
        SubChapterView* stage = SubChapterView::create(StoryManager::getInstance()->getSublevelCfgById(_chosenStage), false);
        if (scene && stage) scene->addChild(stage, kStagePopupZOrder);
        if (_callback) _callback(tag);
        close();
    } else {
        RXAudioUtil::getInstance()->playEffect(kWrongSound, false);
        button->setBright(false);
        const engine::Vec2 at = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        GXHelper::getInstance()->showTextTip(kLockedTip, at + engine::Vec2(0, kTipRaise), kTipFontSize,
                                             engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                             engine::TextVAlignment::BOTTOM);
    }
    // A second press within the lock keeps the first timer, which frees its button.
    button->setTouchEnabled(false);
    scheduleOnce([button](float) { button->setTouchEnabled(true); }, kLockSeconds, kLockKey);
}

void PopTipsLayer::close() {
    if (_closing) return;
    _closing = true;
    // This lock has to be given back on both ways out, the immediate one without a timeline and
    // the one at the last frame; a path that skipped it would leave the screen locked.
    GXHelper::getInstance()->lockScreen(this);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
    if (!_timeline) {
        _callback = nullptr;
        GXHelper::getInstance()->unlockScreen(this);
        removeFromParent();
        return;
    }
    _timeline->play("sold_out", false);
    _timeline->setLastFrameCallFunc([this] {
        _timeline->clearLastFrameCallFunc();
        _callback = nullptr;
        GXHelper::getInstance()->unlockScreen(this);
        removeFromParent();
    });
}
