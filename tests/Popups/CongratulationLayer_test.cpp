// The reward popup: what it grants as it shows and in which commit, the cells
// it shows, the obtained popups of new props at close, the ad receivers and
// the ways it can leave; and the two-line confirmation the currency bar uses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/ItemView.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopPropGetLayer.h"
#include "Popups/PopSuitGetLayer.h"
#include "Popups/PopTipTwoTextLayer.h"
#include "Popups/RewardPopupsFixture.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "support/RecordingAdsDelegate.h"
#include "support/SettingsOnDisk.h"

namespace {

using Strings = std::vector<std::string>;
using namespace testsupport;

// Drives the reward popup through the real stores, settings file, notification center and ads
// manager. Showing it grants at once, so the tests check balances, counts and commits straight
// after showInNode(), before a tap or close() ends the popup. Closing then runs the callback and
// opens the obtained popups of new props, which tapThroughObtained() taps away and returns as
// text. Balances start from 50 diamonds, 1000 gold and 60 energy, and the expected numbers build
// on these. The last test covers the separate two-line confirmation.
class RewardPopupsTest : public RewardPopupScreenTest {
protected:
    // Each cell as "<picture> <name> <number>", a prop's with its badge first,
    // a ticket's marked.
    static Strings cells(CongratulationLayer* popup) {
        // A popup without a grid gives an empty list, the same as a grid without cells, which is
        // what the "nothing" case expects.
        Strings out;
        ItemView* grid = popup->getGrid();
        if (!grid) return out;
        // Tags run from 1001 without a gap. The loop ends at the first missing tag, so a cell
        // placed after a gap would not be seen.
        for (int index = 1;; ++index) {
            engine::Node* cell = grid->getContent()->getChildByTag(1000 + index);
            if (!cell) break;
            // A cell holds both layouts, "option" for props and plain amounts and "option_1" for
            // tickets, and the visible one decides the text. The badge "lv1_2" tells a prop from
            // an amount: 100 gold reads "ui_public/icon/gold.png 金币 100", with no badge path in
            // front.
            engine::Node* option = cell->findByName("option");
            engine::Node* ticket = cell->findByName("option_1");
            if (option->isVisible() && option->findByName("lv1_2")->isVisible())
                out.push_back(picture(option, "lv1_2") + " " + picture(option, "icon") + " " + text(option, "txt_name") +
                              " " + text(option, "txt_number"));
            else if (option->isVisible())
                out.push_back(picture(option, "icon") + " " + text(option, "txt_name") + " " +
                              text(option, "txt_number"));
            else if (ticket->isVisible())
                out.push_back("ticket " + picture(ticket, "card") + " " + text(ticket, "txt_name") + " " +
                              text(ticket, "txt_number"));
            else
                out.push_back("<empty>");
        }
        return out;
    }
};

TEST_F(RewardPopupsTest, PropsComeFirstInTheCallersOrderThenTheAmountsInTheOrderOfTheirKeys) {
    // In "all seven" the amounts are 1 to 7 in the order of the arguments, so a number in the
    // wrong cell shows which argument was mixed up. Diamonds are passed first but come second,
    // after the coins.
    const struct {
        const char* what;
        std::vector<int> props;
        int diamond, gold, coin, food, energy, goldCard, diamondCard;
        Strings cells;
    } cases[] = {
        {"gold and coins", {}, 0, 100, 10, 0, 0, 0, 0,
         {"ui_public/icon/currency.png 服饰币 10", "ui_public/icon/gold.png 金币 100"}},
        {"all seven",
         {},
         1, 2, 3, 4, 5, 6, 7,
         {"ui_public/icon/currency.png 服饰币 3", "ui_public/icon/diamond.png 钻石 1",
          "ticket ui_public/icon/currency_card.png 浮光券 7", "ui_public/icon/pet_food.png 宠物粮食 4",
          "ui_public/icon/gold.png 金币 2", "ticket ui_public/icon/gold_card.png 星光券 6",
          "ui_public/icon/power.png 体力 5"}},
        {"props then diamonds",
         {kSuitlessRarity3, kSuitlessRarity1},
         5, 0, 0, 0, 0, 0, 0,
         {"ui_public/store/lv/lv3.png " + prop(kSuitlessRarity3)->getIconPath() + " " +
              prop(kSuitlessRarity3)->getName() + " 1",
          "ui_public/store/lv/lv1.png " + prop(kSuitlessRarity1)->getIconPath() + " " +
              prop(kSuitlessRarity1)->getName() + " 1",
          "ui_public/icon/diamond.png 钻石 5"}},
        {"nothing", {}, 0, 0, 0, 0, 0, 0, 0, {}},
        {"a negative amount has no cell", {}, -5, 3, 0, 0, 0, 0, 0, {"ui_public/icon/gold.png 金币 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        CongratulationLayer* popup = CongratulationLayer::showInNode(
            scene, c.props, c.diamond, c.gold, c.coin, c.food, c.energy, c.goldCard, c.diamondCard, [&] { ++calls; });
        ASSERT_NE(popup, nullptr);
        // The popup is used again after close(), so the test holds its own reference.
        engine::RefPtr<CongratulationLayer> held(popup);
        step();
        EXPECT_EQ(cells(popup), c.cells);
        EXPECT_EQ(popup->getRootNode()->findByName("btn_video")->isVisible(), false);
        popup->close();
        EXPECT_EQ(calls, 1) << "the callback runs even for an empty reward";
        // A row with new props opens their obtained popups at close. They are tapped away and the
        // out clip is played to its end, so the next row starts on an empty scene.
        tapThroughObtained();
        step(60);
    }
}

TEST_F(RewardPopupsTest, ANegativeAmountIsTakenAsNothing) {
    // Adding the amounts as they stand would leave 45 diamonds and 57 energy.
    CongratulationLayer::showInNode(scene, {}, -5, 0, 0, 0, -3, 0, 0, nullptr);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
}

TEST_F(RewardPopupsTest, ShowingGrantsInItsOrderEnergyBeyondTheCapAndClosingRedrawsAndCallsBack) {
    // The bar is created before the grant, so it has drawn 50 diamonds at first and must show 51
    // after the close.
    VirtualCurrencyLayer* bar = VirtualCurrencyLayer::create(28);
    scene->addChild(bar);
    Strings notices;
    // The observer is a bare node owned by this test. Its callbacks write to the local list, so
    // they are removed at the end, before the list goes out of scope.
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    engine::Node* observer = holder.get();
    for (const char* name : {"diamond_noti", "gold_noti", "coin_noti", "food_noti", "energy_noti", "goldReel_noti",
                             "diamondReel_noti"})
        engine::NotificationCenter::getInstance()->addObserver(
            observer, [&notices, name](engine::Ref*) { notices.push_back(name); }, name);
    Strings order;
    CongratulationLayer* popup =
        CongratulationLayer::showInNode(scene, {}, 1, 2, 3, 4, 5, 6, 7, [&] { order.push_back("closed"); });
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<CongratulationLayer> held(popup);
    EXPECT_EQ(popup->getLocalZOrder(), CongratulationLayer::kZOrder);
    // The grant has an order of its own, which is neither that of the arguments nor that of the
    // cells: gold goes first and food last. All seven notices have arrived by the time
    // showInNode() returns.
    EXPECT_EQ(notices, (Strings{"gold_noti", "diamond_noti", "coin_noti", "goldReel_noti", "diamondReel_noti",
                                "energy_noti", "food_noti"}));
    // 60 and the granted 5; a grant held to the cap would stop short of 65.
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 65);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 51);
    step();
    // Drops the notices of the grant, so that what the list holds after the tap comes from
    // closing.
    notices.clear();
    ASSERT_TRUE(tap("congratulations_get"));
    EXPECT_FALSE(popup->isClosed()) << "the content panel swallows";
    ASSERT_TRUE(tap("bg"));
    EXPECT_TRUE(notices.empty()) << "closing changes no store";
    auto* diamonds = dynamic_cast<engine::ui::Text*>(bar->getPanel("btn_diamond")->findByName("txt_1"));
    EXPECT_EQ(diamonds->getString(), "51");
    EXPECT_EQ(order, Strings{"closed"});
    step(60);
    EXPECT_EQ(popup->getParent(), nullptr) << "removed after its out clip";
    // The popup has left the scene and lives on through "held". A second close() must neither run
    // the callback nor grant again.
    popup->close();
    EXPECT_EQ(order, Strings{"closed"}) << "closed once";
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 51) << "granted once";
    engine::NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(RewardPopupsTest, OwnedPropsAreCountedSilentlyAndNewOnesShowTheirPopupsAtClose) {
    // One copy is owned beforehand, so the grant makes two and this prop counts as owned.
    prop(kSuitlessRarity2)->updateCounts(1);
    CongratulationLayer* popup = CongratulationLayer::showInNode(
        scene, {kSuitlessRarity2, kSuitlessRarity1, 999999, kSuitlessRarity1}, 0, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<CongratulationLayer> held(popup);
    EXPECT_EQ(counts(kSuitlessRarity2), 2);
    EXPECT_EQ(counts(kSuitlessRarity1), 2) << "listed twice, counted twice, as the popup shows";
    // Four ids were passed; 999999 is dropped and the repeated prop keeps a cell for each mention,
    // which leaves three.
    EXPECT_EQ(cells(popup).size(), 3u) << "the id naming no prop is skipped";
    step();
    EXPECT_TRUE(open<PopPropGetLayer>().empty()) << "nothing before the close";
    ASSERT_TRUE(tap("bg"));
    const std::string newOne = std::to_string(kSuitlessRarity1);
    // Whether a prop is new has to be judged by the count from before the grant. Judged after each
    // single grant, the second mention would already count as owned and show one popup instead of
    // two.
    EXPECT_EQ(tapThroughObtained(), (Strings{"item " + newOne, "item " + newOne}))
        << "the unowned prop listed twice is new twice; the owned one shows nothing";
    EXPECT_EQ(counts(kSuitlessRarity1), 2) << "the obtained popups only show";
    EXPECT_EQ(counts(kSuitlessRarity2), 2);
}

TEST_F(RewardPopupsTest, TwoPartsOfOneSuitBothReadTheProgressThatIncludesBoth) {
    CongratulationLayer* popup =
        CongratulationLayer::showInNode(scene, {kSuitPartA, kSuitPartB}, 0, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(popup, nullptr);
    step();
    ASSERT_TRUE(tap("bg"));
    // Both parts are counted before the first obtained popup opens, so the first suit popup reads
    // 2/5 and not 1/5. Each item popup is followed by the popup of its suit.
    EXPECT_EQ(tapThroughObtained(), (Strings{"item " + std::to_string(kSuitPartA), "suit 2/5",
                                             "item " + std::to_string(kSuitPartB), "suit 2/5"}));
}

TEST_F(RewardPopupsTest, ACallersFlagAndTheRewardReachTheFileInOneCommit) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::map<std::string, std::string> before = settingsOnDisk();
    const int commits = settings->commitCount();
    {
        engine::UserDefault::Batch batch;
        settings->setBoolForKey("key_daily_claimed", true);
        // Even an explicit flush() writes nothing while a batch is open. Without that rule the
        // flag could reach the file ahead of the reward, and a stop in between would lose the
        // reward for good.
        settings->flush();
        ASSERT_NE(CongratulationLayer::showInNode(scene, {kSuitlessRarity1}, 5, 0, 0, 0, 0, 0, 0, nullptr), nullptr);
        EXPECT_EQ(settingsOnDisk(), before) << "nothing reaches the file before the caller's batch ends";
    }
    // The popup's own grant joins the outer batch, so the flag, the diamonds and the prop make one
    // commit and not two or more.
    EXPECT_EQ(settings->commitCount(), commits + 1);
    std::map<std::string, std::string> after = settingsOnDisk();
    EXPECT_EQ(after.count("key_daily_claimed"), 1u);
    EXPECT_EQ(after["KEY_DIAMOND"], "55");
    // A prop's count is stored under its id as the key. The diamonds above it are 50 and 5.
    EXPECT_EQ(after[std::to_string(kSuitlessRarity1)], "1");
    step();
    ASSERT_TRUE(tap("bg"));
    tapThroughObtained();
    step(60);
    EXPECT_EQ(settings->commitCount(), commits + 1) << "closing and the obtained popups store nothing";
}

TEST_F(RewardPopupsTest, ASceneReplacedBeforeTheTapGivesTheReceiversBackAndKeepsTheGrant) {
    RecordingAdsDelegate other("other", &journal);
    RXAdsManager* ads = RXAdsManager::getInstance();
    ads->addDelegate(&other);
    int calls = 0;
    CongratulationLayer* popup =
        CongratulationLayer::showInNode(scene, {kSuitlessRarity1}, 7, 0, 0, 0, 0, 0, 0, [&] { ++calls; });
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<CongratulationLayer> held(popup);
    step();
    EXPECT_EQ(ads->getStoredDelegates(), std::vector<YRAdsDelegate*>{popup}) << "the only receiver while up";
    // Here the popup is removed with its scene and close() is not called. The callback and the
    // obtained popups belong to closing and stay away, while the reward was stored when the popup
    // was shown.
    director()->replaceScene(engine::Scene::create());
    step(2);
    scene = director()->getRunningScene();
    // Leaving the scene gives the receivers back just as closing does.
    EXPECT_EQ(ads->getStoredDelegates(), std::vector<YRAdsDelegate*>{&other});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(open<PopPropGetLayer>().empty());
    // A restart finds the reward that was shown, once.
    engine::UserDefault::resetForTesting(tempDir() + "settings", false);
    // The settings were loaded again from the file, so these values come from disk and not from
    // memory: 50 and 7 diamonds, and one prop.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("KEY_DIAMOND", 0), 57);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(std::to_string(kSuitlessRarity1).c_str(), 0), 1);
    // "other" is a local of this test, and the manager must not keep its pointer after the test
    // ends.
    ads->clearDelegates();
}

TEST_F(RewardPopupsTest, ClosingGivesTheReceiversBackInTheirOrder) {
    RecordingAdsDelegate first("first", &journal), second("second", &journal);
    RXAdsManager* ads = RXAdsManager::getInstance();
    ads->addDelegate(&first);
    ads->addDelegate(&second);
    // Two receivers are registered so that the comparison covers their order as well as their
    // presence.
    const std::vector<YRAdsDelegate*> before = ads->getStoredDelegates();
    CongratulationLayer* popup = CongratulationLayer::showInNode(scene, {}, 1, 0, 0, 0, 0, 0, 0, nullptr);
    step();
    popup->close();
    EXPECT_EQ(ads->getStoredDelegates(), before);
    step(60);
    // The popup gives the receivers back at close and then leaves the scene. Doing it a second
    // time could list them twice or undo a change made in between.
    EXPECT_EQ(ads->getStoredDelegates(), before) << "leaving after close changes nothing more";
    ads->clearDelegates();
}

TEST_F(RewardPopupsTest, AmountsTheCallerGrantedAreShownAndNotStoredAgain) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    {
        // This is the caller's own grant, made before the popup exists: 1000 gold becomes 1100 and
        // the prop is counted once.
        engine::UserDefault::Batch batch;
        Gold::getInstance()->updateGold(100);
        prop(kSuitlessRarity1)->updateCounts(1);
    }
    prop(kSuitlessRarity1)->getName();  // the texts store their language on first use
    // Taken after the grant and the first use of the texts, so that a later difference could only
    // come from the popup.
    const int commits = settings->commitCount();
    // The prop's count is already 1 when the popup opens, so the popup cannot tell by itself that
    // it is new. The caller names the new props here.
    const CongratulationLayer::AlreadyGranted granted{{kSuitlessRarity1}};
    CongratulationLayer* popup =
        CongratulationLayer::showInNode(scene, {kSuitlessRarity1}, 0, 100, 0, 0, 0, 0, 0, nullptr, &granted);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cells(popup).size(), 2u);
    // Granting a second time would give 1200 gold and two of the prop.
    EXPECT_EQ(Gold::getInstance()->getGold(), 1100);
    EXPECT_EQ(counts(kSuitlessRarity1), 1);
    step();
    ASSERT_TRUE(tap("bg"));
    EXPECT_EQ(tapThroughObtained(), Strings{"item " + std::to_string(kSuitlessRarity1)}) << "new as the caller says";
    EXPECT_EQ(settings->commitCount(), commits);
}

TEST_F(RewardPopupsTest, WithoutItsLayoutTheGrantStandsAndTheCallbackRuns) {
    // The layout cannot be found under the temporary directory, so the popup cannot be built.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    int calls = 0;
    // A null result does not mean that nothing was granted. The reward is stored and the callback
    // has run before the call returns, so a caller must neither grant again nor run its follow-up
    // itself.
    EXPECT_EQ(CongratulationLayer::showInNode(scene, {kSuitlessRarity1}, 5, 0, 0, 0, 0, 0, 0, [&] { ++calls; }),
              nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 55);
    EXPECT_EQ(counts(kSuitlessRarity1), 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(RewardPopupsTest, TheBackKeyPassesOnAndLeavesTheRewardOpen) {
    CongratulationLayer* popup = CongratulationLayer::showInNode(scene, {}, 10, 0, 0, 0, 0, 0, 0, nullptr);
    step();
    // False means the popup did not take the key, so it may go on to another handler; the popup
    // itself stays on the scene.
    EXPECT_FALSE(popup->onBackKeyDown());
    step();
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_FALSE(popup->isClosed());
}

TEST_F(RewardPopupsTest, TheConfirmationsFlagPlacesTheButtonsAndEitherCloses) {
    const struct {
        bool cancelOnLeft;
        const char* confirmSide;
    } cases[] = {{true, "right"}, {false, "left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmSide);
        Strings answers;
        PopTipTwoTextLayer* popup = PopTipTwoTextLayer::showInNode(
            "第一行", "第二行", c.cancelOnLeft, [&] { answers.push_back("yes"); }, nullptr);
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<PopTipTwoTextLayer> held(popup);
        step();
        auto* yes = dynamic_cast<engine::ui::Button*>(popup->getRootNode()->findByName("btn_yes"));
        auto* no = dynamic_cast<engine::ui::Button*>(popup->getRootNode()->findByName("btn_no"));
        ASSERT_NE(yes, nullptr);
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(yes->findByName("txt"))->getString(), "确定");
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(no->findByName("txt"))->getString(), "取消");
        // The further right button has the larger x, so with cancel on the left this comparison
        // must be true.
        EXPECT_EQ(yes->getPosition().x > no->getPosition().x, std::string(c.confirmSide) == "right");
        ASSERT_TRUE(tap("btn_no"));  // an empty cancel function: only closes, after its "out" clip
        step(20);
        EXPECT_EQ(popup->getParent(), nullptr);
        // Cancelling must not run the confirm function.
        EXPECT_TRUE(answers.empty());
        // The first popup is gone, so a fresh one tests the confirm button. "held" still refers to
        // the first.
        popup = PopTipTwoTextLayer::showInNode("a", "b", c.cancelOnLeft, [&] { answers.push_back("yes"); }, nullptr);
        step();
        ASSERT_TRUE(tap("btn_yes"));
        EXPECT_EQ(answers, Strings{"yes"});
        step(20);  // gone, so the next case may open its own
    }
}

}  // namespace
