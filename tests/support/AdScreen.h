// A screen that hears ad events while on stage: it joins the ads facade's
// delegates on entering and leaves them on its way out, before its children
// leave; it notes "name:destroyed" when it goes.
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/scene/Layer.h"
#include "support/RecordingAdsDelegate.h"

namespace testsupport {

class AdScreen : public engine::Layer, public RecordingAdsDelegate {
public:
    static AdScreen* create(const std::string& name, std::vector<std::string>* journal) {
        auto* screen = new AdScreen(name, journal);
        screen->init();
        screen->autorelease();
        return screen;
    }
    ~AdScreen() override { note("destroyed"); }
    void onEnter() override {
        engine::Layer::onEnter();
        RXAdsManager::getInstance()->addDelegate(this);
    }
    void onExit() override {
        RXAdsManager::getInstance()->leaveDelegate(this);
        engine::Layer::onExit();
    }

private:
    AdScreen(const std::string& name, std::vector<std::string>* journal) : RecordingAdsDelegate(name, journal) {}
};

}  // namespace testsupport
