// The application object the engine drives: constructing one registers it as
// the running application; the host (device glue, the headless runner, tests)
// then calls its launch, background and foreground callbacks.
#pragma once

#include <string>

namespace engine {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class Application {
public:
    enum class Platform { OS_LINUX, OS_ANDROID, OS_IPHONE, OS_IPAD };

    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Asked before the GL view exists.
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // What the device reports; set by the host. Defaults: Android, "zh".
    static void setTargetPlatform(Platform platform);
    Platform getTargetPlatform() const;
    static void setDeviceLanguageCode(const std::string& code);
    // Two-letter code of the device language ("zh", "en", "fr", ...).
    std::string getCurrentLanguageCode() const;

    // The engine's start: context attributes, then the launch callback.
    bool run();
};

}  // namespace engine
