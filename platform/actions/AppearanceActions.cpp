/*
 * Blends opacity and colour from the value the node has at the start to a fixed end value, and
 * switches visibility for blinking. startWithTarget() must run before update(), since it records
 * the starting state.
 */
#include "platform/actions/AppearanceActions.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {
namespace {
// From 0 to 255 at t = 0.25 the value is 63.75, rounded to 64. At t = 1.1 it is 280.5, which is
// clamped to 255 before the cast because it does not fit in a byte.
uint8_t mix(uint8_t a, uint8_t b, float t) {
    if (t == 1.0f) return b;
    const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->_to = opacity;
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not in create(), so a fade in a sequence continues from what the previous
    // child left.
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(mix(_from, _to, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->_to = 255;
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->_to = 0;
    action->autorelease();
    return action;
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->_to = color;
    action->autorelease();
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B(mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)));
}

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    // Zero or negative counts become one blink.
    action->_times = times > 0 ? times : 1;
    action->autorelease();
    return action;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    // Must come before the base stop(), which clears _target.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target) return;
    // At t = 1 the phase below would be 0, which means hidden, so the end is handled apart.
    if (t >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // With three blinks, t = 0.4 gives 1.2 and phase 0.2, hidden; t = 0.5 gives 1.5 and phase 0.5,
    // shown.
    const float phase = std::fmod(t * static_cast<float>(_times), 1.0f);
    _target->setVisible(phase >= 0.5f);
}

}  // namespace engine
