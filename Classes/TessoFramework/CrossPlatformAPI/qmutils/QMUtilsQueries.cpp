// Start-up, the native version, and the questions about the device and the network.
#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "platform/storage/UserDefault.h"

namespace {

enum Action {
    kActionOpenUrl = 1,
    kActionBackPressed = 32,
    kActionDeviceType = 33,
    kActionTemporaryFolder = 40,
    kActionNetwork = 64,
    kActionWifi = 104,
    kActionOsFullname = 106,
    kActionChannel = 126,
    kActionNativeVersion = 136,
    kActionRatingButton = 148,
};

constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kFirstRunKey2 = "isFirstRunAfterInstall2";
constexpr const char* kNativeVersionKey = "IsNewBrenkAndroidNativeVersion";

}  // namespace

void QMUtils::start(const char*, unsigned int) {
    qmutils::State& s = qmutils::state();
    // Makes start count once per process. A second pass during the first run would find the second
    // flag already false and clear the first one too early.
    if (s.started) return;
    s.started = true;
    // Called for its side effect: the timer object exists from here on.
    qmutils::timer();
    // The first start after installation only clears the second flag; later starts clear the first.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A missing key reads as true, which is how the very first run is recognised.
    if (store->getBoolForKey(kFirstRunKey2, true)) {
        store->setBoolForKey(kFirstRunKey2, false);
    } else {
        store->setBoolForKey(kFirstRunKey, false);
    }
    store->flush();
}

// Only a yes is stored. Another answer leaves the stored value alone, so an earlier yes keeps
// counting in later runs.
void QMUtils::setBrenkNativeAndroidVersion(int version) {
    if (qmanswers::isYes(callaction_retstr(kActionNativeVersion, std::to_string(version).c_str()))) {
        engine::UserDefault::getInstance()->setIntegerForKey(kNativeVersionKey, 1);
    }
}

// Reads the stored answer without asking the application; with nothing stored the result is false.
bool QMUtils::isUseNewAndroidAdRule() {
    return engine::UserDefault::getInstance()->getIntegerForKey(kNativeVersionKey, 0) == 1;
}

void QMUtils::openURL(const char* url) { callaction_void(kActionOpenUrl, url); }

bool QMUtils::backPressed() { return qmanswers::startsWithOne(callaction_retstr(kActionBackPressed, "")); }

// Asks the application once and keeps the answer. An empty answer, which is also what a failed
// call gives, is not kept, so the next call asks again. The reference points into the shared
// state, so its text can change with that state.
const std::string& QMUtils::getDeviceType() {
    std::string& cached = qmutils::state().deviceType;
    if (cached.empty()) cached = callaction_retstr(kActionDeviceType, "");
    return cached;
}

std::string QMUtils::getDeviceOSFullname() { return callaction_retstr(kActionOsFullname, ""); }

bool QMUtils::isNetworkAvailable() { return qmanswers::isYes(callaction_retstr(kActionNetwork, "")); }

bool QMUtils::isWifiNetworkAvailable() { return qmanswers::isYes(callaction_retstr(kActionWifi, "")); }

// Cached in the same way as the device type, but handed out as a copy.
std::string QMUtils::getBrenkChannel() {
    std::string& cached = qmutils::state().channel;
    if (cached.empty()) cached = callaction_retstr(kActionChannel, "");
    return cached;
}

// Passes the answer on as it is: no folder is made and no slash added, and a failed call gives "".
std::string QMUtils::getTemporaryFolderPath() { return callaction_retstr(kActionTemporaryFolder, ""); }

bool QMUtils::isRatingButtonShown() {
    return qmanswers::showsRatingButton(callaction_retstr(kActionRatingButton, ""));
}
