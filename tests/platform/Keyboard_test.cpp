/*
 * Sends key presses and releases through InputInjector and checks which keyboard listeners hear
 * them and in what order. Listeners made by the fixture append their name, the event and the
 * numeric key code to one log, so comparing the log checks delivery and order together. Cases
 * cover fixed and scene graph priorities, a running scene transition and a listener removed during
 * delivery.
 */
#include "platform/input/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/input/InputInjector.h"
#include "platform/transitions/TransitionFade.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

using Log = std::vector<std::string>;

class Keyboard : public EngineTest {
protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    EventListenerKeyboard* listener(const std::string& name) {
        auto* l = EventListenerKeyboard::create();
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time a key arrives.
        l->onKeyPressed = [this, name](KeyCode k, Event*) { log.push_back(name + ":pressed " + std::to_string(int(k))); };
        l->onKeyReleased = [this, name](KeyCode k, Event*) { log.push_back(name + ":released " + std::to_string(int(k))); };
        return l;
    }
    Log log;
};

TEST_F(Keyboard, TheBackKeyIsCodeSixPressedThenReleased) {
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
    EXPECT_EQ(KeyCode::KEY_ESCAPE, KeyCode::KEY_BACK);
    runScene();
    dispatcher()->addEventListenerWithFixedPriority(listener("dispatch"), 1);
    InputInjector::backKey();
    EXPECT_EQ(log, (Log{"dispatch:pressed 6", "dispatch:released 6"}));
}

// Registration runs 1, layer, -1, while delivery must run -1, layer, 1: negative fixed priorities
// come before the scene graph and positive ones after it.
TEST_F(Keyboard, ListenersInPriorityOrderAndAReleaseOnlyListenerSkipsPresses) {
    Scene* scene = runScene();
    Node* layer = Node::create();
    scene->addChild(layer);
    auto* releaseOnly = EventListenerKeyboard::create();
    releaseOnly->onKeyReleased = [&](KeyCode, Event*) { log.push_back("releaseOnly"); };
    dispatcher()->addEventListenerWithFixedPriority(releaseOnly, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("layer"), layer);
    dispatcher()->addEventListenerWithFixedPriority(listener("early"), -1);
    InputInjector::keyPressed(KeyCode::KEY_MENU);
    InputInjector::keyReleased(KeyCode::KEY_MENU);
    EXPECT_EQ(log, (Log{"early:pressed 15", "layer:pressed 15", "early:released 15", "layer:released 15", "releaseOnly"}));
    // A listener with neither callback set does not count as usable.
    EXPECT_FALSE(EventListenerKeyboard::create()->checkAvailable());
}

TEST_F(Keyboard, KeysWaitOutASceneTransition) {
    runScene();
    dispatcher()->addEventListenerWithFixedPriority(listener("dispatch"), 1);
    director()->replaceScene(TransitionFade::create(1.0f, Scene::create()));
    step();
    // This key falls inside the one-second fade and is dropped, not queued: after the fade the log
    // holds just the pair from the second call.
    InputInjector::backKey();
    EXPECT_TRUE(log.empty());
    step(61);
    InputInjector::backKey();
    EXPECT_EQ(log, (Log{"dispatch:pressed 6", "dispatch:released 6"}));
}

TEST_F(Keyboard, AHandlerThatRemovesTheNextListenerIsSafe) {
    runScene();
    EventListenerKeyboard* second = listener("second");
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [&](KeyCode, Event*) {
        log.push_back("first");
        // The removal happens while the same release is being delivered. The second listener, next
        // by priority, must already be skipped for this key and not just for later ones.
        dispatcher()->removeEventListener(second);
    };
    dispatcher()->addEventListenerWithFixedPriority(first, 1);
    dispatcher()->addEventListenerWithFixedPriority(second, 2);
    InputInjector::keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(log, (Log{"first"}));
}

}  // namespace
