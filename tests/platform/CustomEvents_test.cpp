/*
 * Sends named events through the director's dispatcher and checks which listeners hear them, in
 * what order and with what data. Dispatching is synchronous: the handlers have run by the time
 * dispatchCustomEvent returns, so the tests compare the log straight afterwards. Listeners are
 * removed singly, by name or along with the node they are bound to, also from inside a running
 * handler.
 */
#include "platform/events/EventCustom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/files/Value.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

using Log = std::vector<std::string>;

class CustomEvents : public EngineTest {
protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    Log log;
};

TEST_F(CustomEvents, ListenersOfTheNameGetTheSendersValueDuringTheDispatch) {
    struct Case {
        Value value;
        std::string expected;
    };
    const Case cases[] = {
        {Value(42), "Integer 42"},
        {Value(0.25f), "Float 0.25"},
        {Value(1.5), "Double 1.5"},
        {Value(true), "Boolean true"},
        {Value("衣服"), "String 衣服"},
    };
    std::string heard;
    dispatcher()->addCustomEventListener("pet_state", [&](EventCustom* e) {
        // The user data carries no type, so the listener must cast to exactly what the sender
        // passed.
        const auto* v = static_cast<const Value*>(e->getUserData());
        // Indexed by the number of the value's type, so the names must stay in the order of that
        // enumeration.
        static const char* kinds[] = {"None", "Integer", "Float", "Double", "Boolean", "String", "Vector", "Map"};
        heard = std::string(kinds[static_cast<int>(v->getType())]) + " " + v->asString();
        EXPECT_EQ(e->getEventName(), "pet_state");
    });
    for (const Case& c : cases) {
        Value sent = c.value;  // the sender's, on its stack
        // The address of a local is enough, since it is only read before this call returns.
        dispatcher()->dispatchCustomEvent("pet_state", &sent);
        EXPECT_EQ(heard, c.expected);
    }
    // Emptied first, so that text left from the last case cannot be taken for a new call.
    heard.clear();
    dispatcher()->dispatchCustomEvent("other_event");
    EXPECT_TRUE(heard.empty());
}

TEST_F(CustomEvents, ListenersRunInRegistrationOrderAndStopPropagationEndsTheRound) {
    dispatcher()->addCustomEventListener("e", [&](EventCustom*) { log.push_back("first"); });
    EventListenerCustom* stopper = dispatcher()->addCustomEventListener("e", [&](EventCustom* e) {
        log.push_back("stopper");
        e->stopPropagation();
    });
    dispatcher()->addCustomEventListener("e", [&](EventCustom*) { log.push_back("third"); });
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"first", "stopper"}));
    log.clear();
    // With the stopper gone the event travels on, and the third listener is heard for the first
    // time.
    dispatcher()->removeEventListener(stopper);
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"first", "third"}));
}

TEST_F(CustomEvents, RemovingByNameLeavesOtherNames) {
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { log.push_back("a1"); });
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { log.push_back("a2"); });
    dispatcher()->addCustomEventListener("b", [&](EventCustom*) { log.push_back("b"); });
    EXPECT_TRUE(dispatcher()->hasEventListener(EventListener::Type::CUSTOM, "a"));
    dispatcher()->removeCustomEventListeners("a");
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListener::Type::CUSTOM, "a"));
    dispatcher()->dispatchCustomEvent("a");
    dispatcher()->dispatchCustomEvent("b");
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(CustomEvents, ChangesInsideAHandlerAreSafe) {
    // Declared before the first handler, which captures it by reference, and set once the second
    // listener exists. The handler reads it only during the dispatch.
    EventListenerCustom* later = nullptr;
    dispatcher()->addCustomEventListener("e", [&](EventCustom*) {
        log.push_back("remover");
        dispatcher()->removeEventListener(later);
        // A listener added during a round waits for the next one, so "added" is missing from the
        // log below, as is the listener just removed.
        dispatcher()->addCustomEventListener("e", [&](EventCustom*) { log.push_back("added"); });
    });
    later = dispatcher()->addCustomEventListener("e", [&](EventCustom*) { log.push_back("later"); });
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"remover"}));
    log.clear();
    // Clears the remover and the listener it added, so the next part starts with none.
    dispatcher()->removeCustomEventListeners("e");
    dispatcher()->addCustomEventListener("e", [&](EventCustom*) {
        log.push_back("self-removing");
        // The handler removes its own listener while it is still running. The first dispatch must
        // finish normally and the second must find nobody.
        dispatcher()->removeCustomEventListeners("e");
    });
    dispatcher()->dispatchCustomEvent("e");
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"self-removing"}));
}

TEST_F(CustomEvents, ANodeBoundListenerFollowsItsNode) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    auto* listener = EventListenerCustom::create("e", [&](EventCustom* e) {
        EXPECT_EQ(e->getCurrentTarget(), node);
        log.push_back("node");
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher()->dispatchCustomEvent("e");
    // Removing the node also takes its listener out of the dispatcher, so the second dispatch adds
    // nothing to the log.
    node->removeFromParent();
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"node"}));
    EXPECT_FALSE(listener->isRegistered());
}

}  // namespace
