/*
 * Plays an opening effect, lays out the cards and lets the player turn them one by one or all
 * together. showStarEffect() leads to initTenCardNode(), which puts a cell on each button and
 * counts the cells it could build. Taps and the skip button both turn cards through turnCard(),
 * and each path ends in checkCardsShowFinish(), directly or after the popups. Card numbers start
 * at 1 and are carried in node names, while the vectors are indexed from 0. Once closing has
 * begun, the click handlers ignore further input.
 */
#include "WishCards/WishCardTenLayer.h"

#include "Popups/PopupLayout.h"
#include "Popups/PropsPopupOneByOne.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kShowSound = "sounds/bg/show.mp3";

void setPicture(engine::Node* root, const char* name, const std::string& file) {
    popuplayout::setPicture(root, name, file, "WishCardTenLayer");
}

using popuplayout::setShown;

}  // namespace

WishCardTenLayer* WishCardTenLayer::show(engine::Node* parent, const PropList& props,
                                         const std::vector<bool>& firstNew, const Callback& callback) {
    if (!parent) {
        engine::log("WishCardTenLayer: no parent to show the reveal in");
        return nullptr;
    }
    WishCardTenLayer* reveal = create(props, firstNew, callback);
    if (reveal) parent->addChild(reveal, kZOrder);
    return reveal;
}

WishCardTenLayer* WishCardTenLayer::create(const PropList& props, const std::vector<bool>& firstNew,
                                           const Callback& callback) {
    auto* reveal = new WishCardTenLayer();
    if (!reveal->init(props, firstNew, callback)) {
        delete reveal;
        return nullptr;
    }
    reveal->autorelease();
    return reveal;
}

bool WishCardTenLayer::init(const PropList& props, const std::vector<bool>& firstNew, const Callback& callback) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("WishCardTenLayer: cannot load %s", kLayout);
        return false;
    }
    _callback = callback;
    _props = props;
    _firstNew = firstNew;
    // Both vectors must match the props in length, since they are indexed by card number without
    // further checks. Missing entries count as not new, so they bring neither badge nor popup.
    _firstNew.resize(_props.size(), false);
    _isTurned.assign(_props.size(), false);
    setPicture(_rootNode, "card_bg", kBackdrop);
    showStarEffect();
    return true;
}

void WishCardTenLayer::onEnter() { StudioLayer::onEnter(); }
void WishCardTenLayer::onExit() { StudioLayer::onExit(); }

void WishCardTenLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playEffect(kShowSound, false);
}

bool WishCardTenLayer::onBackKeyDown() { return StudioLayer::onBackKeyDown(); }

void WishCardTenLayer::showStarEffect() {
    // Both buttons stay hidden during the opening: skipping needs the cells that initTenCardNode()
    // builds, and leaving needs all cards turned.
    setShown(_rootNode, "btn_skip", false);
    setShown(_rootNode, "btn_back", false);
    GXHelper* helper = GXHelper::getInstance();
    engine::Node* overlay = helper->loadCSB(kOpeningLayout, "");
    engine::ActionTimeline* clip = overlay ? helper->getActionTimeLine(kOpeningLayout, overlay) : nullptr;
    // A missing effect must not hold up the reveal: the cards are then laid out by a scheduled
    // call, after init() has returned. An overlay that loaded without a clip is still shown.
    if (!clip) {
        if (overlay) addToUILayer(overlay, 100, 0);
        scheduleOnce([this](float) { initTenCardNode(); }, 0, "ten_cards");
        return;
    }
    addToUILayer(overlay, 100, 0);
    clip->setLastFrameCallFunc([this, clip] {
        clip->clearLastFrameCallFunc();
        initTenCardNode();
    });
    clip->play("in", false);
}

void WishCardTenLayer::initTenCardNode() {
    setShown(_rootNode, "btn_skip", true);
    if (_timeline) _timeline->play("in", false);
    engine::Node* panel = _rootNode->findByName("Panel_1");
    // Counts the cells really built, which is the number checkCardsShowFinish() waits for. If one
    // of ten buttons is missing, nine turned cards are enough.
    _cardCount = 0;
    for (int i = 1; i <= static_cast<int>(_props.size()) && i <= kCards; ++i) {
        engine::Node* button = panel ? panel->findByName(engine::formatString("Button_%d", i)) : nullptr;
        engine::Node* cell = button ? GXHelper::getInstance()->loadNodeCSB(kCardLayout) : nullptr;
        if (!cell) {
            // A card without its button is not shown and counts as turned.
            engine::log("WishCardTenLayer: no card %d (Button_%d or %s missing)", i, i, kCardLayout);
            _isTurned[static_cast<size_t>(i - 1)] = true;
            continue;
        }
        ++_cardCount;
        if (auto* box = findViewByName<engine::ui::CheckBox>(cell, "CheckBox_1", nullptr)) {
            // The number in the name is how onCheckBoxClick() learns which card was tapped, and
            // turnCard() looks the box up by the same name.
            box->setName(engine::formatString("CheckBox_%d", i));
            setClickForCheckBoxs(box, nullptr);
        }
        cell->setName(engine::formatString("PropNode_%d", i));
        // Half the button's size is its middle, in the coordinates the cell gets as the button's
        // child.
        cell->setPosition(engine::Vec2(button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f));
        button->addChild(cell);

        Prop* prop = _props.items()[static_cast<size_t>(i - 1)];
        setPicture(cell, "lv", engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(prop->getRarity())));
        setPicture(cell, "icon", prop->getIconPath());
        if (auto* name = findViewByName<engine::ui::Text>(cell, "txt_name", nullptr)) name->setString(prop->getName());
        // The face is filled in now but stays hidden until turnCard() shows it.
        for (const char* hidden : {"lv", "icon", "get_new_1", "txt_name"}) setShown(cell, hidden, false);
    }
    // With no cell built, 0 of 0 cards are turned, so the way out shows at once instead of never.
    checkCardsShowFinish();
}

engine::Node* WishCardTenLayer::cardCell(int n) const {
    engine::Node* panel = _rootNode ? _rootNode->findByName("Panel_1") : nullptr;
    engine::Node* button = panel ? panel->findByName(engine::formatString("Button_%d", n)) : nullptr;
    return button ? button->findByName(engine::formatString("PropNode_%d", n)) : nullptr;
}

// Does not check whether the card is turned already: callers test _isTurned first, or _turned
// would count a card twice. A card without a cell is left untouched and uncounted.
void WishCardTenLayer::turnCard(int n, bool badge) {
    engine::Node* cell = cardCell(n);
    if (!cell) return;
    const size_t index = static_cast<size_t>(n - 1);
    _isTurned[index] = true;
    ++_turned;
    if (auto* box = findViewByName<engine::ui::CheckBox>(cell, engine::formatString("CheckBox_%d", n), nullptr)) {
        // A turned card takes no more taps, so its box cannot be switched back.
        box->setTouchEnabled(false);
        box->setSelected(true);
        addSpineLightPar(box, static_cast<int>(_props.items()[index]->getRarity()));
    }
    for (const char* shown : {"lv", "icon", "txt_name"}) setShown(cell, shown, true);
    setShown(cell, "get_new_1", badge && _firstNew[index]);
}

void WishCardTenLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::Node*>(sender);
    if (!box || _closing) return;
    const std::string& name = box->getName();
    const size_t underscore = name.rfind('_');
    // Reads the digits after the last underscore: "CheckBox_10" gives 10. A name without an
    // underscore gives 0, which the range check below refuses.
    const int n = underscore == std::string::npos ? 0 : std::atoi(name.c_str() + underscore + 1);
    if (n < 1 || n > static_cast<int>(_props.size()) || _isTurned[static_cast<size_t>(n - 1)]) return;
    turnCard(n, true);
    // A new prop delays the finish check until its popup is dismissed, so the last card's popup
    // comes before the back button.
    if (_firstNew[static_cast<size_t>(n - 1)])
        showObtained({_props.items()[static_cast<size_t>(n - 1)]});
    else
        checkCardsShowFinish();
}

void WishCardTenLayer::clickBtnSkip() {
    std::vector<Prop*> fresh;
    for (int n = 1; n <= static_cast<int>(_props.size()); ++n) {
        const size_t index = static_cast<size_t>(n - 1);
        // Cards turned by hand had their popup then, and cards without a cell were never shown, so
        // neither joins the list.
        if (_isTurned[index] || !cardCell(n)) continue;
        // No badge on skipped cards; the new ones among them are announced by the popups instead.
        turnCard(n, false);
        if (_firstNew[index]) fresh.push_back(_props.items()[index]);
    }
    if (fresh.empty())
        checkCardsShowFinish();
    else
        showObtained(fresh);
}

void WishCardTenLayer::showObtained(const std::vector<Prop*>& props) {
    // The popup's callback holds this reference, so the reveal still exists when the popup ends,
    // even if it has left the screen by then.
    engine::RefPtr<WishCardTenLayer> self(this);
    // Display only: the draw has counted the props already.
    PropsPopupOneByOne::show(props, false, [self] { self->checkCardsShowFinish(); }, false);
}

void WishCardTenLayer::checkCardsShowFinish() {
    // Runs after each single turn as well, and does nothing until the last one.
    if (_turned < _cardCount) return;
    setShown(_rootNode, "btn_back", true);
    setShown(_rootNode, "btn_skip", false);
}

// Rarity 1 gets no light, 2 and 3 share "card_2", and 4 has "card_1". The light loops behind the
// other content of the node, at z -1, centred on it.
void WishCardTenLayer::addSpineLightPar(engine::Node* node, int rarity) {
    if (rarity <= 1 || !node) return;
    auto* light = engine::skeleton::SkeletonAnimation::createWithFile(kLightSkeleton, kLightAtlas, 1);
    if (!light) return;
    node->addChild(light, -1);
    light->setAnimation(0, rarity == 4 ? "card_1" : "card_2", true);
    light->setPosition(engine::Vec2(node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f));
    light->setScale(kLightScale);
}

void WishCardTenLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    // A press sends several event types; acting on the end alone makes one press count once.
    if (type != TouchEventType::ENDED || _closing) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->getName() == "btn_skip") {
        // Hidden before the cards turn, so it cannot be pressed again while the popups are open.
        node->setVisible(false);
        clickBtnSkip();
    } else if (node->getName() == "btn_back") {
        close();
    }
}

void WishCardTenLayer::close() {
    if (_closing) return;
    // Set before "out" starts, so taps during the clip neither turn cards nor close a second time.
    _closing = true;
    auto finish = [this] {
        // Keeps the object alive through the callback and the removal, either of which may drop
        // the last other reference.
        engine::RefPtr<WishCardTenLayer> keep(this);
        if (_callback) _callback();
        removeFromParent();
    };
    // Without a timeline there is no last frame to wait for, so the reveal ends at once.
    if (!_timeline) {
        finish();
        return;
    }
    // The callback is set before play(), so the end of "out" finds it in place.
    _timeline->setLastFrameCallFunc([this, finish] {
        _timeline->clearLastFrameCallFunc();
        finish();
    });
    _timeline->play("out", false);
}
