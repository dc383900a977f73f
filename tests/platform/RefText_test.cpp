/*
 * Checks who owns a pooled text object and that it survives being handed through a notification.
 * The tests create a text, retain it, drain the pool to drop the pool's reference, and then give
 * up the kept one, either directly or from inside an observer.
 */
#include "platform/core/RefText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/NotificationCenter.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

struct Listener : Ref {};

class RefTextTest : public EngineTest {};

TEST_F(RefTextTest, CreateHandsItsOnlyReferenceToThePool) {
    RefText* text = RefText::create("3天2小时1分");
    EXPECT_EQ(text->getText(), "3天2小时1分");
    EXPECT_EQ(text->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::instance().contains(text));
    // Raises the count to 2, so the drain leaves 1 instead of destroying the text.
    text->retain();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(text->getReferenceCount(), 1u) << "the retained reference outlives the frame";
    text->release();
}

TEST_F(RefTextTest, AnObserverReadsTheTextAfterThePosterLetGo) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    RefText* text = RefText::create("0分钟");
    text->retain();
    AutoreleasePool::instance().drain();  // the poster's reference is now the only one

    Listener poster, reader;
    std::vector<std::string> heard;
    unsigned countWhileHeld = 0;
    // The first observer stands for a poster that drops its text while the
    // post is still going; the second reads it afterwards.
    centre->addObserver(&poster, [&](Ref* object) {
        // This gives up the last reference from outside, so the 1 read next can only be the one
        // held for the post.
        object->release();
        countWhileHeld = object->getReferenceCount();
    }, "activity_left_time_noti");
    centre->addObserver(&reader, [&](Ref* object) {
        auto* carried = dynamic_cast<RefText*>(object);
        heard.push_back(carried ? carried->getText() : "<no text>");
    }, "activity_left_time_noti");

    // The observers run inside this call. The text may be gone once it returns, so the checks
    // below use only the copied string and count.
    centre->postNotification("activity_left_time_noti", text);
    EXPECT_EQ(countWhileHeld, 1u) << "the centre holds the object during the post";
    EXPECT_EQ(heard, std::vector<std::string>{"0分钟"});
    // Both observers and the captured variables live on this stack frame, so they are removed
    // before it ends.
    centre->removeAllObservers(&poster);
    centre->removeAllObservers(&reader);
}

}  // namespace
