// The newcomer gift button ("csb/btn_freshbag.csb"): one animated button,
// "btn_freshbag", with the guidance mark on it from each entry until the
// first tap. No screen places it yet; the gift itself is still to come.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

class FreshBagUILayer : public StudioLayer {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/btn_freshbag.csb";

    // Added to the node at kZOrder; null (logged) without a node or a layout.
    static FreshBagUILayer* showInNode(engine::Node* node);
    static FreshBagUILayer* create(engine::Node* node);

    void onEnter() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    using StudioLayer::init;
    FreshBagUILayer() = default;
    bool init(engine::Node* node);
};
