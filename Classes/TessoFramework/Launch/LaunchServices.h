// The services the launch and the application lifecycle start or ask, each
// in one place so the launch reads as its list of steps. Each forwards to the
// subsystem that owns the service, and notes the request in a journal so tests
// can check the order of the launch.
#pragma once

#include <string>
#include <vector>

namespace tessoFramework::launchservices {

// Creates the localisation object: search paths and text table from here on.
void prepareLocalization();
// Asks the localisation object for a language (it keeps the device's "zh" or
// "en" and takes "en" otherwise).
void selectLanguage(const std::string& code);

// Ads facade: active, then preload (start-up notices with no result).
void activateAds();
// Ads facade: the game is prepared (the first scene is running).
void markGamePrepared();
// Ads facade: the full-screen interstitial.
void showInterstitial();

// Native utility bridge: started with the application's package name, then
// told the native Android interface version. Before any screen uses it.
void startUtilityBridge(const char* packageName);

// The utility singleton's flag that the ad screens set while a rewarded video plays.
bool videoWasPlaying();
void setVideoPlaying(bool playing);

// Every request since the start or the last clear, in order, such as
// "localization", "ads.active", "bridge.start com.example 0", "language zh".
const std::vector<std::string>& journalForTesting();
void clearJournalForTesting();

}  // namespace tessoFramework::launchservices
