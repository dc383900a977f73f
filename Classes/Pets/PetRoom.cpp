// PetScene: the room. A vertically scrolling room with its furniture, the
// door and the four pets as skeletons; each pet carries a state bubble and an
// invisible touch area, and its look follows its state in the pet manager.
#include <vector>

#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Pets/PetScene.h"
#include "Pets/PetUnlockCfg.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Log.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using Skeleton = PetScene::Skeleton;
using petpopup::showChild;

namespace {

// Fills a scroll view's inner container with the door, furniture and pets, then keeps the pets in
// step with their state. initScrollView builds the container before initBg and initPets add to it.
// refreshPetsState does the main work: it replaces each bubble and picks one look out of locked,
// travelling, back with a gift, or at home. The cat's runs come from a timer, and the walk out is
// an action sequence guarded by _walkingOut and _walkingPet, which outlive the call that set them.
// Taps on the touch areas and bubble buttons end in clickPet.
constexpr float kRoomWidth = 708;
constexpr float kRoomHeight = 1458;
constexpr float kDragFactor = 0.6f;
constexpr float kOutOfBoundaryFactor = 0.1f;
constexpr const char* kImages = "pet/pet_beijing/images/";
constexpr const char* kCatRunKey = "updateCatAction";
// Shorter than the 5-second kCatRunInterval, so a run ends about 2 seconds before the next one
// starts.
constexpr float kCatRunTime = 3.0f;
// This and kCatRightX lie outside the room's 0 to 708 width, so the cat runs past the edge before
// it turns back.
constexpr float kCatLeftX = -100;
constexpr float kCatRightX = 850;
constexpr int kWalkTrack = 1;
constexpr float kWalkStepTime = 2.0f;
// Equal to the door's z-order and below the background picture's 20, so from the middle of the
// walk the pet is drawn before that picture.
constexpr int kBehindDoorZOrder = 10;

// The z-orders share one scale with those in kPets, since both go into the same container: the dog
// at 40 is drawn over the stool at 35 and under the stools at 100.
struct Furniture {
    const char* picture;
    int zOrder;
    engine::Vec2 position;
};
constexpr Furniture kFurniture[] = {
    {"table_2.png", 90, {316, 320}}, {"stool_1.png", 100, {140, 179}}, {"stool_1.png", 100, {291, 126}},
    {"stool_1.png", 35, {539, 200}}, {"lamp.png", 30, {75, 621}},       {"railing.png", 65, {384, 931}},
    {"sofa_1.png", 50, {186, 1145}}, {"sofa_2.png", 30, {293, 1170}},   {"table_1.png", 50, {80, 1169}},
    {"light.png", 55, {410, 1185}},
};

// A pet's place in the room.
struct PetLook {
    int petId;
    const char* word;  // also the skeleton's folder and file name
    int zOrder;
    engine::Vec2 home;
    const char* homeAnimation;
    // Used by playPetAnimation; giftTrack is a different track for each pet, and refreshPetsState
    // clears the tracks before it plays there.
    int homeTrack;
    int giftTrack;
    engine::Size touchSize;
    // About half the touch width to the left, because the area is anchored at its lower left
    // corner: a width of 240 gives -120, which centres the area on the skeleton's origin.
    engine::Vec2 touchOffset;
    engine::Vec2 bubbleOffset;
};
// In the order the pets are created.
constexpr PetLook kPets[] = {
    {704, "panda", 40, {330, 1150}, "sleep", 3, 4, {240, 120}, {-120, 0}, {-30, 160}},
    {703, "dog", 40, {100, 280}, "idle", 2, 1, {150, 250}, {-75, 0}, {0, 260}},
    {702, "rabbit", 40, {540, 220}, "eat", 4, 3, {165, 250}, {-83, 0}, {0, 250}},
    {701, "cat", 60, {500, 1000}, "idle", 1, 2, {135, 200}, {-67, 0}, {0, 230}},
};

// Points into the constant table, so the result stays valid. Callers here use it unchecked because
// they ask only for the four ids in kPets.
const PetLook* lookOf(int petId) {
    for (const PetLook& look : kPets)
        if (look.petId == petId) return &look;
    return nullptr;
}

}  // namespace

// Also null for a pet whose skeleton failed to load, so callers must test the result even for a
// known id.
Skeleton* PetScene::getPet(int petId) const {
    switch (petId) {
        case 701: return _cat;
        case 702: return _rabbit;
        case 703: return _dog;
        case 704: return _panda;
        default: return nullptr;
    }
}

int PetScene::petOf(Skeleton* pet) const {
    // The test on pet keeps a null argument from matching a pet that was never loaded.
    for (const PetLook& look : kPets)
        if (pet && getPet(look.petId) == pet) return look.petId;
    return 0;
}

void PetScene::initScrollView() {
    _room = engine::ui::ScrollView::create();
    _room->setContentSize(tessoFramework::SCREEN_SIZE);
    _room->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _room->setInnerContainerSize(engine::Size(kRoomWidth, kRoomHeight));
    _room->setScrollBarEnabled(false);
    _room->setBounceEnabled(true);
    _room->setAnchorPoint(engine::Vec2(0, 0));
    _room->setPosition(engine::Vec2(0, 0));
    _room->setDragFactor(kDragFactor);
    _room->setOutOfBoundaryFactor(kOutOfBoundaryFactor, kOutOfBoundaryFactor);
    // Below the layout, which sits in the UI layer.
    addChild(_room, -1);
    const std::string images = kImages;
    if (engine::Sprite* bg = engine::Sprite::create(images + "bg.png")) {
        bg->setAnchorPoint(engine::Vec2(0, 0));
        bg->setPosition(engine::Vec2(0, -80));
        _room->getInnerContainer()->addChild(bg, 20);
    }
    _room->jumpToPercentBothDirection(engine::Vec2(50, 100));
    initBg();
    initPets();
}

void PetScene::initBg() {
    engine::Node* content = _room->getInnerContainer();
    _door = Skeleton::createWithFile("pet/pet_beijing/pet_door.json", "pet/pet_beijing/pet_door.atlas", 1.0f);
    // The room works without a door; walkToTravel tests _door again before each use.
    if (_door) {
        _door->setPosition(engine::Vec2(0, -1));
        content->addChild(_door, 10);
    }
    const std::string images = kImages;
    for (const Furniture& item : kFurniture) {
        engine::Sprite* picture = engine::Sprite::create(images + item.picture);
        // A picture that cannot be loaded leaves a gap and the rest of the furniture is still
        // placed.
        if (!picture) continue;
        picture->setPosition(item.position);
        content->addChild(picture, item.zOrder);
    }
}

void PetScene::initPets() {
    engine::Node* content = _room->getInnerContainer();
    PetManager* pets = PetManager::getInstance();
    for (const PetLook& look : kPets) {
        const std::string word = look.word;
        Skeleton* pet = Skeleton::createWithFile("pet/" + word + "/" + word + ".json",
                                                 "pet/" + word + "/" + word + ".atlas", 1.0f);
        if (!pet) {
            engine::log("PetScene: no skeleton for the %s", look.word);
            continue;
        }
        // The member must be set before playPetAnimation below, which finds the skeleton through
        // getPet.
        switch (look.petId) {
            case 701: _cat = pet; break;
            case 702: _rabbit = pet; break;
            case 703: _dog = pet; break;
            default: _panda = pet; break;
        }
        content->addChild(pet, look.zOrder);
        pet->setPosition(look.home);
        playPetAnimation(word, look.homeAnimation);
        // A pet already away starts hidden. refreshPetsState walks out only a visible pet, so
        // opening the house does not replay a departure that happened earlier.
        pet->setVisible(!pets->isPetTraveling(look.petId));
    }
    refreshPetsState();
    // The refresh just above may already have given a returned pet its touch area; the tag test in
    // addListenToAllPets keeps this call from adding a second.
    addListenToAllPets();
}

void PetScene::addListenToAllPets() {
    for (int petId : {701, 702, 703, 704}) {
        Skeleton* pet = getPet(petId);
        const PetLook* look = lookOf(petId);
        // The area's tag is the pet's id, so finding a child with that tag means the area is
        // there. This lets the method be called again to restore an area that walkToTravel
        // removed.
        if (!pet || pet->getChildByTag(petId)) continue;
        auto* area = engine::LayerColor::create(engine::Color4B(100, 100, 100, 0), look->touchSize.width,
                                                look->touchSize.height);
        area->setAnchorPoint(engine::Vec2(0, 0));
        area->setPosition(look->touchOffset);
        // petLayerClick reads the pet's id back from this tag.
        area->setTag(petId);
        // The guide's steps point at the dog by this name.
        area->setName("pet_" + std::to_string(petId));
        GXHelper::getInstance()->addNodeEvent(
            area, [this](GXHelper::_EventParams params) { petLayerClick(params); }, true);
        pet->addChild(area);
    }
}

void PetScene::refreshPetsState() {
    PetManager* pets = PetManager::getInstance();
    for (int petId : {703, 701, 702, 704}) {
        engine::Node* bubble = GXHelper::getInstance()->loadCSB(kBubbleLayout, "");
        engine::ActionTimeline* clips =
            bubble ? GXHelper::getInstance()->getActionTimeLine(kBubbleLayout, bubble) : nullptr;
        Skeleton* pet = getPet(petId);
        if (!pet) return;
        // Taken away before the test on the new bubble, so a layout that fails to load leaves no
        // outdated bubble behind, and repeated refreshes do not stack them.
        if (engine::Node* old = pet->getChildByName(kBubbleName)) old->removeFromParent();
        if (!bubble) continue;
        const PetLook* look = lookOf(petId);
        bubble->setName(kBubbleName);
        pet->addChild(bubble);
        bubble->setPosition(look->bubbleOffset);
        if (auto* button = dynamic_cast<engine::ui::Button*>(bubble->findByName("btn_state"))) {
            // The id travels in the name: onButtonClick takes 703 from "btn_state_703".
            button->setName("btn_state_" + std::to_string(petId));
            button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) {
                onButtonClick(sender, type);
            });
        }
        // All three marks start hidden, and the branches below turn on the one they need. The
        // order of the branches matters: a locked pet is never asked about travel, and a gift is
        // looked for only once the pet is not travelling.
        showChild(bubble, "lock", false);
        showChild(bubble, "gift", false);
        showChild(bubble, "pet_chat", false);
        if (!pets->isUnlock(petId)) {
            showChild(bubble, "lock", true);
        } else if (pets->isPetTraveling(petId)) {
            showChild(bubble, "Sprite_1", false);
            // Still visible means the pet was in the room until now, so it gets the walk to the
            // door. During that walk later refreshes come here too, and walkToTravel ignores them
            // for the same pet.
            if (pet->isVisible()) walkToTravel(pet);
            else pet->setVisible(false);
        } else if (pets->travelComebackWithGift(petId)) {
            showChild(bubble, "gift", true);
            if (clips) clips->play("gift", true);
            // These steps undo what walkToTravel left behind: hidden, moved to the door, shrunk to
            // half size, without a touch area and with the walk still set on its track.
            pet->setVisible(true);
            pet->setPosition(look->home);
            pet->setScale(1);
            addListenToAllPets();
            // Without this the looping walk would stay on its own track beside the idle animation.
            pet->clearTracks();
            pet->setToSetupPose();
            pet->setAnimation(look->giftTrack, "idle", true);
        } else {
            showChild(bubble, "pet_chat", true);
            std::vector<std::string> lines;
            if (PetUnlockCfg* cfg = pets->getPetUnlockData(petId)) lines = cfg->getPetRestSpeak();
            engine::Node* chat = bubble->findByName("pet_chat");
            auto* text = dynamic_cast<engine::ui::Text*>(chat ? chat->findByName("txt") : nullptr);
            if (text) {
                const int n = static_cast<int>(lines.size());
                // Three lines give an index from 0 to 2. With no lines the text is emptied, as
                // there is no element to index.
                text->setString(n > 0 ? lines[GXHelper::getInstance()->randomI(0, n - 1)] : "");
            }
            if (petId == 701) playCatRandomAction();
        }
    }
}

void PetScene::playPetAnimation(const std::string& word, const std::string& animation) {
    for (const PetLook& look : kPets) {
        if (word != look.word) continue;
        // Plays on the pet's home track and repeats. A word not in kPets, or a pet without a
        // skeleton, does nothing.
        if (Skeleton* pet = getPet(look.petId)) pet->setAnimation(look.homeTrack, animation, true);
    }
}

void PetScene::playCatRandomAction() {
    PetManager* pets = PetManager::getInstance();
    if (pets->isUnlock(701) && !pets->isPetTraveling(701) && !pets->travelComebackWithGift(701)) {
        // Refreshes come here often; leaving a running timer alone keeps them from disturbing the
        // 5-second rhythm.
        if (!isScheduled(kCatRunKey))
            schedule([this](float dt) { updateCatAction(dt); }, kCatRunInterval, kCatRunKey);
        return;
    }
    unschedule(kCatRunKey);
    if (_cat) _cat->setPosition(lookOf(701)->home);
}

void PetScene::updateCatAction(float) {
    if (!_cat) return;
    const float y = _cat->getPositionY();
    _cat->clearTracks();
    _cat->setToSetupPose();
    // The flag holds the direction of the coming run and is turned over for the next. It starts
    // true, so the first run goes to x -100 unflipped and the second to 850 flipped.
    const bool left = _catToLeft;
    _catToLeft = !left;
    _cat->setFlipX(!left);
    _cat->setAnimation(kWalkTrack, "run", false);
    // Only x changes; the height is the one the cat has now.
    _cat->runAction(engine::MoveTo::create(kCatRunTime, engine::Vec2(left ? kCatLeftX : kCatRightX, y)));
}

void PetScene::walkToTravel(Skeleton* pet) {
    if (!pet) return;
    if (_walkingOut) {
        // The walking pet's own repeated requests change nothing; another
        // pet leaves at once, as a pet already away when the house opens,
        // so it cannot be tapped.
        if (pet == _walkingPet) return;
        // A cat that leaves without walking must also lose its timer and any run under way, or it
        // would keep moving while hidden.
        if (pet == _cat) {
            unschedule(kCatRunKey);
            _cat->stopAllActions();
            _cat->setFlipX(false);
        }
        pet->setVisible(false);
        return;
    }
    if (pet == _cat) {
        // Set together with the unflipped picture, so the first run after the journey goes left
        // and faces that way.
        _catToLeft = true;
        unschedule(kCatRunKey);
        _cat->setFlipX(false);
        _cat->stopAllActions();
    }
    // Set before the actions start, so a refresh during the walk takes the branch above and does
    // not begin a second walk. The end of the sequence clears it.
    _walkingOut = true;
    _walkingPet = pet;
    // Removes the bubble and the touch area, so the walking pet cannot be tapped. The gift branch
    // of refreshPetsState brings the area back.
    pet->removeAllChildren();
    if (_door) _door->setAnimation(kDoorTrack, "open", false);
    pet->clearTracks();
    pet->setToSetupPose();
    pet->setAnimation(kWalkTrack, "walk", true);
    // Read before the sequence lowers it to 10, so the last step can restore it; the panda, for
    // example, gets 40 back.
    const int zOrder = pet->getLocalZOrder();
    pet->setVisible(true);
    // The pet jumps to the start point, then takes two steps of 2 seconds each, 4 in all. Moving
    // and shrinking run side by side, to 0.75 and then 0.5, so it seems to go into the distance.
    pet->runAction(engine::Sequence::create(
        engine::Place::create(engine::Vec2(300, 480)),
        engine::Spawn::create(engine::MoveTo::create(kWalkStepTime, engine::Vec2(200, 530)),
                              engine::ScaleTo::create(kWalkStepTime, 0.75f)),
        engine::CallFuncN::create([](engine::Node* node) { node->setLocalZOrder(kBehindDoorZOrder); }),
        engine::Spawn::create(engine::MoveTo::create(kWalkStepTime, engine::Vec2(100, 580)),
                              engine::ScaleTo::create(kWalkStepTime, 0.5f)),
        engine::CallFuncN::create([this, zOrder](engine::Node* node) {
            // Once hidden, the pet stays so through further refreshes while it travels, because
            // only a visible pet is sent to walkToTravel.
            node->setVisible(false);
            if (_door) {
                _door->setToSetupPose();
                _door->setAnimation(kDoorTrack, "close", false);
            }
            // From here another visible pet may take the walk.
            _walkingOut = false;
            _walkingPet = nullptr;
            node->setLocalZOrder(zOrder);
        })));
}

void PetScene::petLayerClick(const GXHelper::_EventParams& params) {
    auto* area = params.getRef<engine::Node*>();
    // A finger that slides off the pet before lifting does not count as a tap.
    if (!area || !params.isTouchEndedInSide()) return;
    clickPet(area->getTag());
    RXAudioUtil::getInstance()->playEffect(petpopup::kClickSound, false);
}
