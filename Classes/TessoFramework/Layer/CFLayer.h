// The layer base of every screen and popup: background, content and UI
// child layers stacked at z 0, 50 and 100, an optional back-key function,
// and back-key registration while the layer is on stage.
#pragma once

#include <functional>

#include "TessoFramework/Layer/KeypadDelegate.h"
#include "platform/scene/Layer.h"

class CFLayer : public engine::Layer, public KeypadDelegate {
public:
    using BackFunc = std::function<bool()>;

    ENGINE_CREATE_FUNC(CFLayer)
    ~CFLayer() override = default;
    bool init() override;

    void addToBgLayer(engine::Node* node, int zOrder, int tag);
    void addToContentLayer(engine::Node* node, int zOrder, int tag);
    void addToUILayer(engine::Node* node, int zOrder, int tag);
    engine::Layer* getBgLayer() const { return _bgLayer; }
    engine::Layer* getContentLayer() const { return _contentLayer; }
    engine::Layer* getUILayer() const { return _uiLayer; }

    // The back function's answer; false when none is set.
    bool onBackKeyDown() override;
    virtual void setBackFunc(const BackFunc& backFunc) { _backFunc = backFunc; }

    // The node and every ancestor are visible (a null node is not).
    bool isNodeVisiable(engine::Node* node) const;

    // Registered for the back key before the engine's enter handling, and
    // unregistered after its exit handling.
    void onEnter() override;
    void onExit() override;

    static constexpr int kBgZOrder = 0;
    static constexpr int kContentZOrder = 50;
    static constexpr int kUIZOrder = 100;

protected:
    engine::Layer* _bgLayer = nullptr;
    engine::Layer* _contentLayer = nullptr;
    engine::Layer* _uiLayer = nullptr;
    BackFunc _backFunc;
};
