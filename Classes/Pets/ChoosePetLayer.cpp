/*
 * Lets the player pick which unlocked pet counts for the dress score. When the enter transition
 * ends, the pets are sorted into an unlocked and a locked list, the four panels are filled from
 * them in that order, and the first unlocked pet is selected. Those lists then give panel and
 * button numbers their meaning, so they must be built before any selection. A selection reaches
 * PetManager at once, without waiting for the confirm button. Confirming and tapping the
 * background both end in close(), and novice guide notifications trigger the same actions as the
 * buttons.
 */
#include "Pets/ChoosePetLayer.h"

#include <cstdio>
#include <cstdlib>

#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/PropManager.h"
#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Pets/PetScene.h"
#include "Pets/PetUpgradeCfg.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"

using petpopup::showChild;

namespace {

constexpr const char* kOwner = "ChoosePetLayer";
// The order within the unlocked and the locked group. It needs at least kPanels entries, because
// showChooseLayer() takes one pet per panel from the two lists together.
constexpr int kPetOrder[] = {703, 701, 702, 704};
constexpr int kPanels = 4;
constexpr int kGuidePush = 50;
constexpr int kGuideConfirm = 54;

std::string featureIcon(int feature) {
    char path[64];
    std::snprintf(path, sizeof path, "ui_public/store/feature/%d.png", feature);
    return path;
}

// The format must hold exactly one integer field. Names longer than 31 characters would be cut.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

ChoosePetLayer* ChoosePetLayer::showInNode(engine::Node* node, const Callback& close, const Callback& confirm) {
    if (!node) {
        engine::log("%s: no node to show the chooser in", kOwner);
        return nullptr;
    }
    ChoosePetLayer* layer = create(close, confirm);
    if (!layer || layer->getParent()) return nullptr;
    // The layer comes out of create() autoreleased, so being added to the node is what keeps it
    // alive.
    node->addChild(layer, kZOrder);
    return layer;
}

ChoosePetLayer* ChoosePetLayer::create(const Callback& close, const Callback& confirm) {
    auto* layer = new ChoosePetLayer();
    if (!layer->init(close, confirm)) {
        // Deleted directly because it has not been handed to the autorelease pool yet.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ChoosePetLayer::~ChoosePetLayer() {
    // Covers a layer destroyed while still registered; after onExit() the flag is false and
    // nothing is removed twice.
    if (_observing) engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
}

bool ChoosePetLayer::init(const Callback& close, const Callback& confirm) {
    // Comes first because everything else works on the loaded layout. A failure here makes
    // create() return null.
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _close = close;
    _confirm = confirm;
    if (_timeline) _timeline->play("in", false);
    findViewByName<engine::ui::Widget>(
        _rootNode, "bg", [this](engine::Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
    return true;
}

void ChoosePetLayer::onEnter() {
    StudioLayer::onEnter();
    // A layer can enter more than once, and the flag keeps it from registering twice. It holds the
    // result of addObserver(), so a failed registration is tried again on the next entry.
    if (!_observing)
        _observing = engine::NotificationCenter::getInstance()->addObserver(
            this, &ChoosePetLayer::noviveGuideNofication, NoviceGuideLayer::kNotification);
}

void ChoosePetLayer::onExit() {
    // Guide steps sent while the layer is off the running scene do not reach it.
    if (_observing) engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    _observing = false;
    StudioLayer::onExit();
}

void ChoosePetLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Filling comes first, since selectPet() reads the list built there. With no pet unlocked,
    // selectPet(1) only logs and selects nothing. If the transition ends again later, the lists
    // are rebuilt and the selection returns to the first pet.
    showChooseLayer();
    selectPet(1);
}

std::string ChoosePetLayer::getPetPicPath(int petId) {
    switch (petId) {
        case 701: return "ui_public/pet/choose/cat.png";
        case 702: return "ui_public/pet/choose/rabbit.png";
        case 703: return "ui_public/pet/choose/dong.png";
        case 704: return "ui_public/pet/choose/panda.png";
        default: return "";
    }
}

// With 701 and 704 unlocked, the panels show 701, 704, 703 and 702.
void ChoosePetLayer::showChooseLayer() {
    _lockedPets.clear();
    _unlockedPets.clear();
    PetManager* pets = PetManager::getInstance();
    for (int petId : kPetOrder) (pets->isUnlock(petId) ? _unlockedPets : _lockedPets).push_back(petId);
    const int unlocked = static_cast<int>(_unlockedPets.size());
    for (int n = 1; n <= kPanels; ++n) {
        // Locked pets start right after the unlocked ones: with two unlocked, panel 3 takes
        // _lockedPets[0].
        if (n > unlocked) fillPanel(n, _lockedPets[n - unlocked - 1], false);
        else fillPanel(n, _unlockedPets[n - 1], true);
    }
}

void ChoosePetLayer::fillPanel(int n, int petId, bool unlocked) {
    engine::Node* panel = _rootNode->findByName(numbered("Panel_%d", n));
    if (!panel) {
        engine::log("%s: the layout has no Panel_%d", kOwner, n);
        return;
    }
    showChild(panel, "bg_lock", !unlocked);
    popuplayout::setPicture(panel, "pet", getPetPicPath(petId), kOwner);
    popuplayout::setText(panel, "txt_name", PetManager::getPetCnName(petId), kOwner);
    // Hidden first, so a pet with fewer than two features, or with no record, shows no icon left
    // from the layout or an earlier fill.
    showChild(panel, "Sprite_1", false);
    showChild(panel, "Sprite_2", false);
    // Locked pets skip the lookup and take the same path as a missing record, ending at "Lv:0" but
    // without the log line.
    PetUpgradeCfg* record = unlocked ? PetManager::getInstance()->getPetCurLevelUpgradeData(petId) : nullptr;
    if (!record) {
        // A missing record shows no icons and no level.
        if (unlocked) engine::log("%s: pet %d has no record of its level", kOwner, petId);
        popuplayout::setText(panel, "txt_lv", "Lv:0", kOwner);
        return;
    }
    const std::vector<int> features = record->getAllFeature();
    // The panel has two icon places, so further features are not shown.
    for (size_t i = 0; i < features.size() && i < 2; ++i) {
        const char* icon = i == 0 ? "Sprite_1" : "Sprite_2";
        popuplayout::setPicture(panel, icon, featureIcon(features[i]), kOwner);
        showChild(panel, icon, true);
    }
    popuplayout::setText(panel, "txt_lv", "Lv:" + std::to_string(record->getPetSkillLevel()), kOwner);
}

void ChoosePetLayer::writeBonusLines(int petId) {
    PetUpgradeCfg* record = PetManager::getInstance()->getPetCurLevelUpgradeData(petId);
    std::vector<std::string> lines(6);
    if (record) {
        lines[0] = record->getPartCnName() + "得分增加";
        lines[1] = petpopup::percentText(record->getPercent());
        size_t i = 2;
        for (const auto& [feature, score] : record->getSkillAddMap()) {
            // The index takes the values 2 and 4 and stops at 6, which also keeps lines[i + 1]
            // inside the vector.
            if (i >= lines.size()) break;
            const char* name = PropManager::getFeatureName(feature);
            // The name can be null, and building a std::string from null is undefined.
            lines[i] = std::string(name ? name : "") + "属性增加";
            lines[i + 1] = std::to_string(score) + "分";
            i += 2;
        }
    } else {
        engine::log("%s: pet %d has no record of its level", kOwner, petId);
    }
    for (int n = 1; n <= 6; ++n) {
        const std::string name = numbered("txt_intro%d", n);
        popuplayout::setText(_rootNode, name, lines[n - 1], kOwner);
        // Fewer than two features leave lines 5 and 6 with nothing to show.
        showChild(_rootNode, name.c_str(), !lines[n - 1].empty());
    }
}

// The number counts within the unlocked list. It equals the panel number because unlocked pets
// fill the panels first. A number outside the list leaves the current selection as it was.
void ChoosePetLayer::selectPet(int n) {
    if (n < 1 || n > static_cast<int>(_unlockedPets.size())) {
        engine::log("%s: no unlocked pet number %d", kOwner, n);
        return;
    }
    _selectedPet = _unlockedPets[n - 1];
    writeBonusLines(_selectedPet);
    for (int m = 1; m <= kPanels; ++m) showChild(_rootNode->findByName(numbered("Panel_%d", m)), "pitch_on", m == n);
    // Takes effect on selection, so leaving through the background keeps the pet chosen last, and
    // merely opening the chooser sets the first unlocked one.
    PetManager::getInstance()->setDressCalculatePet(_selectedPet);
}

void ChoosePetLayer::pushPetHouse() {
    engine::Director::getInstance()->pushScene(PetScene::scene(true, _selectedPet));
}

void ChoosePetLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // The callbacks run below may drop the last other reference to this layer; holding one here
    // keeps it valid until the handler returns.
    engine::RefPtr<ChoosePetLayer> keep(this);
    const std::string name = node->getName();
    if (name == "btn_1") {
        pushPetHouse();
    } else if (name == "btn_2") {
        // Confirming runs both callbacks, first _confirm and then _close from within close().
        if (_confirm) _confirm();
        close();
    } else if (name.rfind("Button_", 0) == 0) {
        // "Button_3" gives 3. A suffix that is not a number gives 0, which fails the range check
        // and shows the locked tip, as does the button of a locked panel.
        const int n = std::atoi(name.substr(name.rfind('_') + 1).c_str());
        if (n >= 1 && n <= static_cast<int>(_unlockedPets.size())) selectPet(n);
        else petpopup::showCentreTip(kLockedTip);
    }
}

void ChoosePetLayer::close() {
    RXAdsManager::getInstance()->showFullAds();
    if (_close) _close();
    // Hidden at once but removed only after kRemoveDelay, so the layer is still in place while the
    // touch that closed it is handled.
    setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}

// The background closes without running _confirm.
void ChoosePetLayer::onWidgetClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::ENDED) close();
}

void ChoosePetLayer::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    if (!guide) return;
    if (guide->getId() == kGuidePush) {
        pushPetHouse();
    } else if (guide->getId() == kGuideConfirm) {
        // Goes through the same handler as a real tap on "btn_2", so the guide step confirms and
        // closes. If the layout lacks the button, nothing happens.
        if (engine::Node* confirm = _rootNode->findByName("btn_2")) onButtonClick(confirm, TouchEventType::ENDED);
    }
}
