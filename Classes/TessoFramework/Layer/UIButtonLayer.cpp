/*
 * Passes finished taps and last-frame events of a small layout to callables the owner supplies. A
 * tap arrives through StudioLayer::onClick, which calls onButtonClick as long as _buttonDelegate
 * is unset. Either callable may be set after create or left empty.
 */
#include "TessoFramework/Layer/UIButtonLayer.h"

#include "platform/layout/ActionTimeline.h"

UIButtonLayer* UIButtonLayer::create(const std::string& file, bool flag) {
    auto* layer = new UIButtonLayer();
    if (layer->init(file, flag)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

UIButtonLayer::~UIButtonLayer() = default;

bool UIButtonLayer::init(const std::string& file, bool /*flag*/) {
    // Without a file only the three child layers are built, so _timeline stays null and the hook
    // below is skipped.
    const bool ok = file.empty() ? CFLayer::init() : initWithCSBFile(file);
    if (!ok) return false;
    if (_timeline) {
        // Looks the delegate up when the frame is reached, so one set later counts.
        _timeline->setLastFrameCallFunc([this] {
            if (_lastFrameDelegate) _lastFrameDelegate();
        });
    }
    return true;
}

void UIButtonLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type == TouchEventType::ENDED && _buttonDelegateCall) _buttonDelegateCall(sender, type);
}

void UIButtonLayer::onEnter() { StudioLayer::onEnter(); }

void UIButtonLayer::onExit() { StudioLayer::onExit(); }
