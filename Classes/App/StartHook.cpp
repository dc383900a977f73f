#include "App/StartHook.h"

#include "App/GameLaunchDelegate.h"
#include "platform/core/Log.h"

namespace {
// Held here so the one application object stays reachable for the life of the process.
GameLaunchDelegate* gApplication = nullptr;
}  // namespace

extern "C" JNIEXPORT void tesso_android_app_init(JNIEnv* /*env*/) {
    engine::androidLog(engine::LOG_DEBUG, "main", "tesso_android_app_init");
    if (gApplication) {
        engine::log("tesso_android_app_init: the application object exists already");
        return;
    }
    gApplication = new GameLaunchDelegate();
}
