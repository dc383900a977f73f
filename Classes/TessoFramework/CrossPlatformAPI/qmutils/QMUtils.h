// The general channel to the application side's utility class "qm/utils/QMUtils": every request is
// one numbered action with one text, sent through one of three static Java methods (deliver only,
// deliver and wait for an answer through cppcallback, ask for a text). Also the bridge's helpers
// (coordinate conversion, reward-video lock keys, click debounce, time, strings, folders).
// Static members only; every call runs on the engine thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Types.h"

// How a design x or y becomes a screen pixel position: 1 and 2 have their own rule, any other
// value (the game passes 0) the common one.
using QMAlignment = int;
// A partner-network interstitial location; the game uses 1.
using QMChartboostLocation = int;

class QMUtils {
public:
    // The waiting callback of callaction_void_callback: the answer's code and text.
    using ActionCallback = std::function<void(int code, const char* text)>;
    using DelayCallback = std::function<void(float)>;

    // --- the three ways to the application side
    static void callaction_void(int action, const char* text);
    static void callaction_void_callback(int action, int param, const char* text, const ActionCallback& callback);
    static std::string callaction_retstr(int action, const char* text);

    // --- start and version
    static void start(const char* packageName, unsigned int flags);
    static void onAppResume(bool resumed) {}
    static void setBrenkNativeAndroidVersion(int version);
    static bool isUseNewAndroidAdRule();

    // --- banner
    static void showBanner(const char* name, char position, int x, int y, int width, int height,
                           QMAlignment alignment, const engine::Vec2& offset);
    static int getAdsLastPosY();
    static void hideBanner();
    static void removeBanner();
    static bool isBannerVisible();
    static bool isBannerReallyVisible();
    // The size of an ad kind, in design units.
    static engine::Size getAdsSize(char kind);

    // --- more games
    static void showMoreGameButton(int x, int y, int width, int height, const char* a, const char* b,
                                   QMAlignment alignment, char c);
    static void hideMoreGameButton();
    static void updateMoreGameData(const char* data, bool flag, const char* appId);
    static void setMoreGameFolder(const char* folder);
    static void showMoreGameDialog(const char* a, const char* b);
    static void setMoreGameEventCallbackEnabled();
    static bool isMoreGameEnabled();

    // --- native dialogs (answers come back through the waiting callback)
    static void showMessage(const char* message);
    static void showMessage(const char* title, const char* message);
    static void showMessageYesNo(const char* message, int param, const ActionCallback& callback);
    static void showMessageYesNo(const char* title, const char* message, int param, const ActionCallback& callback);
    static void showMessage3Button(const char* message, int param, const ActionCallback& callback);
    static void showMessage3Button(const char* title, const char* message, const char* button1,
                                   const char* button2, const char* button3, int param,
                                   const ActionCallback& callback);
    static void clearActionCallback();
    static int getLastActionCallbackType();

    // --- device and network
    static void openURL(const char* url);
    static bool backPressed();
    static const std::string& getDeviceType();
    static std::string getDeviceOSFullname();
    static int getDeviceOSVersion() { return 0; }
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static std::string getBrenkChannel();
    static std::string getTemporaryFolderPath();
    // Action 148: whether the hub shows its five-star rating button.
    static bool isRatingButtonShown();

    // --- reward videos by lock key ("main", "free", "GetFree", "spinwin")
    static bool isGetFreeUnlocked(const std::string& key);
    static void setGetFreeUnlocked(const std::string& key, bool unlocked);
    static void clearGetFreeUnlocked();
    static void setGetFreeRewardIntervalTime(float seconds);
    static bool isGetFreeRewardVideoReady(const std::string& key);
    // True when the play was accepted and action 51 sent; false when the debounce swallowed it.
    static bool playGetFreeRewardVideo(const std::string& key);
    static const char* getLastRewardVideoLockKey();

    // --- interstitials
    static bool isInterstitialReady(QMChartboostLocation location);
    static void showChartboost(QMChartboostLocation location);
    static void showChartboost(int every, bool force, bool now, QMChartboostLocation location);
    static void showBrenkCrossInterstitial();
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();

    // --- timing
    static void delayExecute(float seconds, const DelayCallback& callback);
    // True when more than `ms` passed since the last accepted click under the key (or the first).
    static bool canClick(const std::string& key, long ms);
    static int64_t millisecond();
    static void randomize();
    static int randomInt(int n);
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();

    // --- strings
    static bool equals(const std::string& a, const char* b);
    static bool equals(const char* a, const char* b);
    static bool startWith(const std::string& text, const char* prefix);
    static bool startWith(const char* text, const char* prefix);
    static bool endWith(const std::string& text, const char* suffix);
    static bool endWith(const char* text, const char* suffix);
    static std::string stringAddInt(const char* text, int value, int width);
    static void stringAddInt(std::string& text, int value, int width);
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(const std::string& text, float& x, float& y);

    // --- coordinates
    static int design2RuntimeX(float x, QMAlignment alignment);
    static int design2RuntimeY(float y, QMAlignment alignment);
    static int design2RuntimeW(float w);
    static int design2RuntimeH(float h);
    static float runtime2DesignW(float w);
    static float runtime2DesignH(float h);

    // --- folders under the writable path; "" for a sub-path with "..", empty or absolute parts
    static std::string getWritableFolderPath(const char* sub);
    static std::string getCachesFolderPath(const char* sub) { return getWritableFolderPath(sub); }

    // --- the way back (the cppcallback export, after the text left JNI)
    static void onJavaCallback(int code, const std::string& text, int type);
    // Runs the answers that went the general way, each with the callback waiting when it arrived.
    static void deliverWaitingAnswers();

    // Forgets every static state (tests and fuzzing start afresh).
    static void resetForTesting();

private:
    static bool handleActionCallback(int type, int code, const std::string& text);
};
