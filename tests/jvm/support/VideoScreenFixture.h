// Fixture for screens from the shipped layouts that offer reward videos, with the stand-in Java
// side answering: the utility bridge forgotten, the system functions registered (so the network
// check reaches Java), and helpers to script readiness and play a requested video to its end.
#pragma once

#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "support/JavaSideFixture.h"
#include "support/ShippedScreenFixture.h"

namespace jvmtest {

// Base is the screen fixture: ShippedScreenTest or one derived from it; Java mixes the Java side in
// (WithJavaSide, or a mix-in built on it such as WithAnalytics).
template <class Base, template <class> class Java = WithJavaSide>
class VideoScreenTestOf : public Java<Base> {
protected:
    using Side = Java<Base>;
    void SetUp() override {
        Side::SetUp();
        if (this->HasFatalFailure()) return;
        QMUtils::resetForTesting();
        SystemFunctionManager::destroy();
        Side::registerService(standin::service::kSystemFunction);
        RXAudioUtil::getInstance()->playBackGroundMusic("sounds/bgm.mp3");
    }
    void TearDown() override {
        Side::TearDown();
        SystemFunctionManager::destroy();
        QMUtils::resetForTesting();
    }

    void videoReady(bool ready) {
        Side::side->setAnswer(standin::service::kQMUtils, "cpp_action_retstring#52", ready ? "1" : "0");
    }
    void networkUp(bool up) {
        Side::side->setAnswer(standin::service::kSystemFunction, "checkNetworkAvailable", up ? "true" : "false");
    }
    // How the next requested video ends: "watched", "skipped" or "none" (it never reports).
    void nextVideo(const char* outcome) {
        Side::side->setAnswer(standin::service::kQMUtils, "rewardVideo", outcome);
    }
    // The stand-in plays what it was asked for; its reports reach the bridge, whose closing event
    // follows 0.1 s later.
    void finishVideo() {
        Side::side->deliverPendingReports();
        this->step(kBridgeDelayFrames);
    }
    static bool musicPlaying() { return engine::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying(); }

    static constexpr int kBridgeDelayFrames = 6;
};

using VideoScreenTest = VideoScreenTestOf<testsupport::ShippedScreenTest>;

}  // namespace jvmtest
