// The corner buttons of a screen ("csb/btn_back.csb"): a small layout whose
// completed taps go to the owning screen's callable, usually its own
// onButtonClick. It never answers the back key, so the key goes on to the
// screen below it.
//
//   auto* buttons = UIButtonLayer::create("csb/btn_back.csb", false);
//   buttons->setDelegate([this](engine::Ref* s, TouchEventType t) { onButtonClick(s, t); });
//   addChild(buttons);
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class UIButtonLayer : public StudioLayer {
public:
    using ButtonDelegate = std::function<void(engine::Ref*, TouchEventType)>;
    using LastFrameDelegate = std::function<void()>;

    // An empty file name gives a layer without layout, buttons or timeline.
    // The flag is accepted and has no effect.
    static UIButtonLayer* create(const std::string& file, bool flag);
    ~UIButtonLayer() override;
    virtual bool init(const std::string& file, bool flag);

    void setDelegate(const ButtonDelegate& delegate) { _buttonDelegateCall = delegate; }
    // Runs each time the layout's timeline reaches the last frame of a clip.
    void setLastFrameDelegate(const LastFrameDelegate& delegate) { _lastFrameDelegate = delegate; }

    // The ended phase only reaches the delegate.
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onEnter() override;
    void onExit() override;
    // Never handles the key and sends nothing to the application side.
    bool onBackKeyDown() override { return false; }

private:
    // The base's argument-less init stays, out of reach: this layer is made with its own.
    using StudioLayer::init;
    ButtonDelegate _buttonDelegateCall;
    LastFrameDelegate _lastFrameDelegate;
};
