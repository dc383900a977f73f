/*
 * Loads the opponents into a list with an id index beside it and keeps what changes, the beaten
 * flags and the challenge counts, in stored settings. A draw narrows the list twice, first to the
 * player's level and then to opponents whose flag is not set, and picks from the rest. The first
 * getInstance() call loads the table before it resets the flags, since the reset walks the loaded
 * list.
 */
#include "PK/PKManager.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "Items/LevelManager.h"
#include "Story/AppraiseData.h"
#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

std::string npcStateKey(int id) { return PKManager::kNpcStatePrefix + std::to_string(id); }

}  // namespace

PKManager* PKManager::getInstance() {
    static PKManager* instance = [] {
        auto* manager = new PKManager();
        manager->loadPKConfig();
        manager->refreshNpcState();
        return manager;
    }();
    return instance;
}

void PKManager::loadPKConfig() {
    _opponents.clear();
    _indexById.clear();
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(kTable, false);
    if (!table) {
        engine::log("PKManager: cannot read %s; no opponents", kTable);
        return;
    }
    for (unsigned row = 1; row < table->getRows(); ++row) {
        auto* opponent = new PKConfig();
        opponent->initFromParser(table, static_cast<int>(row));
        // The index stored is the slot the opponent is about to take, so the size is read before
        // the push. emplace leaves an existing id alone and returns its slot: with ids 5, 7, 5 the
        // third row replaces slot 0, and slot 1 still belongs to 7.
        auto [it, added] = _indexById.emplace(opponent->getPKNpcId(), _opponents.size());
        if (added) {
            _opponents.pushBack(opponent);
        } else {
            _opponents.erase(it->second);
            _opponents.insert(it->second, opponent);
        }
        // Gives up the reference from new; the list's own keeps the opponent alive.
        opponent->release();
    }
}

void PKManager::getCurLevelPKNpcs(std::vector<PKConfig*>& list) const {
    list.clear();
    const int level = LevelManager::getInstance()->getCurrentLevel();
    for (PKConfig* opponent : _opponents)
        if (opponent->getLevel() == level) list.push_back(opponent);
}

PKConfig* PKManager::getNpcByRandom() const {
    std::vector<PKConfig*> level;
    getCurLevelPKNpcs(level);
    std::vector<PKConfig*> open;
    for (PKConfig* opponent : level)
        if (!isPKNpcFinish(opponent->getPKNpcId())) open.push_back(opponent);
    // Must come before the shuffle: size() is unsigned, so size() - 1 on an empty list would wrap
    // to a huge index.
    if (open.empty()) return nullptr;
    // Fisher-Yates on the game's one generator, so a seeded run draws the same.
    for (size_t i = open.size() - 1; i > 0; --i) {
        const size_t j = static_cast<size_t>(lrand48()) % (i + 1);
        std::swap(open[i], open[j]);
    }
    return open.front();
}

PKConfig* PKManager::getData(int id) const {
    auto it = _indexById.find(id);
    if (it == _indexById.end()) {
        engine::log("PKManager: no opponent %d in %s", id, kTable);
        return nullptr;
    }
    return _opponents.at(it->second);
}

bool PKManager::isPKNpcFinish(int id) const {
    return engine::UserDefault::getInstance()->getBoolForKey(npcStateKey(id), false);
}

void PKManager::setPKNpcFinish(int id) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(npcStateKey(id), true);
    settings->flush();
}

void PKManager::refreshNpcState() {
    // Holds back the flush of each pass, so the whole reset is written once when the batch goes
    // out of scope.
    engine::UserDefault::Batch batch;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (PKConfig* opponent : _opponents) {
        settings->setBoolForKey(npcStateKey(opponent->getPKNpcId()), false);
        settings->flush();
    }
}

void PKManager::refreshPkNum() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Sets the counts rather than adding to them, so challenges left over from the day before do
    // not pile up.
    settings->setIntegerForKey(kFreeChallengeKey, kChallengesPerDay);
    settings->setIntegerForKey(kVideoChallengeKey, kChallengesPerDay);
    settings->flush();
}

std::vector<int> PKManager::getClothingScores(int feature) const {
    return AppraiseData::scoreWornParts(feature, nullptr, "versus scoring");
}
