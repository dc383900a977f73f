// The confirm button of the dress-up screen on the shipped layout and tables:
// the must-wear checks, the dress-or-top-and-bottoms rule, the pictures it
// writes and the hand-over by mode (versus callback, free-style save, the
// story's result through the pet choice and its energy).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/Energy.h"
#include "Pets/ChoosePetLayer.h"
#include "Pets/PetManager.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PopTipKnowLayer.h"
#include "Popups/PopTipLayer.h"
#include "Story/MissionResultView.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/files/FileUtils.h"
#include "platform/labels/Label.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// The dress passes the outfit rule on its own, while the top and the bottoms pass it only when
// worn together.
constexpr int kDress = 102001;
constexpr int kTop = 104012;
constexpr int kBottoms = 105001;
// Stage 2 must be dressed in this dress.
constexpr int kStage2Dress = 102024;

// Each test opens the screen, dresses the model, presses the confirm button and then looks for
// what appeared on the scene and in the temporary folder. The helpers that use the screen need
// open() to have succeeded first.
class DressUpConfirmTest : public DressUpScreenTest {
protected:
    void SetUp() override {
        DressUpScreenTest::SetUp();
        // The result screen's guide step would hold its marks; not this test's matter.
        NoviceGuideManager::getInstance()->setFinishGuide(11, true);
    }
    // Finds a layer by its type among the direct children of the running scene, then among those
    // of the screen, because pop-ups and results may hang on either. Deeper descendants are not
    // searched. The first match wins, and null means there is none.
    template <class T>
    T* onScene() const {
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        for (engine::Node* child : screen->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // The text of the notice or question on screen, or "" for none.
    std::string popupText() const {
        engine::Node* popup = onScene<PopTipKnowLayer>();
        if (!popup) popup = onScene<PopTipLayer>();
        if (!popup) return "";
        auto* text = dynamic_cast<engine::ui::Text*>(popup->findByName("Text_1"));
        // A pop-up without its label gives a text of its own, so it cannot pass for "no pop-up"
        // where a test expects "".
        return text ? text->getString() : "<no text>";
    }
    bool written(const char* file) const {
        return engine::FileUtils::getInstance()->isFileExist(tempDir() + file);
    }
    // Gives the player each item before putting it on, in the order listed, so a later item may
    // replace an earlier one of the same kind.
    void wear(std::initializer_list<int> ids) {
        for (int id : ids) {
            own(id);
            screen->modelDressUp(id);
        }
    }
    engine::Director* director() const { return engine::Director::getInstance(); }
};

struct RuleCase {
    const char* what;
    bool freeStyle;
    std::vector<int> worn;
    const char* notice;  // "" when the outfit passes
};

class DressUpConfirmRule : public DressUpConfirmTest, public ::testing::WithParamInterface<RuleCase> {};

// Stage 4 demands no particular item, so the outfit rule alone decides. This fixture unlocks no
// pet, so a passing story outfit goes straight to the result instead of the pet choice.
TEST_P(DressUpConfirmRule, ADressOrATopWithBottomsPassesElseANoticeAndNoPicture) {
    const RuleCase& c = GetParam();
    for (int id : c.worn) own(id);
    ASSERT_NE(open(c.freeStyle ? 0 : 4, 0, c.freeStyle), nullptr);
    for (int id : c.worn) screen->modelDressUp(id);
    press("btn_confirm");
    EXPECT_EQ(popupText(), c.notice);
    // The expected notice doubles as the verdict: for "a dress" it is "", so the picture and the
    // result must both exist, while for "a top alone" neither may.
    const bool passes = std::string(c.notice).empty();
    EXPECT_EQ(written("model.png"), passes);
    // Free style has no result screen even when the outfit passes, so its absence would prove
    // nothing there.
    if (!c.freeStyle) {
        EXPECT_EQ(onScene<MissionResultView>() != nullptr, passes);
    }
}

// The tests are named by index because the labels contain spaces, which GoogleTest does not accept
// in test names.
INSTANTIATE_TEST_SUITE_P(
    Outfits, DressUpConfirmRule,
    ::testing::Values(RuleCase{"a dress", false, {kDress}, ""},
                      RuleCase{"top and bottoms", false, {kTop, kBottoms}, ""},
                      RuleCase{"a top alone", false, {kTop}, "穿上连衣裙或上下装才可以评分哦"},
                      RuleCase{"bottoms alone in free style", true, {kBottoms}, "穿上连衣裙或上下装才可以保存哦"},
                      RuleCase{"nothing", false, {}, "穿上连衣裙或上下装才可以评分哦"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::to_string(info.index); });

// The outfit is a valid top and bottoms, so the question can come only from the must-wear check.
// The record is copied before the press because confirming empties it, and declining has to bring
// back exactly that copy.
TEST_F(DressUpConfirmTest, AMustWearItemNotOwnedIsAskedForWhateverIsWornAndDecliningKeepsTheOutfit) {
    ASSERT_NE(open(2, 0, false), nullptr);
    wear({kTop, kBottoms});
    const ClothingRecord before = record();
    press("btn_confirm");
    EXPECT_EQ(popupText(), "本关要求必须穿戴樱粉连衣裙,确定前往获取吗？");
    EXPECT_TRUE(record().empty()) << "emptied while the player goes to get it";
    EXPECT_FALSE(written("model.png"));
    // "取消": the record is the outfit the model still shows.
    auto* question = onScene<PopTipLayer>();
    ASSERT_NE(question, nullptr);
    // The handler is called directly with the ended touch, the phase that counts as a click.
    question->onButtonClick(question->findByName("btn_no"), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(record(), before);
}

// The other way out of the question: after "yes" the outfit comes back only once the list of ways
// is closed, not when the question itself goes.
TEST_F(DressUpConfirmTest, GoingToGetTheMustWearItemOpensItsWaysAndTheirCloseRedresses) {
    ASSERT_NE(open(2, 0, false), nullptr);
    wear({kTop, kBottoms});
    const ClothingRecord before = record();
    press("btn_confirm");
    auto* question = onScene<PopTipLayer>();
    ASSERT_NE(question, nullptr);
    question->onButtonClick(question->findByName("btn_yes"), engine::ui::Widget::TouchEventType::ENDED);
    // Time has to pass here before the ways layer is looked for.
    run(1.0f);
    auto* ways = onScene<PopDetailsWayLayer>();
    ASSERT_NE(ways, nullptr);
    ways->close();
    run(1.0f);
    EXPECT_EQ(record(), before);
}

TEST_F(DressUpConfirmTest, AMustWearItemOwnedButNotWornIsNoticedBeforeTheOutfitRule) {
    own(kStage2Dress);
    ASSERT_NE(open(2, 0, false), nullptr);
    // A top alone breaks the outfit rule too, so the text of the notice shows which of the two
    // checks ran first.
    wear({kTop});
    press("btn_confirm");
    EXPECT_EQ(popupText(), "本关要求必须穿戴樱粉连衣裙,请穿戴上它");
    EXPECT_FALSE(written("model.png"));
    EXPECT_EQ(onScene<MissionResultView>(), nullptr);
}

// One dress satisfies both checks at once: it is the required item and a whole outfit.
TEST_F(DressUpConfirmTest, TheMustWearItemWornGoesOnToTheResult) {
    own(kStage2Dress);
    ASSERT_NE(open(2, 0, false), nullptr);
    wear({kStage2Dress});
    press("btn_confirm");
    EXPECT_EQ(popupText(), "");
    MissionResultView* result = onScene<MissionResultView>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getStageId(), 2);
    EXPECT_EQ(result->getLocalZOrder(), MissionResultView::kZOrder);
}

TEST_F(DressUpConfirmTest, VersusHearsTrueAndNothingElseOpens) {
    std::vector<bool> calls;
    own(kDress);
    ASSERT_NE(open(0, 5, false, true, [&](bool confirmed) { calls.push_back(confirmed); }), nullptr);
    screen->modelDressUp(kDress);
    press("btn_confirm");
    // Comparing the whole list checks count and value together: a second call, or one with false,
    // would fail.
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(written("model.png"));
    EXPECT_FALSE(written("model_head.png"));
    EXPECT_EQ(onScene<MissionResultView>(), nullptr);
    EXPECT_EQ(onScene<ChoosePetLayer>(), nullptr);
}

TEST_F(DressUpConfirmTest, FreeStyleSavesTheOutfitAndTheHeadAndStays) {
    own(kDress);
    ASSERT_NE(open(0, 0, true), nullptr);
    screen->modelDressUp(kDress);
    press("btn_confirm");
    EXPECT_TRUE(written("model.png"));
    EXPECT_TRUE(written("model_head.png"));
    // The saved free-style outfit holds the worn id and nothing else.
    EXPECT_EQ(RoleClothingManager::getInstance()->getFreeStyleDressCloth(), std::vector<int>{kDress});
    EXPECT_EQ(tipText(), "保存成功");
    EXPECT_EQ(onScene<MissionResultView>(), nullptr);
    EXPECT_EQ(director()->getRunningScene()->getMainLayer(), screen);
}

// With a pet unlocked, confirming a story stage stops at the pet choice, and the result depends on
// what happens there.
class DressUpConfirmPet : public DressUpConfirmTest {
protected:
    void SetUp() override {
        DressUpConfirmTest::SetUp();
        PetManager::getInstance()->unlockNewPet(static_cast<PET>(703));
    }
    // updateEnergy() takes a change rather than a total, so the difference is passed: going from
    // 30 to 20 means passing -10.
    static void setEnergy(int value) {
        Energy* energy = Energy::getInstance();
        energy->updateEnergy(value - energy->getEnergyValue(), true);
    }
    // Opens stage 4, dresses the model and confirms. Null means either that the screen did not
    // open or that no chooser came up. Set the energy before calling it.
    ChoosePetLayer* confirmStage4() {
        if (!open(4, 0, false)) return nullptr;
        wear({kTop, kBottoms});
        saved = record();
        press("btn_confirm");
        return onScene<ChoosePetLayer>();
    }
    // The chooser's confirm button, as the player presses it.
    static void confirmPet(ChoosePetLayer* choice) {
        choice->onButtonClick(choice->getRootNode()->findByName("btn_2"),
                              engine::ui::Widget::TouchEventType::ENDED);
    }
    // The outfit as it stood just before the confirm button was pressed, for comparison once the
    // pet choice has ended.
    ClothingRecord saved;
};

TEST_F(DressUpConfirmPet, ChoosingAPetCostsFiveEnergyAndOpensTheResult) {
    setEnergy(20);
    ChoosePetLayer* choice = confirmStage4();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(onScene<MissionResultView>(), nullptr) << "not before a pet is chosen";
    confirmPet(choice);
    // The price is taken when the pet is confirmed: 20 - 5 = 15.
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 15);
    EXPECT_NE(onScene<MissionResultView>(), nullptr);
    EXPECT_EQ(record(), saved);
}

TEST_F(DressUpConfirmPet, BelowFiveEnergyThePlayerStaysWithTheOutfit) {
    // One below the price, so the refusal is tested right at its limit; nothing is deducted and 4
    // stays 4.
    setEnergy(4);
    ChoosePetLayer* choice = confirmStage4();
    ASSERT_NE(choice, nullptr);
    confirmPet(choice);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 4);
    EXPECT_EQ(onScene<MissionResultView>(), nullptr);
    EXPECT_EQ(tipText(), "体力不足");
    EXPECT_EQ(record(), saved);
}

TEST_F(DressUpConfirmPet, ClosingTheChoiceLeavesThePlayerDressedOnTheScreen) {
    setEnergy(20);
    ChoosePetLayer* choice = confirmStage4();
    ASSERT_NE(choice, nullptr);
    // Without emptying the record here, the comparison below would hold even if closing restored
    // nothing.
    RoleClothingManager::getInstance()->clearAllData();  // as the choice may
    choice->close();
    EXPECT_EQ(record(), saved);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 20);
    EXPECT_EQ(onScene<MissionResultView>(), nullptr);
}

}  // namespace
