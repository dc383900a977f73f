// The scene of a loading: holds the loading layer, and when its fade-in has
// finished drops unused textures and starts the manager's background loading.
// The runner and the screens name it by itself, not by its layer.
#pragma once

#include <string>

#include "platform/scene/Scene.h"

namespace engine { class Texture2D; }

class LoadingScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(LoadingScene)
    // Also marks the manager's loading complete (only the maximum time or the
    // scene's own loading changes that).
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::string getDescription() const override { return "LoadingScene"; }
    engine::Node* getMainLayer() const override { return const_cast<LoadingScene*>(this); }

    // Adds the node unless it already has a parent.
    virtual void addLoadingLayer(engine::Node* node);
    // The scene's own picture loading: the manager's loading stays incomplete
    // until every requested picture arrived (or the maximum time passed).
    virtual void loadRes(const std::string& path);
    virtual void loadCallback(engine::Texture2D* texture);

    int getRequestedCount() const { return _requested; }
    int getCompletedCount() const { return _completed; }

private:
    int _requested = 0;
    int _completed = 0;
    bool _loadingStarted = false;
};
