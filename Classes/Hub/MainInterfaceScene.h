// The hub's scene function, answered by the stand-in home screen (HomeScene)
// until the hub lands; the screens that return to the hub call it.
#pragma once

namespace engine { class Scene; }

class MainInterfaceScene {
public:
    // A new autoreleased scene of the home screen.
    static engine::Scene* createScene();
};
