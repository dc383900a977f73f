/*
 * Drives a node's position, scale and rotation from a progress value. Each create() only records
 * the request and returns an autoreleased action; the node is first read in startWithTarget(),
 * which therefore has to run before update(). From then on update() computes the value from the
 * stored start and end alone, so rounding does not build up from step to step and progress may
 * jump or run backwards. For move, rotate and jump the To class is the By class with a goal set
 * through aimAt(); for scale it is By that builds on To.
 */
#include "platform/actions/TransformActions.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {
namespace {
// At t == 1 the end is returned as it is, because a + (b - a) can round: from 100000000 to 1 in
// floats it gives 0. Other t are not clamped, so 10 to 20 at t = 1.1 gives 21, which overshooting
// curves rely on.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return t == 1.0f ? b : Vec2(lerp(a.x, b.x, t), lerp(a.y, b.y, t)); }
}  // namespace

// ---------------------------------------------------------------- move

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    begin(target->getPosition());
}

void MoveBy::update(float t) {
    if (_target) _target->setPosition(lerp(_start, _end, t));
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    // The goal makes begin() derive the delta instead of the end: started at x = 10 with goal 50,
    // the delta becomes 40. Everything else is MoveBy's.
    action->aimAt(position);
    action->autorelease();
    return action;
}

// ---------------------------------------------------------------- scale

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_toX = scaleX;
    action->_toY = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // The request stays in _toX and _toY and the end is kept apart, so ScaleBy can compute a new
    // end at each start without losing its factors.
    _endX = _toX;
    _endY = _toY;
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerp(_startX, _endX, t));
    _target->setScaleY(lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->_toX = factorX;
    action->_toY = factorY;
    action->autorelease();
    return action;
}

// The base call reads the start scale and sets the end to the bare factors; the lines after it
// must follow, as they replace that end with the product. A start of 2 with factor 1.5 ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _endX = _startX * _toX;
    _endY = _startY * _toY;
}

// ---------------------------------------------------------------- rotate

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->_delta = degrees;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    begin(target->getRotation());
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(lerp(_start, _end, t));
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    // From 350 to a goal of 10, begin() gets a delta of -340, so the node turns back almost a full
    // circle.
    action->aimAt(degrees);
    action->autorelease();
    return action;
}

// ---------------------------------------------------------------- jump

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    action->_height = height;
    // At least one hop: with 0 the hop fraction would stay 0 and the path would be flat.
    action->_jumps = jumps > 0 ? jumps : 1;
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    begin(target->getPosition());
}

void JumpBy::update(float t) {
    if (!_target) return;
    if (t == 1.0f) {
        _target->setPosition(_end);
        return;
    }
    // Each hop is a parabola over its share of the progress.
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // The factor 4 makes the peak equal _height, since hop * (1 - hop) is at most 0.25. With 2
    // jumps, t = 0.25 gives hop 0.5 and the full height, and t = 0.5 gives hop 0, back on the
    // straight line.
    const float lift = _height * 4.0f * hop * (1.0f - hop);
    Vec2 p = lerp(_start, _end, t);
    p.y += lift;
    _target->setPosition(p);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration);
    action->aimAt(position);
    action->_height = height;
    action->_jumps = jumps > 0 ? jumps : 1;
    action->autorelease();
    return action;
}

}  // namespace engine
