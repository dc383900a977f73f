/*
 * Lays a curtain over the scenes and runs one action sequence on it, whose callbacks swap the
 * drawn scene and end the transition.
 */
#include "platform/transitions/TransitionFade.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Layer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* fade = new TransitionFade();
    // Nothing else holds the object before autorelease(), so a refused scene is answered with a
    // plain delete.
    if (!fade->initWithDuration(duration, scene)) {
        delete fade;
        return nullptr;
    }
    fade->_color = color;
    fade->_curtain = Layer::create();
    fade->_curtain->setName("transition_curtain");
    fade->_curtain->setColor(color);
    fade->_curtain->setOpacity(0);
    fade->addChild(fade->_curtain);
    fade->autorelease();
    return fade;
}

void TransitionFade::startEffect() {
    _curtain->stopAllActions();
    _curtain->setOpacity(0);
    const float half = _duration / 2;
    _curtain->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { showIncoming(); }),
                                         FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

}  // namespace engine
