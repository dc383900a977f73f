// The reward popup and the two-line confirmation as the currency bar and the
// level-up and free-currency popups use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopTipTwoTextLayer.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;

class RewardPopupsTest : public testsupport::ShippedScreenTest {};

TEST_F(RewardPopupsTest, ClosingGrantsInItsOrderEnergyBeyondTheCapThenRedrawsAndCallsBack) {
    VirtualCurrencyLayer* bar = VirtualCurrencyLayer::create(28);
    scene->addChild(bar);
    Strings notices;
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
    EXPECT_NE(popup->findByName("txt_food"), nullptr);
    step();
    ASSERT_TRUE(tap("bg"));
    EXPECT_EQ(notices, (Strings{"gold_noti", "diamond_noti", "coin_noti", "goldReel_noti", "diamondReel_noti",
                                "energy_noti", "food_noti"}));
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 65);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 51);
    auto* diamonds = dynamic_cast<engine::ui::Text*>(bar->getPanel("btn_diamond")->findByName("txt_1"));
    EXPECT_EQ(diamonds->getString(), "51");
    EXPECT_EQ(order, Strings{"closed"});
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->close();
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 51) << "granted once";
    engine::NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(RewardPopupsTest, TheBackKeyPassesOnAndLeavesTheRewardOpen) {
    CongratulationLayer* popup = CongratulationLayer::showInNode(scene, {}, 10, 0, 0, 0, 0, 0, 0, nullptr);
    step();
    EXPECT_FALSE(popup->onBackKeyDown());
    step();
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50) << "granted only when closed";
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
        EXPECT_EQ(yes->getPosition().x > no->getPosition().x, std::string(c.confirmSide) == "right");
        ASSERT_TRUE(tap("btn_no"));  // an empty cancel function: only closes, after its "out" clip
        step(20);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_TRUE(answers.empty());
        popup = PopTipTwoTextLayer::showInNode("a", "b", c.cancelOnLeft, [&] { answers.push_back("yes"); }, nullptr);
        step();
        ASSERT_TRUE(tap("btn_yes"));
        EXPECT_EQ(answers, Strings{"yes"});
        step(20);  // gone, so the next case may open its own
    }
}

}  // namespace
