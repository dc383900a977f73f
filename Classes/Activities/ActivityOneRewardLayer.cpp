/*
 * Builds the popup that shows an activity's rewards and lets the player claim them. create() runs
 * init(), which loads the layout, takes the reward list and fills the panels; the same fill runs
 * again after a claim, so it must work on a layout it has already changed. A tap on a claim button
 * passes through onButtonClick to clickBtnGet, which asks ActivityManager whether the claim is
 * allowed, records it and opens the reward popup. Points and claimed flags live in ActivityManager
 * and are read afresh on each fill.
 */
#include "Activities/ActivityOneRewardLayer.h"

#include <cstdlib>
#include <string>

#include "Activities/ActivityManager.h"
#include "Items/DecorationProp.h"
#include "Items/PropManager.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/core/RefText.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr const char* kOwner = "ActivityOneRewardLayer";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kClaim = "btn_get";
// Where each reward sits on the progress bar, in percent; the layout holds eight.
constexpr int kPositions[] = {8, 20, 33, 45, 58, 70, 83, 97};
constexpr int kMaxRewards = sizeof(kPositions) / sizeof(kPositions[0]);

}  // namespace

ActivityOneRewardLayer* ActivityOneRewardLayer::showInNode(engine::Node* parent, const Callback& onClose) {
    if (!parent) {
        engine::log("%s: no parent to show the rewards in", kOwner);
        return nullptr;
    }
    ActivityOneRewardLayer* popup = create(onClose);
    if (popup) parent->addChild(popup, kZOrder);
    return popup;
}

ActivityOneRewardLayer* ActivityOneRewardLayer::create(const Callback& onClose) {
    auto* popup = new ActivityOneRewardLayer();
    if (!popup->init(onClose)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool ActivityOneRewardLayer::init(const Callback& onClose) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no popup without %s", kOwner, kLayout);
        return false;
    }
    _onClose = onClose;
    if (auto* bg = findViewByName<engine::ui::Widget>(_rootNode, "bg", nullptr)) {
        bg->setTouchEnabled(true);
        bg->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
    }
    popups::swallowTouches(_rootNode, "Panel_1", kOwner);
    _rewards = ActivityManager::getInstance()->getActivityRewad(kActivity);
    // progressPercent has a bar position for eight rewards, so a longer list is cut here; resize
    // shortens the popup's own vector, not the manager's list.
    if (_rewards.size() > static_cast<size_t>(kMaxRewards)) {
        engine::log("%s: activity %d has %zu rewards, the popup shows the first %d", kOwner, kActivity,
                    _rewards.size(), kMaxRewards);
        _rewards.resize(kMaxRewards);
    }
    initActivityRewardView();
    return true;
}

// The last threshold reached picks the position, and points beyond it add 2 so that the bar shows
// a start on the next step. With thresholds 60, 150 and 270, 150 points give 20, 200 give 22, and
// 30 give 3; past the eighth threshold it stops at 97 + 2 = 99.
int ActivityOneRewardLayer::progressPercent(int points, const std::vector<int>& thresholds) {
    int reached = 0;
    bool past = false;
    for (size_t k = 0; k < thresholds.size() && k < static_cast<size_t>(kMaxRewards); ++k) {
        if (points < thresholds[k]) continue;
        reached = static_cast<int>(k) + 1;
        past = points > thresholds[k];
    }
    if (reached == 0) return points > 0 ? 3 : 0;
    return kPositions[reached - 1] + (past ? 2 : 0);
}

// Runs from init and again when the reward popup closes, so points and claimed flags are read
// anew. Without the scroll view nothing is filled, the points text included.
void ActivityOneRewardLayer::initActivityRewardView() {
    auto* scroll = findViewByName<engine::ui::ScrollView>(_rootNode, "ScrollView", nullptr);
    if (!scroll) {
        engine::log("%s: %s has no \"ScrollView\"", kOwner, kLayout);
        return;
    }
    scroll->setScrollBarEnabled(false);
    const int points = ActivityManager::getInstance()->getActivityInteger(kActivity);
    std::vector<int> thresholds;
    int threshold = 0;
    for (size_t i = 0; i < _rewards.size(); ++i) {
        threshold += _rewards[i]->getConvertNum();
        thresholds.push_back(threshold);
        fillPanel(scroll, static_cast<int>(i) + 1, threshold, points);
    }
    if (auto* bar = findViewByName<engine::ui::LoadingBar>(scroll, "LoadingBar", nullptr))
        bar->setPercent(static_cast<float>(progressPercent(points, thresholds)));
    popuplayout::setText(_rootNode, "txt_integral", std::to_string(points), kOwner);
}

void ActivityOneRewardLayer::fillPanel(engine::Node* scroll, int k, int threshold, int points) {
    const std::string number = std::to_string(k);
    engine::Node* panel = scroll->findByName("Panel_" + number);
    if (!panel) {
        engine::log("%s: %s has no panel for reward %d", kOwner, kLayout, k);
        return;
    }
    auto* mark = findViewByName<engine::ui::CheckBox>(scroll, "CheckBox_" + number, nullptr);
    if (mark) mark->setTouchEnabled(false);
    // The first fill names the claim button for its reward; refills find it by that name.
    engine::Node* claim = panel->findByName(kClaim);
    // The number at the end is what onButtonClick reads back as k; a button still called plain
    // "btn_get" would be ignored there.
    if (claim) claim->setName(std::string(kClaim) + "_" + number);
    else claim = panel->findByName(std::string(kClaim) + "_" + number);

    const ActivityReward* reward = _rewards[k - 1];
    // An unknown prop leaves the name, kind and pictures as they were; the threshold and the
    // button state below are still set.
    if (Prop* prop = PropManager::getInstance()->getPropConfig(reward->getConvertPropId())) {
        popuplayout::setText(panel, "txt_name", prop->getName(), kOwner);
        popuplayout::setText(panel, "txt_kind", PropManager::getSortNameDesc(prop->getSort()), kOwner);
        popuplayout::setPicture(panel, "icon", prop->getIconPath(), kOwner);
        popuplayout::setPicture(panel, "lv",
                                engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(prop->getRarity())),
                                kOwner);
        // The style feature is read from DecorationProp, so for other props the picture stays as
        // it was.
        if (auto* decoration = dynamic_cast<DecorationProp*>(prop))
            popuplayout::setPicture(
                panel, "feature",
                engine::formatString("ui_public/store/feature/%d.png", static_cast<int>(decoration->getMainStyleFeature())),
                kOwner);
    }
    popuplayout::setText(panel, "txt_need", engine::formatString("%d积分", threshold), kOwner);

    // Claimed is tested first and wins over the points. Otherwise exactly one of claim and locked
    // is shown: at a threshold of 150, 149 points show the locked button and 150 the claim button.
    const bool claimed = ActivityManager::getInstance()->getActivityReward(reward);
    popuplayout::setShown(panel->findByName("btn_got"), claimed);
    if (mark) mark->setSelected(claimed);
    engine::Node* locked = panel->findByName("btn_go");
    if (claimed) {
        popuplayout::setShown(claim, false);
        popuplayout::setShown(locked, false);
        if (claim) GXHelper::getInstance()->removeGuidance(claim);
        return;
    }
    popuplayout::setShown(claim, points >= threshold);
    popuplayout::setShown(locked, points < threshold);
    if (claim && points >= threshold) GXHelper::getInstance()->addGuidanceToNode(claim, false, engine::Vec2(0, 0));
}

void ActivityOneRewardLayer::clickBtnGet(int k) {
    // The button stays on screen until the refill; a second tap before it
    // must find the reward claimed already.
    if (!ActivityManager::getInstance()->haveRewardCanConvert(kActivity, k)) return;
    const ActivityReward* reward = _rewards[k - 1];
    if (engine::Node* claim = _rootNode->findByName(std::string(kClaim) + "_" + std::to_string(k))) {
        claim->setVisible(false);
        GXHelper::getInstance()->removeGuidance(claim);
    }
    // The claimed flag and the granted prop reach the file together.
    engine::UserDefault::Batch batch;
    ActivityManager::getInstance()->setActivityRewardGot(reward, true);
    // Opening the popup has to stay in this scope, since the batch lasts until the function
    // returns.
    CongratulationLayer::showInNode(this, {reward->getConvertPropId()}, 0, 0, 0, 0, 0, 0, 0,
                                    [this] { initActivityRewardView(); });
}

// The name is cut at its last underscore: "btn_get_3" gives "btn_get" and 3, while "btn_go" gives
// "btn" and is dropped. atoi turns a tail that is no number into 0, which the range check refuses.
void ActivityOneRewardLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos || name.compare(0, cut, kClaim) != 0) return;
    const int k = std::atoi(name.substr(cut + 1, 2).c_str());
    // Checked against the list kept here, which init may have cut, because clickBtnGet uses k - 1
    // as an index into it.
    if (k < 1 || static_cast<size_t>(k) > _rewards.size()) return;
    clickBtnGet(k);
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void ActivityOneRewardLayer::onWidgetClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type == TouchEventType::ENDED && node && node->getName() == "bg") close();
}

// The observer receives a plain Ref, so anything but a RefText is ignored and the last time shown
// stays.
void ActivityOneRewardLayer::activityLeftTimeNofication(engine::Ref* object) {
    auto* text = dynamic_cast<engine::RefText*>(object);
    engine::Node* holder = _rootNode->findByName("task_bg");
    if (text && holder) popuplayout::setText(holder, "txt_time", text->getText(), kOwner);
}

void ActivityOneRewardLayer::close() {
    if (_closing) return;
    // Set before the callback, so a close() called from inside it returns at once.
    _closing = true;
    if (_onClose) _onClose();
    popupclips::playOutThenRemove(this);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}

bool ActivityOneRewardLayer::onBackKeyDown() {
    close();
    return true;
}

void ActivityOneRewardLayer::onEnter() {
    StudioLayer::onEnter();
    popupclips::playIn(this);
    // Paired with the removal in onExit, so notices arrive only while the popup is on the stage.
    engine::NotificationCenter::getInstance()->addObserver(this, &ActivityOneRewardLayer::activityLeftTimeNofication,
                                                           kNotice);
}

void ActivityOneRewardLayer::onExit() {
    StudioLayer::onExit();
    engine::NotificationCenter::getInstance()->removeObserver(this, kNotice);
}
