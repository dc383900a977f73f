// The item-obtained and suit-obtained popups: what they show, the card effect
// by rarity, the taps that close them and the ones that do not, the callback
// as "out" starts, and the suit popup's guide step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/NoviceGuideLayer.h"
#include "Items/DecorationProp.h"
#include "Popups/RewardPopupsFixture.h"
#include "platform/events/NotificationCenter.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"

namespace {

using namespace testsupport;

// Opens the two obtained popups directly, without a reward popup in front of them, and compares
// what they draw with the data of the prop or suit itself. The tests then follow how each one
// ends: by a tap on the background, by close(), or, for the suit popup, by the notification that
// its guide step is done. The shared counter records callbacks, and tests that loop over cases set
// it back to zero for each one.
class ObtainedPopupsTest : public RewardPopupScreenTest {
protected:
    // Looks at direct children only, as the guide is expected to sit on the popup itself and not
    // inside its layout.
    static bool hasGuide(engine::Node* popup) {
        for (engine::Node* child : popup->getChildren())
            if (dynamic_cast<NoviceGuideLayer*>(child)) return true;
        return false;
    }
    int calls = 0;
};

TEST_F(ObtainedPopupsTest, TheItemPopupShowsThePropAndACardEffectByRarity) {
    const struct {
        int prop;
        const char* animation;  // "" for no effect
    } cases[] = {
        {kSuitlessRarity1, ""},
        {kSuitlessRarity2, "card_2"},
        {kSuitlessRarity3, "card_2"},
        {kSuitlessRarity4, "card_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        PopPropGetLayer* popup = PopPropGetLayer::showInNode(c.prop, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), PopPropGetLayer::kZOrder);
        step();
        engine::Node* root = popup->getRootNode();
        // The rarity and style feature behind the expected pictures are read from the decoration.
        // Rarity 3, for example, must give ui_public/store/lv/lv3.png.
        auto* decoration = dynamic_cast<DecorationProp*>(prop(c.prop));
        ASSERT_NE(decoration, nullptr);
        EXPECT_EQ(picture(root, "icon"), decoration->getIconPath());
        EXPECT_EQ(picture(root, "lv"), "ui_public/store/lv/lv" + std::to_string(decoration->getRarity()) + ".png");
        EXPECT_EQ(picture(root, "feature"),
                  "ui_public/store/feature/" + std::to_string(decoration->getMainStyleFeature()) + ".png");
        EXPECT_EQ(text(root, "txt_name"), decoration->getName());
        engine::skeleton::SkeletonAnimation* effect = popup->getCardEffect();
        if (!*c.animation) {
            EXPECT_EQ(effect, nullptr);
        } else {
            ASSERT_NE(effect, nullptr);
            // The effect hangs under the card image, not the root, and loops on track 0 for as
            // long as the popup is up.
            EXPECT_EQ(effect->getParent(), root->findByName("Image_1"));
            ASSERT_NE(effect->getCurrent(0), nullptr);
            EXPECT_EQ(effect->getCurrent(0)->getAnimationName(), c.animation);
            EXPECT_TRUE(effect->getCurrent(0)->getLoop());
        }
        popup->close();
        // Lets the popup play out and leave before the next one is opened.
        step(60);
    }
}

TEST_F(ObtainedPopupsTest, OnlyTheBackgroundClosesAndTheCallbackRunsAsOutStarts) {
    const struct {
        const char* kind;
        const char* panel;
    } cases[] = {{"item", "Panel_1"}, {"suit", "Panel_suit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        calls = 0;
        // The two calls return different pointer types, so one side is cast to the common base to
        // give the conditional a single type.
        StudioLayer* popup = std::string(c.kind) == "item"
                                 ? static_cast<StudioLayer*>(PopPropGetLayer::showInNode(kSuitPartA, [&] { ++calls; }))
                                 : PopSuitGetLayer::showInNode(kSuitPartA, [&] { ++calls; });
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<StudioLayer> held(popup);
        step();
        ASSERT_TRUE(tap(c.panel));
        EXPECT_EQ(calls, 0) << "the content panel takes the tap";
        EXPECT_FALSE(popup->onBackKeyDown()) << "the back key passes on";
        step();
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(tap("bg"));
        EXPECT_EQ(calls, 1);
        // The callback has run while the popup is still a child of the scene, so a caller may open
        // its next popup over one that is playing out.
        EXPECT_EQ(popup->getParent(), scene) << "still playing out";
        // The background can still be tapped during the out clip. This second tap must not run the
        // callback again.
        ASSERT_TRUE(tap("bg"));
        step(60);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(ObtainedPopupsTest, TheSuitPopupShowsTheSuitAndItsProgress) {
    // The popup grants nothing itself, so the one part counted here is the 1 in "1/5".
    prop(kSuitPartA)->updateCounts(1);
    PopSuitGetLayer* popup = PopSuitGetLayer::showInNode(kSuitPartA, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), PopSuitGetLayer::kZOrder);
    EXPECT_EQ(popup->getSuitId(), kSuitOfParts);
    Suit* suit = SuitManager::getInstance()->getSuit(kSuitOfParts);
    engine::Node* root = popup->getRootNode();
    EXPECT_EQ(picture(root, "woman"), suit->getSuitHalfRes());
    EXPECT_EQ(text(root->findByName("suit_name"), "txt_name"), suit->getName());
    EXPECT_EQ(text(root->findByName("suit_progress"), "Text_1"), "1/5");
    bool effect = false;
    // The effect is found by its type among the children of "suit_bg"; once one is found, later
    // children cannot reset the result.
    for (engine::Node* child : root->findByName("suit_bg")->getChildren())
        effect = effect || dynamic_cast<engine::skeleton::SkeletonAnimation*>(child);
    EXPECT_TRUE(effect);
}

TEST_F(ObtainedPopupsTest, APropOfNoSuitOrNoRowGivesNoPopupAndNoCallback) {
    // Unlike the reward popup, these do not run the callback when they cannot open. A caller that
    // continues from the callback has to check for null, or its sequence stops here.
    EXPECT_EQ(PopSuitGetLayer::showInNode(kSuitlessRarity1, [&] { ++calls; }), nullptr);
    EXPECT_EQ(PopSuitGetLayer::showInNode(999999, [&] { ++calls; }), nullptr);
    EXPECT_EQ(PopPropGetLayer::showInNode(999999, [&] { ++calls; }), nullptr);
    step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ObtainedPopupsTest, GuideStep85ShowsAfterStep84AndItsCompletionCloses) {
    const struct {
        bool finished84, finished85, guide;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    // The guide appears in the middle case alone: step 84 finished and step 85 not. The flags are
    // written before the popup is created, so it finds them in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.finished84) + std::to_string(c.finished85));
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setBoolForKey("key_novice_guidance_84", c.finished84);
        settings->setBoolForKey("key_novice_guidance_85", c.finished85);
        calls = 0;
        PopSuitGetLayer* popup = PopSuitGetLayer::showInNode(kSuitPartA, [&] { ++calls; });
        ASSERT_NE(popup, nullptr);
        step();
        EXPECT_EQ(hasGuide(popup), c.guide);
        engine::NotificationCenter::getInstance()->postNotification(
            NoviceGuideLayer::kNotification, NoviceGuideManager::getInstance()->getGuideData(84));
        EXPECT_EQ(calls, 0) << "another step does not close";
        // Completing step 85 closes the popup in all three cases, including the two where no guide
        // was shown, so closing depends on the notification and not on the guide layer.
        engine::NotificationCenter::getInstance()->postNotification(
            NoviceGuideLayer::kNotification, NoviceGuideManager::getInstance()->getGuideData(85));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(popup->isClosed());
        step(60);
    }
}

}  // namespace
