#include "Popups/ConfirmButtons.h"

#include <string>

#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace confirmbuttons {
namespace {

constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

void dress(engine::ui::Button* button, const char* name, const char* text, const char* picture,
           const char* owner) {
    button->setName(name);
    if (auto* label = dynamic_cast<engine::ui::Text*>(button->findByName("txt"))) label->setString(text);
    else engine::log("%s: no label \"txt\" in the button \"%s\"", owner, name);
    // Only the normal picture: pressed and disabled stay as the layout has them.
    button->loadTextureNormal(picture);
}

}  // namespace

void name(engine::Node* root, bool swap, const char* owner) {
    auto* left = root ? dynamic_cast<engine::ui::Button*>(root->findByName("btn_left")) : nullptr;
    auto* right = root ? dynamic_cast<engine::ui::Button*>(root->findByName("btn_right")) : nullptr;
    if (!left || !right) {
        engine::log("%s: the layout lacks \"btn_left\" or \"btn_right\"", owner);
        return;
    }
    engine::ui::Button* confirm = swap ? right : left;
    engine::ui::Button* cancel = swap ? left : right;
    dress(confirm, kConfirmName, kConfirmText, kConfirmPicture, owner);
    dress(cancel, kCancelName, kCancelText, kCancelPicture, owner);
}

void press(engine::Node* popup, engine::Ref* sender, const Callback& onConfirm, const Callback& onCancel,
           const Callback& close) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button) return;
    // A callback may take the popup off its parent; it lives to the end of the press.
    engine::RefPtr<engine::Node> keepPopup(popup);
    engine::RefPtr<engine::ui::Widget> keepButton(button);
    const std::string pressed = button->getName();
    if (pressed == kConfirmName || pressed == kCancelName) {
        // Copied: the callback may release the popup that owns the original.
        const Callback run = pressed == kConfirmName ? onConfirm : onCancel;
        if (run) run();
        close();
    }
    button->setTouchEnabled(false);
    popup->scheduleOnce([button](float) { button->setTouchEnabled(true); }, kLockSeconds, kLockKey);
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

}  // namespace confirmbuttons
