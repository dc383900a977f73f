// The confirmation popup on its shipped layout: the swap flag, which button
// runs which function and when, the exit clip, the 0.1 s button lock, and
// the guide steps shown over it and answered through it.
#include "Popups/PopTipLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/NoviceGuideLayer.h"
#include "Popups/PopupTablesFixture.h"
#include "platform/core/RefVector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture that records which function a popup ran, and when. open() wires both functions to append
// to answers, and button() looks inside the popup in held. Cases compare answers with plain "yes"
// or "no", so a function run too late fails through its longer text.
class PopTipLayerTest : public popuptest::PopupTablesTest {
protected:
    PopTipLayer* open(bool swap) {
        PopTipLayer* popup = PopTipLayer::showInNode(
            "确认购买？", swap, [this] { answers.push_back(closingWhenRun("yes")); },
            [this] { answers.push_back(closingWhenRun("no")); });
        // Must be set before a button is pressed, because the recorded functions ask held whether
        // the popup is closing.
        held = popup;
        step();
        return popup;
    }
    // The answer, marked when the popup was already playing "out" as it ran.
    std::string closingWhenRun(const char* answer) const {
        // A popup that started closing before it ran its function would record "yes after close",
        // which equals no expected answer.
        return held->isClosing() ? std::string(answer) + " after close" : answer;
    }
    engine::ui::Button* button(const char* name) const {
        return dynamic_cast<engine::ui::Button*>(held->getRootNode()->findByName(name));
    }
    Strings answers;
    engine::RefPtr<PopTipLayer> held;
};

TEST_F(PopTipLayerTest, TheSwapFlagPlacesConfirmAndCancel) {
    const struct {
        bool swap;
        // Serves as the label of the trace; the actual side is checked through the buttons'
        // positions.
        const char* confirmSide;
    } cases[] = {{false, "btn_left"}, {true, "btn_right"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmSide);
        PopTipLayer* popup = open(c.swap);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), scene);
        EXPECT_EQ(popup->getLocalZOrder(), PopTipLayer::kZOrder);
        EXPECT_EQ(textOf(popup->getRootNode(), "Text_1"), "确认购买？");
        // The buttons are looked up by role, and these names hold for either value of the flag.
        engine::ui::Button* yes = button("btn_yes");
        engine::ui::Button* no = button("btn_no");
        ASSERT_NE(yes, nullptr);
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(textOf(yes, "txt"), "确定");
        EXPECT_EQ(textOf(no, "txt"), "取消");
        EXPECT_EQ(yes->getNormalFile(), "ui_public/achievement/btn_1.png");
        EXPECT_EQ(no->getNormalFile(), "ui_public/achievement/btn_2.png");
        // Holds for both cases in one line: without swap confirm lies to the left, the comparison
        // is false and equals the flag.
        EXPECT_EQ(yes->getPositionX() > no->getPositionX(), c.swap) << "confirm on the right only with swap";
        popup->removeFromParent();
    }
}

TEST_F(PopTipLayerTest, EachButtonRunsOnlyItsFunctionBeforeOutAndGoesAtOutsLastFrame) {
    for (const char* pressed : {"btn_yes", "btn_no"}) {
        SCOPED_TRACE(pressed);
        answers.clear();
        engine::SimpleAudioEngine::getInstance()->clearCalls();
        PopTipLayer* popup = open(true);
        step(20);  // "in" is over
        ASSERT_TRUE(tap(pressed));
        EXPECT_EQ(answers, Strings{std::string(pressed) == "btn_yes" ? "yes" : "no"});
        EXPECT_TRUE(popup->isClosing());
        // Stops one frame short of the clip's end, so this check and the next step together pin
        // the exact frame of removal.
        step(kOutFrames - 1);
        EXPECT_EQ(popup->getParent(), scene) << "still playing out";
        step();
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
    }
}

TEST_F(PopTipLayerTest, APressedButtonIsLockedForATenthAndASecondPressRunsNothing) {
    open(false);
    engine::ui::Button* yes = button("btn_yes");
    engine::ui::Button* no = button("btn_no");
    ASSERT_TRUE(tap("btn_yes"));
    EXPECT_FALSE(yes->isTouchEnabled());
    // The other button within the tenth: its popup is closing.
    held->onButtonClick(no, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(answers, Strings{"yes"});
    EXPECT_TRUE(no->isTouchEnabled()) << "a press on a closing popup locks nothing";
    // The lock is bracketed from both sides: it still holds after 4 frames and has gone after 7.
    step(4);
    EXPECT_FALSE(yes->isTouchEnabled());
    step(3);
    EXPECT_TRUE(yes->isTouchEnabled());
}

TEST_F(PopTipLayerTest, TheBackKeyPassesOn) {
    PopTipLayer* popup = open(false);
    EXPECT_FALSE(popup->onBackKeyDown());
    // Long enough for a close to have begun and finished, had the key started one.
    step(30);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopTipLayerTest, GuideStepsShownOverThePopupByTheFinishedSteps) {
    // Step 64 needs 62 and 63 finished and itself open; 62 alone is not enough. Step 67 follows 36
    // and 37 and is held back by a finished 38. When both are due, 64 comes first, and 67 gets its
    // turn once 64 is finished.
    const struct {
        std::vector<int> finished;
        int shown;  // 0: no overlay
    } cases[] = {
        {{62, 63}, 64},
        {{62, 63, 64}, 0},
        {{62}, 0},
        {{36, 37}, 67},
        {{36, 37, 38}, 0},
        {{62, 63, 36, 37}, 64},
        {{62, 63, 64, 36, 37}, 67},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.finished));
        // Finished steps stay in the manager from case to case, so the six that the cases use are
        // reopened before this case's own are set.
        for (int id : {36, 37, 38, 62, 63, 64}) NoviceGuideManager::getInstance()->setFinishGuide(id, false);
        for (int id : c.finished) finishGuide({id});
        PopTipLayer* popup = open(false);
        auto* overlay = childOf<NoviceGuideLayer>(popup);
        if (c.shown == 0) {
            EXPECT_EQ(overlay, nullptr);
        } else {
            ASSERT_NE(overlay, nullptr);
            ASSERT_NE(overlay->getCurrentGuide(), nullptr);
            EXPECT_EQ(overlay->getCurrentGuide()->getId(), c.shown);
        }
        popup->removeFromParent();
        step();
    }
}

TEST_F(PopTipLayerTest, APostOfStep64Or67PressesConfirmAndOthersAreIgnored) {
    // Steps 64 and 67 are the two that can be shown over this popup. Posting either acts like
    // pressing confirm, so "yes" runs and the popup closes; 63 and 57 leave it open with no
    // answer.
    const struct {
        int posted;
        Strings answers;
    } cases[] = {{64, {"yes"}}, {67, {"yes"}}, {63, {}}, {57, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted);
        answers.clear();
        PopTipLayer* popup = open(true);
        postGuide(c.posted);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(popup->isClosing(), !c.answers.empty());
        popup->removeFromParent();
        step();
    }
    // Off the scene it hears nothing.
    answers.clear();
    // The last popup is still alive through held, so the silence comes from its having left the
    // scene and not from its destruction.
    postGuide(64);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopTipLayerTest, WithoutItsLayoutOrARunningSceneNothingIsShown) {
    // Points the resource lookup at a folder without the layout file, so the popup cannot be
    // built. The call must then return null and leave the scene without a half-made child.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    EXPECT_EQ(PopTipLayer::showInNode("x", false, nullptr, nullptr), nullptr);
    EXPECT_EQ(childOf<PopTipLayer>(scene), nullptr);
}

}  // namespace
