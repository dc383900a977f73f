/*
 * Builds the scene that plays one story part. The static scene() wraps the screen in a
 * click-effect scene, initWithSublevel() makes the player as a child, and the player starts only
 * when the enter transition has ended. A player that could not be made leaves the screen empty,
 * which is why each use tests the pointer.
 */
#include "Story/StoryProcessScene.h"

#include "Story/StoryDirector.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"

StoryProcessScene::StoryProcessScene() = default;
StoryProcessScene::~StoryProcessScene() = default;

engine::Scene* StoryProcessScene::scene(SubLevelCfg* stage, int synopsisType, bool pushed) {
    engine::Scene* scene = ClickEffectScene::create();
    auto* layer = new StoryProcessScene();
    if (layer->initWithSublevel(stage, synopsisType, pushed)) {
        scene->addChild(layer);
        // The scene holds its own reference after addChild, so the one from new is given up here.
        layer->release();
    } else {
        // The layer was never added, so nothing else holds it and it can be deleted directly.
        delete layer;
    }
    return scene;
}

bool StoryProcessScene::initWithSublevel(SubLevelCfg* stage, int synopsisType, bool pushed) {
    if (!CFLayer::init()) return false;
    if (stage) RXAudioUtil::getInstance()->playBackGroundMusic(stage->getBgMusicFilePath());
    else engine::log("StoryProcessScene: no stage; the screen stays empty");
    // The story player's own music replaces the stage's at once.
    _director = StoryDirector::create(stage, synopsisType, pushed);
    if (_director) addChild(_director);
    RXAdsManager::getInstance()->setBannerVisibility(false);
    return true;
}

void StoryProcessScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_director) _director->run();
}
