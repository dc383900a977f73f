// Plays an armature's named movements on the virtual clock and reports their
// start, completion and completed loops to one movement callback.
//
// Timing: play() starts the movement at once. A non-looping movement
// completes when it has played its duration and then stays on its end; a
// looping one reports a loop completion at every multiple of its duration.
// The callback runs from update(), after the time has advanced, in the order
// things happened; it may play another movement.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace armature {

class Armature;

struct MovementData {
    std::string name;
    float duration = 0;    // seconds
    bool loop = false;
    float transition = 0;  // seconds of blending into it, recorded only
};

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

class ArmatureAnimation {
public:
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movementID)>;

    ArmatureAnimation(Armature* armature, std::vector<MovementData> movements)
        : _armature(armature), _movements(std::move(movements)) {}

    // `durationTo` below 0 takes the movement's own transition; `loop` below
    // 0 its own setting, 0 plays once, above 0 loops. An unknown name logs a
    // line and changes nothing.
    bool play(const std::string& name, float durationTo = -1, int loop = -1);
    void stop();
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPlaying() const { return _current && !_paused && !_complete; }
    bool isComplete() const { return _complete; }
    // Empty when nothing was played or after stop().
    std::string getCurrentMovementID() const { return _current ? _current->name : ""; }
    float getCurrentTime() const { return static_cast<float>(_time); }
    bool isLooping() const { return _loop; }
    float getTransition() const { return _transition; }
    const std::vector<MovementData>& getMovements() const { return _movements; }
    const MovementData* findMovement(const std::string& name) const;

    void setMovementEventCallFunc(MovementCallback callback) { _callback = std::move(callback); }
    void update(float dt);

private:
    struct Notice {
        MovementEventType type;
        std::string movement;
    };
    void deliver();

    Armature* _armature;
    std::vector<MovementData> _movements;
    const MovementData* _current = nullptr;
    double _time = 0;
    bool _loop = false, _paused = false, _complete = false, _advanced = false;
    float _transition = 0;
    MovementCallback _callback;
    std::deque<Notice> _notices;
    bool _delivering = false;
};

}  // namespace armature
}  // namespace engine
