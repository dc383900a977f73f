/*
 * Fills a CardPool from the tables for one face. The diamond face walks suits and their parts,
 * giving each prop to its rarity list and to its suit's title; the gold face sorts props by rarity
 * first and then makes the titles from those lists.
 */
#include "WishCards/CardPool.h"

#include "Items/SuitManager.h"
#include "WishCards/WishCardManager.h"

bool CardTitleMap::insert(const std::string& title, const PropList& props) {
    if (find(title)) return false;
    _entries.emplace_back(title, props);
    return true;
}

const PropList* CardTitleMap::find(const std::string& title) const {
    // A linear search in insertion order. The pointer returned goes into _entries, so an insert()
    // or clear() can leave it dangling.
    for (const Entry& entry : _entries)
        if (entry.first == title) return &entry.second;
    return nullptr;
}

const PropList* CardPool::list(int rarity) const {
    if (rarity < RARITY_COMMON || rarity > RARITY_STAR) return nullptr;
    return &byRarity[rarity - 1];
}

namespace {

void addByRarity(CardPool& pool, Prop* prop) {
    const int rarity = prop->getRarity();
    if (rarity >= RARITY_COMMON && rarity <= RARITY_STAR) pool.byRarity[rarity - 1].pushBack(prop);
}

void buildDiamondPool(CardPool& pool) {
    PropManager* props = PropManager::getInstance();
    for (int suitId : WishCardManager::getInstance()->getAllSuitsId(CARD_WAY_DIAMOND)) {
        Suit* suit = SuitManager::getInstance()->getSuit(suitId);
        if (!suit) continue;
        PropList parts;
        for (int partId : suit->getSuitPartsID()) {
            Prop* prop = props->getPropConfig(partId);
            if (!prop) continue;
            // Done before the title is inserted: if two suits share a name, the second gets no
            // title but its parts still join the rarity lists.
            addByRarity(pool, prop);
            parts.pushBack(prop);
        }
        // A suit whose parts are all unknown still gets its title, with an empty list.
        pool.titles.insert(suit->getName(), parts);
    }
}

void buildGoldPool(CardPool& pool) {
    PropManager* props = PropManager::getInstance();
    for (int propId : WishCardManager::getInstance()->getAllPropsId(CARD_WAY_GOLD))
        if (Prop* prop = props->getPropConfig(propId)) addByRarity(pool, prop);
    // Going from rarity 1 up to 4 fixes the order of the titles in the pool list.
    for (int rarity = RARITY_COMMON; rarity <= RARITY_STAR; ++rarity) {
        const PropList& list = pool.byRarity[rarity - 1];
        if (!list.empty()) pool.titles.insert(PropManager::getRarityCHNameBySort(static_cast<Rarity>(rarity)), list);
    }
}

}  // namespace

void buildCardPool(bool diamondFace, CardPool& pool) {
    // Both halves are emptied first, so the same pool object can be refilled for the other face.
    pool.titles.clear();
    for (PropList& list : pool.byRarity) list.clear();
    if (diamondFace)
        buildDiamondPool(pool);
    else
        buildGoldPool(pool);
}
