#include "platform/transitions/TransitionScene.h"

#include "platform/core/Director.h"
#include "platform/core/Log.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!Scene::init()) return false;
    Director* director = Director::getInstance();
    if (!inScene) {
        log("TransitionScene: incoming scene is null");
        return false;
    }
    if (inScene == director->getRunningScene() || inScene->isRunning()) {
        log("TransitionScene: incoming scene is already running");
        return false;
    }
    _duration = duration > 0 ? duration : 0;
    _inScene.reset(inScene);
    // The first scene of the game comes in from nothing.
    Scene* out = director->getRunningScene();
    _outScene.reset(out ? out : Scene::create());
    return true;
}

Node* TransitionScene::getMainLayer() const { return _inScene ? _inScene->getMainLayer() : Scene::getMainLayer(); }

void TransitionScene::onEnter() {
    // The director is applying this transition: its flag tells whether the
    // outgoing scene is being replaced (cleaned up) or pushed (kept below).
    _cleanupOutScene = Director::getInstance()->isSendCleanupToScene();
    _finished = false;
    _incomingShown = false;
    Scene::onEnter();
    _inScene->onEnter();
    if (_outScene->isRunning()) _outScene->onExitTransitionDidStart();
    startEffect();
}

void TransitionScene::finish() {
    if (_finished) return;
    Director* director = Director::getInstance();
    // Another switch already took this transition off stage.
    if (director->getRunningScene() != this) return;
    _finished = true;
    _incomingShown = true;
    director->replaceScene(_inScene.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (_outScene->isRunning()) _outScene->onExit();
    if (_finished) {
        _inScene->onEnterTransitionDidFinish();
    } else if (_inScene->isRunning()) {
        // Replaced before its end: the incoming scene never made it on stage.
        _inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (_cleanupOutScene) _outScene->cleanup();
    if (!_finished) _inScene->cleanup();
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    Scene* shown = _incomingShown ? _inScene.get() : _outScene.get();
    if (shown) shown->visit(renderer, parentTransform);
    Scene::visit(renderer, parentTransform);  // the effect's own nodes, on top
}

}  // namespace engine
