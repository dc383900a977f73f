// The mission centre ("csb/achievement.csb"): a popup over the hub with two
// tabs, the day's daily missions and one stage per achievement condition.
// Each row shows its text, reward and progress and one of a go button (to the
// feature that advances it), a claim button (complete, not claimed) or a
// claimed mark. The daily tab also holds the strip of four daily gift boxes
// (AchieveMissionCenterGiftBoxes.cpp). The hub opens it on the daily tab and
// asks hasBonusNow() for the red mark of its mission button.
//
// A claim sets its flag and shows the reward popup, which grants when shown,
// inside one UserDefault::Batch: the flag and the reward reach the file in
// one commit, so a kill leaves both or neither. Only a complete, unclaimed
// mission (a ready, unopened box) is paid. The back key passes on.
//
// Split by aspect: AchieveMissionCenter.cpp (creation, tabs, dispatch, marks,
// guide), AchieveMissionCenterRows.cpp (row filling and buttons),
// AchieveMissionCenterClaims.cpp (claims and go buttons),
// AchieveMissionCenterGiftBoxes.cpp (the gift strip).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Missions/Mission.h"
#include "TessoFramework/Layer/StudioLayer.h"

class AchievementMission;
class DailyMission;
class ItemView;
class VirtualCurrencyLayer;

// The tab the centre shows.
enum AchieveDailyType {
    ACHIEVE_TYPE = 0,
    DAILY_TYPE = 1,
};

class AchieveMissionCenter : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;
    static constexpr int kCurrencyMask = 28;  // gold, diamonds, energy
    static constexpr const char* kLayout = "csb/achievement.csb";
    static constexpr const char* kDailyRowLayout = "csb/daily_mission_icon.csb";
    static constexpr const char* kAchieveRowLayout = "csb/achievement_icon.csb";
    static constexpr const char* kGiftLayout = "csb/achievement_gift.csb";
    static constexpr int kGiftBoxes = 4;
    // Daily claims that fill the gift strip.
    static constexpr int kClaimsForFullBar = 8;
    static constexpr int kGuideClaimStep = 71;
    static constexpr int kGuideBeforeClaimStep = 70;
    static constexpr int kVideoBonusGold = 400;
    // The tag of each gift box's timeline on its box node.
    static constexpr int kGiftTimelineTag = 77;

    // Added to the node at kZOrder; null (nothing added) without the layout.
    static AchieveMissionCenter* showInNode(engine::Node* node, AchieveDailyType tab, const Callback& onClose);
    static AchieveMissionCenter* create(AchieveDailyType tab, const Callback& onClose);
    ~AchieveMissionCenter() override;

    // Red marks: a daily claim or an earned box is waiting; an achievement
    // claim is waiting; either (both evaluated).
    bool hasDailyMissionBonus() const;
    bool hasAchieveMissionBonus() const;
    bool hasBonus() const;
    // hasBonus() of a centre on the achievements tab, without building one:
    // the day's daily missions and the current stage of each achievement.
    static bool hasBonusNow();

    // Runs the close function first, then removes the centre.
    void close();
    // Rebuilds the current tab.
    void refreshAchieveMissionCenterHead();
    // Puts or removes the marks of the two tab buttons.
    void refreshHeadRedNode();
    // Refetches, re-sorts and lays out the achievement list again.
    void refreshAchieveMission();

    // Orders a list in place: complete and unclaimed first, then by progress
    // ratio, claimed last (see MissionOrder.h).
    static void sortDailyMission(std::vector<Mission*>& list);
    static void sortAchievementMission(std::vector<Mission*>& list);

    // Claims at a 1-based position of the current list; anything but a
    // complete, unclaimed mission there does nothing.
    void showDailyMissionReward(int position);
    void showAchieveReward(int position);
    // Goes to the feature of the mission at a position of the current list.
    void clickBtnGo(int position);

    // Claim flags.
    static bool isGetMissionReward(int id);
    static bool isGetAchieveReward(int id);
    static bool isFinishAchieveMission(int id);

    // Gift strip: rebuild, tap on box n (1 to 4), opened flags.
    void refreshDailyMissionGiftBox();
    void showGiftBoxReward(int box);
    static bool isGetGiftReward(int box);
    // Daily missions of the current list claimed today.
    int dailyClaimCount() const;

    AchieveDailyType getTab() const { return _tab; }
    const std::vector<Mission*>& getDailyList() const { return _dailyList; }
    const std::vector<Mission*>& getAchieveList() const { return _achieveList; }
    ItemView* getDailyView() const { return _dailyView; }
    ItemView* getAchieveView() const { return _achieveView; }
    VirtualCurrencyLayer* getCurrencyLayer() const { return _currency; }
    // The loading bar of the gift strip, or null.
    engine::Node* getGiftBar() const;

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;

private:
    using StudioLayer::init;
    AchieveMissionCenter();
    bool init(AchieveDailyType tab, const Callback& onClose);
    void initCurrency();
    void initButtonLayer();
    void initMissionAdapter();
    void initAchieveAdapter();
    // Makes a tab's list view in its panel, once.
    ItemView* makeListView(const char* panelName, const char* rowLayout);
    void showItemInfo(engine::Node* cell, int position);
    void showDailyRow(engine::Node* cell, int position);
    void showAchieveRow(engine::Node* cell, int position);
    void showDailyMissionBtnState(engine::Node* row, int position, Condition condition);
    void showAchieveMissionBtnState(engine::Node* row, int position, Condition condition);
    void noviveGuideNofication(engine::Ref* step);
    void showGiftBox(engine::Node* bar, int box, int claims);
    static void getMissionReward(int id);
    static void setGetAchieveReward(int id);
    static void setGiftReward(int box);
    // The red-mark checks and the claim count over given lists.
    static bool dailyBonusIn(const std::vector<Mission*>& daily);
    static bool achieveBonusIn(const std::vector<Mission*>& achievements);
    static bool bonusIn(const std::vector<Mission*>& daily, const std::vector<Mission*>& achievements);
    static int claimCountIn(const std::vector<Mission*>& daily);

    AchieveDailyType _tab = DAILY_TYPE;
    Callback _onClose;
    VirtualCurrencyLayer* _currency = nullptr;  // children of the UI layer
    ItemView* _dailyView = nullptr;  // children of their panels
    ItemView* _achieveView = nullptr;
    std::vector<Mission*> _dailyList;  // rows of the mission table, the manager's
    std::unique_ptr<DailyMission> _dailyPicker;
    std::unique_ptr<AchievementMission> _achievePicker;
    std::vector<Mission*> _achieveList;
};
