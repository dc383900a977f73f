#include "Hub/HomeScene.h"

#include "TessoFramework/Scene/ClickEffectScene.h"

engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (HomeScene* layer = HomeScene::create()) scene->addChild(layer);
    return scene;
}
