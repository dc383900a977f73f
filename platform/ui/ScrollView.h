// The scroll view: a clipping panel whose inner container (at least the
// view's size) moves under the finger, vertically, horizontally or both.
// Children added to the view go into the container, and its lookups of
// children (by tag, by name, the list and its count) answer from there.
//
// Container positions: x runs from 0 (left edge shown) down to
// view width - inner width (right edge shown); y from view height - inner
// height (top shown) up to 0 (bottom shown). Percent 0 is the top or the
// left, 100 the bottom or the right.
//
// Dragging moves the container by the finger's movement times the drag
// factor; while bouncing is on and the container is pulled past an edge on
// an axis, that axis's movement is further multiplied by the axis's
// out-of-boundary factor. With bouncing off the container stops at the
// edges. On release a pulled container slides back within 0.3 s, and with
// inertia a flung one glides on for 0.5 s, slowing down.
//
// Timed scrolls are stepped by the scheduler each frame; an attenuated
// (eased) scroll follows easing::sineOut.
#pragma once

#include "platform/ui/Layout.h"

namespace engine {
namespace ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLLING, AUTOSCROLL_ENDED };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    Layout* getInnerContainer() const { return _inner; }
    // Never smaller than the view; the top edge stays where it was shown.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _inner->getContentSize(); }
    // Moves the container as given (no clamping).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return _inner->getPosition(); }
    void setContentSize(const Size& size) override;

    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    void setScrollBarEnabled(bool enabled) { _scrollBar = enabled; }
    bool isScrollBarEnabled() const { return _scrollBar; }
    void setDragFactor(float factor) { _dragFactor = factor; }
    float getDragFactor() const { return _dragFactor; }
    void setOutOfBoundaryFactor(float horizontal, float vertical) { _outFactor = Vec2(horizontal, vertical); }
    float getHorizontalOutOfBoundaryFactor() const { return _outFactor.x; }
    float getVerticalOutOfBoundaryFactor() const { return _outFactor.y; }

    // Timed scrolls; a time of 0 (or less) jumps at once.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    void stopAutoScroll();
    bool isAutoScrolling() const { return _autoScrolling; }
    bool isDragging() const { return _dragging; }

    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    // Children go to the inner container, and the lookups answer from it.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    using Node::getChildByName;
    const std::vector<Node*>& getChildren() const override;
    size_t getChildrenCount() const override;

    bool onTouchBegan(const Vec2& worldPoint) override;
    void onTouchMoved(const Vec2& worldPoint) override;
    void onTouchEnded(const Vec2& worldPoint) override;
    void onTouchCancelled(const Vec2& worldPoint) override;
    // A drag that starts on a child widget scrolls too; past a few points of
    // movement the child's touch is no longer a tap.
    void interceptTouchEvent(TouchEventType phase, Widget* sender, const Vec2& worldPoint) override;

    std::string getDescription() const override { return "ScrollView"; }

private:
    Vec2 minPosition() const;  // the lowest x and y the container may take
    Vec2 clamp(const Vec2& position) const;
    bool canScrollX() const { return _direction == Direction::HORIZONTAL || _direction == Direction::BOTH; }
    bool canScrollY() const { return _direction == Direction::VERTICAL || _direction == Direction::BOTH; }
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void autoScrollStep(float dt);
    void handlePress(const Vec2& worldPoint);
    void handleMove(const Vec2& worldPoint);
    void handleRelease(const Vec2& worldPoint);
    void fireEvent(EventType type);

    Layout* _inner = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _bounce = false;
    bool _inertia = true;
    bool _scrollBar = true;
    float _dragFactor = 1.0f;
    Vec2 _outFactor = Vec2(0.5f, 0.5f);

    bool _dragging = false;
    Vec2 _pressPoint, _lastPoint;
    double _lastMoveTime = 0;
    Vec2 _velocity;  // points per second of the latest moves

    bool _autoScrolling = false;
    Vec2 _autoStart, _autoTarget;
    float _autoTime = 0, _autoElapsed = 0;
    bool _autoAttenuated = false;
    EventCallback _eventCallback;
};

}  // namespace ui
}  // namespace engine
