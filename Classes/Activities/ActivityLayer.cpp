/*
 * Runs the page of one activity: it shows the task rows with today's progress, keeps the time left
 * current and sends taps on to popups or other screens. init fetches the rows and refuses to build
 * without them, which is why later methods read _rows.front() and _page unchecked. The list calls
 * showItemInfo to fill a cell, and the cell's button carries its row number in its name, which
 * onButtonClick reads back for clickBtnGo. The rewards popup gets the time left through notices,
 * and closing it or the store refreshes what it may have changed.
 */
#include "Activities/ActivityLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Activities/ActivityCountdown.h"
#include "Activities/ActivityManager.h"
#include "Activities/ActivityOneRewardLayer.h"
#include "Activities/ActivityRuleLayer.h"
#include "Hub/MainChapterMap.h"
#include "Items/ItemView.h"
#include "PK/PKScene.h"
#include "Pets/PetScene.h"
#include "Popups/PopupLayout.h"
#include "platform/scene/Scene.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "WishCards/CardScene.h"
#include "platform/core/Log.h"
#include "platform/core/RefText.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kOwner = "ActivityLayer";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kGo = "btn_go";
constexpr float kTimerInterval = 1.0f;

}  // namespace

ActivityLayer* ActivityLayer::showInNode(engine::Node* parent, ActivityID id) {
    if (!parent) {
        engine::log("%s: no parent to show activity %d in", kOwner, id);
        return nullptr;
    }
    ActivityLayer* page = create(id);
    if (page) parent->addChild(page, kZOrder);
    return page;
}

ActivityLayer* ActivityLayer::create(ActivityID id) {
    auto* page = new ActivityLayer();
    if (!page->init(id)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

std::vector<std::string> ActivityLayer::ruleTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < kRuleTexts; ++i)
        texts.push_back(tessoFramework::Localization::getInstance()->getString(kFirstRuleText + i));
    return texts;
}

bool ActivityLayer::init(ActivityID id) {
    if (!StudioLayer::init()) return false;
    _id = id;
    // Sorted by id, so the front row is the one with the lowest id and cell k stands for _rows[k -
    // 1].
    _rows = ActivityManager::getInstance()->getActivity(id);
    // Every part of the page reads the first row's activity columns.
    if (_rows.empty()) {
        engine::log("%s: activity %d has no rows", kOwner, id);
        return false;
    }
    initActivityTheam(_rows.front()->getActivityCSBFile());
    // initActivityTheam reports failure only by leaving _page null.
    if (!_page) return false;
    if (engine::Node* title = _page->findByName("Panel_2"))
        popuplayout::setText(title, "Text_1", _rows.front()->getActivityNameSpace(), kOwner);
    initActivityView();
    // Called once by hand so that the label is right before the first tick a second later.
    activityLeftTime();
    schedule([this](float) { activityLeftTime(); }, kTimerInterval, kTimerKey);
    const ButtonCallback tap = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
    for (const char* name : {"Button_1", "btn_rule"})
        if (auto* button = dynamic_cast<engine::ui::Widget*>(_page->findByName(name)))
            button->addTouchEventListener(tap);
    markRewards();
    return true;
}

void ActivityLayer::initActivityTheam(const std::string& file) {
    _page = GXHelper::getInstance()->loadNodeCSB(file);
    if (!_page) {
        engine::log("%s: no page without %s", kOwner, file.c_str());
        return;
    }
    // The page plays none of its clips; the timeline only keeps the layout's first frame.
    GXHelper::getInstance()->getActionTimeLine(file, _page);
    addChild(_page);
}

void ActivityLayer::initActivityView() {
    // This copy is loaded only to measure its panel; the list gets the layout's name and the
    // measured size.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* cellPanel = sample ? sample->findByName("Panel") : nullptr;
    engine::Node* host = _page->findByName("Panel_task");
    // Without a list the page still opens, so _list may stay null and its users test it.
    if (!cellPanel || !host) {
        engine::log("%s: no task list without \"Panel\" in %s and \"Panel_task\"", kOwner, kCellLayout);
        return;
    }
    const engine::Size hostSize = host->getContentSize();
    _list = ItemView::create(hostSize, cellPanel->getContentSize(), 1, kCellLayout, "");
    if (!_list) return;
    host->addChild(_list);
    _list->setContainerSizeOffset(engine::Size(0, 0));
    _list->setPosition(engine::Vec2(hostSize.width * 0.5f, hostSize.height * 0.5f));
    _list->setShowItemInfo([this](engine::Node* cell, int k) { showItemInfo(cell, k); });
    _list->setDatas(static_cast<int>(_rows.size()), "");
}

void ActivityLayer::showItemInfo(engine::Node* cell, int k) {
    if (k < 1 || static_cast<size_t>(k) > _rows.size()) return;
    const Activity* row = _rows[k - 1];
    const std::string goName = std::string(kGo) + "_" + std::to_string(k);
    engine::Node* go = cell->findByName(kGo);
    // A refilled cell has its button under the numbered name given below, so the plain name no
    // longer finds it.
    if (!go) go = cell->findByName(goName);

    const int count = ActivityManager::getInstance()->getActivityNum(row);
    const int limit = row->getActivityTodayMaxTime();
    popuplayout::setText(cell, "txt_content", row->getActivityDes(), kOwner);
    popuplayout::setText(cell, "txt_1", engine::formatString("每次获得%d积分", row->getRewardNumber()), kOwner);
    // The counter may run past the limit, so it is capped for display: 7 of 5 reads "5/5".
    popuplayout::setText(cell, "txt_time", engine::formatString("%d/%d", std::min(count, limit), limit), kOwner);
    popuplayout::setShown(cell->findByName("btn_had"), count >= limit);
    popuplayout::setShown(go, count < limit);
    if (auto* button = dynamic_cast<engine::ui::Widget*>(go)) {
        // The number in the name is how the tap handler learns which row was meant.
        button->setName(goName);
        button->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    }
}

void ActivityLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // A tap may replace the scene and release this page, so it is held until the sound has been
    // played.
    engine::RefPtr<ActivityLayer> self(this);
    const std::string name = node->getName();
    const size_t cut = name.rfind('_');
    // Cut at the last underscore: "btn_go_3" gives "btn_go" and row 3, while "btn_rule" gives
    // "btn" and goes on to the full-name tests.
    const std::string prefix = cut == std::string::npos ? name : name.substr(0, cut);
    if (prefix == kGo) {
        // Up to two digits are read, so rows 1 to 99 can be told apart; no digits give 0, which
        // clickBtnGo ignores.
        const int k = std::atoi(name.substr(cut + 1, 2).c_str());
        RXAnalysis::getInstance()->sendEvent("SpringActivity", std::to_string(k));
        clickBtnGo(k);
    } else if (name == "Button_1") {
        openRewards();
    } else if (name == "btn_rule") {
        ActivityRuleLayer::showInNode(popuplayout::runningScene(kOwner), ruleTexts());
    }
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void ActivityLayer::openRewards() {
    engine::RefPtr<ActivityLayer> self(this);
    // The callback holds a reference of its own, as the popup hangs on the running scene and may
    // close after the page has left it.
    ActivityOneRewardLayer::showInNode(popuplayout::runningScene(kOwner), [self] {
        // The old mark goes first, since markRewards only adds one and would leave it standing
        // after the last claim.
        if (engine::Node* button = self->_page->findByName("Button_1"))
            GXHelper::getInstance()->removeGuidance(button);
        self->markRewards();
    });
    // The popup shows the time left at once rather than at the next tick.
    if (engine::ui::Text* time = timeLabel()) postLeftTime(time->getString());
}

void ActivityLayer::markRewards() {
    engine::Node* button = _page->findByName("Button_1");
    if (!button) return;
    ActivityManager* activities = ActivityManager::getInstance();
    const int rewards = static_cast<int>(activities->getActivityRewad(ActivityOneRewardLayer::kActivity).size());
    for (int k = 1; k <= rewards; ++k) {
        // The first claimable reward settles it: one mark stands for all, so the walk stops there.
        if (activities->haveRewardCanConvert(ActivityOneRewardLayer::kActivity, k)) {
            GXHelper::getInstance()->addGuidanceToNode(button, false, engine::Vec2(0, 0));
            return;
        }
    }
}

void ActivityLayer::clickBtnGo(int k) {
    if (k < 1 || static_cast<size_t>(k) > _rows.size()) return;
    engine::Scene* next = nullptr;
    // A case with a scene breaks out to the shared replacement at the end; the store is a popup,
    // so its case returns instead.
    switch (_rows[k - 1]->getActivityType()) {
        case ACTIVITY_PASS_STAGE: next = MainChapterMap::scene(); break;
        case ACTIVITY_VERSUS: next = PKScene::createScene(); break;
        case ACTIVITY_FEED_PET:
        case ACTIVITY_PET_TRAVEL: next = PetScene::scene(false, 0); break;
        case ACTIVITY_WISH_CARD: next = CardScene::createScene(); break;
        case ACTIVITY_CLOTH_STORE_BUY: {
            // The store's purchases raise the counters: every cell is filled anew.
            engine::RefPtr<ActivityLayer> self(this);
            ClothStoreLayer::show(popuplayout::runningScene(kOwner), -1, 0, [self] {
                if (self->_list) self->_list->setDatas(static_cast<int>(self->_rows.size()), "");
            });
            return;
        }
        default: return;
    }
    if (next) SceneManager::getInstance()->replaceLoaing(next);
}

// Runs at init and on each tick. Outside the calendar window it returns before touching the label
// or posting, so the label keeps its last text.
void ActivityLayer::activityLeftTime() {
    engine::ui::Text* time = timeLabel();
    const Activity* first = _rows.front();
    GXHelper* helper = GXHelper::getInstance();
    // One reading of the clock serves both the window test and the subtraction, so they cannot
    // differ by a tick.
    const int64_t nowMillis = helper->currentTimeMillis();
    if (!activitycountdown::isInCalendarWindow(*first, helper->convertToDate(nowMillis, 8))) return;
    // Whole 64-bit seconds: the end of a window may lie past the 32-bit range.
    const std::string text = activitycountdown::leftTimeText(first->getActivityEndTimeSec() - nowMillis / 1000);
    // The label is optional; the notice is posted with or without it.
    if (time) time->setString(text);
    postLeftTime(text);
}

engine::ui::Text* ActivityLayer::timeLabel() const {
    engine::Node* panel = _page->findByName("Panel_1");
    return dynamic_cast<engine::ui::Text*>(panel ? panel->findByName("txt_time") : nullptr);
}

void ActivityLayer::postLeftTime(const std::string& text) {
    engine::NotificationCenter::getInstance()->postNotification(kNotice, engine::RefText::create(text));
}

void ActivityLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // One key serves every activity, so after the first showing no page opens the rules by itself.
    if (settings->getBoolForKey(kRulesShownKey, false)) return;
    ActivityRuleLayer::showInNode(popuplayout::runningScene(kOwner), ruleTexts());
    settings->setBoolForKey(kRulesShownKey, true);
    settings->flush();
}
