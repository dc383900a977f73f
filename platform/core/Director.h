// The director: the GL view, the scene stack and the frame loop.
//
// One frame (stepFrame), in order:
//   1. work queued for the engine thread, in FIFO order;
//   2. a pending scene switch (replace, push, pop, end) takes effect;
//   3. the scheduler steps: the action manager first, then per-frame updates
//      and keyed timers;
//   4. the frame observers run (drawing, runner hooks);
//   5. the autorelease pool drains: nodes that nothing holds any more die.
// While the animation is stopped a frame does nothing but drain the pool: no
// frame time passes and queued work waits for the restart. While paused, the
// scheduler gets no time but queued work and scene switches still run.
//
// Scene switches: the outgoing scene exits (exit-transition-did-start, exit,
// then cleanup when it is replaced or popped) before the incoming one enters
// (enter, enter-transition-did-finish). When the incoming scene is a
// transition scene, the transition runs both lifecycles itself instead (see
// TransitionScene).
//
// With a virtual wall clock, each running frame also moves the wall clock by
// its dt (on by default; tests that drive the clock alone turn it off).
#pragma once

#include <functional>
#include <memory>

#include "platform/core/RefVector.h"
#include "platform/core/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();
    static Director* getInstanceIfExists();
    // Ends every scene, destroys the director (with its listeners) and drains
    // the pool, and forgets every notification observer; the next
    // getInstance() starts afresh.
    static void resetForTesting();

    GLView* getOpenGLView() const { return _view; }
    void setOpenGLView(GLView* view);
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }

    // The design resolution (the frame when no view is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Ends the game at the start of the next frame.
    void end();
    bool isEnded() const { return _ended; }
    Scene* getRunningScene() const { return _runningScene; }
    size_t getSceneStackSize() const { return _sceneStack.size(); }
    // The scene stack, bottom first; the last one is the running scene.
    const std::vector<Scene*>& getSceneStack() const { return _sceneStack.items(); }
    // The scene a replace or push of this frame switches to at the start of
    // the next one; null when no switch is pending.
    Scene* getPendingScene() const { return _nextScene; }
    // True while a pending switch will clean up the outgoing scene (replace, pop).
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }

    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimationRunning() const { return _animating; }
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    void stepFrame(float dt);
    // Steps whole frames of dt until at least `seconds` of frame time passed.
    void runFor(double seconds, float dt = 1.0f / 60.0f);
    double getTotalTime() const { return _totalTime; }
    unsigned getTotalFrames() const { return _totalFrames; }
    void setWallClockFollowsFrames(bool follow) { _clockFollowsFrames = follow; }

    // Called after the scheduler in every running frame, with the running
    // scene (renderer, runner). Returns an id for removal.
    int addFrameObserver(std::function<void(Scene*)> observer);
    void removeFrameObserver(int id);

    ~Director();

private:
    Director();
    void applyNextScene();
    void purge();

    GLView* _view = nullptr;
    double _animationInterval = 1.0 / 60.0;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    RefVector<Scene> _sceneStack;
    bool _sendCleanupToScene = false;
    bool _endPending = false;
    bool _ended = false;
    bool _animating = true;
    bool _paused = false;
    bool _clockFollowsFrames = true;
    double _clockCarryMicros = 0;
    double _totalTime = 0;
    unsigned _totalFrames = 0;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::vector<std::pair<int, std::function<void(Scene*)>>> _frameObservers;
    int _nextObserverId = 1;
};

}  // namespace engine
