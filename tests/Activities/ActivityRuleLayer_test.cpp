/*
 * Opens the rule popup with lists of texts and checks which of its numbered text nodes show, then
 * how taps and the back key treat it. Closing is not immediate: the popup keeps its parent until
 * its out clip has played, so the tests step frames before they expect it gone.
 */
#include "Activities/ActivityRuleLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activities/ActivityScreenFixture.h"
#include "platform/ui/Text.h"

namespace {

class ActivityRuleLayerTest : public testsupport::ActivityScreenTest {
protected:
    ActivityRuleLayer* open(const std::vector<std::string>& texts) {
        ActivityRuleLayer* popup = ActivityRuleLayer::showInNode(scene, texts);
        step();
        return popup;
    }
};

TEST_F(ActivityRuleLayerTest, ShowsUpToFiveTextsAndHidesTheRest) {
    const struct {
        std::vector<std::string> texts;
        // Six texts fill five nodes and the sixth is dropped; an empty list still opens the popup,
        // with every text node hidden.
        int shownCount;
    } cases[] = {{{"a", "b", "c"}, 3}, {{"a", "b", "c", "d", "e", "f"}, 5}, {{}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.size());
        ActivityRuleLayer* popup = open(c.texts);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ActivityRuleLayer::kZOrder);
        for (int i = 1; i <= ActivityRuleLayer::kTexts; ++i) {
            const std::string name = "Text_" + std::to_string(i);
            EXPECT_EQ(shown(popup->getRootNode(), name), i <= c.shownCount) << name;
            if (i <= c.shownCount) {
                auto* text = dynamic_cast<engine::ui::Text*>(popup->getRootNode()->findByName(name));
                // Nodes count from 1 and the vector from 0, so Text_1 shows texts[0].
                EXPECT_EQ(text->getString(), c.texts[i - 1]);
            }
        }
        // Takes the popup off the scene before the next case opens its own.
        popup->removeFromParent();
    }
}

TEST_F(ActivityRuleLayerTest, ATapOnThePanelKeepsItOpenAndBgClosesItAfterItsClip) {
    ActivityRuleLayer* popup = open({"a"});
    engine::RefPtr<ActivityRuleLayer> held(popup);
    step(30);  // past "in"
    press(popup->getRootNode(), "Text_1");
    // Waits as long as the real close below does, so a close wrongly started by the panel tap
    // would have finished by now.
    step(40);
    EXPECT_NE(popup->getParent(), nullptr);
    tapCorner();
    EXPECT_NE(popup->getParent(), nullptr) << "while \"out\" plays";
    // One play after two taps: the tap on the panel made no sound.
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    step(40);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(ActivityRuleLayerTest, TheBackKeyGoesOnToTheLayersBeneath) {
    ActivityRuleLayer* popup = open({"a"});
    // False means that the key was not consumed, and the popup stays open.
    EXPECT_FALSE(popup->onBackKeyDown());
    EXPECT_NE(popup->getParent(), nullptr);
}

}  // namespace
