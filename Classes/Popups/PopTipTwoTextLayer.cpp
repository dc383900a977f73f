/*
 * Builds a confirmation popup from a layout and steers it from entry to removal. showInNode puts
 * what create returns on the running scene; create relies on init, which loads the layout, stores
 * the arguments and then fills texts and buttons from those fields. The entry clip waits for the
 * enter transition to finish. Buttons and background both lead to close, and the _closing flag set
 * there makes the touch handlers ignore further presses.
 */
#include "Popups/PopTipTwoTextLayer.h"

#include "Popups/ConfirmButtons.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kOwner = "PopTipTwoTextLayer";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";

}  // namespace

PopTipTwoTextLayer* PopTipTwoTextLayer::showInNode(const std::string& text1, const std::string& text2, bool swap,
                                                   const Callback& onConfirm, const Callback& onCancel) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    if (!scene) return nullptr;
    // A closing popup keeps its node name on the scene until its "out" clip ends, so a call made
    // during that clip also returns null and its callbacks are dropped.
    if (scene->getChildByName(kNodeName)) return nullptr;
    PopTipTwoTextLayer* popup = create(text1, text2, swap, onConfirm, onCancel);
    if (popup) scene->addChild(popup, kZOrder, kNodeName);
    return popup;
}

PopTipTwoTextLayer* PopTipTwoTextLayer::create(const std::string& text1, const std::string& text2, bool swap,
                                               const Callback& onConfirm, const Callback& onCancel) {
    auto* popup = new PopTipTwoTextLayer();
    // The object is not in the autorelease pool yet, so a failed init can delete it directly;
    // after autorelease the pool would release it a second time.
    if (!popup->init(text1, text2, swap, onConfirm, onCancel)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopTipTwoTextLayer::init(const std::string& text1, const std::string& text2, bool swap,
                              const Callback& onConfirm, const Callback& onCancel) {
    // Has to come first: the panel lookup below uses _rootNode without a null check. The fields
    // are then set before showText and initBtnInfo, which read them.
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _swap = swap;
    _onConfirm = onConfirm;
    _text1 = text1;
    _text2 = text2;
    _onCancel = onCancel;
    showText();
    initBtnInfo();
    // The panel takes its own taps, so only a tap outside it reaches "bg".
    if (engine::Node* panel = _rootNode->findByName("Panel_1"))
        GXHelper::getInstance()->addNodeEvent(panel, nullptr, true);
    findViewByName<engine::ui::Widget>(_rootNode, "bg", [this](engine::Ref* sender, TouchEventType type) {
        onBackgroundTouch(sender, type);
    });
    return true;
}

void PopTipTwoTextLayer::showText() {
    popuplayout::setText(_rootNode, "Text_1", _text1, kOwner);
    popuplayout::setText(_rootNode, "Text_2", _text2, kOwner);
}

void PopTipTwoTextLayer::initBtnInfo() { confirmbuttons::name(_rootNode, _swap, kOwner); }

void PopTipTwoTextLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    popupclips::playIn(this);
}

void PopTipTwoTextLayer::onBackgroundTouch(engine::Ref*, TouchEventType type) {
    // The touch that starts on "bg" closes at once and sounds when it ends.
    // Later touches find the popup closing: "bg" keeps taking them until the
    // popup is gone, so nothing below is touched through it.
    if (type == TouchEventType::BEGAN && !_closing) {
        close();
        _closedByBackground = true;
    } else if (type == TouchEventType::ENDED && _closedByBackground) {
        // Cleared so that one closing touch sounds once. After a close by button the flag stays
        // false, and a touch ending on the background is silent.
        _closedByBackground = false;
        RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
    }
}

void PopTipTwoTextLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED || _closing) return;
    confirmbuttons::press(this, sender, _onConfirm, _onCancel, [this] { close(); });
}

void PopTipTwoTextLayer::close() {
    if (_closing) return;
    _closing = true;
    popupclips::playOutThenRemove(this);
}
