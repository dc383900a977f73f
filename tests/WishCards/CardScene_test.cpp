/*
 * Drives the card screen through its button handler and injected touches, and judges it by what it
 * then holds: label texts, child layers, node positions and the stored balances. A test opens a
 * screen through the fixture, presses nodes by name, and calls step() where a slide, clip or popup
 * has to play out before the next check. Tickets and guide flags are set before the screen opens,
 * so that its first drawing already shows them. The convert tip is looked up on the running scene,
 * while the shop, the reveals and the reward popup are looked up under the screen. Both buying
 * tests also compare the settings file before, during and after the purchase.
 */
#include "WishCards/CardScene.h"

#include <gtest/gtest.h>

#include "CardScreenFixture.h"
#include "Hub/NoviceGuideLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopTipLayer.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "WishCards/CardFace.h"
#include "WishCards/CardListLayer.h"
#include "WishCards/WishCardOneLayer.h"
#include "WishCards/WishCardTenLayer.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"
#include "support/SettingsOnDisk.h"

namespace {

using wishtest::CardScreenTest;

class CardSceneTest : public CardScreenTest {
protected:
    static std::string textOf(engine::Node* root, const std::string& holder, const std::string& name) {
        engine::Node* node = root->findByName(holder);
        auto* text = node ? dynamic_cast<engine::ui::Text*>(node->findByName(name)) : nullptr;
        return text ? text->getString() : "<none>";
    }
    // Looks for the face among the screen's direct children, so "<no face>" means that this side
    // is not on the screen at the moment, not that its name is empty.
    static std::string showcaseName(CardScene* screen, bool diamond) {
        engine::Node* face = screen->getChildByName(diamond ? "layout_diamond" : "layout_gold");
        return face ? textOf(face, "suitName", "txt_name") : "<no face>";
    }
    static int faceLayouts(CardScene* screen) {
        int n = 0;
        // A slide can have the old and the new face on the screen together; a count of 1 after it
        // proves that the old one was removed.
        for (engine::Node* child : screen->getChildren())
            if (child->getName() == "layout_diamond" || child->getName() == "layout_gold") ++n;
        return n;
    }
    // The message of the convert tip on the scene, "" without one.
    std::string convertTip() const {
        auto* tip = onScene<PopTipLayer>();
        if (!tip) return "";
        auto* text = dynamic_cast<engine::ui::Text*>(tip->getRootNode()->findByName("Text_1"));
        return text ? text->getString() : "<no text>";
    }
    // A failed ASSERT leaves this helper only, and the calling test runs on. The closing step lets
    // the screen and the popups react to the answer.
    void confirmTip() {
        auto* tip = onScene<PopTipLayer>();
        ASSERT_NE(tip, nullptr);
        tip->onButtonClick(tip->getRootNode()->findByName("btn_yes"), engine::ui::Widget::TouchEventType::ENDED);
        step();
    }
};

TEST_F(CardSceneTest, OpensOnTheDiamondFaceWithItsCountersAndShowcase) {
    CardScene* screen = openScreen();
    // Asks for the diamond face first, because the other tests rely on it: they press "right" once
    // to reach the gold one.
    EXPECT_TRUE(screen->isDiamondFace());
    EXPECT_TRUE(screen->hasSwipe());
    EXPECT_EQ(textOf(screen, "btn_had", "txt_had"), "已拥有：0/22");
    EXPECT_EQ(textOf(screen, "bg_xing", "Text_4"), "浮光券：1");
    EXPECT_EQ(showcaseName(screen, true), "玛利亚公主");
    EXPECT_EQ(faceLayouts(screen), 1);
    // Each face has its own timer key, and the one of the hidden face must not be running.
    EXPECT_TRUE(screen->isScheduled(CardScene::kDiamondShowcaseKey));
    EXPECT_FALSE(screen->isScheduled(CardScene::kGoldShowcaseKey));
}

TEST_F(CardSceneTest, LeftAndRightBothToggleTheFaceAndOnlyTheSlideDiffers) {
    CardScene* screen = openScreen();
    press(screen, "right");
    EXPECT_FALSE(screen->isDiamondFace());
    // Read before any step, while the new face still stands at the start of its slide; after the
    // slide both directions end at x = 0.
    EXPECT_GT(screen->getChildByName("layout_gold")->getPosition().x, 0) << "\"right\" brings the new face from the right";
    step(30);
    EXPECT_EQ(faceLayouts(screen), 1);
    EXPECT_EQ(screen->getChildByName("layout_gold")->getPosition().x, 0);
    EXPECT_EQ(textOf(screen, "bg_xing", "Text_4"), "星光券：1");
    EXPECT_EQ(textOf(screen, "btn_had", "txt_had"), "已拥有：0/11");
    EXPECT_TRUE(screen->isScheduled(CardScene::kGoldShowcaseKey));
    EXPECT_FALSE(screen->isScheduled(CardScene::kDiamondShowcaseKey));
    press(screen, "left");
    EXPECT_TRUE(screen->isDiamondFace());
    EXPECT_LT(screen->getChildByName("layout_diamond")->getPosition().x, 0) << "\"left\" brings it from the left";
    step(30);
    EXPECT_EQ(faceLayouts(screen), 1);
}

// The limit itself does not switch: a drag of 30 points is ignored and one of 31 is taken, in both
// directions. A drag to the right brings the new face from the left, as the "left" button does.
TEST_F(CardSceneTest, ASwipeOfMoreThan30PointsSwitchesAndTheSlideLocksTheScreen) {
    const struct {
        float dx;
        bool switched;
        bool fromLeft;
    } cases[] = {{30, false, false}, {-30, false, false}, {31, true, true}, {-31, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        CardScene* screen = openScreen();
        engine::InputInjector::drag(engine::Vec2(300, 700), engine::Vec2(300 + c.dx, 700), 0.1f);
        step();
        EXPECT_EQ(screen->isDiamondFace(), !c.switched);
        if (c.switched) {
            const float x = screen->getChildByName("layout_gold")->getPosition().x;
            // The sign of x is enough here, since one step has already moved the face by some part
            // of the slide.
            EXPECT_TRUE(c.fromLeft ? x < 0 : x > 0) << x;
            // A second swipe during the slide is swallowed by the lock.
            engine::InputInjector::drag(engine::Vec2(300, 700), engine::Vec2(400, 700), 0.05f);
            // This drag is 100 points long, far over the limit, so nothing but the lock can keep
            // the gold face in place.
            EXPECT_FALSE(screen->isDiamondFace());
        }
        step(30);
        EXPECT_EQ(faceLayouts(screen), 1);
        // The next case opens another screen on the same scene, and a leftover one would receive
        // its drag too.
        screen->removeFromParent();
        step();
    }
}

TEST_F(CardSceneTest, FourShowcaseChangesBringTheFirstFigureBackOnTheFaceOnShowOnly) {
    CardScene* screen = openScreen();
    // The figure shown on opening is missing from the front of this list and stands at its end,
    // because the fourth change leads back to it.
    const char* names[] = {"红街灯彤", "海的女儿", "雪国女王", "玛利亚公主"};
    for (const char* name : names) {
        step(7 * 60);
        EXPECT_EQ(showcaseName(screen, true), name);
        step(70);  // the cross-fade: one figure again
        int figures = 0;
        for (engine::Node* child : screen->getChildByName("layout_diamond")->getChildren())
            figures += child->getName() == "woman";
        EXPECT_EQ(figures, 1);
    }
    // Indexes count from 1: four changes of four figures end on 1 again, and the first change on
    // the gold face gives 2.
    EXPECT_EQ(screen->getShowcaseIndex(true), 1);
    press(screen, "right");
    step(7 * 60);
    EXPECT_EQ(screen->getShowcaseIndex(false), 2);
    // The diamond index has not moved during the 420 steps spent on the gold face, so a hidden
    // showcase keeps its place.
    EXPECT_EQ(screen->getShowcaseIndex(true), 1);
}

TEST_F(CardSceneTest, BackButtonGoesToTheHubInTheSceneFormAndRunsTheHostsCallbackInTheLayerForm) {
    CardScene* screen = openScreen();
    press(screen, "btn_back");
    EXPECT_NE(SceneManager::getInstance()->getNextScene(), nullptr);

    int closes = 0;
    // The layer form is put into a host node and given a callback. It has no swipe, and its back
    // button must call the host exactly once.
    CardScene* inside = CardScene::showInNode(stageNode(), [&closes] { ++closes; });
    ASSERT_NE(inside, nullptr);
    EXPECT_FALSE(inside->hasSwipe());
    EXPECT_EQ(inside->getLocalZOrder(), CardScene::kZOrder);
    press(inside, "btn_back");
    EXPECT_EQ(closes, 1);
}

TEST_F(CardSceneTest, BackKeyKeepsTheScreenBasesAnswer) {
    CardScene* screen = openScreen();
    back();
    EXPECT_EQ(javaBackCount, 1);
    // The key is counted by the base's handling, and the screen stays where it was, unlike with
    // btn_back.
    EXPECT_EQ(screen->getParent(), scene);
}

TEST_F(CardSceneTest, TheGuidedDrawOfAFreshInstallPaysWithTheNewPlayersTicketThenShowsStep33) {
    // The fixture marks these steps as finished, so they are cleared here, and before opening,
    // because the guide is shown on entering.
    for (int step : {31, 32, 33}) NoviceGuideManager::getInstance()->setFinishGuide(step, false);
    CardScene* screen = openScreen();
    ASSERT_NE(childOf<NoviceGuideLayer>(screen), nullptr) << "steps 31 and 32 shown on entering";
    // childOf() answers the first layer of its type, so this one has to go or the check for step
    // 33 at the end would find it again.
    childOf<NoviceGuideLayer>(screen)->removeFromParent();
    EXPECT_EQ(DiamondReel::getInstance()->getDiamondReel(), 1);
    screen->noviveGuideNofication(NoviceGuideManager::getInstance()->getGuideData(32));
    EXPECT_EQ(DiamondReel::getInstance()->getDiamondReel(), 0);
    ASSERT_NE(childOf<WishCardOneLayer>(screen), nullptr);
    // Gives the reveal time to reach its obtained popup; a single draw must then yield exactly one
    // prop id.
    step(120);
    EXPECT_EQ(dismissObtained().size(), 1u);
    step();
    EXPECT_EQ(childOf<WishCardOneLayer>(screen), nullptr);
    EXPECT_NE(childOf<NoviceGuideLayer>(screen), nullptr) << "step 33 when the reveal closes";
}

// The price covers the gap and not the whole draw: with 9 tickets a ten draw lacks 1, so it asks
// for 80 diamonds or 3000 gold, and with none it asks for ten times that. Asking must neither
// change the tickets nor open a reveal.
TEST_F(CardSceneTest, TooFewTicketsOpenTheConvertTipForTheMissingNumber) {
    const struct {
        bool diamond;
        int tickets;
        const char* button;
        const char* tip;
    } cases[] = {
        {true, 0, "btn_one", "是否花费80钻石兑换1张浮光券"},
        {true, 9, "btn_ten", "是否花费80钻石兑换1张浮光券"},
        {true, 0, "btn_ten", "是否花费800钻石兑换10张浮光券"},
        {false, 9, "btn_ten", "是否花费3000金币兑换1张星光券"},
        {false, 0, "btn_ten", "是否花费30000金币兑换10张星光券"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        setTickets(c.diamond, c.tickets);
        CardScene* screen = openScreen();
        if (!c.diamond) press(screen, "right");
        press(screen, c.button);
        EXPECT_EQ(convertTip(), c.tip);
        EXPECT_EQ(CardFace::of(c.diamond).tickets(), c.tickets);
        EXPECT_EQ(childOf<WishCardOneLayer>(screen), nullptr);
        EXPECT_EQ(childOf<WishCardTenLayer>(screen), nullptr);
        // Clears the whole scene rather than the screen alone, because the tip is a child of the
        // scene and onScene() would answer the old one in the next case.
        scene->removeAllChildren();
        step();
    }
}

TEST_F(CardSceneTest, ConvertingTakesThePriceAndGrantsTheTicketsInOneCommitOrOnlyTipsWhenShort) {
    setTickets(true, 9);
    // One ticket is missing and costs 80, so 50 diamonds are too few and the later 100 leave 20.
    Diamond::getInstance()->setDiamond(50);
    CardScene* screen = openScreen();
    press(screen, "btn_ten");
    confirmTip();
    EXPECT_EQ(tipText(), "没有足够的钻石哦");
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    EXPECT_EQ(childOf<CongratulationLayer>(screen), nullptr);
    // Lets the tips of the first try disappear, since confirmTip() takes the first one it finds on
    // the scene.
    step(200);

    Diamond::getInstance()->setDiamond(100);
    // Writes the 100 diamonds out first, so that the snapshot differs from later ones by the
    // conversion alone.
    engine::UserDefault::getInstance()->flush();
    const auto before = testsupport::settingsOnDisk();
    press(screen, "btn_ten");
    std::vector<std::map<std::string, std::string>> atNotice;
    struct Watcher : engine::Ref {} watcher;
    // The observer runs in the middle of the conversion, when the diamonds change, and records
    // what the file holds at that moment.
    engine::NotificationCenter::getInstance()->addObserver(
        &watcher, [&](engine::Ref*) { atNotice.push_back(testsupport::settingsOnDisk()); }, DIAMOND_NOTI);
    confirmTip();
    // The watcher and the vector it fills are locals, so the registration must not outlive them.
    engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
    ASSERT_EQ(atNotice.size(), 1u);
    EXPECT_EQ(atNotice[0], before) << "nothing on the file while the price is taken";
    auto after = testsupport::settingsOnDisk();
    EXPECT_EQ(after[KEY_DIAMOND], "20");
    EXPECT_EQ(after[KEY_DIAMOND_REEL], "10");
    auto* reward = childOf<CongratulationLayer>(screen);
    ASSERT_NE(reward, nullptr);
    // The store already holds 10 tickets here, but the label stays at 9 until the reward popup is
    // gone.
    EXPECT_EQ(textOf(screen, "bg_xing", "Text_4"), "浮光券：9") << "redrawn when the popup closes";
    reward->close();
    step(60);
    EXPECT_EQ(textOf(screen, "bg_xing", "Text_4"), "浮光券：10");
}

TEST_F(CardSceneTest, TheShopCountsFromOneAndBuysInOneCommitOrTipsWhenShort) {
    // At 3000 a ticket, 10000 gold pays for three and not for four: 12000 is refused, and 9000
    // leaves 1000.
    Gold::getInstance()->setGold(10000);
    setTickets(false, 0);
    CardScene* screen = openScreen();
    press(screen, "right");
    step(30);
    press(screen, "btn_reel");
    engine::Node* shop = screen->getShopNode();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(textOf(shop, "Panel", "txt_gold"), "3000");
    EXPECT_TRUE(shop->findByName("gold")->isVisible());
    EXPECT_FALSE(shop->findByName("diamond")->isVisible());
    // Lowering at 1 has no effect, so the three raises that follow end on 4.
    press(screen, "btn_l");
    EXPECT_EQ(textOf(shop, "Panel", "txt_num"), "1");
    for (int i = 0; i < 3; ++i) press(screen, "btn_r");
    EXPECT_EQ(textOf(shop, "Panel", "txt_num"), "4");
    EXPECT_EQ(textOf(shop, "Panel", "txt_gold_total"), "12000");
    press(screen, "btn_buy");
    EXPECT_EQ(tipText(), "金币不足");
    EXPECT_EQ(Gold::getInstance()->getGold(), 10000);
    // The same node is expected, not merely some shop, so the chosen amount of 4 survives the
    // refusal and one press of "btn_l" makes it 3.
    EXPECT_EQ(screen->getShopNode(), shop) << "the shop stays open";

    press(screen, "btn_l");
    engine::UserDefault::getInstance()->flush();
    const auto before = testsupport::settingsOnDisk();
    std::vector<std::map<std::string, std::string>> atNotice;
    struct Watcher : engine::Ref {} watcher;
    engine::NotificationCenter::getInstance()->addObserver(
        &watcher, [&](engine::Ref*) { atNotice.push_back(testsupport::settingsOnDisk()); }, GOLD_NOTI);
    press(screen, "btn_buy");
    engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
    ASSERT_EQ(atNotice.size(), 1u);
    EXPECT_EQ(atNotice[0], before);
    auto after = testsupport::settingsOnDisk();
    EXPECT_EQ(after[KEY_GOLD], "1000");
    EXPECT_EQ(after[KEY_GOLD_REEL], "3");
    // No step has run since the press, so the shop is gone without its closing clip. The shop
    // pointer must not be used from here on.
    EXPECT_EQ(screen->getShopNode(), nullptr) << "removed at once after a purchase";
    EXPECT_NE(childOf<CongratulationLayer>(screen), nullptr);
}

TEST_F(CardSceneTest, ATouchEndingOnTheShopsBackdropClosesItAfterItsClip) {
    CardScene* screen = openScreen();
    press(screen, "btn_reel");
    step(20);
    ASSERT_NE(screen->getShopNode(), nullptr);
    EXPECT_TRUE(tap("Panel"));
    EXPECT_NE(screen->getShopNode(), nullptr) << "the panel takes touches and does nothing";
    // This point lies outside the panel. The touch starts the clip and its sound at once, while
    // the node is removed when the clip has ended.
    engine::InputInjector::tap(engine::Vec2(20, 20));
    step();
    EXPECT_NE(screen->getShopNode(), nullptr) << "still playing \"out\"";
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    step(30);
    EXPECT_EQ(screen->getShopNode(), nullptr);
}

TEST_F(CardSceneTest, TheOwnedCounterCountsAPropListedTwiceTwice) {
    // 101020 stands twice in the shipped gold pool.
    PropManager::getInstance()->updatePropCount(101020, 1);
    // Two entries for 101020 and one for 101017 make 3, although two different props are owned.
    PropManager::getInstance()->updatePropCount(101017, 1);
    CardScene* screen = openScreen();
    press(screen, "right");
    EXPECT_EQ(textOf(screen, "btn_had", "txt_had"), "已拥有：3/11");
}

TEST_F(CardSceneTest, ThePoolListOpensWithTheFacesTitlesInPoolOrder) {
    CardScene* screen = openScreen();
    press(screen, "right");
    step(30);
    press(screen, "btn_had");
    auto* list = childOf<CardListLayer>(screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTitles(), (std::vector<std::string>{"普通", "稀有", "罕见", "星耀"}));
    // The counts add up to 11, the same total that the owned counter shows for the gold face.
    EXPECT_EQ(list->getCounts(), (std::vector<int>{4, 3, 2, 2}));
}

}  // namespace
