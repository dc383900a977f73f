// Taking the ads facade's receivers over for one popup and giving them back:
// the saved list comes back whole in its order, whatever order nested
// takeovers end in, without receivers that left the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "support/AdScreen.h"
#include "support/GameFixture.h"
#include "support/RecordingAdsDelegate.h"

namespace {

using testsupport::RecordingAdsDelegate;
using Receivers = std::vector<YRAdsDelegate*>;

class AdsDelegateTakeoverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ads = RXAdsManager::getInstance();
        ads->addDelegate(&x);
        ads->addDelegate(&y);
    }
    void TearDown() override {
        // The manager stores plain pointers to the fixture's receivers, so it is destroyed here,
        // while those members still exist.
        RXAdsManager::destroyInstanceForTesting();
        GameTest::TearDown();
    }
    RXAdsManager* ads = nullptr;
    RecordingAdsDelegate x{"x", &journal}, y{"y", &journal}, a{"a", &journal}, b{"b", &journal};
};

TEST_F(AdsDelegateTakeoverTest, TheReceiverIsAloneWhileHeldAndTheListComesBackInItsOrder) {
    AdsDelegateTakeover takeover;
    takeover.take(&a);
    takeover.take(&b);  // already held: nothing changes
    EXPECT_EQ(ads->getStoredDelegates(), Receivers{&a});
    EXPECT_TRUE(takeover.isHeld());
    takeover.giveBack(false);
    EXPECT_EQ(ads->getStoredDelegates(), (Receivers{&x, &y}));
    ads->addDelegate(&b);
    // The second call must do nothing. Restoring the saved list again would drop b, which was
    // added after the first one.
    takeover.giveBack(false);
    EXPECT_EQ(ads->getStoredDelegates(), (Receivers{&x, &y, &b})) << "given back once";
}

TEST_F(AdsDelegateTakeoverTest, NestedTakeoversGiveTheListBackWholeInEitherOrder) {
    // `between` is the list after the first of the two takeovers ends: with the inner one ended, a
    // is alone again; with the outer one ended, b stays alone, as its takeover is still held.
    const struct {
        const char* order;
        bool innerFirst;
        Receivers between;
    } cases[] = {
        {"inner first", true, Receivers{&a}},
        {"outer first", false, Receivers{&b}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        AdsDelegateTakeover outer, inner;
        outer.take(&a);
        inner.take(&b);
        EXPECT_EQ(ads->getStoredDelegates(), Receivers{&b});
        (c.innerFirst ? inner : outer).giveBack(false);
        EXPECT_EQ(ads->getStoredDelegates(), c.between);
        (c.innerFirst ? outer : inner).giveBack(false);
        // Neither a nor b may remain. If the inner takeover simply put back the list it found,
        // ending the outer one first would leave a behind.
        EXPECT_EQ(ads->getStoredDelegates(), (Receivers{&x, &y}));
    }
}

TEST_F(AdsDelegateTakeoverTest, ReceiversOffTheStageAreLeftOutWhenAsked) {
    // The RefPtr keeps the screen alive while the manager holds a plain pointer to it. It is never
    // put on a stage, which is what makes it a receiver to leave out.
    engine::RefPtr<testsupport::AdScreen> offStage(testsupport::AdScreen::create("off", &journal));
    ads->addDelegate(offStage.get());
    {
        AdsDelegateTakeover takeover;
        takeover.take(&a);
        takeover.giveBack(true);
    }
    EXPECT_EQ(ads->getStoredDelegates(), (Receivers{&x, &y}));
    // The first giveBack(true) dropped the screen from the list, so it is added again to try the
    // same through the destructor.
    ads->addDelegate(offStage.get());
    {
        AdsDelegateTakeover takeover;
        takeover.take(&a);
    }  // the end of a takeover still held gives it back, off-stage receivers left out
    EXPECT_EQ(ads->getStoredDelegates(), (Receivers{&x, &y}));
}

}  // namespace
