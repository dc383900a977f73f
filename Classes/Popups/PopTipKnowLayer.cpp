/*
 * Shows one text over a parent chosen by the caller and waits for a single button. init stores the
 * functions and the text before showText reads it, and the "in" clip waits for the end of the
 * enter transition. The button runs its function first and then close(), whose _closing flag also
 * shuts out further taps while "out" plays.
 */
#include "Popups/PopTipKnowLayer.h"

#include "Popups/PopupClips.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/layout/ActionTimeline.h"

namespace {

constexpr const char* kOwner = "PopTipKnowLayer";
constexpr const char* kKnowName = "btn_konw";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

}  // namespace

PopTipKnowLayer* PopTipKnowLayer::showInNode(engine::Node* parent, const std::string& text, const Callback& onKnow,
                                             const Callback& onOther) {
    if (!parent) {
        engine::log("%s: no parent to show \"%s\" in", kOwner, text.c_str());
        return nullptr;
    }
    PopTipKnowLayer* popup = create(text, onKnow, onOther);
    if (popup) parent->addChild(popup, kZOrder);
    return popup;
}

PopTipKnowLayer* PopTipKnowLayer::create(const std::string& text, const Callback& onKnow, const Callback& onOther) {
    auto* popup = new PopTipKnowLayer();
    if (!popup->init(text, onKnow, onOther)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopTipKnowLayer::init(const std::string& text, const Callback& onKnow, const Callback& onOther) {
    // Loaded before anything is stored, so on failure create deletes a popup that holds no
    // callbacks.
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _onKnow = onKnow;
    _onOther = onOther;
    _text = text;
    // The notice is answered by its button only.
    if (engine::Node* bg = _rootNode->findByName("bg")) GXHelper::getInstance()->addNodeEvent(bg, nullptr, true);
    // A layout without the button is only logged: init still succeeds and the popup appears, to be
    // removed by a close() from code.
    if (!_rootNode->findByName(kKnowName)) engine::log("%s: no \"%s\": the notice cannot be closed", kOwner, kKnowName);
    showText();
    return true;
}

void PopTipKnowLayer::showText() { popuplayout::setText(_rootNode, "Text_1", _text, kOwner); }

void PopTipKnowLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    popupclips::playIn(this);
}

void PopTipKnowLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Only a finished tap counts, and a sender that is not a node has no name to compare.
    if (type != TouchEventType::ENDED || !button || _closing) return;
    if (button->getName() == kKnowName) {
        // The function may remove the popup from its parent, so this reference keeps it valid for
        // the close() below. If the function calls close() itself, the second call returns at
        // once.
        engine::RefPtr<PopTipKnowLayer> keep(this);
        const Callback run = _onKnow;
        if (run) run();
        close();
    }
    // Played for a tap on any button, not just the known one. It touches no member, because keep
    // has been released by now and the popup may be gone.
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void PopTipKnowLayer::close() {
    if (_closing) return;
    _closing = true;
    popupclips::playOutThenRemove(this);
}
