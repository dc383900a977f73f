// The game's one application object, created by the start hook and kept for
// the life of the process. Its launch starts the services in their fixed
// order and runs the logo scene, which hands over to the title; leaving and
// re-entering the foreground pauses and resumes the frame loop and the music,
// and a long absence is greeted with an interstitial ad.
#pragma once

#include <cstdint>

#include "TessoFramework/Launch/LaunchDelegate.h"

class GameLaunchDelegate : public tessoFramework::LaunchDelegate {
public:
    // The application's identifier, handed to the native utility bridge.
    static constexpr const char* kPackageName = "com.tesso.dressup";
    // Whole seconds away after which the return shows an interstitial (strictly more).
    static constexpr int64_t kInterstitialAfterSeconds = 70;

    GameLaunchDelegate() = default;
    ~GameLaunchDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    engine::Size initDesignSize() override { return engine::Size(640, 960); }
    bool isEnableHDDisplay() override { return false; }

private:
    bool wentToBackground = false;
    int64_t backgroundSeconds = 0;
};
