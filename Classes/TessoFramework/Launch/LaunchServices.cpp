/*
 * Forwards launch and lifecycle requests to the singletons and static functions that serve them.
 * Each journal entry is written before its call, so the journal shows the order of requests and
 * not whether they succeeded. Reading or setting the video flag leaves no entry.
 */
#include "TessoFramework/Launch/LaunchServices.h"

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

namespace tessoFramework::launchservices {
namespace {

// Built on first use, so a note made during static initialisation still finds a constructed
// vector.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

void note(const std::string& entry) { journal().push_back(entry); }

}  // namespace

void prepareLocalization() {
    note("localization");
    // The call is made only for its effect of obtaining the instance.
    SingleTon<Localization>::getInstance();
}

void selectLanguage(const std::string& code) {
    note("language " + code);
    SingleTon<Localization>::getInstance()->setLanguage(code);
}

void activateAds() {
    note("ads.active");
    RXAdsManager::getInstance()->setAdsActive(true);
    note("ads.preload");
    RXAdsManager::getInstance()->preload();
}

void markGamePrepared() {
    note("ads.prepared");
    RXAdsManager::getInstance()->setTessoPrepared(true);
}

void showInterstitial() {
    note("ads.interstitial");
    RXAdsManager::getInstance()->showFullAds();
}

void startUtilityBridge(const char* packageName) {
    // A null name is journalled as empty text, but start receives the pointer unchanged.
    note(std::string("bridge.start ") + (packageName ? packageName : "") + " 0");
    QMUtils::start(packageName, 0);
    note("bridge.version 2");
    QMUtils::setBrenkNativeAndroidVersion(2);
}

bool videoWasPlaying() { return GXHelper::getInstance()->getPlayVideo(); }

void setVideoPlaying(bool playing) { GXHelper::getInstance()->setPlayVideo(playing); }

// This is the live list, not a snapshot: later requests and a clear show through the reference.
const std::vector<std::string>& journalForTesting() { return journal(); }

void clearJournalForTesting() { journal().clear(); }

}  // namespace tessoFramework::launchservices
