// PetUpgradeTravelLayer aspect: the feeding tab. Each portion of pet food is
// spent, counted toward the next level and reported in one commit; the
// level-up follows half a second later behind a screen lock.
#include <algorithm>
#include <map>
#include <string>

#include "Activities/Activity.h"
#include "Activities/ActivityManager.h"
#include "Items/CurrencyStores.h"
#include "Items/PropManager.h"
#include "Missions/MissionManager.h"
#include "Pets/PetLevelUpgrade.h"
#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Pets/PetUpgradeTravelLayer.h"
#include "Popups/PopupLayout.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"

namespace {

// Names this layer in log lines and in the popuplayout calls below.
constexpr const char* kOwner = "PetUpgradeTravelLayer";
constexpr const char* kBarLight = "loading_bar_light";
constexpr const char* kBarLightPicture = "res-normal/piblic/loading_bar_light.png";
// Schedule key that levelUp looks for and cancels, so whatever repeats under it does not run on
// through the level-up.
constexpr const char* kHoldKey = "eat_food_ani";
constexpr int kFeedMission = 27;
constexpr int kActivity = 1;
// 50 ticks of 0.01 s make a fill of nominally half a second, the same as kLevelUpDelay. Change one
// alone and the level-up no longer falls at the end of the fill.
constexpr int kBarTicks = 50;
constexpr float kBarTick = 0.01f;
constexpr float kLevelUpDelay = 0.5f;
constexpr const char* kLevelUpKey = "pet_level_up";
constexpr int kFeatureRows = 2;

// The bonus row's names of the four clothing parts.
const char* partName(int part) {
    // Parts count from 1, so part 2 gives kNames[1]; a number outside 1 to 4 gives an empty label
    // instead of reading past the array.
    static const char* const kNames[] = {"发型妆容", "服饰", "饰品", "鞋袜"};
    return part >= 1 && part <= 4 ? kNames[part - 1] : "";
}

// Null for a missing panel, a missing bar or a node of another type, so callers test the result
// before using it.
engine::ui::LoadingBar* barOf(engine::Node* panel) {
    return dynamic_cast<engine::ui::LoadingBar*>(panel ? panel->findByName("progress_bar") : nullptr);
}

void show(engine::Node* root, const char* name, bool visible) {
    if (engine::Node* node = root ? root->findByName(name) : nullptr) node->setVisible(visible);
}

}  // namespace

// 0 stands for "no next record". Callers divide by this value, so each of them first rules out 0,
// directly or through isFeedingOver.
int PetUpgradeTravelLayer::nextFood() const { return _nextUpgrade ? _nextUpgrade->getFood() : 0; }

// A false answer also guarantees that the panel, the current record and the unlock record exist
// and that nextFood() is above 0; petEatFood relies on this when it dereferences and divides. The
// level test is needed as well as the food test, because at the top level the manager returns the
// top row itself as the next record.
bool PetUpgradeTravelLayer::isFeedingOver() const {
    // Without a next record there is no level to feed toward: the top, in effect.
    return !_upgradePanel || !_curUpgrade || !_unlockCfg ||
           _curUpgrade->getPetSkillLevel() >= _unlockCfg->getPetMaxLevel() || nextFood() <= 0;
}

// Rereads the records for the stored level and redraws the whole tab, so it has to run again after
// each change of level. The cached record pointers are what petEatFood and the bar ticks work from
// until the next call.
void PetUpgradeTravelLayer::showUpgradeLayer() {
    if (_upgradePanel) _upgradePanel->setVisible(true);
    if (_travelPanel) _travelPanel->setVisible(false);
    if (!_upgradePanel || !_unlockCfg || !_curTravel) return;
    PetManager* pets = PetManager::getInstance();
    _curUpgrade = pets->getPetCurLevelUpgradeData(_petId);
    _curTravel = pets->getPetCurTravelData(_petId);
    _nextUpgrade = pets->getPetNextLevelUpgradeData(_petId);
    // A fill still running has a step worked out for the earlier state; the bar is set directly
    // below instead.
    unschedule(&PetUpgradeTravelLayer::scheduleLoadingBar);

    const int top = _unlockCfg->getPetMaxLevel();
    const int level = _curUpgrade ? _curUpgrade->getPetSkillLevel() : 0;
    const int food = nextFood();
    const int fed = pets->getPetCostFoodNum(_petId);
    const bool over = isFeedingOver();
    if (_curUpgrade && level < top && food <= 0)
        engine::log("%s: pet %d has no food row for level %d; feeding is off", kOwner, _petId, level + 1);

    engine::Node* panel = _upgradePanel ? _upgradePanel->findByName("Panel_lv") : nullptr;
    popuplayout::setText(panel, "txt_lv", engine::formatString("%d/%d", level, top), kOwner);
    popuplayout::setText(panel, "txt_name", _unlockCfg->getPetName(), kOwner);
    popuplayout::setPicture(panel, "Sprite_pet", petpopup::petPicture(_petId), kOwner);
    // Testing over first keeps a food of 0 out of the division. With 30 fed of 40 the bar stands
    // at 75; a pet fed beyond the need is capped at 100.
    const float percent = over ? 100.0f : std::min(100.0f, static_cast<float>(fed) / food * 100.0f);
    if (engine::ui::LoadingBar* bar = barOf(panel)) bar->setPercent(percent);
    show(panel, "txt_full", over);

    auto* button = findViewByName<engine::ui::Button>(_upgradePanel, "btn_food", nullptr);
    popuplayout::setText(button, "txt_total_food", engine::formatString("%d", Food::getInstance()->getFood()), kOwner);
    show(button, "txt_full_exp", over);
    show(button, "txt_add_exp", !over);
    if (button) button->setEnabled(!over);
    fillBonusRows();
    placeBarLight(percent);
    // Fed up to the next level with no level-up under way (the process was
    // killed in the half second before it): the level-up comes now.
    if (!over && fed >= food && !isScheduled(kLevelUpKey)) levelUp();
}

// Panel_3 shows the clothing part's percentage, Panel_1 and Panel_2 the style features, each with
// its value now and at the next level. Without a next record both columns show the current values.
void PetUpgradeTravelLayer::fillBonusRows() {
    if (!_curUpgrade) return;
    const PetUpgradeCfg* next = _nextUpgrade ? _nextUpgrade : _curUpgrade;
    if (engine::Node* row = _upgradePanel->findByName("Panel_3")) {
        const int part = _curUpgrade->getSkillAddPart();
        popuplayout::setPicture(row, "sp_part", engine::formatString("ui_public/pet/make_grade%d.png", part), kOwner);
        popuplayout::setText(row, "txt_cur_percent", petpopup::percentText(_curUpgrade->getPercent()), kOwner);
        popuplayout::setText(row, "txt_nex_percent", petpopup::percentText(next->getPercent()), kOwner);
        popuplayout::setText(row, "txt_name", partName(part), kOwner);
    }
    // Held in locals so that the begin() and end() used below belong to one and the same map,
    // whatever getSkillAddMap returns.
    const std::map<int, int> current = _curUpgrade->getSkillAddMap();
    const std::map<int, int> coming = next->getSkillAddMap();
    auto entry = current.begin();
    auto nextEntry = coming.begin();
    // Both iterators move one entry per row, so the levels are paired by position in ascending
    // feature order: {1: 10, 3: 5} and {1: 12, 3: 8} give 10 and 12, then 5 and 8. Icon and name
    // come from the current level, which relies on both levels listing the same features.
    for (int i = 1; i <= kFeatureRows; ++i) {
        engine::Node* row = _upgradePanel->findByName(engine::formatString("Panel_%d", i));
        if (!row) continue;
        // Hidden as well as skipped, so a pet with one feature does not show the layout's second
        // row. A third feature would have no row.
        row->setVisible(entry != current.end());
        if (entry == current.end()) continue;
        popuplayout::setPicture(row, "sp_part", engine::formatString("ui_public/store/feature/%d.png", entry->first),
                                kOwner);
        popuplayout::setText(row, "txt_name", engine::formatString("%s属性", PropManager::getFeatureName(entry->first)),
                             kOwner);
        popuplayout::setText(row, "txt_cur_percent", engine::formatString("%d", entry->second), kOwner);
        const int comingScore = nextEntry != coming.end() ? nextEntry->second : 0;
        popuplayout::setText(row, "txt_nex_percent", engine::formatString("%d", comingScore), kOwner);
        ++entry;
        if (nextEntry != coming.end()) ++nextEntry;
    }
}

// Puts a fresh, hidden light at the end of the filled part; scheduleLoadingBar finds it by name,
// shows it and moves it along.
void PetUpgradeTravelLayer::placeBarLight(float percent) {
    engine::ui::LoadingBar* bar = barOf(_upgradePanel);
    if (!bar) return;
    // This runs on every refresh, so without the removal the lights would pile up on the bar.
    if (engine::Node* old = bar->getChildByName(kBarLight)) old->removeFromParent();
    engine::Sprite* light = engine::Sprite::create(kBarLightPicture);
    if (!light) return;
    light->setName(kBarLight);
    light->setVisible(false);
    light->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    light->setScale(0.5f);
    const engine::Size& size = bar->getContentSize();
    // In the bar's own coordinates: a bar 200 wide at 75 percent puts the light at x = 150.
    light->setPosition(engine::Vec2(size.width * percent / 100.0f, size.height * 0.5f));
    bar->addChild(light);
}

// Spends n portions of food on the pet, then starts the bar's fill and, once the need is met, the
// level-up. Both early checks come before any change, so a refused feeding leaves the stored state
// as it was.
void PetUpgradeTravelLayer::petEatFood(int n) {
    if (isFeedingOver()) {
        engine::log("%s: pet %d is fed no more at its level", kOwner, _petId);
        return;
    }
    Food* food = Food::getInstance();
    if (food->getFood() < n) {
        petpopup::showCentreTip("宠物粮食不足！");
        return;
    }
    PetManager* pets = PetManager::getInstance();
    {
        // The portion spent, counted toward the level and reported, together.
        engine::UserDefault::Batch batch;
        // Returning here leaves the pet unfed and the mission and activity unreported when the
        // food could not be spent.
        if (!food->updateFood(-n)) return;
        pets->petCostFood(_petId, n);
        MissionManager::getInstance()->finishMission(kFeedMission, n);
        ActivityManager::getInstance()->finishActivity(kActivity, ACTIVITY_FEED_PET, n);
    }
    const int fed = pets->getPetCostFoodNum(_petId);
    engine::Node* panel = _upgradePanel->findByName("Panel_lv");
    popuplayout::setText(panel, "txt_lv",
                         engine::formatString("%d/%d", _curUpgrade->getPetSkillLevel(), _unlockCfg->getPetMaxLevel()),
                         kOwner);
    const float target = std::min(100.0f, static_cast<float>(fed) / nextFood() * 100.0f);
    const engine::ui::LoadingBar* bar = barOf(panel);
    // Measured from where the bar stands now, so a portion fed during a fill carries on from
    // there. From 50 to a target of 75 the step is 25 / 50 = 0.5 per tick.
    _barStep = (target - (bar ? bar->getPercent() : 0.0f)) / kBarTicks;
    schedule(&PetUpgradeTravelLayer::scheduleLoadingBar, kBarTick);
    // The cached records still describe the old level here; they change only when the delayed
    // level-up calls showUpgradeLayer.
    if (fed >= nextFood()) levelUp();
    popuplayout::setText(_upgradePanel, "txt_total_food", engine::formatString("%d", food->getFood()), kOwner);
}

// Only schedules the level-up. Until the delay is over the stored level is unchanged and the food
// fed stays at or above the need, which is how showUpgradeLayer recognises a level-up that never
// came.
void PetUpgradeTravelLayer::levelUp() {
    engine::log("pet_upgrade====>");
    if (isScheduled(kHoldKey)) {
        // Remembers that a run under kHoldKey was cut short by this level-up.
        _levelUpPending = true;
        unschedule(kHoldKey);
    }
    GXHelper::getInstance()->lockScreen(this);
    scheduleOnce(
        [this](float) {
            GXHelper::getInstance()->unlockScreen(this);
            // The order matters: the level is stored first, then the tab rereads its records, and
            // the popup takes the stored level as the new one and the level below it as the old.
            PetManager::getInstance()->upgradePet(_petId);
            showUpgradeLayer();
            PetLevelUpgrade::showInNode(getUILayer(), _petId);
        },
        kLevelUpDelay, kLevelUpKey);
}

// One tick of the fill. The bar itself holds the progress, so _barStep is the only other state,
// and the target is worked out again from the stored food each time.
void PetUpgradeTravelLayer::scheduleLoadingBar(float) {
    engine::ui::LoadingBar* bar = barOf(_upgradePanel);
    const int food = nextFood();
    if (!bar || food <= 0) {
        unschedule(&PetUpgradeTravelLayer::scheduleLoadingBar);
        return;
    }
    const int fed = PetManager::getInstance()->getPetCostFoodNum(_petId);
    // Cut to a whole percent: 1 fed of 3 gives 33, not 33.33. The step was aimed at the uncut
    // value, so such a fill ends slightly early.
    const float target = static_cast<float>(std::min(100, static_cast<int>(static_cast<float>(fed) / food * 100.0f)));
    const float p = bar->getPercent() + _barStep;
    engine::Node* light = bar->getChildByName(kBarLight);
    if (p < target) {
        if (light) {
            light->setVisible(p < 100.0f);
            const engine::Size& size = bar->getContentSize();
            light->setPosition(engine::Vec2(size.width * p / 100.0f, size.height * 0.5f));
        }
        bar->setPercent(p);
        return;
    }
    // The last step may overshoot, so the bar is set to the exact target before the ticks stop. A
    // light short of 100 percent stays visible where it was.
    bar->setPercent(target);
    if (light && p >= 100.0f) light->setVisible(false);
    unschedule(&PetUpgradeTravelLayer::scheduleLoadingBar);
}
