// Floating text tips (one at a time, also across a scene change), guidance
// marks, once-flags and the video flag of the utility singleton.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/Label.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {

using engine::Vec2;

class GXHelperTipsTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = runScene();
        helper = GXHelper::getInstance();
    }
    // The helper is a singleton that outlives each test, so a tip flag left up here would make the
    // next test lose its first tip.
    void TearDown() override {
        ScreenTest::TearDown();  // the director reset takes any tip off the stage
        EXPECT_FALSE(helper->isShowingTextTip());
    }
    void tip(const std::string& text) {
        helper->showTextTip(text, Vec2(320, 480), 24, Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                            engine::TextVAlignment::BOTTOM);
    }
    // Finds tips by type among the direct children only. The pointers are borrowed from the scene,
    // so read them before stepping past the end of a tip.
    std::vector<engine::Label*> tipsOn(engine::Node* parent) const {
        std::vector<engine::Label*> tips;
        for (engine::Node* child : parent->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) tips.push_back(label);
        return tips;
    }
    // The expected mark positions are worked out from this 100 x 60 size, so changing it means
    // changing them.
    engine::Node* markedNode() {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(100, 60));
        scene->addChild(node);
        return node;
    }
    engine::Scene* scene = nullptr;
    GXHelper* helper = nullptr;
};

TEST_F(GXHelperTipsTest, SecondTipOfTheSameFrameIsDroppedAndTheFlagLastsTwoSeconds) {
    tip("第一条");
    tip("第二条");
    const auto tips = tipsOn(scene);
    ASSERT_EQ(tips.size(), 1u);
    engine::Label* shown = tips[0];
    EXPECT_EQ(shown->getString(), "第一条");
    // The largest 32-bit signed value, so no sibling can have a higher z-order than the tip.
    EXPECT_EQ(shown->getLocalZOrder(), 2147483647);
    EXPECT_EQ(shown->getFontFile(), "ui_public/fangsongya.TTF");
    EXPECT_EQ(shown->getColor(), engine::Color3B(252, 108, 154));
    EXPECT_EQ(shown->getPosition(), Vec2(320, 480));
    EXPECT_TRUE(helper->isShowingTextTip());
    // 1.9 s and then 0.15 s more make 2.05 s: the two checks stand on either side of the
    // two-second end, with room for whole frames.
    director()->runFor(1.9);
    EXPECT_TRUE(helper->isShowingTextTip());
    director()->runFor(0.15);
    EXPECT_FALSE(helper->isShowingTextTip());
    EXPECT_TRUE(tipsOn(scene).empty());
    // With the flag down again, a new tip is let through, so the drop above was due to the running
    // tip alone.
    tip("第三条");
    EXPECT_EQ(tipsOn(scene).size(), 1u);
}

TEST_F(GXHelperTipsTest, LongTextGrowsTheLabelWhileTheBackgroundKeepsItsSize) {
    tip("一条很长很长很长很长很长很长的提示");
    engine::Label* label = tipsOn(scene).at(0);
    engine::Sprite* background = nullptr;
    for (engine::Node* child : label->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) background = sprite;
    ASSERT_NE(background, nullptr);
    // A negative order puts this child behind the text of its parent label.
    EXPECT_EQ(background->getLocalZOrder(), -1);
    EXPECT_EQ(background->getContentSize(), engine::Size(40, 30));
    EXPECT_GT(label->getContentSize().width, 40);
    // The background does not grow with the text, so it has to be centred on the label's final
    // size, not on the size before the text was set.
    EXPECT_EQ(background->getPosition(),
              Vec2(label->getContentSize().width / 2, label->getContentSize().height / 2));
}

// The scene goes within the tip's two seconds: the tip goes with it and the
// next tip on the new scene shows.
TEST_F(GXHelperTipsTest, SceneReplacedDuringATipDoesNotBlockLaterTips) {
    tip("旧场景");
    director()->runFor(0.5);
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    // The replacement needs a frame to happen. By then only about half a second of the tip has
    // passed, so its normal end cannot be what lowered the flag.
    step();
    EXPECT_FALSE(helper->isShowingTextTip());
    tip("新场景");
    ASSERT_EQ(tipsOn(next).size(), 1u);
    EXPECT_EQ(tipsOn(next)[0]->getString(), "新场景");
}

TEST_F(GXHelperTipsTest, TipWithoutARunningSceneIsNotShown) {
    engine::Director::resetForTesting();
    tip("无场景");
    // With no scene there is no label whose end could lower the flag, so a flag raised here would
    // block later tips.
    EXPECT_FALSE(helper->isShowingTextTip());
}

TEST_F(GXHelperTipsTest, NodeKeepsTheFirstMarkItGot) {
    engine::Node* node = markedNode();
    helper->addGuidanceToNode(node, false, Vec2(0, 0));
    helper->addGuidanceToNode(node, false, Vec2(-5, -10));
    // Both methods look for the same tag, so a mark set by one also keeps out the other. Had the
    // second call won, its offset would show in the position checked below.
    helper->addGuidanceToNode2(node, false, Vec2(0, 0));
    ASSERT_EQ(node->getChildrenCount(), 1u);
    auto* mark = dynamic_cast<engine::Sprite*>(node->getChildByTag(GXHelper::kGuidanceTag));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getFileName(), "res-normal/guidance.png");
    EXPECT_EQ(mark->getLocalZOrder(), 100);
    // The hand is 20 x 16: its centre sits inside the node's top-right corner.
    EXPECT_EQ(mark->getPosition(), Vec2(100 - 10, 60 - 8));
    helper->removeGuidance(node);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // Removing from a node that has no mark must do nothing.
    helper->removeGuidance(node);

    helper->addGuidanceToNode2(node, true, Vec2(-5, -10));
    // Looked up again because the earlier pointer belongs to the mark that was removed.
    mark = dynamic_cast<engine::Sprite*>(node->getChildByTag(GXHelper::kGuidanceTag));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getFileName(), "res-normal/new.png");
    // Half the badge's size comes off the corner first, then the offset is added: x is 100 - 6 - 5
    // = 89 and y is 60 - 5 - 10 = 45.
    EXPECT_EQ(mark->getPosition(), Vec2(100 - 6 - 5, 60 - 5 - 10));
    EXPECT_EQ(mark->getNumberOfRunningActions(), 0u);  // the badge never jiggles
}

TEST_F(GXHelperTipsTest, JigglingHandEndsEveryCycleWhereItStarted) {
    engine::Node* node = markedNode();
    helper->addGuidanceToNode(node, true, Vec2(0, 0));
    engine::Node* mark = node->getChildByTag(GXHelper::kGuidanceTag);
    const Vec2 start = mark->getPosition();
    step(6);  // 0.1 s: one step of the jiggle
    EXPECT_EQ(mark->getPosition(), start + Vec2(1, 1));
    step(18);  // 0.4 s in all: one whole cycle
    EXPECT_NEAR(mark->getPosition().x, start.x, 1e-3);
    EXPECT_NEAR(mark->getPosition().y, start.y, 1e-3);
    // 48 frames are two more cycles of 24; a cycle that ended slightly off its start would drift
    // further here.
    step(48);
    EXPECT_NEAR(mark->getPosition().x, start.x, 1e-3);
    EXPECT_NEAR(mark->getPosition().y, start.y, 1e-3);
}

TEST_F(GXHelperTipsTest, OnceFlagIsTrueOnlyTheFirstTimeAlsoAfterARestart) {
    EXPECT_TRUE(GXHelper::isFirstTimeToDo("guide_shop"));
    EXPECT_FALSE(GXHelper::isFirstTimeToDo("guide_shop"));
    // Reopens the settings from their file, so the next answer comes from what was stored and not
    // from memory.
    engine::UserDefault::resetForTesting(tempDir() + "settings", false);
    EXPECT_FALSE(GXHelper::isFirstTimeToDo("guide_shop"));
    // The default is true, so false can only be a stored value.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("guide_shop", true));
    EXPECT_TRUE(GXHelper::isFirstTimeToDo("guide_pets"));
}

TEST_F(GXHelperTipsTest, VideoFlagIsKeptUntilCleared) {
    EXPECT_FALSE(helper->getPlayVideo());
    helper->setPlayVideo(true);
    EXPECT_TRUE(helper->getPlayVideo());
    // Also puts the shared singleton back to the state this test expects at its start.
    helper->setPlayVideo(false);
    EXPECT_FALSE(helper->getPlayVideo());
}

}  // namespace
