// PetScene: creation, the bar of pet check boxes, taps on pets, the buttons,
// entering and the guide. The room is in PetRoom.cpp.
#include "Pets/PetScene.h"

#include <cstdio>
#include <cstdlib>

#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Pets/PetTravelCfg.h"
#include "Pets/PetUpgradeTravelLayer.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/actions/Easing.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using petpopup::kClickSound;
using petpopup::showChild;

namespace {

// Builds the house from its layout, then turns taps, timer ticks and notifications into popups and
// redraws. init adds the currency bar, back button and room before the first refresh of the bar
// and the start of the timer. Taps on a pet, its bubble or its box meet in clickPet, and refresh
// redraws room and bar together from the pet manager. Guide steps arrive as notifications, and the
// step's id decides which popup opens or whether the house closes. _observingState and
// _observingGuide record which subscriptions are held, so each is removed only while it exists.
constexpr const char* kBackLayout = "csb/btn_back.csb";
constexpr int kButtonLayerZOrder = 100;
constexpr int kButtonLayerTag = 100;
constexpr int kCurrencyZOrder = 100;
constexpr float kScrollTime = 1.0f;
constexpr int kGuideDogLocked = 36;
constexpr int kGuideDogTravel = 39;
constexpr int kGuideLeave = 41;
constexpr int kGuideFeedAfter = 40;

// The bar's boxes in the order the screen walks them.
struct PetBox {
    int petId;
    const char* name;
};
// The names serve twice: getPetBox looks up the layout node by them, and onCheckBoxClick matches
// the tapped box against them.
constexpr PetBox kBoxes[] = {{703, "dog"}, {701, "cat"}, {702, "rabbit"}, {704, "panda"}};

std::string twoDigits(int64_t n) {
    // The longest 64-bit number takes 20 characters with its sign, plus the terminator, so 24 is
    // enough.
    char text[24];
    // Two digits is the least, not the most: 5 gives "05" and 125 gives "125".
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

}  // namespace

engine::Scene* PetScene::scene(bool pushed, int petToOpen) {
    engine::Scene* scene = ClickEffectScene::create();
    if (PetScene* layer = create(pushed, petToOpen)) scene->addChild(layer);
    return scene;
}

PetScene* PetScene::create(bool pushed, int petToOpen) {
    auto* layer = new PetScene();
    if (!layer->init(pushed, petToOpen)) {
        delete layer;
        return nullptr;
    }
    // The caller must add the layer to a parent or retain it, or the autorelease pool frees it.
    layer->autorelease();
    return layer;
}

PetScene::~PetScene() {
    auto* centre = engine::NotificationCenter::getInstance();
    // Matters for a house that was set up but never left through onExit, since init already
    // subscribes. After onExit both flags are false and nothing is removed twice.
    if (_observingState) centre->removeObserver(this, PetUpgradeTravelLayer::kChangeNotification);
    if (_observingGuide) centre->removeObserver(this, NoviceGuideLayer::kNotification);
}

bool PetScene::init(bool pushed, int petToOpen) {
    // Comes before any subscription or timer, so a failed init leaves nothing to undo when create
    // deletes the object.
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("PetScene: the layout %s cannot be loaded", kLayout);
        return false;
    }
    _pushed = pushed;
    _petToOpen = petToOpen;
    if (_timeline) _timeline->play("in", false);
    // The box starts selected to agree with the "in" clip just played; playBarClip later chooses
    // the clip from this selection.
    if (engine::Node* panel = _rootNode->findByName("CheckBox"))
        if (auto* cbx = dynamic_cast<engine::ui::CheckBox*>(panel->findByName("cbx"))) cbx->setSelected(true);
    _observingState = engine::NotificationCenter::getInstance()->addObserver(
        this, &PetScene::refreshPetStateNoti, PetUpgradeTravelLayer::kChangeNotification);
    initCurrency();
    initUIButtonLayer();
    initScrollView();
    refreshPetUI();
    schedule([this](float dt) { checkPetStateChange(dt); }, kCheckInterval, "checkPetStateChange");
    return true;
}

void PetScene::initCurrency() {
    _currencyLayer = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyLayer) addChild(_currencyLayer, kCurrencyZOrder);
}

void PetScene::initUIButtonLayer() {
    _buttonLayer = UIButtonLayer::create(kBackLayout, false);
    // The house can run without this layer; noviveGuideNofication allows for a null _buttonLayer.
    if (!_buttonLayer) return;
    _buttonLayer->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    addToUILayer(_buttonLayer, kButtonLayerZOrder, kButtonLayerTag);
}

engine::Node* PetScene::getPetBox(int petId) const {
    for (const PetBox& box : kBoxes)
        if (box.petId == petId) return _rootNode ? _rootNode->findByName(box.name) : nullptr;
    return nullptr;
}

void PetScene::refreshPetUI() {
    PetManager* pets = PetManager::getInstance();
    for (const PetBox& entry : kBoxes) {
        engine::Node* box = getPetBox(entry.petId);
        if (!box) continue;
        showChild(box, "pet_light", false);
        showChild(box, "state", false);
        // Each flag below rules out the ones before it, so a box shows exactly one of shade,
        // travel, gift and state. A travelling pet, for instance, has locked and gift false and
        // shows only its countdown.
        const bool locked = !pets->isUnlock(entry.petId);
        const bool travelling = !locked && pets->isPetTraveling(entry.petId);
        const bool gift = !locked && !travelling && pets->travelComebackWithGift(entry.petId);
        showChild(box, "shade", locked);
        showChild(box, "travel", travelling);
        showChild(box, "gift", gift);
        showChild(box, "state", !locked && !travelling && !gift);
        if (travelling) refreshPetTravelTime(entry.petId);
    }
}

void PetScene::refreshPetTravelTime(int petId) {
    engine::Node* box = getPetBox(petId);
    engine::Node* travel = box ? box->findByName("travel") : nullptr;
    auto* text = dynamic_cast<engine::ui::Text*>(travel ? travel->findByName("txt") : nullptr);
    if (!text) return;
    const int64_t seconds = PetManager::getInstance()->getPetComeBackNeedTime(petId);
    // Minutes are not split into hours: 125 seconds reads "02:05" and 3600 reads "60:00".
    text->setString(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void PetScene::refresh() {
    refreshPetsState();
    refreshPetUI();
}

// The sender is unused, which is why the timer check and the reward popup can pass nullptr.
void PetScene::refreshPetStateNoti(engine::Ref*) { refresh(); }

void PetScene::checkPetStateChange(float) {
    PetManager* pets = PetManager::getInstance();
    std::vector<int> unlocked;
    pets->getAllUnlockPet(unlocked);
    for (int petId : unlocked) {
        if (!pets->isPetStartTravel(petId)) continue;
        // Only a finished journey needs the full refresh, which rebuilds bubbles; while the pet is
        // away, just the countdown text is rewritten each second.
        if (pets->isPetEndTravel(petId)) {
            refreshPetStateNoti(nullptr);
        } else {
            refreshPetTravelTime(petId);
        }
    }
}

void PetScene::collectGift(int petId) {
    PetManager* pets = PetManager::getInstance();
    // Marked collected and granted in one commit: the reward popup grants as it shows.
    engine::UserDefault::Batch batch;
    const PetTravelGift gift = pets->takeTravelGift(petId);
    CongratulationLayer* popup = CongratulationLayer::showInNode(this, {}, gift.diamond, gift.gold, gift.coin, 0, 0,
                                                                 0, 0, [this] { refreshPetStateNoti(nullptr); });
    // The popup may be null, so the video bonus is set only when there is one to carry it.
    if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_DIAMOND, kVideoBonusDiamonds);
}

void PetScene::openPopup(int petId, bool upgradeTab, bool guideAfter) {
    PetUpgradeTravelLayer::showInNode(
        this, kPopupZOrder, petId, upgradeTab, [this] { refresh(); },
        [this, guideAfter](int) {
            refresh();
            if (!guideAfter) return;
            // The first guide step drops this subscription before it opens the popup. It must be
            // back before the steps below are shown, or the notification of the leave step would
            // not reach this house.
            if (!_observingGuide)
                _observingGuide = engine::NotificationCenter::getInstance()->addObserver(
                    this, &PetScene::noviveGuideNofication, NoviceGuideLayer::kNotification);
            NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{kGuideFeedAfter, kGuideLeave});
        });
}

void PetScene::clickPet(int petId) {
    // Holds the house through the popup work, so the refresh at the end still has a live object if
    // other owners let go of it meanwhile.
    engine::RefPtr<PetScene> keep(this);
    if (PetManager::getInstance()->travelComebackWithGift(petId)) {
        collectGift(petId);
    } else {
        // Found by name, so a tap on a second pet replaces the open popup and the two do not lie
        // on top of each other.
        if (engine::Node* open = getChildByName(PetUpgradeTravelLayer::kName)) open->removeFromParent();
        PetUpgradeTravelLayer::showInNode(
            this, kPopupZOrder, petId, false, [this] { refresh(); }, [this](int) { refresh(); });
    }
    refresh();
}

void PetScene::leave() {
    if (_pushed) {
        SceneManager::getInstance()->popScene();
    } else {
        SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
    }
}

void PetScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    if (name == "btn_back") {
        leave();
    } else if (name.find("btn_state") != std::string::npos) {
        const size_t underscore = name.rfind('_');
        // For "btn_state_703" the last underscore stands before the id, and the three characters
        // after it give 703. Pet ids must therefore keep three digits.
        const int petId = std::atoi(name.substr(underscore + 1, 3).c_str());
        clickPet(petId);
    }
    // Plays for every finished tap that reaches this method, whatever the button's name.
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void PetScene::playBarClip(engine::ui::CheckBox* box) {
    if (!_timeline) return;
    // Touch stays off while the clip runs, so a second tap cannot start the opposite clip halfway;
    // the last-frame callback turns it on again.
    box->setTouchEnabled(false);
    engine::RefPtr<engine::ui::CheckBox> held(box);
    _timeline->setLastFrameCallFunc([this, held] {
        _timeline->clearLastFrameCallFunc();
        held->setTouchEnabled(true);
    });
    // The box's selection has already changed when this runs, so selected means the bar slides in.
    _timeline->play(box->isSelected() ? "in" : "out", false);
}

void PetScene::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    // The house is still used after clickPet returns, for the light and the sound, so it is held
    // for the whole method.
    engine::RefPtr<PetScene> keep(this);
    if (box->getName() == "cbx") {
        playBarClip(box);
        refreshPetUI();
    } else {
        for (const PetBox& entry : kBoxes) {
            if (box->getName() != entry.name) continue;
            // Clears the marks of all four boxes, not just the tapped one, so no earlier light
            // remains. The refresh inside clickPet then sets the state marks anew.
            for (const PetBox& other : kBoxes) {
                showChild(getPetBox(other.petId), "state", false);
                showChild(getPetBox(other.petId), "pet_light", false);
            }
            clickPet(entry.petId);
            // Must follow clickPet, whose refresh switches every pet_light off.
            showChild(box, "pet_light", true);
        }
    }
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void PetScene::onEnter() {
    StudioLayer::onEnter();
    // onExit drops the guide subscription, so it is taken up again on each entry; the flag
    // prevents a second one if it is still held.
    if (!_observingGuide)
        _observingGuide = engine::NotificationCenter::getInstance()->addObserver(
            this, &PetScene::noviveGuideNofication, NoviceGuideLayer::kNotification);
}

void PetScene::onExit() {
    auto* centre = engine::NotificationCenter::getInstance();
    if (_observingState) centre->removeObserver(this, PetUpgradeTravelLayer::kChangeNotification);
    if (_observingGuide) centre->removeObserver(this, NoviceGuideLayer::kNotification);
    // Cleared so that the destructor does not remove the same observers again.
    _observingState = _observingGuide = false;
    StudioLayer::onExit();
}

void PetScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_room) _room->scrollToBottom(kScrollTime, true);
    // A pushed house opens its requested popup, if any, and returns before the guide, which
    // belongs to a house entered from the hub.
    if (_pushed) {
        if (_petToOpen != 0) openPopup(_petToOpen, true, false);
        return;
    }
    // A locked dog comes first, as the travel guide needs a dog that is already unlocked. With the
    // dog unlocked and that guide finished, nothing is shown.
    if (!PetManager::getInstance()->isUnlock(PET_DOG)) {
        NoviceGuideLayer::showNoviceGuide(this, kGuideDogLocked);
    } else if (!NoviceGuideManager::getInstance()->getFinishGuide(kGuideDogTravel)) {
        NoviceGuideLayer::showNoviceGuide(this, PetUpgradeTravelLayer::kGuideHouse);
    }
}

void PetScene::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    // A notification that carries anything but a NoviceGuide is ignored.
    if (!guide) return;
    const int id = guide->getId();
    if (id == kGuideDogLocked) {
        // From here until the popup's callback in openPopup subscribes again, guide steps do not
        // reach this method.
        if (_observingGuide)
            engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
        _observingGuide = false;
        openPopup(PET_DOG, false, true);
    } else if (id == PetUpgradeTravelLayer::kGuideHouse) {
        // The subscription is kept in this case, so openPopup's callback finds the flag set and
        // does not add another.
        openPopup(PET_DOG, false, true);
    } else if (id == kGuideLeave) {
        engine::Node* back = _buttonLayer ? _buttonLayer->findByName("btn_back") : nullptr;
        // Going through the button handler gives the same exit and click sound as a real tap;
        // without the button the house still closes.
        if (back) onButtonClick(back, TouchEventType::ENDED);
        else leave();
    }
}
