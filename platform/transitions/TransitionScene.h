// The base of scene transitions. A transition is a scene that stands in for
// the incoming scene while it runs, shows the outgoing and incoming scenes in
// turn, and then hands over to the incoming scene with a replace on the scene
// stack (so a pushed transition leaves the outgoing scene below, a replacing
// one throws it away).
//
// Lifecycle, as the director and the transition share it:
//   start: the incoming scene enters; the outgoing gets exit-transition-did-start;
//   end:   the outgoing exits (and is cleaned up if the transition replaced it);
//          the incoming gets enter-transition-did-finish.
// The end comes on the first frame after the duration has passed (the
// transition asks the director for the switch, which takes effect at the start
// of the next frame). While it runs, isTransitionScene() is true and new
// touches and keys are ignored.
#pragma once

#include "platform/core/RefVector.h"
#include "platform/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    bool isTransitionScene() const override { return true; }
    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    // Stands for the incoming screen (the runner names the scene by it).
    Node* getMainLayer() const override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

protected:
    // The running scene becomes the outgoing one. False when the incoming
    // scene is null, already running, or the running scene itself.
    bool initWithDuration(float duration, Scene* inScene);
    // Derived transitions start their effect here (the scene is running).
    virtual void startEffect() = 0;
    // Swaps which scene is drawn (half way for a fade).
    void showIncoming() { _incomingShown = true; }
    // Called by the effect when it is over: asks the director for the switch.
    void finish();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;

private:
    bool _incomingShown = false;
    bool _finished = false;
    bool _cleanupOutScene = false;
};

}  // namespace engine
