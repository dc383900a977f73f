// A clipping node: its children show only where its stencil node draws (or,
// inverted, only where it does not). The stencil is drawn in the clipping
// node's space and counts where its alpha is above the alpha threshold; a
// threshold of 1 (the default) counts every pixel the stencil covers. Used
// for the round head pictures, the part windows of the result screens and the
// spotlight of the guidance mask.
//
// Without a stencil nothing shows, or everything when inverted.
#pragma once

#include "platform/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return _stencil; }
    // The clipping node holds the stencil and runs it (enter, exit, actions)
    // with itself.
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;
    std::string getDescription() const override { return "ClippingNode"; }

private:
    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace engine
