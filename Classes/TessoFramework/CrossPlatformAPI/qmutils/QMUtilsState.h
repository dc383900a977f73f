// The static state of the utility bridge, shared by its source files (not for game code).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"

class QMUtilsTimer;

// The reward-video result of one lock key.
struct GetFreeUnlockedInfo {
    bool unlocked = false;
    int64_t unlockTime = 0;  // milliseconds since the epoch, when `unlocked` was last set
};

namespace qmutils {

// An answer that went the general way, with the callback that was waiting when it arrived.
struct WaitingAnswer {
    QMUtils::ActionCallback callback;
    int code = 0;
    std::string text;
};

struct State {
    bool started = false;
    QMUtilsTimer* utilsTimer = nullptr;  // made once, never released
    QMUtils::ActionCallback actionCallback;
    int lastActionCallbackType = -1;
    std::map<std::string, GetFreeUnlockedInfo> getFreeUnlockedMap;
    float getFreeRewardIntervalTime = 0;
    std::string lastWatchGetFreeLockKey;
    std::map<std::string, int64_t> canClickLastTimeMap;
    bool adsDisabled = false;
    int adsLastPosY = -1;
    std::string deviceType;
    std::string channel;
    int chartboostCount = 0;
    int utilsTimerCount = 0;
    std::vector<WaitingAnswer> waitingAnswers;  // delivered in order on the next tick
};

State& state();
// The timer object, made on first need.
QMUtilsTimer* timer();

}  // namespace qmutils
