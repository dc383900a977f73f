// Native message dialogs and the more-games button, page and data through the utility bridge.
#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "platform/core/Log.h"

namespace {

// The number itself is what crosses to Java as the action, so a changed value asks the application
// for something else.
enum Action {
    kActionYesNo = 3,
    kActionMessage = 7,
    kActionMoreGameButton = 19,
    kActionHideMoreGameButton = 20,
    kActionMoreGameData = 21,
    kActionMoreGameFolder = 24,
    kActionMoreGameDialog = 25,
    kActionThreeButtons = 27,
    kActionIsMoreGameEnabled = 79,
    kActionMoreGameEvents = 89,
};

constexpr char kSeparator = '|';

std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }

// The title and the message; the message alone when there is no title.
std::string twoPartText(const char* title, const char* message) {
    // The title "T" with the message "M" gives "T|M", a null title gives "M", and an empty but
    // non-null title gives "|M".
    if (!title) return orEmpty(message);
    return std::string(title) + kSeparator + orEmpty(message);
}

}  // namespace

// A plain message waits for no answer: the empty callback also displaces any request still
// waiting, and the last callback type becomes 7.
void QMUtils::showMessage(const char* message) { callaction_void_callback(kActionMessage, -1, message, nullptr); }

void QMUtils::showMessage(const char* title, const char* message) {
    callaction_void_callback(kActionMessage, -1, twoPartText(title, message).c_str(), nullptr);
}

void QMUtils::showMessageYesNo(const char* message, int param, const ActionCallback& callback) {
    callaction_void_callback(kActionYesNo, param, message, callback);
}

void QMUtils::showMessageYesNo(const char* title, const char* message, int param, const ActionCallback& callback) {
    callaction_void_callback(kActionYesNo, param, twoPartText(title, message).c_str(), callback);
}

void QMUtils::showMessage3Button(const char* message, int param, const ActionCallback& callback) {
    callaction_void_callback(kActionThreeButtons, param, message, callback);
}

void QMUtils::showMessage3Button(const char* title, const char* message, const char* button1, const char* button2,
                                 const char* button3, int param, const ActionCallback& callback) {
    // The separator after the title stays even without one, so the application finds the message.
    std::string text = orEmpty(title) + kSeparator + orEmpty(message) + kSeparator + orEmpty(button1);
    // A null button adds neither text nor separator, so title "T", message "M", buttons "Yes" and
    // "No" and a null third give "T|M|Yes|No".
    if (button2) text += kSeparator + std::string(button2);
    if (button3) text += kSeparator + std::string(button3);
    callaction_void_callback(kActionThreeButtons, param, text.c_str(), callback);
}

// Affects only an answer still to come. One that has already arrived sits in waitingAnswers with
// its own callback and is delivered on the next tick all the same.
void QMUtils::clearActionCallback() { qmutils::state().actionCallback = nullptr; }

// Stays -1 until the first call of callaction_void_callback. Plain messages count too, and
// clearActionCallback does not reset it.
int QMUtils::getLastActionCallbackType() { return qmutils::state().lastActionCallbackType; }

void QMUtils::showMoreGameButton(int x, int y, int width, int height, const char* a, const char* b,
                                 QMAlignment alignment, char c) {
    // A negative position is passed on unscaled, while width and height are converted whatever
    // their sign. With scale 2 and a zero origin, x 10, y -1, size 100 by 50 and c 'L' become
    // "20,-1,200,100,L".
    const int sx = x >= 0 ? design2RuntimeX(static_cast<float>(x), alignment) : x;
    const int sy = y >= 0 ? design2RuntimeY(static_cast<float>(y), alignment) : y;
    std::string text = engine::formatString("%d,%d,%d,%d,%c", sx, sy, design2RuntimeW(static_cast<float>(width)),
                                            design2RuntimeH(static_cast<float>(height)), c);
    // Null texts still leave their commas, so the number of separators stays the same: "p" and
    // null append ",p,".
    text += "," + orEmpty(a) + "," + orEmpty(b);
    callaction_void(kActionMoreGameButton, text.c_str());
}

void QMUtils::hideMoreGameButton() { callaction_void(kActionHideMoreGameButton, ""); }

void QMUtils::updateMoreGameData(const char* data, bool flag, const char* appId) {
    // Null becomes "" here, so one test refuses both a missing and an empty id. The refusal shows
    // a dialog, which takes the place of any callback still waiting.
    const std::string id = orEmpty(appId);
    if (id.empty() || id == "debug_appid") {
        // Data without a real app id would point the more-games page at nothing: tell and send nothing.
        showMessage("ERROR", "please set APPID");
        engine::log("QMUtils: more-games data not sent, the app id is \"%s\"", id.c_str());
        return;
    }
    // The data "d" with the flag set and the id "x1" is sent as "d,1,x1".
    const std::string text = orEmpty(data) + "," + (flag ? "1" : "0") + "," + id;
    callaction_void(kActionMoreGameData, text.c_str());
}

void QMUtils::setMoreGameFolder(const char* folder) { callaction_void(kActionMoreGameFolder, folder); }

void QMUtils::showMoreGameDialog(const char* a, const char* b) {
    callaction_void(kActionMoreGameDialog, (orEmpty(a) + "," + orEmpty(b)).c_str());
}

void QMUtils::setMoreGameEventCallbackEnabled() { callaction_void(kActionMoreGameEvents, ""); }

bool QMUtils::isMoreGameEnabled() { return qmanswers::isNotZero(callaction_retstr(kActionIsMoreGameEnabled, "")); }
