/*
 * Moves an inner container inside a clipped view, by finger or by timed scroll. Touches on the
 * view itself and touches on child widgets, which arrive through interceptTouchEvent, meet in
 * handlePress, handleMove and handleRelease. A release may hand over to startAutoScroll, whose
 * scheduled step runs until the target is reached or a new press or scroll stops it. Drags, jumps
 * and timed steps move the container through setInnerContainerPosition, so the listener hears of
 * them; a change of size moves it silently. init must have made the container before the scroll
 * and touch methods are used.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Easing.h"
#include "platform/core/Director.h"

namespace engine {
namespace ui {
namespace {
constexpr float kTapSlop = 5.0f;  // points a finger may move and still tap a child
constexpr float kBounceBackTime = 0.3f;
constexpr float kInertiaTime = 0.5f;
constexpr const char* kAutoScrollKey = "ScrollView.autoScroll";
}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    _inner = Layout::create();
    _inner->setAnchorPoint(Vec2::ZERO);
    Layout::addChild(_inner, 1, INVALID_TAG);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // The container itself must go to the view, or it would be added to itself; while there is no
    // container yet, other children go there too.
    if (!_inner || child == _inner) Layout::addChild(child, localZOrder, tag);
    else _inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!_inner || child == _inner) Layout::addChild(child, localZOrder, name);
    else _inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container itself, or a node whose parent is something else, is left to the base class.
    if (child && _inner && child->getParent() == _inner) _inner->removeChild(child, cleanup);
    else Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but leaves it in the view, since the other methods rely on _inner.
    if (_inner) _inner->removeAllChildrenWithCleanup(cleanup);
}

// Before init there is no container: the view answers for itself.
Node* ScrollView::getChildByTag(int tag) const {
    return _inner ? _inner->getChildByTag(tag) : Layout::getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return _inner ? _inner->getChildByName(name) : Layout::getChildByName(name);
}

const std::vector<Node*>& ScrollView::getChildren() const {
    return _inner ? _inner->getChildren() : Layout::getChildren();
}

size_t ScrollView::getChildrenCount() const { return _inner ? _inner->getChildrenCount() : Layout::getChildrenCount(); }

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    if (!_inner) return;
    // Passing the current size again re-applies the minimum size and the position limits against
    // the new view size.
    setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = _contentSize;
    const Size old = _inner->getContentSize();
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the container's top edge where it was (a fresh one starts at the top).
    const float top = old.height > 0 ? _inner->getPositionY() + old.height : view.height;
    // With a view 400 high, a container 1000 high at y -600 has its top at 400; growing it to 1200
    // puts it at 400 - 1200 = -800, still showing the top.
    _inner->setContentSize(inner);
    _inner->setPosition(clamp(Vec2(_inner->getPositionX(), top - inner.height)));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    _inner->setPosition(position);
    fireEvent(EventType::SCROLLING);
}

Vec2 ScrollView::minPosition() const {
    const Size inner = _inner->getContentSize();
    // A view 400 high over a container 1000 high gives -600; the min with 0 keeps the lower limit
    // from rising above the upper one if the container is smaller.
    return Vec2(std::min(0.0f, _contentSize.width - inner.width), std::min(0.0f, _contentSize.height - inner.height));
}

Vec2 ScrollView::clamp(const Vec2& p) const {
    const Vec2 lo = minPosition();
    return Vec2(std::max(lo.x, std::min(0.0f, p.x)), std::max(lo.y, std::min(0.0f, p.y)));
}

// --- timed scrolls and jumps

void ScrollView::scrollToTop(float time, bool attenuated) {
    startAutoScroll(Vec2(_inner->getPositionX(), minPosition().y), time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
    startAutoScroll(Vec2(_inner->getPositionX(), 0), time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
    startAutoScroll(Vec2(0, _inner->getPositionY()), time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x, _inner->getPositionY()), time, attenuated);
}
void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float p = std::max(0.0f, std::min(100.0f, percent)) / 100.0f;
    // Vertical percent runs against y: with a minimum of -600, 25 percent gives -600 * 0.75 =
    // -450, while 25 percent horizontally gives -150.
    startAutoScroll(Vec2(_inner->getPositionX(), minPosition().y * (1 - p)), time, attenuated);
}
void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    const float p = std::max(0.0f, std::min(100.0f, percent)) / 100.0f;
    startAutoScroll(Vec2(minPosition().x * p, _inner->getPositionY()), time, attenuated);
}
void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    const float px = std::max(0.0f, std::min(100.0f, percent.x)) / 100.0f;
    const float py = std::max(0.0f, std::min(100.0f, percent.y)) / 100.0f;
    const Vec2 lo = minPosition();
    startAutoScroll(Vec2(lo.x * px, lo.y * (1 - py)), time, attenuated);
}
void ScrollView::jumpToTop() { scrollToTop(0, false); }
void ScrollView::jumpToBottom() { scrollToBottom(0, false); }
void ScrollView::jumpToLeft() { scrollToLeft(0, false); }
void ScrollView::jumpToRight() { scrollToRight(0, false); }
void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
void ScrollView::jumpToPercentBothDirection(const Vec2& percent) { scrollToPercentBothDirection(percent, 0, false); }

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    // Stopping first removes the earlier scroll's scheduled step, which uses the same key.
    stopAutoScroll();
    // Written as a negation so that a NaN time jumps too. A jump reports SCROLLING but not
    // AUTOSCROLL_ENDED.
    if (!(time > 0)) {
        setInnerContainerPosition(target);
        return;
    }
    _autoStart = _inner->getPosition();
    _autoTarget = target;
    _autoTime = time;
    _autoElapsed = 0;
    _autoAttenuated = attenuated;
    _autoScrolling = true;
    schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!_autoScrolling) return;
    // A scroll cut short here reports no AUTOSCROLL_ENDED.
    _autoScrolling = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::autoScrollStep(float dt) {
    _autoElapsed += dt;
    float t = std::min(1.0f, _autoElapsed / _autoTime);
    // Rounding in the summed frame times could leave t just below 1 for another step, so the last
    // sliver of time counts as finished.
    if (_autoElapsed >= _autoTime - static_cast<float>(kTimeEpsilon)) t = 1;
    const float k = _autoAttenuated ? easing::sineOut(t) : t;
    setInnerContainerPosition(_autoStart + (_autoTarget - _autoStart) * k);
    if (t >= 1) {
        // Stopped before reporting, so a scroll that the listener starts from AUTOSCROLL_ENDED is
        // not cancelled here.
        stopAutoScroll();
        fireEvent(EventType::AUTOSCROLL_ENDED);
    }
}

// --- touches

bool ScrollView::onTouchBegan(const Vec2& worldPoint) {
    if (!Layout::onTouchBegan(worldPoint)) return false;
    handlePress(worldPoint);
    return true;
}

void ScrollView::onTouchMoved(const Vec2& worldPoint) {
    if (!_hitted) return;
    Layout::onTouchMoved(worldPoint);
    handleMove(worldPoint);
}

void ScrollView::onTouchEnded(const Vec2& worldPoint) {
    if (!_hitted) return;
    Layout::onTouchEnded(worldPoint);
    handleRelease(worldPoint);
}

void ScrollView::onTouchCancelled(const Vec2& worldPoint) {
    if (!_hitted) return;
    Layout::onTouchCancelled(worldPoint);
    handleRelease(worldPoint);
}

void ScrollView::interceptTouchEvent(TouchEventType phase, Widget* sender, const Vec2& worldPoint) {
    if (!_touchEnabled || sender == this) {
        Layout::interceptTouchEvent(phase, sender, worldPoint);
        return;
    }
    switch (phase) {
        case TouchEventType::BEGAN:
            handlePress(worldPoint);
            break;
        case TouchEventType::MOVED:
            // Measured from the press, not from the last move. Smaller moves do not update
            // _lastPoint, so with a drag factor of 1, moves to 3 and then 8 points scroll nothing
            // and then the full 8.
            if ((worldPoint - _pressPoint).length() > kTapSlop) {
                sender->setHighlighted(false);
                handleMove(worldPoint);
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleRelease(worldPoint);
            break;
    }
    Layout::interceptTouchEvent(phase, sender, worldPoint);
}

void ScrollView::handlePress(const Vec2& worldPoint) {
    // A press catches a container that is still gliding or sliding back.
    stopAutoScroll();
    _dragging = true;
    _pressPoint = _lastPoint = worldPoint;
    _velocity = Vec2::ZERO;
    _lastMoveTime = Director::getInstance()->getTotalTime();
}

void ScrollView::handleMove(const Vec2& worldPoint) {
    if (!_dragging) return;
    Vec2 delta = (worldPoint - _lastPoint) * _dragFactor;
    _lastPoint = worldPoint;
    if (!canScrollX()) delta.x = 0;
    if (!canScrollY()) delta.y = 0;
    const Vec2 lo = minPosition();
    const Vec2 from = _inner->getPosition();
    Vec2 to = from + delta;
    if (_bounce) {
        // Pulled past an edge (before or after this step): resist on that axis.
        const auto outside = [](float v, float low) { return v < low || v > 0; };
        // With a factor of 0.5, a pull of 10 from x = -4 would reach 6, past the edge, so it goes
        // to -4 + 5 = 1. Testing from as well keeps the resistance on while an already pulled
        // container moves.
        if (outside(from.x, lo.x) || outside(to.x, lo.x)) to.x = from.x + delta.x * _outFactor.x;
        if (outside(from.y, lo.y) || outside(to.y, lo.y)) to.y = from.y + delta.y * _outFactor.y;
    } else {
        to = clamp(to);
    }
    const double now = Director::getInstance()->getTotalTime();
    const double dt = now - _lastMoveTime;
    // Taken from the container's movement, not the finger's, so resistance and edges weaken the
    // throw. If the clock has not advanced, the previous velocity stays and nothing is divided by
    // zero.
    if (dt > 0) _velocity = (to - from) * static_cast<float>(1.0 / dt);
    _lastMoveTime = now;
    setInnerContainerPosition(to);
}

void ScrollView::handleRelease(const Vec2&) {
    if (!_dragging) return;
    _dragging = false;
    const Vec2 position = _inner->getPosition();
    const Vec2 inside = clamp(position);
    // Sliding back from past an edge takes precedence over a throw.
    if (!(inside == position)) {
        startAutoScroll(inside, kBounceBackTime, true);
        return;
    }
    // A finger that rested before lifting throws nothing.
    const double idle = Director::getInstance()->getTotalTime() - _lastMoveTime;
    if (_inertia && idle < 0.1 && _velocity.length() > 1.0f) {
        // Linear slowing to a stop travels half the speed times the time.
        const Vec2 glide = _velocity * (kInertiaTime * 0.5f);
        // At 1000 points per second the glide is 1000 * 0.25 = 250 points, and the clamp ends it
        // at the edge if that comes sooner.
        startAutoScroll(clamp(position + glide), kInertiaTime, true);
    }
}

void ScrollView::fireEvent(EventType type) {
    if (!_eventCallback) return;
    // Calling a copy lets the listener replace itself through addEventListener while it runs.
    EventCallback callback = _eventCallback;
    callback(this, type);
}

}  // namespace ui
}  // namespace engine
