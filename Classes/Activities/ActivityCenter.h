// The activity centre ("csb/activity.csb"): the currency bar (gold, diamonds,
// energy), the back button, up to four tabs "Button_1"…"Button_4" for the
// activities in their windows (in the order of getActivityKinds) and the page
// of the chosen one beneath them. The hub opens it as a scene; the ways popup
// and the activity start popup open it inside a node. Back runs the close
// function when there is one, else goes to a new hub through the loading
// scene. The open list is read again at every tab choice; the centre keeps
// one page, and none while no activity is open. The back key keeps the
// screen base's answer.
#pragma once

#include <functional>
#include <vector>

#include "Activities/Activity.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/scene/Scene.h"

class ActivityLayer;
class VirtualCurrencyLayer;

class ActivityCenter : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;
    static constexpr int kTabs = 4;
    static constexpr int kCurrencyMask = 28;  // gold, diamonds, energy
    static constexpr const char* kLayout = "csb/activity.csb";
    static constexpr const char* kChosenTab = "ui_public/activity/btn_bg2.png";
    static constexpr const char* kOtherTab = "ui_public/activity/btn_bg2_1.png";

    static engine::Scene* createScene();
    // Added to the node at kZOrder; null (nothing added) without a node or layout.
    static ActivityCenter* showInNode(engine::Node* node, const Callback& onClose);
    static ActivityCenter* create();
    static ActivityCenter* create(const Callback& onClose);

    void initCurrency();
    // Tab n (from 1) chosen and its activity's page shown, in place of the
    // page shown before; n past the open list shows no page.
    void chooseActivity(int n);

    const std::vector<Activity*>& getOpenActivities() const { return _open; }
    ActivityLayer* getPage() const { return _page; }

    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    using StudioLayer::init;
    ActivityCenter() = default;
    bool init(const Callback& onClose);

    VirtualCurrencyLayer* _currency = nullptr;  // children of the scene graph
    Callback _onClose;
    std::vector<Activity*> _open;
    ActivityLayer* _page = nullptr;
};
