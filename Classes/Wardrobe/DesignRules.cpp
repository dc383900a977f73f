/*
 * Counts owned copies through PropManager's prop lookup, treating an id without a prop as not
 * owned, and keeps no state.
 */
#include "Wardrobe/DesignRules.h"

#include "Items/PropManager.h"
#include "Items/Suit.h"

int designrules::ownedCount(int itemId) {
    const Prop* prop = PropManager::getInstance()->getPropConfig(itemId);
    return prop ? prop->getCounts() : 0;
}

// With 3 owned, needing 3 takes 2; with 5 owned it takes 3.
int designrules::materialTaken(int owned, int needed) { return owned == needed ? needed - 1 : needed; }

designrules::Progress designrules::progress(const Suit& suit) {
    Progress progress;
    for (const auto& part : suit.getSuitPartsMap()) {
        ++progress.total;
        const Prop* prop = PropManager::getInstance()->getPropConfig(part.first);
        if (prop && prop->getCounts() > 0) ++progress.collected;
    }
    return progress;
}
