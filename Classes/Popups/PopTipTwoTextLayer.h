// The two-text confirmation popup ("csb/pop_tip_3.csb"): a question, a
// second line with the details, "确定" and "取消". Only one is on the
// running scene at a time. A button runs its function and closes; a tap on
// the background outside the panel closes without either. Closing plays
// "out" and removes the popup at the clip's last frame.
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class PopTipTwoTextLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/pop_tip_3.csb";
    static constexpr const char* kNodeName = "popTipTwoTextLayer";

    // Added to the running scene at kZOrder under kNodeName; null while one
    // is there already (the first stays as it is), without a running scene
    // or without the layout. With swap "取消" goes left, "确定" right.
    static PopTipTwoTextLayer* showInNode(const std::string& text1, const std::string& text2, bool swap,
                                          const Callback& onConfirm, const Callback& onCancel);
    static PopTipTwoTextLayer* create(const std::string& text1, const std::string& text2, bool swap,
                                      const Callback& onConfirm, const Callback& onCancel);

    void onEnterTransitionDidFinish() override;
    // A button of a closing popup does nothing.
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    bool init(const std::string& text1, const std::string& text2, bool swap, const Callback& onConfirm,
              const Callback& onCancel);

    void showText();
    void initBtnInfo();
    // Plays "out" and removes the popup at its end; later calls do nothing.
    void close();
    bool isClosing() const { return _closing; }

private:
    using StudioLayer::init;
    PopTipTwoTextLayer() = default;
    void onBackgroundTouch(engine::Ref* sender, TouchEventType type);

    bool _swap = false;
    Callback _onConfirm;
    std::string _text1;
    std::string _text2;
    Callback _onCancel;
    bool _closing = false;
    bool _closedByBackground = false;  // until the closing touch ends
};
