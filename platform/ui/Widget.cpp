/*
 * Runs the touch life of a widget and places it against its parent. The dispatcher's listener
 * calls the virtual onTouch methods: began decides the claim and sets _hitted, and the later
 * phases do nothing without it. A claimed phase goes to the parent widget through
 * interceptTouchEvent before the widget's own callback fires, so a parent can change the highlight
 * that decides between ENDED and CANCELED. Separately, updateSizeAndPosition resolves percent
 * values and alignment, size first.
 */
#include "platform/ui/Widget.h"

#include "platform/core/EventDispatcher.h"
#include "platform/input/TouchEvents.h"
#include "platform/ui/Layout.h"

namespace engine {
namespace ui {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// The node's destructor drops its listeners from the dispatcher.
Widget::~Widget() = default;

void Widget::onEnter() {
    Node::onEnter();
    // A cleanup (removal) drops the node's listeners; a widget that comes back
    // on stage takes touches again.
    if (_touchEnabled) registerTouchListener();
}

void Widget::addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    // Enabling twice is harmless, since registerTouchListener returns early while a listener is
    // registered.
    if (enabled) {
        registerTouchListener();
    } else if (_listener) {
        if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(_listener.get());
        _listener.reset();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

void Widget::registerTouchListener() {
    EventDispatcher* dispatcher = getEventDispatcher();
    // Without a dispatcher nothing is registered, but _touchEnabled stays set and onEnter tries
    // again.
    if (!dispatcher) return;
    // A listener that is held but no longer registered is replaced by a new one below.
    if (_listener && _listener->isRegistered()) return;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(_swallowTouches);
    // The lambdas hold a plain pointer to the widget, so the listener must not outlive it. The
    // calls are virtual and reach overrides such as the slider's.
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch->getLocation()); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch->getLocation()); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch->getLocation()); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch->getLocation()); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    _listener = listener;
}

void Widget::setEnabled(bool enabled) {
    // This does not end a touch already claimed: the later phases check only _hitted.
    _enabled = enabled;
    updateBrightLook();
}

void Widget::setBright(bool bright) {
    _bright = bright;
    _brightStyle = bright ? BrightStyle::NORMAL : BrightStyle::NONE;
    updateBrightLook();
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this repeatedly; the early return keeps the look hooks from running again without
    // a change.
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    _brightStyle = highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
    updateBrightLook();
}

void Widget::updateBrightLook() {
    // Disabled wins over pressed, and pressed over normal. The bright flag plays no part here; it
    // acts through lookColor.
    if (!_enabled) onPressStateChangedToDisabled();
    else if (_highlighted) onPressStateChangedToPressed();
    else onPressStateChangedToNormal();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(local);
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (const Node* node = this; node; node = node->getParent()) {
        // Plain nodes in between are passed over, and the climb goes on to the root.
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // The climb starts at the parent, so a panel's own clipping does not count for touches on the
    // panel itself.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* panel = dynamic_cast<const Layout*>(node);
        if (panel && panel->isClippingEnabled() && !panel->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Vec2& worldPoint) {
    // Cleared before the checks, so a refused touch cannot leave an older claim in force for the
    // later phases.
    _hitted = false;
    if (!_touchEnabled || !_enabled || !isAncestorsVisible() || !isAncestorsEnabled()) return false;
    if (!hitTest(worldPoint) || !isClippingParentContainsPoint(worldPoint)) return false;
    _hitted = true;
    RefPtr<Widget> keep(this);  // a listener may remove the widget
    _touchBeganPosition = worldPoint;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, worldPoint);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(const Vec2& worldPoint) {
    if (!_hitted) return;
    RefPtr<Widget> keep(this);
    _touchMovePosition = worldPoint;
    // The highlight follows the finger in and out of the widget, and onTouchEnded reads it as the
    // record of where the finger last was.
    setHighlighted(hitTest(worldPoint));
    propagateTouchEvent(TouchEventType::MOVED, worldPoint);
    moveEvent();
}

void Widget::onTouchEnded(const Vec2& worldPoint) {
    if (!_hitted) return;
    // The claim is dropped before any callback runs, so a second end or cancel arriving from one
    // of them does nothing.
    _hitted = false;
    RefPtr<Widget> keep(this);
    _touchEndPosition = worldPoint;
    propagateTouchEvent(TouchEventType::ENDED, worldPoint);
    // Must be read after the parent was told, so that a parent which cleared the highlight turns
    // the release into a cancel, and before the next line clears it. The end point itself is not
    // tested: press inside, move outside and lift gives CANCELED.
    const bool inside = _highlighted;
    setHighlighted(false);
    if (inside) releaseUpEvent();
    else cancelUpEvent();
}

void Widget::onTouchCancelled(const Vec2& worldPoint) {
    if (!_hitted) return;
    _hitted = false;
    RefPtr<Widget> keep(this);
    // A cancelled touch leaves the stored end position as it was and reports CANCELED even if the
    // finger is inside.
    propagateTouchEvent(TouchEventType::CANCELED, worldPoint);
    setHighlighted(false);
    cancelUpEvent();
}

bool Widget::handleTouch(TouchEventType phase, const Vec2& worldPoint) {
    switch (phase) {
        case TouchEventType::BEGAN: return onTouchBegan(worldPoint);
        case TouchEventType::MOVED: onTouchMoved(worldPoint); break;
        case TouchEventType::ENDED: onTouchEnded(worldPoint); break;
        case TouchEventType::CANCELED: onTouchCancelled(worldPoint); break;
    }
    return true;
}

void Widget::interceptTouchEvent(TouchEventType phase, Widget* sender, const Vec2& worldPoint) {
    // The sender stays the widget that was touched, however far up the phase travels.
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(phase, sender, worldPoint);
}

void Widget::propagateTouchEvent(TouchEventType phase, const Vec2& worldPoint) {
    // The flag is checked only on the touched widget; ancestors that merely pass the phase on do
    // not consult their own.
    if (!_propagateTouchEvents) return;
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(phase, this, worldPoint);
}

// Looks at the direct parent only. A plain node in between gives null and ends the upward offer,
// unlike the ancestor checks, which climb past it.
Widget* Widget::getParentWidget() const { return dynamic_cast<Widget*>(getParent()); }

void Widget::pushDownEvent() { fireTouchEvent(TouchEventType::BEGAN); }
void Widget::moveEvent() { fireTouchEvent(TouchEventType::MOVED); }
void Widget::releaseUpEvent() { fireTouchEvent(TouchEventType::ENDED); }
void Widget::cancelUpEvent() { fireTouchEvent(TouchEventType::CANCELED); }

void Widget::fireTouchEvent(TouchEventType type) {
    if (!_touchCallback) return;
    // A copy: the callback may replace or clear the widget's listener.
    TouchCallback callback = _touchCallback;
    callback(this, type);
}

void Widget::setSizePercent(const Vec2& percent) {
    // Only stored here; the value takes effect at the next updateSizeAndPosition.
    _sizePercent = percent;
    _sizeType = SizeType::PERCENT;
}

void Widget::setPositionPercent(const Vec2& percent) {
    _positionPercent = percent;
    _positionType = PositionType::PERCENT;
}

void Widget::updateSizeAndPosition(const Size& parentSize) {
    // Size comes first because the alignment below uses it. 50 percent of a parent 400 wide gives
    // 200.
    if (_sizeType == SizeType::PERCENT)
        setContentSize(Size(parentSize.width * _sizePercent.x / 100.0f, parentSize.height * _sizePercent.y / 100.0f));
    if (_positionType == PositionType::PERCENT)
        setPosition(Vec2(parentSize.width * _positionPercent.x / 100.0f,
                         parentSize.height * _positionPercent.y / 100.0f));
    // Alignment runs last, so it overrides a percent position.
    if (!_layoutParameter || _layoutParameter->getAlign() == LayoutParameter::RelativeAlign::NONE) return;

    using Align = LayoutParameter::RelativeAlign;
    const Margin& m = _layoutParameter->getMargin();
    // Scaled extents make the visible edges, not the unscaled ones, meet the margins.
    const float w = _contentSize.width * _scaleX, h = _contentSize.height * _scaleY;
    // The position is that of the anchor point, so each edge is offset by the anchor's share.
    // Parent width 400, right margin 10, scaled width 50 and anchor 0.5 give x = 400 - 10 - 25 =
    // 365, with the right edge at 390. Centred axes ignore the margins.
    const Vec2 ap = _anchorPoint;
    Vec2 pos = _position;
    const Align a = _layoutParameter->getAlign();
    // Horizontal: left column, centre column, right column.
    if (a == Align::PARENT_TOP_LEFT || a == Align::PARENT_LEFT_CENTER_VERTICAL || a == Align::PARENT_LEFT_BOTTOM)
        pos.x = m.left + ap.x * w;
    else if (a == Align::PARENT_TOP_RIGHT || a == Align::PARENT_RIGHT_CENTER_VERTICAL || a == Align::PARENT_RIGHT_BOTTOM)
        pos.x = parentSize.width - m.right - (1 - ap.x) * w;
    else
        pos.x = parentSize.width * 0.5f + (ap.x - 0.5f) * w;
    // Vertical: top row, centre row, bottom row.
    if (a == Align::PARENT_TOP_LEFT || a == Align::PARENT_TOP_CENTER_HORIZONTAL || a == Align::PARENT_TOP_RIGHT)
        pos.y = parentSize.height - m.top - (1 - ap.y) * h;
    else if (a == Align::PARENT_LEFT_BOTTOM || a == Align::PARENT_BOTTOM_CENTER_HORIZONTAL ||
             a == Align::PARENT_RIGHT_BOTTOM)
        pos.y = m.bottom + ap.y * h;
    else
        pos.y = parentSize.height * 0.5f + (ap.y - 0.5f) * h;
    setPosition(pos);
}

Widget* Widget::getChildWidgetByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->getName() == name) {
            // A plain node with the same name does not end the search; a later widget of that name
            // is still found.
            if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
        }
    }
    return nullptr;
}

std::string Widget::getDescription() const { return "Widget"; }

}  // namespace ui
}  // namespace engine
