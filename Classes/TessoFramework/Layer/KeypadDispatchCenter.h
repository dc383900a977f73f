// The one receiver of the device's back key. Screen layers register while
// they are on stage (CFLayer::onEnter / onExit); on the release of the back
// key the layers are asked from the newest to the oldest until one answers
// that it handled the key, so a popup sees it before the screen below.
//
// The application side hears the key (utility action 16) at most once per
// press, and only when no layer handled it: a layer asks for that with
// handBackKeyToJava() (StudioLayer's default answer), and during a walk the
// request waits for the walk's end.
#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

namespace engine {
class EventListenerKeyboard;
}

class KeypadDispatchCenter : public engine::Ref {
public:
    using JavaBackSender = std::function<void()>;

    // Created on first use and kept for the life of the process; it listens
    // to the keys of the current director.
    static KeypadDispatchCenter* getInstance();
    // Drops the instance (tests).
    static void resetForTesting();

    // Takes a counted reference; no check for duplicates.
    void addDelegate(engine::Ref* delegate);
    // Drops the first occurrence; nothing when absent.
    void removeDelegate(engine::Ref* delegate);
    size_t getDelegateCount() const { return _delegates.size(); }

    // The walk: the layers registered when it starts, newest first, each
    // while it is still registered, until one answers true.
    virtual void keyBackClicked();
    virtual void keyMenuClicked() {}

    // Sends action 16 to the application side, or, during a walk, once at
    // its end when no layer handled the key.
    void handBackKeyToJava();
    // Replaces how action 16 goes out (tests record it); empty restores it.
    void setJavaBackSender(JavaBackSender sender);

    ~KeypadDispatchCenter() override;

private:
    KeypadDispatchCenter();
    void listenToCurrentDirector();

    engine::RefVector<engine::Ref> _delegates;
    engine::RefPtr<engine::EventListenerKeyboard> _listener;
    JavaBackSender _javaBackSender;
    bool _walking = false;
    bool _javaAsked = false;

    static KeypadDispatchCenter* _instance;
};
