// Timed actions on a node's position, scale and rotation. "To" actions read
// the node's value when they start and end exactly at the given value; "By"
// actions end exactly at start + delta (start × factor for ScaleBy), computed
// once at the start. Between, the value is interpolated linearly in the
// action's progress, which easing may reshape (and push past the ends).
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/core/Types.h"

namespace engine {

// What a By action and its To action share, on one value of the node: the
// start is read when the action starts; By ends at start + delta, To at its
// goal, the delta then following from the start.
template <class T>
class ByToAction : public ActionInterval {
protected:
    void begin(const T& current) {
        _start = current;
        if (_toGoal) {
            _end = _goal;
            _delta = _end - _start;
        } else {
            _end = _start + _delta;
        }
    }
    void aimAt(const T& goal) {
        _goal = goal;
        _toGoal = true;
    }

    T _delta{};
    T _start{};
    T _end{};

private:
    T _goal{};
    bool _toGoal = false;
};

class MoveBy : public ByToAction<Vec2> {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
};

// Scales both axes (one factor, or one for each).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _toX = 1, _toY = 1;
    float _startX = 1, _startY = 1;
    float _endX = 1, _endY = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
};

// Rotation in degrees, positive clockwise. RotateTo turns straight from the
// current angle to the given one (no wrapping to the shorter way), so it ends
// at exactly that angle.
class RotateBy : public ByToAction<float> {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
};

// Moves by delta along `jumps` parabolic hops of the given height.
class JumpBy : public ByToAction<Vec2> {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _height = 0;
    int _jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
};

}  // namespace engine
