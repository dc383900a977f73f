// The sign-in tab of the welfare centre ("csb/daily_attendance.csb"): a grid
// of 31 days ("csb/daily_icon.csb"), claimed in order at most one a day
// number (WelfareDay). Each claim gives dailyRewardOf(day, cycle) through the
// reward popup, in one commit with the claim's keys; claiming day 31 starts
// the next cycle ("key_wheel"). The back key passes on.
#pragma once

#include "Welfare/WelfareTabLayer.h"

class ItemView;

class DailyBonusLayer : public WelfareTabLayer {
public:
    static constexpr int kDays = 31;
    static constexpr int kColumns = 4;
    static constexpr const char* kLayout = "csb/daily_attendance.csb";
    static constexpr const char* kCellLayout = "csb/daily_icon.csb";
    static constexpr const char* kSavedDayKey = "key_save_day";
    static constexpr const char* kLastDayKey = "key_last_get_day";
    static constexpr const char* kCycleKey = "key_wheel";

    // Added to the parent at kZOrder; null (nothing added) without the layout.
    static DailyBonusLayer* showInNode(engine::Node* parent, const Callback& callback);
    static DailyBonusLayer* create(const Callback& callback);

    // The day number past the last claim (or none yet).
    static bool isBoundsTime();
    static int getSaveDay();
    static int getSignWheelNum();
    static int todayAwayFrom();

    void initScrollView();
    void showItemGrid();
    void showItemInfo(engine::Node* cell, int day);
    void itemClick(ItemView* view, int day);
    void signSuccess(int day);

    // Null when the layout has no "Panel_1" or the cell layout is missing.
    ItemView* getGrid() const { return _grid; }

    void onButtonClick(engine::Ref*, TouchEventType) override {}

protected:
    friend class WelfareTabLayer;
    DailyBonusLayer() = default;
    using StudioLayer::init;
    bool init(const Callback& callback);

private:
    ItemView* _grid = nullptr;  // a child of "Panel_1"
};
