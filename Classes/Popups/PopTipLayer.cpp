/*
 * Puts a text with two answers over the running scene and lets the novice guide give the
 * confirming answer in place of the player. onEnter subscribes to guide notices and then shows at
 * most one guide step. When that step completes, noviveGuideNofication feeds an ended tap into
 * onButtonClick, so guide and player take the same path through confirmbuttons::press to close().
 */
#include "Popups/PopTipLayer.h"

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Popups/ConfirmButtons.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupLayout.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kOwner = "PopTipLayer";

}  // namespace

PopTipLayer* PopTipLayer::showInNode(const std::string& text, bool swap, const Callback& onConfirm,
                                     const Callback& onCancel) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    // Without a scene nothing is created, and the null falls through to the return.
    PopTipLayer* popup = scene ? create(text, swap, onConfirm, onCancel) : nullptr;
    if (popup) scene->addChild(popup, kZOrder);
    return popup;
}

PopTipLayer* PopTipLayer::create(const std::string& text, bool swap, const Callback& onConfirm,
                                 const Callback& onCancel) {
    auto* popup = new PopTipLayer();
    if (!popup->init(text, swap, onConfirm, onCancel)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopTipLayer::init(const std::string& text, bool swap, const Callback& onConfirm, const Callback& onCancel) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    // The text and the swap flag must be stored before showText and initBtnInfo, which read them
    // from the members.
    _swap = swap;
    _onConfirm = onConfirm;
    _text = text;
    _onCancel = onCancel;
    showText();
    initBtnInfo();
    return true;
}

void PopTipLayer::showText() { popuplayout::setText(_rootNode, "Text_1", _text, kOwner); }

void PopTipLayer::initBtnInfo() { confirmbuttons::name(_rootNode, _swap, kOwner); }

void PopTipLayer::onEnter() {
    StudioLayer::onEnter();
    // Subscribed before a step is shown, so its completion cannot be missed.
    engine::NotificationCenter::getInstance()->addObserver(this, &PopTipLayer::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    // The first matching branch wins: with 62 and 63 done and 64 open, the second condition is not
    // looked at. Once 64 is finished, the second one is tested.
    if (guide->judgeFinishTargetGuide({62, 63}) && !guide->getFinishGuide(64)) {
        NoviceGuideLayer::showNoviceGuide(this, 64);
    } else if (guide->judgeFinishTargetGuide({36, 37}) && !guide->getFinishGuide(38)) {
        NoviceGuideLayer::showNoviceGuide(this, 67);
    }
}

void PopTipLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    popupclips::playIn(this);
}

void PopTipLayer::onExit() {
    // Undoes the subscription made in onEnter, so a popup that has left the scene gets no more
    // notices.
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
}

void PopTipLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    // While "out" plays the buttons are still on screen; the _closing test keeps a second tap from
    // running a function again.
    if (type != TouchEventType::ENDED || _closing) return;
    // close() is handed over as a function, so the helper can run the chosen callback before the
    // popup starts to leave.
    confirmbuttons::press(this, sender, _onConfirm, _onCancel, [this] { close(); });
}

void PopTipLayer::close() {
    if (_closing) return;
    _closing = true;
    popupclips::playOutThenRemove(this);
}

void PopTipLayer::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    // Ids 64 and 67 pass; 65, or an object that is no guide step, returns here.
    if (!guide || (guide->getId() != 64 && guide->getId() != 67)) return;
    // Going through onButtonClick keeps the _closing test in force, so a notice during the out
    // clip does not confirm again. Without the button in the layout the notice has no effect.
    if (auto* yes = findViewByName<engine::ui::Widget>(_rootNode, confirmbuttons::kConfirmName, nullptr))
        onButtonClick(yes, TouchEventType::ENDED);
}
