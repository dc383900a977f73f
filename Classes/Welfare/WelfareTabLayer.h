// The base of the welfare centre's tab layers (SevenDayBonusLayer,
// DailyBonusLayer, StrengthRenderLayer): made on the centre the first time
// the tab shows, then only hidden and shown; it holds the opener's callback,
// run after each claim or redraw, and lets the back key pass on.
#pragma once

#include <functional>

#include "TessoFramework/Layer/StudioLayer.h"

class WelfareTabLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;

    // Shows or hides the loaded layout.
    void setLayerVisible(bool visible) {
        if (_rootNode) _rootNode->setVisible(visible);
    }
    bool onBackKeyDown() override { return false; }

protected:
    // A new tab of type Tab built by its init(callback), added to the parent at
    // kZOrder; null (nothing added) when init fails.
    template <class Tab>
    static Tab* showTab(engine::Node* parent, const Callback& callback) {
        auto* tab = new Tab();
        if (!tab->init(callback)) {
            delete tab;
            return nullptr;
        }
        tab->autorelease();
        if (parent) parent->addChild(tab, kZOrder);
        return tab;
    }
    void runCallback() {
        if (_callback) _callback();
    }

    Callback _callback;
};
