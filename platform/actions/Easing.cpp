/*
 * Reshapes the progress of an inner action. The curves are plain functions of progress, and
 * ActionEase runs on its own clock, passes its progress through ease() and gives the result to the
 * inner action's update(), so the inner action's own step() is not used. The macros at the end
 * generate create() and ease() for each concrete class, tying it to one curve.
 */
#include "platform/actions/Easing.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace easing {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;  // about 10 % past the end
}  // namespace

// Each public curve pins its ends; the raw formulas may round near them.
#define PIN_ENDS          \
    if (t <= 0) return 0; \
    if (t >= 1) return 1

// A rate above 1 starts slowly: rate 2 turns 0.5 into 0.25. A rate of 1 is linear.
float easeIn(float t, float rate) {
    PIN_ENDS;
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    PIN_ENDS;
    // The inverse of easeIn at the same rate: rate 2 turns 0.25 into 0.5.
    return std::pow(t, 1.0f / rate);
}

// Two mirrored halves that meet at 0.5: with rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float easeInOut(float t, float rate) {
    PIN_ENDS;
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

// The formula gives 2^-10, about 0.001, at t = 0, so the pinned end matters here; exponentialOut
// misses 1 by the same amount.
float exponentialIn(float t) {
    PIN_ENDS;
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}

float exponentialOut(float t) {
    PIN_ENDS;
    return 1.0f - std::pow(2.0f, -10.0f * t);
}

float exponentialInOut(float t) {
    PIN_ENDS;
    t *= 2;
    if (t < 1) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

float sineIn(float t) {
    PIN_ENDS;
    return 1.0f - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    PIN_ENDS;
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    PIN_ENDS;
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

// Negative until t is about 0.63, with its lowest point of about -0.1 near t = 0.42, so the inner
// action first moves backwards.
float backIn(float t) {
    PIN_ENDS;
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

// Equal to 1 - backIn(1 - t): it rises to about 1.1 near t = 0.58 and then settles back to 1.
float backOut(float t) {
    PIN_ENDS;
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float backInOut(float t) {
    PIN_ENDS;
    // Each half is scaled by 0.5, which would also halve the overshoot; the larger s keeps it at
    // about 0.1.
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float bounceOut(float t) {
    PIN_ENDS;
    // Four arcs of decreasing height, each a parabola that touches 1.
    const float k = 7.5625f;
    // k is 2.75 squared, so this arc reaches 1 exactly at t = 1 / 2.75. In the later arcs the
    // shift centres the parabola and the added constant is its lowest point: the second falls to
    // 0.75 and is back at 1 at both of its edges.
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) {
    PIN_ENDS;
    return 1.0f - bounceOut(1.0f - t);
}

// Each half runs a whole curve at double speed and half height: t = 0.25 gives 0.5 *
// bounceIn(0.5), about 0.117.
float bounceInOut(float t) {
    PIN_ENDS;
    if (t < 0.5f) return 0.5f * bounceIn(t * 2);
    return 0.5f * bounceOut(t * 2 - 1) + 0.5f;
}

#undef PIN_ENDS

}  // namespace easing

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) {
        log("ActionEase: inner action is null");
        return false;
    }
    // Takes over the inner duration, so both span the same time and only the progress in between
    // differs.
    initWithDuration(inner->getDuration());
    _inner.reset(inner);
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // _inner stays unset when initWithAction() was given null.
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends are pinned so the inner action ends exactly at its end value
    // whatever the curve's rounding.
    float eased;
    if (t <= 0) eased = 0;
    else if (t >= 1) eased = 1;
    else eased = ease(t);
    // The value may lie outside 0 to 1 with the back curves. A clocked composite limits it in
    // clockAt(), so the overshoot is lost there, while a fade limits only the resulting opacity.
    _inner->update(eased);
}

namespace {
// NaN fails the comparison too and becomes 1. A rate of 0 would make easeOut divide by zero.
float checkedRate(const char* name, float rate) {
    if (rate > 0) return rate;
    log("%s: rate must be positive, using 1", name);
    return 1;
}
}  // namespace

#define ENGINE_DEFINE_EASE(Name, expr)                                           \
    Name* Name::create(ActionInterval* inner) { return wrap<Name>(inner); }     \
    float Name::ease(float t) const { return expr; }

// As above, with a rate stored after wrapping. wrap() can yield null, so the rate is set only on a
// real action, and the null goes back to the caller.
#define ENGINE_DEFINE_RATE_EASE(Name, expr)                                      \
    Name* Name::create(ActionInterval* inner, float rate) {                      \
        Name* action = wrap<Name>(inner);                                        \
        if (action) action->_rate = checkedRate(#Name, rate);                    \
        return action;                                                           \
    }                                                                            \
    float Name::ease(float t) const { return expr; }

// The expression is pasted into ease(), so it can use the parameter t and the member _rate; the
// class name also becomes the text in the rate warning.
ENGINE_DEFINE_RATE_EASE(EaseIn, easing::easeIn(t, _rate))
ENGINE_DEFINE_RATE_EASE(EaseOut, easing::easeOut(t, _rate))
ENGINE_DEFINE_RATE_EASE(EaseInOut, easing::easeInOut(t, _rate))
ENGINE_DEFINE_EASE(EaseExponentialIn, easing::exponentialIn(t))
ENGINE_DEFINE_EASE(EaseExponentialOut, easing::exponentialOut(t))
ENGINE_DEFINE_EASE(EaseExponentialInOut, easing::exponentialInOut(t))
ENGINE_DEFINE_EASE(EaseSineIn, easing::sineIn(t))
ENGINE_DEFINE_EASE(EaseSineOut, easing::sineOut(t))
ENGINE_DEFINE_EASE(EaseSineInOut, easing::sineInOut(t))
ENGINE_DEFINE_EASE(EaseBackIn, easing::backIn(t))
ENGINE_DEFINE_EASE(EaseBackOut, easing::backOut(t))
ENGINE_DEFINE_EASE(EaseBackInOut, easing::backInOut(t))
ENGINE_DEFINE_EASE(EaseBounceIn, easing::bounceIn(t))
ENGINE_DEFINE_EASE(EaseBounceOut, easing::bounceOut(t))
ENGINE_DEFINE_EASE(EaseBounceInOut, easing::bounceInOut(t))

}  // namespace engine
