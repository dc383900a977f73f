#include "app/HostApplication.h"

#include "App/StartHook.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/storage/UserDefault.h"

namespace runner {

bool launchHostApplication(const HostSettings& settings) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Pictures are still looked up by the drawing code's own root: keep both on the sample data.
    if (!settings.resourcePath.empty()) {
        files->setResourceRoot(settings.resourcePath);
        engine::graphicsfiles::setResourceRoot(settings.resourcePath);
    }
    if (!settings.writablePath.empty()) files->setWritablePath(settings.writablePath);
    // The store opens in the writable path; a script can start, say, with guide steps finished.
    if (!settings.seed.empty()) engine::UserDefault::getInstance()->seedForTesting(settings.seed);

    tesso_android_app_init(nullptr);
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        engine::log("runner: the start hook created no application");
        return false;
    }
    return app->run();
}

const char* builtInWalk() {
    return "wait 2        # the logo hands over to the title at 1.95 s\n"
           "tap 320 480   # the first tap: through the loading scene (3 whole wall-clock seconds) to the hub\n"
           "wait 4\n"
           "dump          # the hub under its currency bar; a new player's first guide step over it\n"
           "background 75 # more than 70 s away: an interstitial on return\n"
           "wait 1\n"
           "quit\n";
}

}  // namespace runner
