/*
 * Builds the level-up popup from the level PetManager already stores, so the caller has to raise
 * the level first. showInNode goes through create to init, which loads the layout, looks up the
 * rows of the new level and the one below, and fills in every text and picture. The "in" animation
 * and the sound wait until the enter transition has finished. A finished touch leads to close,
 * where _closing lets the lock, the "out" animation and the removal run only once.
 */
#include "Pets/PetLevelUpgrade.h"

#include <map>

#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Popups/GlowEffect.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"

namespace {

constexpr const char* kOwner = "PetLevelUpgrade";
constexpr const char* kSound = "sounds/ui/lv&vector.mp3";
constexpr int kFeatureRows = 2;

// Null for an id other than the four pets: levelUpdateInit then sends no event but still fills the
// popup.
const char* levelEvent(int pet) {
    switch (pet) {
        case PET_CAT: return "Pet_Level_Cat";
        case PET_RABBIT: return "Pet_Level_Rabbit";
        case PET_DOG: return "Pet_Level_Dog";
        case PET_PANDA: return "Pet_Level_Panda";
        default: return nullptr;
    }
}

// The i-th entry (from 0) of the map in ascending feature order, or null.
const std::pair<const int, int>* entryAt(const std::map<int, int>& map, int i) {
    // The answer points into the map, so the map has to outlive it; levelUpdateInit keeps both
    // maps in locals for that. In {3: 10, 5: 8}, i = 1 gives the entry of 5 and i = 2 gives null.
    auto it = map.begin();
    for (int n = 0; n < i && it != map.end(); ++n) ++it;
    return it == map.end() ? nullptr : &*it;
}

}  // namespace

PetLevelUpgrade* PetLevelUpgrade::showInNode(engine::Node* node, int pet) {
    if (!node) {
        engine::log("%s: no node to show pet %d's level-up in", kOwner, pet);
        return nullptr;
    }
    PetLevelUpgrade* popup = create(pet);
    // kZOrder is 10 below the largest 32-bit int, which puts the popup above practically any
    // sibling.
    if (popup) node->addChild(popup, kZOrder);
    return popup;
}

PetLevelUpgrade* PetLevelUpgrade::create(int pet) {
    auto* popup = new PetLevelUpgrade();
    if (!popup->init(pet)) {
        // Not yet autoreleased at this point, so a failed popup is deleted directly. A finished
        // one is handed to the pool, and the caller has to add or retain it to keep it.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The pet and both records are set before levelUpdateInit, which reads them from the members. For
// a stored level of 3 it shows Lv2 and Lv3 with the rows of levels 2 and 3; at level 1 there is no
// earlier row and the values before stay blank.
bool PetLevelUpgrade::init(int pet) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _pet = pet;
    PetManager* pets = PetManager::getInstance();
    const int level = pets->getPetLevel(pet);
    _current = pets->getPetCurLevelUpgradeData(pet);
    _previous = pets->getPetBeforLevelUpgradeData(pet);
    levelUpdateInit(level - 1, level);
    findViewByName<engine::ui::Widget>(
        _rootNode, "bg", [this](engine::Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
    addSpinePar();
    return true;
}

// Not interchangeable with petpopup::petPicture, which names a different set of files
// (pet_cat1.png and so on).
std::string PetLevelUpgrade::getPetTextureFile(int pet) {
    switch (pet) {
        case PET_CAT: return "ui_public/pet/pet_cat.png";
        case PET_RABBIT: return "ui_public/pet/pet_rabbit.png";
        case PET_DOG: return "ui_public/pet/pet_dog.png";
        case PET_PANDA: return "ui_public/pet/pet_panda.png";
        default: return "";
    }
}

// The event goes out before any node is looked up, so it is sent even when the layout lacks
// "upgrade". Levels and picture need no record and are filled before the check on _current.
void PetLevelUpgrade::levelUpdateInit(int oldLevel, int newLevel) {
    if (const char* event = levelEvent(_pet))
        RXAnalysis::getInstance()->sendEvent(event, engine::formatString("%d", newLevel));
    engine::Node* upgrade = _rootNode->findByName("upgrade");
    if (!upgrade) {
        engine::log("%s: \"%s\" has no \"upgrade\"", kOwner, kLayout);
        return;
    }
    popuplayout::setText(upgrade->findByName("txt_lv1"), "AtlasLabel_2", engine::formatString("Lv%d", oldLevel),
                         kOwner);
    popuplayout::setText(upgrade->findByName("txt_lv2"), "AtlasLabel_2", engine::formatString("Lv%d", newLevel),
                         kOwner);
    popuplayout::setPicture(upgrade, "pet", getPetTextureFile(_pet), kOwner);
    if (!_current) {
        engine::log("%s: pet %d has no upgrade row for level %d", kOwner, _pet, newLevel);
        return;
    }
    const std::map<int, int> current = _current->getSkillAddMap();
    // An empty map stands in for a missing earlier level, so entryAt answers null for its rows and
    // their old values are blank.
    const std::map<int, int> previous = _previous ? _previous->getSkillAddMap() : std::map<int, int>{};
    for (int i = 1; i <= kFeatureRows; ++i) {
        engine::Node* row = upgrade->findByName(engine::formatString("bg_%d", i));
        if (!row) continue;
        // Rows are matched by position in ascending feature order. With {3: 10} before and {3: 12,
        // 5: 4} now, the first row reads 10 and 12, the second blank and 4.
        const auto* now = entryAt(current, i - 1);
        row->setVisible(now != nullptr);
        if (!now) continue;
        // A row the level before lacks has no value before.
        const auto* before = entryAt(previous, i - 1);
        popuplayout::setPicture(row, "Sprite_1", engine::formatString("ui_public/store/feature/%d.png", now->first),
                                kOwner);
        popuplayout::setText(row, "txt_up1", before ? engine::formatString("%d", before->second) : "", kOwner);
        popuplayout::setText(row, "txt_up2", engine::formatString("%d", now->second), kOwner);
    }
    if (engine::Node* row = upgrade->findByName("bg_3")) {
        popuplayout::setPicture(row, "Sprite_1",
                                engine::formatString("ui_public/pet/make_grade%d.png", _current->getSkillAddPart()),
                                kOwner);
        popuplayout::setText(row, "txt_up1", _previous ? petpopup::percentText(_previous->getPercent()) : "", kOwner);
        popuplayout::setText(row, "txt_up2", petpopup::percentText(_current->getPercent()), kOwner);
    }
}

void PetLevelUpgrade::addSpinePar() { popupglow::addGlow(_rootNode->findByName("Image_1"), kOwner); }

void PetLevelUpgrade::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        timeline->play("in", false);
        // An empty callback, so nothing happens when "in" ends; close sets its own for "out".
        timeline->setLastFrameCallFunc([] {});
    }
    RXAudioUtil::getInstance()->playEffect(kSound, false);
}

void PetLevelUpgrade::onWidgetClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::ENDED) close();
}

// _closing is set before the lock, so a second call during "out" neither locks the screen again
// nor restarts the animation. Each way out releases the lock exactly once.
void PetLevelUpgrade::close() {
    if (!_rootNode || _closing) return;
    _closing = true;
    // Nothing is touched until the popup is gone.
    GXHelper::getInstance()->lockScreen(this);
    engine::ActionTimeline* timeline = _timeline.get();
    if (!timeline) {
        // Unlocking comes before removeFromParent, which may drop the last reference to this
        // popup. Without a timeline there is no last frame to wait for, so it goes at once.
        GXHelper::getInstance()->unlockScreen(this);
        removeFromParent();
        return;
    }
    timeline->play("out", false);
    timeline->setLastFrameCallFunc([this, timeline] {
        timeline->clearLastFrameCallFunc();
        GXHelper::getInstance()->unlockScreen(this);
        removeFromParent();
    });
}
