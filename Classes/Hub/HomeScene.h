// The title scene the logo hands over to. For now it is an empty title layer
// in a plain engine scene; the title screen itself (its layout, the tap that
// opens the first chapter map or the hub, and the tap-effect scene around it)
// comes with the hub.
#pragma once

#include "platform/scene/Layer.h"

namespace engine { class Scene; }

class HomeScene : public engine::Layer {
public:
    // A new autoreleased scene holding the title layer, ready for the director.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(HomeScene)
    std::string getDescription() const override { return "HomeScene"; }
};
