// The announcements of the open activities on the hub's first entry of a
// launch: one activity's own layout (`activity_pop_csb`) after another, with
// its dates in "txt_time_day". "btn_close" or "bg" moves on and, after the
// last, closes and runs the hub's callback; "CheckBox_1" selected as an
// announcement is left keeps that activity quiet for the rest of the day
// ("key_today_need_show_activity_<id>", set back by the daily reset);
// "btn_go" leaves at once for the activity centre, reading no check box and
// running no callback. It stays open on the back key, which goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Activities/Activity.h"
#include "TessoFramework/Layer/StudioLayer.h"

class ShowActivityStartPop : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;

    // Some activity is in its window and still to be announced today.
    static bool hasTodayPopActivity();
    // The daily reset: every activity to be announced again, flushed after each.
    static void replaceActivityShow();
    // The flag's key for the activity.
    static std::string dueKey(ActivityID id);

    // Added to the node at kZOrder; null (nothing added) without a node.
    static ShowActivityStartPop* showInNode(engine::Node* node, const Callback& onClose);
    static ShowActivityStartPop* create(const Callback& onClose);

    void showPopCSB(const std::string& file);
    void close();

    const std::vector<Activity*>& getQueue() const { return _queue; }
    int getIndex() const { return _index; }
    engine::Node* getAnnouncement() const { return _layout; }

    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    using StudioLayer::init;
    ShowActivityStartPop() = default;
    bool init(const Callback& onClose);
    void onWidgetClick(engine::Ref* sender, TouchEventType type);
    // "btn_close" and "bg": the next announcement, or close after the last.
    void moveOn();
    // The shown activity stays quiet today when its check box is selected.
    void keepQuietIfChecked();

    std::vector<Activity*> _queue;
    int _index = 0;
    engine::Node* _layout = nullptr;
    Callback _onClose;
    bool _closed = false;
};
