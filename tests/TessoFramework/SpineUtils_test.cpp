// Dressing helpers over skeleton nodes: pictures in region, mesh and
// weighted-mesh slots, the texture store's references, skins, atlas pages and
// regions, and the crossing count.
#include "TessoFramework/Util/SpineUtils.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DressingTestSupport.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

using engine::Texture2D;
using engine::Vec2;
using namespace engine::skeleton;
using UVs = std::vector<std::pair<float, float>>;

UVs recordUVs(const RenderRecord& record) {
    UVs out;
    for (const engine::TexturedVertex& vertex : record.vertices) out.emplace_back(vertex.u, vertex.v);
    return out;
}

// Takes u and v alternately from a flat list. A trailing odd value is dropped, so a test that
// cares about the exact length has to check it separately.
UVs pairs(const std::vector<float>& flat) {
    UVs out;
    for (size_t i = 0; i + 1 < flat.size(); i += 2) out.emplace_back(flat[i], flat[i + 1]);
    return out;
}

class SpineUtilsTest : public dressingtest::DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        node = SkeletonAnimation::createWithFile("dress.json", "dress.atlas");
        ASSERT_NE(node, nullptr);
        // Keeps the node alive for the whole test; TearDown gives this reference back.
        node->retain();
        cloth = makeTexture(32, 16);
        badge = makeTexture(8, 4);
    }
    void TearDown() override {
        // The texture store is kept per node, so it is emptied while the node still exists. The
        // null checks below matter when SetUp stops at its assertion: the textures are then still
        // null, and clearing a null node does nothing.
        SpineUtils::clearDisplayTexs(node);
        if (node) node->release();
        for (Texture2D* texture : {cloth, badge})
            if (texture) texture->release();
        DressingTest::TearDown();
    }
    // Returns a texture the caller owns through the reference from new; TearDown releases it.
    static Texture2D* makeTexture(int width, int height) {
        auto* texture = new Texture2D();
        EXPECT_TRUE(texture->initWithSize(width, height, engine::PixelFormat::RGBA8888));
        return texture;
    }
    // Null both for a missing slot and for an attachment of another type, so one ASSERT_NE in the
    // caller covers either mistake in the fixture.
    template <class T>
    T* shown(const std::string& slotName) {
        Slot* slot = node->findSlot(slotName);
        return slot ? dynamic_cast<T*>(slot->getAttachment()) : nullptr;
    }

    SkeletonAnimation* node = nullptr;
    Texture2D* cloth = nullptr;  // 32 x 16: half the page's size
    Texture2D* badge = nullptr;
};

TEST_F(SpineUtilsTest, RegionSlotIsCoveredByTheWholeTexture) {
    auto* top = shown<RegionAttachment>("top");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->regionU, 0.25f);  // the atlas region before
    SpineUtils::changeDisplay(node, "top", cloth);
    EXPECT_EQ(top->record.texture.get(), cloth);
    // Bottom-left, top-left, top-right, bottom-right; v down.
    EXPECT_EQ(recordUVs(top->record), (UVs{{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(top->regionU, 0);
    EXPECT_EQ(top->regionV, 0);
    EXPECT_EQ(top->regionU2, 1);
    EXPECT_EQ(top->regionV2, 1);
    EXPECT_FALSE(top->regionRotated);
}

TEST_F(SpineUtilsTest, MeshSlotLaysThePictureOverItsRegionAtThePagesPixelScale) {
    auto* skirt = shown<MeshAttachment>("skirt");
    ASSERT_NE(skirt, nullptr);
    // Region u 0.5..0.75, v 0..0.5 of the 64 x 32 page.
    ASSERT_EQ(pairs(skirt->uvs), (UVs{{0.5f, 0}, {0.75f, 0}, {0.75f, 0.5f}, {0.5f, 0.25f}}));
    // Traced for the third vertex, uv (0.75, 0.5): u = 0.25 * 64 / 32 = 0.5 and v = 0.5 * 32 / 16
    // = 1. The picture is not stretched to fill the region; it keeps one picture pixel per page
    // pixel.
    SpineUtils::changeDisplay(node, "skirt", cloth);
    EXPECT_EQ(skirt->record.texture.get(), cloth);
    // u = (uv - 0.5) * 64 / 32, v = (uv - 0) * 32 / 16: the 16 x 16 pixel
    // region shows the left half of the 32 x 16 picture.
    EXPECT_EQ(recordUVs(skirt->record), (UVs{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0.5f}}));
    // Rebuilt from the region afterwards: unchanged for an unturned region.
    EXPECT_EQ(pairs(skirt->uvs), (UVs{{0.5f, 0}, {0.75f, 0}, {0.75f, 0.5f}, {0.5f, 0.25f}}));
}

TEST_F(SpineUtilsTest, WeightedMeshRebuildsItsUVsFirstWithTheSpansSwapped) {
    auto* coat = shown<WeightedMeshAttachment>("coat");
    ASSERT_NE(coat, nullptr);
    // These three guard the fixture: the swapped spans can only be seen on a turned region whose u
    // and v spans differ.
    ASSERT_TRUE(coat->regionRotated);
    ASSERT_EQ(coat->regionU2, 0.125f);
    ASSERT_EQ(coat->regionV2, 0.75f);
    // Order matters here. The uvs are rebuilt before the picture is laid, so the record follows
    // the new values: the third vertex has uv (0, 0.625), which gives v = (0.625 - 0.5) * 32 / 16
    // = 0.25.
    SpineUtils::changeDisplay(node, "coat", cloth);
    EXPECT_EQ(coat->record.texture.get(), cloth);
    // Spans: u 0.125 wide, v 0.25 high, exchanged on the turned region:
    // uvs = (0 + r.u * 0.25, 0.5 + r.v * 0.125) for r = (0,0), (1,0), (0,1).
    EXPECT_EQ(pairs(coat->uvs), (UVs{{0, 0.5f}, {0.25f, 0.5f}, {0, 0.625f}}));
    // Then laid at the page's scale from the rebuilt uvs.
    EXPECT_EQ(recordUVs(coat->record), (UVs{{0, 0}, {0.5f, 0}, {0, 0.25f}}));
}

// Second pair (0.5, 1) traced: unturned it becomes 0.25 + 0.5 * 0.5 = 0.5 and 0.5 + 1 * 0.25 =
// 0.75. Turned, u uses the v span and v the u span: 0.25 + 0.5 * 0.25 = 0.375 and 0.5 + 1 * 0.5 =
// 1.
TEST(SpineUtilsUpdateUVs, RebuildsFromTheRegionAndSwapsTheSpansWhenTurned) {
    struct Case {
        bool rotated;
        UVs expected;
    };
    // Region u 0.25..0.75 (span 0.5), v 0.5..0.75 (span 0.25).
    const Case cases[] = {
        {false, {{0.25f, 0.5f}, {0.5f, 0.75f}}},
        {true, {{0.25f, 0.5f}, {0.375f, 1.0f}}},
    };
    for (const Case& c : cases) {
        MeshAttachment mesh("m");
        WeightedMeshAttachment weighted("w");
        // Both mesh kinds get identical input through their common base, so the two update
        // functions can be held to the same expected values.
        for (MeshAttachmentBase* m : {static_cast<MeshAttachmentBase*>(&mesh), static_cast<MeshAttachmentBase*>(&weighted)}) {
            m->regionU = 0.25f;
            m->regionV = 0.5f;
            m->regionU2 = 0.75f;
            m->regionV2 = 0.75f;
            m->regionRotated = c.rotated;
            m->regionUVs = {0, 0, 0.5f, 1};
            m->uvs = {9};  // replaced whole, whatever its length
        }
        SpineUtils::meshAttachment_updateUVs(&mesh);
        SpineUtils::weightedMeshAttachment_updateUVs(&weighted);
        // Checked apart from the pairs, since pairs() would hide a stray fifth value.
        EXPECT_EQ(mesh.uvs.size(), 4u);
        EXPECT_EQ(pairs(mesh.uvs), c.expected) << "rotated " << c.rotated;
        EXPECT_EQ(pairs(weighted.uvs), c.expected) << "rotated " << c.rotated;
    }
}

TEST_F(SpineUtilsTest, StoreKeepsExactlyOneReferencePerSlotAndGivesItUpOnReplaceAndClear) {
    // Counts are compared with a baseline, not with absolute numbers, so the fixture's own
    // references do not matter.
    const unsigned clothBase = cloth->getReferenceCount(), badgeBase = badge->getReferenceCount();
    // The bounding box draws nothing, so the store is the only new holder.
    SpineUtils::changeDisplay(node, "hitbox", cloth);
    // Showing the same texture again in the same slot must leave the count at one extra, neither
    // adding a second reference nor losing the first.
    SpineUtils::changeDisplay(node, "hitbox", cloth);
    EXPECT_EQ(cloth->getReferenceCount(), clothBase + 1);
    SpineUtils::changeDisplay(node, "hitbox", badge);
    EXPECT_EQ(cloth->getReferenceCount(), clothBase);
    EXPECT_EQ(badge->getReferenceCount(), badgeBase + 1);
    // A second slot holds its own reference; a slot the skeleton lacks is recorded too.
    SpineUtils::changeDisplay(node, "nowhere", badge);
    EXPECT_EQ(badge->getReferenceCount(), badgeBase + 2);

    SpineUtils::clearDisplayTexs(node);
    EXPECT_EQ(badge->getReferenceCount(), badgeBase);
    SpineUtils::clearDisplayTexs(node);  // the table is gone: nothing more to give up
    EXPECT_EQ(badge->getReferenceCount(), badgeBase);

    // A fresh table: only the new entry holds anything.
    SpineUtils::changeDisplay(node, "hitbox", cloth);
    EXPECT_EQ(cloth->getReferenceCount(), clothBase + 1);
    EXPECT_EQ(badge->getReferenceCount(), badgeBase);
}

TEST_F(SpineUtilsTest, ClearingANodeThatNeverShowedATextureDoesNothing) {
    SkeletonAnimation* other = SkeletonAnimation::createWithFile("dress.json", "dress.atlas");
    ASSERT_NE(other, nullptr);
    // Clearing has to cope with a node that has no entry in the store, so this call comes before
    // the test shows any texture.
    SpineUtils::clearDisplayTexs(other);  // before any texture was shown anywhere
    SpineUtils::clearDisplayTexs(nullptr);
    const unsigned base = cloth->getReferenceCount();
    SpineUtils::changeDisplay(node, "hitbox", cloth);
    // Both nodes come from the same files, so this shows that the store tells them apart by node
    // and not by skeleton data.
    SpineUtils::clearDisplayTexs(other);
    EXPECT_EQ(cloth->getReferenceCount(), base + 1);  // the other node's textures are its own
}

// A bounding box has no render record, so there is nothing to redraw: the slot keeps its
// attachment and a neighbouring slot keeps its texture and coordinates.
TEST_F(SpineUtilsTest, BoundingBoxSlotRecordsTheTextureAndChangesNothingShown) {
    Attachment* box = node->findSlot("hitbox")->getAttachment();
    auto* top = shown<RegionAttachment>("top");
    const UVs topBefore = recordUVs(top->record);
    SpineUtils::changeDisplay(node, "hitbox", cloth);
    EXPECT_EQ(node->findSlot("hitbox")->getAttachment(), box);
    EXPECT_EQ(box->getRenderRecord(), nullptr);
    EXPECT_EQ(recordUVs(top->record), topBefore);
    EXPECT_NE(top->record.texture.get(), cloth);
}

TEST_F(SpineUtilsTest, PicturePathGoesThroughTheTextureCacheOnce) {
    SpineUtils::changeDisplay(node, "hitbox", "cloth.png");
    // Asking the cache for the same path returns the texture the store already holds, which gives
    // the test a pointer to count references on.
    Texture2D* cached = engine::TextureCache::getInstance()->addImage("cloth.png");
    ASSERT_NE(cached, nullptr);
    const unsigned afterFirst = cached->getReferenceCount();
    SpineUtils::changeDisplay(node, "hitbox", "cloth.png");
    // Had the second call loaded a new texture, the store would have dropped this one and the
    // count would have fallen by one.
    EXPECT_EQ(cached->getReferenceCount(), afterFirst);
    SpineUtils::clearDisplayTexs(node);
    // Clearing gives up the store's single reference; the cache still holds the texture.
    EXPECT_EQ(cached->getReferenceCount(), afterFirst - 1);

    engine::LogCapture capture;
    auto* top = shown<RegionAttachment>("top");
    Texture2D* pageTexture = top->record.texture.get();
    // A picture that cannot be loaded is logged and the slot goes on showing its atlas page.
    SpineUtils::changeDisplay(node, "top", "absent.png");
    EXPECT_TRUE(capture.contains("SpineUtils::changeDisplay: cannot load picture absent.png"));
    EXPECT_EQ(top->record.texture.get(), pageTexture);
}

TEST_F(SpineUtilsTest, ChangeSkinPutsTheSkinsAttachmentOrLogsAndLeavesTheSlot) {
    Slot* top = node->findSlot("top");
    Attachment* before = top->getAttachment();
    struct Case {
        const char* skin;
        const char* slot;
        const char* line;
    };
    // One row for each lookup that can fail: the skin, the slot, and the skin's attachment for
    // that slot.
    const Case failures[] = {
        {"summer", "top", "not found skin named : summer!"},
        {"winter", "sleeve", "not found slot named : sleeve!"},
        {"winter", "hair", "not found attachment in skin named : winter!"},
    };
    for (const Case& c : failures) {
        // A new capture for each row, so a line logged by an earlier row cannot satisfy a later
        // one.
        engine::LogCapture capture;
        SpineUtils::changeSkin(node, c.skin, c.slot);
        EXPECT_TRUE(capture.contains(c.line)) << c.line;
        EXPECT_EQ(top->getAttachment(), before);
    }
    SpineUtils::changeSkin(node, "winter", "top");
    // A skin finds its attachments by slot index together with name, so the index is taken from
    // the slot itself.
    Attachment* winter = node->findSkin("winter")->getAttachment(top->getIndex(), "top");
    ASSERT_NE(winter, nullptr);
    // Without this the last check could pass even if changeSkin had done nothing.
    EXPECT_NE(winter, before);
    EXPECT_EQ(top->getAttachment(), winter);
}

TEST_F(SpineUtilsTest, CopiedPageTakesTheFirstPagesSettingsAndTheTexturesSize) {
    Atlas* atlas = node->getAtlas();
    // Format, filters and wraps are copied from the atlas's first page, while width and height
    // come from the 32 x 16 texture.
    AtlasPage* page = SpineUtils::copyAtlasPage(atlas, nullptr, cloth);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name, "SelfAtlasPage");
    EXPECT_EQ(page->format, engine::PixelFormat::RGBA4444);
    EXPECT_EQ(page->minFilter, AtlasFilter::Linear);
    EXPECT_EQ(page->magFilter, AtlasFilter::Nearest);
    EXPECT_EQ(page->uWrap, AtlasWrap::Repeat);
    EXPECT_EQ(page->vWrap, AtlasWrap::MirroredRepeat);
    EXPECT_EQ(page->texture.get(), cloth);
    EXPECT_EQ(page->width, 32);
    EXPECT_EQ(page->height, 16);
    // The copy is not added to the atlas, which still lists just its own page.
    EXPECT_EQ(atlas->getPages().size(), 1u);

    engine::LogCapture capture;
    EXPECT_EQ(SpineUtils::copyAtlasPage(nullptr, nullptr, cloth), nullptr);
    EXPECT_TRUE(capture.contains("SpineUtils::copyAtlasPage: no atlas"));
}

TEST_F(SpineUtilsTest, RegionSetToAPageCoversItWholeAndKeepsItsPlace) {
    Atlas* atlas = node->getAtlas();
    AtlasPage* page = SpineUtils::copyAtlasPage(atlas, nullptr, cloth);
    AtlasRegion* coat = atlas->findRegion("coat");
    ASSERT_NE(coat, nullptr);
    SpineUtils::setAtlasRegion(coat, page);
    EXPECT_EQ(coat->page, page);
    // Position (0, 16) is where the region lay on the old 64 x 32 page, matching its v of 0.5, and
    // it is left alone. Size, original size and texture coordinates are all replaced to span the
    // new page.
    EXPECT_EQ(coat->x, 0);
    EXPECT_EQ(coat->y, 16);
    EXPECT_EQ(coat->width, 32);
    EXPECT_EQ(coat->originalWidth, 32);
    EXPECT_EQ(coat->height, 16);
    EXPECT_EQ(coat->originalHeight, 16);
    EXPECT_EQ(coat->u, 0);
    EXPECT_EQ(coat->v, 0);
    EXPECT_EQ(coat->u2, 1);
    EXPECT_EQ(coat->v2, 1);
    EXPECT_EQ(coat->offsetX, 0);
    EXPECT_EQ(coat->offsetY, 0);
    EXPECT_FALSE(coat->rotate);
}

// An edge counts when the point's y is above its lower end and at or below its upper end, and the
// point is on the edge or to its left. Leaving out the lower end keeps two edges that meet at a
// corner from both being counted on a ray through it.
TEST(SpineUtilsIsCross, CountsAnEdgeAtItsUpperEndOnlyAndOnTheRayToTheRight) {
    struct Case {
        Vec2 a, b, p;
        int expected;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0}, {0, 10}, {-1, 0}, 0, "at the lower end"},
        {{0, 10}, {0, 0}, {-1, 0}, 0, "at the lower end, edge given downwards"},
        {{0, 0}, {0, 10}, {-1, 10}, 1, "at the upper end"},
        {{0, 0}, {0, 10}, {-1, 5}, 1, "left of a vertical edge"},
        {{0, 0}, {0, 10}, {1, 5}, 0, "right of a vertical edge"},
        {{0, 0}, {0, 10}, {-1, 11}, 0, "above the edge"},
        {{0, 0}, {10, 10}, {4, 5}, 1, "left of a slanted edge"},
        {{0, 0}, {10, 10}, {5, 5}, 1, "on the edge"},
        {{0, 0}, {10, 10}, {6, 5}, 0, "right of a slanted edge"},
        {{0, 5}, {10, 5}, {-1, 5}, 0, "horizontal edge"},
    };
    for (const Case& c : cases) {
        // isCross adds to the caller's counter and does not reset it, which is what lets the
        // square below sum over its edges.
        int counter = 0;
        SpineUtils::isCross(c.a, c.b, c.p, counter);
        EXPECT_EQ(counter, c.expected) << c.what;
    }
    // Over a whole square the count is odd inside and even outside, also
    // when the ray passes through a corner.
    const Vec2 square[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Point (-1, 4) lies level with the top corners: both vertical edges count at their upper end
    // and the horizontal ones never do, giving 2, outside. For (2, 4) only the right edge lies
    // ahead, giving 1, inside. At (-1, 0) both vertical edges are met at their lower end, giving
    // 0.
    const std::pair<Vec2, bool> points[] = {{{2, 2}, true}, {{2, 4}, true}, {{5, 2}, false}, {{-1, 4}, false},
                                            {{-1, 0}, false}};
    for (const auto& point : points) {
        int counter = 0;
        // The modulo joins the last corner back to the first; without that closing edge the parity
        // would be wrong for points level with it.
        for (int i = 0; i < 4; ++i) SpineUtils::isCross(square[i], square[(i + 1) % 4], point.first, counter);
        EXPECT_EQ(counter % 2 == 1, point.second) << point.first.x << "," << point.first.y;
    }
}

}  // namespace
