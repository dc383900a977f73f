/*
 * Fills a panel with the player's level, pets and volumes, and passes slider and switch changes
 * straight to RXAudioUtil. show() needs a running scene and uses create(), which runs init() to
 * load the layout, fill the texts and pictures and connect the touch handlers. After that the
 * controls work alone through their callbacks. A touch ending on "bg" goes through nodeClick() to
 * closeLayer(), which has the audio settings saved, plays "out" and removes the panel, with
 * _closing making sure this happens once.
 */
#include "Popups/PersonalInfoLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "Items/LevelManager.h"
#include "Pets/PetManager.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"

namespace {

constexpr const char* kOwner = "PersonalInfoLayer";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
// The panel's pet places, in this order: dog, cat, rabbit, panda.
constexpr int kPetOrder[PersonalInfoLayer::kPetPlaces] = {703, 701, 702, 704};

// Gives null for a missing root, a missing name and a node of another type alike, so callers need
// just one test.
template <class T>
T* named(engine::Node* root, const std::string& name) {
    return dynamic_cast<T*>(root ? root->findByName(name) : nullptr);
}

}  // namespace

PersonalInfoLayer* PersonalInfoLayer::show(engine::Node*) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    // The scene is checked first, so no panel is built when there is nothing to hold it.
    PersonalInfoLayer* panel = scene ? create() : nullptr;
    if (panel) scene->addChild(panel, kZOrder);
    return panel;
}

PersonalInfoLayer* PersonalInfoLayer::create() {
    auto* panel = new PersonalInfoLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

PersonalInfoLayer::~PersonalInfoLayer() = default;

bool PersonalInfoLayer::init() {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    RXAudioUtil* audio = RXAudioUtil::getInstance();
    // The box is ticked for silence, hence the negation: music that is on leaves it unticked,
    // matching onCheckBoxClick.
    if (auto* box = named<engine::ui::CheckBox>(_rootNode, "CheckBox_sound")) box->setSelected(!audio->getBgMusicState());
    popups::swallowTouches(_rootNode, "panel", kOwner);
    if (engine::Node* bg = _rootNode->findByName("bg"))
        GXHelper::getInstance()->addNodeEvent(bg, [this](GXHelper::_EventParams event) { nodeClick(event); }, true);
    showPlayer();
    showPets();
    initSlider("Slider_music", "LoadingBar_music", audio->getBgVolume(), true);
    initSlider("Slider_sound", "LoadingBar_sound", audio->getEffectVolume(), false);
    return true;
}

void PersonalInfoLayer::showPlayer() {
    LevelManager* level = LevelManager::getInstance();
    const int collected = engine::UserDefault::getInstance()->getIntegerForKey(kCollectedKey, 0);
    popuplayout::setText(_rootNode, "txt_grade", engine::formatString("%d", level->getCurrentLevel()), kOwner);
    popuplayout::setText(_rootNode, "txt_collect", engine::formatString("%d", collected), kOwner);
    // 0 past the top row: no next level asks for anything.
    popuplayout::setText(_rootNode, "txt_exp",
                         engine::formatString("%d/%d", level->getCurrentExp(), level->getExpLevelUp()), kOwner);
}

// Unlocked pets are packed to the front instead of keeping a fixed place. With just 701 and 704
// unlocked, place 1 shows 701, place 2 shows 704, and places 3 and 4 get the empty picture.
void PersonalInfoLayer::showPets() {
    std::vector<int> unlocked;
    for (int pet : kPetOrder)
        if (PetManager::getInstance()->isUnlock(pet)) unlocked.push_back(pet);
    for (int place = 1; place <= kPetPlaces; ++place) {
        engine::Node* holder = _rootNode->findByName(engine::formatString("pet_%d", place));
        auto* box = named<engine::ui::CheckBox>(holder, "CheckBox_1");
        if (!box) {
            engine::log("PersonalInfoLayer: pet place %d has no \"CheckBox_1\"", place);
            continue;
        }
        // Node names count from 1 and the list from 0, so "pet_1" takes entry 0.
        const size_t index = static_cast<size_t>(place - 1);
        const std::string picture =
            index < unlocked.size()
                ? engine::formatString(kPetPictureFormat, PetManager::getInstance()->getPetEnName(unlocked[index]).c_str())
                : kEmptyPetPicture;
        // One picture serves all five textures, so the box looks the same in whatever state it is;
        // with touch off as well, it is a plain image.
        box->loadTextures(picture, picture, picture, picture, picture);
        box->setTouchEnabled(false);
    }
}

// Sets up one volume control. The bar and the slider are optional on their own: a missing bar is
// skipped here and in the listener, while a missing slider is logged after the bar has been set.
void PersonalInfoLayer::initSlider(const char* sliderName, const char* barName, float volume, bool music) {
    auto* slider = named<engine::ui::Slider>(_rootNode, sliderName);
    auto* bar = named<engine::ui::LoadingBar>(_rootNode, barName);
    if (bar) bar->setPercent(volume * 100);
    if (!slider) {
        engine::log("PersonalInfoLayer: no slider \"%s\"", sliderName);
        return;
    }
    // The listener divides by 100, so this maximum is what makes the slider's full range a volume
    // of 0 to 1.
    slider->setMaxPercent(100);
    // The volume's percent, rounded: 0.35 starts at 35, as the bar shows it.
    slider->setPercent(static_cast<int>(std::lround(volume * 100)));
    // Added after the starting percent is set, so filling in the stored volume does not come back
    // through this listener. A drag to 35 gives 0.35, sets the bar to 35 and changes either the
    // music or the effects, as `music` says.
    slider->addEventListener([slider, bar, music](engine::Ref*, engine::ui::Slider::EventType type) {
        if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
        const float value = static_cast<float>(slider->getPercent()) / 100.0f;
        if (bar) bar->setPercent(value * 100);
        RXAudioUtil* audio = RXAudioUtil::getInstance();
        if (music) {
            audio->setBgMusicVolume(value);
            engine::log("bgMusicSlider------->  slide %f", value);
        } else {
            audio->setEffectMusicVolume(value);
            engine::log("soundEffectSlider------->  slide %f", value);
        }
    });
}

void PersonalInfoLayer::onEnter() {
    StudioLayer::onEnter();
    // Paired with onExit(), which hides the banner again however the panel leaves the scene.
    RXAdsManager::getInstance()->setBannerVisibility(true);
}

void PersonalInfoLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("in", false);
}

void PersonalInfoLayer::onExit() {
    RXAdsManager::getInstance()->setBannerVisibility(false);
    StudioLayer::onExit();
}

// The buttons have no action here; a finished press is just logged.
void PersonalInfoLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    engine::log("PersonalInfoLayer: %s pressed", node->getName().c_str());
}

void PersonalInfoLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    // The box's own state decides below, so the event type is not looked at.
    if (!box || box->getName() != "CheckBox_sound") return;
    RXAudioUtil* audio = RXAudioUtil::getInstance();
    // A ticked box means sound off.
    if (box->isSelected()) {
        audio->closeBgMusic();
        audio->closeAllEffect();
    } else {
        audio->openBgMusic();
        audio->openAllEffect();
    }
}

void PersonalInfoLayer::nodeClick(const GXHelper::_EventParams& event) {
    auto* node = event.getRef<engine::Node*>();
    // A touch that began on "bg" but ended outside it leaves the panel open.
    if (event.isTouchEndedInSide() && node && node->getName() == "bg") closeLayer();
}

void PersonalInfoLayer::closeLayer() {
    if (_closing) return;
    _closing = true;
    RXAudioUtil* audio = RXAudioUtil::getInstance();
    audio->saveAudioConfig();
    engine::log("PersonalInfoLayer: audio stored, music %.2f, effects %.2f", audio->getBgVolume(),
                audio->getEffectVolume());
    // The lock is taken in this panel's name and must be released on both paths below before the
    // panel is removed, or the screen would stay locked after it has gone.
    GXHelper::getInstance()->lockScreen(this);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
    if (_timeline) {
        _timeline->play("out", false);
        _timeline->setLastFrameCallFunc([this] {
            _timeline->clearLastFrameCallFunc();
            GXHelper::getInstance()->unlockScreen(this);
            removeFromParent();
        });
    } else {
        GXHelper::getInstance()->unlockScreen(this);
        removeFromParent();
    }
    // Requested at once, without waiting for the "out" clip to reach its last frame.
    RXAdsManager::getInstance()->showFullAds();
}
