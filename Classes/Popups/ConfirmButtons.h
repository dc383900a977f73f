// The confirm and cancel buttons that the confirmation popups share: the
// layout's "btn_left" and "btn_right" become "btn_yes" ("确定") and "btn_no"
// ("取消") by a swap flag, and a press runs the matching function, closes
// the popup and locks the pressed button for 0.1 s.
#pragma once

#include <functional>

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace confirmbuttons {

using Callback = std::function<void()>;

constexpr const char* kConfirmName = "btn_yes";
constexpr const char* kCancelName = "btn_no";
constexpr const char* kConfirmText = "确定";
constexpr const char* kCancelText = "取消";
constexpr const char* kConfirmPicture = "ui_public/achievement/btn_1.png";
constexpr const char* kCancelPicture = "ui_public/achievement/btn_2.png";
constexpr const char* kLockKey = "lock_btn";
constexpr float kLockSeconds = 0.1f;

// Names, labels and pictures the two buttons under root; with swap the
// cancel button goes to the left. A missing button or label is logged.
void name(engine::Node* root, bool swap, const char* owner);

// A press of the sender (ended phase): "btn_yes" runs onConfirm, "btn_no"
// onCancel, each then `close`; any other name neither. Every pressed button
// is then locked on the popup for kLockSeconds and the click plays.
void press(engine::Node* popup, engine::Ref* sender, const Callback& onConfirm, const Callback& onCancel,
           const Callback& close);

}  // namespace confirmbuttons
