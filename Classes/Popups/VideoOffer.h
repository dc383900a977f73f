// The rewarded-video offer the two reward popups share: when their video
// button may show, starting the video of a placement and waiting for its
// report, and the short lock of a pressed button.
#pragma once

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

namespace VideoOffer {

constexpr const char* kLockKey = "lock_btn";
constexpr float kLockSeconds = 0.1f;

// The network is up and the facade has a video of the placement ready.
bool isVideoReady(const char* placement);
// Stage 4 has a completion record: the reward popup offers videos, and
// interstitials after them, only to players that far on.
bool isStageFourCleared();
// Starts the placement's video; only a video that started pauses the music
// and marks the video as playing (false and a log line otherwise).
bool startVideo(const char* placement, const char* owner);
// Disables the button's touch and enables it again kLockSeconds later.
void lockButton(engine::ui::Widget* button);

// A reward video a popup started that has not reported yet: only its report
// is the popup's, and a popup leaving before it comes resumes the music.
class PendingVideo {
public:
    // Starts the placement's video unless one started here is still out;
    // true while one is.
    bool start(const char* placement, const char* owner);
    // Whether a video started here was out; it counts as reported from now.
    bool takeReport();
    // Resumes the music paused for a video that never reported.
    void resumeMusicIfPending();
    bool isPending() const { return _pending; }

private:
    bool _pending = false;
};

}  // namespace VideoOffer
