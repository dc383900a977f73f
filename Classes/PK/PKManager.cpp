#include "PK/PKManager.h"

#include <string>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr char kPkTable[] = "config/pk_config.csv";
constexpr char kNpcStatePrefix[] = "key_pk_npc_state_";
constexpr char kFreeChallenge[] = "key_free_challenge";
constexpr char kWatchVideoChallenge[] = "key_watch_video_challenge";
constexpr int kChallengesPerDay = 3;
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
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(kPkTable, false);
    if (!table) {
        engine::log("PKManager: no opponents loaded from %s", kPkTable);
        return;
    }
    for (unsigned row = 1; row < table->getRows(); ++row) {
        auto* opponent = new PKConfig();
        opponent->initFromParser(table, static_cast<int>(row));
        _opponents.insert(opponent->getPKNpcId(), opponent);
        opponent->release();
    }
}

PKConfig* PKManager::getData(int id) const {
    PKConfig* opponent = _opponents.at(id);
    if (!opponent) engine::log("PKManager: no opponent %d in %s", id, kPkTable);
    return opponent;
}

void PKManager::refreshNpcState() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const auto& entry : _opponents) {
        const int id = entry.first;
        settings->setBoolForKey(kNpcStatePrefix + std::to_string(id), false);
        settings->flush();
    }
}

void PKManager::refreshPkNum() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kFreeChallenge, kChallengesPerDay);
    settings->setIntegerForKey(kWatchVideoChallenge, kChallengesPerDay);
    settings->flush();
}
