// Scene switching for the screens: thin wrappers over the director's push,
// replace and pop, and the switch through the loading scene. A loading fades
// in through white, stays until the minimum time has passed on the wall clock
// (checked every 0.25 s, whole seconds only) and its pictures are loaded, and
// is then replaced by the scene the caller asked for (or, when a close
// callable is set, that callable runs instead). One instance, engine thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

namespace engine {
class Node;
class Scene;
class TransitionScene;
}  // namespace engine

class SceneManager : public engine::Ref {
public:
    using Callable = std::function<void()>;

    static SceneManager* getInstance();
    // Stops the tick and drops the instance with the scene it holds (tests).
    static void destroyInstanceForTesting();

    // Keeps the current scene below: 0.5 s white fade, the loading scene, then next.
    virtual void pushLoaing(engine::Scene* next);
    // Throws the current scene away: 1.0 s white fade, the loading scene, then next.
    virtual void replaceLoaing(engine::Scene* next);
    // A new loading scene holding the layer.
    virtual engine::Scene* getLoadingScene(engine::Node* layer);
    // Refused (nothing shown, no tick) while a transition or a loading scene
    // runs; next becomes the pending scene even then.
    virtual void pushLoaing(engine::TransitionScene* loading, engine::Scene* next);
    // Never refused: also restarts a loading in progress.
    virtual void replaceLoaing(engine::TransitionScene* loading, const std::vector<std::string>& paths,
                               engine::Scene* next);
    // Loads the resource list in the background and empties it; `done` runs
    // once when the whole batch has arrived.
    virtual void asynLoadRes(const Callable& done);
    virtual engine::Scene* getNextScene() const { return _nextScene.get(); }
    // Gives up the reference on the pending scene.
    virtual void setNextScene(engine::Scene* scene);
    virtual void setLoadingCloseCall(const Callable& call) { _closeCall = call; }
    virtual void timeCheckSchedule(float dt);
    virtual float getLoadingMaxTime() const { return _maxTime; }
    virtual void setLoadingMaxTime(float seconds) { _maxTime = seconds; }
    virtual float getLoadingMinTime() const { return _minTime; }
    virtual void setLoadingMinTime(float seconds) { _minTime = seconds; }
    // False while a transition still runs (the tick tries again).
    virtual bool gotoNextScene();
    virtual void checkGotoNext();

    void loadingComplete() { _loadingComplete = true; }
    void resLoading() { _loadingComplete = false; }
    void exitLoading() {}

    void replaceWithDefaultTransition(engine::Scene* scene);
    void replaceWithTransition(engine::TransitionScene* transition);
    void pushWithDefaultTransition(engine::Scene* scene);
    void pushWithTransition(engine::TransitionScene* transition);
    void popScene();

    bool isLoading() const;
    bool isResourcesLoaded() const { return _resourcesLoaded; }
    bool isLoadingComplete() const { return _loadingComplete; }
    bool isMinTimePassed() const { return _minTimePassed; }
    const std::vector<std::string>& getResourceList() const { return _resources; }

    static constexpr const char* kTickKey = "timeCheckSchedule";
    static constexpr float kTickInterval = 0.25f;

    ~SceneManager() override;

protected:
    SceneManager() = default;

private:
    void startClock();
    void stopClock();

    float _maxTime = 5.0f;
    float _minTime = 3.0f;
    Callable _closeCall;
    std::vector<std::string> _resources;
    bool _resourcesLoaded = false;
    bool _loadingComplete = false;
    bool _minTimePassed = false;
    int64_t _startSeconds = 0;
    int64_t _startMicros = 0;
    engine::RefPtr<engine::Scene> _nextScene;
};
