/*
 * Runs the game's launch and its trips to and from the background. The launch starts ads and the
 * utility bridge, seeds the random numbers and runs a logo scene, whose callback replaces it with
 * the home scene. Leaving notes the current second and raises a flag. Coming back subtracts that
 * second to decide on an interstitial, so the return handler relies on the leave handler having
 * run before it.
 */
#include "App/GameLaunchDelegate.h"

#include <cstdlib>

#include "Hub/HomeScene.h"
#include "Hub/HubSettings.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/DefaultScene.h"
#include "TessoFramework/Launch/LaunchServices.h"
#include "TessoFramework/Util/GXHelper.h"
#include "TessoFramework/Util/GameUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace launchservices = tessoFramework::launchservices;

bool GameLaunchDelegate::applicationDidFinishLaunching() {
    LaunchDelegate::applicationDidFinishLaunching();
    launchservices::activateAds();
    launchservices::startUtilityBridge(kPackageName);
    // Every random helper draws from lrand48 (and rand); one seed per launch.
    srand48(static_cast<long>(engine::wallclock::nowSeconds()));

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Set again at each launch, not just the first one after installing, and flushed before a
    // scene runs.
    settings->setBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, true);
    settings->flush();

    launchservices::selectLanguage("zh");

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(DefaultScene::sceneWithDelegate(
        [] { engine::Director::getInstance()->replaceScene(HomeScene::createScene()); }));

    launchservices::markGamePrepared();
    GameUtils::setLaunchTime();
    return true;
}

void GameLaunchDelegate::applicationDidEnterBackground() {
    LaunchDelegate::applicationDidEnterBackground();
    engine::Director::getInstance()->stopAnimation();
    RXAudioUtil::getInstance()->pauseBackgroundMusic();
    wentToBackground = true;
    backgroundSeconds = GXHelper::getInstance()->currentTimeMillis() / 1000;
}

void GameLaunchDelegate::applicationWillEnterForeground() {
    LaunchDelegate::applicationWillEnterForeground();
    engine::Director::getInstance()->startAnimation();
    RXAudioUtil::getInstance()->resumeBackgroundMusic();

    // Both times are cut to whole seconds first: leaving at 100000 ms and returning at 170999 ms
    // gives 170 - 100 = 70, which is not above 70, so no ad.
    const int64_t elapsed = GXHelper::getInstance()->currentTimeMillis() / 1000 - backgroundSeconds;
    engine::log("GameLaunchDelegate: back after %lld s", static_cast<long long>(elapsed));
    const bool videoWasPlaying = launchservices::videoWasPlaying();
    // Without a leave before it, backgroundSeconds may still be 0 and the elapsed time would be
    // huge.
    if (wentToBackground) {
        // A negative elapsed time (clock set back) never shows the ad.
        if (elapsed > kInterstitialAfterSeconds && !videoWasPlaying) {
            engine::log("GameLaunchDelegate: away more than %lld s, showing the interstitial",
                        static_cast<long long>(kInterstitialAfterSeconds));
            launchservices::showInterstitial();
        }
        wentToBackground = false;
    }
    // Cleared on each return, after it was read above, so one video excuses one return.
    launchservices::setVideoPlaying(false);
}
