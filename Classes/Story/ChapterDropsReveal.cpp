// ChapterDropsView: the runs revealed one by one and the experience bar that
// replays the grant, run by run, from the level state before it.
#include <algorithm>

#include "Items/ItemView.h"
#include "Items/LevelManager.h"
#include "Items/LevelUpgradeLayer.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "Story/ChapterDropsView.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr const char* kOwner = "ChapterDropsView";
constexpr const char* kRowSound = "sounds/ui/window_click.mp3";

// The bar's percent of the state: full at the top level, where nothing is needed.
float percentOf(int exp, int need) { return need > 0 ? static_cast<float>(exp) / need * 100.0f : 100.0f; }

}  // namespace

// Shows the first row at once and queues one delayed call for each other row. With 4 rows, calls
// for steps 0, 1 and 2 come after 1, 2 and 3 times kRowDelay, and step 0 reveals the second row.
void ChapterDropsView::itemRunAction(engine::ui::ScrollView* scrollView, const std::vector<engine::Node*>& rows) {
    engine::log("=======>itemRunAction11111");
    // Kept as a member because the delayed calls run after this method has returned.
    _rows = rows;
    if (!_states.empty()) showLevel(_states.front());
    for (engine::Node* row : rows) row->setVisible(false);
    if (rows.empty()) return;
    rows.front()->setVisible(true);
    // Touch is off during the reveal, so a drag can't disturb the scrolling that revealRun does.
    scrollView->setTouchEnabled(false);
    engine::Node* container = scrollView->getInnerContainer();
    for (size_t j = 0; j + 1 < rows.size(); ++j) {
        container->runAction(engine::Sequence::create(
            engine::DelayTime::create(kRowDelay * static_cast<float>(j) + kRowDelay),
            engine::CallFunc::create([this, scrollView, j] {
                revealRun(static_cast<int>(j));
                // True for the last queued call: with 4 rows, j is 2.
                if (j + 2 == _rows.size()) scrollView->setTouchEnabled(true);
            })));
    }
}

void ChapterDropsView::showLevel(const SweepLevelState& state) {
    popuplayout::setText(_rootNode, "txt_lv", engine::formatString("%d", state.level), kOwner);
    popuplayout::setText(_rootNode, "Text_3", engine::formatString("%d/%d", state.exp, state.need), kOwner);
    _barPercent = percentOf(state.exp, state.need);
    if (!_bar) return;
    _bar->setPercent(_barPercent);
    // The old light goes first, so repeated calls leave one light on the bar.
    _bar->removeChildByName(kLight);
    engine::Sprite* light = engine::Sprite::create(kLightPicture);
    if (!light) return;
    light->setName(kLight);
    light->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _bar->addChild(light);
    placeLight(std::min(_barPercent, 100.0f));
}

// Puts the light at the end of the filled part, halfway up: on a bar 200 wide, 25 percent gives x
// = 50.
void ChapterDropsView::placeLight(float percent) {
    engine::Node* light = _bar ? _bar->getChildByName(kLight) : nullptr;
    if (!light) return;
    const engine::Size& size = _bar->getContentSize();
    light->setVisible(true);
    light->setPosition(engine::Vec2(size.width * percent / 100.0f, size.height * 0.5f));
}

// Step n shows row n + 1 but replays the experience of run n. Step 0 thus reveals the second row,
// scrolls by the height of the first and fills the bar from _states[0] by _exps[0].
void ChapterDropsView::revealRun(int step) {
    const size_t row = static_cast<size_t>(step) + 1;  // 0-based: the row j + 2 of the reveal
    if (row >= _rows.size()) return;
    RXAudioUtil::getInstance()->playEffect(kRowSound, false);
    _rows[row]->setVisible(true);
    // The last row doesn't scroll; it ends the reveal instead.
    if (row + 1 == _rows.size()) {
        finish();
    } else if (_grid) {
        // Up by the row that leaves the top and the gap the grid keeps between rows.
        _grid->getContent()->runAction(engine::MoveBy::create(
            kScrollTime, engine::Vec2(0, _rowSizes[static_cast<size_t>(step)].height + _rowGap)));
    }
    const size_t run = static_cast<size_t>(step);
    // A row with no matching run or state is still revealed, but leaves the bar and its text
    // alone.
    if (run >= _exps.size() || run >= _states.size()) return;
    const SweepLevelState& before = _states[run];
    // The target passes 100 when the run gains a level: 80 plus 50 of 100 needed gives 130.
    fillBarTo(percentOf(before.exp + _exps[run], before.need), before.need);
    popuplayout::setText(_rootNode, "Text_3", engine::formatString("%d/%d", before.exp, before.need), kOwner);
}

// Runs with the last row, so the level-up popup doesn't cover a reveal in progress, and the touch
// that dismisses the screen is set up after the rows are out.
void ChapterDropsView::finish() {
    if (LevelManager::getInstance()->isNeedUpgrade()) {
        popuplayout::setText(_rootNode, "txt_lv", engine::formatString("%d", _states.back().level), kOwner);
        if (engine::Scene* scene = popuplayout::runningScene(kOwner)) LevelUpgradeLayer::showInNode(scene, nullptr);
    }
    popups::closeOnFirstTouch(_rootNode, "bg", [this] { dismiss(); }, kOwner);
}

void ChapterDropsView::stopReveal() {
    // Nothing more shows on a closing screen, the level-up popup neither: its
    // flag stays for the next screen that asks.
    if (_grid) _grid->getContent()->stopAllActions();
    // The fill runs on the bar's own timer, which stopping the grid's actions doesn't touch.
    if (_bar) _bar->unschedule(kBarTimer);
}

// Raises the bar from the percent it has now, not from the state's start. A fill still running is
// dropped first, so two never add to _barPercent together.
void ChapterDropsView::fillBarTo(float target, int need) {
    if (!_bar) return;
    _bar->unschedule(kBarTimer);
    // A need of 0 marks the top level; returning here also avoids dividing by it below.
    if (need <= 0) {
        _barPercent = 100;
        _bar->setPercent(100);
        return;
    }
    // kBarStep counts experience points, so a level that needs twice as many fills half as fast in
    // percent.
    const float perTick = kBarStep / static_cast<float>(need) * 100.0f;
    _bar->schedule(
        [this, target, perTick](float) {
            _barPercent += perTick;
            if (_barPercent >= target) {
                _bar->unschedule(kBarTimer);
                // Cuts the overshoot of the last step, so the next fill starts exactly from this
                // target.
                _barPercent = target;
                _bar->setPercent(target);
                return;
            }
            _bar->setPercent(_barPercent);
            // The percent may pass 100, but the light stops at the bar's end.
            placeLight(std::min(_barPercent, 100.0f));
        },
        kBarInterval, kBarTimer);
}
