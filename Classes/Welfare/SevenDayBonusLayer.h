// The newcomer tab of the welfare centre ("csb/new_welfare.csb"): seven cells
// "day1"…"day7", one clothing prop each, claimed in order at most one a day
// number (WelfareDay). A claim stores its keys and opens the reward popup,
// which grants, in one commit. After the seventh claim the bonus is over and
// the hub opens the centre on the sign-in tab. Guide step 69 claims day 1.
// The back key passes on.
#pragma once

#include "Welfare/WelfareTabLayer.h"

class SevenDayBonusLayer : public WelfareTabLayer {
public:
    static constexpr int kDays = 7;
    static constexpr int kGuideStep = 69;
    static constexpr const char* kLayout = "csb/new_welfare.csb";
    static constexpr const char* kClaimedKey = "key_daily";
    static constexpr const char* kLastDayKey = "key_last_get_seven_day";
    static constexpr const char* kFinishedKey = "key_finish_seven_day";

    // The prop of a day 1…7; 0 outside.
    static int propOfDay(int day);

    // Added to the parent at kZOrder; null (nothing added) without the layout.
    static SevenDayBonusLayer* showInNode(engine::Node* parent, const Callback& callback);
    static SevenDayBonusLayer* create(const Callback& callback);

    // Not finished and the day number past the last claim (or none yet).
    static bool isBoundsTime();
    static int getSaveDay();
    // Stores "key_daily" = n, and first the finished flag once n passes 6.
    static void updateDaily(int n);
    static int todayAwayFrom();
    static void updateTodayAwayFrom();

    void showItemInfo();
    void showDailySuccessPop(int day);
    void noviveGuideNofication(engine::Ref* sender);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

protected:
    friend class WelfareTabLayer;
    SevenDayBonusLayer() = default;
    using StudioLayer::init;
    bool init(const Callback& callback);

private:
    void claim(engine::Node* cell);

};
