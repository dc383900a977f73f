// ActivityManager aspect: the player's progress — daily counters, points,
// milestone events and claimed rewards, all in the stored settings.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "Activities/ActivityManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// Points at which "SpringActivity" is sent once, with its value; the flags
// are shared by every activity.
struct Milestone {
    int points;
    int eventValue;
};
constexpr Milestone kMilestones[] = {{60, 8},   {150, 9},  {270, 10}, {390, 11},
                                     {540, 12}, {690, 13}, {870, 14}, {1080, 15}};
const char kMilestoneEvent[] = "SpringActivity";

// The reset clears the counters in this order.
constexpr ActivityType kCountedTypes[] = {ACTIVITY_PASS_STAGE, ACTIVITY_WISH_CARD,  ACTIVITY_FEED_PET,
                                          ACTIVITY_VERSUS,     ACTIVITY_PET_TRAVEL, ACTIVITY_CLOTH_STORE_BUY};

// Today's counter of a task type; null for a type without one.
const char* counterKey(ActivityType type) {
    switch (type) {
        case ACTIVITY_PASS_STAGE: return "KEY_THOUGH_SUBCHAPTER";
        case ACTIVITY_VERSUS: return "KEY_EVERY_DAY_PK";
        case ACTIVITY_FEED_PET: return "KEY_EAT_FOOD";
        case ACTIVITY_WISH_CARD: return "KEY_WISH_CARD";
        case ACTIVITY_PET_TRAVEL: return "KEY_PET_TRAVEL";
        case ACTIVITY_CLOTH_STORE_BUY: return "KEY_CLOTH_STORE_BUY";
        default: return nullptr;
    }
}

std::string idKey(const char* prefix, int id) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d", prefix, id);
    return key;
}

std::string pointsKey(ActivityID id) { return idKey("key_activity_integer", id); }
std::string claimKey(int rewardId) { return idKey("key_activity_reward", rewardId); }

std::string milestoneKey(int points) {
    char key[32];
    std::snprintf(key, sizeof key, "send_event_%d", points);
    return key;
}

int64_t magnitude(int n) { return n < 0 ? -static_cast<int64_t>(n) : n; }

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

int readCounter(const char* key) { return settings()->getIntegerForKey(key, 0); }

// Sends the event of every milestone up to `points` not sent before, lowest
// first.
void sendMilestones(int points) {
    for (const Milestone& milestone : kMilestones) {
        if (milestone.points > points) break;
        const std::string key = milestoneKey(milestone.points);
        if (settings()->getBoolForKey(key, false)) continue;
        RXAnalysis::getInstance()->sendEvent(kMilestoneEvent, std::to_string(milestone.eventValue));
        settings()->setBoolForKey(key, true);
        settings()->flush();
    }
}

}  // namespace

void ActivityManager::finishActivity(ActivityID id, ActivityType type, int n) {
    const char* key = counterKey(type);
    if (!key) {
        engine::log("ActivityManager: task type %d has no daily counter; a report of %d is not counted", type, n);
        return;
    }
    // Every row is judged by the counter as it stood before this report, and
    // the report raises it once: one ten-card draw is ten draws however many
    // activities are open.
    const int64_t before = readCounter(key);
    const int64_t count = magnitude(n);
    const int64_t now = currentSecond();
    bool anyOpen = false;
    int64_t earned = 0;
    for (const Activity* row : _rows.rows()) {
        if (row->getActivityType() != type) continue;
        const int64_t limit = row->getActivityTodayMaxTime();
        if (before > limit || !row->isOpenAt(now)) continue;
        anyOpen = true;
        const int64_t completions = before + count > limit ? limit - before : count;
        // Each row's share fits 32 bits, so the sum over the table cannot overflow.
        earned += clampToInt(completions * row->getRewardNumber());
    }
    if (!anyOpen) return;

    engine::UserDefault::Batch batch;
    settings()->setIntegerForKey(key, clampToInt(before + count));
    settings()->flush();
    const int64_t stored = getActivityInteger(id);
    // Points are only ever raised, whatever a row's points say.
    const int points = clampToInt(std::max(stored, stored + earned));
    sendMilestones(points);
    settings()->setIntegerForKey(pointsKey(id), points);
    settings()->flush();
}

void ActivityManager::saveActivityNum(ActivityType type, int n) {
    const char* key = counterKey(type);
    if (!key) {
        engine::log("ActivityManager: task type %d has no daily counter", type);
        return;
    }
    settings()->setIntegerForKey(key, clampToInt(readCounter(key) + magnitude(n)));
    settings()->flush();
}

int ActivityManager::getActivityNum(const Activity* row) const {
    const char* key = row ? counterKey(row->getActivityType()) : nullptr;
    return key ? readCounter(key) : 0;
}

void ActivityManager::replaceActivity() {
    for (ActivityType type : kCountedTypes) settings()->setIntegerForKey(counterKey(type), 0);
    settings()->flush();
}

int ActivityManager::getActivityInteger(ActivityID id) const { return settings()->getIntegerForKey(pointsKey(id), 0); }

bool ActivityManager::getActivityReward(const ActivityReward* reward) const {
    return reward && settings()->getBoolForKey(claimKey(reward->getId()), false);
}

void ActivityManager::setActivityRewardGot(const ActivityReward* reward, bool got) {
    if (!reward) {
        engine::log("ActivityManager::setActivityRewardGot: no reward");
        return;
    }
    settings()->setBoolForKey(claimKey(reward->getId()), got);
    settings()->flush();
}

bool ActivityManager::haveRewardCanConvert(ActivityID id, int k) const {
    const std::vector<ActivityReward*> rewards = getActivityRewad(id);
    if (k < 1 || static_cast<size_t>(k) > rewards.size()) return false;
    int64_t threshold = 0;
    for (int position = 0; position < k; ++position) threshold += rewards[position]->getConvertNum();
    return getActivityInteger(id) >= threshold && !getActivityReward(rewards[k - 1]);
}
