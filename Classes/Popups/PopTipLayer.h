// The confirmation popup ("csb/pop_tip_1.csb") that screens put to the
// player: one text, "确定" and "取消". A button runs its function, then the
// popup plays "out" and is removed at the clip's last frame. The novice
// guide confirms through it: steps 64 and 67 are shown over it, and their
// completion presses "确定".
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class PopTipLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/pop_tip_1.csb";

    // Added to the running scene at kZOrder; null (logged) without one or
    // without its layout. With swap "取消" goes left, "确定" right.
    static PopTipLayer* showInNode(const std::string& text, bool swap, const Callback& onConfirm,
                                   const Callback& onCancel);
    static PopTipLayer* create(const std::string& text, bool swap, const Callback& onConfirm,
                               const Callback& onCancel);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // A button of a closing popup does nothing.
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    bool init(const std::string& text, bool swap, const Callback& onConfirm, const Callback& onCancel);

    void showText();
    void initBtnInfo();
    // Plays "out" and removes the popup at its end; later calls do nothing.
    void close();
    bool isClosing() const { return _closing; }
    // Steps 64 and 67 press "btn_yes"; other steps are ignored.
    void noviveGuideNofication(engine::Ref* step);

private:
    using StudioLayer::init;
    PopTipLayer() = default;

    bool _swap = false;
    Callback _onConfirm;
    std::string _text;
    Callback _onCancel;
    bool _closing = false;
};
