// DressUpLayer: trying props and suits on with the clash check, the idle
// animation that follows, and the callbacks that put the outfit back after
// another screen has used the worn record.
#include <algorithm>

#include "DressUp/DressUpLayer.h"
#include "DressUp/Protagonist.h"
#include "Items/ItemView.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {
bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const char* kindName(SORT kind) {
    const char* name = PropManager::getSortNameDesc(kind);
    return name ? name : "";
}

// A dress or a bag keeps the model in its first idle pose.
bool wearsDressOrBag() {
    RoleClothingManager* record = RoleClothingManager::getInstance();
    return record->getClothingPropId(SORT_DRESS) != 0 || record->getClothingPropId(SORT_BAG) != 0;
}
}  // namespace

void DressUpLayer::modelDressUp(int propId) {
    const ClothingRecord worn = RoleClothingManager::getInstance()->getClothingData();
    PropManager* props = PropManager::getInstance();
    _dressClashed = false;
    Prop* tried = props->getDecorationProp(propId);
    if (!tried || !_model) {
        // Saved outfits, history and guide steps may name an id the table no longer has.
        engine::log("DressUpLayer: item %d is not in the clothes table (or there is no model); not worn", propId);
        _dressClashed = true;
        return;
    }
    const SORT kind = tried->getSort();
    for (const auto& entry : worn) {
        const Prop* wornProp = props->getDecorationProp(entry.second);
        if (!wornProp) continue;
        // Only the worn item's lists count; the tried item's own lists never refuse.
        if (!holds(wornProp->getCollisionSorts(), kind) && !holds(wornProp->getCollisionIds(), propId)) continue;
        if (!GXHelper::getInstance()->isShowingTextTip())
            showTip(engine::formatString(kClashTip, kindName(kind), kindName(entry.first)));
        _dressClashed = true;
        return;
    }
    _model->dressUp(propId, false);
    if (wearsDressOrBag()) {
        // Mixing into the first pose from the second would jump; start it clean.
        if (_idleAnimationName == "idle_2") _model->clearAniTracks();
        _model->protagonistPlayMixAni("idle_1", "idle_1", "idle_1");
        return;
    }
    _idleAnimationName = engine::formatString("idle_%d", GXHelper::getInstance()->randomI(1, 2));
    _model->protagonistPlayMixAni("idle_1", _idleAnimationName, "idle_1");
}

void DressUpLayer::onItemClick(ItemView* view, int cell) {
    if (!_propList.empty()) {
        if (cell >= 1 && static_cast<size_t>(cell) <= _propList.size()) {
            aboutModelDressup(cell, _propList.at(static_cast<size_t>(cell - 1)));
            changeStarScore();
        }
    } else if (!_suitList.empty()) {
        aboutModelDressSuit(cell);
    }
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void DressUpLayer::aboutModelDressup(int cell, Prop* prop) {
    if (!prop) return;
    if (engine::Node* node = cellNode(cell)) {
        if (engine::Node* badge = node->findByName("new")) badge->setVisible(false);
    }
    modelDressUp(prop->getId());
    if (_dressClashed) return;
    if (_itemGrid) _itemGrid->setChoose(cell);
    modifyDressOrder(prop->getId());
    markDressed(prop->getId());
    engine::UserDefault::getInstance()->flush();
}

void DressUpLayer::aboutModelDressSuit(int cell) {
    if (cell < 1 || static_cast<size_t>(cell) > _suitList.size()) return;
    if (engine::Node* node = cellNode(cell)) {
        if (engine::Node* badge = node->findByName("new")) badge->setVisible(false);
    }
    Suit* suit = _suitList.at(static_cast<size_t>(cell - 1));
    if (_model) _model->resetDress();
    for (int part : suit->getSuitPartsID()) {
        // A part that clashes with an earlier part is refused; the rest are worn.
        modelDressUp(part);
        markDressed(part);
        modifyDressOrder(part);
    }
    if (_itemGrid) _itemGrid->setChoose(cell);
    markDressed(suit->getId());
    engine::UserDefault::getInstance()->flush();
    changeStarScore();
}

// The callbacks capture the screen by pointer: the store and the popup they
// are handed to are children of it, so they never outlive it.
std::function<void()> DressUpLayer::makeRestoreRecordCallback() {
    const ClothingRecord saved = RoleClothingManager::getInstance()->getClothingData();
    return [this, saved] { restoreRecord(saved); };
}

std::function<void()> DressUpLayer::makeRedressCallback() {
    const ClothingRecord saved = RoleClothingManager::getInstance()->getClothingData();
    return [this, saved] { redress(saved); };
}

void DressUpLayer::restoreRecord(const ClothingRecord& saved) {
    RoleClothingManager* record = RoleClothingManager::getInstance();
    for (const auto& entry : saved) record->holdClothing(entry.first, entry.second);
    // Replaying the tab shows what was bought meanwhile.
    if (_currentTabButton && !_firstMenuShown) onButtonClick(_currentTabButton, TouchEventType::ENDED);
    addMustWearTag();
    addNewTag();
}

void DressUpLayer::redress(const ClothingRecord& saved) {
    RoleClothingManager::getInstance()->clearAllData();
    for (const auto& entry : saved) modelDressUp(entry.second);
    addMustWearTag();
    addNewTag();
}
