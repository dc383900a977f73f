// DressUpLayer: the category menus. Four levels, at most one on screen:
// "first_menu" (the kinds and "suit"), "second_menu" (the accessories) and
// the two list levels. A switch sets the level at once and plays its clip on
// the layout's timeline; menuAnimating stays true until the clip's last frame.
// The grid lists the chosen category, new items first, and the category
// buttons carry "new" and must-wear badges.
#include "DressUp/DressUpLayer.h"
#include "Items/ItemView.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"

namespace {
constexpr const char* kNewBadge = "ui_public/dress/new.png";
constexpr const char* kMustWearBadge = "ui_public/dress/will_wear.png";
constexpr float kBadgeScale = 0.8f;
constexpr float kMustWearBadgeX = 20.0f;

// Pairs a button's layout name with the item kind it opens, so one loop can find the button and
// query its items. "suit" and "ornaments" are in neither table: the first lists suits, the second
// only opens the accessories.
struct Category {
    const char* button;
    SORT kind;
};
// Buttons of the two menus with the kinds they list, in menu order.
const Category kFirstMenuKinds[] = {{"hair", SORT_HAIR},     {"dress", SORT_DRESS}, {"bottom", SORT_BOTTOMS},
                                    {"top", SORT_TOP},       {"coat", SORT_COAT},   {"socks", SORT_SOCKS},
                                    {"shoes", SORT_SHOES}};
const Category kSecondMenuKinds[] = {{"headwear", SORT_HEADWEAR}, {"necklace", SORT_NECKLACE},
                                     {"bracelet", SORT_BRACELET}, {"earrings", SORT_EARRINGS},
                                     {"bag", SORT_BAG},           {"makeup", SORT_MAKEUP}};

// Adds a badge picture to the button; a missing picture adds nothing (logged by the sprite).
void addBadge(engine::Node* button, const char* picture, int tag, float x) {
    engine::Sprite* badge = engine::Sprite::create(picture);
    if (!badge) return;
    badge->setScale(kBadgeScale);
    badge->setPosition(engine::Vec2(x, button->getContentSize().height * 0.5f));
    button->addChild(badge, 0, tag);
}

// A must-wear badge blocks a "new" one, so a button shows at most one of them, provided the
// must-wear badge is placed first.
bool hasAnyBadge(engine::Node* button) {
    return button->getChildByTag(DressUpLayer::kMustWearBadgeTag) ||
           button->getChildByTag(DressUpLayer::kNewBadgeTag);
}

// An owned item of the kind whose dressed key is unset.
bool holdsNewItem(SORT kind) {
    PropList owned;
    PropManager::getInstance()->getOwnedSortPropsByRarity(owned, kind);
    for (Prop* prop : owned)
        if (!DressUpLayer::isDressed(prop->getId())) return true;
    return false;
}
}  // namespace

// The four flags follow from one name, so at most one is true; a name that matches no level clears
// them all.
void DressUpLayer::setSeconMenuState(std::string level) {
    _firstMenuShown = level == kFirstMenu;
    _secondMenuShown = level == kSecondMenu;
    _thirdFirstMenuShown = level == kThirdFirstMenu;
    _thirdSecondMenuShown = level == kThirdSecondMenu;
}

// The flags describe the target level from the first frame of the clip, so code that reacts to the
// shown level has to check _menuAnimating as well.
void DressUpLayer::showMenuAction(std::string level, std::string clip) {
    _menuAnimating = true;
    setSeconMenuState(level);
    if (!_timeline) {
        // Without a timeline no last frame ever comes to clear the flag, and menuTapBack would
        // ignore every tap from then on.
        _menuAnimating = false;
        return;
    }
    _timeline->play(clip, false);
    // A plain pointer is captured because the timeline stores this callback itself; a counted
    // reference would make it keep itself alive.
    engine::ActionTimeline* timeline = _timeline.get();
    _timeline->setLastFrameCallFunc([this, timeline] {
        timeline->clearLastFrameCallFunc();
        _menuAnimating = false;
    });
}

// Refreshes the badges, refills the list for the current tab and only then switches the level. An
// empty category returns before showMenuAction, so the menu stays where it was and just the tip
// appears.
void DressUpLayer::exchangeSecondMenu(std::string level, std::string clip) {
    // Must-wear goes first: addNewTag skips a button that already has that badge, while
    // addMustWearTag does not look for a "new" one. Swapped, a button could get both.
    addMustWearTag();
    addNewTag();
    if (!_currentTabButton) {
        // Nothing chosen yet (a guide step going home): only the level changes.
        showMenuAction(level, clip);
        return;
    }
    // True for versus matches as well as story stages; both filter by the demanded feature.
    const bool story = !_isFreeStyle;
    const StyleFeature feature = static_cast<StyleFeature>(_requiredFeature);
    if (_currentTabButton->getName() == "suit") {
        SuitManager::getInstance()->getOwnedSuit(_suitList, story, story ? feature : FEATURE_NONE, !story);
        // Only one of the two lists is filled at a time; the item branch below clears _suitList in
        // the same way.
        _propList.clear();
        _suitList = sortSuitListByNew(_suitList);
        if (_suitList.empty()) {
            showTip(kEmptyCategoryTip);
            return;
        }
        if (_itemGrid) _itemGrid->setDatas(static_cast<int>(_suitList.size()), "suit");
        showMenuAction(level, clip);
        return;
    }
    // An item button's tag is the SORT value it lists.
    const SORT kind = static_cast<SORT>(_currentTabButton->getTag());
    _suitList.clear();
    PropManager* props = PropManager::getInstance();
    if (story) {
        props->getOwnedPropsByAttribute(_propList, kind, feature);
        _propList = sortPropListByNew(_propList);
    } else {
        props->getOwnedSortPropsByRarity(_propList, kind);
    }
    // Neither the accessories menu nor the first menu shows the grid, so this exit precedes the
    // empty check. Otherwise an empty list would block the switch.
    if (kind == kOrnamentsTag || level == kFirstMenu) {
        showMenuAction(level, clip);
        return;
    }
    if (_propList.empty()) {
        showTip(kEmptyCategoryTip);
        return;
    }
    showMenuAction(level, clip);
    const char* key = PropManager::getPropNameBySort(kind);
    if (_itemGrid) _itemGrid->setDatas(static_cast<int>(_propList.size()), key ? key : "");
    RoleClothingManager* record = RoleClothingManager::getInstance();
    // 0 means nothing of this kind is worn.
    const int wornId = record->getClothingPropId(kind);
    if (wornId == 0) {
        if (_itemGrid) _itemGrid->setChoose(0);
        return;
    }
    // Cells count from 1, so a worn item at index 2 selects cell 3. A worn item that the feature
    // filter left out matches nothing, and no cell is selected here.
    for (size_t i = 0; i < _propList.size(); ++i)
        if (_propList.at(i)->getId() == wornId) selectCell(static_cast<int>(i) + 1);
}

// Splits the list into never dressed and already dressed, keeping the order within each group,
// then moves the must-wear item to the front even if it was worn before. With A and C seen, B and
// D new, A B C D becomes B D A C; if C is the must-wear item, C B D A.
PropList DressUpLayer::sortPropListByNew(PropList list) {
    PropList fresh;
    PropList seen;
    for (Prop* prop : list) (isDressed(prop->getId()) ? seen : fresh).pushBack(prop);
    for (Prop* prop : seen) fresh.pushBack(prop);
    if (_mustWearPropId == 0) return fresh;
    for (size_t i = 0; i < fresh.size(); ++i) {
        Prop* prop = fresh.at(i);
        if (prop->getId() != _mustWearPropId) continue;
        // Holds a reference of its own while the item is out of the list, between erase and
        // insert.
        engine::RefPtr<Prop> held(prop);
        fresh.erase(i);
        fresh.insert(0, held.get());
        break;
    }
    return fresh;
}

// Same split as for items, but without a must-wear step, since that id names a single item.
SuitList DressUpLayer::sortSuitListByNew(SuitList list) {
    SuitList fresh;
    SuitList seen;
    for (Suit* suit : list) (isDressed(suit->getId()) ? seen : fresh).pushBack(suit);
    for (Suit* suit : seen) fresh.pushBack(suit);
    return fresh;
}

// Each "new" badge is removed and decided afresh, so it disappears once the last new item of its
// kind has been dressed. Removal comes first because hasAnyBadge would otherwise find the old
// badge.
void DressUpLayer::addNewTag() {
    if (!_rootNode) return;
    for (const Category& category : kFirstMenuKinds) {
        engine::Node* button = findCategoryButton(category.button);
        if (!button) continue;
        button->removeChildByTag(kNewBadgeTag);
        if (holdsNewItem(category.kind) && !hasAnyBadge(button)) addBadge(button, kNewBadge, kNewBadgeTag, 0);
    }
    bool accessoryBadged = false;
    for (const Category& category : kSecondMenuKinds) {
        engine::Node* button = findCategoryButton(category.button);
        if (!button) continue;
        button->removeChildByTag(kNewBadgeTag);
        if (holdsNewItem(category.kind) && !hasAnyBadge(button)) {
            addBadge(button, kNewBadge, kNewBadgeTag, 0);
            // Set only when a badge was really added. If the sole new accessory is of the
            // must-wear kind, this stays false, and "ornaments" already carries the must-wear
            // badge instead.
            accessoryBadged = true;
        }
    }
    engine::Node* ornaments = findCategoryButton("ornaments");
    if (!ornaments) return;
    ornaments->removeChildByTag(kNewBadgeTag);
    if (accessoryBadged && !hasAnyBadge(ornaments)) addBadge(ornaments, kNewBadge, kNewBadgeTag, 0);
}

// Marks the category only when the player owns the required item, as the tab could not offer it
// otherwise.
void DressUpLayer::addMustWearTag() {
    if (_mustWearPropId == 0 || !_rootNode) return;
    const Prop* required = PropManager::getInstance()->getDecorationProp(_mustWearPropId);
    if (!required || required->getCounts() <= 0) return;
    const SORT kind = required->getSort();
    auto badge = [this](const char* name) {
        engine::Node* button = findCategoryButton(name);
        if (!button) return;
        // This runs on every menu switch; without the removal, badges would pile up on the button.
        button->removeChildByTag(kMustWearBadgeTag);
        addBadge(button, kMustWearBadge, kMustWearBadgeTag, kMustWearBadgeX);
    };
    for (const Category& category : kFirstMenuKinds)
        if (category.kind == kind) badge(category.button);
    for (const Category& category : kSecondMenuKinds) {
        if (category.kind != kind) continue;
        badge(category.button);
        // The accessory's own button sits one level down, so "ornaments" is marked too and shows
        // the way from the first menu.
        badge("ornaments");
    }
}

// Steps back one level: an accessory list to the accessories, everything else to the first menu.
// The tab stays chosen, so exchangeSecondMenu also refills its list on the way back.
void DressUpLayer::menuTapBack() {
    if (_menuAnimating || _firstMenuShown) return;
    if (_thirdFirstMenuShown) exchangeSecondMenu(kFirstMenu, "all_types_in");
    else if (_secondMenuShown) exchangeSecondMenu(kFirstMenu, "all_ornaments_out");
    else if (_thirdSecondMenuShown) exchangeSecondMenu(kSecondMenu, "ornaments_out");
}
