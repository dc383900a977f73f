/*
 * Turns scripted touches, keys and readings into calls on the director's event dispatcher. Taps
 * and drags are built from the single touch calls, so they take the same path as a touch sequence
 * made by hand. Named taps first search the running scene in draw order, then touch the centre of
 * the node found. Handlers run inside these calls, so the scene may have changed when one returns.
 */
#include "platform/input/InputInjector.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/SceneGraphOrder.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

int gNextTouchId = 1;

bool visibleWithAncestors(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

int InputInjector::touchBegan(const Vec2& world) {
    // Ids only grow, so a touch never takes the id of one still down.
    const int id = gNextTouchId++;
    dispatcher()->handleTouchBegan(id, world);
    return id;
}

void InputInjector::touchMoved(int id, const Vec2& world) { dispatcher()->handleTouchMoved(id, world); }
void InputInjector::touchEnded(int id, const Vec2& world) { dispatcher()->handleTouchEnded(id, world); }
void InputInjector::touchCancelled(int id) { dispatcher()->handleTouchCancelled(id); }

void InputInjector::tap(const Vec2& world) {
    const int id = touchBegan(world);
    touchEnded(id, world);
}

Node* InputInjector::findTapTarget(const std::string& name) {
    Scene* scene = Director::getInstance()->getRunningScene();
    const std::vector<Node*> drawn = nodesInDrawOrder(scene);
    // Goes from the last drawn node back, so the topmost match wins; a hidden match is passed over
    // and the search continues below it.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if ((*it)->getName() == name && visibleWithAncestors(*it)) return *it;
    return nullptr;
}

Vec2 InputInjector::centreOf(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

bool InputInjector::tapNode(const std::string& name) {
    Node* node = findTapTarget(name);
    if (!node) {
        log("InputInjector: no visible node named '%s' in the running scene", name.c_str());
        return false;
    }
    // This touches a point, not the node: a listener above it may claim the tap, and the result is
    // still true.
    tap(centreOf(node));
    return true;
}

void InputInjector::drag(const Vec2& from, const Vec2& to, float seconds, float frame,
                         const std::function<void(float)>& stepFrame) {
    // The negated test also catches NaN, besides zero and negative lengths.
    if (!(frame > 0)) frame = 1.0f / 60.0f;
    // 0.5 seconds at 1/60 gives 30 frames; zero seconds still gives one.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frame)));
    const int id = touchBegan(from);
    for (int i = 1; i <= frames; ++i) {
        // The frame runs before its move, so the game sees one frame with the finger still at the
        // start.
        if (stepFrame) stepFrame(frame);
        else Director::getInstance()->stepFrame(frame);
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Four frames from x = 0 to 100 move to 25, 50, 75 and 100; the last step takes the end
        // point itself, free of rounding.
        const Vec2 at = i == frames ? to : from + (to - from) * t;
        if (!dispatcher()->isTouchDown(id)) return;  // the game reset the input meanwhile
        touchMoved(id, at);
    }
    touchEnded(id, to);
}

void InputInjector::keyPressed(KeyCode code) { dispatcher()->handleKey(static_cast<int>(code), true); }
void InputInjector::keyReleased(KeyCode code) { dispatcher()->handleKey(static_cast<int>(code), false); }

void InputInjector::backKey() {
    keyPressed(KeyCode::KEY_BACK);
    keyReleased(KeyCode::KEY_BACK);
}

bool InputInjector::accelerate(double x, double y, double z) { return dispatcher()->handleAcceleration(x, y, z); }

}  // namespace engine
