#include "Items/LevelManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Items/Energy.h"
#include "Missions/MissionManager.h"
#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

const char* const KEY_CURRENT_LEVEL = "key_current_level";
const char* const KEY_CURRENT_EXP = "key_current_exp";
const char* const LEVEL_CONFIG_FILE = "config/user_level_config.csv";

namespace {
constexpr Condition kConditionPlayerLevel = 1;
constexpr int kFirstLevel = 1;

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
}  // namespace

LevelManager* LevelManager::p_sInstance = nullptr;

LevelManager* LevelManager::getInstance() {
    if (!p_sInstance) p_sInstance = new LevelManager();
    return p_sInstance;
}

LevelManager::LevelManager() {
    _needUpgrade = false;
    loadData();
}

void LevelManager::loadData() {
    _levels.clear();
    engine::RefPtr<tessoFramework::CSVParse> parser(tessoFramework::CSVParse::create(LEVEL_CONFIG_FILE, false));
    if (!parser) {
        engine::log("LevelManager: no level table in %s", LEVEL_CONFIG_FILE);
        return;
    }
    for (unsigned row = 1; row < parser->getRows(); ++row) {
        // The map's reference keeps the row once the pool drops the creation one.
        Level* level = Level::create();
        level->initFromParser(parser.get(), static_cast<int>(row));
        _levels[level->getLevel()] = level;
    }
}

Level* LevelManager::getLevelData(int level) {
    auto it = _levels.find(level);
    if (it == _levels.end()) {
        engine::log("cannot find level config with id = %d", level);
        return nullptr;
    }
    return it->second.get();
}

int LevelManager::getMaxLevel() const { return _levels.empty() ? 0 : _levels.rbegin()->first; }

int LevelManager::getCurrentLevel() { return settings()->getIntegerForKey(KEY_CURRENT_LEVEL, kFirstLevel); }

int LevelManager::getCurrentExp() { return settings()->getIntegerForKey(KEY_CURRENT_EXP, 0); }

int LevelManager::getExpLevelUp() {
    // Looked up quietly: past the top there is simply no next requirement.
    auto it = _levels.find(getCurrentLevel() + 1);
    return it == _levels.end() ? 0 : it->second->getLevelExp();
}

void LevelManager::updateExp(int gain) {
    if (_levels.empty()) {
        engine::log("LevelManager: the level table has no rows; %d experience not added", gain);
        return;
    }
    const int64_t sum = static_cast<int64_t>(getCurrentExp()) + gain;
    if (sum < 0 || sum > INT_MAX) {
        engine::log("LevelManager: experience %lld is out of range, change refused", static_cast<long long>(sum));
        return;
    }
    // The level-up and the experience left over reach the file together, so a
    // kill cannot keep the old experience at the new level.
    engine::UserDefault::Batch batch;
    const int need = getExpLevelUp();
    const bool rises = getCurrentLevel() < getMaxLevel() && sum >= need;
    if (rises) updateLevel(1);
    storeExp(rises ? sum - need : sum);
    engine::log("=====>updateExp:%d  %d", static_cast<int>(sum), need);
    settings()->flush();
}

void LevelManager::updateLevel(int n) {
    const int current = getCurrentLevel();
    const int top = getMaxLevel();
    if (n <= 0 || current >= top) {
        engine::log("LevelManager: level %d cannot rise by %d (top level %d)", current, n, top);
        return;
    }
    const int next = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(current) + n, top));
    // The level, the energy cap, the level-up's energy and the experience land together.
    engine::UserDefault::Batch batch;
    settings()->setIntegerForKey(KEY_CURRENT_LEVEL, next);
    settings()->flush();
    // The cap is stored here rather than by the popup, so it cannot fall
    // behind the level when the popup never shows.
    Energy::getInstance()->udpateEnergyLimit(next);
    Energy::getInstance()->updateEnergy(kLevelUpEnergy, true);
    // Level missions read the level that was just stored.
    MissionManager::getInstance()->finishMission(kConditionPlayerLevel, next - current);
    storeExp(getCurrentExp());
    settings()->flush();
    _needUpgrade = true;
}

bool LevelManager::isNeedUpgrade() {
    const bool need = _needUpgrade;
    _needUpgrade = false;
    return need;
}

void LevelManager::storeExp(int64_t exp) {
    if (getCurrentLevel() >= getMaxLevel()) {
        auto top = _levels.rbegin();
        if (top != _levels.rend()) exp = std::min<int64_t>(exp, top->second->getLevelExp());
    }
    settings()->setIntegerForKey(KEY_CURRENT_EXP, static_cast<int>(std::max<int64_t>(exp, 0)));
}
