/*
 * Owns the scene stack and drives each frame. Scene requests only change the stack and set
 * _nextScene; stepFrame later makes the switch through applyNextScene, so a scene can ask for its
 * own replacement from inside a callback. The running scene is held by a reference of its own
 * besides the stack's, which keeps it alive between being popped and being switched out. Ending
 * works the same way: a flag is raised and a later stepFrame purges everything.
 */
#include "platform/core/Director.h"

#include <cmath>

#include "platform/core/ActionManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/GLView.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
Director* gDirector = nullptr;
}

Director* Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return gDirector;
}

Director* Director::getInstanceIfExists() { return gDirector; }

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {
    ActionManager* actions = _actionManager.get();
    // The action manager is stepped as a scheduler entry, so whatever holds back the scheduler's
    // update holds back actions too.
    _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, Scheduler::kPrioritySystem,
                               false);
}

Director::~Director() = default;

void Director::resetForTesting() {
    if (gDirector) {
        // Scenes and pooled objects go while the director still exists, so teardown code that
        // calls getInstance() gets this one instead of creating another.
        gDirector->purge();
        AutoreleasePool::instance().drain();
        if (gDirector->_view) gDirector->_view->release();
        gDirector->_view = nullptr;
        gDirector->_actionManager->removeAllActions();
        gDirector->_eventDispatcher->removeAllEventListeners();
        delete gDirector;
        gDirector = nullptr;
    }
    AutoreleasePool::instance().drain();
    NotificationCenter::resetForTesting();
}

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    // The new view is retained before the old one is released, in case the old view held the last
    // reference to it.
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : GLView::getDefaultFrameSize(); }
Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: scene is null");
        return;
    }
    if (_runningScene || !_sceneStack.empty()) {
        log("Director::runWithScene: a scene is already running");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: scene is null");
        return;
    }
    // Once popScene has emptied the stack, a scene still running makes runWithScene log and
    // refuse, so a replacement cannot revive a game that is ending.
    if (_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    // Asking again for the pending scene must not reach the code below, which would clean it up
    // just before it enters.
    if (scene == _nextScene) return;
    if (_nextScene && _nextScene != _runningScene) {
        // A switch already pending: the newer request wins.
        if (_nextScene->isRunning()) _nextScene->onExit();
        _nextScene->cleanup();
    }
    _sendCleanupToScene = true;
    // Dropping the stack's reference does not destroy the running scene, since applyNextScene took
    // another one.
    _sceneStack.erase(_sceneStack.size() - 1);
    _sceneStack.pushBack(scene);
    _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: scene is null");
        return;
    }
    // The covered scene stays on the stack to be shown again, so it will exit without a cleanup.
    _sendCleanupToScene = false;
    _sceneStack.pushBack(scene);
    _nextScene = scene;
}

void Director::popScene() {
    if (_sceneStack.empty()) return;
    _sceneStack.erase(_sceneStack.size() - 1);
    if (_sceneStack.empty()) {
        // Popping the last scene ends the game; the scene keeps running until the purge.
        end();
        return;
    }
    _sendCleanupToScene = true;
    _nextScene = _sceneStack.back();
}

void Director::popToRootScene() {
    if (_sceneStack.size() <= 1) return;
    while (_sceneStack.size() > 1) {
        // Covered scenes exited when they were covered; each still gets its
        // cleanup before the stack lets it go. The running one is cleaned up
        // when the switch takes effect.
        Scene* top = _sceneStack.back();
        if (top != _runningScene) {
            if (top->isRunning()) top->onExit();
            top->cleanup();
        }
        _sceneStack.erase(_sceneStack.size() - 1);
    }
    _sendCleanupToScene = true;
    _nextScene = _sceneStack.back();
}

// The caller may be code of the running scene, which stays valid until stepFrame reaches its check
// of this flag.
void Director::end() { _endPending = true; }

void Director::applyNextScene() {
    Scene* next = _nextScene;
    // Cleared before any scene callback runs, so that a request made from onExit or onEnter
    // survives as the next switch.
    _nextScene = nullptr;
    const bool runningIsTransition = _runningScene && _runningScene->isTransitionScene();
    const bool nextIsTransition = next->isTransitionScene();
    // A transition takes over the outgoing scene: it exits (and is cleaned
    // up) when the transition ends, not when it starts.
    if (_runningScene && !nextIsTransition) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        // Set by a replace or a pop and cleared by a push, whose covered scene has to keep its
        // state.
        if (_sendCleanupToScene) _runningScene->cleanup();
    }
    Scene* old = _runningScene;
    _runningScene = next;
    // This reference belongs to _runningScene; it is given back by the autorelease at a later
    // switch or by purge().
    next->retain();
    if (old) old->autorelease();  // destroyed at the end of this frame unless the stack holds it
    // The scene a transition hands over to entered when the transition began;
    // any other scene (also one that replaces a transition early) enters now.
    const bool alreadyEntered = runningIsTransition && next->isRunning();
    if (!alreadyEntered) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::purge() {
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _nextScene = nullptr;
    for (Scene* s : _sceneStack) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
    _sceneStack.clear();
    _scheduler->unscheduleAll();
    // Registered again after unscheduleAll, so that the scheduler is left as the constructor set
    // it up.
    ActionManager* actions = _actionManager.get();
    _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, Scheduler::kPrioritySystem,
                               false);
}

void Director::stepFrame(float dt) {
    if (_ended) return;
    // While not animating even a pending end or scene switch waits; only the pool is emptied.
    if (!_animating) {
        AutoreleasePool::instance().drain();
        return;
    }
    // Runs before the checks below, so an end or a scene change requested by one of these
    // functions takes effect in this same frame.
    _scheduler->runEngineThreadFunctions();
    if (_endPending) {
        purge();
        _ended = true;
        _endPending = false;
        AutoreleasePool::instance().drain();
        return;
    }
    if (_nextScene) applyNextScene();
    if (wallclock::isVirtual() && _clockFollowsFrames) {
        // The clock moves in whole microseconds and the fraction is carried over. With a dt of
        // 1/60 a frame is worth about 16666.67: the first advances 16666, the second 16667.
        // Without the carry the clock would fall behind the frames. It moves before the
        // scheduler's update, so timers read the new time.
        _clockCarryMicros += static_cast<double>(dt) * 1e6;
        const double whole = std::floor(_clockCarryMicros);
        wallclock::advanceMicros(static_cast<int64_t>(whole));
        _clockCarryMicros -= whole;
    }
    // A pause stops timers, actions and _totalTime, while the virtual clock, the frame count and
    // the observers carry on.
    if (!_paused) {
        _scheduler->update(dt);
        _totalTime += dt;
    }
    ++_totalFrames;
    // Observers may remove themselves.
    auto observers = _frameObservers;
    // Walks the copy, so an observer removed by an earlier one is still called this frame, and one
    // added now waits for the next. The scene passed is null when none is running.
    for (auto& o : observers) o.second(_runningScene);
    // Drained last, so objects autoreleased during the frame, the outgoing scene among them, last
    // until the observers have run.
    AutoreleasePool::instance().drain();
}

void Director::runFor(double seconds, float dt) {
    // The small tolerance absorbs rounding in the summed time, which could otherwise cost an extra
    // frame. From 0, one second at a dt of 0.25 takes four steps: 0.75 is still below the end, 1.0
    // is not.
    const double end = _totalTime + seconds - 1e-9;
    while (_totalTime < end && !_ended && _animating) stepFrame(dt);
}

int Director::addFrameObserver(std::function<void(Scene*)> observer) {
    const int id = _nextObserverId++;
    _frameObservers.emplace_back(id, std::move(observer));
    return id;
}

void Director::removeFrameObserver(int id) {
    for (size_t i = 0; i < _frameObservers.size(); ++i) {
        // Matched by id and not by position, because erasing shifts the later entries; an unknown
        // id changes nothing.
        if (_frameObservers[i].first == id) {
            _frameObservers.erase(_frameObservers.begin() + static_cast<long>(i));
            return;
        }
    }
}

}  // namespace engine
