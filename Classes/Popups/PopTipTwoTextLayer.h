// The two-line confirmation popup ("csb/pop_tip_3.csb") that screens open
// before spending something: a question, a second line with the details, and
// the buttons "确定" and "取消". Either button closes it.
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class PopTipTwoTextLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483640;

    // Shows the popup on the running scene; null (logged) without one. With
    // cancelOnLeft "取消" takes the left button and "确定" the right one,
    // otherwise the other way round. The buttons are then named "btn_yes"
    // and "btn_no". Either function may be empty.
    static PopTipTwoTextLayer* showInNode(const std::string& firstLine, const std::string& secondLine,
                                          bool cancelOnLeft, const Callback& onConfirm, const Callback& onCancel);

    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    // The base's argument-less init stays, out of reach: this layer is made with its own.
    using StudioLayer::init;
    PopTipTwoTextLayer() = default;
    bool init(const std::string& firstLine, const std::string& secondLine, bool cancelOnLeft);
    void closeWith(const Callback& callback);

    Callback _onConfirm;
    Callback _onCancel;
    bool _closed = false;
};
