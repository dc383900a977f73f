// The result panel: a tie loses and one point more wins, with the panels,
// heads, marks and mission reports of each; a clip lacking a part's event
// still reports the right result; the win reward reaches the settings file in
// one commit however the player takes it (a tap of "Panel_win" through the
// reward popup, or "btn_continue" before it), and a loss or a replay pays
// nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "Items/CurrencyStores.h"
#include "PK/PkVsFixture.h"
#include "Popups/CongratulationLayer.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "support/MissionReports.h"
#include "support/SettingsOnDisk.h"

namespace {

class PkVsResultTest : public testsupport::PkVsTest {
protected:
    void SetUp() override {
        testsupport::PkVsTest::SetUp();
        wear(SORT_HAIR, 101002);   // 30
        wear(SORT_DRESS, 102001);  // 37
        wear(SORT_SHOES, 107001);  // 20: 87 in all
        // Known starting balances make the reward of 100 gold and 10 coins readable as 600 and 60;
        // the test is paid once, twice or not at all according to the difference.
        engine::UserDefault::getInstance()->seedForTesting({{"KEY_GOLD", 500}, {"KEY_COIN", 50}});
    }
    // Without a name the panel itself is tested. The ancestors are checked as well, since a node's
    // own flag stays set inside a hidden panel. A missing node counts as not visible.
    bool visible(const char* panel, const char* name = nullptr) const {
        engine::Node* node = name ? resultNode(panel, name) : screen->getResultPanel()->findByName(panel);
        return node && node->isVisible() && GXHelper::getInstance()->isAncestorsVisible(node);
    }
    // Gives a marker text when the holder or the label is missing, so the comparison fails with a
    // readable message instead of crashing on a null pointer.
    std::string text(const char* panel, const char* holder, const char* name) const {
        engine::Node* node = resultNode(panel, holder);
        auto* label = dynamic_cast<engine::ui::Text*>(node ? node->findByName(name) : nullptr);
        return label ? label->getString() : "<none>";
    }
    CongratulationLayer* rewardPopup() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<CongratulationLayer*>(child)) return popup;
        return nullptr;
    }
    // Reads the settings file and not the currency objects, so a reward that was added in memory
    // but not yet written does not pass.
    static std::pair<std::string, std::string> goldAndCoinsOnDisk() {
        const auto disk = testsupport::settingsOnDisk();
        auto value = [&disk](const char* key) { return disk.count(key) ? disk.at(key) : "<none>"; };
        return {value("KEY_GOLD"), value("KEY_COIN")};
    }
    static int commits() { return engine::UserDefault::getInstance()->commitCount(); }

    testsupport::MissionReports reports;
};

// missions lists the reported conditions in the order they are expected, since the whole list is
// compared.
struct ResultCase {
    const char* what;
    std::vector<int> opponent;
    bool win;
    std::vector<int> missions;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.what; }

class PkVsResults : public PkVsResultTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(PkVsResults, ShowTheWinnerAndReportTheMatch) {
    const ResultCase& c = GetParam();
    // Writes and reloads the opponent table. This has to come before open(), because the screen
    // works out both totals as it opens.
    opponent(c.opponent);
    open();
    playToResult();
    ASSERT_NE(screen->getResultPanel(), nullptr);
    EXPECT_EQ(screen->getResultPanel()->getParent(), screen);
    EXPECT_EQ(screen->isWin(), c.win);
    EXPECT_EQ(reports.conditions(), c.missions);
    // The amounts are compared as a whole list, so a condition reported twice fails even if each
    // report carries the amount 1.
    for (int condition : c.missions) EXPECT_EQ(reports.amountsOf(condition), std::vector<int>{1});

    const char* shown = c.win ? "Panel_win" : "Panel_lose";
    EXPECT_TRUE(visible(shown));
    EXPECT_FALSE(visible(c.win ? "Panel_lose" : "Panel_win"));
    EXPECT_EQ(visible("Panel_ward_off"), c.win);
    // The player's head is tou1 and the opponent's tou2, in both panels; the winner's mark moves
    // between them, so exactly one of the two shows it.
    EXPECT_EQ(visible(shown, "tou1") && resultNode(shown, "tou1")->findByName("winer")->isVisible(), c.win);
    EXPECT_EQ(resultNode(shown, "tou2")->findByName("winer")->isVisible(), !c.win);
    EXPECT_EQ(text(shown, "tou1", "number"), "87");
    EXPECT_EQ(text(shown, "tou2", "number"), std::to_string(screen->getOpponentTotal()));
    EXPECT_EQ(text(shown, "tou1", "Text_name"), tessoFramework::Localization::getInstance()->getString(101));
    EXPECT_EQ(text(shown, "tou2", "Text_name"), PKManager::getInstance()->getData(1)->getName());
    EXPECT_NE(resultNode(shown, "tou1")->getChildByName("clipping"), nullptr) << "the player's head";
    EXPECT_EQ(effectsPlayed(c.win ? "sounds/ui/lv&vector.mp3" : "sounds/ui/lose.mp3"), 1u);
    if (c.win) {
        EXPECT_EQ(text("Panel_win", "Panel_gold", "Text_1"), "100");
        EXPECT_EQ(text("Panel_win", "Panel_currency", "Text_1"), "10");
        EXPECT_EQ(resultNode("Panel_win", "Image_1")->getChildrenCount(), 1u) << "the glow";
    }
}

// The player has 87 in both cases. 30+37+0+20 is also 87 and loses, while 30+36+0+20 is 86 and
// wins, so a win needs strictly more points. The win reports one condition more than the loss.
INSTANTIATE_TEST_SUITE_P(Totals, PkVsResults,
                         ::testing::Values(ResultCase{"equal totals lose", {30, 37, 0, 20}, false, {20, 7}},
                                           ResultCase{"one point more wins", {30, 36, 0, 20}, true, {20, 6, 26}}));

// The headwear adds 4, which makes 30+37+4+20 = 91 against 31+37+0+21 = 89. Were the scores added
// up by the clip's events, the missing third part would leave 87 against 89 and turn the win into
// a loss.
TEST_F(PkVsResultTest, AClipLackingAPartsEventStillReportsTheRightResult) {
    progressLayoutWithout({"part3"});
    wear(SORT_HEADWEAR, 108001);  // part 3: 4, which decides the match
    opponent({31, 37, 0, 21});    // 89 to 91
    open();
    playToResult();
    EXPECT_TRUE(screen->isWin());
    EXPECT_EQ(reports.conditions(), (std::vector<int>{20, 6, 26}));
    EXPECT_EQ(number("tou_bg_1"), "91");
    EXPECT_EQ(number("tou_bg_2"), "89");
    EXPECT_TRUE(visible("Panel_win"));
}

TEST_F(PkVsResultTest, ATapOnTheWinGrantsThroughTheRewardPopupInOneCommit) {
    opponent({1, 1, 1, 1});
    open();
    playToResult();
    // Opening and playing the match may commit settings too, so the count is taken right before
    // the tap and only the difference is checked.
    const int before = commits();
    ASSERT_TRUE(tap("Panel_win"));
    CongratulationLayer* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), CongratulationLayer::kZOrder);
    EXPECT_EQ(commits(), before + 1);
    // The reward is on disk while the popup is still open, so it does not depend on the player
    // closing it. The check repeated after close() shows that closing pays nothing more.
    EXPECT_EQ(goldAndCoinsOnDisk(), std::make_pair(std::string("600"), std::string("60")));
    EXPECT_EQ(matchCloses, 0);

    popup->close();
    EXPECT_EQ(goldAndCoinsOnDisk(), std::make_pair(std::string("600"), std::string("60")));
    EXPECT_EQ(matchCloses, 1);
}

TEST_F(PkVsResultTest, ContinueOnAWinBeforeTheTapStillPaysOnceInOneCommit) {
    opponent({1, 1, 1, 1});
    open();
    playToResult();
    const int before = commits();
    // Leaving without tapping the panel must not lose the reward: the same 100 and 10 are paid
    // directly, with no popup, and the lobby hears of the close without a frame being stepped
    // here.
    ASSERT_TRUE(tap("btn_continue"));
    EXPECT_EQ(commits(), before + 1);
    EXPECT_EQ(goldAndCoinsOnDisk(), std::make_pair(std::string("600"), std::string("60")));
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_EQ(matchCloses, 1);
}

// Four rounds, with 87 against 4 as the win and against 200 as the loss. Gold rises in the single
// round that combines a win with "btn_continue"; a replay after a win gives the reward up.
TEST_F(PkVsResultTest, ALossOrAReplayPaysNothing) {
    for (const char* button : {"btn_continue", "btn_replay"}) {
        for (bool win : {false, true}) {
            SCOPED_TRACE(std::string(button) + (win ? " on a win" : " on a loss"));
            opponent(win ? Scores{1, 1, 1, 1} : Scores{50, 50, 50, 50});
            open();
            playToResult();
            const bool paid = win && std::string(button) == "btn_continue";
            engine::RefPtr<PkVsLayer> held(screen);
            ASSERT_TRUE(tap(button));
            step(7);
            EXPECT_EQ(screen->getParent(), nullptr);
            EXPECT_EQ(Gold::getInstance()->getGold(), paid ? 600 : 500);
            // Puts the balances back after they were checked, since the paid round leaves 600 gold
            // and the next round expects to start from 500.
            engine::UserDefault::getInstance()->seedForTesting({{"KEY_GOLD", 500}, {"KEY_COIN", 50}});
        }
    }
}

// A result layout that cannot be loaded leaves nothing to tap: a win still
// pays its plain reward and the match closes either way.
TEST_F(PkVsResultTest, AResultLayoutThatCannotLoadStillPaysAWinAndCloses) {
    const std::string broken = tempDir() + "pk_accounts.csb";
    std::ofstream(broken) << "not a layout";
    overlay("csb/pk_accounts.csb", broken);
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "a win" : "a loss");
        engine::UserDefault::getInstance()->seedForTesting({{"KEY_GOLD", 500}, {"KEY_COIN", 50}});
        opponent(win ? Scores{1, 1, 1, 1} : Scores{50, 50, 50, 50});
        // The counter belongs to the fixture and runs on through both rounds. It is also what ends
        // the wait below, so a leftover 1 would skip the match altogether.
        matchCloses = 0;
        open();
        // playToResult() waits for a result panel that never appears here, so the close is awaited
        // instead, for at most 600 frames.
        for (int i = 0; i < 600 && matchCloses == 0; ++i) step();
        EXPECT_EQ(matchCloses, 1);
        // Read before any further step, while the screen is still within the 0.1 s of its close;
        // the steps at the end of the round then let it go before the next one opens.
        EXPECT_EQ(screen->getResultPanel(), nullptr);
        EXPECT_EQ(goldAndCoinsOnDisk(), win ? std::make_pair(std::string("600"), std::string("60"))
                                            : std::make_pair(std::string("500"), std::string("50")));
        step(7);
    }
}

TEST_F(PkVsResultTest, AButtonActsOnThePressAndThenTakesNoMoreTouches) {
    open();
    playToResult();
    auto* replay = dynamic_cast<engine::ui::Button*>(screen->getResultPanel()->findByName("btn_replay"));
    ASSERT_NE(replay, nullptr);
    // Replay takes the screen down at once, so this reference keeps it, and with it the panel's
    // button, alive for the second event below.
    engine::RefPtr<PkVsLayer> held(screen);
    screen->onButtonClick(replay, StudioLayer::TouchEventType::BEGAN);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(replay->isTouchEnabled());
    EXPECT_EQ(screen->getParent(), nullptr) << "replay leaves at once";
    // The release belonging to the same touch arrives after the press has already acted; it must
    // not start a second replay or close the match as well.
    screen->onButtonClick(replay, StudioLayer::TouchEventType::ENDED);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(matchCloses, 0);
}

}  // namespace
