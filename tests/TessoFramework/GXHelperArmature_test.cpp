// The utility singleton's armature helpers: hidden and shown bones, pictures
// in bones, scaled displays, blend functions, touch areas over bones and
// movements played in sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressingTestSupport.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/armature/Armature.h"
#include "platform/armature/Skin.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Scene.h"

namespace {

using engine::Vec2;
using engine::armature::Armature;
using engine::armature::Bone;
using Strings = std::vector<std::string>;

class GXHelperArmatureTest : public dressingtest::DressingTest {
protected:
    void SetUp() override {
        // Must run first, since it sets the resource root against which mannequin.json is found.
        DressingTest::SetUp();
        scene = runScene();
        helper = GXHelper::getInstance();
        armature = Armature::createFromFile("mannequin.json");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // armature without checking it again.
        ASSERT_NE(armature, nullptr);
        scene->addChild(armature);
    }
    // The sequence log lines ("<movement> = <current>, t = <type>, size = <left>").
    static Strings sequenceLines(const engine::LogCapture& capture) {
        Strings out;
        // Keeps just the lines holding ", t = ", so other messages logged during a sequence do not
        // disturb the comparison.
        for (const engine::LogLine& line : capture.lines())
            if (line.text.find(", t = ") != std::string::npos) out.push_back(line.text);
        return out;
    }

    engine::Scene* scene = nullptr;
    GXHelper* helper = nullptr;
    Armature* armature = nullptr;
};

TEST_F(GXHelperArmatureTest, HiddenBoneShowsNothingAndShowingBringsBackItsFirstDisplay) {
    Bone* body = armature->getBone("body");
    // Fetched before hiding, so the opacity checks look at the same node even while the bone shows
    // no display.
    engine::Node* display = body->getDisplayRenderNode();
    ASSERT_NE(display, nullptr);
    helper->hideBone(armature, "body");
    EXPECT_EQ(body->getDisplayIndex(), -1);
    // Hiding changes two things, the display index and the node's opacity, and showing has to undo
    // both.
    EXPECT_EQ(display->getOpacity(), 0);
    helper->showBone(armature, "body");
    EXPECT_EQ(body->getDisplayIndex(), 0);
    EXPECT_EQ(display->getOpacity(), 255);

    Bone* hat = armature->getBone("hat");  // starts with no display shown
    ASSERT_EQ(hat->getDisplayIndex(), -1);
    // This bone was never hidden by the helper, so index 0 is a fixed choice and not a remembered
    // one.
    helper->showBone(armature, "hat");
    EXPECT_EQ(hat->getDisplayIndex(), 0);

    engine::LogCapture capture;
    helper->hideBone(nullptr, "body");
    helper->showBone(nullptr, "body");
    EXPECT_EQ(capture.count("Armature can not be nullptr!"), 2u);
    helper->hideBone(armature, "tail");  // ignored
    EXPECT_EQ(body->getDisplayIndex(), 0);
}

TEST_F(GXHelperArmatureTest, PictureInABoneTakesThePictureDisplayOrReplacesAnyOther) {
    Bone* body = armature->getBone("body");
    // The type of display 0 decides how changeBoneSkin works: a Skin is kept and given the new
    // frame, anything else is replaced by the new node.
    auto* skin = dynamic_cast<engine::armature::Skin*>(body->getDisplay(0));
    ASSERT_NE(skin, nullptr);
    helper->changeBoneSkin(armature, "body", "badge.png");
    EXPECT_EQ(body->getDisplay(0), skin);  // the picture display stays, with the new frame
    // The cache hands back the texture it already holds for this name, so comparing pointers is
    // enough.
    EXPECT_EQ(skin->getTexture(), engine::TextureCache::getInstance()->addImage("badge.png"));
    EXPECT_EQ(skin->getContentSize().width, 8);
    // The cast selects the overload that takes a node instead of a picture name.
    helper->changeBoneSkin(armature, "body", static_cast<engine::Node*>(nullptr));
    EXPECT_EQ(skin->getContentSize().width, 8);  // no picture: unchanged

    // A bone without a picture display gets the picture as its first display.
    Bone* bare = armature->getBone("bare");
    engine::Sprite* picture = engine::Sprite::create("cloth.png");
    helper->changeBoneSkin(armature, "bare", picture);
    EXPECT_EQ(bare->getDisplay(0), picture);
    EXPECT_EQ(bare->getDisplayRenderNode(), picture);

    engine::LogCapture capture;
    helper->changeBoneSkin(nullptr, "body", picture);
    EXPECT_TRUE(capture.contains("The Armature is nullptr"));
    helper->changeBoneSkin(armature, "tail", picture);  // no bone: nothing happens
    EXPECT_EQ(body->getDisplay(0), skin);
}

TEST_F(GXHelperArmatureTest, ScaledDisplayIsPlacedToGrowFromTheBoneOrigin) {
    engine::Node* node = engine::Node::create();
    helper->changeSkinWithScale(armature, "body", node, 0.5f);
    Bone* body = armature->getBone("body");  // bone data at (40, 20)
    // The bone's (40, 20) at a scale of 0.5 gives (20, 10).
    EXPECT_EQ(node->getPosition(), Vec2(20, 10));
    EXPECT_EQ(body->getDisplay(0), node);
    EXPECT_EQ(body->getDisplayRenderNode(), node);
}

TEST_F(GXHelperArmatureTest, EveryBoneGetsThePremultipliedBlend) {
    // Starts every bone on a different blend, so one that the helper missed would show up below.
    for (const auto& entry : armature->getBoneDic()) entry.second->setBlendFunc(engine::BlendFunc::ADDITIVE);
    helper->setBonesBlendFuncAlpha(armature);
    for (const auto& entry : armature->getBoneDic())
        EXPECT_EQ(entry.second->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED) << entry.first;
}

TEST_F(GXHelperArmatureTest, TouchAreaCoversTheBonesDisplayAtTheBonesScale) {
    engine::Node* layer = engine::Node::create();
    scene->addChild(layer);
    int taps = 0;
    engine::Node* area = helper->addBoneEvent(layer, armature, "body", [&taps](GXHelper::_EventParams p) {
        // A tap also reports its beginning, so counting just the end gives one per tap.
        if (p.isTouchEnded()) ++taps;
    });
    ASSERT_NE(area, nullptr);
    Bone* body = armature->getBone("body");
    engine::Node* display = body->getDisplayRenderNode();
    EXPECT_EQ(area->getName(), "body");
    EXPECT_EQ(area->getParent(), layer);
    EXPECT_EQ(area->getContentSize(), engine::Size(32, 16));  // cloth.png
    EXPECT_EQ(area->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // (16, 8) is the middle of the 32 x 16 display. With its anchor in the centre too, the area
    // lies exactly over the picture.
    EXPECT_EQ(area->getPosition(), display->convertToWorldSpace(Vec2(16, 8)));
    EXPECT_EQ(area->getScaleX(), 2);
    EXPECT_EQ(area->getScaleY(), 0.5f);
    // Half the width is 16 unscaled and 32 at a scale of 2, so a point 30 to the right hits only
    // the scaled area.
    engine::InputInjector::tap(area->getPosition() + Vec2(30, 0));  // inside only at the x scale of 2
    EXPECT_EQ(taps, 1);

    engine::LogCapture capture;
    EXPECT_EQ(helper->addBoneEvent(layer, armature, "tail", nullptr), nullptr);
    EXPECT_TRUE(capture.contains("The Bone is nullptr"));
    // Still the one area from above: a missing bone adds no node to the layer.
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(GXHelperArmatureTest, MovementsPlayOneAfterAnotherAsEachCompletes) {
    engine::LogCapture capture;
    // Each name leaves the list when its movement is started. Walk therefore logs size 2 at its
    // start (t = 0) and again at its completion (t = 1), which then starts wave with size 1.
    helper->sequenceAniamtions(armature, {"walk", "wave", "bow"});
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "walk");
    EXPECT_FLOAT_EQ(armature->getAnimation()->getTransition(), 0.2f);  // the movement's own
    // 30 frames are exactly 0.5 s, and one more makes sure that the end has been passed and the
    // next movement begun.
    step(31);  // just past walk's 0.5 s
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "wave");
    step(16);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "bow");
    step(30);
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    // The last movement's start finds the list empty and drops the handler,
    // so its completion is not heard.
    EXPECT_EQ(sequenceLines(capture), (Strings{"walk = walk, t = 0, size = 2", "walk = walk, t = 1, size = 2",
                                               "wave = wave, t = 0, size = 1", "wave = wave, t = 1, size = 1",
                                               "bow = bow, t = 0, size = 0"}));
}

TEST_F(GXHelperArmatureTest, OneMovementOrNamesAfterTheEndMarkerPlayOnlyTheFirst) {
    // Both lists must behave alike: names behind the end marker are neither played nor counted,
    // which is why size is 0 at the start in both rounds.
    for (const Strings& names : {Strings{"wave"}, Strings{"wave", GXHelper::kSequenceEnd, "bow"}}) {
        // Created anew in each round, so the second comparison does not see the first round's
        // line.
        engine::LogCapture capture;
        helper->sequenceAniamtions(armature, names);
        // Longer than wave lasts in the test above, so a bow queued by mistake would be the
        // current movement by now.
        step(40);
        EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "wave");
        EXPECT_EQ(sequenceLines(capture), Strings{"wave = wave, t = 0, size = 0"});
    }
    engine::LogCapture capture;
    // Neither call has anything to play; each returns after logging its own message.
    helper->sequenceAniamtions(armature, {});
    helper->sequenceAniamtions(nullptr, {"wave"});
    EXPECT_TRUE(capture.contains("GXHelper::sequenceAniamtions: no movement named"));
    EXPECT_TRUE(capture.contains("GXHelper::sequenceAniamtions: no armature"));
}

}  // namespace
