// The framework's launch base: creates the GL view at 60 frames a second,
// readies the localisation and computes the screen metrics from the design
// size the game gives. The game's application object derives from it.
#pragma once

#include "platform/core/Application.h"
#include "platform/core/Types.h"

namespace tessoFramework {

class LaunchDelegate : public engine::Application {
public:
    ~LaunchDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    virtual engine::Size initDesignSize() = 0;
    virtual bool isEnableHDDisplay() = 0;

    void _initialTessoResolution();
};

}  // namespace tessoFramework
