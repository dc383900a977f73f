/*
 * Posts named notifications and checks which observers hear them, in what order and with what
 * object. Targets append to one shared log, either through a member function or through a lambda
 * handler, so an exact comparison also catches calls that are extra or missing. Much of the care
 * goes to handlers that add, remove or release things while the post that called them is still
 * under way.
 */
#include "platform/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RefVector.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

using Log = std::vector<std::string>;

// A named target; the notices it hears go to a shared log.
class Bar : public Ref {
public:
    Bar(std::string name, Log* log) : name(std::move(name)), log(log) {}
    // The suffix tells whether an object came with the post, not which one.
    void onNotice(Ref* object) { log->push_back(name + (object ? ":obj" : ":none")); }
    std::string name;
    Log* log;
};

// An object to post: it has no content, since the tests look just at its identity and its
// reference count.
struct Thing : Ref {};

class NotificationCenterTest : public EngineTest {
protected:
    NotificationCenter* centre() { return NotificationCenter::getInstance(); }
    Log log;
};

TEST_F(NotificationCenterTest, PostReachesTheObserversOfTheNameInTheOrderTheyWereAdded) {
    Bar a("a", &log), b("b", &log), c("c", &log);
    // b is added before a so that the expected order can come only from registration, not from the
    // names or the declarations.
    EXPECT_TRUE(centre()->addObserver(&b, &Bar::onNotice, "energy_noti"));
    EXPECT_TRUE(centre()->addObserver(&a, &Bar::onNotice, "energy_noti"));
    EXPECT_TRUE(centre()->addObserver(&c, &Bar::onNotice, "other"));
    EXPECT_FALSE(centre()->addObserver(&a, &Bar::onNotice, "energy_noti"));  // once per target and name
    centre()->postNotification("energy_noti");
    EXPECT_EQ(log, (Log{"b:none", "a:none"}));
    log.clear();
    centre()->postNotification("nobody");
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationCenterTest, TheObjectFilterPicksWhichPostsAnObserverHears) {
    Bar any("any", &log), filtered("filtered", &log);
    Thing mine, theirs;
    centre()->addObserver(&any, &Bar::onNotice, "n");
    centre()->addObserver(&filtered, &Bar::onNotice, "n", &mine);
    struct Case {
        Ref* object;
        Log expected;
    };
    // A filtered observer misses a post that carries a different object, but a post without any
    // object still reaches it.
    const Case cases[] = {
        {&mine, {"any:obj", "filtered:obj"}},
        {&theirs, {"any:obj"}},
        {nullptr, {"any:none", "filtered:none"}},
    };
    for (const Case& c : cases) {
        log.clear();
        centre()->postNotification("n", c.object);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(NotificationCenterTest, ObserversAddedInsideAHandlerFirstHearTheNextPost) {
    Bar late("late", &log);
    Bar adder("adder", &log);
    centre()->addObserver(&adder, [&](Ref*) {
        log.push_back("adder");
        // The handler runs again in the second post and repeats this call. That is refused as a
        // duplicate, so late is logged once there and not twice.
        centre()->addObserver(&late, &Bar::onNotice, "n");
    }, "n");
    centre()->postNotification("n");
    EXPECT_EQ(log, (Log{"adder"}));
    log.clear();
    centre()->postNotification("n");
    EXPECT_EQ(log, (Log{"adder", "late:none"}));
}

TEST_F(NotificationCenterTest, ObserversRemovedInsideAHandlerAreNotCalledAgain) {
    // The first observer closes the second (whose target then goes away)
    // and removes itself; later observers still hear the post.
    Bar* closing = new Bar("closing", &log);
    Bar self("self", &log), last("last", &log);
    centre()->addObserver(&self, [&](Ref*) {
        log.push_back("self");
        // The observers of closing go before its release: it holds a single reference, so the
        // release destroys it while its observer would have been the next to run.
        centre()->removeAllObservers(closing);
        closing->release();  // destroyed: its observer must not run
        // The handler removes its own observer while it is still running, and the post must carry
        // on from there to last.
        centre()->removeObserver(&self, "n");
    }, "n");
    centre()->addObserver(closing, &Bar::onNotice, "n");
    centre()->addObserver(&last, &Bar::onNotice, "n");
    centre()->postNotification("n");
    EXPECT_EQ(log, (Log{"self", "last:none"}));
    log.clear();
    centre()->postNotification("n");
    EXPECT_EQ(log, (Log{"last:none"}));
}

TEST_F(NotificationCenterTest, ThePostedObjectLivesUntilThePostReturns) {
    Bar holder("holder", &log);
    Ref* object = new Thing();
    centre()->addObserver(&holder, [&](Ref* o) {
        // The post holds a reference of its own: the count goes from 1 to 2 when it starts and
        // back to 1 here, which is what the second handler reads. The object is gone once the post
        // returns, so the test must not use it afterwards.
        o->release();  // the sender's last reference goes in a handler
        log.push_back("first");
    }, "n");
    Bar second("second", &log);
    centre()->addObserver(&second, [&](Ref* o) { log.push_back(o->getReferenceCount() == 1 ? "alive" : "?"); }, "n");
    centre()->postNotification("n", object);
    EXPECT_EQ(log, (Log{"first", "alive"}));
}

TEST_F(NotificationCenterTest, RemovalByTargetAndRefusals) {
    Bar a("a", &log), b("b", &log);
    centre()->addObserver(&a, &Bar::onNotice, "x");
    centre()->addObserver(&a, &Bar::onNotice, "y");
    centre()->addObserver(&b, &Bar::onNotice, "x");
    // The result is the number of observers removed, here one for "x" and one for "y"; b's
    // observer of the same name stays.
    EXPECT_EQ(centre()->removeAllObservers(&a), 2);
    EXPECT_FALSE(centre()->hasObserver(&a, "x"));
    EXPECT_TRUE(centre()->hasObserver(&b, "x"));
    centre()->removeObserver(&b, "absent");  // nothing happens
    // What is left is b's observer of "x": removing a name that was never added changed nothing.
    EXPECT_EQ(centre()->getObserverCount(), 1u);
    // The refusals are reported by the return value; the cast gives the null pointer a target type
    // to match the member function.
    EXPECT_FALSE(centre()->addObserver(static_cast<Bar*>(nullptr), &Bar::onNotice, "x"));
    EXPECT_FALSE(centre()->addObserver(&a, NotificationCenter::Handler(), "x"));
    EXPECT_FALSE(centre()->addObserver(&a, &Bar::onNotice, ""));
}

}  // namespace
