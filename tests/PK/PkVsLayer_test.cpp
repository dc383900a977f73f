// The match screen's opening and leaving: what it shows on entering, the
// scores and result worked out before any clip plays, the touches and the
// back key it keeps from the screens below, the notch registrations, the
// pictures captured 1 s after the enter, and how each way of leaving runs the
// lobby's callbacks and gives the ad delegates back once.
#include <gtest/gtest.h>

#include <algorithm>

#include "DressUp/Protagonist.h"
#include "PK/PkVsFixture.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Layout.h"
#include "support/RecordingAdsDelegate.h"

namespace {

using testsupport::RecordingAdsDelegate;

// The recorders stand for the delegates already registered when a match opens. They are added
// before any screen is shown, so the tests can tell whether the screen puts back what it took
// over.
class PkVsLayerTest : public testsupport::PkVsTest {
protected:
    void SetUp() override {
        testsupport::PkVsTest::SetUp();
        RXAdsManager::getInstance()->addDelegate(&lobby);
        RXAdsManager::getInstance()->addDelegate(&bar);
        wear(SORT_HAIR, 101002);   // 30
        wear(SORT_DRESS, 102001);  // 37
        wear(SORT_SHOES, 107001);  // 20
        opponent({5, 5, 5, 5});    // a win of 87 to 20 unless a test says otherwise
    }
    void TearDown() override {
        // The recorders are members of the fixture while the manager is a singleton that outlives
        // it, so their pointers are dropped before they are destroyed.
        RXAdsManager::getInstance()->clearDelegates();
        testsupport::PkVsTest::TearDown();
    }
    static std::vector<YRAdsDelegate*> delegates() { return RXAdsManager::getInstance()->getStoredDelegates(); }
    // Sorted by pointer, because the stored list is compared element by element and has to match
    // in this order, whichever recorder was added first.
    std::vector<YRAdsDelegate*> before() {
        std::vector<YRAdsDelegate*> list = {&lobby, &bar};
        std::sort(list.begin(), list.end());
        return list;
    }
    // Searches the scene and not the match screen: the popup is a sibling of the screen, so it can
    // still be up after the screen has gone.
    CongratulationLayer* rewardPopup() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<CongratulationLayer*>(child)) return popup;
        return nullptr;
    }

    // Declared before the two recorders, which hold its address: members are built in this order
    // and destroyed in reverse, so the journal outlives both.
    std::vector<std::string> adJournal;
    RecordingAdsDelegate lobby{"lobby", &adJournal};
    RecordingAdsDelegate bar{"bar", &adJournal};
};

// The opponent leads in two of the four parts, 60 to 37 and 21 to 20, but the totals are
// 30+37+0+20 = 87 against 5+60+0+21 = 86. The win therefore comes from the sums and not from the
// number of parts won.
TEST_F(PkVsLayerTest, OpensWithBothFiguresTheBarAtHalfAndTheResultAlreadyKnown) {
    opponent({5, 60, 0, 21});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getParent(), scene);
    EXPECT_EQ(screen->getLocalZOrder(), 100);
    EXPECT_EQ(screen->getPlayerScores(), (Scores{30, 37, 0, 20}));
    EXPECT_EQ(screen->getOpponentScores(), (Scores{5, 60, 0, 21}));
    EXPECT_EQ(screen->getPlayerTotal(), 87);
    EXPECT_EQ(screen->getOpponentTotal(), 86);
    EXPECT_TRUE(screen->isWin());

    // The totals are already 87 and 86, yet the bar stands at half and both numbers at 0: the
    // screen shows nothing of the result it has worked out.
    EXPECT_EQ(barPercent(), 50.0f);
    engine::Node* barNode = screen->getRootNode()->findByName("LoadingBar");
    ASSERT_EQ(barNode->getChildrenCount(), 1u) << "the fire mark rides on the bar";
    EXPECT_EQ(barNode->getChildren()[0]->getPosition(), engine::Vec2(260, 11));
    EXPECT_EQ(number("part_1"), "0");
    EXPECT_EQ(number("part_2"), "0");
    auto text = [this](const char* name) {
        return dynamic_cast<engine::ui::Text*>(screen->getRootNode()->findByName(name))->getString();
    };
    EXPECT_EQ(text("txt_name1"), tessoFramework::Localization::getInstance()->getString(101));
    EXPECT_FALSE(text("txt_name1").empty());
    EXPECT_EQ(text("txt_name2"), PKManager::getInstance()->getData(1)->getName());

    for (const char* holder : {"model", "model_2"}) {
        SCOPED_TRACE(holder);
        engine::Node* node = screen->getRootNode()->findByName(holder);
        // The figures are built and dressed but fully transparent, so the opening frame does not
        // show them.
        EXPECT_EQ(node->getOpacity(), 0);
        ASSERT_EQ(node->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<Protagonist*>(node->getChildren()[0]), nullptr);
        EXPECT_EQ(node->getChildren()[0]->getLocalZOrder(), 100);
    }
    // The opponent's figure dressed last; the record still holds the player's outfit.
    RoleClothingManager* record = RoleClothingManager::getInstance();
    // Opponent 1 wears hair 101001, so that id would be read here if dressing the second figure
    // had left its outfit in the shared record.
    EXPECT_EQ(record->getClothingPropId(SORT_HAIR), 101002);
    EXPECT_EQ(record->getClothingPropId(SORT_DRESS), 102001);
    EXPECT_EQ(record->getClothingData().size(), 3u);
}

TEST_F(PkVsLayerTest, KeepsTouchesAndTheBackKeyFromTheScreensBelow) {
    int below = 0;
    auto* lower = engine::ui::Layout::create();
    lower->setName("lobby_panel");
    lower->setContentSize(engine::Size(640, 960));
    lower->setAnchorPoint(engine::Vec2(0, 0));
    lower->setTouchEnabled(true);
    // Counts every kind of touch event, so even a press without its release would show that a
    // touch got through to the panel below.
    lower->addTouchEventListener([&below](engine::Ref*, engine::ui::Widget::TouchEventType) { ++below; });
    scene->addChild(lower);
    open();
    EXPECT_TRUE(tap("lobby_panel"));
    EXPECT_EQ(below, 0);

    // The direct call checks the screen's answer, and the key sent through the dispatch center
    // then checks that nothing along the real route closes the screen or runs a callback.
    EXPECT_FALSE(screen->onBackKeyDown());
    KeypadDispatchCenter::getInstance()->keyBackClicked();
    step();
    EXPECT_EQ(screen->getParent(), scene) << "the screen stays";
    EXPECT_EQ(matchCloses + replays, 0);
}

// The manager is a singleton and keeps its entries beyond any one screen, so the three must go
// with the screen, or it would go on adjusting nodes that are no longer shown.
TEST_F(PkVsLayerTest, TheTopNodesFollowTheNotchOnlyWhileTheScreenIsUp) {
    open();
    EXPECT_EQ(AdaptScreenManager::getInstance()->registeredCount(), 3u);
    screen->removeFromParent();
    EXPECT_EQ(AdaptScreenManager::getInstance()->registeredCount(), 0u);
}

TEST_F(PkVsLayerTest, BothFiguresArePicturedOneSecondAfterTheEnter) {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    open();
    // open() has already stepped one frame, so this makes 59, just short of one second at 60
    // frames a second; the two further frames cross it.
    step(58);
    EXPECT_FALSE(std::filesystem::exists(folder + "pk_model_1.png"));
    step(2);
    EXPECT_TRUE(std::filesystem::exists(folder + "pk_model_1.png"));
    EXPECT_TRUE(std::filesystem::exists(folder + "pk_model_2.png"));
    EXPECT_TRUE(screen->getTimeline()->isPlaying()) << "\"in\" plays";
}

enum class Way { kContinue, kContinueThenClose, kReplay, kRewardPopupClosed, kRemovedByLobby };

// The two counts are the callbacks expected by the end. goneAtOnce separates the ways that take
// the screen off its parent immediately from those that leave it up for the 0.1 s of a close.
struct LeaveCase {
    const char* what;
    Way way;
    int matchCloses, replays;
    bool goneAtOnce;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case instead of
// the raw bytes of the struct, so it has to stay in the same namespace as LeaveCase.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.what; }

class PkVsLeaving : public PkVsLayerTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // The ASSERT macros return from this helper alone, so after a failed tap the calling test runs
    // on and its own checks fail as well.
    void leave(Way way) {
        switch (way) {
            case Way::kContinue: ASSERT_TRUE(tap("btn_continue")); break;
            case Way::kContinueThenClose:
                // Calls the handler directly and closes again with no frame stepped in between, so
                // the second close meets a screen that is still waiting out its 0.1 s. The lobby's
                // callback must run once all the same.
                screen->onButtonClick(screen->getResultPanel()->findByName("btn_continue"),
                                      StudioLayer::TouchEventType::BEGAN);
                screen->close();
                break;
            case Way::kReplay: ASSERT_TRUE(tap("btn_replay")); break;
            case Way::kRewardPopupClosed:
                ASSERT_TRUE(tap("Panel_win"));
                ASSERT_NE(rewardPopup(), nullptr);
                // The tap on the panel opens the popup and leaves the match up; it is the popup's
                // closing that closes the match.
                rewardPopup()->close();
                break;
            case Way::kRemovedByLobby: screen->removeFromParent(); break;
        }
    }
};

TEST_P(PkVsLeaving, RunsTheRightCallbackOnceAndGivesTheDelegatesBack) {
    const LeaveCase& c = GetParam();
    open();
    EXPECT_EQ(delegates(), std::vector<YRAdsDelegate*>{screen}) << "the only delegate while open";
    playToResult();
    ASSERT_NE(screen->getResultPanel(), nullptr);
    // Several ways take the screen off its parent, which could destroy it. This reference keeps it
    // alive for the checks and for the extra close() at the end.
    engine::RefPtr<PkVsLayer> held(screen);
    leave(c.way);
    EXPECT_EQ(screen->getParent() == nullptr, c.goneAtOnce);
    // Checked before any frame passes: on "continue" the screen is still up for its 0.1 s, but the
    // ad events already belong to the lobby again.
    EXPECT_EQ(delegates(), before()) << "given back at once";
    step(7);  // past the 0.1 s of a close
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(delegates(), before());
    EXPECT_EQ(matchCloses, c.matchCloses);
    EXPECT_EQ(replays, c.replays);

    // Nothing more happens however often it is asked to close afterwards.
    screen->close();
    EXPECT_EQ(matchCloses, c.matchCloses);
    EXPECT_EQ(delegates(), before());
}

// Each way runs exactly one of the two callbacks, except removal by the lobby, which runs neither:
// the lobby took the screen away itself and needs no word of it.
INSTANTIATE_TEST_SUITE_P(Ways, PkVsLeaving,
                         ::testing::Values(LeaveCase{"continue", Way::kContinue, 1, 0, false},
                                           LeaveCase{"continue, then close", Way::kContinueThenClose, 1, 0, false},
                                           LeaveCase{"replay", Way::kReplay, 0, 1, true},
                                           LeaveCase{"the reward popup closed", Way::kRewardPopupClosed, 1, 0, false},
                                           LeaveCase{"removed by the lobby", Way::kRemovedByLobby, 0, 0, true}));

TEST_F(PkVsLayerTest, TheRewardPopupClosedAfterTheScreenWentReachesNothing) {
    open();
    playToResult();
    ASSERT_TRUE(tap("Panel_win"));
    CongratulationLayer* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    // The popup alone is held and the screen is not, so the screen really is destroyed while the
    // popup still carries what it was to do on closing.
    engine::RefPtr<CongratulationLayer> heldPopup(popup);
    screen->removeFromParent();
    step();  // the screen is destroyed
    // The popup's close must no longer reach the destroyed screen or count a closed match. The
    // fixture's screen pointer dangles from here on, so nothing below may use it.
    popup->close();
    EXPECT_EQ(matchCloses, 0);
    EXPECT_EQ(delegates(), before());
}

TEST_F(PkVsLayerTest, ALayoutThatCannotBeLoadedOpensNothing) {
    // Removes the link in the test's own resource root and leaves the shipped layout alone. The
    // cache is purged too, or an already loaded copy could still be served.
    std::filesystem::remove(_root / "csb/pk_progress.csb");
    engine::FileUtils::getInstance()->purgeCachedEntries();
    engine::LogCapture log;
    EXPECT_EQ(PkVsLayer::show(scene, wornProps(), 1, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.contains("cannot load csb/pk_progress.csb"));
    EXPECT_EQ(delegates(), before());
}

TEST_F(PkVsLayerTest, AnUnknownOpponentScoresNothingAndTheMatchStillPlays) {
    engine::LogCapture log;
    // open() asks for opponent 1, so the screen is shown here by hand with an id the table lacks,
    // and stored in the fixture for playToResult(). The opponent's total is 0 against 87, hence a
    // win. Both callbacks are null and the match must run without them.
    screen = PkVsLayer::show(scene, wornProps(), 4242, nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    step();
    EXPECT_EQ(screen->getOpponentScores(), (Scores{0, 0, 0, 0}));
    playToResult();
    EXPECT_TRUE(screen->isWin());
    EXPECT_NE(screen->getResultPanel(), nullptr);
}

}  // namespace
