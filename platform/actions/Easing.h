// Easing: curves that reshape an action's progress, as plain functions (the
// scroll view eases its scrolls with them) and as action wrappers
// (EaseOut::create(MoveBy::create(2, {0, 100}), 0.6f)).
//
// Every curve maps 0 to 0 and 1 to 1 exactly, so an eased action still ends
// exactly at its end value. Back curves leave [0, 1] on the way.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/core/RefVector.h"

namespace engine {

namespace easing {
float easeIn(float t, float rate);     // t^rate
float easeOut(float t, float rate);    // t^(1/rate)
float easeInOut(float t, float rate);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
}  // namespace easing

// Runs an inner timed action over the same duration, feeding it eased
// progress. Stopping the wrapper stops the inner action.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    bool initWithAction(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    // A new autoreleased wrapper of `inner`; null, with the log line, when there is none.
    template <class Wrapper>
    static Wrapper* wrap(ActionInterval* inner) {
        auto* action = new Wrapper();
        if (!static_cast<ActionEase*>(action)->initWithAction(inner)) {
            delete action;
            return nullptr;
        }
        action->autorelease();
        return action;
    }

    RefPtr<ActionInterval> _inner;
};

// Wrappers with a rate (EaseIn, EaseOut, EaseInOut).
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }

protected:
    float _rate = 1;
};

#define ENGINE_DECLARE_EASE(Name)                        \
    class Name : public ActionEase {                     \
    public:                                              \
        static Name* create(ActionInterval* inner);      \
                                                         \
    protected:                                           \
        float ease(float t) const override;              \
    };

#define ENGINE_DECLARE_RATE_EASE(Name)                               \
    class Name : public EaseRateAction {                             \
    public:                                                          \
        static Name* create(ActionInterval* inner, float rate);      \
                                                                     \
    protected:                                                       \
        float ease(float t) const override;                          \
    };

ENGINE_DECLARE_RATE_EASE(EaseIn)
ENGINE_DECLARE_RATE_EASE(EaseOut)
ENGINE_DECLARE_RATE_EASE(EaseInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)

#undef ENGINE_DECLARE_EASE
#undef ENGINE_DECLARE_RATE_EASE

}  // namespace engine
