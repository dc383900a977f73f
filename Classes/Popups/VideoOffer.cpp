/*
 * Checks whether a reward video can be offered, starts it, and remembers that its report is still
 * due. PendingVideo wraps startVideo with one flag: start sets it, and takeReport clears it. The
 * music paused by startVideo is resumed here only through resumeMusicIfPending, so a popup that
 * takes the report has to see to the music itself.
 */
#include "Popups/VideoOffer.h"

#include "TessoFramework/Audio/RXAudioUtil.h"
#include "Story/StoryManager.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/ui/Widget.h"

namespace VideoOffer {

bool isVideoReady(const char* placement) {
    return RXSystemFunction().checkNetworkAvailable() && RXAdsManager::getInstance()->isRewardAvailable(placement);
}

bool isStageFourCleared() { return StoryManager::getInstance()->getChapterCompleteDetail(4) != nullptr; }

bool startVideo(const char* placement, const char* owner) {
    if (!RXAdsManager::getInstance()->showRewardAds(placement)) {
        engine::log("%s: no reward video of \"%s\" started", owner, placement);
        return false;
    }
    GXHelper::getInstance()->setPlayVideo(true);
    RXAudioUtil::getInstance()->pauseBackgroundMusic();
    return true;
}

void lockButton(engine::ui::Widget* button) {
    button->setTouchEnabled(false);
    button->scheduleOnce([button](float) { button->setTouchEnabled(true); }, kLockSeconds, kLockKey);
}

bool PendingVideo::start(const char* placement, const char* owner) {
    // A second press while a video is out starts nothing and still returns true.
    if (!_pending) _pending = startVideo(placement, owner);
    return _pending;
}

// Reads and clears the flag in one step, so a second call for the same video returns false.
bool PendingVideo::takeReport() {
    const bool pending = _pending;
    _pending = false;
    return pending;
}

void PendingVideo::resumeMusicIfPending() {
    if (takeReport()) RXAudioUtil::getInstance()->resumeBackgroundMusic();
}

}  // namespace VideoOffer
