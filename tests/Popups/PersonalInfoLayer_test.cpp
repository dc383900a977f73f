// The personal info panel on the shipped layout: the player's figures, the
// unlocked pets in the panel's order, the sliders that change the volumes at
// once and store them only at close, the sound switch, and closing on "bg".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/LevelManager.h"
#include "Pets/PetManager.h"
#include "Popups/PersonalInfoLayer.h"
#include "Popups/RewardPopupsFixture.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Log.h"
#include "platform/input/InputInjector.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "support/SettingsOnDisk.h"

namespace {

// Fixture for the panel's cases. The values a case needs go into shared singletons (settings,
// level table, pets, audio), and open() then builds a panel that reads them. A case that changes a
// value after opening has to open a new panel to see it reflected.
class PersonalInfoLayerTest : public testsupport::RewardPopupScreenTest {
protected:
    void SetUp() override {
        // The base comes up first and goes down last, so the level rows are loaded and the pets
        // reset while its environment is in place.
        RewardPopupScreenTest::SetUp();
        LevelManager::getInstance()->loadData();
        PetManager::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Unlocked pets live in a singleton that outlasts the case, so they are cleared here as
        // well as in SetUp.
        PetManager::getInstance()->resetForTesting();
        RewardPopupScreenTest::TearDown();
    }
    PersonalInfoLayer* open() {
        PersonalInfoLayer* panel = PersonalInfoLayer::show(nullptr);
        step(20);  // past "in"
        return panel;
    }
    template <class T>
    static T* named(PersonalInfoLayer* panel, const std::string& name) {
        // Gives null both for a name the layout lacks and for a widget of another type. Callers
        // dereference the result directly, so name and type have to match the layout.
        return dynamic_cast<T*>(panel->getRootNode()->findByName(name));
    }
    static std::string petPicture(PersonalInfoLayer* panel, int place) {
        engine::Node* holder = panel->getRootNode()->findByName("pet_" + std::to_string(place));
        // The name CheckBox_1 repeats under the pet_N holders, so the search starts from the
        // holder and not from the root.
        auto* box = dynamic_cast<engine::ui::CheckBox*>(holder ? holder->findByName("CheckBox_1") : nullptr);
        // A missing holder or box comes back as text, which shows up as a plain mismatch in the
        // comparison instead of a crash.
        return box ? box->getBackGroundFile() : "<none>";
    }
    // Taps the slider at `percent` of its width.
    static void tapSliderAt(engine::ui::Slider* slider, float percent) {
        // The rectangle is taken at the moment of the tap, so the point follows wherever the
        // layout put the slider. On a slider 200 wide, 35 percent lands 70 to the right of its
        // left edge, at half its height.
        const engine::Rect box = GXHelper::getInstance()->getNodeRect(slider);
        engine::InputInjector::tap(
            engine::Vec2(box.origin.x + box.size.width * percent / 100, box.origin.y + box.size.height / 2));
    }
    static RXAudioUtil* audio() { return RXAudioUtil::getInstance(); }
};

TEST_F(PersonalInfoLayerTest, ShowsTheLevelTheCollectionAndTheExperienceTowardsTheNextLevel) {
    // Level is left at its starting value, so the text pairs the 30 stored here with the 100 that
    // the first level's row asks for.
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_CURRENT_EXP, 30);
    engine::UserDefault::getInstance()->setIntegerForKey(PersonalInfoLayer::kCollectedKey, 7);
    PersonalInfoLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), PersonalInfoLayer::kZOrder);
    EXPECT_EQ(text(panel->getRootNode(), "txt_grade"), "1");
    EXPECT_EQ(text(panel->getRootNode(), "txt_collect"), "7");
    EXPECT_EQ(text(panel->getRootNode(), "txt_exp"), "30/100");
    panel->removeFromParent();

    // At the top level no row asks for more.
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_CURRENT_LEVEL, LevelManager::getInstance()->getMaxLevel());
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_CURRENT_EXP, 12);
    // The first panel is gone by now. The new one has to pick up the changed level and experience,
    // and shows a target of 0 because there is no next level.
    panel = open();
    EXPECT_EQ(text(panel->getRootNode(), "txt_exp"), "12/0");
}

TEST_F(PersonalInfoLayerTest, UnlockedPetsFillThePlacesInThePanelsOrder) {
    const std::string empty = PersonalInfoLayer::kEmptyPetPicture;
    // Builds the expected file from the pet's short name: "cat" gives
    // ui_public/personal_details/cat_s.png.
    auto pet = [](const char* name) { return std::string("ui_public/personal_details/") + name + "_s.png"; };
    struct Case {
        std::vector<PET> unlocked;
        std::vector<std::string> places;
    };
    // Order of unlocking does not matter: panda is unlocked before cat, yet cat stands first. Pets
    // also close up to the front: of the order dog, cat, rabbit, panda, the second case owns the
    // second and fourth, and they take places 1 and 2 with the empty picture after them.
    const Case cases[] = {
        {{}, {empty, empty, empty, empty}},
        {{PET_PANDA, PET_CAT}, {pet("cat"), pet("panda"), empty, empty}},
        {{PET_CAT, PET_RABBIT, PET_DOG, PET_PANDA}, {pet("dog"), pet("cat"), pet("rabbit"), pet("panda")}},
    };
    for (const Case& c : cases) {
        // Unlocks add up in the manager, so without this reset the third case would start with the
        // pets of the second.
        PetManager::getInstance()->resetForTesting();
        for (PET p : c.unlocked) PetManager::getInstance()->unlockNewPet(p);
        PersonalInfoLayer* panel = open();
        ASSERT_NE(panel, nullptr);
        for (int place = 1; place <= 4; ++place) {
            // Places count from 1 in the layout and from 0 in the vector, so place 1 is compared
            // with places[0].
            EXPECT_EQ(petPicture(panel, place), c.places[static_cast<size_t>(place - 1)])
                << c.unlocked.size() << " unlocked, place " << place;
            engine::Node* holder = panel->getRootNode()->findByName("pet_" + std::to_string(place));
            // The check boxes serve as picture frames here, so a tap must not be able to tick
            // them.
            EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(holder->findByName("CheckBox_1"))->isTouchEnabled());
        }
        panel->removeFromParent();
        step();
    }
}

TEST_F(PersonalInfoLayerTest, TheSlidersStartAtTheVolumesPercent) {
    // 0.35f is stored slightly below 0.35. Multiplied in double and cut off it would give 34, so
    // the expected 35 also pins the rounding of the conversion.
    audio()->setBgMusicVolume(0.35f);
    audio()->setEffectMusicVolume(0.5f);
    PersonalInfoLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(named<engine::ui::Slider>(panel, "Slider_music")->getPercent(), 35);
    EXPECT_EQ(named<engine::ui::Slider>(panel, "Slider_sound")->getPercent(), 50);
    EXPECT_FLOAT_EQ(named<engine::ui::LoadingBar>(panel, "LoadingBar_music")->getPercent(), 35);
    EXPECT_FLOAT_EQ(named<engine::ui::LoadingBar>(panel, "LoadingBar_sound")->getPercent(), 50);
}

TEST_F(PersonalInfoLayerTest, ASliderChangesTheVolumeAtOnceAndTheCloseStoresIt) {
    PersonalInfoLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // Created before the taps, so that the lines they log fall inside the capture.
    engine::LogCapture log;
    tapSliderAt(named<engine::ui::Slider>(panel, "Slider_music"), 35);
    step();
    EXPECT_EQ(named<engine::ui::Slider>(panel, "Slider_music")->getPercent(), 35);
    // The audio object already has the new volume one frame after the tap, with the panel still
    // open.
    EXPECT_FLOAT_EQ(audio()->getBgVolume(), 0.35f);
    EXPECT_FLOAT_EQ(named<engine::ui::LoadingBar>(panel, "LoadingBar_music")->getPercent(), 35);
    EXPECT_TRUE(log.contains("bgMusicSlider------->  slide 0.350000"));
    tapSliderAt(named<engine::ui::Slider>(panel, "Slider_sound"), 60);
    step();
    EXPECT_FLOAT_EQ(audio()->getEffectVolume(), 0.6f);
    EXPECT_TRUE(log.contains("soundEffectSlider------->  slide 0.600000"));
    // The volume is audible by now but the settings file has no entry for it: dragging does not
    // write to disk.
    EXPECT_EQ(testsupport::settingsOnDisk().count("BgVolume"), 0u);

    panel->closeLayer();
    EXPECT_EQ(testsupport::settingsOnDisk().count("BgVolume"), 1u);
    // Dropping the instance discards the values held in memory, so the reads below come from the
    // file. Their default of 0 makes a missing key fail the comparison.
    engine::UserDefault::destroyInstance();  // what a restart reads
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance()->getFloatForKey("BgVolume", 0), 0.35f);
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance()->getFloatForKey("EffectVolume", 0), 0.6f);
}

TEST_F(PersonalInfoLayerTest, TheTickedSoundBoxSwitchesMusicAndEffectsOff) {
    PersonalInfoLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* box = named<engine::ui::CheckBox>(panel, "CheckBox_sound");
    // The box is a mute switch: unticked means sound is on, so its state is the opposite of the
    // music state checked below.
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(tap("CheckBox_sound"));
    EXPECT_TRUE(box->isSelected());
    EXPECT_FALSE(audio()->getBgMusicState());
    // The music state says nothing about effects, so an effect is played as a probe. kNoSound as
    // its result shows that effects are muted by the same tick.
    EXPECT_EQ(audio()->playEffect("sounds/ui/bt_common.mp3", false), RXAudioUtil::kNoSound);
    EXPECT_TRUE(tap("CheckBox_sound"));
    EXPECT_TRUE(audio()->getBgMusicState());
    EXPECT_NE(audio()->playEffect("sounds/ui/bt_common.mp3", false), RXAudioUtil::kNoSound);
    panel->removeFromParent();

    // Opened with music off, the box starts ticked.
    audio()->closeBgMusic();
    panel = open();
    EXPECT_TRUE(named<engine::ui::CheckBox>(panel, "CheckBox_sound")->isSelected());
}

TEST_F(PersonalInfoLayerTest, ATapOnThePanelKeepsItAndOneOnTheBackgroundClosesIt) {
    PersonalInfoLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(tap("panel"));
    // More frames than the 30 that a real close is given below, so a close started by the panel
    // tap would have shown by now.
    step(40);
    EXPECT_FALSE(panel->isClosing());
    EXPECT_TRUE(tap("bg"));
    EXPECT_TRUE(panel->isClosing());
    EXPECT_NE(panel->getChildByTag(GXHelper::kLockTag), nullptr);  // locked during "out"
    // Exactly one such sound, which also shows that the earlier tap on the panel made none.
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    EXPECT_FALSE(panel->onBackKeyDown());  // the back key passes on
    step(30);
    bool onScene = false;
    // The panel may already be destroyed, so its pointer is not touched. The scene's children are
    // searched by type instead.
    for (engine::Node* child : scene->getChildren()) onScene = onScene || dynamic_cast<PersonalInfoLayer*>(child);
    EXPECT_FALSE(onScene);
}

}  // namespace
