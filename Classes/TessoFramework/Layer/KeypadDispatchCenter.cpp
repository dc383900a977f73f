/*
 * Turns the release of the back key into a walk over the registered layers, newest first, and
 * passes the key to the application side when a layer asked for that and none handled it. The
 * keyboard listener calls keyBackClicked, which asks the layers. Their handBackKeyToJava calls
 * only set a flag during the walk, and the walk reads it at its end.
 */
#include "TessoFramework/Layer/KeypadDispatchCenter.h"

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/Layer/KeypadDelegate.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/Keyboard.h"

namespace {
constexpr int kJavaBackAction = 16;
constexpr const char* kName = "KeypadDispatchCenter";

void sendBackToJava() { QMUtils::callaction_void(kJavaBackAction, ""); }
}  // namespace

KeypadDispatchCenter* KeypadDispatchCenter::_instance = nullptr;

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    if (!_instance) _instance = new KeypadDispatchCenter();
    // A new director (tests start one per case) drops every listener.
    _instance->listenToCurrentDirector();
    return _instance;
}

void KeypadDispatchCenter::resetForTesting() {
    KeypadDispatchCenter* instance = _instance;
    // Cleared before the release, so a getInstance call made while the old instance is being
    // destroyed gets a new one instead of the dying object.
    _instance = nullptr;
    if (instance) instance->release();
}

KeypadDispatchCenter::KeypadDispatchCenter() : _javaBackSender(sendBackToJava) {
    engine::log("%s", kName);
    _listener.reset(engine::EventListenerKeyboard::create());
    _listener->onKeyPressed = [](engine::KeyCode code, engine::Event*) {
        engine::log("%s %d onKeyPressed", kName, static_cast<int>(code));
    };
    _listener->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        engine::log("%s %d onKeyReleased", kName, static_cast<int>(code));
        if (code == engine::KeyCode::KEY_BACK) keyBackClicked();
    };
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (director && _listener->isRegistered()) director->getEventDispatcher()->removeEventListener(_listener.get());
    _delegates.clear();
}

void KeypadDispatchCenter::listenToCurrentDirector() {
    if (_listener->isRegistered()) return;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_listener.get(), 1);
}

void KeypadDispatchCenter::addDelegate(engine::Ref* delegate) {
    if (delegate) _delegates.pushBack(delegate);
}

void KeypadDispatchCenter::removeDelegate(engine::Ref* delegate) {
    if (delegate) _delegates.eraseObject(delegate);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A copy holds every layer of the walk alive while it answers, so a layer
    // may close itself (or others) in its answer; one registered meanwhile is
    // not in the copy and is not asked.
    const engine::RefVector<engine::Ref> asked = _delegates;
    // Keeps the centre alive if an answer leads to resetForTesting, because members are still read
    // and written after the walk.
    engine::RefPtr<KeypadDispatchCenter> self(this);
    // An answer may start another walk. The inner walk begins with its own request flag, and the
    // outer walk's values come back when it ends.
    const bool outerWalking = _walking;
    const bool outerAsked = _javaAsked;
    _walking = true;
    _javaAsked = false;
    bool handled = false;
    // The test reads i before lowering it, so three layers are visited as 2, 1, 0 and an empty
    // list ends at once without the unsigned index wrapping into use.
    for (size_t i = asked.size(); i-- > 0 && !handled;) {
        engine::Ref* delegate = asked.at(i);
        if (!_delegates.contains(delegate)) continue;  // left the stage during the walk
        if (auto* keypad = dynamic_cast<KeypadDelegate*>(delegate)) handled = keypad->onBackKeyDown();
    }
    // Read before the flags are restored. Three layers that ask and answer false lead to one send,
    // while an older layer that answers true cancels the requests of the newer ones.
    const bool sendToJava = _javaAsked && !handled;
    _walking = outerWalking;
    _javaAsked = outerAsked;
    if (sendToJava) _javaBackSender();
}

void KeypadDispatchCenter::handBackKeyToJava() {
    if (_walking) _javaAsked = true;
    else _javaBackSender();
}

void KeypadDispatchCenter::setJavaBackSender(JavaBackSender sender) {
    _javaBackSender = sender ? std::move(sender) : JavaBackSender(sendBackToJava);
}
