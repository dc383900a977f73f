// The saved outfits of RoleClothingManager: entries 0 .. count - 1 in the
// stored settings, mirrored by a cache that every operation reads in first,
// so every index is an index of what is stored.
#include <cstdlib>
#include <string>

#include "DressUp/RoleClothingManager.h"
#include "Items/PropManager.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// The prefixes already end in "_", so entry 2 of DIY_SAVED_KEY is "diy_key__2". The doubled
// underscore is part of the stored format; changing it would lose track of the outfits already
// saved.
std::string entryKey(const char* prefix, int index) { return engine::formatString("%s_%d", prefix, index); }

// The decimal id of one piece of a stored id list; 0 when it is not a number.
int parseId(const std::string& piece) {
    char* end = nullptr;
    const long value = std::strtol(piece.c_str(), &end, 10);
    // The whole piece has to be a number: "12a" stops strtol at the letter and gives 0, as do an
    // empty piece and "-5".
    if (piece.empty() || *end != '\0' || value <= 0 || value > 0x7fffffff) return 0;
    return static_cast<int>(value);
}

}  // namespace

bool RoleClothingManager::saveDIYLocalization(const std::string& name) {
    // Brings the cache and _diyCount into agreement first, since the new outfit goes to the back
    // of the one and is stored at the index given by the other.
    readAllDIYs();
    if (_record.empty()) return false;
    auto* outfit = new DIYStructure();
    outfit->name = name.empty() ? engine::formatString("我的穿搭%d", _diyCount + 1) : name;
    for (const auto& [kind, id] : _record)
        if (id != 0 && isKnownPropId(id, "the worn record"))
            outfit->props.push_back(PropManager::getInstance()->getPropConfig(id));
    // With no known item left the id list would be empty, and readAllDIYs takes such an entry for
    // the end of the list.
    if (outfit->props.empty()) {
        delete outfit;
        return false;
    }
    outfit->dirty = true;
    _diyCache.push_back(outfit);
    // The entry and the count that makes it part of the list reach the file together.
    engine::UserDefault::Batch batch;
    // The old count is the new index: with 2 outfits stored, this one becomes entry 2 and the
    // count then rises to 3.
    saveDIYtoUD(_diyCount, outfit);
    _diyCount += 1;
    updateDIYCountsUD();
    return true;
}

// Hands out the cache itself, not a copy. The manager keeps ownership of the outfits, and a
// removal deletes the one it takes out.
std::vector<DIYStructure*>& RoleClothingManager::getAllDIYSLocalization() {
    readAllDIYs();
    return _diyCache;
}

DIYStructure* RoleClothingManager::getDIYLocalization(int index) {
    readAllDIYs();
    if (index < 0 || index >= static_cast<int>(_diyCache.size())) return nullptr;
    return _diyCache[static_cast<size_t>(index)];
}

void RoleClothingManager::removeDIYLocalization(int index) {
    readAllDIYs();
    if (index < 0 || index >= static_cast<int>(_diyCache.size())) return;
    delete _diyCache[static_cast<size_t>(index)];
    _diyCache.erase(_diyCache.begin() + index);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The shifted entries, the cleared last one and the count are one commit:
    // a crash part way would otherwise leave an entry twice or drop one.
    engine::UserDefault::Batch batch;
    // Entries behind the removed one move down by one. Removing index 1 of 4 leaves 3 in the
    // cache, so entries 1 and 2 are rewritten, entry 3 is cleared and the count becomes 3.
    for (size_t j = static_cast<size_t>(index); j < _diyCache.size(); ++j)
        saveDIYtoUD(static_cast<int>(j), _diyCache[j]);
    const int last = static_cast<int>(_diyCache.size());
    settings->setStringForKey(entryKey(DIY_SAVED_KEY, last), "");
    settings->setStringForKey(entryKey(DIY_NAME_KEY, last), "");
    settings->setBoolForKey(entryKey(DIY_DIRTY_KEY, last), false);
    _diyCount = last;
    updateDIYCountsUD();
}

// Compares addresses without reading through the pointer, so null or an outfit that is not in the
// cache removes nothing.
void RoleClothingManager::removeDIYLocalization(DIYStructure* outfit) {
    for (size_t i = 0; i < _diyCache.size(); ++i) {
        if (_diyCache[i] == outfit) {
            removeDIYLocalization(static_cast<int>(i));
            return;
        }
    }
}

// Names need not be unique; the first match goes. The loop ends right after the removal, because
// the cache has shrunk and name may refer to the deleted outfit's own string.
void RoleClothingManager::removeDIYLocalization(std::string& name) {
    readAllDIYs();
    for (size_t i = 0; i < _diyCache.size(); ++i) {
        if (_diyCache[i]->name == name) {
            removeDIYLocalization(static_cast<int>(i));
            return;
        }
    }
}

void RoleClothingManager::cleanDirty(int index) {
    readAllDIYs();
    if (index < 0 || index >= static_cast<int>(_diyCache.size())) {
        engine::log("Error-----> cleanDirty, index out of bundary!");
        return;
    }
    DIYStructure* outfit = _diyCache[static_cast<size_t>(index)];
    if (!outfit->dirty) return;
    outfit->dirty = false;
    saveDIYtoUD(index, outfit);
}

void RoleClothingManager::readAllDIYs() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A cache with as many outfits as the count is taken as current, so repeated calls do not read
    // the settings again. Only the sizes are compared, not the contents.
    if (static_cast<int>(_diyCache.size()) >= _diyCount) {
        if (static_cast<int>(_diyCache.size()) != _diyCount) {
            _diyCount = static_cast<int>(_diyCache.size());
            updateDIYCountsUD();
        }
        return;
    }
    // A cache that is too short is rebuilt from entry 0, as appending to it would duplicate
    // outfits. Outfit pointers obtained earlier are invalid from here on.
    clearCachedDIYs();
    for (int i = 0; i < _diyCount; ++i) {
        const std::string ids = settings->getStringForKey(entryKey(DIY_SAVED_KEY, i));
        if (ids.size() < 3) {
            // A short entry ends the list: the outfits before it are what is stored.
            engine::log("RoleClothingManager: saved outfit %d is empty; the list ends there", i);
            _diyCount = i;
            updateDIYCountsUD();
            return;
        }
        auto* outfit = new DIYStructure();
        size_t start = 0;
        // For "11,22" the pieces start at 0 and 3; start then becomes 6, past the size of 5, and
        // the loop ends.
        while (start <= ids.size()) {
            size_t end = ids.find(',', start);
            if (end == std::string::npos) end = ids.size();
            const int id = parseId(ids.substr(start, end - start));
            if (isKnownPropId(id, "a saved outfit"))
                outfit->props.push_back(PropManager::getInstance()->getPropConfig(id));
            start = end + 1;
        }
        outfit->name = settings->getStringForKey(entryKey(DIY_NAME_KEY, i));
        outfit->dirty = settings->getBoolForKey(entryKey(DIY_DIRTY_KEY, i), false);
        // Added even when no id was recognised, so that cache positions keep matching the stored
        // indexes.
        _diyCache.push_back(outfit);
    }
}

// Writes the three keys of one entry and leaves the count alone; a caller that adds or removes an
// entry updates that itself.
void RoleClothingManager::saveDIYtoUD(int index, DIYStructure* outfit) {
    if (!outfit || index < 0) {
        engine::log("RoleClothingManager: saveDIYtoUD given no outfit or index %d; nothing stored", index);
        return;
    }
    std::string ids;
    for (const Prop* prop : outfit->props) {
        if (!prop) continue;
        if (!ids.empty()) ids += ",";
        ids += std::to_string(prop->getId());
    }
    engine::log("inx ---> %d , saveDIYtoUD --> saved prop id  [%s] ", index, ids.c_str());
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    engine::UserDefault::Batch batch;
    settings->setStringForKey(entryKey(DIY_SAVED_KEY, index), ids);
    settings->setStringForKey(entryKey(DIY_NAME_KEY, index), outfit->name);
    settings->flush();
    settings->setBoolForKey(entryKey(DIY_DIRTY_KEY, index), outfit->dirty);
    settings->flush();
}

// The cache owns its outfits, so pointers to them end here. The stored entries are not touched.
void RoleClothingManager::clearCachedDIYs() {
    for (DIYStructure* outfit : _diyCache) delete outfit;
    _diyCache.clear();
}

void RoleClothingManager::updateDIYCountsUD() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(DIY_COUNTS_KEY, _diyCount);
    settings->flush();
}
