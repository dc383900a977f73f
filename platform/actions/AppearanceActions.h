// Timed actions on how a node looks: opacity, colour and blinking. Opacity and
// colour components are rounded to the nearest step and clamped to 0..255
// (easing may overshoot); the end value is exact.
#pragma once

#include <cstdint>

#include "platform/actions/ActionInterval.h"
#include "platform/core/Types.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _from = 255;
    uint8_t _to = 255;
};

// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B(r, g, b)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _from;
    Color3B _to;
};

// Toggles visibility `times` times over the duration (hidden in the first half
// of each blink, shown in the second) and restores the visibility the node had
// when the blink started, also when it is stopped early.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int _times = 1;
    bool _originalVisible = true;
};

}  // namespace engine
