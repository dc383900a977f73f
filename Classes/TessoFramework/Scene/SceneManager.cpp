#include "TessoFramework/Scene/SceneManager.h"

#include <memory>

#include "TessoFramework/Scene/LoadingLayer.h"
#include "TessoFramework/Scene/LoadingScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/graphics/TextureCache.h"
#include "platform/transitions/TransitionFade.h"

namespace {

SceneManager* g_instance = nullptr;

constexpr float kPushFade = 0.5f;
constexpr float kReplaceFade = 1.0f;
constexpr float kDefaultFade = 1.0f;

engine::Director* director() { return engine::Director::getInstance(); }

// The scene on stage, or the one a switch made this frame puts there next:
// a second push in the same frame meets the first one's fade.
bool runningIs(bool (*test)(engine::Scene*)) {
    engine::Scene* pending = director()->getPendingScene();
    engine::Scene* running = pending ? pending : director()->getRunningScene();
    return running && test(running);
}

bool isTransition(engine::Scene* scene) { return scene->isTransitionScene(); }
bool isLoadingScene(engine::Scene* scene) { return dynamic_cast<LoadingScene*>(scene) != nullptr; }

// A loading scene waits under a screen that was pushed over it.
bool loadingSceneUnderneath() {
    const std::vector<engine::Scene*>& stack = director()->getSceneStack();
    for (size_t i = 0; i + 1 < stack.size(); ++i)
        if (isLoadingScene(stack[i])) return true;
    return false;
}

// A loading scene with its layer, faded in through white.
engine::TransitionScene* fadedLoadingScene(float seconds) {
    engine::Scene* loading = SceneManager::getInstance()->getLoadingScene(LoadingLayer::create());
    if (!loading) return nullptr;
    return engine::TransitionFade::create(seconds, loading, engine::Color3B::WHITE);
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    if (!g_instance) g_instance = new SceneManager();
    return g_instance;
}

void SceneManager::destroyInstanceForTesting() {
    if (!g_instance) return;
    g_instance->stopClock();
    g_instance->release();
    g_instance = nullptr;
}

SceneManager::~SceneManager() = default;

void SceneManager::setNextScene(engine::Scene* scene) { _nextScene.reset(scene); }

void SceneManager::pushLoaing(engine::Scene* next) { pushLoaing(fadedLoadingScene(kPushFade), next); }

void SceneManager::replaceLoaing(engine::Scene* next) {
    replaceLoaing(fadedLoadingScene(kReplaceFade), {}, next);
}

engine::Scene* SceneManager::getLoadingScene(engine::Node* layer) {
    LoadingScene* scene = LoadingScene::create();
    if (scene && layer) scene->addLoadingLayer(layer);
    return scene;
}

void SceneManager::pushLoaing(engine::TransitionScene* loading, engine::Scene* next) {
    // Stored before the refusals: a second push during a loading still
    // changes what that loading shows at its end.
    if (!next) engine::log("SceneManager::pushLoaing: next scene is null");
    setNextScene(next);
    if (runningIs(isTransition) || runningIs(isLoadingScene)) return;
    if (!loading) {
        engine::log("SceneManager::pushLoaing: no loading scene to show");
        return;
    }
    _minTimePassed = false;
    pushWithTransition(loading);
    startClock();
}

void SceneManager::replaceLoaing(engine::TransitionScene* loading, const std::vector<std::string>& paths,
                                 engine::Scene* next) {
    if (!next) engine::log("SceneManager::replaceLoaing: next scene is null");
    setNextScene(next);
    _resources = paths;
    _resourcesLoaded = false;
    _minTimePassed = false;
    if (!loading) {
        engine::log("SceneManager::replaceLoaing: no loading scene to show");
        return;
    }
    replaceWithTransition(loading);
    startClock();
}

void SceneManager::asynLoadRes(const Callable& done) {
    const size_t total = _resources.size();
    _resourcesLoaded = total == 0;
    // Each call is its own batch: its count is not shared with a later call.
    auto arrived = std::make_shared<size_t>(0);
    for (const std::string& path : _resources) {
        engine::TextureCache::getInstance()->addImageAsync(path, [this, arrived, total, done](engine::Texture2D*) {
            if (++*arrived != total) return;
            _resourcesLoaded = true;
            if (done) done();
        });
    }
    _resources.clear();
}

void SceneManager::startClock() {
    const int64_t now = engine::wallclock::nowMicros();
    _startSeconds = now / 1000000;
    _startMicros = now % 1000000;
    director()->getScheduler()->schedule([this](float dt) { timeCheckSchedule(dt); }, this, kTickInterval, false,
                                         kTickKey);
}

void SceneManager::stopClock() {
    if (engine::Director* d = engine::Director::getInstanceIfExists()) d->getScheduler()->unschedule(kTickKey, this);
}

bool SceneManager::isLoading() const {
    engine::Director* d = engine::Director::getInstanceIfExists();
    return d && d->getScheduler()->isScheduled(kTickKey, const_cast<SceneManager*>(this));
}

void SceneManager::timeCheckSchedule(float /*dt*/) {
    // Whole seconds only: a start at 12.9 s reaches 3 s at 15.0 s.
    const float elapsed = static_cast<float>(engine::wallclock::nowMicros() / 1000000 - _startSeconds);
    if (elapsed >= _minTime) _minTimePassed = true;
    if (elapsed >= _maxTime) _loadingComplete = true;
    checkGotoNext();
}

void SceneManager::checkGotoNext() {
    if (!_minTimePassed || !_loadingComplete || !_resourcesLoaded) return;
    if (_closeCall) {
        stopClock();
        // Callable and scene are given up before it runs, so a loading the
        // callable starts keeps its own.
        Callable call = std::move(_closeCall);
        _closeCall = nullptr;
        setNextScene(nullptr);
        exitLoading();
        call();
        return;
    }
    if (gotoNextScene()) stopClock();
}

bool SceneManager::gotoNextScene() {
    if (runningIs(isTransition)) return false;
    // Ends once that screen is popped and the loading scene is back on stage.
    if (!runningIs(isLoadingScene) && loadingSceneUnderneath()) return false;
    exitLoading();
    if (!runningIs(isLoadingScene)) {
        // Something else took the loading scene off stage: popping here would
        // throw away a real screen (or end the game with the last one).
        engine::log("SceneManager: the running scene is no LoadingScene; the pending loading is cancelled");
        setNextScene(nullptr);
        return true;
    }
    if (engine::Scene* next = getNextScene()) director()->replaceScene(next);
    setNextScene(nullptr);
    return true;
}

void SceneManager::replaceWithDefaultTransition(engine::Scene* scene) {
    if (scene) replaceWithTransition(engine::TransitionFade::create(kDefaultFade, scene));
}

void SceneManager::replaceWithTransition(engine::TransitionScene* transition) {
    if (!transition) return;
    if (director()->getRunningScene()) director()->replaceScene(transition);
    else director()->runWithScene(transition);
}

void SceneManager::pushWithDefaultTransition(engine::Scene* scene) {
    if (scene) pushWithTransition(engine::TransitionFade::create(kDefaultFade, scene));
}

void SceneManager::pushWithTransition(engine::TransitionScene* transition) {
    if (!transition) return;
    if (director()->getRunningScene()) director()->pushScene(transition);
    else director()->runWithScene(transition);
}

void SceneManager::popScene() { director()->popScene(); }
