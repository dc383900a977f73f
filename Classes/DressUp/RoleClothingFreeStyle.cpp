// The free-style outfit of RoleClothingManager: one stored integer per kind.
#include <string>

#include "DressUp/RoleClothingManager.h"
#include "platform/storage/UserDefault.h"

void RoleClothingManager::saveFreeStyleDressCloth() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Stale kinds are zeroed before the new outfit goes in; one commit, so a
    // crash between the two leaves the old outfit rather than half of each.
    engine::UserDefault::Batch batch;
    for (int kind = SORT_HAIR; kind <= SORT_MAKEUP; ++kind) {
        const std::string key = std::to_string(kind);
        if (settings->getIntegerForKey(key, 0) != 0) {
            settings->setIntegerForKey(key, 0);
            settings->flush();
        }
    }
    for (const auto& [kind, id] : _record) {
        if (kind < SORT_HAIR || kind > SORT_MAKEUP) continue;
        settings->setIntegerForKey(std::to_string(kind), id);
        settings->flush();
    }
}

std::vector<int> RoleClothingManager::getFreeStyleDressCloth() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::vector<int> ids;
    for (int kind = SORT_HAIR; kind <= SORT_MAKEUP; ++kind) {
        const int id = settings->getIntegerForKey(std::to_string(kind), 0);
        if (id != 0 && isKnownPropId(id, "the free-style outfit")) ids.push_back(id);
    }
    return ids;
}
