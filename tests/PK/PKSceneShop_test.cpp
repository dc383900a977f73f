// The lobby's coin shop on the shipped suits of way 1 (5012, 5013, 5014):
// the showcase's start and its wrap-around slides, a slide closing the open
// shop, the cells, and the exchange: the exact price buys and leaves 0, one
// coin less tips and takes nothing, the price and the granted part reach the
// file in one commit, and the balance is checked again at the answer.
#include <gtest/gtest.h>

#include "DressUp/Protagonist.h"
#include "Items/ItemView.h"
#include "PK/PKLobbyFixture.h"
#include "Popups/CongratulationLayer.h"
#include "support/SettingsOnDisk.h"

namespace {

// Drives a real lobby through its own entry points: slides change the suit on show, the shop lists
// that suit's parts, and clicking a cell raises a question whose confirm button does the exchange.
// The helpers step enough frames for each animation to end before a test reads the result. Where a
// test does not finish the shop guide first, the showcase opens on suit 5013, and the part and
// cell numbers used there rely on that.
class PKSceneShopTest : public pktest::PKLobbyTest {
protected:
    void SetUp() override {
        pktest::PKLobbyTest::SetUp();
        own(PKScene::kGuideProp);
    }
    // Finishes the shop's guide steps, so the showcase starts at the first suit.
    static void pastShopGuide() { finishGuide({78, 79, 80, 81, 82, 83}); }
    // Reads 0 when the lobby shows no suit, so a comparison fails instead of crashing.
    int suitId() const { return lobby->getCurrentSuit() ? lobby->getCurrentSuit()->getId() : 0; }
    void slide(bool left) {
        lobby->switchFace(left);
        step(30);
    }
    void openShop() {
        lobby->showSuitGrid();
        step(30);
        ASSERT_TRUE(lobby->isShopShown());
    }
    // Null when no popup of that name is up, which the tests use as proof that nothing was
    // granted.
    CongratulationLayer* rewardPopup() const {
        return dynamic_cast<CongratulationLayer*>(lobby->getUILayer()->getChildByName(PKScene::kRewardPopupName));
    }
    // Answers the open two-button tip with its confirm button.
    void confirm() { ASSERT_TRUE(tap("btn_yes")); }
    // Reads the price from the loaded table, so a price change does not break the tests. The id
    // must be in the table, since the result is not checked for null.
    static int partPrice(int propId) { return PropManager::getInstance()->getPropConfig(propId)->getCoinNeed(); }
};

TEST_F(PKSceneShopTest, TheShowcaseStartsAtTheSecondSuitUntilTheShopGuideIsDoneThenAtTheFirst) {
    open();
    EXPECT_EQ(lobby->getSuitList().size(), 3u);
    EXPECT_EQ(lobby->getSuitPosition(), 2);
    EXPECT_EQ(suitId(), 5013);
    // The start position is settled when a lobby opens, so finishing the guide steps needs a new
    // lobby to show its effect. Positions count from 1: 5012 is 1 and 5013 is 2.
    lobby->removeFromParent();
    pastShopGuide();
    open();
    EXPECT_EQ(lobby->getSuitPosition(), 1);
    EXPECT_EQ(suitId(), 5012);
}

TEST_F(PKSceneShopTest, SlidesWrapRoundAndTheIncomingFigureTakesTheFrontName) {
    pastShopGuide();
    open();
    engine::Node* waiting = lobby->getChildByName("model_out");
    ASSERT_NE(waiting, nullptr);
    slide(true);
    EXPECT_EQ(suitId(), 5014) << "left of the first is the last";
    // The node is compared, not just the name: the figure that waited as model_out is the one now
    // in front, so the two figures swap roles and no new one is built.
    EXPECT_EQ(lobby->getChildByName("model_in"), waiting);
    slide(false);
    EXPECT_EQ(suitId(), 5012) << "right of the last is the first";
    slide(false);
    EXPECT_EQ(suitId(), 5013);
}

TEST_F(PKSceneShopTest, ASlideClosesAnOpenShopAndOpeningAgainListsTheNewSuit) {
    pastShopGuide();
    open();
    openShop();
    // Cells are named by part id; 101012 belongs to suit 5012 and 101013 to 5013, so the names
    // tell which suit the grid lists.
    EXPECT_NE(lobby->getShopGrid()->getContent()->getChildByName("101012"), nullptr);
    slide(false);
    EXPECT_FALSE(lobby->isShopShown());
    openShop();
    EXPECT_NE(lobby->getShopGrid()->getContent()->getChildByName("101013"), nullptr) << "a part of 5013";
    EXPECT_EQ(lobby->getShopGrid()->getContent()->getChildByName("101012"), nullptr);
}

TEST_F(PKSceneShopTest, AReleasedTouchOnTheMaskClosesTheShop) {
    open();
    openShop();
    ASSERT_NE(lobby->getChildByName(PKScene::kMaskName), nullptr);
    // Called directly with null for both arguments, so the handler must close the shop without
    // looking at the touch.
    lobby->onTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(lobby->isShopShown());
}

TEST_F(PKSceneShopTest, ACellShowsItsPartsPriceNameAndOwnedMark) {
    // Owned before the lobby opens, so the mark is already right when the cells are first filled.
    // Part 101013, not owned, is the contrast at the end.
    own(109004);
    open();
    openShop();
    engine::Node* cell = lobby->getShopGrid()->getContent()->getChildByName("109004");
    ASSERT_NE(cell, nullptr);
    auto* price = dynamic_cast<engine::ui::Text*>(cell->findByName("price"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), std::to_string(partPrice(109004)));
    EXPECT_TRUE(cell->findByName("had")->isVisible());
    EXPECT_FALSE(cell->findByName("select_light")->isVisible());
    EXPECT_FALSE(lobby->getShopGrid()->getContent()->getChildByName("101013")->findByName("had")->isVisible());
}

TEST_F(PKSceneShopTest, TheExactPriceBuysThePartInOneCommitAndOneCoinLessTipsAndTakesNothing) {
    const int part = 109004;  // cell 4 of suit 5013
    const int price = partPrice(part);
    const struct {
        int balance;
        bool buys;
    } cases[] = {{price, true}, {price - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // The first round grants the part, so the count is put back to 0 before each round.
        own(part, 0);
        Coin::getInstance()->setCoin(c.balance);
        engine::UserDefault::getInstance()->flush();
        open();
        openShop();
        lobby->onItemClick(lobby->getShopGrid(), 4);
        EXPECT_EQ(tipQuestion(), "是否花费" + std::to_string(price) + "服饰币兑换该物品");
        // Counted after the question is up and just before the answer, so commits made by opening
        // the lobby or shop stay out of the difference.
        const int before = engine::UserDefault::getInstance()->commitCount();
        confirm();
        if (c.buys) {
            EXPECT_EQ(coins(), 0);
            EXPECT_EQ(PropManager::getInstance()->getPropConfig(part)->getCounts(), 1) << "granted as the popup shows";
            ASSERT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), before + 1) << "price and part together";
            // The file itself must hold the part. If price and part were saved in two commits, a
            // stop between them could take the coins without giving the item.
            const auto disk = testsupport::settingsOnDisk();
            EXPECT_EQ(disk.at(std::to_string(part)), "1");
        } else {
            EXPECT_EQ(coins(), price - 1);
            EXPECT_EQ(tipText(), "服饰币不足");
            EXPECT_EQ(rewardPopup(), nullptr);
            EXPECT_EQ(PropManager::getInstance()->getPropConfig(part)->getCounts(), 0);
        }
        // Removes the lobby with its popups and tips, so the second round finds neither the old
        // reward popup nor an old question.
        scene->removeAllChildren();
        step();
    }
}

TEST_F(PKSceneShopTest, TheBalanceIsCheckedAgainWhenTheQuestionIsAnswered) {
    const int part = 109004;
    // Exactly enough when the question is raised, one coin short when it is answered. A check made
    // only at the click would let this exchange through.
    Coin::getInstance()->setCoin(partPrice(part));
    open();
    openShop();
    lobby->onItemClick(lobby->getShopGrid(), 4);
    Coin::getInstance()->setCoin(partPrice(part) - 1);  // spent elsewhere while the question showed
    confirm();
    EXPECT_EQ(coins(), partPrice(part) - 1);
    EXPECT_EQ(rewardPopup(), nullptr);
}

TEST_F(PKSceneShopTest, ClosingTheRewardPopupFillsTheGridAgainWithThePartOwned) {
    const int part = 109004;
    Coin::getInstance()->setCoin(500);
    open();
    openShop();
    lobby->onItemClick(lobby->getShopGrid(), 4);
    confirm();
    ASSERT_NE(rewardPopup(), nullptr);
    rewardPopup()->close();
    step(60);
    // The cell is looked up again after the popup has closed because the grid is refilled then; a
    // pointer taken earlier could refer to a removed cell.
    engine::Node* cell = lobby->getShopGrid()->getContent()->getChildByName(std::to_string(part));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->findByName("had")->isVisible());
}

TEST_F(PKSceneShopTest, GuideStep63AsksForTheThirdPartOfTheSuitOnShow) {
    open();
    openShop();
    postGuide(63);
    // Index 2 is the third part. It is taken from the suit on show, so the question is checked
    // against whichever suit the lobby opened with.
    const int third = lobby->getCurrentSuit()->getSuitPartsID().at(2);
    EXPECT_EQ(tipQuestion(), "是否花费" + std::to_string(partPrice(third)) + "服饰币兑换该物品");
    // The shipped suit on show sells the guide prop there, at a price the guide's top-up covers.
    EXPECT_EQ(third, PKScene::kGuideProp);
    EXPECT_LE(partPrice(third), PKScene::kCoinFloor);
}

}  // namespace
