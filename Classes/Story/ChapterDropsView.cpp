// ChapterDropsView: the grant, creation, the rows and the farming target.
// The reveal and the experience bar are in ChapterDropsReveal.cpp.
#include "Story/ChapterDropsView.h"

#include <algorithm>
#include <utility>

#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LoadingBar.h"

namespace {

// Turns the result lists of a sweep into a screen of rows. The runs are granted before anything is
// built, and init then keeps trimmed copies of the lists, one entry per run, which the grid
// callbacks read while rows are filled. An outer one-column grid asks for its rows by 1-based
// number, and a row with items builds an inner grid whose cells find their run through _filling.
// Two ways of closing, the button and a guide step, share _closing, so the close callback runs
// once whichever comes first.
constexpr const char* kOwner = "ChapterDropsView";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kFoodPicture = "ui_public/icon/pet_food.png";
constexpr const char* kGuideRemoveKey = "chapter_drops_guide_remove";
constexpr float kTipFontSize = 24;

using popuplayout::setShown;

}  // namespace

// The returned view belongs to the scene, not to the caller: autorelease drops the creating
// reference and addChild keeps the view alive. A null answer means that no screen exists and that
// onClose, if given, has already run.
ChapterDropsView* ChapterDropsView::show(int targetPropId, int stillNeeded, const std::vector<DropList>& itemLists,
                                         const std::vector<int>& golds, const std::vector<int>& exps,
                                         const std::vector<engine::Vec2>& foods, CloseCallback onClose) {
    std::vector<SweepLevelState> states = SweepGrant::grant(itemLists, golds, exps, foods);
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    ChapterDropsView* view = nullptr;
    if (scene) {
        view = new ChapterDropsView();
        // onClose is passed as a copy and not moved, because the fallback below still has to call
        // it when init fails. The states can be moved, as nothing here reads them afterwards.
        if (view->init(targetPropId, stillNeeded, itemLists, golds, exps, foods, std::move(states), onClose)) {
            view->autorelease();
        } else {
            delete view;
            view = nullptr;
        }
    }
    if (!view) {
        // The sweep is the player's already; only its screen is missing.
        engine::log("ChapterDropsView: the sweep was granted but cannot be shown");
        if (onClose) onClose();
        return nullptr;
    }
    scene->addChild(view, kZOrder);
    return view;
}

ChapterDropsView::~ChapterDropsView() = default;

// Fails only when the layout cannot be loaded, and does so before the callback is stored, so
// show() stays the one to run it. The lists must be copied and _stillNeeded reduced before the
// grid and the target texts are built, since both read those members.
bool ChapterDropsView::init(int targetPropId, int stillNeeded, const std::vector<DropList>& itemLists,
                            const std::vector<int>& golds, const std::vector<int>& exps,
                            const std::vector<engine::Vec2>& foods, std::vector<SweepLevelState> states,
                            CloseCallback onClose) {
    RXAdsManager::getInstance()->setBannerVisibility(false);
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _onClose = std::move(onClose);
    if (_timeline) {
        _timeline->play("in", false);
        _timeline->clearLastFrameCallFunc();
    }
    // The states hold one entry more than there are runs, the level before each run and the one
    // after the last, so 4 states cover 3 runs. Taking the smaller number keeps every list valid
    // for the same run index.
    const size_t runs = std::min(SweepGrant::runCount(itemLists, golds, exps, foods), states.size() - 1);
    _itemLists.assign(itemLists.begin(), itemLists.begin() + static_cast<long>(runs));
    _golds.assign(golds.begin(), golds.begin() + static_cast<long>(runs));
    _exps.assign(exps.begin(), exps.begin() + static_cast<long>(runs));
    _foods.assign(foods.begin(), foods.begin() + static_cast<long>(runs));
    _states = std::move(states);
    _targetPropId = targetPropId;
    _stillNeeded = stillNeeded;
    // The number passed in is what was lacking before the sweep, so the finds are taken off here.
    // Each matching entry counts as one: with 5 needed and runs that hold the prop twice and once,
    // 2 remain. The result may fall below zero, which showBrushPropDataInfor treats as enough.
    if (_targetPropId > 0) {
        for (const DropList& run : _itemLists)
            _stillNeeded -= static_cast<int>(std::count_if(
                run.begin(), run.end(), [this](const DropItem& item) { return item.propId == _targetPropId; }));
    }
    _bar = dynamic_cast<engine::ui::LoadingBar*>(_rootNode->findByName("LoadingBar_1"));
    initItemGrid();
    showBrushPropDataInfor();
    popups::swallowTouches(_rootNode, "Panel_1", kOwner);
    return true;
}

void ChapterDropsView::onEnter() {
    StudioLayer::onEnter();
    // Entering again while still registered must not add a second observer, or one guide step
    // would be delivered twice. onExit clears the flag so that a later entry registers anew.
    if (_observing) return;
    _observing = engine::NotificationCenter::getInstance()->addObserver(
        this, &ChapterDropsView::noviveGuideNofication, NoviceGuideLayer::kNotification);
}

void ChapterDropsView::onExit() {
    // Removed by any way (the guide's step, a replaced scene): the centre
    // must not keep a freed screen.
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    _observing = false;
    StudioLayer::onExit();
}

// Measures a sample of the row layout for the two row heights, then hands the grid its callbacks
// and sizes before setDatas gives it the number of rows. Without the panel or either row variant
// there is no grid, _grid stays null and the rest of the screen still opens.
void ChapterDropsView::initItemGrid() {
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kRowLayout, "");
    engine::Node* small = sample ? sample->findByName("chapter_icon1") : nullptr;
    engine::Node* large = sample ? sample->findByName("chapter_icon2") : nullptr;
    engine::Node* panel = _rootNode->findByName("Panel_2");
    if (!small || !large || !panel) {
        engine::log("ChapterDropsView: no rows without \"Panel_2\" and the rows of %s", kRowLayout);
        return;
    }
    _smallRow = small->getContentSize();
    _largeRow = large->getContentSize();
    const engine::Size view = panel->getContentSize();
    // Half of the width the row leaves free: a panel of 600 with a row of 560 gives a gap of 20.
    _rowGap = (view.width - _smallRow.width) / 2;
    _grid = ItemView::create(view, _smallRow, _largeRow, 1, kRowLayout);
    if (!_grid) return;
    panel->addChild(_grid);
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setShowItemInfo([this](engine::Node* row, int index) { showItemInfo(row, index); });
    _grid->setRunActionOneByOne([this](engine::ui::ScrollView* scrollView, const std::vector<engine::Node*>& rows) {
        itemRunAction(scrollView, rows);
    });
    _rowSizes.clear();
    // This test for an empty run must agree with the one in showItemInfo, which picks the small or
    // the large variant; otherwise a row would be drawn in a slot of the wrong size. Runs with
    // items, without, and with items give large, small, large, plus one large slot for the closing
    // row.
    for (const DropList& run : _itemLists) _rowSizes.push_back(run.empty() ? _smallRow : _largeRow);
    _rowSizes.push_back(_largeRow);
    _grid->setChooseSizeOrder(_rowSizes);
    _grid->setDatas(static_cast<int>(_rowSizes.size()), "");
}

// Fills one row, where index counts from 1. With 3 runs _rowSizes holds 4 entries, so indexes 1 to
// 3 are runs and 4 is the closing "achieve" row, which shows none of the run's parts.
void ChapterDropsView::showItemInfo(engine::Node* row, int index) {
    engine::Node* small = row->findByName("chapter_icon1");
    engine::Node* large = row->findByName("chapter_icon2");
    engine::Node* achieve = row->findByName("achieve");
    if (index == static_cast<int>(_rowSizes.size())) {
        if (achieve) achieve->setVisible(true);
        if (small) small->setVisible(false);
        if (large) large->setVisible(false);
        return;
    }
    if (achieve) achieve->setVisible(false);
    if (index < 1 || index > static_cast<int>(_itemLists.size())) return;
    // The inner grid's callback receives a cell number but no run, so the run is handed over
    // through this member. It has to be set before the inner grid gets its data below.
    _filling = index;
    const size_t run = static_cast<size_t>(index - 1);
    const bool withItems = !_itemLists[run].empty();
    engine::Node* shown = withItems ? large : small;
    if (engine::Node* hidden = withItems ? small : large) hidden->setVisible(false);
    if (!shown) return;
    shown->setVisible(true);
    popuplayout::setText(shown, "Text_1", engine::formatString("第%d次挑战", index), kOwner);
    popuplayout::setText(shown, "txt_gold", engine::formatString("%d", _golds[run]), kOwner);
    popuplayout::setText(shown, "txt_jy", engine::formatString("%d", _exps[run]), kOwner);
    if (!withItems) return;

    engine::Node* holder = shown->findByName("get_icon");
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* option = sample ? sample->findByName("option") : nullptr;
    // By now the row already has its title, gold and experience, so a missing holder or cell costs
    // just the item icons.
    if (!holder || !option) {
        engine::log("ChapterDropsView: run %d has no \"get_icon\" or cell to show its items in", index);
        return;
    }
    // Pet food takes one extra cell after the items: 4 items and a food amount of 3 make 5 cells,
    // the fifth for the food. showItemIconInfo relies on this order.
    const int cells = static_cast<int>(_itemLists[run].size()) + (_foods[run].x > 0 ? 1 : 0);
    const engine::Size area = holder->getContentSize();
    const engine::Size cell = option->getContentSize();
    // Whole cells that fit side by side: an area of 500 and a cell of 110 give 4. The width check
    // avoids a division by zero, and the limits below keep between one column and the number of
    // cells, so 2 cells get 2 columns and an area narrower than a cell still gets 1.
    const int fit = cell.width > 0 ? static_cast<int>(area.width / cell.width) : 1;
    ItemView* items = ItemView::create(area, cell, std::max(1, std::min(cells, fit)), kCellLayout, "");
    if (!items) return;
    holder->addChild(items);
    items->setPosition(engine::Vec2(area.width * 0.5f, area.height * 0.5f));
    items->setHeightGap(1);
    items->setShowAction(false);
    items->setScroll(false);
    items->setShowItemInfo([this](engine::Node* itemCell, int item) { showItemIconInfo(itemCell, item); });
    items->setDatas(cells, "");
}

// Fills one cell of the run that showItemInfo set last. Both numbers count from 1, hence the
// subtractions before they index the lists.
void ChapterDropsView::showItemIconInfo(engine::Node* cell, int index) {
    const size_t run = static_cast<size_t>(_filling - 1);
    if (run >= _itemLists.size() || index < 1) return;
    setShown(cell, "option_1", false);
    engine::Node* option = cell->findByName("option");
    if (!option) return;
    const DropList& items = _itemLists[run];
    // A number past the items can only be the food cell, which was counted because the run's food
    // amount is above zero. It has no prop behind it, so its name and picture are fixed and the
    // rarity mark is hidden.
    if (static_cast<size_t>(index) > items.size()) {
        setShown(option, "lv1_2", false);
        popuplayout::setPicture(option, "icon", kFoodPicture, kOwner);
        popuplayout::setText(option, "txt_name", "宠物粮食", kOwner);
        popuplayout::setText(option, "txt_number", engine::formatString("%d", static_cast<int>(_foods[run].x)),
                             kOwner);
        return;
    }
    Prop* prop = PropManager::getInstance()->getPropConfig(items[static_cast<size_t>(index - 1)].propId);
    if (!prop) return;
    popuplayout::setPicture(option, "lv1_2", engine::formatString("ui_public/store/lv/lv%d.png", prop->getRarity()),
                            kOwner);
    popuplayout::setPicture(option, "icon", prop->getIconPath(), kOwner);
    // Every list entry is shown as one piece, in line with how init counts the farmed prop. A prop
    // that dropped twice therefore fills two cells.
    popuplayout::setText(option, "txt_number", "1", kOwner);
    popuplayout::setText(option, "txt_name", prop->getName(), kOwner);
}

// Shows the farming target from the already reduced _stillNeeded. With no target, or one without a
// configuration, the labels are hidden together so that no layout placeholder text remains.
void ChapterDropsView::showBrushPropDataInfor() {
    Prop* prop = _targetPropId > 0 ? PropManager::getInstance()->getPropConfig(_targetPropId) : nullptr;
    if (!prop) {
        for (const char* name : {"Text_4", "Text_5", "txt_target_name", "txt_target_number"})
            setShown(_rootNode, name, false);
        return;
    }
    popuplayout::setText(_rootNode, "txt_target_name", prop->getName(), kOwner);
    popuplayout::setText(_rootNode, "txt_target_number", engine::formatString("%d", _stillNeeded), kOwner);
    // Zero or less means the sweep has covered the need. The number is then hidden and replaced by
    // a message, so a surplus such as -1 does not appear on the screen.
    if (_stillNeeded >= 1) return;
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(engine::formatString("已经获得足够数量的%s", prop->getName().c_str()),
                                         engine::Vec2(screen.width / 2, screen.height / 2), kTipFontSize,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                         engine::TextVAlignment::CENTER);
    popuplayout::setText(_rootNode, "Text_5", "数量已足够", kOwner);
    setShown(_rootNode, "txt_target_number", false);
}

void ChapterDropsView::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    if (node->getName() == "btn_ok") dismiss();
}

// The callback runs before the "out" clip starts, so the caller must not expect the screen to be
// gone at that moment. The observer is removed first, which keeps a guide step from reaching a
// screen that is already leaving.
void ChapterDropsView::dismiss() {
    if (_closing) return;
    _closing = true;
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    stopReveal();
    if (_onClose) _onClose();
    // Without a timeline there is no last frame to wait for, so the screen goes at once. Removal
    // may free the view, so nothing may touch it after that.
    if (!_timeline) {
        RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
        removeFromParent();
        return;
    }
    _timeline->play("out", false);
    _timeline->setLastFrameCallFunc([this] {
        _timeline->clearLastFrameCallFunc();
        RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
        removeFromParent();
    });
}

// Leaves without the "out" clip or the closing sound. A sender that is null or no NoviceGuide
// fails the cast and is ignored, as is any other step. The removal runs from a timer, not inside
// the delivery of the notification, and onExit then unregisters the observer.
void ChapterDropsView::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    if (!guide || guide->getId() != kCloseGuideStep || _closing) return;
    _closing = true;
    stopReveal();
    if (_onClose) _onClose();
    scheduleOnce([this](float) { removeFromParent(); }, kGuideRemoveDelay, kGuideRemoveKey);
}
