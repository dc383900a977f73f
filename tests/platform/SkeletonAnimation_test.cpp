// The skeleton node: creation from files, slots and skins, pictures in slots,
// flipping, and what it draws.
#include "platform/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonJson.h"

using namespace engine;
using namespace engine::skeleton;
using testsupport::GraphicsTest;
using testsupport::pixelUp;

namespace {
// Expected pixels for the fixture's skeleton; kClear is a pixel nothing was drawn on.
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);
// kHalfGreen keeps full green with alpha 128, so colour is not multiplied by alpha in the image.
// kBox is the outline drawn for an attachment that has no picture.
const Color4B kHalfGreen(0, 255, 0, 128), kBox(255, 0, 255, 255);
}  // namespace

class SkeletonAnimationTest : public GraphicsTest {
protected:
    // The base set-up runs first, since creating the skeleton needs what it prepares. Moving the
    // node to x = 8 puts the skeleton's origin in the middle of the 16-pixel-wide image, so parts
    // left of the origin are visible too.
    void SetUp() override {
        GraphicsTest::SetUp();
        node = SkeletonAnimation::createWithFile("skeleton/hero.json", "skeleton/hero.atlas");
        ASSERT_NE(node, nullptr);
        node->setPosition(8, 0);
    }
    SkeletonAnimation* node = nullptr;
};

TEST_F(SkeletonAnimationTest, MissingOrDamagedFilesGiveNullWithALogLine) {
    LogCapture capture;
    EXPECT_EQ(SkeletonAnimation::createWithFile("skeleton/absent.json", "skeleton/hero.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithFile("skeleton/hero.json", "skeleton/absent.atlas"), nullptr);
    // A file of the other kind is malformed, not a crash.
    EXPECT_EQ(SkeletonAnimation::createWithFile("skeleton/hero.atlas", "skeleton/hero.atlas"), nullptr);
    // One line for each of the three failed creations above, whichever of the two files was at
    // fault.
    EXPECT_EQ(capture.count("skeleton: cannot create a skeleton from"), 3u);
    EXPECT_TRUE(capture.contains("skeleton: malformed skeleton/hero.atlas"));
}

TEST_F(SkeletonAnimationTest, DrawsEachSlotInOrderWithItsColour) {
    auto image = render(node, 16, 16);
    EXPECT_EQ(pixelUp(image.get(), 7, 1), kBlue);       // legs
    EXPECT_EQ(pixelUp(image.get(), 6, 5), kHalfGreen);  // body at the slot's alpha 0x80
    EXPECT_EQ(pixelUp(image.get(), 9, 10), kRed);       // head
    EXPECT_EQ(pixelUp(image.get(), 5, 10), kClear);
    EXPECT_EQ(pixelUp(image.get(), 7, 13), kClear);
    // Node opacity and colour tint every slot.
    node->setOpacity(0);
    image = render(node, 16, 16);
    EXPECT_EQ(pixelUp(image.get(), 9, 10), kClear);
    node->setOpacity(255);
    // The tint multiplies channel by channel: red (255, 0, 0) times (0, 255, 255) gives black, and
    // alpha stays 255.
    node->setColor(Color3B(0, 255, 255));
    image = render(node, 16, 16);
    EXPECT_EQ(pixelUp(image.get(), 9, 10), Color4B(0, 0, 0, 255));
}

// Hides three slots in three different ways, through the colour reference, the colour setter and
// the attachment, then checks that one return to the setup pose undoes them.
TEST_F(SkeletonAnimationTest, SlotColourHidesAndSetupPoseRestores) {
    Slot* head = node->findSlot("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(node->findSlot("tail"), nullptr);
    // getColor gives a reference into the slot, so this write changes what is drawn next.
    head->getColor().a = 0;
    node->findSlot("legs")->setColor(Color4F(1, 1, 1, 0));
    EXPECT_TRUE(node->setAttachment("body", ""));
    auto image = render(node, 16, 16);
    EXPECT_EQ(pixelUp(image.get(), 9, 10), kClear);
    EXPECT_EQ(pixelUp(image.get(), 7, 1), kClear);
    EXPECT_EQ(pixelUp(image.get(), 6, 5), kClear);
    node->setToSetupPose();
    // The slot pointer found at the start is still valid here: the setup pose resets the slot in
    // place.
    EXPECT_EQ(head->getColor().a, 1.0f);
    EXPECT_EQ(node->findSlot("body")->getAttachment()->getName(), "body");
    image = render(node, 16, 16);
    EXPECT_EQ(pixelUp(image.get(), 9, 10), kRed);
    EXPECT_EQ(pixelUp(image.get(), 6, 5), kHalfGreen);
}

TEST_F(SkeletonAnimationTest, SkinsSwapAttachmentsByName) {
    Skin* festival = node->findSkin("festival");
    ASSERT_NE(festival, nullptr);
    EXPECT_EQ(node->findSkin("winter"), nullptr);
    // Until a skin is set the skeleton reports none, although its slots already show the default
    // skin's attachments.
    EXPECT_EQ(node->getSkeleton()->getSkin(), nullptr);
    Attachment* plainHead = node->findSlot("head")->getAttachment();
    EXPECT_TRUE(node->setSkin("festival"));
    EXPECT_EQ(node->getSkeleton()->getSkin(), festival);
    // Both attachments go by the name "head", so only comparing the pointers shows that the skin
    // swapped it.
    EXPECT_NE(node->findSlot("head")->getAttachment(), plainHead);
    // Slots the skin lacks keep the default skin's attachment.
    EXPECT_EQ(node->findSlot("legs")->getAttachment()->getName(), "legs");
    EXPECT_EQ(pixelUp(render(node, 16, 16).get(), 9, 10), kGreen);
    {
        // Failed requests return false and log the name that was not found. They must leave the
        // skin chosen before in place, which is checked after this block.
        LogCapture capture;
        EXPECT_FALSE(node->setSkin("winter"));
        EXPECT_FALSE(node->setAttachment("head", "hat"));
        EXPECT_FALSE(node->setAttachment("tail", "head"));
        EXPECT_TRUE(capture.contains("no skin named 'winter'"));
        EXPECT_TRUE(capture.contains("no attachment 'hat'"));
        EXPECT_TRUE(capture.contains("no slot named 'tail'"));
    }
    EXPECT_EQ(node->getSkeleton()->getSkin(), festival);
    // The skin's attachment of a slot is found by slot and name.
    EXPECT_EQ(festival->getAttachment(node->getSkeleton()->findSlotIndex("head"), "head"),
              node->findSlot("head")->getAttachment());
    // The lookup only finds the attachment and does not show it in the slot; the next call does
    // that.
    EXPECT_NE(node->getAttachment("badge", "badge"), nullptr);
    EXPECT_TRUE(node->setAttachment("badge", "badge"));
}

TEST_F(SkeletonAnimationTest, APictureFillsASlot) {
    Texture2D* picture = TextureCache::getInstance()->addImage("skeleton/hero.png");
    ASSERT_NE(picture, nullptr);
    // Nearest-pixel sampling keeps the picture's colours unmixed, so pixels next to an edge can be
    // compared exactly.
    picture->setAliasTexParameters();
    // The badge slot shows nothing: the picture takes its own 8 x 8 size,
    // centred on the body bone at (0, 6): x 4..12, y 2..10 here.
    ASSERT_TRUE(node->setSlotPicture("badge", picture));
    auto image = render(node, 16, 16);
    // The corners tell which way up the picture is: red at the upper left, green at the upper
    // right, blue at the lower left. The pixel at x = 3 lies just outside the left edge.
    EXPECT_EQ(pixelUp(image.get(), 4, 9), kRed);
    EXPECT_EQ(pixelUp(image.get(), 11, 9), kGreen);
    EXPECT_EQ(pixelUp(image.get(), 4, 2), kBlue);
    EXPECT_EQ(pixelUp(image.get(), 3, 9), kClear);
    // A slot that shows a region keeps that region's box.
    ASSERT_TRUE(node->setSlotPicture("head", picture));
    // The picture is 8 wide but the head's region is 4 wide, so the picture is fitted to the
    // region and not the other way round.
    EXPECT_EQ(dynamic_cast<RegionAttachment*>(node->findSlot("head")->getAttachment())->width, 4);
    LogCapture capture;
    // An unknown slot and a null picture are both refused with a log line, which makes the two
    // counted below.
    EXPECT_FALSE(node->setSlotPicture("tail", picture));
    EXPECT_FALSE(node->setSlotPicture("head", nullptr));
    EXPECT_EQ(capture.count("cannot show a picture"), 2u);
}

TEST_F(SkeletonAnimationTest, FlipXMirrorsAboutTheOrigin) {
    auto* cape = dynamic_cast<WeightedMeshAttachment*>(node->findSlot("cape")->getAttachment());
    ASSERT_NE(cape, nullptr);
    Skeleton& skeleton = *node->getSkeleton();
    // Bones must have their world transforms before the vertices are computed, because each
    // weighted vertex is blended from the bones it follows.
    skeleton.updateWorldTransform();
    cape->updateWorldVertices(*node->findSlot("cape"), skeleton);
    // Vertex 1 follows the body and the turned arm half each; vertex 2 the arm.
    const Vec2 expected[3] = {{0, 6}, {0.5f, 6.5f}, {1, 7}};
    // Vertex 1 lands at (0.5, 6.5), halfway between the other two. The blend is floating-point
    // arithmetic, hence the small tolerance.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cape->record.vertices[i].position.x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(cape->record.vertices[i].position.y, expected[i].y, 1e-5) << i;
    }
    node->setFlipX(true);
    EXPECT_TRUE(node->getFlipX());
    // Setting the flip alone does not move vertices already computed; this render is what
    // recomputes them before they are read.
    render(node, 16, 16);  // drawing refreshes the pose
    // Vertex 2 was at (1, 7): the flip negates x about the skeleton's own origin and leaves y
    // alone. The node's position of 8 plays no part in these vertices.
    EXPECT_NEAR(cape->record.vertices[2].position.x, -1, 1e-5);
    EXPECT_NEAR(cape->record.vertices[2].position.y, 7, 1e-5);
}

TEST_F(SkeletonAnimationTest, AttachmentsWithoutAPictureDrawAsBoxes) {
    // One bone, one slot and one 8 x 8 attachment centred at (0, 4). With the node at (6, 2) the
    // centre falls on (6, 6), so the box reaches 4 pixels each way, from 2 to 10.
    const char* json = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"a"}],
        "skins":[{"name":"default","attachments":{"s":{"a":{"x":0,"y":4,"width":8,"height":8}}}}]})";
    // The atlas names a page whose picture does not exist and lists no regions. It must still be
    // created, or there would be nothing to draw as a box.
    std::unique_ptr<Atlas> atlas = Atlas::createFromText("[page gone.png]\nsize = 4 4\n", tempDir, "gone");
    ASSERT_NE(atlas, nullptr);
    // The reader only borrows the atlas, so this comes before the next line moves both the data
    // and the atlas into the node.
    std::unique_ptr<SkeletonData> data = SkeletonJson::readText(json, atlas.get(), 1, "gone");
    SkeletonAnimation* boxed = SkeletonAnimation::createWithData(std::move(data), std::move(atlas));
    ASSERT_NE(boxed, nullptr);
    boxed->setPosition(6, 2);
    auto image = render(boxed, 12, 12);
    // The box spans 2..10 on both axes; its outline lies across the edges.
    EXPECT_EQ(pixelUp(image.get(), 2, 6), kBox);
    EXPECT_EQ(pixelUp(image.get(), 6, 9), kBox);
    // The centre stays clear, which shows that only the outline is drawn and not a filled box.
    EXPECT_EQ(pixelUp(image.get(), 6, 6), kClear);
}

TEST_F(SkeletonAnimationTest, TheShippedSkeletonsLoadWithTheirAnimations) {
    // Points resource lookup at the source tree's own Resources folder, so the relative paths
    // below find the real files and not the small test skeleton.
    engine::graphicsfiles::setResourceRoot(TESSO_SOURCE_DIR "/Resources/");
    const struct {
        const char* base;
        std::vector<std::string> animations, slots;
    } cases[] = {
        {"spine_par/role/protagonist", {"idle_1"}, {"shadow", "hair_1", "top_1", "bottoms_4", "dress_9", "makeup_1"}},
        {"pet/cat/cat", {"idle", "walk", "run"}, {"body"}},
        {"spine_par/click_screen/eff_click", {"eff_click"}, {"ring"}},
    };
    // Each skeleton gets its own log capture, so a line logged for one is not blamed on the next.
    for (const auto& c : cases) {
        LogCapture capture;
        SkeletonAnimation* shipped =
            SkeletonAnimation::createWithFile(std::string(c.base) + ".json", std::string(c.base) + ".atlas");
        ASSERT_NE(shipped, nullptr) << c.base;
        // The text after the check is evaluated only when it fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(capture.lines().empty()) << c.base << ": " << capture.lines().front().text;
        for (const std::string& name : c.animations) EXPECT_NE(shipped->setAnimation(0, name, true), nullptr) << name;
        for (const std::string& name : c.slots) EXPECT_NE(shipped->findSlot(name), nullptr) << name;
        // A loaded page texture is checked separately, because a skeleton can be created without
        // its picture and would then draw boxes.
        EXPECT_TRUE(shipped->getAtlas()->getPages()[0]->texture) << c.base;
    }
}
