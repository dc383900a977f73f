// ItemView: taps and long presses on cells. The scroll view handles the same
// touches for scrolling alongside; this listener never swallows them.
#include <cmath>

#include "Items/ItemView.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/input/Touch.h"
#include "platform/ui/ScrollView.h"

bool ItemView::isOnView(const engine::Vec2& world) const {
    // Cells scrolled out of the view are clipped away, and a hidden grid
    // shows nothing: neither may take a tap.
    if (!isRunning() || !GXHelper::getInstance()->isAncestorsVisible(_scrollView)) return false;
    const engine::Vec2 local = _scrollView->convertToNodeSpace(world);
    const engine::Size& view = _scrollView->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= view.width && local.y <= view.height;
}

bool ItemView::touchBegin(engine::Touch* touch, engine::Event*) {
    _moved = false;
    // Only the plain grid's cells answer taps: the other layouts have no
    // plain cell size (a zero rectangle would still hold its own corner).
    if (!(_cellSize.width > 0 && _cellSize.height > 0)) return false;
    if (!_scrollView || !isOnView(touch->getLocation())) return false;
    const engine::Vec2 point = _scrollView->convertToNodeSpace(touch->getLocation());
    const engine::Vec2 contentAt = _scrollView->getInnerContainerPosition();
    const engine::Vec2 half(_cellSize.width / 2, _cellSize.height / 2);
    for (engine::Node* child : getContent()->getChildren()) {
        if (child->getTag() <= kCellTagBase) continue;
        const engine::Vec2 corner = child->getPosition() + contentAt - half;
        const engine::Rect rect(corner.x, corner.y, _cellSize.width, _cellSize.height);
        if (!rect.containsPoint(point)) continue;
        _pressedCell.reset(child);
        scheduleOnce(&ItemView::updateClickStatus, kLongPressDelay);
        return true;
    }
    return false;
}

void ItemView::updateClickStatus(float) {
    if (!_pressedCell) return;
    _longPress = true;
    if (_onLongClick) _onLongClick(this, _pressedCell->getTag() - kCellTagBase);
}

void ItemView::stopLongPress() { unschedule(&ItemView::updateClickStatus); }

void ItemView::touchMove(engine::Touch* touch, engine::Event*) {
    // Judged per move step, not by the distance from the press.
    const engine::Vec2 step = touch->getDelta();
    if (std::fabs(step.x) <= kMoveSlop && std::fabs(step.y) <= kMoveSlop) return;
    _moved = true;
    if (_longPress && _onLongClickRelease) {
        _onLongClickRelease();
        stopLongPress();
    }
}

void ItemView::touchEnd(engine::Touch*, engine::Event*) {
    // The callbacks may drop the owner's last hold on this view.
    engine::RefPtr<ItemView> self(this);
    engine::RefPtr<engine::Node> cell = _pressedCell;
    const bool longPress = _longPress;
    stopLongPress();
    _longPress = false;
    _pressedCell.reset();
    if (!_moved && !longPress) {
        if (_onClick && cell) _onClick(this, cell->getTag() - kCellTagBase);
        // A second tap within the lock does nothing; scrolling goes on.
        setTouchEnabled(false);
        scheduleOnce([this](float) { setTouchEnabled(true); }, kClickLockTime, kClickLockKey);
    } else if (longPress && _onLongClickRelease) {
        _onLongClickRelease();
    }
}

void ItemView::touchCancel(engine::Touch*, engine::Event*) {
    _moved = false;
    _longPress = false;
    _pressedCell.reset();
    stopLongPress();
}
