/*
 * Wires named widgets of a layout for touches and hangs looping skeleton effects on its nodes. The
 * touch helpers find their widget by name and, when it is missing or is no widget, log that under
 * the owner's name and leave the popup as it is.
 */
#include "Popups/PopupHelpers.h"

#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widget.h"

namespace popups {

void closeOnFirstTouch(engine::Node* root, const std::string& name, const std::function<void()>& close,
                       const char* owner) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(root ? root->findByName(name) : nullptr);
    if (!widget) {
        engine::log("%s: no widget \"%s\" to close on", owner, name.c_str());
        return;
    }
    // Enabled here so that the widget gets touches whatever the layout file set for it.
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([widget, close](engine::Ref*, engine::ui::Widget::TouchEventType) {
        // The rest of this touch (its end) and any later touch do nothing.
        widget->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType) {});
        close();
    });
}

void swallowTouches(engine::Node* root, const std::string& name, const char* owner) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(root ? root->findByName(name) : nullptr);
    if (!widget) {
        engine::log("%s: no panel \"%s\" to take touches", owner, name.c_str());
        return;
    }
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(true);
    widget->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType) {});
}

engine::skeleton::SkeletonAnimation* addLoopingEffect(engine::Node* holder, const char* skeleton, const char* atlas,
                                                      const std::string& animation, float raise) {
    if (!holder) {
        engine::log("popup effect: no node to carry \"%s\"", skeleton);
        return nullptr;
    }
    auto* effect = engine::skeleton::SkeletonAnimation::createWithFile(skeleton, atlas, 1.0f);
    if (!effect) return nullptr;
    holder->addChild(effect, -1);
    const engine::Size& size = holder->getContentSize();
    // In the holder's own coordinates: a holder of 200 by 100 with a raise of 20 puts the effect
    // at (100, 70).
    effect->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + raise));
    // The pose is reset before the animation is set, so the loop starts from the setup pose and
    // not from a leftover one.
    effect->setToSetupPose();
    effect->setAnimation(0, animation, true);
    return effect;
}

}  // namespace popups
