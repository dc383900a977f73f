// The skeleton and atlas readers: what a good file gives, and that every
// damaged file gives null and one log line instead of half-read data.
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonJson.h"

using namespace engine;
using namespace engine::skeleton;
using testsupport::GraphicsTest;

namespace {

// Parses skeleton and atlas data and compares the result with fixed expected values. The fixture
// loads hero.atlas and then hero.json against it before each of its tests, so those start from a
// matching good pair. Where one feature has to stand alone, such as a turned region or an absent
// picture, a test builds a small text in place instead, some of them on the 8 x 8 page header
// below. The two malformed tables run without the fixture: each loop feeds one reader a list of
// damaged texts and checks both the null result and the log.
const char* kPage = "[page hero.png]\nsize = 8 8\n";

// Works only for attachments that carry the same name as their slot, since the one string serves
// for both lookups. The dynamic_cast turns a wrong attachment type into null, so the caller's null
// check covers the type as well as the presence.
template <class T>
T* attachmentOf(const SkeletonData& data, const std::string& slot) {
    return dynamic_cast<T*>(data.defaultSkin->getAttachment(data.findSlotIndex(slot), slot));
}

// The size check comes first because the loop indexes both vectors by the length of actual. A
// fatal failure here leaves only this helper; the calling test carries on.
void expectFloats(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "at " << i;
}

}  // namespace

// Each test gets a freshly parsed pair, so nothing a test does to its atlas or skeleton reaches
// the next one.
class SkeletonFilesTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The atlas has to exist before the skeleton is read, because the attachments take their
        // texture and page coordinates from its regions. A failed assertion in SetUp keeps the
        // test body from running, so the tests use both pointers unchecked.
        atlas = Atlas::createFromFile("skeleton/hero.atlas");
        ASSERT_NE(atlas, nullptr);
        data = SkeletonJson::readFile("skeleton/hero.json", atlas.get());
        ASSERT_NE(data, nullptr);
    }
    // Declared before data and therefore destroyed after it.
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<SkeletonData> data;
};

TEST_F(SkeletonFilesTest, AtlasPagesAndRegionsCarryTheirFields) {
    ASSERT_EQ(atlas->getPages().size(), 1u);
    const AtlasPage& page = *atlas->getPages()[0];
    EXPECT_EQ(page.name, "hero.png");
    EXPECT_EQ(page.width, 8);
    EXPECT_EQ(page.height, 8);
    EXPECT_EQ(page.format, PixelFormat::RGBA8888);
    EXPECT_EQ(page.minFilter, AtlasFilter::Nearest);
    EXPECT_EQ(page.magFilter, AtlasFilter::Nearest);
    // The two wrap directions differ in the file, so swapped u and v would show here.
    EXPECT_EQ(page.uWrap, AtlasWrap::ClampToEdge);
    EXPECT_EQ(page.vWrap, AtlasWrap::Repeat);
    ASSERT_TRUE(page.texture);
    EXPECT_EQ(page.texture->getContentSize(), Size(8, 8));

    const AtlasRegion* badge = atlas->findRegion("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->page, &page);
    EXPECT_EQ(badge->x, 4);
    EXPECT_EQ(badge->y, 4);
    EXPECT_EQ(badge->width, 4);
    EXPECT_EQ(badge->height, 2);
    // Page coordinates are pixels divided by the page size: u = 4 / 8 = 0.5, v = 4 / 8 = 0.5, u2 =
    // (4 + 4) / 8 = 1, v2 = (4 + 2) / 8 = 0.75.
    EXPECT_FLOAT_EQ(badge->u, 0.5f);
    EXPECT_FLOAT_EQ(badge->v, 0.5f);
    EXPECT_FLOAT_EQ(badge->u2, 1.0f);
    EXPECT_FLOAT_EQ(badge->v2, 0.75f);
    EXPECT_EQ(badge->offsetX, 0);
    // Counted from the bottom of the untrimmed box: 2 empty rows below plus the 2 stored rows make
    // the original height of 4.
    EXPECT_EQ(badge->offsetY, 2);
    EXPECT_EQ(badge->originalWidth, 4);
    EXPECT_EQ(badge->originalHeight, 4);
    EXPECT_FALSE(badge->rotate);
    // Untrimmed regions default their original size to their bounds.
    EXPECT_EQ(atlas->findRegion("head")->originalWidth, 4);
    EXPECT_EQ(atlas->findRegion("absent"), nullptr);
}

TEST_F(SkeletonFilesTest, BonesSlotsSkinsAndAnimationsAreRead) {
    ASSERT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->bones[2].name, "arm");
    // Parents are indices into the same bone list, and a parent has to come before its children;
    // the malformed table has a case for the reverse order.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[2].rotation, 90);
    ASSERT_EQ(data->slots.size(), 7u);
    const SlotData& body = data->slots[data->findSlotIndex("body")];
    EXPECT_EQ(body.attachmentName, "body");
    EXPECT_NEAR(body.color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(body.color.r, 1.0f);
    // The default skin does hold a badge attachment for this slot. An empty name here means the
    // slot names none to show at the start.
    EXPECT_TRUE(data->slots[data->findSlotIndex("badge")].attachmentName.empty());
    ASSERT_NE(data->defaultSkin, nullptr);
    EXPECT_NE(data->findSkin("festival"), nullptr);
    EXPECT_EQ(data->findSkin("winter"), nullptr);

    const AnimationData* jump = data->findAnimation("jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->duration, 0.25f);
    ASSERT_EQ(jump->events.size(), 1u);
    EXPECT_EQ(jump->events[0].name, "land");
    EXPECT_EQ(jump->events[0].intValue, 3);
    EXPECT_FLOAT_EQ(jump->events[0].floatValue, 1.5f);
    EXPECT_EQ(jump->events[0].stringValue, "dust");
}

TEST_F(SkeletonFilesTest, RegionAttachmentsTakeTheirRegionAndTrim) {
    auto* head = attachmentOf<RegionAttachment>(*data, "head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getType(), AttachmentType::Region);
    // Compares the pointers: the attachment draws with the page's own texture object, not with a
    // second load of the picture.
    EXPECT_EQ(head->record.texture.get(), atlas->getPages()[0]->texture.get());
    // Corners bottom-left, top-left, top-right, bottom-right; v runs down.
    const float uvs[4][2] = {{0, 0.5f}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f}};
    ASSERT_EQ(head->record.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(head->record.vertices[i].u, uvs[i][0]) << i;
        EXPECT_FLOAT_EQ(head->record.vertices[i].v, uvs[i][1]) << i;
    }
    // Four x, y pairs in the same corner order as the vertices. The 4 x 4 head is centred on (0,
    // 4), which gives x from -2 to 2 and y from 2 to 6.
    expectFloats(std::vector<float>(head->offset, head->offset + 8), {-2, 2, -2, 6, 2, 6, 2, 2});

    // The trimmed yellow half sits in the top half of its 4 x 4 box.
    auto* badge = attachmentOf<RegionAttachment>(*data, "badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->regionOffsetY, 2);
    EXPECT_EQ(badge->regionOriginalHeight, 4);
    // The full box runs from -2 to 2 on both axes. The stored part starts 2 above its bottom edge
    // and is 2 high, so y covers 0 to 2 while x keeps the whole width.
    expectFloats(std::vector<float>(badge->offset, badge->offset + 8), {-2, 0, -2, 2, 2, 2, 2, 0});
}

TEST_F(SkeletonFilesTest, MeshesComputePageCoordinatesFromTheirRegion) {
    auto* skirt = attachmentOf<MeshAttachment>(*data, "skirt");
    ASSERT_NE(skirt, nullptr);
    EXPECT_EQ(skirt->getType(), AttachmentType::Mesh);
    EXPECT_EQ(skirt->getVertexCount(), 4);
    // Counts x and y separately, so 4 vertices give 8.
    EXPECT_EQ(skirt->getFloatCount(), 8u);
    EXPECT_FLOAT_EQ(skirt->regionU2, 0.5f);
    EXPECT_FLOAT_EQ(skirt->regionV, 0.5f);
    // Mesh coordinates end up relative to the page, not the region. The region covers u 0 to 0.5
    // and v 0.5 to 1, so its bottom edge lands on v = 1 and its top edge on 0.5.
    expectFloats(skirt->uvs, {0, 1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 1});
    ASSERT_EQ(skirt->record.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(skirt->record.vertices[2].u, 0.5f);
    EXPECT_FLOAT_EQ(skirt->record.vertices[2].v, 0.5f);
    EXPECT_EQ(skirt->record.triangles.size(), 6u);

    auto* cape = attachmentOf<WeightedMeshAttachment>(*data, "cape");
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->getType(), AttachmentType::WeightedMesh);
    EXPECT_EQ(cape->getVertexCount(), 3);
    // A flat list of runs, one per vertex: the number of bones, then their indices. It reads as 1
    // bone (1), 2 bones (1, 2), 1 bone (2).
    EXPECT_EQ(cape->bones, (std::vector<int>{1, 1, 2, 1, 2, 1, 2}));
    // Each bone influence stores x, y and weight: 1 + 2 + 1 influences times 3 floats is 12.
    EXPECT_EQ(cape->weights.size(), 12u);
    expectFloats(cape->uvs, {0.5f, 0.5f, 0.5f, 0, 1, 0});

    auto* box = dynamic_cast<BoundingBoxAttachment*>(data->defaultSkin->getAttachment(data->findSlotIndex("hitbox"),
                                                                                      "hitbox"));
    ASSERT_NE(box, nullptr);
    // A bounding box is never drawn, so callers that walk attachments for drawing must expect null
    // here. Its 8 floats are four x, y points.
    EXPECT_EQ(box->getRenderRecord(), nullptr);
    EXPECT_EQ(box->vertices.size(), 8u);
}

TEST_F(SkeletonFilesTest, RotatedRegionsSwapTheirSpansOnThePage) {
    // A 2 x 4 region stored turned: it occupies 4 x 2 pixels of the page.
    std::unique_ptr<Atlas> turned = Atlas::createFromText(
        std::string(kPage) + "[region r]\nbounds = 0 0 2 4\nrotated = true\n", "", "turned", false);
    ASSERT_NE(turned, nullptr);
    const AtlasRegion& r = *turned->findRegion("r");
    // Bounds give the size as shown, and rotation swaps the two on the page: u2 = 4 / 8 and v2 = 2
    // / 8.
    EXPECT_FLOAT_EQ(r.u2, 0.5f);
    EXPECT_FLOAT_EQ(r.v2, 0.25f);
    // The same region is used twice, once as a plain region and once through a mesh path, because
    // the two compute their page coordinates separately and both have to respect the turn.
    const char* json = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"r"}],
        "skins":[{"name":"default","attachments":{"s":{
          "r":{"width":2,"height":4},
          "m":{"type":"mesh","path":"r","uvs":[0,0,1,0,0,1],"vertices":[0,0,1,0,0,1],"triangles":[0,1,2]}}}}]})";
    std::unique_ptr<SkeletonData> d = SkeletonJson::readText(json, turned.get(), 1, "turned");
    ASSERT_NE(d, nullptr);
    // The shown top-left corner is stored at the page's top-right.
    auto* region = dynamic_cast<RegionAttachment*>(d->defaultSkin->getAttachment(0, "r"));
    EXPECT_FLOAT_EQ(region->record.vertices[1].u, 0.5f);
    EXPECT_FLOAT_EQ(region->record.vertices[1].v, 0.0f);
    EXPECT_FLOAT_EQ(region->record.vertices[0].u, 0.0f);  // bottom-left at the page's top-left
    EXPECT_FLOAT_EQ(region->record.vertices[0].v, 0.0f);
    auto* mesh = dynamic_cast<MeshAttachment*>(d->defaultSkin->getAttachment(0, "m"));
    // For a turned region the local v runs backwards along page u, and the local u runs along page
    // v. Local (0, 0) gives (0.5, 0), (1, 0) gives (0.5, 0.25) and (0, 1) gives (0, 0).
    expectFloats(mesh->uvs, {0.5f, 0, 0.5f, 0.25f, 0, 0});
}

TEST_F(SkeletonFilesTest, ScaleMultipliesEveryLength) {
    // Reuses the fixture's atlas with a scale of 2, so each length below is twice the one in the
    // file: a bone y of 6 becomes 12 and a skeleton width of 8 becomes 16.
    std::unique_ptr<SkeletonData> big = SkeletonJson::readFile("skeleton/hero.json", atlas.get(), 2.0f);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->bones[1].y, 12);
    EXPECT_EQ(big->width, 16);
    auto* head = attachmentOf<RegionAttachment>(*big, "head");
    EXPECT_EQ(head->width, 8);
    EXPECT_EQ(head->y, 8);
    expectFloats(attachmentOf<MeshAttachment>(*big, "skirt")->vertices, {-4, 0, -4, 2, 4, 2, 4, 0});
    // Index 4 skips the three floats of the first vertex's single influence and the x of the next
    // one. Positions inside weighted data scale too.
    EXPECT_EQ(attachmentOf<WeightedMeshAttachment>(*big, "cape")->weights[4], 2);  // y of the second vertex
}

TEST_F(SkeletonFilesTest, MissingFilesGiveNullAndALogLine) {
    LogCapture capture;
    EXPECT_EQ(Atlas::createFromFile("skeleton/absent.atlas"), nullptr);
    // The atlas passed in is the good one, so the absent skeleton file is the only cause of the
    // null.
    EXPECT_EQ(SkeletonJson::readFile("skeleton/absent.json", atlas.get()), nullptr);
    EXPECT_TRUE(capture.contains("file not found: skeleton/absent.atlas"));
    EXPECT_TRUE(capture.contains("file not found: skeleton/absent.json"));
}

TEST_F(SkeletonFilesTest, AMissingPagePictureOrRegionIsLoggedNotFatal) {
    LogCapture capture;
    // The atlas text itself is valid; only the picture is absent. The page is kept with an empty
    // texture and its regions stay usable by name.
    std::unique_ptr<Atlas> bare = Atlas::createFromText("[page absent.png]\nsize = 8 8\n[region head]\nbounds = 0 0 4 4\n",
                                                        testsupport::GraphicsTest::tempDir, "bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->getPages()[0]->texture);
    EXPECT_TRUE(capture.contains("absent.png"));
    const char* json = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"gone"}],
        "skins":[{"name":"default","attachments":{"s":{"gone":{"width":2,"height":2}}}}]})";
    std::unique_ptr<SkeletonData> d = SkeletonJson::readText(json, bare.get(), 1, "bare");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(capture.contains("no atlas region 'gone'"));
    auto* gone = dynamic_cast<RegionAttachment*>(d->defaultSkin->getAttachment(0, "gone"));
    EXPECT_FALSE(gone->record.texture);
    // Corner offsets are still computed without a region, from the attachment's own size. Index 4
    // is the x of the top-right corner: half the width of 2.
    EXPECT_EQ(gone->offset[4], 1);
}

TEST(SkeletonFilesMalformed, DamagedAtlasesAreRefused) {
    // A valid header put in front of most cases, so that the text after it is the only damage.
    const std::string page = kPage;
    // Region bounds are checked against the 8 x 8 page. Starting at x = 6 with a width of 4
    // reaches 10 and is refused. The turned 1 x 4 region would fit if read unrotated (6 + 1 = 7),
    // but on the page it is 4 wide and also reaches 10.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no size", "[page a.png]\n"},
        {"bad size", "[page a.png]\nsize = 8\n"},
        {"negative size", "[page a.png]\nsize = -8 8\n"},
        {"unclosed section", "[page a.png\nsize = 8 8\n"},
        {"unknown section", page + "[sprite x]\n"},
        {"region first", "[region r]\nbounds = 0 0 1 1\n" + page},
        {"region without bounds", page + "[region r]\n"},
        {"region off the page", page + "[region r]\nbounds = 6 0 4 4\n"},
        {"rotated region off the page", page + "[region r]\nbounds = 6 0 1 4\nrotated = true\n"},
        {"bad number", page + "[region r]\nbounds = 0 0 1 x\n"},
        {"huge number", page + "[region r]\nbounds = 0 0 99999999999 1\n"},
        {"bad flag", page + "[region r]\nbounds = 0 0 1 1\nrotated = yes\n"},
        {"unknown key", page + "colour = red\n"},
        {"bad filter", page + "filter = sharp sharp\n"},
        {"no equals", page + "size 8 8\n"},
        {"key outside", "size = 8 8\n" + page},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count to that case alone. Exactly one line is
        // expected, so a reader that reports the same damage again on its way out fails too.
        LogCapture capture;
        EXPECT_EQ(Atlas::createFromText(c.text, "", c.name, false), nullptr) << c.name;
        EXPECT_EQ(capture.count("atlas: malformed"), 1u) << c.name;
    }
}

TEST(SkeletonFilesMalformed, DamagedSkeletonsAreRefused) {
    // Fragments without the outer braces; each case adds those itself, so further keys can still
    // be appended.
    const std::string bones = R"("bones":[{"name":"root"}])";
    const std::string slots = bones + R"(,"slots":[{"name":"s","bone":"root"}])";
    // Wraps one attachment in an otherwise valid skeleton, as attachment "a" of slot "s" in the
    // default skin. What the case passes in is then the only thing that can be wrong.
    auto skin = [&](const std::string& attachment) {
        return "{" + slots + R"(,"skins":[{"name":"default","attachments":{"s":{"a":)" + attachment + "}}}]}";
    };
    // Each mesh case breaks one rule and keeps the others. The odd uvs come with equally many
    // vertex floats, so only the oddness is left to object to; index 3 is the first one past three
    // vertices. Weighted vertices are written as a bone count, then bone, x, y and weight for each
    // bone, so 1,5,0,0,1 asks for bone 5 where only bone 0 exists.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not json", "{bones:"},
        {"trailing text", "{} {}"},
        {"a list at the top", "[]"},
        {"bones not a list", R"({"bones":{}})"},
        {"bone without name", R"({"bones":[{}]})"},
        {"duplicate bone", R"({"bones":[{"name":"a"},{"name":"a"}]})"},
        {"parent after child", R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})"},
        {"number as text", R"({"bones":[{"name":"a","x":"1"}]})"},
        {"slot on unknown bone", "{" + bones + R"(,"slots":[{"name":"s","bone":"arm"}]})"},
        {"bad colour", "{" + bones + R"(,"slots":[{"name":"s","bone":"root","color":"fff"}]})"},
        {"skin for unknown slot", "{" + bones + R"(,"skins":[{"name":"default","attachments":{"x":{}}}]})"},
        {"unknown attachment type", skin(R"({"type":"sphere"})")},
        {"negative region size", skin(R"({"width":-1})")},
        {"odd uvs", skin(R"({"type":"mesh","uvs":[0,0,1,0,1],"vertices":[0,0,1,0,1],"triangles":[0,1,2]})")},
        {"mesh vertex count differs",
         skin(R"({"type":"mesh","uvs":[0,0,1,0,1,1],"vertices":[0,0,1,0],"triangles":[0,1,2]})")},
        {"triangle past the vertices",
         skin(R"({"type":"mesh","uvs":[0,0,1,0,1,1],"vertices":[0,0,1,0,1,1],"triangles":[0,1,3]})")},
        {"partial triangle",
         skin(R"({"type":"mesh","uvs":[0,0,1,0,1,1],"vertices":[0,0,1,0,1,1],"triangles":[0,1]})")},
        {"weight on unknown bone",
         skin(R"({"type":"weightedmesh","uvs":[0,0,1,0,1,1],"vertices":[1,5,0,0,1,1,0,0,0,1,1,0,0,0,1],"triangles":[0,1,2]})")},
        {"weights cut short", skin(R"({"type":"weightedmesh","uvs":[0,0,1,0,1,1],"vertices":[1,0,0,0,1],"triangles":[0,1,2]})")},
        {"bounding box of two points", skin(R"({"type":"boundingbox","vertices":[0,0,1,1]})")},
        {"negative duration", R"({"animations":[{"name":"a","duration":-1}]})"},
        {"event after the end", R"({"animations":[{"name":"a","duration":1,"events":[{"name":"e","time":2}]}]})"},
        {"duplicate animation", R"({"animations":[{"name":"a"},{"name":"a"}]})"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        // No atlas is given: the text alone has to be enough for the refusal.
        EXPECT_EQ(SkeletonJson::readText(c.text, nullptr, 1, c.name), nullptr) << c.name;
        EXPECT_EQ(capture.count("skeleton: malformed"), 1u) << c.name;
    }
}
