/*
 * Forwards each device call to the one SystemFunctionManager, which passes it on to the
 * application's Java object. It holds no state of its own, so failures show up only as the
 * manager's answers: false, 0, an empty string or no action at all.
 */
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"

#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "platform/core/Log.h"

namespace {
// Asked for again on every call, because SystemFunctionManager::destroy() deletes the instance and
// a kept pointer would dangle.
SystemFunctionManager* manager() { return SystemFunctionManager::getInstance(); }
}

void RXSystemFunction::sendEmail(const std::string& subject, const std::string& body) {
    manager()->sendEmail(subject, body);
}

void RXSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                           const std::string& file) {
    manager()->sendEmailAndFilePic(subject, body, file);
}

void RXSystemFunction::popAlertDialog(const std::string& title, const std::string& message) {
    manager()->popAlertDialog(title, message);
}

bool RXSystemFunction::checkNetworkAvailable() { return manager()->checkNetworkAvailable(); }

bool RXSystemFunction::isTablet() { return manager()->isTabletAvailable(); }

int RXSystemFunction::listAssetFiles(const std::string& folder) { return manager()->listAssetFiles(folder); }

void RXSystemFunction::showMoreGame() { manager()->showMoreGame(); }

void RXSystemFunction::showPrivacy() { manager()->showPrivacy(); }

// The mode has no effect: the Java method behind doNewsBlast() takes no arguments.
void RXSystemFunction::showNewsBlast(NewsBlastMode /*mode*/) {
    engine::log("%s", "virtual void RXSystemFunction::showNewsBlast(NewsBlastMode)");
    manager()->doNewsBlast();
}

void RXSystemFunction::refreshDCIM(const std::string& path) {
    engine::log("%s", "virtual void RXSystemFunction::refreshDCIM(const string&)");
    manager()->refreshDCIM(path);
}

void RXSystemFunction::rateUs() { manager()->rateUs(); }

// Ends in the same Java method as rating() and rateUs(), since the manager binds both of its slots
// to "rating".
void RXSystemFunction::goToStoreAndRateUs() { manager()->rating(); }

void RXSystemFunction::rating() { manager()->rating(); }

// When no Java object is registered the callback is dropped without being run.
void RXSystemFunction::go2MarketDetail(std::function<void()> callback) { manager()->go2MarketDetail(std::move(callback)); }

void RXSystemFunction::contactUs() { manager()->contactUs(); }

float RXSystemFunction::densityScale() { return manager()->densityScale(); }

void RXSystemFunction::setMultipleTouchEnabled(bool enabled) { manager()->setMultipleTouchEnabled(enabled); }

bool RXSystemFunction::isMultipleTouchEnabled() { return manager()->isMultipleTouchEnabled(); }

std::string RXSystemFunction::getAppVersionString() { return manager()->getAppVersionString(); }

// Empty when the Java side cannot answer; saveToAlbum() tests for that before it builds a path
// from it.
std::string RXSystemFunction::getSDCardPath() { return manager()->getSdCardPath(); }
