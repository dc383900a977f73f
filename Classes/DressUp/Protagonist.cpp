/*
 * Draws the character by swapping pictures on skeleton slots and setting their alpha, and in
 * dressing mode keeps RoleClothingManager's record in step with what is drawn. Dressing goes
 * through dressUp, which asks ModelSlots for the rules, hides what clashes, fills a bare partner
 * with its default and then draws the item from the record. That record is a singleton shared with
 * other models and screens, and modes other than dressing read it without writing it. The drawing
 * helpers do nothing without a skeleton.
 */
#include "DressUp/Protagonist.h"

#include <cstdlib>

#include "DressUp/ModelSlots.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleConfig.h"
#include "DressUp/RoleManager.h"
#include "Items/PropManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/SpineUtils.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

constexpr int kProtagonistId = 1;
constexpr float kGreyChannel = 0.65f;
constexpr char kShadowSlot[] = "shadow";

std::string slotName(const char* part, int n) { return engine::formatString("%s_%d", part, n); }

std::string picturePath(const char* part, int number, int n) {
    return engine::formatString("dress/props/%s/%d_%d.png", part, number, n);
}

// Leaves alpha alone: alpha decides whether a slot is seen, so tinting cannot bring a hidden slot
// back.
void setRgb(engine::skeleton::Slot* slot, float value) {
    engine::Color4F& color = slot->getColor();
    color.r = color.g = color.b = value;
}

// Hair, makeup and shoes are never bare: taking one off brings its default back.
bool hasDefaultLook(SORT kind) { return kind == SORT_HAIR || kind == SORT_MAKEUP || kind == SORT_SHOES; }

}  // namespace

// The two unnamed flags are ignored. The model is returned autoreleased, so the caller must add it
// to a parent or retain it. Null when init fails.
Protagonist* Protagonist::create(SHOW_MODE mode, bool, bool) {
    auto* model = new Protagonist();
    if (model->init(mode)) {
        model->autorelease();
        return model;
    }
    delete model;
    return nullptr;
}

Protagonist::Protagonist() = default;

Protagonist::~Protagonist() {
    if (_skeleton) SpineUtils::clearDisplayTexs(_skeleton);
}

bool Protagonist::init(SHOW_MODE mode) {
    if (!Node::init()) return false;
    _showMode = mode;
    _roleCfg = RoleManager::getInstance()->getRoleConfig(kProtagonistId);
    // A missing character is logged but does not fail init, so callers still get a model, one that
    // draws nothing.
    if (!_roleCfg) engine::log("Protagonist: no character %d; the model has no skeleton", kProtagonistId);
    else if (buildSkeleton(_roleCfg)) _skeleton->setPosition(engine::Vec2(tessoFramework::SCREEN_SIZE.width / 2, 0));
    // Must come before resetDress, which reads the slot lists through _slots. _showMode must be
    // set by then too, since it decides whether the record is cleared.
    _slots = std::make_unique<ModelSlots>();
    // A new model never inherits an earlier outfit in mode 1; callers dress it afterwards.
    resetDress();
    return true;
}

void Protagonist::dressUp(int propId, bool grey) {
    // An id without a config is ignored, and neither the record nor the picture changes.
    if (const Prop* prop = PropManager::getInstance()->getPropConfig(propId)) dressUp(prop, grey);
}

void Protagonist::dressUp(const Prop* prop, bool grey) {
    if (!prop) return;
    const SORT kind = prop->getSort();
    const char* part = PropManager::getPropNameBySort(kind);
    if (!part) return;
    RoleClothingManager* record = RoleClothingManager::getInstance();
    const bool dressing = _showMode == SHOW_MODE_DRESSING;

    // 1. The worn item again: off.
    if (dressing && record->getClothingPropId(kind) == prop->getId()) {
        record->eraseClothing(kind);
        if (hasDefaultLook(kind)) {
            showKindSlots(part, 0, false, false);
        } else {
            hideKindSlots(part);
            // Restores the kind's own default: a top brings back the default top. For kinds such
            // as bags both flags are false and nothing is drawn.
            wearDefaultCloth(kind == SORT_TOP, kind == SORT_BOTTOMS);
            // Putting the dress on hid both top and bottoms, so both defaults must return or the
            // model would be left bare.
            if (kind == SORT_DRESS) wearDefaultCloth(true, true);
        }
        return;
    }

    // 2. Clashing kinds off the record; their slots hidden in every mode.
    if (dressing) {
        const std::vector<int> clashing = _slots->getCollisionType(kind);
        for (int other : clashing) record->eraseClothing(static_cast<SORT>(other));
    }
    // Hidden before any default is drawn: a dress hides the top and bottoms slots, and a later top
    // hides the dress slots before default bottoms appear.
    const std::vector<std::string> hidden = _slots->collisionSlots(kind);
    hideSlots(hidden);

    // 3. A top alone gets the default bottoms, bottoms alone the default top.
    if (!_slots->getRelySlots(kind).empty()) {
        const int partner = _slots->getRelyType(kind);
        // The clashing kinds are already off the record, so after a dress is replaced by a top the
        // partner reads 0 and default bottoms are drawn. The flags are crossed on purpose: they
        // name the partner, not the kind put on.
        if (record->getClothingPropId(static_cast<SORT>(partner)) == 0)
            wearDefaultCloth(kind == SORT_BOTTOMS, kind == SORT_TOP);
    }

    // 4. and 5. Recorded, then drawn with the number the record holds.
    if (dressing) record->holdClothing(kind, prop->getId());
    // The last two digits of the id pick the pictures: an id ending in 07 gives 7, so its first
    // slot uses "7_1.png". Outside dressing mode nothing was recorded above, so the drawing
    // follows what the record already holds for this kind, not the prop passed in.
    showKindSlots(part, record->getClothingPropId(kind) % 100, true, grey);
}

// Hiding comes first because the default slots are in the hide list too; the other way round would
// blank the defaults. Hair and makeup are not in that list and are simply redrawn with number 0.
void Protagonist::resetDress() {
    hideSlots(_slots->getHideSlots());
    wearDefaultCloth(true, true);
    wearDefaultHairs();
    wearDefaultMakeup();
    wearDefaultShoes();
    if (_showMode == SHOW_MODE_DRESSING) RoleClothingManager::getInstance()->clearAllData();
}

// Only shows the default slots and hides nothing, so callers must first hide pieces of the same
// kind, such as bottoms_3, that the default does not use.
void Protagonist::wearDefaultCloth(bool top, bool bottoms) {
    if (bottoms) {
        // Copied because the next getRelyOffSlots call refills the same buffer.
        const std::vector<std::string> slots = _slots->getRelyOffSlots(SORT_BOTTOMS);
        showDefaultSlots(slots, "bottoms");
    }
    if (top) {
        const std::vector<std::string> slots = _slots->getRelyOffSlots(SORT_TOP);
        showDefaultSlots(slots, "top");
    }
}

void Protagonist::wearDefaultHairs() { showKindSlots("hair", 0, false, false); }

void Protagonist::wearDefaultMakeup() { showKindSlots("makeup", 0, false, false); }

void Protagonist::wearDefaultShoes() { showKindSlots("shoes", 0, false, false); }

void Protagonist::dressUpSavedDIY(const std::vector<const Prop*>& props) {
    // From the default look, so nothing of the previous outfit stays drawn
    // while the record no longer holds it.
    resetDress();
    // Starting from a cleared record keeps the toggle in dressUp from taking off an item that was
    // already worn. An item listed twice would still go on and off again in dressing mode. When
    // kinds clash, the later one stays; null entries are skipped.
    for (const Prop* prop : props) dressUp(prop, false);
}

void Protagonist::setFlipX() {
    if (_skeleton) _skeleton->setFlipX(true);
}

void Protagonist::protagonistPlayAnimation(std::string name) { playAnimation(name); }

void Protagonist::protagonistPlayMixAni(std::string a, std::string b, std::string c) { playMixAnimation(a, b, c); }

void Protagonist::protagonistClearTracks() { clearAniTracks(); }

void Protagonist::changeModelShadow(std::string picture) {
    if (_skeleton && _skeleton->findSlot(kShadowSlot)) SpineUtils::changeDisplay(_skeleton, kShadowSlot, picture);
}

void Protagonist::setPositive(bool positive) {
    if (!_skeleton) return;
    // Colours every slot, hidden ones included. An item put on later through dressUp sets its own
    // tint again, while the default looks keep the one set here.
    for (engine::skeleton::Slot& slot : _skeleton->getSkeleton()->getSlots())
        setRgb(&slot, positive ? 1.0f : kGreyChannel);
}

void Protagonist::saveDressData() {}

void Protagonist::showKindSlots(const char* part, int number, bool tint, bool grey) {
    if (!_skeleton) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Walks part_1, part_2 and so on until the skeleton has no such slot, so slots must be
    // numbered without gaps; any after a gap would never be reached.
    for (int n = 1;; ++n) {
        const std::string name = slotName(part, n);
        engine::skeleton::Slot* slot = _skeleton->findSlot(name);
        if (!slot) break;
        const std::string path = picturePath(part, number, n);
        // Kinds have more slots than most items have pictures: a missing one is expected, not logged.
        engine::Texture2D* texture =
            files->isFileExist(path) ? engine::TextureCache::getInstance()->addImage(path) : nullptr;
        if (!texture) {
            // Also clears leftovers: if the last item filled four slots and this one has two
            // pictures, slots 3 and 4 are hidden.
            slot->getColor().a = 0;
            continue;
        }
        slot->getColor().a = 1;
        SpineUtils::changeDisplay(_skeleton, name, texture);
        // The default looks pass tint as false and keep the slot's present colour.
        if (tint) setRgb(slot, grey ? kGreyChannel : 1.0f);
    }
}

// Finds the slots by counting in the skeleton, not from the ModelSlots tables, so it also works
// for kinds that have no table.
void Protagonist::hideKindSlots(const char* part) {
    if (!_skeleton) return;
    for (int n = 1;; ++n) {
        engine::skeleton::Slot* slot = _skeleton->findSlot(slotName(part, n));
        if (!slot) break;
        slot->getColor().a = 0;
    }
}

void Protagonist::hideSlots(const std::vector<std::string>& names) {
    if (!_skeleton) return;
    for (const std::string& name : names)
        if (engine::skeleton::Slot* slot = _skeleton->findSlot(name)) slot->getColor().a = 0;
}

void Protagonist::showDefaultSlots(const std::vector<std::string>& names, const char* part) {
    if (!_skeleton) return;
    for (const std::string& name : names) {
        engine::skeleton::Slot* slot = _skeleton->findSlot(name);
        if (!slot) continue;
        slot->getColor().a = 1;
        // The picture number comes from the slot name because default slots can skip numbers:
        // "bottoms_4" gives 4 and "dress/props/bottoms/0_4.png", although it is third in its list.
        const int n = std::atoi(name.substr(name.rfind('_') + 1).c_str());
        SpineUtils::changeDisplay(_skeleton, name, picturePath(part, 0, n));
    }
}
