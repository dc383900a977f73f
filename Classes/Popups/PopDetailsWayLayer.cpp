/*
 * Lists the ways an item can be obtained and takes the player to the chosen one. init() looks the
 * item up once, and showObtainApprochDetail() turns its way bits into visible rows, renaming the
 * "btn_go" of a filled row. That new name is the link between the halves: onButtonClick() picks
 * the destination by it. Screens opened on top are mostly given a callback that closes this popup
 * with them. It ends through close(), or through the guide notification, which takes away the
 * layout alone.
 */
#include "Popups/PopDetailsWayLayer.h"

#include <cstdlib>
#include <string>

#include "Activities/ActivityCenter.h"
#include "Activities/ActivityManager.h"
#include "Hub/ChapterMap.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "PK/PKScene.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupLayout.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "Wardrobe/DesignLayer.h"
#include "Welfare/WalfareCenter.h"
#include "WishCards/CardScene.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kOwner = "PopDetailsWayLayer";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
// fillChapterRow() writes this prefix and onButtonClick() tests for it; the stage number follows
// it.
constexpr const char* kChapterButtonPrefix = "btn_chapter_";
constexpr int kGuideItem = 109004;
constexpr int kGuideMaterial = 109014;
constexpr int kActivity = 1;
// Last stage id of each chapter, after a leading 0.
constexpr int kChapterBounds[] = {0, 13, 26, 39};

// Joins a way to its row text and to the name its button receives. The names must match the ones
// compared in onButtonClick(), or the press would lead nowhere. Both store ways share a button
// name, so they open the same screen.
struct WayRow {
    ApproachType way;
    const char* text;
    const char* button;
};

// The stage rows are named per stage (fillChapterRow).
constexpr WayRow kWayRows[] = {
    {APPROACH_STORE, "服装商店购买", "btn_cloth_store"}, {APPROACH_STORE_2, "服装商店购买", "btn_cloth_store"},
    {APPROACH_PK_COIN, "服饰币兑换", "btn_pk"},          {APPROACH_DESIGN, "设计中心制作", "btn_design"},
    {APPROACH_WISH, "许愿获得", "btn_card"},              {APPROACH_SIGN_IN, "签到获得", "btn_sign"},
    {APPROACH_ACTIVITY, "活动获得", "btn_activity"},
};

// Null for a way without a row, such as the stage way, which showObtainApprochDetail() handles
// before it looks here.
const WayRow* rowOf(ApproachType way) {
    for (const WayRow& row : kWayRows)
        if (row.way == way) return &row;
    return nullptr;
}

// A stage of 1 or below is always open; any other needs the stage before it cleared.
bool stageOpen(int stage) { return stage <= 1 || StoryManager::getInstance()->willOpenChapter(stage); }

// (chapter, position) of a stage as the story tables give it.
std::pair<int, int> chapterAndPosition(int stage) {
    // The vector is just a carrier for two whole numbers: x is the chapter and y the position in
    // it.
    const engine::Vec2 cp = StoryManager::getInstance()->getSubChapterBelongChapter(stage);
    return {static_cast<int>(cp.x), static_cast<int>(cp.y)};
}

void showTip(const std::string& text) {
    const engine::Vec2 centre(tessoFramework::SCREEN_SIZE.width * 0.5f, tessoFramework::SCREEN_SIZE.height * 0.5f);
    GXHelper::getInstance()->showTextTip(text, centre, 24, engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                         engine::TextVAlignment::BOTTOM);
}

// The "needs stage ... cleared" tip for a limit stage whose stage before is not cleared.
void showLockedTip(const char* format, int limitStage) {
    // The tip names the stage to clear, not the one it opens: a limit of 14 looks up stage 13. The
    // format needs two %d, chapter first. Callers come here after stageOpen() has refused, so the
    // limit is at least 2.
    const auto cp = chapterAndPosition(limitStage - 1);
    showTip(engine::formatString(format, cp.first, cp.second));
}

}  // namespace

PopDetailsWayLayer* PopDetailsWayLayer::showInNode(int itemId, int amount, const Callback& onClose) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    PopDetailsWayLayer* popup = scene ? create(itemId, amount, onClose) : nullptr;
    if (popup) scene->addChild(popup, kZOrder);
    return popup;
}

PopDetailsWayLayer* PopDetailsWayLayer::create(int itemId, int amount, const Callback& onClose) {
    auto* popup = new PopDetailsWayLayer();
    if (!popup->init(itemId, amount, onClose)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopDetailsWayLayer::init(int itemId, int amount, const Callback& onClose) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _onClose = onClose;
    _itemId = itemId;
    _amount = amount;
    // Must be set before the show methods, which read it. An unknown id leaves it null: the popup
    // still opens, but with no ways listed and with buttons that do nothing.
    _prop = PropManager::getInstance()->getPropConfig(itemId);
    popupclips::playIn(this);
    showPropIcon();
    showPropFeature();
    showObtainApprochDetail();
    return true;
}

void PopDetailsWayLayer::showPropIcon() {
    if (!_prop) return;
    const int owned = _prop->getCounts();
    popuplayout::setPicture(_rootNode, "icon", _prop->getIconPath(), kOwner);
    popuplayout::setPicture(_rootNode, "lv2",
                            engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(_prop->getRarity())),
                            kOwner);
    // Both nodes are visible only while the player owns none of the item.
    for (const char* name : {"Yet_to_get", "Text_12"})
        if (engine::Node* node = _rootNode->findByName(name)) node->setVisible(owned == 0);
    popuplayout::setText(_rootNode, "name", _prop->getName(), kOwner);
    popuplayout::setText(_rootNode, "had_num", engine::formatString("%d", owned), kOwner);
}

void PopDetailsWayLayer::showPropFeature() {
    // Looked up again as a decoration item, since _prop is the general type without the feature
    // list used here; an id that is no decoration leaves this part of the layout as it is.
    const DecorationProp* item = PropManager::getInstance()->getDecorationProp(_itemId);
    if (!item) return;
    std::vector<FeatureData> ordered;
    item->getFeatureDatasOrdered(ordered);
    engine::Node* pictures = _rootNode->findByName("feature");
    engine::Node* weights = _rootNode->findByName("grade");
    // At most eight features are written. With a shorter list the remaining places keep what the
    // layout shows.
    for (size_t i = 0; i < ordered.size() && i < 8; ++i) {
        popuplayout::setPicture(pictures, engine::formatString("feature%zu", i + 1),
                                engine::formatString("ui_public/store/feature/%d.png", ordered[i].feature), kOwner);
        popuplayout::setText(weights, engine::formatString("Text_%zu", i + 1),
                             engine::formatString("%d", ordered[i].weight), kOwner);
    }
}

// Walks the mask one bit at a time from the store way to the activity way, so the list follows the
// order of the bits and not any order in the item. This relies on the ways being single bits;
// without an item the mask is 0 and the list stays empty.
void PopDetailsWayLayer::approchWay() {
    _ways.clear();
    const int mask = _prop ? _prop->getApproachType() : 0;
    for (int bit = APPROACH_STORE; bit <= APPROACH_ACTIVITY; bit <<= 1)
        if (mask & bit) _ways.push_back(static_cast<ApproachType>(bit));
}

void PopDetailsWayLayer::showObtainApprochDetail() {
    approchWay();
    engine::Node* rows[kRows] = {};
    for (int n = 0; n < kRows; ++n) {
        rows[n] = _rootNode->findByName(engine::formatString("customs%d", n + 1));
        // All rows start hidden, so the ones left without an entry do not show the layout's sample
        // text.
        if (rows[n]) rows[n]->setVisible(false);
    }
    // One entry a way; the stage way one a stage of the chapter-limit list (none when empty).
    struct Entry {
        ApproachType way;
        std::string stage;
    };
    // Flattened first because one way can need several rows: an item sold in the store and dropped
    // in stages 5 and 14 gives three entries.
    std::vector<Entry> entries;
    for (ApproachType way : _ways) {
        if (way != APPROACH_STAGE_DROP) entries.push_back({way, ""});
        else
            for (const std::string& stage : _prop->getChapterLimits()) entries.push_back({way, stage});
    }
    // Entries beyond the last row are left out. A row missing from the layout uses up its entry,
    // which does not move on to the next row.
    for (size_t n = 0; n < entries.size() && n < kRows; ++n) {
        engine::Node* row = rows[n];
        if (!row) {
            engine::log("%s: no row \"customs%zu\"", kOwner, n + 1);
            continue;
        }
        row->setVisible(true);
        if (entries[n].way == APPROACH_STAGE_DROP) {
            fillChapterRow(row, entries[n].stage);
            continue;
        }
        const WayRow* way = rowOf(entries[n].way);
        popuplayout::setText(row, "txt_customs", way->text, kOwner);
        // The rename gives the button its destination. It is searched for under this row, because
        // the rows use the same child names.
        if (engine::Node* go = row->findByName("btn_go")) go->setName(way->button);
    }
}

void PopDetailsWayLayer::fillChapterRow(engine::Node* row, const std::string& stageText) {
    // Text that is no number becomes 0, which fits no chapter and ends in the log below.
    const int stage = std::atoi(stageText.c_str());
    for (int chapter = 1; chapter <= 3; ++chapter) {
        // A chapter runs from just after the previous bound up to its own bound. Stage 13 is still
        // 1-13, stage 14 becomes 2-1 (14 - 13), and stage 27 becomes 3-1 (27 - 26).
        if (stage <= kChapterBounds[chapter - 1] || stage > kChapterBounds[chapter]) continue;
        popuplayout::setText(row, "txt_customs",
                             engine::formatString("主线关卡%d-%d", chapter, stage - kChapterBounds[chapter - 1]), kOwner);
        // The button carries the overall stage number, not the position in the chapter, because
        // goChapter() reads it back from the name.
        if (engine::Node* go = row->findByName("btn_go")) go->setName(kChapterButtonPrefix + std::to_string(stage));
        return;
    }
    engine::log("%s: item %d names stage \"%s\", outside 1 to 39", kOwner, _itemId, stageText.c_str());
}

void PopDetailsWayLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    engine::Node* bg = _rootNode ? _rootNode->findByName("bg") : nullptr;
    engine::Node* panel = _rootNode ? _rootNode->findByName("Panel_1") : nullptr;
    // The tap handlers are connected only when both nodes exist: "bg" alone would also close the
    // popup for taps on the panel.
    if (bg && panel) {
        findViewByName<engine::ui::Widget>(_rootNode, "bg", [this](engine::Ref* sender, TouchEventType type) {
            onWidgetClick(sender, type);
        });
        // The panel takes its own taps, so only a tap outside it reaches "bg".
        GXHelper::getInstance()->addNodeEvent(panel, nullptr, true);
    }
    // onExit() removes this observer again, so the notification centre does not keep calling a
    // popup that has left the scene.
    engine::NotificationCenter::getInstance()->addObserver(this, &PopDetailsWayLayer::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
    Prop* material = PropManager::getInstance()->getDecorationProp(kGuideMaterial);
    // The guide step appears for this one item, and only while the player has none of the
    // material.
    if (_itemId == kGuideItem && (!material || material->getCounts() == 0))
        NoviceGuideLayer::showNoviceGuide(this, kGuideStep);
}

void PopDetailsWayLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
}

void PopDetailsWayLayer::onWidgetClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type == TouchEventType::ENDED && node && node->getName() == "bg") close();
}

PopDetailsWayLayer::Callback PopDetailsWayLayer::closeWithScreen() {
    // The screen is a child of the popup, so the popup outlives its callback.
    return [this] { close(); };
}

void PopDetailsWayLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The go methods use _prop without testing it, so this check has to come first. Presses made
    // while the popup is closing are dropped as well.
    if (type != TouchEventType::ENDED || !button || _closing || !_prop) return;
    // Keeps the popup alive until the press is handled, whatever the chosen branch does to it.
    engine::RefPtr<PopDetailsWayLayer> keep(this);
    const std::string name = button->getName();
    if (name == "btn_cloth_store") goStore();
    else if (name == "btn_pk") PKScene::show(this, closeWithScreen());
    else if (name == "btn_design") goDesign();
    else if (name == "btn_card") CardScene::showInNode(this, closeWithScreen());
    else if (name == "btn_sign") WalfareCenter::showInNode(this, WALFARE_SEVEN_DAY, closeWithScreen());
    else if (name == "btn_activity") goActivity();
    else if (name.compare(0, std::string(kChapterButtonPrefix).size(), kChapterButtonPrefix) == 0) goChapter(name);
    // Plays for a handled press whichever branch ran, including one that ended in a tip.
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void PopDetailsWayLayer::goStore() {
    const int limit = _prop->getStoreChapterLimit();
    // A closed store ends in the tip and leaves the popup open, so the player can choose another
    // way.
    if (!stageOpen(limit)) {
        showLockedTip("该商品需要通过%d-%d关才开放", limit);
        return;
    }
    ClothStoreLayer::show(this, _itemId, _amount, [this] {
        engine::log("关闭popDetail");
        close();
    });
}

void PopDetailsWayLayer::goDesign() {
    Suit* suit = SuitManager::getInstance()->getSuit(_prop->getSuitId());
    // An item without a suit counts as stage 1, which stageOpen() accepts, so the design screen
    // opens with no condition.
    const int unlock = suit ? suit->getDesignSuitUnlockChapterId() : 1;
    if (!stageOpen(unlock)) {
        showLockedTip("该设计需要通过%d-%d关才开放", unlock);
        return;
    }
    DesignLayer::show(this, _prop->getSuitId(), _prop->getSort(), closeWithScreen());
}

void PopDetailsWayLayer::goActivity() {
    // Items that other ways also give do not send the player to the activity.
    if (_prop->getApproachType() != APPROACH_ACTIVITY) return;
    if (ActivityManager::getInstance()->isActivityTime(kActivity)) ActivityCenter::showInNode(this, closeWithScreen());
    else showTip("活动已经结束！");
}

void PopDetailsWayLayer::goChapter(const std::string& buttonName) {
    // Takes up to two characters after the last underscore: "btn_chapter_27" gives 27. Two are
    // enough for the stages up to 39 that fillChapterRow() writes.
    const int stage = std::atoi(buttonName.substr(buttonName.rfind('_') + 1, 2).c_str());
    const auto cp = chapterAndPosition(stage);
    // Both conditions must hold: the stage before is cleared, and the chapter itself is unlocked.
    if (!stageOpen(stage) || !StoryManager::getInstance()->isUnlockChapter(cp.first)) {
        showTip("关卡还未解锁哦");
        return;
    }
    // The popup stays on the scene below the pushed map.
    SceneManager::getInstance()->pushLoaing(ChapterMap::scene(cp.first, stage, _itemId, _amount, nullptr));
}

void PopDetailsWayLayer::close() {
    if (_closing) return;
    // Set before the callback, so an owner that calls close() from it does not start a second
    // round.
    _closing = true;
    // The callback may release the popup, and its members are still read afterwards.
    engine::RefPtr<PopDetailsWayLayer> keep(this);
    RXAdsManager::getInstance()->showFullAds();
    if (_onClose) _onClose();
    // With the layout already taken away by the guide there is nothing left to play out, so the
    // clip and the closing sound are skipped.
    if (_layoutRemoved) return;
    popupclips::playOutThenRemove(this);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}

void PopDetailsWayLayer::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    // Other guide steps share this notification and are ignored, and a repeat of this step does
    // nothing once the layout has gone.
    if (!guide || guide->getId() != kGuideStep || _layoutRemoved) return;
    if (_onClose) _onClose();
    // The guide goes on over the screen below: the layout goes at once, with no clip and no ad.
    _layoutRemoved = true;
    // Only the layout leaves; the popup node stays with its parent. The pointer is cleared and the
    // timeline let go along with it, so neither outlasts the layout in this object.
    if (_rootNode) _rootNode->removeFromParent();
    _rootNode = nullptr;
    _timeline.reset();
}
