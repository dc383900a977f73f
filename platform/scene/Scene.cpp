/*
 * Sizes a new scene to the director's window and takes its first child, lowest in z order, as main
 * layer, or itself when childless.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Node* Scene::getMainLayer() const { return _children.empty() ? const_cast<Scene*>(this) : _children.front(); }

}  // namespace engine
