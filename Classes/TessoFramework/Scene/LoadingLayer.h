// The layer of the loading scene: the layout "csb/loading.csb" with one of
// eleven tips, its clip "in" looping once the fade-in is over, and the banner
// ad shown while it is on stage.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

class LoadingLayer : public StudioLayer {
public:
    // Null only when the layer itself cannot be initialised.
    static LoadingLayer* create();
    ~LoadingLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    static constexpr int kFirstTipId = 401001;
    static constexpr int kTipCount = 11;

protected:
    LoadingLayer();
};
