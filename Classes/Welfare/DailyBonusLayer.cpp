/*
 * Shows the sign-in days as a grid and pays the next one when it is touched. The progress, the
 * last claim's day and the cycle live in the user defaults, not in the layer, so cells are drawn
 * from what is stored at that moment. A touch runs through itemClick, which checks the day, to
 * signSuccess, which stores the claim, opens the reward popup, updates the cell and then tells the
 * owner. The cell and the claim both ask dailyRewardOf for the reward.
 */
#include "Welfare/DailyBonusLayer.h"

#include <string>

#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "Welfare/DailyManager.h"
#include "Welfare/DailyReward.h"
#include "Welfare/WelfareDay.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr const char* kOwner = "DailyBonusLayer";

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

using popuplayout::setShown;

// The cell's one picture and text: the last of gold, diamonds, energy, the
// prop, gold tickets and diamond tickets the reward holds.
void drawReward(engine::Node* cell, const DailyReward& reward) {
    struct Face {
        std::string picture, name, quantity;
        int rarity = 0;
    };
    Face face;
    bool any = false;
    // A positive count overwrites the face drawn so far, so the order of the calls is the
    // priority: a row with 500 gold and 20 diamonds shows the diamonds with "20".
    const auto amount = [&](int n, const char* picture, const char* name) {
        if (n <= 0) return;
        face = Face{picture, name, std::to_string(n), 0};
        any = true;
    };
    amount(reward.gold, "ui_public/icon/gold.png", "金币");
    amount(reward.diamond, "ui_public/icon/diamond.png", "钻石");
    amount(reward.energy, "ui_public/icon/power.png", "体力");
    if (!reward.propIds.empty()) {
        // The first prop alone is drawn. An id without a config leaves the face chosen before it.
        if (Prop* prop = PropManager::getInstance()->getPropConfig(reward.propIds.front())) {
            face = Face{prop->getIconPath(), prop->getName(), "", static_cast<int>(prop->getRarity())};
            any = true;
        }
    }
    amount(reward.goldCard, "ui_public/icon/gold_card.png", "星光券");
    amount(reward.diamondCard, "ui_public/icon/currency_card.png", "浮光券");
    // With nothing to draw the cell keeps the pictures and texts it already has.
    if (!any) return;
    popuplayout::setPicture(cell, "Sprite_7", face.picture, kOwner);
    popuplayout::setText(cell, "txt_name", face.name, kOwner);
    popuplayout::setText(cell, "txt_quantity", face.quantity, kOwner);
    // Rarity 0 marks a counted reward and shows its quantity; another rarity hides the quantity
    // and shows the level badge in its place.
    setShown(cell, "txt_quantity", face.rarity == 0);
    setShown(cell, "lv1_6", face.rarity != 0);
    if (face.rarity != 0)
        popuplayout::setPicture(cell, "lv1_6", engine::formatString("ui_public/store/lv/lv%d.png", face.rarity),
                                kOwner);
}

}  // namespace

DailyBonusLayer* DailyBonusLayer::showInNode(engine::Node* parent, const Callback& callback) {
    return showTab<DailyBonusLayer>(parent, callback);
}

DailyBonusLayer* DailyBonusLayer::create(const Callback& callback) {
    return showTab<DailyBonusLayer>(nullptr, callback);
}

bool DailyBonusLayer::init(const Callback& callback) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no tab without %s", kOwner, kLayout);
        return false;
    }
    _callback = callback;
    // A missing panel does not fail init: the tab then stands without a grid, which is why the
    // later methods test _grid.
    initScrollView();
    return true;
}

bool DailyBonusLayer::isBoundsTime() { return welfareday::isOpenAfter(settings()->getIntegerForKey(kLastDayKey, 0)); }

int DailyBonusLayer::getSaveDay() { return settings()->getIntegerForKey(kSavedDayKey, 0); }

// Cycles count from 1, so a player without the key starts at the first entry of each list.
int DailyBonusLayer::getSignWheelNum() { return settings()->getIntegerForKey(kCycleKey, 1); }

int DailyBonusLayer::todayAwayFrom() { return welfareday::today(); }

void DailyBonusLayer::initScrollView() {
    engine::Node* host = _rootNode->findByName("Panel_1");
    // Loaded to measure the cell panel; the grid itself is given the layout's name.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* cellPanel = sample ? sample->findByName("Panel_1") : nullptr;
    if (!host || !cellPanel) {
        engine::log("%s: no grid without \"Panel_1\" in %s and in %s", kOwner, kLayout, kCellLayout);
        return;
    }
    const engine::Size view = host->getContentSize();
    _grid = ItemView::create(view, cellPanel->getContentSize(), kColumns, kCellLayout, "");
    if (!_grid) return;
    host->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    // Both callbacks are in place before showItemGrid fills the grid, so its cells can be drawn as
    // they are made.
    _grid->setOnItemClick([this](ItemView* grid, long day) { itemClick(grid, static_cast<int>(day)); });
    _grid->setShowItemInfo([this](engine::Node* cell, int day) { showItemInfo(cell, day); });
    showItemGrid();
}

void DailyBonusLayer::showItemGrid() {
    if (_grid) _grid->setDatas(kDays, "");
}

void DailyBonusLayer::showItemInfo(engine::Node* cell, int day) {
    if (!cell) return;
    const int saved = getSaveDay();
    // Cells can be filled more than once, so the claimed mark is cleared first and set again below
    // for a claimed day.
    setShown(cell, "get", false);
    Daily* row = DailyManager::getInstance()->getDailyData(day);
    if (!row) return;
    engine::Node* dot = cell->findByName("day1");
    // With 4 days saved, days 1 to 4 are claimed and day 5 gets the guidance dot if today's claim
    // is open; day 6 and later get neither mark nor dot.
    if (day == saved + 1 && isBoundsTime()) {
        if (dot) GXHelper::getInstance()->addGuidanceToNode(dot, false, engine::Vec2(10, 0));
    } else if (day <= saved) {
        setShown(cell, "bg_icon_1", !row->getPropId().empty());
        setShown(cell, "get", true);
        if (dot) GXHelper::getInstance()->removeGuidance(dot);
    }
    // Drawn for the current cycle, including the days already claimed in it.
    drawReward(cell, dailyRewardOf(row, day, getSignWheelNum()));
}

void DailyBonusLayer::itemClick(ItemView*, int day) {
    // Days are claimed strictly in order. After day 31 the saved day is 0, so day 1 is next.
    if (day != getSaveDay() + 1 || !isBoundsTime()) return;
    // A day the table lacks has no reward to give: its claim is not used up for nothing.
    if (!DailyManager::getInstance()->getDailyData(day)) {
        engine::log("%s: day %d has no row in the sign-in table; not signed", kOwner, day);
        return;
    }
    signSuccess(day);
}

void DailyBonusLayer::signSuccess(int day) {
    const int cycle = getSignWheelNum();
    // Worked out before the keys change: day 31 raises the cycle below, and a later reading would
    // pay the next cycle's entries.
    const DailyReward reward = dailyRewardOf(DailyManager::getInstance()->getDailyData(day), day, cycle);
    {
        // The claim's keys and the reward the popup grants land together.
        engine::UserDefault::Batch batch;
        settings()->setIntegerForKey(kLastDayKey, todayAwayFrom());
        settings()->setIntegerForKey(kSavedDayKey, day);
        // Claiming day 31 in cycle 1 leaves saved day 0 and cycle 2, while the last claim's day
        // stays stored, so the new day 1 is still subject to isBoundsTime.
        if (day > kDays - 1) {
            settings()->setIntegerForKey(kSavedDayKey, 0);
            settings()->setIntegerForKey(kCycleKey, cycle + 1);
        }
        settings()->flush();
        CongratulationLayer* popup =
            CongratulationLayer::showInNode(this, reward.propIds, reward.diamond, reward.gold, 0, 0, reward.energy,
                                            reward.goldCard, reward.diamondCard, nullptr);
        if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_GOLD, 200);
    }
    // Refilled with the stored progress, as the cell of a claimed day: after
    // day 31 the progress is back at 0 and the cell shows the new cycle.
    if (_grid && _grid->getContent())
        if (engine::Node* cell = _grid->getContent()->getChildByTag(ItemView::kCellTagBase + day)) {
            // Day 31 is not refilled: with the progress at 0, showItemInfo would hide the mark and
            // draw the new cycle's reward. The cell keeps the picture just claimed and gets its
            // mark by hand.
            if (day > kDays - 1) {
                setShown(cell, "get", true);
                if (engine::Node* dot = cell->findByName("day1")) GXHelper::getInstance()->removeGuidance(dot);
            } else {
                showItemInfo(cell, day);
            }
        }
    // Called once the claim's keys are set, so an owner that reads them here sees the new
    // progress.
    runCallback();
    RXAnalysis::getInstance()->sendEvent("Get_7DaysSign", std::to_string(day));
}

