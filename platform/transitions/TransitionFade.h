// A fade through a colour: a full-screen curtain of that colour fades in over
// the outgoing scene in the first half of the duration, the incoming scene
// takes its place, and the curtain fades out in the second half. The game
// uses white (the loading scene, 0.5 s and 1.0 s) and black, the default
// (0.6 s and 1.0 s between screens).
//
//   director->replaceScene(TransitionFade::create(1.0f, next, Color3B::WHITE));
#pragma once

#include "platform/core/Types.h"
#include "platform/transitions/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    std::string getDescription() const override { return "TransitionFade"; }
    const Color3B& getFadeColor() const { return _color; }
    // The curtain node (its opacity tells how far the fade is).
    Node* getCurtain() const { return _curtain; }

protected:
    void startEffect() override;

private:
    Color3B _color = Color3B::BLACK;
    Node* _curtain = nullptr;  // a child
};

}  // namespace engine
