#include "Hub/HomeScene.h"

#include "platform/scene/Scene.h"

engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeScene* layer = HomeScene::create()) scene->addChild(layer);
    return scene;
}
