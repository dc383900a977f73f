#include "Hub/MainInterfaceScene.h"

#include "Hub/HomeScene.h"

engine::Scene* MainInterfaceScene::createScene() { return HomeScene::createScene(); }
