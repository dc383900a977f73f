// The page of one activity inside the activity centre: the activity's own
// layout (the first row's `activity_csb`) with its title, a one-column list of
// its task rows ("csb/activity_icon.csb": points each time, today's counter
// over the daily limit, done mark or go button "btn_go_<k>"), the time left
// ("activity_left_time", every second, also posted as
// "activity_left_time_noti" for the rewards popup), the rewards button
// "Button_1" with its mark while a reward of activity 1 can be claimed, and
// the rules ("btn_rule", and once by themselves on the first page ever).
// A go button opens the task's screen: the scene through the loading scene,
// or the clothes store over this one, whose close refills the list.
// The back key keeps the screen base's answer.
#pragma once

#include <string>
#include <vector>

#include "Activities/Activity.h"
#include "TessoFramework/Layer/StudioLayer.h"

class ItemView;
namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

class ActivityLayer : public StudioLayer {
public:
    static constexpr int kZOrder = 99;
    static constexpr const char* kCellLayout = "csb/activity_icon.csb";
    static constexpr const char* kTimerKey = "activity_left_time";
    static constexpr const char* kNotice = "activity_left_time_noti";
    static constexpr const char* kRulesShownKey = "key_activity_one_rule";
    static constexpr int kFirstRuleText = 11601001;
    static constexpr int kRuleTexts = 5;

    // Added to the parent at kZOrder; null (nothing added) without a parent,
    // rows or layout.
    static ActivityLayer* showInNode(engine::Node* parent, ActivityID id);
    static ActivityLayer* create(ActivityID id);

    // The texts 11601001…11601005 the rules popup shows.
    static std::vector<std::string> ruleTexts();

    void initActivityTheam(const std::string& file);
    void initActivityView();
    void showItemInfo(engine::Node* cell, int k);
    void clickBtnGo(int k);
    void activityLeftTime();

    ActivityID getActivityId() const { return _id; }
    ItemView* getTaskList() const { return _list; }
    engine::Node* getPageRoot() const { return _page; }

    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onEnterTransitionDidFinish() override;

private:
    using StudioLayer::init;
    ActivityLayer() = default;
    bool init(ActivityID id);
    // The mark on "Button_1" while some reward of activity 1 can be claimed.
    void markRewards();
    void openRewards();
    void postLeftTime(const std::string& text);
    // "Panel_1" / "txt_time" of the page, or null.
    engine::ui::Text* timeLabel() const;

    ItemView* _list = nullptr;
    std::vector<Activity*> _rows;
    ActivityID _id = 0;
    engine::Node* _page = nullptr;
};
