// The delegate list: address order, calls bound before the first runs, the saved-and-restored
// list of a popup that must be the only receiver, and delegates that leave for good.
#include "TessoFramework/DelegateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/RecordingAdsDelegate.h"

namespace {

using testsupport::RecordingAdsDelegate;
using Strings = std::vector<std::string>;

// A receiver that also runs a hook when it hears of a collapse or a failure.
class HookedDelegate : public RecordingAdsDelegate {
public:
    using RecordingAdsDelegate::RecordingAdsDelegate;
    // Records first and runs the hook second, so the journal already holds this call when the hook
    // changes the list or the caller's data. An empty hook is skipped.
    void onAdsCollapsed(int kind) override {
        RecordingAdsDelegate::onAdsCollapsed(kind);
        if (hook) hook();
    }
    void onAdsLoadFailed(int kind, std::string message) override {
        RecordingAdsDelegate::onAdsLoadFailed(kind, message);
        if (hook) hook();
    }
    std::function<void()> hook;
};

class DelegateManagerTest : public ::testing::Test {
protected:
    // Two receivers in one array, so their address order is known: a before b.
    void SetUp() override {
        // Elements of one array have rising addresses, which two separate allocations would not
        // promise. The order tests depend on this.
        pair = std::unique_ptr<HookedDelegate[]>(
            new HookedDelegate[2]{HookedDelegate("a", &journal), HookedDelegate("b", &journal)});
    }
    HookedDelegate& a() { return pair[0]; }
    HookedDelegate& b() { return pair[1]; }

    // Declared before the receivers, which keep its address, so it is destroyed after them.
    Strings journal;
    std::unique_ptr<HookedDelegate[]> pair;
    DelegateManager<YRAdsDelegate> list;
};

TEST_F(DelegateManagerTest, DispatchFollowsAddressOrderNotRegistrationOrder) {
    list.addDelegate(&b());
    list.addDelegate(&a());
    list.addDelegate(&b());  // a second add changes nothing
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsLoaded, 3571);
    EXPECT_EQ(journal, (Strings{"a:loaded 3571", "b:loaded 3571"}));
    EXPECT_EQ(list.getStoredDelegates(), (std::vector<YRAdsDelegate*>{&a(), &b()}));
}

TEST_F(DelegateManagerTest, EveryDelegateGetsItsOwnCopyOfTheArgumentsTakenBeforeTheFirstCall) {
    char key[] = "main";
    // The handler takes a std::string while the caller passes a pointer to this buffer. If only
    // the pointer were kept for each call, b would read "Xain" after this hook has run.
    a().hook = [&] { key[0] = 'X'; };  // the first receiver changes the caller's text
    list.addDelegate(&a());
    list.addDelegate(&b());
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsLoadFailed, 2, static_cast<const char*>(key));
    EXPECT_EQ(journal, (Strings{"a:failed 2 main", "b:failed 2 main"}));

    journal.clear();
    // A new dispatch copies the text afresh, so both receivers now see the changed buffer.
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsRewarded, 3571, static_cast<const char*>(key), 1, true);
    EXPECT_EQ(journal, (Strings{"a:rewarded 3571 Xain 1 skipped", "b:rewarded 3571 Xain 1 skipped"}));
}

TEST_F(DelegateManagerTest, ADelegateAddedDuringADispatchWaitsAndOneRemovedStillHearsIt) {
    list.addDelegate(&a());
    // Runs in the middle of the dispatch, after the calls have been bound, so b joins the list but
    // does not hear this event.
    a().hook = [&] { list.addDelegate(&b()); };
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsCollapsed, 1);
    EXPECT_EQ(journal, Strings{"a:collapsed 1"});

    journal.clear();
    // By now b is in the list from the first round. Removing it leaves its bound call in place, so
    // it still hears event 2 and is gone only afterwards.
    a().hook = [&] { list.removeDelegate(&b()); };
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsCollapsed, 2);
    EXPECT_EQ(journal, (Strings{"a:collapsed 2", "b:collapsed 2"})) << "removed, but bound already";
    EXPECT_FALSE(list.hasDelegate(&b()));
}

TEST_F(DelegateManagerTest, ADelegateThatLeavesIsNotCalledAgainEvenByTheRunningDispatch) {
    list.addDelegate(&a());
    list.addDelegate(&b());
    // Unlike removeDelegate in the test above, leaving also cancels the call already bound for b.
    // A receiver that is about to be destroyed needs this one.
    a().hook = [&] { list.leaveDelegate(&b()); };
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsCollapsed, 1);
    EXPECT_EQ(journal, Strings{"a:collapsed 1"});

    journal.clear();
    a().hook = nullptr;
    list.addDelegate(&b());
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsClicked, 5);
    EXPECT_EQ(journal, (Strings{"a:clicked 5", "b:clicked 5"})) << "a delegate that left may come back";
}

TEST_F(DelegateManagerTest, APopupListensAloneAndRestoresTheSavedList) {
    RecordingAdsDelegate popup("popup", &journal);
    list.addDelegate(&b());
    list.addDelegate(&a());
    // A copy, because the list is cleared on the next line and the saved order has to survive
    // that.
    const auto saved = list.getStoredDelegates();
    list.clearDelegates();
    list.addDelegate(&popup);
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsExpanded, 3571);
    EXPECT_EQ(journal, Strings{"popup:expanded 3571"});

    // Takes the popup out before the old receivers return; it lives on this test's stack and the
    // list holds only its address.
    list.clearDelegates();
    for (YRAdsDelegate* d : saved) list.addDelegate(d);
    // Equal whatever order the loop added them in, since the list sorts by address.
    EXPECT_EQ(list.getStoredDelegates(), saved);
    EXPECT_FALSE(list.hasDelegate(&popup));
}

TEST_F(DelegateManagerTest, EmptyListsAndUnknownDelegatesAreHarmless) {
    list.dispatchDelegateEvent(&YRAdsDelegate::onAdsLoaded, 1);
    list.removeDelegate(&a());
    list.leaveDelegate(&a());
    // Null is not stored, so a dispatch never meets a null receiver.
    list.addDelegate(nullptr);
    EXPECT_TRUE(list.getStoredDelegates().empty());
    EXPECT_TRUE(journal.empty());
}

}  // namespace
