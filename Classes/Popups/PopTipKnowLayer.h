// The notice popup ("csb/pop_tip_2.csb"): one text and the button
// "btn_konw", which runs the acknowledge function and closes. Taps on the
// background do nothing. Closing plays "out" and removes the popup at the
// clip's last frame.
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class PopTipKnowLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/pop_tip_2.csb";

    // Added to the parent at kZOrder; null (logged) without a parent or its
    // layout. onOther is kept and never called.
    static PopTipKnowLayer* showInNode(engine::Node* parent, const std::string& text, const Callback& onKnow,
                                       const Callback& onOther);
    static PopTipKnowLayer* create(const std::string& text, const Callback& onKnow, const Callback& onOther);

    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    bool init(const std::string& text, const Callback& onKnow, const Callback& onOther);

    void showText();
    // Plays "out" and removes the popup at its end; later calls do nothing.
    void close();
    bool isClosing() const { return _closing; }

private:
    using StudioLayer::init;
    PopTipKnowLayer() = default;

    Callback _onKnow;
    Callback _onOther;
    std::string _text;
    bool _closing = false;
};
