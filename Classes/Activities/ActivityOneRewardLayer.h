// The point rewards of activity 1 ("csb/activity_convert.csb"): one panel per
// reward with its prop, its threshold T(k) (the running sum of the steps) and
// its state (claimed, claimable with the claim button "btn_get_<k>", or
// locked), a check box per reward on the progress bar, the points and the
// time left the activity page posts ("activity_left_time_noti").
//
// A claim is refused unless the reward can be claimed at that moment; the
// claimed flag and the prop the reward popup grants reach the file in one
// commit, and the panels are refilled when the reward popup closes. Points
// are never spent. "bg" and the back key close the popup once: the callback
// first, then the "out" clip; the back key is answered.
#pragma once

#include <functional>
#include <vector>

#include "Activities/ActivityReward.h"
#include "TessoFramework/Layer/StudioLayer.h"

class ActivityOneRewardLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 10100;
    static constexpr ActivityID kActivity = 1;
    static constexpr const char* kLayout = "csb/activity_convert.csb";
    static constexpr const char* kNotice = "activity_left_time_noti";

    // Added to the parent at kZOrder; null (nothing added) without a parent or layout.
    static ActivityOneRewardLayer* showInNode(engine::Node* parent, const Callback& onClose);
    static ActivityOneRewardLayer* create(const Callback& onClose);

    // The progress bar's percentage for the points against the thresholds.
    static int progressPercent(int points, const std::vector<int>& thresholds);

    void initActivityRewardView();
    // Claims reward k (from 1) when it can be claimed now; otherwise nothing.
    void clickBtnGet(int k);
    void activityLeftTimeNofication(engine::Ref* object);
    // Runs once; later calls (a second tap, the back key during "out") do nothing.
    void close();

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    using StudioLayer::init;
    ActivityOneRewardLayer() = default;
    bool init(const Callback& onClose);
    void onWidgetClick(engine::Ref* sender, TouchEventType type);
    // Fills panel k with reward k against the points; the threshold is T(k).
    void fillPanel(engine::Node* scroll, int k, int threshold, int points);

    std::vector<ActivityReward*> _rewards;
    Callback _onClose;
    bool _closing = false;
};
