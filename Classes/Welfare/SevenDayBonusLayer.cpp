/*
 * Hands out seven clothing props in order, one claim per day number. Three stored values drive it:
 * the count of claims, the day number of the last one and a finished flag. showItemInfo paints the
 * cells from them, and a tap or the guide's notification goes through claim, which checks them
 * again, stores the new values and opens the reward popup. The observer for the guide is added
 * when the enter transition finishes and removed on exit.
 */
#include "Welfare/SevenDayBonusLayer.h"

#include <string>

#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/PropManager.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "Welfare/WelfareDay.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/core/Types.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kOwner = "SevenDayBonusLayer";
// Index 0 is day 1. Both propOfDay and the cell pictures read this table, so the prop shown is the
// prop granted.
constexpr int kProps[SevenDayBonusLayer::kDays] = {110006, 106012, 107031, 105014, 104013, 101018, 112005};

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

using popuplayout::setShown;

void setTouch(engine::Node* cell, bool on) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(cell)) widget->setTouchEnabled(on);
}

}  // namespace

int SevenDayBonusLayer::propOfDay(int day) { return day >= 1 && day <= kDays ? kProps[day - 1] : 0; }

SevenDayBonusLayer* SevenDayBonusLayer::showInNode(engine::Node* parent, const Callback& callback) {
    return showTab<SevenDayBonusLayer>(parent, callback);
}

SevenDayBonusLayer* SevenDayBonusLayer::create(const Callback& callback) {
    return showTab<SevenDayBonusLayer>(nullptr, callback);
}

bool SevenDayBonusLayer::init(const Callback& callback) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no tab without %s", kOwner, kLayout);
        return false;
    }
    // Stored before the cells are painted; showDailySuccessPop runs it after a claim.
    _callback = callback;
    showItemInfo();
    return true;
}

bool SevenDayBonusLayer::isBoundsTime() {
    return !settings()->getBoolForKey(kFinishedKey, false) &&
           welfareday::isOpenAfter(settings()->getIntegerForKey(kLastDayKey, 0));
}

int SevenDayBonusLayer::getSaveDay() { return settings()->getIntegerForKey(kClaimedKey, 0); }

// Takes the new total of claims, not a step. With n = 6 the flag stays unset and day 7 can still
// be claimed; with n = 7 it is set and isBoundsTime answers false from then on.
void SevenDayBonusLayer::updateDaily(int n) {
    if (n > 6) settings()->setBoolForKey(kFinishedKey, true);
    settings()->setIntegerForKey(kClaimedKey, n);
    settings()->flush();
}

int SevenDayBonusLayer::todayAwayFrom() { return welfareday::today(); }

// Closes the bonus until the day number moves past the stored one.
void SevenDayBonusLayer::updateTodayAwayFrom() {
    settings()->setIntegerForKey(kLastDayKey, todayAwayFrom());
    settings()->flush();
}

// Paints the cells from the stored count. With two claims stored and the bonus open, day1 and day2
// show "get" and day3 takes touch, guidance and highlight; when it is not open, day3 stays plain
// like the later ones.
void SevenDayBonusLayer::showItemInfo() {
    const int claimed = getSaveDay();
    const bool open = isBoundsTime();
    for (int i = 0; i < kDays; ++i) {
        engine::Node* cell = _rootNode->findByName(engine::formatString("%s%d", "day", i + 1));
        if (!cell) {
            engine::log("%s: %s has no cell \"day%d\"", kOwner, kLayout, i + 1);
            continue;
        }
        // Each cell is first put back to locked and unmarked, so the two conditions below only
        // have to switch things on.
        setTouch(cell, false);
        setShown(cell, "get", false);
        setShown(cell, "bg_icon3", false);
        // An unknown prop id leaves the layout's own pictures in the cell.
        if (Prop* prop = PropManager::getInstance()->getPropConfig(kProps[i])) {
            const int rarity = static_cast<int>(prop->getRarity());
            popuplayout::setPicture(cell, "lv1_6", engine::formatString("ui_public/store/lv/lv%d.png", rarity), kOwner);
            popuplayout::setPicture(cell, "Sprite_7", prop->getIconPath(), kOwner);
        }
        if (i < claimed) setShown(cell, "get", true);
        if (i == claimed && open) {
            setTouch(cell, true);
            GXHelper::getInstance()->addGuidanceToNode(cell, false, engine::Vec2(10, 0));
            setShown(cell, "bg_icon3", true);
        }
    }
}

void SevenDayBonusLayer::showDailySuccessPop(int day) {
    RXAnalysis::getInstance()->sendEvent("Get_7DaysSign", std::to_string(day));
    // The popup does the granting, from the prop list given here; the amounts after it are all 0.
    CongratulationLayer* popup =
        CongratulationLayer::showInNode(this, {propOfDay(day)}, 0, 0, 0, 0, 0, 0, 0, nullptr);
    if (popup) popup->setOnlyShowSuitAnimaiton(true);
    // Runs even when no popup could be opened, so the host still hears of the claim.
    runCallback();
    if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_DIAMOND, 10);
}

void SevenDayBonusLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    // Lets through four-character names that begin with "day"; "day10" is too long. The last
    // character is checked in claim.
    if (name.size() == 4 && name.compare(0, 3, "day") == 0) claim(node);
}

void SevenDayBonusLayer::claim(engine::Node* cell) {
    // Re-checked here: a guide step or a screen left open past a clock change
    // must not claim what the rules keep closed.
    const int day = cell->getName().back() - '0';
    // Only the cell right after the stored count passes: with two claims stored n is 3, so "day3"
    // matches while "day2" and "day4" do nothing.
    const int n = getSaveDay() + 1;
    if (day != n || !isBoundsTime()) return;
    // Touch goes off before the reward opens, so the cell cannot be tapped a second time.
    setTouch(cell, false);
    {
        // The claim's keys and the prop the popup grants land together.
        engine::UserDefault::Batch batch;
        updateTodayAwayFrom();
        updateDaily(n);
        showDailySuccessPop(day);
    }
    // Only the claimed cell is repainted. The next one stays locked until showItemInfo runs again.
    GXHelper::getInstance()->removeGuidance(cell);
    setShown(cell, "get", true);
    setShown(cell, "bg_icon3", false);
}

void SevenDayBonusLayer::noviveGuideNofication(engine::Ref* sender) {
    auto* step = dynamic_cast<NoviceGuide*>(sender);
    // The guide can claim only the very first day; once anything has been claimed the step does
    // nothing here.
    if (!step || step->getId() != kGuideStep || getSaveDay() != 0 || !isBoundsTime()) return;
    if (engine::Node* cell = _rootNode->findByName("day1")) claim(cell);
}


void SevenDayBonusLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    engine::NotificationCenter::getInstance()->addObserver(this, &SevenDayBonusLayer::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
}

void SevenDayBonusLayer::onExit() {
    // The observer holds this tab's address, so it has to go before the tab can be freed.
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
}
