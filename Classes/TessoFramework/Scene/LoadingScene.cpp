/*
 * Reports loading progress to SceneManager, whose tick decides when to move on. The end of the
 * fade-in starts the manager's own picture list, while loadRes and loadCallback count this scene's
 * pictures separately.
 */
#include "TessoFramework/Scene/LoadingScene.h"

#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/RefVector.h"
#include "platform/graphics/TextureCache.h"

bool LoadingScene::init() {
    if (!engine::Scene::init()) return false;
    SceneManager::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    // Before the new loading starts: pictures that arrive with no user yet could otherwise be
    // dropped as unused.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    SceneManager::getInstance()->asynLoadRes(nullptr);
}

void LoadingScene::addLoadingLayer(engine::Node* node) {
    if (node && !node->getParent()) addChild(node);
}

void LoadingScene::loadRes(const std::string& path) {
    if (!_loadingStarted) {
        _loadingStarted = true;
        SceneManager::getInstance()->resLoading();
    }
    ++_requested;
    // The scene stays alive until its pictures have reported.
    engine::RefPtr<LoadingScene> self(this);
    engine::TextureCache::getInstance()->addImageAsync(
        path, [self](engine::Texture2D* texture) { self->loadCallback(texture); });
}

void LoadingScene::loadCallback(engine::Texture2D* /*texture*/) {
    ++_completed;
    // The texture is not looked at, so a null one counts as arrived too. With three requested, the
    // third callback completes the loading.
    if (_completed >= _requested) SceneManager::getInstance()->loadingComplete();
}
