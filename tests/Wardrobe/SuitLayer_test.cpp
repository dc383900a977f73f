// The suit showcase on the shipped layout with the collection fixture's
// suits: the models and paging, the parts list, the collection bar and the
// claim, which stores its flag with both rewards in one commit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Items/ItemView.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Wardrobe/SuitLayer.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputInjector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "support/DiskAtNotices.h"
#include "support/SettingsOnDisk.h"
#include "Wardrobe/CollectionFixture.h"

namespace {

using Rows = std::map<std::string, std::string>;

// Opens the showcase over the fixture's scene and reads its state back through the layout's node
// names. The helpers need an open showcase, and each call to open points them at the new one.
class SuitLayerTest : public testsupport::CollectionTest {
protected:
    // The suits are paged in the order given here. The result is null when no showcase could be
    // made, so tests assert on it first.
    SuitLayer* open(std::initializer_list<int> ids, const std::function<void()>& onClose = {}) {
        showcase = SuitLayer::show(scene, suits(ids), onClose);
        step();
        return showcase;
    }
    engine::Node* root() const { return showcase->getRootNode(); }
    engine::Node* node(const std::string& name) const { return root()->findByName(name); }
    std::string shown(const std::string& name) const { return text(root(), name); }
    // The two models are direct children of bg and are told apart by name alone: model_in is the
    // one on show, model_out the one waiting beside it. The names trade places when a slide ends,
    // so a pointer from before a slide has the other role after it.
    Protagonist* model(const char* name) const {
        return dynamic_cast<Protagonist*>(node("bg")->getChildByName(name));
    }
    float bar() const { return dynamic_cast<engine::ui::LoadingBar*>(node("LoadingBar_1"))->getPercent(); }
    bool giftEnabled() const { return dynamic_cast<engine::ui::Button*>(node("gift"))->isEnabled(); }
    bool ticked() const { return dynamic_cast<engine::ui::CheckBox*>(node("CheckBox_1"))->isSelected(); }
    std::string currencyPicture() const {
        return dynamic_cast<engine::ui::ImageView*>(node("gold"))->getFileName();
    }
    // Compares the start frame of what is playing with the named clip's. A stopped timeline or an
    // unknown clip name gives false.
    bool loops(const char* clip) const {
        engine::ActionTimeline* timeline = showcase->getTimeline();
        const engine::TimelineClip* c = timeline->getData().findClip(clip);
        return timeline->isPlaying() && c && timeline->getStartFrame() == c->start;
    }
    // The button as its click reaches the showcase.
    void click(const std::string& name) {
        // The back button belongs to the separate UI layer and is not found under the layout's
        // root.
        engine::Node* button = name == "btn_back" ? showcase->getUILayer()->findByName(name) : node(name);
        ASSERT_NE(button, nullptr) << name;
        // Calls the handler without a touch, so the click arrives even while the button is resting
        // or disabled.
        showcase->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    // Gives null while no reward popup hangs directly under the showcase.
    CongratulationLayer* popup() const {
        for (engine::Node* child : showcase->getChildren())
            if (auto* layer = dynamic_cast<CongratulationLayer*>(child)) return layer;
        return nullptr;
    }
    // The ids come in the order of the clothing record, so a caller comparing them sorts first.
    std::vector<int> worn() const {
        std::vector<int> ids;
        for (const auto& entry : RoleClothingManager::getInstance()->getClothingData()) ids.push_back(entry.second);
        return ids;
    }

    // A plain pointer: a test that looks at the showcase after it has left the scene must hold a
    // reference of its own.
    SuitLayer* showcase = nullptr;
};

// With one suit there is nothing to page to, so there is no second model and the arrows are
// hidden. Closing the parts list brings the reward area back but must not bring the arrows with
// it.
TEST_F(SuitLayerTest, OneSuitHasOneModelAndNoArrows) {
    ASSERT_NE(open({kGoldSuit}), nullptr);
    EXPECT_EQ(showcase->getParent(), scene);
    EXPECT_EQ(showcase->getLocalZOrder(), 100);
    Protagonist* in = model("model_in");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(model("model_out"), nullptr);
    EXPECT_FLOAT_EQ(in->getPosition().x, 320);
    EXPECT_FLOAT_EQ(in->getPosition().y, 480 - 460);
    EXPECT_FLOAT_EQ(in->getScale(), 1.2f);
    EXPECT_FALSE(node("Reverse_key")->isVisible());
    EXPECT_NE(shown("txt_name"), "");
    EXPECT_NE(node("bg")->getChildByName("layer_mask"), nullptr);
    EXPECT_NE(showcase->getUILayer()->getChildByTag(SuitLayer::kButtonsTag), nullptr);

    click("suit_details");
    // The list counts as shown only when its opening clip has ended, and 0.4 s is enough for that.
    run(0.4f);
    ASSERT_TRUE(showcase->isSuitGridShown());
    click("back");
    run(0.4f);
    EXPECT_FALSE(showcase->isSuitGridShown());
    EXPECT_TRUE(node("Panel_gather")->isVisible());
    EXPECT_FALSE(node("Reverse_key")->isVisible());
}

// With two suits both directions wrap: right from 2 leads to 1, and left from 1 leads to 2. The
// position and suit id change with the tap itself, while the models trade names only at the end of
// the slide.
TEST_F(SuitLayerTest, ArrowsWrapRoundAndSwapTheModelsWhenTheSlideEnds) {
    ASSERT_NE(open({kGoldSuit, kDiamondSuit}), nullptr);
    const std::string firstName = shown("txt_name");
    Protagonist* first = model("model_in");
    Protagonist* second = model("model_out");
    ASSERT_NE(second, nullptr);
    // The waiting model stands at 960, a full width of 640 to the right of the middle at 320.
    EXPECT_FLOAT_EQ(second->getPosition().x, 640 * 1.5f);
    const struct {
        const char* arrow;
        int position;
        int suit;
    } steps[] = {{"right", 2, kDiamondSuit}, {"right", 1, kGoldSuit}, {"left", 2, kDiamondSuit},
                 {"left", 1, kGoldSuit}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.position));
        // Both pointers are taken before the tap, because afterwards the names no longer tell
        // which model was which.
        Protagonist* leaving = model("model_in");
        Protagonist* entering = model("model_out");
        ASSERT_TRUE(tap(s.arrow));
        EXPECT_EQ(showcase->getPosition(), s.position);
        EXPECT_EQ(showcase->getCurrentSuitId(), s.suit);
        // The new suit comes in from the arrow's side.
        EXPECT_FLOAT_EQ(entering->getPosition().x < 320 ? -1.0f : 1.0f, std::string(s.arrow) == "left" ? -1.0f : 1.0f);
        // Still inside the slide; the further 0.15 s takes it past the end.
        run(0.2f);
        EXPECT_EQ(model("model_in"), leaving);  // names change at the end of the lock
        run(0.15f);
        EXPECT_EQ(model("model_in"), entering);
        EXPECT_EQ(model("model_out"), leaving);
        EXPECT_FLOAT_EQ(entering->getPosition().x, 320);
        // Together with the 0.35 s above this makes 0.55 s, so the next tap finds its arrow awake.
        run(0.2f);  // the arrows rest 0.5 s after a tap
    }
    // Four slides are an even number of swaps, so the first model is back on show.
    EXPECT_EQ(model("model_in"), first);
    EXPECT_EQ(shown("txt_name"), firstName);
    (void)second;
}

// Three suits make a stray tap visible: after one step right, a left that got through would show
// position 1 and a second right position 3.
TEST_F(SuitLayerTest, TapsDuringTheSlideDoNothing) {
    ASSERT_NE(open({kGoldSuit, kDiamondSuit, kEmptySuit}), nullptr);
    ASSERT_TRUE(tap("right"));
    run(0.1f);
    engine::InputInjector::tap(engine::Vec2(590, 520));  // "left" under the lock
    step();
    // What tap returns is left unchecked; the state after the slide decides.
    tap("suit_details");
    run(0.3f);
    EXPECT_EQ(showcase->getPosition(), 2);
    EXPECT_FALSE(showcase->isSuitGridShown());
}

// The worn record follows the model dressed last. After paging it must hold exactly these two ids
// and nothing left over from the first suit.
TEST_F(SuitLayerTest, PagingDressesTheNextModelAndLeavesItsSuitInTheWornRecord) {
    ASSERT_NE(open({kGoldSuit, kDiamondSuit}), nullptr);
    click("right");
    run(0.35f);
    std::vector<int> ids = worn();
    // The order inside the record is not part of the check.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{101002, 102001}));
}

// The share counts different parts, not copies: two copies of 104001 still make 4 of 5. A suit
// without parts reads 0 percent and not a division by zero, and does not count as complete. The
// reward area shows one currency, diamonds only where there is no gold.
TEST_F(SuitLayerTest, TheBarShowsTheShareOwnedAndTheReward) {
    const struct {
        const char* name;
        int suit;
        std::map<int, int> owned;
        const char* text;
        float percent;
        const char* reward;
        const char* picture;
    } cases[] = {
        {"four of five", kGoldSuit, {{101001, 1}, {104001, 2}, {105001, 1}, {107001, 1}}, "80%(4/5)", 80, "x2000",
         "ui_public/icon/gold.png"},
        {"none owned", kGoldSuit, {}, "0%(0/5)", 0, "x2000", "ui_public/icon/gold.png"},
        {"no gold: diamonds", kDiamondSuit, {{102001, 1}}, "50%(1/2)", 50, "x30", "ui_public/icon/diamond.png"},
        {"no parts", kEmptySuit, {}, "0%(0/0)", 0, "x100", "ui_public/icon/gold.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        own(c.owned);
        ASSERT_NE(open({c.suit}), nullptr);
        EXPECT_EQ(text(node("Panel_gather"), "Text_1"), c.text);
        EXPECT_FLOAT_EQ(bar(), c.percent);
        EXPECT_EQ(text(node("Panel_gather"), "Text_2"), c.reward);
        EXPECT_EQ(currencyPicture(), c.picture);
        // Clicking on an incomplete suit may only bring the tip: no tick, no popup and no stored
        // flag.
        click("gift");
        EXPECT_EQ(tipText(), "收集整套套装才能领取奖励哦");
        EXPECT_EQ(shown("Text_4"), "完成奖励");
        EXPECT_FALSE(ticked());
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(SuitLayer::rewardKey(c.suit).c_str(), false));
        showcase->close();
        // The tip has to be gone before the next case reads the tip text.
        run(3);  // the tip goes
        // The counts are stored, so without this the parts of one case would be counted in the
        // next.
        for (const auto& entry : c.owned) own({{entry.first, 0}});
    }
}

// All five parts are owned here. The claim pays 2000 gold and 20 diamonds, so 1000 becomes 3000
// and 50 becomes 70, although the reward area names only the gold.
TEST_F(SuitLayerTest, ACompleteSuitInvitesAndIsClaimedOnceWithBothRewardsInOneCommit) {
    ownGoldSuitBut(0);
    engine::UserDefault::getInstance()->setIntegerForKey("KEY_GOLD", 1000);
    engine::UserDefault::getInstance()->setIntegerForKey("KEY_DIAMOND", 50);
    engine::UserDefault::getInstance()->flush();
    ASSERT_NE(open({kGoldSuit}), nullptr);
    EXPECT_EQ(text(node("Panel_gather"), "Text_1"), "100%(5/5)");
    EXPECT_TRUE(loops("default"));
    run(0.4f);  // "default" ends
    // The invitation follows on the opening clip, so it can be seen only after that has ended.
    EXPECT_TRUE(loops("get"));
    EXPECT_EQ(shown("Text_4"), "点击领取");

    const std::string key = SuitLayer::rewardKey(kGoldSuit);
    EXPECT_EQ(key, "key_get_suit_reward_7001");
    // Noted right before the click, so that the difference afterwards is the claim's alone.
    const int commits = engine::UserDefault::getInstance()->commitCount();
    engine::RefPtr<testsupport::DiskAtNotices> watcher(new testsupport::DiskAtNotices());
    watcher->release();
    click("gift");
    ASSERT_NE(popup(), nullptr);
    // The checks in the loop mean something only if at least one notice was seen.
    ASSERT_FALSE(watcher->seen.empty());
    for (const Rows& seen : watcher->seen) {
        // While notices go out, neither the flag nor the gold may have reached the file.
        EXPECT_EQ(seen.count(key), 0u);
        EXPECT_EQ(seen.at("KEY_GOLD"), "1000");
    }
    const Rows after = testsupport::settingsOnDisk({key, "KEY_GOLD", "KEY_DIAMOND"});
    // Only the presence of the flag matters here, not how a true value is written.
    EXPECT_NE(after.at(key), "<absent>");
    EXPECT_EQ(after.at("KEY_GOLD"), "3000");
    EXPECT_EQ(after.at("KEY_DIAMOND"), "70");
    // The flag and both currencies share a single commit, so the file never holds a reward without
    // its flag or a flag without its reward.
    EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), commits + 1);
    EXPECT_TRUE(ticked());
    EXPECT_EQ(node("Panel_gather")->isVisible(), true);

    popup()->close();
    run(1);
    run(0.5f);
    // The click reaches the handler whatever the button's state, so the handler itself has to
    // refuse.
    click("gift");  // a second claim grants nothing
    EXPECT_EQ(shown("Text_4"), "已领取");
    EXPECT_FALSE(giftEnabled());
    EXPECT_FALSE(ticked());
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(testsupport::settingsOnDisk({"KEY_GOLD"}).at("KEY_GOLD"), "3000");
    showcase->close();

    // A launch later: the flag stands and a fresh showcase shows the suit claimed.
    engine::UserDefault::resetForTesting(tempDir() + "settings", false);
    // The props hold their counts in memory, so they are read again after the settings have been
    // reset.
    PropManager::getInstance()->loadProps();
    ASSERT_NE(open({kGoldSuit}), nullptr);
    run(0.5f);
    EXPECT_FALSE(giftEnabled());
    EXPECT_EQ(shown("Text_4"), "已领取");
    EXPECT_FALSE(loops("get"));
}

// The claim caption and its animation belong to one suit. Paging to an incomplete suit must stop
// the animation and restore the ordinary caption, and paging back must start it again.
TEST_F(SuitLayerTest, PagingFromACompleteSuitShowsTheNextSuitsOwnRewardArea) {
    ownGoldSuitBut(0);
    ASSERT_NE(open({kGoldSuit, kDiamondSuit}), nullptr);
    run(0.4f);
    ASSERT_TRUE(loops("get"));
    click("right");
    run(0.35f);
    EXPECT_FALSE(loops("get"));
    EXPECT_EQ(shown("Text_4"), "完成奖励");
    // The button stays on for an incomplete suit, as a click there answers with the tip.
    EXPECT_TRUE(giftEnabled());
    run(0.2f);
    click("left");
    // Covers the slide as well as the opening clip that comes before the invitation.
    run(0.5f);
    EXPECT_TRUE(loops("get"));
}

// Only the first of the five parts is owned at the start. A second one is gained while its details
// are open, and the bar must have moved from 1 of 5 to 2 of 5 once they close.
TEST_F(SuitLayerTest, ThePartsListShowsEachPartAndRecomputesTheBarAfterItsDetails) {
    own({{101001, 1}});
    ASSERT_NE(open({kGoldSuit}), nullptr);
    click("suit_details");
    EXPECT_FALSE(showcase->isSuitGridShown());  // until "in" ends
    EXPECT_FALSE(node("Panel_gather")->isVisible());
    EXPECT_FALSE(node("suit_details")->isVisible());
    run(0.4f);
    ASSERT_TRUE(showcase->isSuitGridShown());
    engine::Node* content = showcase->getSuitGrid()->getContent();
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        engine::Node* cell = content->getChildByTag(ItemView::kCellTagBase + i);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->getScale(), 0.85f);
        // The owned mark is on the first cell only, while the lock is hidden on all five.
        EXPECT_EQ(cell->findByName("had")->isVisible(), i == 1);
        EXPECT_FALSE(cell->findByName("lock")->isVisible());
    }
    // Five parts make five cells, so there must be no sixth.
    EXPECT_EQ(content->getChildByTag(1006), nullptr);

    engine::Node* second = content->getChildByTag(1002);
    engine::InputInjector::tap(second->getParent()->convertToWorldSpace(second->getPosition()));
    step();
    PopDetailsWayLayer* details = onScene<PopDetailsWayLayer>();
    ASSERT_NE(details, nullptr);
    // The count changes behind the open details; the bar is read only after they close, which is
    // when it has to be up to date.
    ASSERT_TRUE(PropManager::getInstance()->getPropConfig(104001)->updateCounts(1));
    details->close();
    step();
    EXPECT_EQ(text(node("Panel_gather"), "Text_1"), "40%(2/5)");

    // A touch ending anywhere on the mask closes the list.
    run(0.5f);
    engine::InputInjector::tap(engine::Vec2(100, 700));
    step();
    EXPECT_FALSE(showcase->isSuitGridShown());
    EXPECT_TRUE(node("Panel_gather")->isVisible());
}

// Each click switches off touch on its own button for 0.5 s, checked just before at 0.45 s and
// just after at 0.55 s. In the list, back comes after suit_details and so has an open parts list
// to close.
TEST_F(SuitLayerTest, ButtonsRestHalfASecondAfterATapButTheBackButton) {
    bool closed = false;
    ASSERT_NE(open({kGoldSuit, kDiamondSuit}, [&] { closed = true; }), nullptr);
    for (const char* name : {"left", "right", "suit_details", "back", "gift"}) {
        SCOPED_TRACE(name);
        auto* button = dynamic_cast<engine::ui::Widget*>(node(name));
        click(name);
        EXPECT_FALSE(button->isTouchEnabled());
        run(0.45f);
        EXPECT_FALSE(button->isTouchEnabled());
        run(0.1f);
        EXPECT_TRUE(button->isTouchEnabled());
    }
    // One sound for each of the five clicks; btn_back has not been tapped yet.
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 5u);

    // The back key passes on and the showcase stays.
    EXPECT_FALSE(showcase->onBackKeyDown());
    EXPECT_EQ(showcase->getParent(), scene);
    // Closing takes the showcase off the scene, and without this reference the last check could
    // read a destroyed object.
    engine::RefPtr<SuitLayer> kept(showcase);
    ASSERT_TRUE(tap("btn_back"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(SuitLayerTest, NoShowcaseWithoutASuitOrTheLayout) {
    // The fixture searches "res-normal", as the game does: "csb/suit.csb" is found there.
    EXPECT_EQ(SuitLayer::show(scene, {}, {}), nullptr);
    // Without search paths the layout is no longer found under its short name.
    engine::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(SuitLayer::show(scene, suits({kGoldSuit}), {}), nullptr);
    // Neither failed attempt may leave a half-built layer on the scene.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
