// PetUpgradeTravelLayer: creation, the tabs, button dispatch, closing and the guide.
#include "Pets/PetUpgradeTravelLayer.h"

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"

using petpopup::kClickSound;

namespace {

constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
// One key for the whole hold: BEGAN schedules the feeding under it and every later phase of
// "btn_food" unschedules by it, so the two calls must use the same string.
constexpr const char* kHoldKey = "eat_food_ani";
constexpr float kHoldInterval = 0.5f;
constexpr float kButtonLock = 0.5f;
constexpr float kGuideCloseDelay = 0.5f;

// Called for both tabs with opposite flags, so one tab's marks show while the other's hide. A
// missing tab, picture or label is passed over.
void showChosen(engine::Node* tab, bool chosen) {
    if (!tab) return;
    for (const char* name : {"pic", "Text_1"})
        if (engine::Node* node = tab->findByName(name)) node->setVisible(chosen);
}

}  // namespace

// The name is set before addChild, so the popup can already be found by kName when it enters.
// Without a node, or when create fails, nothing is attached and the caller gets null.
PetUpgradeTravelLayer* PetUpgradeTravelLayer::showInNode(engine::Node* node, int zOrder, int petId, bool showUpgrade,
                                                         const ChangeCallback& onChange, const CloseCallback& onClose) {
    if (!node) {
        engine::log("%s: no node to show pet %d in", kName, petId);
        return nullptr;
    }
    PetUpgradeTravelLayer* popup = create(petId, showUpgrade, onChange, onClose);
    if (!popup) return nullptr;
    popup->setName(kName);
    node->addChild(popup, zOrder);
    return popup;
}

// Until init succeeds the popup is in no autorelease pool, so a failure deletes it directly.
// Afterwards the pool holds the only reference, and the caller must add it to a parent or retain
// it before the pool drains.
PetUpgradeTravelLayer* PetUpgradeTravelLayer::create(int petId, bool showUpgrade, const ChangeCallback& onChange,
                                                     const CloseCallback& onClose) {
    auto* popup = new PetUpgradeTravelLayer();
    if (!popup->init(petId, showUpgrade, onChange, onClose)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

PetUpgradeTravelLayer::~PetUpgradeTravelLayer() {
    if (_observing) engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
}

// The layout comes first because every lookup below goes through _rootNode, and the fields come
// before fetchRecords and the tab calls, which read them. A layout that fails to load ends init
// before either callback is stored, so neither will run.
bool PetUpgradeTravelLayer::init(int petId, bool showUpgrade, const ChangeCallback& onChange,
                                 const CloseCallback& onClose) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _petId = petId;
    _upgradeChosen = showUpgrade;
    _onChange = onChange;
    _onClose = onClose;
    _unlocked = PetManager::getInstance()->isUnlock(petId);
    _travelPanel = _rootNode->findByName("panel_travel");
    _upgradePanel = _rootNode->findByName("panel_upgrade");
    // Must follow the assignment of _petId: with the default still in place the records of pet 701
    // would be loaded.
    fetchRecords();
    installBackgroundClose();
    // The panels take their own touches, so only a touch outside them reaches "bg".
    for (engine::Node* panel : {_travelPanel, _upgradePanel})
        if (panel) GXHelper::getInstance()->addNodeEvent(panel, nullptr, true);
    // The same pairing as in chooseTab: the travel tab needs showTravelLayer followed by
    // initTravelTime, while the feeding tab needs one call.
    if (_upgradeChosen) {
        showUpgradeLayer();
    } else {
        showTravelLayer();
        initTravelTime();
    }
    showUpgradeAndTravelCbxState(_upgradeChosen);
    return true;
}

// Looks everything up by _petId and keeps bare pointers that this popup must not delete. Only a
// missing unlock record is logged, and init carries on after it, so users of these four fields
// must expect null.
void PetUpgradeTravelLayer::fetchRecords() {
    PetManager* pets = PetManager::getInstance();
    _unlockCfg = pets->getPetUnlockData(_petId);
    _curUpgrade = pets->getPetCurLevelUpgradeData(_petId);
    _nextUpgrade = pets->getPetNextLevelUpgradeData(_petId);
    _curTravel = pets->getPetCurTravelData(_petId);
    if (!_unlockCfg) engine::log("%s: pet %d is not in the pet table", kName, _petId);
}

void PetUpgradeTravelLayer::installBackgroundClose() {
    _backgroundCloses = true;
    findViewByName<engine::ui::Widget>(_rootNode, "bg", [this](engine::Ref*, TouchEventType) {
        // The first touch of any phase closes; later ones reach nothing.
        if (!_backgroundCloses) return;
        // Cleared before close() runs, so a further touch event arriving during the close callback
        // finds the flag down and returns.
        _backgroundCloses = false;
        close();
    });
}

// _observing mirrors the registration: it is set here and cleared by onExit and close, and each
// removal tests it first. Entering again after an exit therefore registers anew, and no path
// registers twice.
void PetUpgradeTravelLayer::onEnter() {
    StudioLayer::onEnter();
    if (_observing) return;
    _observing = true;
    engine::NotificationCenter::getInstance()->addObserver(this, &PetUpgradeTravelLayer::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
}

void PetUpgradeTravelLayer::onExit() {
    // A popup taken off the stage by its scene hears no more guide steps.
    if (_observing) engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    _observing = false;
    StudioLayer::onExit();
}

// Picks at most one guide entry, in order of progress. Pet 703 still locked gets step 37; unlocked
// with step 39 unfinished gets 39; after that, level 1 with the feeding tab chosen and step 54
// unfinished gets 53 and 54 together. Any other pet only plays "in".
void PetUpgradeTravelLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("in", false);
    // Only the guide's own pet plays its steps.
    if (_petId != kGuidePet) return;
    PetManager* pets = PetManager::getInstance();
    if (!pets->isUnlock(kGuidePet)) {
        NoviceGuideLayer::showNoviceGuide(this, kGuideUnlock);
    } else if (!NoviceGuideManager::getInstance()->getFinishGuide(kGuideTravel)) {
        NoviceGuideLayer::showNoviceGuide(this, kGuideTravel);
    } else if (pets->getPetLevel(kGuidePet) == 1 && _upgradeChosen &&
               !NoviceGuideManager::getInstance()->getFinishGuide(kGuideFeed)) {
        // Once fed under the guide, a dog still at level 1 is not guided again.
        NoviceGuideLayer::showNoviceGuide(getParent(), std::vector<int>{kGuideFeedTalk, kGuideFeed});
    }
}

void PetUpgradeTravelLayer::showUpgradeAndTravelCbxState(bool upgrade) {
    if (engine::Node* bar = _rootNode->findByName("Panel_4"))
        bar->setVisible(PetManager::getInstance()->isUnlock(_petId));
    showChosen(_rootNode->findByName("btn_upgrade_top"), upgrade);
    showChosen(_rootNode->findByName("btn_travel_top"), !upgrade);
}

// Stores the choice before redrawing, so isUpgradeTabChosen already answers for the new tab while
// the panels are filled.
void PetUpgradeTravelLayer::chooseTab(bool upgrade) {
    _upgradeChosen = upgrade;
    showUpgradeAndTravelCbxState(upgrade);
    if (upgrade) {
        showUpgradeLayer();
    } else {
        showTravelLayer();
        initTravelTime();
    }
}

// The event type is ignored and only the box's name decides: "CheckBox_upgrade" opens feeding, any
// other name opens travel.
void PetUpgradeTravelLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::Node*>(sender);
    if (!box || _closed) return;
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    chooseTab(box->getName() == "CheckBox_upgrade");
}

// Serves real touches and the guide, which passes ENDED without a BEGAN. Apart from "btn_food",
// which follows every phase, only ENDED acts, and a release that gets through ends in
// afterRelease, even for a name not listed here.
void PetUpgradeTravelLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || _closed) return;
    // Several branches can end in close(), which takes the popup off its parent. This reference
    // keeps the members valid until afterRelease has finished.
    engine::RefPtr<PetUpgradeTravelLayer> keep(this);
    const std::string name = button->getName();
    if (name == "btn_food") {
        if (type == TouchEventType::BEGAN) {
            // While the finger rests, each 0.5 s tick feeds 1. The ordinary release adds one more:
            // a hold with two ticks feeds 3 in all, and a quick tap feeds 1.
            schedule([this](float) { petEatFood(1); }, kHoldInterval, kHoldKey);
            return;
        }
        // Runs for every phase after BEGAN, so a slide, a cancel or a release each ends the hold.
        // A guide press arrives with nothing scheduled under the key.
        unschedule(kHoldKey);
        // A finger that slides stops the hold but keeps a level-up's claim on
        // the release, so the release after a level-up feeds nothing.
        if (type == TouchEventType::MOVED) return;
        if (_levelUpPending) {
            _levelUpPending = false;
            return;
        }
        // A cancelled touch stops here: it has ended the hold, but it neither feeds nor locks the
        // button.
        if (type != TouchEventType::ENDED) return;
        petEatFood(1);
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    } else if (type != TouchEventType::ENDED) {
        return;
    } else if (name == "btn_upgrade_top" || name == "btn_travel_top") {
        chooseTab(name == "btn_upgrade_top");
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    } else if (name == "btn_travel") {
        // Travel starts while the popup is still open. close() then runs the close callback, so on
        // this path it comes before the change callback in afterRelease.
        petStartTravel();
        close();
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    } else if (name == "btn_recall") {
        recallPet();
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    } else if (name == "btn_gift") {
        takeGift();
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    } else if (name == "btn_unlock") {
        unlockPet();
    }
    afterRelease(button);
}

void PetUpgradeTravelLayer::afterRelease(engine::ui::Widget* button) {
    // The notification depends on the callback: a popup opened without a change function posts
    // nothing either.
    if (_onChange) {
        engine::NotificationCenter::getInstance()->postNotification(kChangeNotification);
        _onChange();
    }
    // Each button has its own lock, so a second button released meanwhile
    // is freed on time too.
    button->setTouchEnabled(false);
    // The timer owns a reference to the button, so the pointer stays valid for the 0.5 s even if
    // the button leaves the layout meanwhile.
    engine::RefPtr<engine::ui::Widget> held(button);
    scheduleOnce([held](float) { held->setTouchEnabled(true); }, kButtonLock, "lock_btn_" + button->getName());
}

// _closed is set before any outside call, so a close callback that calls close() again returns at
// once. The callback runs while the popup is still attached to its parent, and the local reference
// keeps the object alive past removeFromParent.
void PetUpgradeTravelLayer::close() {
    if (_closed) return;
    _closed = true;
    engine::RefPtr<PetUpgradeTravelLayer> keep(this);
    RXAdsManager::getInstance()->showFullAds();
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
    if (_observing) engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    _observing = false;
    if (_onClose) _onClose(_petId);
    removeFromParent();
}

// Acts out the finished guide step on the player's behalf. Objects that are not a NoviceGuide, and
// steps other than the three below, change nothing.
void PetUpgradeTravelLayer::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    if (!guide || _closed) return;
    engine::RefPtr<PetUpgradeTravelLayer> keep(this);
    switch (guide->getId()) {
        case kGuideUnlock:
            // Looks the buttons up again before _unlockButton is used, since the popup may have
            // opened on the feeding tab.
            findTravelButtons();
            if (_unlockButton) onButtonClick(_unlockButton, TouchEventType::ENDED);
            RXAudioUtil::getInstance()->playEffect(kClickSound, false);
            break;
        case kGuideTravel:
            petStartTravel();
            // If the player closes the popup within this half second, the _closed guard turns a
            // late call into nothing.
            scheduleOnce([this](float) { close(); }, kGuideCloseDelay, "guide_close");
            break;
        case kGuideFeed:
            if (auto* food = findViewByName<engine::ui::Widget>(_rootNode, "btn_food", nullptr))
                onButtonClick(food, TouchEventType::ENDED);
            break;
        default: break;
    }
}
