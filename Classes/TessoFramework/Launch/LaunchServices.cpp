#include "TessoFramework/Launch/LaunchServices.h"

#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"

namespace tessoFramework::launchservices {
namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

bool gVideoPlaying = false;

void note(const std::string& entry) { journal().push_back(entry); }

// A service whose owner has not landed: the request is logged and noted.
void standIn(const std::string& entry) {
    engine::log("launch service (stand-in): %s", entry.c_str());
    note(entry);
}

}  // namespace

void prepareLocalization() {
    note("localization");
    SingleTon<Localization>::getInstance();
}

void selectLanguage(const std::string& code) {
    note("language " + code);
    SingleTon<Localization>::getInstance()->setLanguage(code);
}

void activateAds() {
    standIn("ads.active");
    standIn("ads.preload");
}

void markGamePrepared() { standIn("ads.prepared"); }

void showInterstitial() { standIn("ads.interstitial"); }

void startUtilityBridge(const char* packageName) {
    standIn(std::string("bridge.start ") + (packageName ? packageName : "") + " 0");
    standIn("bridge.version 2");
}

bool videoWasPlaying() { return gVideoPlaying; }

void setVideoPlaying(bool playing) { gVideoPlaying = playing; }

const std::vector<std::string>& journalForTesting() { return journal(); }

void clearJournalForTesting() { journal().clear(); }

}  // namespace tessoFramework::launchservices
