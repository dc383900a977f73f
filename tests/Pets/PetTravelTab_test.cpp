// The pet popup's travel tab on its shipped layout: a locked pet's
// requirement lines, price and unlock (guided or not), an unlocked pet's
// reward icons, start, countdown, recall and gift.
#include <gtest/gtest.h>

#include "Activities/Activity.h"
#include "Pets/PetPopupFixture.h"
#include "Popups/CongratulationLayer.h"
#include "platform/ui/Button.h"

namespace {

// The tests open the popup, press its buttons and let virtual time run, then compare what the
// layout shows with the pet manager and the balances. Rows of one test share the scene and the
// settings, so each loop has to remove its popup and undo what would carry over into the next row.
class PetTravelTabTest : public pettest::PetPopupTest {
protected:
    std::string travelText(const char* name) const { return textOf(in("panel_travel", name)); }
    // The pictures come in slot order and hidden slots leave no gap, so comparing the whole list
    // checks which rewards show, how many and in what order.
    std::vector<std::string> icons() const {
        std::vector<std::string> out;
        for (int i = 1; i <= 3; ++i) {
            engine::Node* icon = in("Panel_award", "icon_" + std::to_string(i));
            if (shown(icon)) out.push_back(pictureOf(icon));
        }
        return out;
    }
    // Which of the four buttons show.
    std::string buttons() const {
        // Shown names are joined by single spaces in the order of the list, so one comparison also
        // proves the other buttons hidden; an empty string means none shows.
        std::string out;
        for (const char* name : {"btn_unlock", "btn_travel", "btn_recall", "btn_gift"})
            if (shown(node(name))) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    // The second argument of travelling is how many seconds ago the travel began. 100000 is past
    // both lengths the dog has here, 3600 and 7500 seconds, and endTravel then leaves the gift
    // uncollected.
    static void giftWaiting(int pet) {
        travelling(pet, 100000);
        pets()->endTravel(pet);
    }
};

// No stage is cleared first, so the unlock button shows but stays disabled for each pet. Pet 704
// has two requirements, joined into one line by a comma.
TEST_F(PetTravelTabTest, ALockedPetShowsItsRequirementLinesAndPrice) {
    const struct {
        int pet;
        const char* lines;
        const char* price;
        const char* currency;
    } cases[] = {
        {701, "解锁关卡2-2", "500", "ui_public/icon/gold.png"},
        {702, "解锁关卡1-13", "30", "ui_public/icon/diamond.png"},
        {703, "解锁关卡2-13", "500", "ui_public/icon/gold.png"},
        {704, "主角达到5级,服饰种类达到20", "800", "ui_public/icon/gold.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        open(c.pet, false);
        EXPECT_TRUE(shown(node("Panel_lock")));
        EXPECT_EQ(travelText("txt_lock"), c.lines);
        EXPECT_EQ(textOf(in("btn_unlock", "Text_17")), c.price);
        EXPECT_EQ(pictureOf(in("btn_unlock", "amount")), c.currency);
        EXPECT_EQ(buttons(), "btn_unlock");
        EXPECT_FALSE(shown(node("time_icon")));
        EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(node("btn_unlock"))->isEnabled()) << "requirements unmet";
        EXPECT_EQ(textOf(in("Panel_pet", "txt_name")), pets()->getPetUnlockData(c.pet)->getPetName());
        scene->removeAllChildren();
        step();
    }
}

// clear(14) is what meets pet 701's requirement. That pet's first intro line is empty, while pet
// 703 has two lines and leaves the third label empty.
TEST_F(PetTravelTabTest, MetRequirementsEnableTheUnlockAndIntroLinesShow) {
    clear(14);
    open(701, false);
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(node("btn_unlock"))->isEnabled());
    EXPECT_EQ(pictureOf(in("Panel_pet", "Sprite_pet")), "ui_public/pet/pet_cat1.png");
    EXPECT_EQ(textOf(in("Panel_pet", "pet_intro1")), "");
    scene->removeAllChildren();
    step();
    open(703, false);
    EXPECT_EQ(textOf(in("Panel_pet", "pet_intro1")), "柴柴是一只活泼的柴犬。");
    EXPECT_EQ(textOf(in("Panel_pet", "pet_intro2")), "它每天都陪你一起出门。");
    EXPECT_EQ(textOf(in("Panel_pet", "pet_intro3")), "");
}

// Each price is tried at its exact value and one below: 500 gold asks, 499 gives the tip. The
// requirements are met first so that the button can be pressed, and the question is declined, so
// neither branch may unlock the pet or change a balance.
TEST_F(PetTravelTabTest, TheUnlockAsksOnlyWhenTheBalanceCoversThePrice) {
    clear(14);
    clear(12);
    const struct {
        int pet;
        int gold, diamonds;
        const char* tip;  // "" asks instead
    } cases[] = {
        {701, 500, 0, ""},
        {701, 499, 0, "金币不够哦"},
        {702, 0, 30, ""},
        {702, 0, 29, "钻石不够哦"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pet) + " " + std::to_string(c.gold + c.diamonds));
        Gold::getInstance()->setGold(c.gold);
        Diamond::getInstance()->setDiamond(c.diamonds);
        open(c.pet, false);
        ASSERT_TRUE(tap("btn_unlock"));
        if (*c.tip) {
            EXPECT_EQ(tipText(), c.tip);
            EXPECT_EQ(question(), nullptr);
        } else {
            EXPECT_EQ(questionText(), "确定解锁该宠物吗");
            answer(false);
        }
        EXPECT_FALSE(pets()->isUnlock(c.pet));
        EXPECT_EQ(Gold::getInstance()->getGold(), c.gold);
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), c.diamonds);
        scene->removeAllChildren();
        seconds(2.5f);  // the tip goes
    }
}

// The price is 30, so 40 diamonds leave 10. The pet starts at level 1 of its top level 5, hence
// the label 1/5, and the tab bar that a locked pet lacks appears.
TEST_F(PetTravelTabTest, ADiamondUnlockChargesOpensThePetAndShowsTheFeedingTab) {
    clear(12);
    Diamond::getInstance()->setDiamond(40);
    open(702, false);
    ASSERT_TRUE(tap("btn_unlock"));
    answer(true);
    EXPECT_TRUE(pets()->isUnlock(702));
    EXPECT_EQ(pets()->getPetLevel(702), 1);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 10);
    EXPECT_TRUE(popup->isUpgradeTabChosen());
    EXPECT_TRUE(shown(node("panel_upgrade")));
    EXPECT_TRUE(shown(node("Panel_4")));
    EXPECT_EQ(textOf(in("Panel_lv", "txt_lv")), "1/5");
}

TEST_F(PetTravelTabTest, AGoldUnlockUnderTheGuideStaysOnTheTravelTabAndShowsStepsThirtyEightAndNine) {
    ASSERT_FALSE(NoviceGuideManager::getInstance()->isDebug());
    const struct { bool guided; } cases[] = {{true}, {false}};
    // The guided row has to run first: the other one marks steps 38 and 39 finished, and nothing
    // resets them between rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guided ? "guided" : "steps 38 and 39 done");
        if (!c.guided) finishGuide({38, 39});
        clear(14);
        Gold::getInstance()->setGold(600);
        open(701, false);
        ASSERT_TRUE(tap("btn_unlock"));
        answer(true);
        EXPECT_TRUE(pets()->isUnlock(701));
        EXPECT_EQ(Gold::getInstance()->getGold(), 100);
        EXPECT_EQ(popup->isUpgradeTabChosen(), !c.guided);
        EXPECT_EQ(shown(node("panel_travel")), c.guided);
        auto* guide = childOf<NoviceGuideLayer>(scene);
        if (c.guided) {
            ASSERT_NE(guide, nullptr) << "on the popup's parent";
            EXPECT_EQ(guide->getCurrentGuide()->getId(), 38);
            EXPECT_EQ(buttons(), "btn_travel") << "no countdown ran the idle end yet, the travel waits";
        } else {
            EXPECT_EQ(guide, nullptr);
        }
        scene->removeAllChildren();
        step();
        // Locks the pet again straight in the settings, since the next row has to unlock it once
        // more; the gold is set anew inside the loop.
        settings()->setBoolForKey(petKey(KEY_UNLOCK_PET_PRE, 701), false);
        settings()->flush();
    }
}

TEST_F(PetTravelTabTest, RewardIconsFollowTheTravelRow) {
    const struct {
        int level;
        std::vector<std::string> icons;
    } cases[] = {
        {1, {"ui_public/icon/gold.png", "ui_public/icon/diamond.png", "ui_public/icon/gold_card.png"}},
        {2, {"ui_public/icon/gold.png", "ui_public/icon/currency.png", "ui_public/icon/diamond.png"}},
    };
    // An unlocked pet 703 would otherwise open with guide step 39 on the popup.
    finishGuide({39});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        unlockAt(703, c.level);
        open(703, false);
        EXPECT_EQ(icons(), c.icons);
        scene->removeAllChildren();
        step();
    }
}

TEST_F(PetTravelTabTest, StartingATravelReportsItAndClosesThePopup) {
    unlockAt(703, 1);
    finishGuide({39});
    open(703, false);
    EXPECT_EQ(buttons(), "btn_travel");
    seconds(0.2f);
    EXPECT_EQ(travelText("txt_time"), "00:00:00");
    ASSERT_TRUE(tap("btn_travel"));
    EXPECT_TRUE(pets()->isPetTraveling(703));
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(closed, (std::vector<int>{703}));
    EXPECT_EQ(reports->conditions(), (std::vector<int>{18, 22}));
    EXPECT_EQ(activityCount(ACTIVITY_PET_TRAVEL), 1);
}

// The price is the full 12 diamonds times the share of time left, rounded up. At level 1, 45
// minutes into 3600 seconds leaves 900, so 12 × 900 / 3600 = 3; with 65 seconds left, 0.22 becomes
// 1. Level 2 travels 7500 seconds, shown as 125:00 because the minutes don't roll over into hours.
TEST_F(PetTravelTabTest, TheCountdownShowsMinutesUncappedAndTheProRatedRecallPrice) {
    finishGuide({39});
    const struct {
        int level;
        int64_t ago;
        const char* time;
        const char* price;
    } cases[] = {
        {1, 45 * 60, "15:00", "X 3"},
        {2, 0, "125:00", "X 12"},
        {1, 3600 - 65, "01:05", "X 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        unlockAt(703, c.level);
        travelling(703, c.ago);
        open(703, false);
        EXPECT_EQ(travelText("txt_time"), c.time);
        EXPECT_EQ(textOf(node("Text_diamond")), c.price);
        EXPECT_EQ(buttons(), "btn_recall");
        scene->removeAllChildren();
        step();
        // Ending the travel leaves a gift waiting, so the gift is marked as taken too and the next
        // row starts from an idle pet.
        pets()->endTravel(703);
        pets()->setGetTravelGift(703);
    }
}

TEST_F(PetTravelTabTest, ARecallChargesThePriceEndsTheTravelAndCloses) {
    finishGuide({39});
    unlockAt(703, 1);
    travelling(703, 45 * 60);
    Diamond::getInstance()->setDiamond(50);
    open(703, false);
    EXPECT_EQ(travelText("txt_time"), "15:00");
    seconds(1.0f);
    EXPECT_EQ(travelText("txt_time"), "14:59");
    ASSERT_TRUE(tap("btn_recall"));
    // By now 899 seconds are left, and 12 × 899 / 3600 = 2.997 rounds up to 3. After the three
    // seconds below, 896 are left and the price is still 3, so the charge matches the question.
    EXPECT_EQ(questionText(), "是否花费3个钻石召回宠物");
    seconds(3.0f);
    EXPECT_EQ(travelText("txt_time"), "14:59") << "the countdown waits for the answer";
    answer(true);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 47);
    EXPECT_FALSE(pets()->isPetStartTravel(703));
    EXPECT_TRUE(pets()->travelComebackWithGift(703));
    EXPECT_EQ(popup->getParent(), nullptr);
}

// The open question holds the countdown, so a refusal has to set it going again; one second later
// the text must have moved on from 15:00.
TEST_F(PetTravelTabTest, ACancelledRecallGoesOnCountingDown) {
    finishGuide({39});
    unlockAt(703, 1);
    travelling(703, 45 * 60);
    open(703, false);
    ASSERT_TRUE(tap("btn_recall"));
    answer(false);
    seconds(1.0f);
    EXPECT_EQ(travelText("txt_time"), "14:59");
    EXPECT_TRUE(pets()->isPetTraveling(703));
}

// The balance decides after the answer, not before the question as with an unlock. The recall
// costs 3, one more than the 2 held, and the popup closes although the travel isn't ended.
TEST_F(PetTravelTabTest, ARecallWithTooFewDiamondsTipsClosesAndTheTravelGoesOn) {
    finishGuide({39});
    unlockAt(703, 1);
    travelling(703, 45 * 60);
    Diamond::getInstance()->setDiamond(2);
    open(703, false);
    ASSERT_TRUE(tap("btn_recall"));
    answer(true);
    EXPECT_EQ(tipText(), "没有足够的钻石哦");
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 2);
    EXPECT_TRUE(pets()->isPetTraveling(703));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PetTravelTabTest, ARecallConfirmedAfterTheTravelEndedChargesNothing) {
    finishGuide({39});
    unlockAt(703, 1);
    travelling(703, 3600 - 10);
    Diamond::getInstance()->setDiamond(50);
    open(703, false);
    ASSERT_TRUE(tap("btn_recall"));
    EXPECT_EQ(questionText(), "是否花费1个钻石召回宠物");
    // Only 10 seconds were left, so these 15 carry the clock past the end while the question is
    // still up. The answer then finds a finished travel, and the popup stays open with the gift.
    seconds(15.0f);
    answer(true);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    EXPECT_TRUE(pets()->travelComebackWithGift(703));
    EXPECT_EQ(buttons(), "btn_gift");
}

TEST_F(PetTravelTabTest, ATravelThatRunsOutWhileOpenShowsTheGift) {
    finishGuide({39});
    unlockAt(703, 1);
    travelling(703, 3600 - 2);
    open(703, false);
    EXPECT_EQ(buttons(), "btn_recall");
    // Just past the two seconds left, the buttons have already switched; the zero text is read a
    // little later.
    seconds(2.05f);
    EXPECT_EQ(buttons(), "btn_gift");
    seconds(0.15f);
    EXPECT_EQ(travelText("txt_time"), "00:00:00");
    seconds(2.0f);
    EXPECT_EQ(travelText("txt_time"), "00:00:00") << "the countdown stopped";
}

TEST_F(PetTravelTabTest, TheGiftShowsInTheRewardPopupAndTheTravelButtonReturnsAfterIt) {
    finishGuide({39});
    unlockAt(703, 1);
    giftWaiting(703);
    Gold::getInstance()->setGold(1000);
    Diamond::getInstance()->setDiamond(50);
    open(703, false);
    EXPECT_EQ(buttons(), "btn_gift");
    ASSERT_TRUE(tap("btn_gift"));
    // The press itself clears the waiting gift, before the reward popup closes, so one travel
    // doesn't pay twice. Level 1 brings 100 gold and 10 diamonds here.
    EXPECT_FALSE(pets()->travelComebackWithGift(703));
    auto* reward = childOf<CongratulationLayer>(popup.get());
    ASSERT_NE(reward, nullptr) << "shown in the popup";
    EXPECT_EQ(buttons(), "");
    EXPECT_EQ(Gold::getInstance()->getGold(), 1100) << "granted as the reward shows";
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 60);
    touchBackground();
    EXPECT_EQ(popup->getParent(), scene) << "the reward takes the touch; the popup stays";
    EXPECT_TRUE(reward->isClosed());
    step(30);
    EXPECT_EQ(Gold::getInstance()->getGold(), 1100) << "closing grants nothing more";
    EXPECT_EQ(popup->getParent(), scene);
    seconds(0.55f);
    EXPECT_EQ(buttons(), "btn_travel");
    touchBackground();
    EXPECT_EQ(popup->getParent(), nullptr) << "the background closes again";
}

}  // namespace
