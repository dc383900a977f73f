/*
 * Shows the announcements of the open activities one after another in a single popup. init()
 * queues the kinds that are due, showPopCSB() puts up the layout for _index, and a tap on
 * "btn_close" or "bg" goes through moveOn() to the next one or, after the last, to close(). A
 * stored flag per activity decides whether it is due; the check box clears it and
 * replaceActivityShow() sets it again. _closed makes the end final, whether it came from close()
 * or from "btn_go".
 */
#include "Activities/ShowActivityStartPop.h"

#include "Activities/ActivityCenter.h"
#include "Activities/ActivityManager.h"
#include "Popups/PopupLayout.h"
#include "platform/scene/Scene.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kOwner = "ShowActivityStartPop";

// A flag never stored reads as true, so a new activity is announced without any setup.
bool isDueToday(ActivityID id) {
    return ActivityManager::getInstance()->isActivityTime(id) &&
           engine::UserDefault::getInstance()->getBoolForKey(ShowActivityStartPop::dueKey(id), true);
}
}  // namespace

std::string ShowActivityStartPop::dueKey(ActivityID id) {
    return "key_today_need_show_activity_" + std::to_string(id);
}

void ShowActivityStartPop::replaceActivityShow() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const Activity* kind : ActivityManager::getInstance()->getActivityKinds()) {
        settings->setBoolForKey(dueKey(kind->getActivityId()), true);
        settings->flush();
    }
}

// Uses the test that fills the queue in init, so it tells beforehand whether a popup would have
// anything to show.
bool ShowActivityStartPop::hasTodayPopActivity() {
    for (const Activity* kind : ActivityManager::getInstance()->getActivityKinds())
        if (isDueToday(kind->getActivityId())) return true;
    return false;
}

ShowActivityStartPop* ShowActivityStartPop::showInNode(engine::Node* node, const Callback& onClose) {
    if (!node) {
        engine::log("%s: no node to show the announcements in", kOwner);
        return nullptr;
    }
    ShowActivityStartPop* popup = create(onClose);
    if (popup) node->addChild(popup, kZOrder);
    return popup;
}

ShowActivityStartPop* ShowActivityStartPop::create(const Callback& onClose) {
    auto* popup = new ShowActivityStartPop();
    if (!popup->init(onClose)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool ShowActivityStartPop::init(const Callback& onClose) {
    if (!StudioLayer::init()) return false;
    _onClose = onClose;
    // Fixed now: a window opening or closing while the popup is up changes nothing.
    for (Activity* kind : ActivityManager::getInstance()->getActivityKinds())
        if (isDueToday(kind->getActivityId())) _queue.push_back(kind);
    if (!_queue.empty()) showPopCSB(_queue.front()->getActivityPopCSBFile());
    return true;
}

void ShowActivityStartPop::showPopCSB(const std::string& file) {
    GXHelper* helper = GXHelper::getInstance();
    _layout = helper->loadCSB(file, "");
    if (!_layout) {
        // Nothing to tap would ever move on: pass to the next announcement (or
        // close, running the hub's callback) once the popup is on the stage.
        engine::log("%s: no announcement without %s; passed over", kOwner, file.c_str());
        // The index in the key keeps the timers of successive failed layouts apart.
        scheduleOnce([this](float) { moveOn(); }, 0, "pass_over_" + std::to_string(_index));
        return;
    }
    if (engine::ActionTimeline* timeline = helper->getActionTimeLine(file, _layout)) {
        timeline->play("default", false);
        timeline->play("in", false);
    }
    const ButtonCallback tap = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
    for (const char* name : {"btn_close", "btn_go"})
        if (auto* button = dynamic_cast<engine::ui::Widget*>(_layout->findByName(name)))
            button->addTouchEventListener(tap);
    popuplayout::setText(_layout, "txt_time_day", _queue[_index]->getActivityTimeDesc(), kOwner);
    addChild(_layout);
    auto* bg = dynamic_cast<engine::ui::Widget*>(_layout->findByName("bg"));
    auto* panel = dynamic_cast<engine::ui::Widget*>(_layout->findByName("Panel_1"));
    // The panel shares the listener but acts on nothing, as onWidgetClick answers only to "bg"; it
    // is touchable so that a tap on it does not count as one on the background.
    if (bg && panel) {
        const ButtonCallback widget = [this](engine::Ref* sender, TouchEventType type) { onWidgetClick(sender, type); };
        for (engine::ui::Widget* each : {bg, panel}) {
            each->setTouchEnabled(true);
            each->addTouchEventListener(widget);
        }
    }
}

// Reads the check box from _layout and the activity from _index, so it must run before either
// changes.
void ShowActivityStartPop::keepQuietIfChecked() {
    auto* check = dynamic_cast<engine::ui::CheckBox*>(_layout ? _layout->findByName("CheckBox_1") : nullptr);
    if (!check || !check->isSelected()) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(dueKey(_queue[_index]->getActivityId()), false);
    settings->flush();
}

void ShowActivityStartPop::moveOn() {
    if (_closed) return;
    // With three queued, _index 0 and 1 move on and _index 2 closes. close() saves the check box
    // itself, so this path returns before keepQuietIfChecked.
    if (static_cast<size_t>(_index) + 1 >= _queue.size()) {
        close();
        return;
    }
    keepQuietIfChecked();
    if (_layout) _layout->removeFromParent();
    _layout = nullptr;
    ++_index;
    showPopCSB(_queue[_index]->getActivityPopCSBFile());
}

void ShowActivityStartPop::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node || _closed) return;
    // Both branches can take the popup out of its parent, which may drop the last reference; self
    // keeps the object alive until the handler returns.
    engine::RefPtr<ShowActivityStartPop> self(this);
    const std::string name = node->getName();
    if (name == "btn_close") {
        moveOn();
    } else if (name == "btn_go") {
        // Straight to the centre: the check box and the hub's callback are passed over.
        _closed = true;
        removeFromParent();
        ActivityCenter::showInNode(popuplayout::runningScene(kOwner), nullptr);
    }
}

void ShowActivityStartPop::onWidgetClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type == TouchEventType::ENDED && node && node->getName() == "bg") moveOn();
}

void ShowActivityStartPop::close() {
    if (_closed) return;
    _closed = true;
    // The callback may remove the popup, yet the check box is still read after it, so self holds
    // the object until the end.
    engine::RefPtr<ShowActivityStartPop> self(this);
    if (_onClose) _onClose();
    keepQuietIfChecked();
    removeFromParent();
}
