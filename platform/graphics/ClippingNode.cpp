/*
 * Draws a stencil node into the renderer's stencil and then the children clipped by it. The
 * stencil is held by a reference of its own and is not added as a child, so enter, exit and
 * cleanup calls are forwarded to it here, and setStencil replays those that a running node has
 * already had.
 */
#include "platform/graphics/ClippingNode.h"

#include "platform/graphics/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // Retained before the old stencil is released, because the old one may hold the last other
    // reference to the new one, for example as its parent.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (_running) {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && _running) {
        _stencil->onEnter();
        // If the transition is still going on, onEnterTransitionDidFinish passes the call on
        // later.
        if (_transitionFinished) _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!_visible || !renderer) return;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    if (!renderer->beginStencil(_alphaThreshold, _inverted)) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // The stencil gets the combined transform, as a child would; Node::visit below takes the
    // parent's.
    if (_stencil) _stencil->visit(renderer, transform);
    renderer->endStencil();
    Node::visit(renderer, parentTransform);
    renderer->popStencil();
}

}  // namespace engine
