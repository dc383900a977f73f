// The protagonist model: what each wearing shows and records, in dressing and
// display mode, on the test model (tests/fixtures/dressing/role/model) whose
// kinds have fewer pictures than slots.
#include <gtest/gtest.h>

#include <map>

#include "DressUp/DressUpFixture.h"
#include "DressUp/Protagonist.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Log.h"
#include "platform/graphics/TextureCache.h"

namespace {

using Record = std::map<int, int>;
using Shown = std::map<std::string, std::string>;

// Puts a model on a stage, dresses it by item id and compares two results: the worn record, read
// through worn, and the pictures in the skeleton's slots, read through showing. The record is
// shared between the tests' record() helper and the model, so its contents before a model is
// created matter: a dressing model empties it, while a display model draws from it. The
// parameterised cases cover the clash and default rules in dressing mode, and the single tests
// cover display mode, tint, saved outfits, texture references and a model without a skeleton.
class ProtagonistTest : public dressuptest::DressUpTest {
protected:
    void SetUp() override {
        DressUpTest::SetUp();
        // Has to be set before a model is created: the expected x of 320 is half of this 640.
        tessoFramework::SCREEN_SIZE = engine::Size(640, 960);
        stage = stageNode();
    }
    Protagonist* model(SHOW_MODE mode) {
        Protagonist* made = Protagonist::create(mode, true, true);
        // A failed create passes through as null instead of reaching addChild, which leaves the
        // check to the test.
        if (made) stage->addChild(made);
        return made;
    }
    static Record worn() {
        Record out;
        // Copied into a std::map so that a whole record can be compared with a literal; an extra
        // kind fails as well as a missing one.
        for (const auto& [kind, id] : record()->getClothingData()) out[kind] = id;
        return out;
    }
    // The slots of `expected` as the model shows them.
    static Shown showing(Protagonist* m, const Shown& expected) {
        Shown out;
        // Looks up just the slots named in the expectation. A wrong picture in a slot that the
        // test does not list therefore goes unnoticed, which is why emptied slots are listed with
        // "".
        for (const auto& entry : expected) out[entry.first] = shown(m->getSkeleton(), entry.first);
        return out;
    }
    engine::Node* stage = nullptr;
};

// Picture number 0 is the default of a kind. Gaps in the numbering stay gaps: bottoms_3 is empty
// although bottoms_4 has a picture, so pictures go to the slot of their own number and are not
// packed together.
const Shown kDefaultLook = {
    {"hair_1", "hair/0_1.png"},       {"hair_2", "hair/0_2.png"},       {"makeup_1", "makeup/0_1.png"},
    {"shoes_1", "shoes/0_1.png"},     {"shoes_2", "shoes/0_2.png"},     {"top_1", "top/0_1.png"},
    {"top_2", ""},                    {"top_7", ""},                    {"bottoms_1", "bottoms/0_1.png"},
    {"bottoms_2", "bottoms/0_2.png"}, {"bottoms_3", ""},                {"bottoms_4", "bottoms/0_4.png"},
    {"dress_1", ""},                  {"coat_1", ""},                   {"headwear_1", ""}};

TEST_F(ProtagonistTest, StartsInTheDefaultLookAtHalfTheScreenWidth) {
    Protagonist* m = model(SHOW_MODE_DRESSING);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->getSkeleton(), nullptr);
    EXPECT_EQ(m->getPosition(), engine::Vec2(320, 0));
    EXPECT_EQ(showing(m, kDefaultLook), kDefaultLook);
}

TEST_F(ProtagonistTest, ADressingModelEmptiesTheRecordAndADisplayModelKeepsIt) {
    record()->holdClothing(SORT_HAIR, 101003);
    // Even an explicit reset must leave the record alone in display mode; the hair put in above is
    // still there afterwards.
    model(SHOW_MODE_DISPLAY)->resetDress();
    EXPECT_EQ(worn(), (Record{{101, 101003}}));
    // Creation alone empties the record here, as nothing is worn or reset on this second model.
    model(SHOW_MODE_DRESSING);
    EXPECT_TRUE(worn().empty());
}

// One wearing sequence and its outcome. The record is compared in full, the shown slots only as
// far as they are listed.
struct WearCase {
    const char* name;
    std::vector<int> wear;  // in order, none grey
    Record record;
    Shown shown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in messages
// instead of the bytes of the struct.
void PrintTo(const WearCase& c, std::ostream* os) { *os << c.name; }

class DressingModeTest : public ProtagonistTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(DressingModeTest, ShowsAndRecords) {
    Protagonist* m = model(SHOW_MODE_DRESSING);
    // Wearing an id that is already worn takes it off, so repeats in a case act as toggles. The
    // picture number is the id without its kind: 104002 is kind 104, number 2, and fills top_1
    // with "top/2_1.png".
    for (int id : GetParam().wear) m->dressUp(id, false);
    EXPECT_EQ(worn(), GetParam().record);
    EXPECT_EQ(showing(m, GetParam().shown), GetParam().shown);
}

// Defaults brought back by a clash or a take-off are shown but not recorded: 102005 followed by
// 104002 shows "bottoms/0_1.png", while the record holds kind 104 alone. In the dress case, 102005
// removes both 104 and 105 from the record. In the last case only 108001 has an effect; 999999 and
// 9001 leave record and pictures as they were. The lambda's names become test names, so they must
// be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Wearing, DressingModeTest,
    ::testing::Values(
        WearCase{"ThreePicturesOnASevenSlotKind",
                 {104002},
                 {{104, 104002}},
                 {{"top_1", "top/2_1.png"}, {"top_2", "top/2_2.png"}, {"top_3", "top/2_3.png"}, {"top_4", ""},
                  {"top_7", ""}, {"bottoms_1", "bottoms/0_1.png"}}},
        WearCase{"TheWornTopAgainBringsTheDefaultTop",
                 {104002, 104002},
                 {},
                 {{"top_1", "top/0_1.png"}, {"top_2", ""}, {"top_3", ""}, {"bottoms_1", "bottoms/0_1.png"}}},
        WearCase{"AThirdTimeWearsItAgain", {104002, 104002, 104002}, {{104, 104002}}, {{"top_1", "top/2_1.png"}}},
        WearCase{"ADressOverTopAndBottoms",
                 {104002, 105004, 102005},
                 {{102, 102005}},
                 {{"top_1", ""}, {"top_2", ""}, {"bottoms_1", ""}, {"bottoms_2", ""}, {"bottoms_4", ""},
                  {"dress_1", "dress/5_1.png"}, {"dress_3", "dress/5_3.png"}}},
        WearCase{"ATopOverADressBringsTheDefaultBottoms",
                 {102005, 104002},
                 {{104, 104002}},
                 {{"dress_1", ""}, {"dress_3", ""}, {"top_1", "top/2_1.png"}, {"bottoms_1", "bottoms/0_1.png"},
                  {"bottoms_2", "bottoms/0_2.png"}, {"bottoms_4", "bottoms/0_4.png"}}},
        WearCase{"BottomsKeepARecordedTop",
                 {104002, 105004},
                 {{104, 104002}, {105, 105004}},
                 {{"top_1", "top/2_1.png"}, {"bottoms_1", "bottoms/4_1.png"}, {"bottoms_2", "bottoms/4_2.png"},
                  {"bottoms_3", ""}, {"bottoms_4", ""}}},
        WearCase{"BottomsAloneGetTheDefaultTop",
                 {102005, 105004},
                 {{105, 105004}},
                 {{"dress_1", ""}, {"top_1", "top/0_1.png"}, {"bottoms_1", "bottoms/4_1.png"}}},
        WearCase{"TakingOffADressBringsBothDefaults",
                 {102005, 102005},
                 {},
                 {{"dress_1", ""}, {"top_1", "top/0_1.png"}, {"bottoms_1", "bottoms/0_1.png"}}},
        WearCase{"HairOnAndOff", {101003}, {{101, 101003}}, {{"hair_1", "hair/3_1.png"}, {"hair_2", "hair/3_2.png"}}},
        WearCase{"TakingOffHairBringsTheDefault", {101003, 101003}, {}, {{"hair_1", "hair/0_1.png"}}},
        WearCase{"ACoatClashesWithNothing",
                 {104002, 103001},
                 {{103, 103001}, {104, 104002}},
                 {{"coat_1", ""}, {"top_1", "top/2_1.png"}}},
        WearCase{"UnknownIdsAndWholeSuitsChangeNothing",
                 {108001, 999999, 9001},
                 {{108, 108001}},
                 {{"headwear_1", "headwear/1_1.png"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtagonistTest, DisplayModeDrawsTheRecordsNumberAndNeverWrites) {
    // The recorded number differs from the id worn below, so the picture tells which of the two
    // was used: "top/7_1.png" comes from the record, not from 104002.
    record()->holdClothing(SORT_TOP, 104007);
    Protagonist* m = model(SHOW_MODE_DISPLAY);
    m->dressUp(104002, false);
    m->dressUp(104002, false);  // no take-off in display mode
    m->dressUp(105004, false);  // nothing recorded for bottoms: the default pictures
    m->dressUp(102005, false);
    // Clears the dress again, and with kind 105 absent from the record the bottoms return as
    // picture 0.
    m->dressUp(104002, false);
    EXPECT_EQ(worn(), (Record{{104, 104007}}));
    const Shown expected = {{"top_1", "top/7_1.png"},         {"top_2", ""},
                            {"dress_1", ""},                  {"bottoms_1", "bottoms/0_1.png"},
                            {"bottoms_2", "bottoms/0_2.png"}, {"bottoms_3", ""}};
    EXPECT_EQ(showing(m, expected), expected);
}

TEST_F(ProtagonistTest, GreyTintsTheWornItemOnly) {
    Protagonist* m = model(SHOW_MODE_DRESSING);
    m->dressUp(104002, true);
    auto* skeleton = m->getSkeleton();
    EXPECT_FLOAT_EQ(skeleton->findSlot("top_1")->getColor().r, 0.65f);
    // The hair is the default look here, so the grey flag must not spread beyond the slots of the
    // item put on.
    EXPECT_FLOAT_EQ(skeleton->findSlot("hair_1")->getColor().r, 1.0f);
    m->dressUp(104002, false);  // off
    m->dressUp(104002, false);  // on again, untinted
    EXPECT_FLOAT_EQ(skeleton->findSlot("top_1")->getColor().g, 1.0f);
    m->setPositive(false);
    // Unlike the grey flag of dressUp, setPositive reaches all slots of the skeleton, including
    // those without a picture.
    for (const auto& slot : skeleton->getSkeleton()->getSlots()) EXPECT_FLOAT_EQ(slot.getColor().b, 0.65f);
    m->setPositive(true);
    for (const auto& slot : skeleton->getSkeleton()->getSlots()) EXPECT_FLOAT_EQ(slot.getColor().b, 1.0f);
}

TEST_F(ProtagonistTest, ASavedOutfitReplacesTheWholeLook) {
    Protagonist* m = model(SHOW_MODE_DRESSING);
    // Headwear clashes with neither hair nor top, so its absence at the end shows that the old
    // look was cleared first. The dress alone would not prove that, since the new top removes it
    // anyway.
    m->dressUp(108001, false);
    m->dressUp(102005, false);
    PropManager* props = PropManager::getInstance();
    m->dressUpSavedDIY({props->getPropConfig(101003), props->getPropConfig(104002)});
    EXPECT_EQ(worn(), (Record{{101, 101003}, {104, 104002}}));
    const Shown expected = {{"headwear_1", ""}, {"dress_1", ""}, {"hair_1", "hair/3_1.png"}, {"top_1", "top/2_1.png"}};
    EXPECT_EQ(showing(m, expected), expected);
}

TEST_F(ProtagonistTest, ShadowAndAnimations) {
    Protagonist* m = model(SHOW_MODE_DRESSING);
    m->changeModelShadow("dress/shadow_2.png");
    // The slot reports the picture without the leading folder of the path passed in.
    EXPECT_EQ(shown(m->getSkeleton(), "shadow"), "shadow_2.png");
    m->protagonistPlayAnimation("idle_1");
    EXPECT_EQ(m->getSkeleton()->getCurrent(0)->getAnimationName(), "idle_1");
    m->protagonistClearTracks();
    EXPECT_EQ(m->getSkeleton()->getCurrent(0), nullptr);
    m->setFlipX();
    EXPECT_TRUE(m->getSkeleton()->getFlipX());
}

TEST_F(ProtagonistTest, DestroyingTheModelReleasesItsPictures) {
    // Loaded before the model exists, so that there is a count to start from which includes the
    // references held outside the model.
    engine::Texture2D* top = engine::TextureCache::getInstance()->addImage("dress/props/top/0_1.png");
    ASSERT_NE(top, nullptr);
    const int before = top->getReferenceCount();
    Protagonist* m = model(SHOW_MODE_DRESSING);
    EXPECT_GT(top->getReferenceCount(), before);
    stage->removeChild(m);
    // Objects still held by the autorelease pool give up their references only when it drains, so
    // the count is read after this.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(top->getReferenceCount(), before);
}

TEST_F(ProtagonistTest, WithoutCharacterOneAModelWithoutSkeleton) {
    engine::FileUtils::getInstance()->setResourceRoot(fixturePath("items/"));
    // The reset has to follow the change of root, so that the table is looked up under the new
    // folder and not answered from rows already read.
    RoleManager::getInstance()->resetForTesting();
    engine::LogCapture capture;
    Protagonist* m = model(SHOW_MODE_DRESSING);
    // The missing character costs the model its skeleton, not its existence. The calls below have
    // no expectations of their own: they pass by returning, and the steps run the frames after
    // them.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getSkeleton(), nullptr);
    EXPECT_TRUE(capture.contains("no character 1"));
    m->dressUp(104002, false);
    m->changeModelShadow("dress/shadow_2.png");
    m->setPositive(false);
    m->protagonistPlayMixAni("a", "b", "c");
    step(2);
}

}  // namespace
