// The bone armature: bones and their data, displays by index, movements and
// their completion events, and damaged files.
#include "platform/armature/Armature.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/armature/Skin.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteFrame.h"

using namespace engine;
using namespace engine::armature;
using testsupport::GraphicsTest;

// Loads a new door armature for each test and writes down its movement events as the type's number
// and the movement's name. In these strings 0 is a start, 1 a completion and 2 the end of one pass
// of a looping movement, so "2 open" means that a looping "open" came round once.
class ArmatureTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        armature = Armature::createFromFile("skeleton/door.json");
        ASSERT_NE(armature, nullptr);
        // The fixture's own reference keeps the armature alive through the test, whether or not a
        // scene holds it; TearDown gives it back.
        armature->retain();
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature* a, MovementEventType type, const std::string& id) {
                EXPECT_EQ(a, armature);
                heard.push_back(std::to_string(static_cast<int>(type)) + " " + id);
            });
    }
    void TearDown() override {
        // Google Test runs TearDown even when an assertion in SetUp failed, in which case the
        // pointer may still be null. The armature is released before the base fixture is torn
        // down.
        if (armature) armature->release();
        GraphicsTest::TearDown();
    }
    Armature* armature = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ArmatureTest, BonesCarryTheirDataAndNesting) {
    EXPECT_EQ(armature->getName(), "door");
    Bone* leaf = armature->getBone("leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(armature->getBone("hinge"), nullptr);
    EXPECT_EQ(leaf->getBoneData().x, 2);
    EXPECT_EQ(leaf->getBoneData().y, 0);
    EXPECT_EQ(leaf->getBoneData().scaleX, 0.5f);
    EXPECT_EQ(leaf->getBoneData().scaleY, 2);
    EXPECT_EQ(leaf->getParentBone(), armature->getBone("frame"));
    EXPECT_EQ(armature->getBone("knob")->getParentBone(), leaf);
    std::vector<std::string> names;
    // The dictionary is walked in the order of the names, not in the order of nesting, which would
    // put leaf before knob.
    for (const auto& entry : armature->getBoneDic()) names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "knob", "leaf"}));
    // A child bone follows its parent.
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(6, 4));
}

TEST_F(ArmatureTest, DisplaysAreChosenByIndex) {
    Bone* leaf = armature->getBone("leaf");
    EXPECT_EQ(leaf->getDisplayCount(), 2u);
    EXPECT_EQ(leaf->getDisplayIndex(), 1);  // as the file asks
    // A picture that cannot be found still gives a display node, marked as missing, so the indexes
    // of the other displays do not shift.
    auto* missing = dynamic_cast<Skin*>(leaf->getDisplayRenderNode());
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPictureMissing());
    EXPECT_EQ(missing->getParent(), leaf);

    // -1 means no display: the node is detached from the bone but stays in its list, so the count
    // and the other indexes keep their meaning.
    leaf->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(leaf->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(missing->getParent(), nullptr);
    leaf->changeDisplayWithIndex(0, false);
    Node* shown = leaf->getDisplayRenderNode();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getParent(), leaf);
    shown->setOpacity(0);
    // The bone hands out the shown node itself, so a change made through one pointer is seen
    // through the next call.
    EXPECT_EQ(leaf->getDisplayRenderNode()->getOpacity(), 0);
    // An index without a display shows none.
    leaf->changeDisplayWithIndex(7, false);
    // 7 lies beyond the two displays. The bone records -1 and not the index it was asked for.
    EXPECT_EQ(leaf->getDisplayIndex(), -1);

    // Adding at a shown index replaces what is shown; past the end appends.
    leaf->changeDisplayWithIndex(0, true);
    Node* plain = Node::create();
    leaf->addDisplay(plain, 0);
    EXPECT_EQ(leaf->getDisplayRenderNode(), plain);
    EXPECT_EQ(shown->getParent(), nullptr);
    Skin* extra = Skin::create("skeleton/hero.png");
    // With two displays, index 9 is past the end, so the new one lands at index 2 and no gap is
    // left.
    leaf->addDisplay(extra, 9);
    EXPECT_EQ(leaf->getDisplayCount(), 3u);
    EXPECT_EQ(leaf->getDisplay(2), extra);
    // A picture display takes another picture's frame.
    Sprite* picture = Sprite::create("skeleton/hero.png");
    extra->setSpriteFrame(SpriteFrame::createWithTexture(picture->getTexture(), Rect(0, 0, 4, 4)));
    EXPECT_EQ(extra->getContentSize(), Size(4, 4));
    // Display 0 is the one shown, yet the hidden display 2 must take the blend function as well.
    leaf->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(extra->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

TEST_F(ArmatureTest, MovementsReportStartAndCompletionOnTheClock) {
    ArmatureAnimation* animation = armature->getAnimation();
    ASSERT_TRUE(animation->play("open"));
    EXPECT_EQ(animation->getCurrentMovementID(), "open");
    EXPECT_FLOAT_EQ(animation->getTransition(), 0.1f);  // the movement's own
    EXPECT_FALSE(animation->isLooping());
    // After 0.25 s only the start has been reported; the completion must come by 0.5 s.
    armature->update(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 open"}));
    EXPECT_TRUE(animation->isPlaying());
    armature->update(0.25f);
    EXPECT_EQ(heard.back(), "1 open");
    EXPECT_TRUE(animation->isComplete());
    // A completed movement stays silent however much time passes.
    armature->update(1);
    EXPECT_EQ(heard.size(), 2u);

    heard.clear();
    // The explicit arguments win over the movement's own transition and loop setting.
    animation->play("open", 0.3f, 1);  // forced to loop
    EXPECT_FLOAT_EQ(animation->getTransition(), 0.3f);
    // One long update crosses the end of the movement twice, and each pass is reported separately
    // instead of being merged into one event.
    armature->update(1.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 open", "2 open", "2 open"}));
    LogCapture capture;
    EXPECT_FALSE(animation->play("slam"));
    EXPECT_TRUE(capture.contains("no movement named 'slam'"));
    // A failed play() leaves the current movement as it was.
    EXPECT_EQ(animation->getCurrentMovementID(), "open");
}

TEST_F(ArmatureTest, AMovementCallbackCanPlayTheNextMovement) {
    // One movement after another, as a sequence plays them.
    std::vector<std::string> queue = {"swing", "open"};
    // Replaces the fixture's callback, so this one has to fill the log itself.
    armature->getAnimation()->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string& id) {
        heard.push_back(std::to_string(static_cast<int>(type)) + " " + id);
        if (type == MovementEventType::COMPLETE && !queue.empty()) {
            const std::string next = queue.front();
            // Taken off the queue before play() is called, so an event raised from inside play()
            // would already find the queue moved on.
            queue.erase(queue.begin());
            // Loop 0 forces a single pass. A looping movement would report 2 at its end instead of
            // COMPLETE, and the queue would never advance.
            a->getAnimation()->play(next, -1, 0);
        }
    });
    Scene* scene = runScene();
    // On the running scene the armature is updated by the frames, so this test never calls
    // update() itself.
    scene->addChild(armature);
    armature->getAnimation()->play("open", -1, -1);
    step(60);  // one second on the virtual clock
    EXPECT_EQ(heard, (std::vector<std::string>{"0 open", "1 open", "0 swing", "1 swing", "0 open"}));
}

TEST_F(ArmatureTest, MissingAndDamagedFilesGiveNullWithALogLine) {
    {
        LogCapture capture;
        EXPECT_EQ(Armature::createFromFile("skeleton/absent.json"), nullptr);
        EXPECT_TRUE(capture.contains("file not found"));
    }
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"not an object", "[1]"},
        {"bones not a list", R"({"bones":3})"},
        {"bone without a name", R"({"bones":[{"x":1}]})"},
        {"duplicate bone", R"({"bones":[{"name":"a"},{"name":"a"}]})"},
        {"unknown parent", R"({"bones":[{"name":"a","parent":"b"}]})"},
        {"text as number", R"({"bones":[{"name":"a","x":"1"}]})"},
        {"display without a picture", R"({"bones":[{"name":"a","displays":[{}]}]})"},
        {"negative duration", R"({"movements":[{"name":"m","duration":-1}]})"},
        {"duplicate movement", R"({"movements":[{"name":"m"},{"name":"m"}]})"},
    };
    // A new capture for each case starts the count at zero. Exactly one line is expected, so
    // loading has to give up at the first fault and not log it again on the way out.
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_EQ(Armature::createFromText(c.text, c.name), nullptr) << c.name;
        EXPECT_EQ(capture.count("armature: malformed"), 1u) << c.name;
    }
}
