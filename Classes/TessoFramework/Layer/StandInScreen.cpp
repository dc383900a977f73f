#include "TessoFramework/Layer/StandInScreen.h"

#include "platform/core/RefVector.h"

bool StandInScreen::initStandIn(const char* screenName, const Callback& onClose) {
    if (!CFLayer::init()) return false;
    setName(screenName);
    _onClose = onClose;
    return true;
}

void StandInScreen::close() {
    if (_closed) return;
    _closed = true;
    // Held: the close function may remove the screen's parent, and this with it.
    engine::RefPtr<StandInScreen> self(this);
    const Callback run = _onClose;
    removeFromParent();
    if (run) run();
}

bool StandInScreen::onBackKeyDown() {
    close();
    return true;
}
