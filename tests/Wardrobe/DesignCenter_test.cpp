// The design centre on the shipped layouts and tables: the designed suits in
// unlock order, the open rule at fill and at tap, the lock text, the
// progress over the recipe parts, the popup it opens and the redraw after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Story/StoryManager.h"
#include "Wardrobe/DesignCenter.h"
#include "Wardrobe/DesignLayer.h"
#include "platform/input/InputInjector.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"

namespace {

// Opens the real scene on the shipped tables and finds cells by suit id, so the tests need not
// know where a suit stands in the grid. The second base supplies the steps that clear stages.
class DesignCenterTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->setNoviceGuideDebug();
    }
    // The managers are shared by the whole test program, so story and guide progress is put back
    // before another test runs.
    void TearDown() override {
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
    }

    // The new scene is the running one after the next frame, hence the step before it is read. The
    // result is null when the running scene's main layer is not a design centre.
    DesignCenter* open() {
        director()->replaceScene(DesignCenter::createScene());
        step();
        centre = dynamic_cast<DesignCenter*>(director()->getRunningScene()->getMainLayer());
        return centre;
    }
    // Brings a count from 0 to 1 and leaves a prop already owned alone, so calling it twice adds
    // no second copy.
    static void own(int id) {
        Prop* prop = PropManager::getInstance()->getPropConfig(id);
        if (prop->getCounts() == 0) prop->updateCounts(1);
    }
    // Owns every part of the suit, plain ones included, which makes the suit complete.
    static void collect(int suitId) {
        for (int part : SuitManager::getInstance()->getSuit(suitId)->getSuitPartsID()) own(part);
    }
    // The place in the list counted from 1, as the grid numbers its cells; 0 when the suit is not
    // listed.
    int indexOf(int suitId) const {
        const SuitList& suits = centre->getSuits();
        for (size_t i = 0; i < suits.size(); ++i)
            if (suits.at(i)->getId() == suitId) return static_cast<int>(i) + 1;
        return 0;
    }
    // Cells are found by tag: suit 201009 is second in the list, so its tag is the base plus 2.
    engine::Node* cell(int suitId) const {
        return centre->getGrid()->getContent()->getChildByTag(ItemView::kCellTagBase + indexOf(suitId));
    }
    bool locked(int suitId) const { return cell(suitId)->findByName("Panel_shade")->isVisible(); }
    std::string lockText(int suitId) const { return text(cell(suitId)->findByName("Panel_shade"), "Text_1"); }
    void tapCell(int suitId) {
        engine::Node* c = cell(suitId);
        ASSERT_NE(c, nullptr);
        // A cell stands at its centre.
        engine::InputInjector::tap(c->getParent()->convertToWorldSpace(c->getPosition()));
        // Gives the popup time to open before a test looks for it.
        step(40);
    }
    DesignLayer* popup() const {
        for (engine::Node* child : centre->getChildren())
            if (auto* design = dynamic_cast<DesignLayer*>(child)) return design;
        return nullptr;
    }
    // Fills the grid again with the same number of cells. Tests fetch a cell anew after it and do
    // not go on with an earlier pointer.
    void redraw() { centre->getGrid()->setDatas(static_cast<int>(centre->getSuits().size()), ""); }

    DesignCenter* centre = nullptr;
};

TEST_F(DesignCenterTest, ListsTheDesignedSuitsByUnlockStageTiesById) {
    ASSERT_NE(open(), nullptr);
    std::vector<int> ids;
    for (Suit* suit : centre->getSuits()) ids.push_back(suit->getId());
    // Suit 201009 comes before 5011 although its id is larger: the stage counts first and the id
    // just parts suits of the same stage.
    EXPECT_EQ(ids, (std::vector<int>{5009, 201009, 5011, 201008, 5010}));
    EXPECT_EQ(cell(201009)->getName(), "201009");
}

// A suit opens once the stage before the one in its lock text is cleared: stage 1 opens "1-2",
// stage 14 opens "2-2". Suit 201008 needs more: with stage 13 cleared it stays shut until suit
// 201009 is complete too.
TEST_F(DesignCenterTest, TheOpenRuleAndTheLockTextFollowTheStageThatOpensASuit) {
    struct Case {
        const char* progress;
        int suit;
        bool open;
        const char* lock;
    } cases[] = {
        {"none", 201009, false, "第1-2开启"},
        {"stage 1", 201009, true, ""},
        {"stage 13", 201008, false, "第2-1开启"},
        {"stage 13", 5010, false, "第2-2开启"},
        {"stage 14", 5010, true, ""},
        {"stage 13 and suit 201009", 201008, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.progress) + " " + std::to_string(c.suit));
        StoryManager::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        const std::string progress = c.progress;
        if (progress == "stage 1") clear(1);
        // A prefix test, so it also serves the row that adds suit 201009.
        if (progress.rfind("stage 13", 0) == 0) clear(13);
        if (progress == "stage 14") clear(14);
        if (progress == "stage 13 and suit 201009") collect(201009);
        open();
        EXPECT_EQ(locked(c.suit), !c.open);
        if (!c.open) { EXPECT_EQ(lockText(c.suit), c.lock); }
        // The tap is checked apart from the shade, because the rule is asked once when the cell is
        // filled and again when it is tapped.
        tapCell(c.suit);
        EXPECT_EQ(popup() != nullptr, c.open);
    }
}

TEST_F(DesignCenterTest, ASuitMadeCompleteWhileTheCentreIsUpAnswersTapsAtOnce) {
    clear(13);
    open();
    ASSERT_TRUE(locked(201008));
    collect(201009);
    // The cell was drawn while the suit was locked and nothing has redrawn it, so the popup can
    // open just if the tap asks the rule anew.
    tapCell(201008);
    ASSERT_NE(popup(), nullptr) << "the rule is asked at the tap";
    EXPECT_EQ(popup()->getSuitId(), 201008);
    EXPECT_TRUE(locked(201008)) << "the cell shows it after the next redraw";
}

TEST_F(DesignCenterTest, ProgressCountsOnlyTheRecipeParts) {
    clear(1);
    // Suit 201009: recipe parts 104008 and 109014; the shoes, bracelet and make-up are plain.
    for (int plain : {107020, 111009, 113006}) own(plain);
    open();
    engine::Node* c = cell(201009);
    // Three parts of the suit are owned, yet the count is 0 of 2, as none of them is made from a
    // recipe.
    EXPECT_EQ(text(c, "Text_4"), "0/2");
    EXPECT_TRUE(c->findByName("Text_1")->isVisible());
    EXPECT_FALSE(c->findByName("Text_2")->isVisible());

    tapCell(201009);
    ASSERT_NE(popup(), nullptr);
    // Gained while the popup is up; the cell behind it is brought up to date by the back button
    // below.
    own(109014);
    // The guide's overlay covers the popup while 109014 was missing: pressed as the guide would.
    popup()->onButtonClick(popup()->findByName("btn_back"), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(text(cell(201009), "Text_4"), "1/2") << "redrawn when the popup's back button is tapped";

    // With both recipe parts owned the suit counts as finished, and the cell changes its texts and
    // drops the count. Owning a part redraws nothing by itself, hence the call that follows.
    own(104008);
    redraw();
    c = cell(201009);
    EXPECT_TRUE(c->findByName("Text_2")->isVisible());
    EXPECT_FALSE(c->findByName("Text_1")->isVisible()) << "the cell's own text, not the shade's";
    EXPECT_FALSE(c->findByName("Text_4")->isVisible());
}

TEST_F(DesignCenterTest, BackGoesStraightToTheHub) {
    open();
    ASSERT_TRUE(tap("btn_back"));
    step();
    EXPECT_NE(dynamic_cast<MainInterfaceScene*>(director()->getRunningScene()->getMainLayer()), nullptr);
}

}  // namespace
