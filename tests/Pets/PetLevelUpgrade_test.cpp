// The pet level-up popup on its shipped layout: the levels, the rows paired
// by position (a missing row or record before shows nothing), fractions as
// rounded percents, the picture and the glow, and closing behind the lock.
#include "Pets/PetLevelUpgrade.h"

#include <gtest/gtest.h>

#include "Pets/PetPopupFixture.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// Opens the level-up popup for a pet that already has its new level and checks the comparison it
// draws with the level below. show sets the level, puts the popup in the scene and lets it settle;
// the other helpers read the popup it stored, so show has to come first. The stored reference also
// keeps the popup readable once it has closed.
class PetLevelUpgradeTest : public pettest::PetPopupTest {
protected:
    PetLevelUpgrade* show(int pet, int level) {
        // The level passed is the one just reached; the popup works out the "before" side itself,
        // so level 2 reads Lv1 to Lv2.
        unlockAt(pet, level);
        levelUp = PetLevelUpgrade::showInNode(scene, pet);
        step(25);
        return levelUp.get();
    }
    engine::Node* at(const std::string& name) const { return levelUp->getRootNode()->findByName(name); }
    std::string rowText(int n, const char* name) const {
        engine::Node* row = at("bg_" + std::to_string(n));
        return row ? textOf(row->findByName(name)) : "<none>";
    }
    std::string level(const char* holder) const { return textOf(at(holder)->getChildByName("AtlasLabel_2")); }
    engine::RefPtr<PetLevelUpgrade> levelUp;
};

TEST_F(PetLevelUpgradeTest, RowsPairTheLevelsByPositionAndFractionsRound) {
    const struct {
        const char* what;
        int pet, level;
        const char* before;
        const char* after;
        // Row n: "" hidden, else "before>after".
        const char* row1;
        const char* row2;
        const char* row3;
    } cases[] = {
        {"level 2: one feature before, two after", 703, 2, "Lv1", "Lv2", "1>2", ">3", "5%>8%"},
        {"0.53 reads 53", 703, 5, "Lv4", "Lv5", "4>5", "5>6", "12%>53%"},
        {"one feature now, none before", 701, 3, "Lv2", "Lv3", ">3", "", "20%>25%"},
        {"no features, no record before", 701, 2, "Lv1", "Lv2", "", "", ">20%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(show(c.pet, c.level), nullptr);
        EXPECT_EQ(levelUp->getParent(), scene);
        // Ten below the largest 32-bit int, which puts the popup above ordinary siblings and
        // leaves a little room over it.
        EXPECT_EQ(levelUp->getLocalZOrder(), 2147483637);
        EXPECT_EQ(level("txt_lv1"), c.before);
        EXPECT_EQ(level("txt_lv2"), c.after);
        const char* rows[] = {c.row1, c.row2, c.row3};
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const std::string expected = rows[n - 1];
            EXPECT_EQ(shown(at("bg_" + std::to_string(n))), !expected.empty());
            // The texts of a hidden row aren't checked, as only its being hidden matters.
            if (expected.empty()) continue;
            EXPECT_EQ(rowText(n, "txt_up1") + ">" + rowText(n, "txt_up2"), expected);
        }
        levelUp->removeFromParent();
        step();
    }
}

TEST_F(PetLevelUpgradeTest, PicturesAndTheGlow) {
    show(703, 3);
    EXPECT_EQ(pictureOf(at("pet")), "ui_public/pet/pet_dog.png");
    EXPECT_EQ(pictureOf(at("bg_1")->getChildByName("Sprite_1")), "ui_public/store/feature/1003.png");
    EXPECT_EQ(pictureOf(at("bg_2")->getChildByName("Sprite_1")), "ui_public/store/feature/1004.png");
    EXPECT_EQ(pictureOf(at("bg_3")->getChildByName("Sprite_1")), "ui_public/pet/make_grade2.png");
    engine::Node* holder = at("Image_1");
    auto* glow = childOf<engine::skeleton::SkeletonAnimation>(holder);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(glow->getPositionX(), holder->getContentSize().width * 0.5f);
    // Centred across the holder, but 50 points above its middle.
    EXPECT_FLOAT_EQ(glow->getPositionY(), holder->getContentSize().height * 0.5f + 50);
    EXPECT_EQ(effectsPlayed("sounds/ui/lv&vector.mp3"), 1u);
    // An id without a picture gives an empty path, and a null parent gives no popup; neither may
    // crash.
    EXPECT_EQ(PetLevelUpgrade::getPetTextureFile(700), "");
    EXPECT_EQ(PetLevelUpgrade::showInNode(nullptr, 703), nullptr);
}

TEST_F(PetLevelUpgradeTest, AFinishedTouchClosesBehindTheLockUntilOutEnds) {
    show(703, 2);
    ASSERT_TRUE(tap("bg"));
    // The lock has to be there as soon as the touch ends, while "out" is still playing.
    EXPECT_NE(levelUp->getChildByTag(GXHelper::kLockTag), nullptr);
    EXPECT_EQ(levelUp->getParent(), scene) << "\"out\" plays first";
    // A second tap during "out" must not disturb the closing.
    engine::InputInjector::tap(engine::Vec2(20, 20));
    step(20);
    EXPECT_EQ(levelUp->getParent(), nullptr);
    // The lock goes too, and isn't left on the removed popup.
    EXPECT_EQ(levelUp->getChildByTag(GXHelper::kLockTag), nullptr);
}

}  // namespace
