// A screen whose own subsystem has not landed yet: an empty layer, named for
// the screen it stands for, that keeps what it was opened with (subclasses
// add the getters) and runs its close function when it closes, by close()
// or by the back key, which it keeps. It shows and changes nothing else.
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/CFLayer.h"
#include "platform/core/Log.h"

class StandInScreen : public CFLayer {
public:
    using Callback = std::function<void()>;

    // Runs the close function once and removes the screen; later calls do nothing.
    void close();
    bool isClosed() const { return _closed; }
    // Closes: the key reaches no screen below.
    bool onBackKeyDown() override;

protected:
    StandInScreen() = default;

    // A new T added to the parent at z; null (logged with the screen's name) without a parent.
    template <class T>
    static T* open(engine::Node* parent, int zOrder, const char* screenName, const Callback& onClose) {
        if (!parent) {
            engine::log("%s: no parent to show the screen in", screenName);
            return nullptr;
        }
        T* screen = new T();
        if (!screen->initStandIn(screenName, onClose)) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        parent->addChild(screen, zOrder);
        return screen;
    }

private:
    using CFLayer::init;
    bool initStandIn(const char* screenName, const Callback& onClose);

    Callback _onClose;
    bool _closed = false;
};
