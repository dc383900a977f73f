#include "Popups/PopupHelpers.h"

#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/Label.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace popups {

engine::Scene* runningScene() {
    engine::Director* director = engine::Director::getInstanceIfExists();
    return director ? director->getRunningScene() : nullptr;
}

void setText(engine::Node* root, const std::string& name, const std::string& text, const char* owner) {
    engine::Node* node = root ? root->findByName(name) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
    else if (auto* plain = dynamic_cast<engine::Label*>(node)) plain->setString(text);
    else engine::log("%s: no text \"%s\"", owner, name.c_str());
}

void setPicture(engine::Node* root, const std::string& name, const std::string& file, const char* owner) {
    engine::Node* node = root ? root->findByName(name) : nullptr;
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) image->loadTexture(file);
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setTexture(file);
    else engine::log("%s: no picture \"%s\"", owner, name.c_str());
}

void closeOnFirstTouch(engine::Node* root, const std::string& name, const std::function<void()>& close,
                       const char* owner) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(root ? root->findByName(name) : nullptr);
    if (!widget) {
        engine::log("%s: no widget \"%s\" to close on", owner, name.c_str());
        return;
    }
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
    effect->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + raise));
    effect->setToSetupPose();
    effect->setAnimation(0, animation, true);
    return effect;
}

void playIn(StudioLayer* popup) {
    if (engine::ActionTimeline* timeline = popup->getTimeline()) timeline->play("in", false);
}

void playOutThenRemove(StudioLayer* popup) {
    engine::ActionTimeline* timeline = popup->getTimeline();
    if (!timeline) {
        popup->removeFromParent();
        return;
    }
    timeline->play("out", false);
    timeline->setLastFrameCallFunc([popup, timeline] {
        timeline->clearLastFrameCallFunc();
        popup->removeFromParent();
    });
}

}  // namespace popups
