// The free store page and its list without a video ready: the cards drawn
// from the stored progress, claims of repeatable and once-only items stored
// with their grant in one commit, the ad receivers while the list is up, the
// page's bar, back button and back key, and the dress-up screen's hostless call.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Welfare/AdsRewardLayer.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/WelfareFixture.h"
#include "platform/input/InputInjector.h"
#include "support/RecordingAdsDelegate.h"
#include "support/SettingsOnDisk.h"

namespace {

using testsupport::WelfareScreenTest;

// Card numbers of the shipped table.
constexpr int kGold1 = 3;          // repeatable, target 1, 500 gold
constexpr int kDiamond2 = 6;       // repeatable, target 5
constexpr int kThreeStar = 10;     // repeatable, target 5, pays a rarity-3 prop
constexpr int kOnceGold = 12;      // once-only "FreeGold", target 4, 3000 gold

class FreeStoreTest : public WelfareScreenTest {
protected:
    // Counts and other stored values must be set before this call, since the tests read the cards
    // as they are drawn at opening.
    FreeStoreLayer* openStore() {
        FreeStoreLayer* page = FreeStoreLayer::showInNode(scene);
        step();
        return page;
    }
    // Writes the stored count straight into the settings. For "FreeGold1" the key comes out as
    // ADS_REWARD_ITEM_PREFIX_FreeGold1_COUNT_SUFIX. Nothing is flushed here, so a test that
    // compares against the disk has to flush for itself.
    static void setCount(const std::string& name, int n) {
        settings()->setIntegerForKey(AdsRewardDataManager::itemKey(name) + "_COUNT_SUFIX", n);
    }
    // A tap on a card's button; cards below the fold get the button's own
    // touch phases, as a tap there after scrolling would.
    void tapIn(AdsRewardLayer* list, int number, const char* name) {
        engine::Node* button = list->getCard(number)->findByName(name);
        // A fatal assertion in a void helper leaves just the helper: the failure is recorded, but
        // the calling test runs on.
        ASSERT_NE(button, nullptr);
        // Card 3 (kGold1) goes through the input injector, while cards 10 and 12 take the direct
        // calls below.
        if (number <= 6) {
            engine::InputInjector::tap(engine::InputInjector::centreOf(button));
        } else {
            list->onButtonClick(button, engine::ui::Widget::TouchEventType::BEGAN);
            list->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
        }
        step();
    }
};

TEST_F(FreeStoreTest, ThePageHoldsTheBarTheBackButtonAndAllThirteenCards) {
    FreeStoreLayer* page = openStore();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getName(), FreeStoreLayer::kNodeName);
    EXPECT_EQ(page->getLocalZOrder(), FreeStoreLayer::kZOrder);
    ASSERT_NE(page->getCurrencyLayer(), nullptr);
    AdsRewardLayer* list = page->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLocalZOrder(), AdsRewardLayer::kZOrder);
    EXPECT_EQ(list->getParent(), page->getRootNode()->findByName("Panel_2"));
    // Card numbers start at 1. The assertion is fatal because the checks below dereference these
    // cards without testing them again.
    for (int n = 1; n <= 13; ++n) ASSERT_NE(list->getCard(n), nullptr) << n;
    EXPECT_EQ(list->getCard(14), nullptr);
    EXPECT_EQ(text(list->getCard(kDiamond2), "txt_progress"), "0/5");
    EXPECT_EQ(text(list->getCard(kDiamond2), "Text_name"), "大量钻石");
    EXPECT_EQ(picture(list->getCard(kGold1), "icon"), "ui_public/icon/gold.png");
    EXPECT_EQ(picture(list->getCard(kOnceGold), "icon"), AdsRewardLayer::kGiftIcon);
    // A once-only card shows Text_1 in place of the amount, whereas a repeatable one such as
    // kGold1 shows its number.
    EXPECT_TRUE(shown(list->getCard(kOnceGold), "Text_1"));
    EXPECT_FALSE(shown(list->getCard(kOnceGold), "txt_number"));
    EXPECT_EQ(text(list->getCard(kGold1), "txt_number"), "500");
    // Both sounds are counted before the tap further down, so the totals cover the opening alone.
    EXPECT_EQ(effectsPlayed("sounds/ui/lingo.mp3"), 1u);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_pop.mp3"), 1u);
    // The page's own bar opens no second page.
    ASSERT_TRUE(tap("btn_diamond"));
    int pages = 0;
    // The comparison adds 1 for a child that is a FreeStoreLayer and 0 for another node. The page
    // opened above is already one of them, so a second page would make the sum 2.
    for (engine::Node* child : scene->getChildren()) pages += dynamic_cast<FreeStoreLayer*>(child) != nullptr;
    EXPECT_EQ(pages, 1);
}

TEST_F(FreeStoreTest, CardsShowProgressAndTheButtonTheirCountAllows) {
    // One count below its target and one at it: 4 of 5 fills the bar to 80 percent and leaves the
    // card waiting for a video, while 1 of 1 turns it over to the claim button.
    setCount("FreeDiamond2", 4);
    setCount("FreeGold1", 1);
    AdsRewardLayer* list = openStore()->getList();
    engine::Node* partway = list->getCard(kDiamond2);
    EXPECT_EQ(text(partway, "txt_progress"), "4/5");
    EXPECT_FLOAT_EQ(percent(partway, "LoadingBar_1"), 80.0f);
    EXPECT_FALSE(shown(partway, "btn_video")) << "no video is ready";
    EXPECT_TRUE(shown(partway, "btn_stock_up"));
    EXPECT_FALSE(shown(partway, "btn_go"));
    engine::Node* reached = list->getCard(kGold1);
    EXPECT_EQ(text(reached, "txt_progress"), "1/1");
    EXPECT_TRUE(shown(reached, "btn_go"));
    EXPECT_FALSE(shown(reached, "btn_stock_up"));
    EXPECT_FALSE(shown(reached, "btn_video"));
}

TEST_F(FreeStoreTest, AnItemWithATargetOfZeroIsFullAndClaimable) {
    // The root points at the fixture just while the table is read. It goes back to the shipped
    // resources before the page opens, because the page still needs the real layouts and pictures;
    // the manager keeps the rows it has loaded.
    engine::FileUtils::getInstance()->setResourceRoot(fixturePath("welfare/"));
    AdsRewardDataManager::getInstance()->loadTable();
    engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
    AdsRewardLayer* list = openStore()->getList();
    engine::Node* zero = list->getCard(2);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(text(zero, "txt_progress"), "0/0");
    // With a target of zero there is no ratio to take, so the bar has to read as full, in step
    // with the claim button shown below.
    EXPECT_FLOAT_EQ(percent(zero, "LoadingBar_1"), 100.0f);
    EXPECT_TRUE(shown(zero, "btn_go"));
    // Both rows named FreeGold1 read the later row and share its count.
    EXPECT_EQ(text(list->getCard(1), "txt_progress"), "0/5");
    EXPECT_EQ(text(list->getCard(3), "txt_progress"), "0/5");
}

TEST_F(FreeStoreTest, ClaimingARepeatableItemResetsItInTheCommitThatGrants) {
    setCount("FreeGold1", 1);
    // Puts the count of 1 on disk first. The "0" read back after the claim can then come from
    // nothing but the claim's own write.
    settings()->flush();
    AdsRewardLayer* list = openStore()->getList();
    tapIn(list, kGold1, "btn_go");
    EXPECT_EQ(list->getCurrentItem(), kGold1);
    CongratulationLayer* reward = popupIn<CongratulationLayer>(list);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getDisplayMap(), (std::map<std::string, int>{{"gold", 500}}));
    // It covers the screen, not the panel's corner.
    const engine::Vec2 origin = reward->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(origin.x, 0);
    EXPECT_FLOAT_EQ(origin.y, 0);
    EXPECT_EQ(text(list->getCard(kGold1), "txt_progress"), "0/1");
    // The test does not flush between the tap and this read, so both values were stored by the
    // claim itself. A new player starts with 1000 gold, and 1000 + 500 gives 1500.
    std::map<std::string, std::string> disk = testsupport::settingsOnDisk();
    EXPECT_EQ(disk["ADS_REWARD_ITEM_PREFIX_FreeGold1_COUNT_SUFIX"], "0");
    EXPECT_EQ(disk["KEY_GOLD"], "1500");
}

TEST_F(FreeStoreTest, AClaimedOnceOnlyItemStaysGoneAcrossOpenings) {
    // 4 is this item's target, so the card opens with its claim button.
    setCount("FreeGold", 4);
    FreeStoreLayer* page = openStore();
    tapIn(page->getList(), kOnceGold, "btn_go");
    ASSERT_NE(popupIn<CongratulationLayer>(page->getList()), nullptr);
    // 1000 at the start plus the item's 3000.
    EXPECT_EQ(Gold::getInstance()->getGold(), 4000);
    EXPECT_EQ(testsupport::settingsOnDisk()["get_reward_FreeGold"], "1");
    // The first pass looks at the page on which the claim was made, the second at a newly opened
    // one. The count stays at 4/4 instead of falling to 0 as a repeatable item's does; the stored
    // get_reward_FreeGold flag records the claim.
    for (int opening = 0; opening < 2; ++opening) {
        engine::Node* card = page->getList()->getCard(kOnceGold);
        EXPECT_EQ(text(card, "txt_progress"), "4/4");
        EXPECT_FALSE(shown(card, "btn_go"));
        EXPECT_FALSE(shown(card, "btn_video"));
        EXPECT_TRUE(shown(card, "btn_stock_up"));
        // The old page goes before the next opens, so lookups do not meet two pages. After the
        // loop the variable holds a third page, which the last check uses.
        page->removeFromParent();
        step();
        page = openStore();
    }
    // A claim tapped through anyway pays nothing more.
    page->getList()->onButtonClick(page->getList()->getCard(kOnceGold)->findByName("btn_go"),
                                   engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(Gold::getInstance()->getGold(), 4000);
}

TEST_F(FreeStoreTest, TheThreeStarClaimPaysItsStoredPropAndDrawsTheNext) {
    setCount("FreeThreeStar", 5);
    // Must be read before the claim, which pays this stored id and then replaces it with a new
    // draw. Read afterwards, it would name the next reward instead of the one received.
    const std::string stored = AdsRewardDataManager::getInstance()->getRewardProductID("FreeThreeStar");
    const int id = std::stoi(stored);
    AdsRewardLayer* list = openStore()->getList();
    tapIn(list, kThreeStar, "btn_go");
    ASSERT_NE(popupIn<CongratulationLayer>(list), nullptr);
    EXPECT_EQ(counts(id), 1);
    const std::string next =
        settings()->getStringForKey(AdsRewardDataManager::itemKey("FreeThreeStar") + "_REWARD_ID_SUFIX", "");
    // Just the presence of a next id is checked, since the draw may pick the same prop again.
    EXPECT_FALSE(next.empty());
    EXPECT_EQ(AdsRewardDataManager::getInstance()->getItemCurrentCount("FreeThreeStar"), 0);
}

TEST_F(FreeStoreTest, TheListIsTheOnlyAdReceiverWhileUp) {
    std::vector<std::string> journal;
    testsupport::RecordingAdsDelegate first("first", &journal), second("second", &journal);
    RXAdsManager::getInstance()->addDelegate(&first);
    RXAdsManager::getInstance()->addDelegate(&second);
    // The snapshot holds both recorders in their order of registration. The comparison after the
    // page is gone therefore checks that they come back, and in the same order.
    const std::vector<YRAdsDelegate*> before = RXAdsManager::getInstance()->getStoredDelegates();
    FreeStoreLayer* page = openStore();
    EXPECT_EQ(RXAdsManager::getInstance()->getStoredDelegates(),
              std::vector<YRAdsDelegate*>{page->getList()});
    // Sent while the page is up, so the event goes to the list and both recorders must stay
    // silent.
    RXAdsManager::getInstance()->dispatchDelegateEvent(&YRAdsDelegate::onAdsLoaded, kAdsTypeRewardVideo);
    EXPECT_TRUE(journal.empty());
    page->removeFromParent();
    step();
    EXPECT_EQ(RXAdsManager::getInstance()->getStoredDelegates(), before);
    // The manager is a single instance that outlives the test, while the two recorders are locals.
    // Without this it would be left with pointers to destroyed objects.
    RXAdsManager::getInstance()->clearDelegates();
}

TEST_F(FreeStoreTest, AVideoReportTheListDidNotAskForCreditsNothing) {
    AdsRewardLayer* list = openStore()->getList();
    // Clicking the cell first gives the report an item it could be credited to. The count must
    // still stay at 0, because no video was started from the list.
    list->itemClick(list->getGrid(), kGold1);
    list->onAdsRewarded(kAdsTypeRewardVideo, "free", 1, false);
    EXPECT_EQ(AdsRewardDataManager::getInstance()->getItemCurrentCount("FreeGold1"), 0);
}

TEST_F(FreeStoreTest, TheBackKeyLeavesThePageAndTheBackButtonClosesIt) {
    FreeStoreLayer* page = openStore();
    // Keeps the page alive once it leaves the scene, so its parent can still be read after the
    // back button.
    engine::RefPtr<FreeStoreLayer> held(page);
    // False means the layer does not take the key, so a press changes nothing here and the page
    // stays on the scene.
    EXPECT_FALSE(page->onBackKeyDown());
    EXPECT_FALSE(page->getList()->onBackKeyDown());
    engine::InputInjector::backKey();
    step();
    EXPECT_EQ(page->getParent(), scene);
    // Measured as a difference, so sounds played earlier in the test do not matter.
    const size_t clicks = effectsPlayed("sounds/ui/bt_common.mp3");
    ASSERT_TRUE(tap("btn_back"));
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), clicks + 1);
}

TEST_F(FreeStoreTest, WithoutAHostTheListOpensTheStorePageOnTheRunningScene) {
    // With neither host nor callback, the call still returns a list, but one that sits inside a
    // whole store page, found on the scene by its node name.
    AdsRewardLayer* list = AdsRewardLayer::show(nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    auto* page = dynamic_cast<FreeStoreLayer*>(scene->getChildByName(FreeStoreLayer::kNodeName));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getList(), list);
}

}  // namespace
