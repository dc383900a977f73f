/*
 * Builds the mission popup, switches between its daily and achievement tabs, and routes taps to
 * the claim, go, gift and close code. Each tab switch goes through
 * refreshAchieveMissionCenterHead(), which refetches the tab's list, sorts it, hands its size to
 * that tab's ItemView and then updates the red marks. Rows carry 1-based positions in their button
 * names, and claims use these to index the current list, so list order and view must change
 * together. _tab decides which list a position refers to. The back button runs the owner's
 * callback before the centre leaves its parent.
 */
#include "Missions/AchieveMissionCenter.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/ItemView.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Missions/AchievementMission.h"
#include "Missions/DailyMission.h"
#include "Missions/MissionKeys.h"
#include "Missions/MissionManager.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/CheckBox.h"

namespace {

constexpr const char* kOwner = "AchieveMissionCenter";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kGuideNotification = "novice_guidance";
constexpr int kUIZOrder = 100;
constexpr int kCurrencyTag = 0;
constexpr int kButtonsTag = 100;

void playClick() { RXAudioUtil::getInstance()->playEffect(kClickSound, false); }

// The position after the last "_" of a row button's name ("btn_get_12" -> 12).
int positionOf(const std::string& name) {
    // At most two characters after the underscore are read, so positions go up to 99. A name
    // without an underscore, or with no digits after it, gives 0, which the 1-based list lookup
    // rejects.
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return 0;
    return std::atoi(name.substr(underscore + 1, 2).c_str());
}

// The part of the name before its last "_", the whole name without one.
std::string prefixOf(const std::string& name) {
    // "btn_get_12" gives "btn_get", but "btn_back" gives "btn" and "btn_daily_task" gives
    // "btn_daily". That is why onButtonClick matches rows by prefix and the fixed buttons by their
    // whole name.
    const size_t underscore = name.rfind('_');
    return underscore == std::string::npos ? name : name.substr(0, underscore);
}

}  // namespace

AchieveMissionCenter::AchieveMissionCenter() = default;
AchieveMissionCenter::~AchieveMissionCenter() = default;

// With a null node the centre is still created and returned, but nothing holds it beyond the
// autorelease pool, so the caller has to add or retain it. A null result means the layout did not
// load.
AchieveMissionCenter* AchieveMissionCenter::showInNode(engine::Node* node, AchieveDailyType tab,
                                                       const Callback& onClose) {
    AchieveMissionCenter* centre = create(tab, onClose);
    if (centre && node) node->addChild(centre, kZOrder);
    return centre;
}

AchieveMissionCenter* AchieveMissionCenter::create(AchieveDailyType tab, const Callback& onClose) {
    auto* centre = new AchieveMissionCenter();
    // A centre that fails init was never autoreleased or shared, so it is deleted directly.
    if (!centre->init(tab, onClose)) {
        delete centre;
        return nullptr;
    }
    centre->autorelease();
    return centre;
}

bool AchieveMissionCenter::init(AchieveDailyType tab, const Callback& onClose) {
    // Past this check _rootNode is non-null, and the tab, list and mark code relies on that
    // without testing it again.
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no centre without %s", kOwner, kLayout);
        return false;
    }
    _tab = tab;
    _onClose = onClose;
    // Both pickers must exist before the refresh at the end of init, which fetches its list from
    // one of them. They stay as members because later tab switches and claims fetch again.
    _dailyPicker = std::make_unique<DailyMission>();
    _achievePicker = std::make_unique<AchievementMission>();
    // The tab refresh builds the list of the tab shown; the other one starts
    // as its picker has it (every achievement stage, for the daily tab).
    if (tab == ACHIEVE_TYPE) _dailyList = _dailyPicker->getDailyMission();
    else _achieveList = _achievePicker->getMissions();
    initCurrency();
    initButtonLayer();
    // Comes last because it reads _tab, _rootNode and the pickers, and because its red marks look
    // at both lists, including the one filled just above for the hidden tab.
    refreshAchieveMissionCenterHead();
    return true;
}

void AchieveMissionCenter::initCurrency() {
    _currency = VirtualCurrencyLayer::create(kCurrencyMask);
    // A missing currency bar is tolerated: the centre opens without it and _currency stays null.
    if (_currency) addToUILayer(_currency, kUIZOrder, kCurrencyTag);
}

void AchieveMissionCenter::initButtonLayer() {
    UIButtonLayer* buttons = UIButtonLayer::create("csb/btn_back.csb", false);
    if (!buttons) return;
    buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    addToUILayer(buttons, kUIZOrder, kButtonsTag);
}

void AchieveMissionCenter::refreshAchieveMissionCenterHead() {
    // Any value other than ACHIEVE_TYPE counts as daily, and the claim and go code tests the tab
    // the same way.
    const bool daily = _tab != ACHIEVE_TYPE;
    // Each tab button shows its "pic" and "Text_1" only while its tab is shown.
    const std::pair<const char*, bool> tabs[] = {{"btn_daily_task", daily}, {"btn_achievement", !daily}};
    for (const auto& [name, selected] : tabs) {
        engine::Node* tabButton = _rootNode->findByName(name);
        if (!tabButton) continue;
        popuplayout::setShown(tabButton, "pic", selected);
        popuplayout::setShown(tabButton, "Text_1", selected);
    }
    popuplayout::setShown(_rootNode, "advertising", daily);
    if (daily) {
        // The list is fetched and sorted before setDatas, because a row's position is later used
        // as an index into _dailyList. Sorting after the view is filled would make a tap claim a
        // different mission than the one displayed.
        _dailyList = _dailyPicker->getDailyMission();
        initMissionAdapter();
        sortDailyMission(_dailyList);
        if (_dailyView) _dailyView->setDatas(static_cast<int>(_dailyList.size()), "mission");
        refreshDailyMissionGiftBox();
    } else {
        // Fetches the current stage per condition. This replaces the full stage list that init
        // leaves here when the centre opens on the daily tab.
        _achieveList = _achievePicker->getEachTypeMission();
        initAchieveAdapter();
        sortAchievementMission(_achieveList);
        if (_achieveView) _achieveView->setDatas(static_cast<int>(_achieveList.size()), "achieve");
    }
    if (_timeline) _timeline->play(daily ? "loading_bar_in" : "loading_bar_out", false);
    // Runs after the list is replaced, since the marks are computed from _dailyList and
    // _achieveList as they stand now.
    refreshHeadRedNode();
}

void AchieveMissionCenter::initMissionAdapter() {
    if (_achieveView) _achieveView->setVisible(false);
    // The view is made on the first visit to the tab and afterwards only shown or hidden. If
    // making it failed, the member is still null and the next refresh tries again.
    if (_dailyView) _dailyView->setVisible(true);
    else _dailyView = makeListView("Panel_1", kDailyRowLayout);
}

void AchieveMissionCenter::initAchieveAdapter() {
    if (_dailyView) _dailyView->setVisible(false);
    if (_achieveView) _achieveView->setVisible(true);
    else _achieveView = makeListView("Panel_2", kAchieveRowLayout);
}

ItemView* AchieveMissionCenter::makeListView(const char* panelName, const char* rowLayout) {
    engine::Node* panel = _rootNode->findByName(panelName);
    // This row is loaded just to measure its "achievement_bg", whose size becomes the cell size of
    // the list. It is not added to any node.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(rowLayout, "");
    engine::Node* background = sample ? sample->findByName("achievement_bg") : nullptr;
    if (!panel || !background) {
        engine::log("%s: no list without \"%s\" in %s and \"achievement_bg\" in %s", kOwner, panelName, kLayout,
                    rowLayout);
        return nullptr;
    }
    const engine::Size area = panel->getContentSize();
    ItemView* view = ItemView::create(area, background->getContentSize(), 1, rowLayout, "");
    if (!view) return nullptr;
    // The panel owns the view from here on; the centre keeps a plain pointer, which is valid as
    // long as the panel keeps its child.
    panel->addChild(view);
    view->setContainerSizeOffset(engine::Size(0, 0));
    // Puts the view at the middle of the panel: a 600 by 400 panel gives (300, 200).
    view->setPosition(engine::Vec2(area.width * 0.5f, area.height * 0.5f));
    // A tap on the cell itself does nothing; rows act through their buttons, which reach
    // onButtonClick by name.
    view->setOnItemClick([](ItemView*, long) {});
    view->setShowItemInfo([this](engine::Node* cell, int position) { showItemInfo(cell, position); });
    return view;
}

void AchieveMissionCenter::refreshHeadRedNode() {
    GXHelper* helper = GXHelper::getInstance();
    const auto mark = [helper](engine::Node* button, bool on) {
        if (!button) return;
        if (on) helper->addGuidanceToNode(button, false, engine::Vec2(0, 0));
        else helper->removeGuidance(button);
    };
    mark(_rootNode->findByName("btn_daily_task"), hasDailyMissionBonus());
    mark(_rootNode->findByName("btn_achievement"), hasAchieveMissionBonus());
}

bool AchieveMissionCenter::hasDailyMissionBonus() const { return dailyBonusIn(_dailyList); }
bool AchieveMissionCenter::hasAchieveMissionBonus() const { return achieveBonusIn(_achieveList); }
bool AchieveMissionCenter::hasBonus() const { return bonusIn(_dailyList, _achieveList); }

bool AchieveMissionCenter::hasBonusNow() {
    // Temporary pickers are enough here, as the lists are only read during this call.
    // getEachTypeMission() limits the check to current stages, whereas a centre opened on the
    // daily tab starts from every stage.
    DailyMission daily;
    AchievementMission achievements;
    return bonusIn(daily.getDailyMission(), achievements.getEachTypeMission());
}

bool AchieveMissionCenter::dailyBonusIn(const std::vector<Mission*>& daily) {
    // Only four boxes exist: ten claims or more must not ask for a fifth.
    const int earned = std::min(claimCountIn(daily) / 2, kGiftBoxes);
    for (int box = 1; box <= earned; ++box)
        if (!isGetGiftReward(box)) return true;
    MissionManager* manager = MissionManager::getInstance();
    for (const Mission* mission : daily)
        if (manager->isCompleteMission(mission->getId()) && !isGetMissionReward(mission->getId())) return true;
    return false;
}

bool AchieveMissionCenter::achieveBonusIn(const std::vector<Mission*>& achievements) {
    // Completed but unclaimed is what counts, so an empty list or one with everything claimed
    // gives no mark.
    for (const Mission* mission : achievements)
        if (isFinishAchieveMission(mission->getId()) && !isGetAchieveReward(mission->getId())) return true;
    return false;
}

bool AchieveMissionCenter::bonusIn(const std::vector<Mission*>& daily, const std::vector<Mission*>& achievements) {
    const bool dailyBonus = dailyBonusIn(daily);
    const bool achieveBonus = achieveBonusIn(achievements);
    return dailyBonus || achieveBonus;
}

void AchieveMissionCenter::close() {
    // Keeps the centre alive to the end of the method, as the callback may drop it and
    // removeFromParent() may release the last reference.
    engine::RefPtr<AchieveMissionCenter> self(this);
    if (_onClose) _onClose();
    removeFromParent();
}

void AchieveMissionCenter::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // Held: a go button may replace the scene the centre is on.
    engine::RefPtr<AchieveMissionCenter> self(this);
    const std::string name = node->getName();
    const std::string prefix = prefixOf(name);
    if (prefix == "btn_go") {
        clickBtnGo(positionOf(name));
    } else if (prefix == "btn_get") {
        // The same button name serves both tabs, so _tab picks the list. The marks are redrawn
        // right after, when the claim flag is already stored.
        if (_tab != ACHIEVE_TYPE) showDailyMissionReward(positionOf(name));
        else showAchieveReward(positionOf(name));
        refreshHeadRedNode();
    } else if (name.find("btn_gift") != std::string::npos) {
        // The box number is the last character of the name, so a name ending in "3" opens box 3.
        // One digit is enough for four boxes.
        showGiftBoxReward(name.back() - '0');
        refreshHeadRedNode();
    } else if (name == "btn_back") {
        playClick();
        close();
    } else if (name == "btn_daily_task" || name == "btn_achievement") {
        const AchieveDailyType tab = name == "btn_daily_task" ? DAILY_TYPE : ACHIEVE_TYPE;
        if (_tab != tab) {
            // _tab has to change before the refresh, which reads it to choose the list. Tapping
            // the tab already shown only plays the click.
            _tab = tab;
            refreshAchieveMissionCenterHead();
        }
        playClick();
    }
}

void AchieveMissionCenter::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    // Only an untick acts, by the box's state after the change.
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box || box->isSelected()) return;
    if (box->getName() == "CheckBox_1") {
        _tab = DAILY_TYPE;
        refreshAchieveMissionCenterHead();
    }
    playClick();
}

void AchieveMissionCenter::onEnter() {
    StudioLayer::onEnter();
    // Registered on entering and removed in onExit, so a centre that is off the scene gets no
    // guide notices.
    engine::NotificationCenter::getInstance()->addObserver(this, &AchieveMissionCenter::noviveGuideNofication,
                                                           kGuideNotification);
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    // The claim step is shown only between two states: the step before it is finished and the
    // claim step itself is not.
    if (guide->getFinishGuide(kGuideBeforeClaimStep) && !guide->getFinishGuide(kGuideClaimStep))
        NoviceGuideLayer::showGuide(this, {kGuideClaimStep});
}

void AchieveMissionCenter::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kGuideNotification);
    StudioLayer::onExit();
}

void AchieveMissionCenter::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step || step->getId() != kGuideClaimStep) return;
    // The first row of the tab shown, not of a hidden list kept for later.
    ItemView* view = _tab != ACHIEVE_TYPE ? _dailyView : _achieveView;
    // Replays the guide's step as a real tap on the first claim button, so it passes the same
    // completeness and flag checks. Without a view or such a button nothing happens.
    if (engine::Node* button = view ? view->findByName("btn_get_1") : nullptr)
        onButtonClick(button, TouchEventType::ENDED);
}
