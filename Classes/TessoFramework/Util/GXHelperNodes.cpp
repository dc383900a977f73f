// GXHelper aspect: finding nodes of a loaded layout by name, touch handlers
// for plain nodes, and the transparent lock a screen puts over itself while
// an opening or closing animation runs.
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/EventDispatcher.h"
#include "platform/graphics/LayerColor.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace {

// The touch in the space of the node's parent; a node without a parent
// (a scene root) takes world space as its parent's.
engine::Vec2 touchInParentSpace(const engine::Node* node, const engine::Touch* touch) {
    const engine::Vec2 world = touch->getLocation();
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

bool touchHitsNode(const engine::Node* node, const engine::Touch* touch) {
    // The bounding box lies in the parent's space, so the touch has to be converted to that space
    // before the test. The box is upright, so for a rotated node its empty corners count as hits
    // too.
    return node->getBoundingBox().containsPoint(touchInParentSpace(node, touch));
}

// Shared by lockScreen and unlockScreen, so that a null node means the running scene to both. The
// result is null when there is no director or scene.
engine::Node* nodeOrRunningScene(engine::Node* node) {
    if (node) return node;
    engine::Director* director = engine::Director::getInstanceIfExists();
    return director ? director->getRunningScene() : nullptr;
}

// Gives the callback to the first node of kind W on each branch under root.
template <class W>
void setFirstOfKindEvent(engine::Node* root, const GXHelper::WidgetTouchCallback& callback) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) {
        // The search stops at a match, so a widget inside a matching widget gets no callback,
        // while its siblings are still visited. The root itself is not tested.
        if (auto* widget = dynamic_cast<W*>(child)) widget->addTouchEventListener(callback);
        else setFirstOfKindEvent<W>(child, callback);
    }
}

}  // namespace

// Moved and ended phases keep arriving after the finger has left the node, so a handler can ask
// here whether the release was still on it. A missing touch or a ref that is not a node gives
// false.
bool GXHelper::_EventParams::isTouchInSide() const {
    auto* node = dynamic_cast<engine::Node*>(ref);
    return node && touch && touchHitsNode(node, touch);
}

engine::ui::Widget* GXHelper::findViewByName(engine::Node* root, const std::string& name,
                                             const WidgetTouchCallback& callback) const {
    return findViewByName<engine::ui::Widget>(root, name, callback);
}

engine::Layer* GXHelper::createTouchMask(const std::string& name, const TouchBegan& began, const TouchPhase& moved,
                                        const TouchPhase& ended) {
    auto* mask = engine::Layer::create();
    mask->setName(name);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The mask watches touches without keeping them: listeners beneath it still receive them.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = began;
    listener->onTouchMoved = moved;
    listener->onTouchEnded = ended;
    mask->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mask);
    return mask;
}

// The phases reach the callback as 0 began, 1 moved, 2 ended and 3 cancelled. The lambdas hold the
// node as a plain pointer and rely on the listener being bound to that node.
engine::EventListenerTouchOneByOne* GXHelper::setNodeEvent(engine::Node* node, bool moveWithTouch,
                                                           const NodeTouchCallback& callback, bool swallow) {
    if (!node) {
        engine::log("GXHelper::setNodeEvent: no node");
        return nullptr;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The callback is tested when each phase fires: an empty one is never called.
    listener->onTouchBegan = [this, node, callback](engine::Touch* touch, engine::Event* event) {
        // Returning false passes the touch on and spares this node its later phases. Ancestors are
        // checked because a node under a hidden parent still has its own visible flag set. The
        // test is made at the start only: a node hidden during a touch still gets the remaining
        // phases.
        if (!isAncestorsVisible(node) || !touchHitsNode(node, touch)) return false;
        if (callback) callback(_EventParams{node, 0, touch, event});
        // The touch is claimed even without a callback, which is what lets lockScreen block input
        // with a null one.
        return true;
    };
    listener->onTouchMoved = [node, moveWithTouch, callback](engine::Touch* touch, engine::Event* event) {
        // The node moves before the callback runs, so the callback reads the new position.
        if (moveWithTouch) node->setPosition(node->getPosition() + touch->getDelta());
        if (callback) callback(_EventParams{node, 1, touch, event});
    };
    listener->onTouchEnded = [node, callback](engine::Touch* touch, engine::Event* event) {
        if (callback) callback(_EventParams{node, 2, touch, event});
    };
    listener->onTouchCancelled = [node, callback](engine::Touch* touch, engine::Event* event) {
        if (callback) callback(_EventParams{node, 3, touch, event});
    };
    // Scene graph priority ties the listener to the node and offers touches to nodes drawn in
    // front first.
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

engine::EventListenerTouchOneByOne* GXHelper::addNodeEvent(engine::Node* node, const NodeTouchCallback& callback,
                                                           bool swallow) {
    return setNodeEvent(node, false, callback, swallow);
}

engine::EventListenerTouchOneByOne* GXHelper::addNodeMoveEvent(engine::Node* node,
                                                               const NodeTouchCallback& callback) {
    // Swallowing is fixed on here, so a drag does not also reach what lies under the node.
    return setNodeEvent(node, true, callback, true);
}

// Finds widgets only; a plain node of that name, or no match at all, gives null and adds no
// listener.
engine::EventListenerTouchOneByOne* GXHelper::addCSBEvent(engine::Node* root, const std::string& name,
                                                          const NodeTouchCallback& callback) {
    engine::ui::Widget* widget = findViewByName(root, name, nullptr);
    return widget ? setNodeEvent(widget, false, callback, true) : nullptr;
}

void GXHelper::addWidgetEvent(engine::ui::Widget* widget, const std::string& name,
                              const WidgetTouchCallback& callback) {
    if (engine::ui::Widget* found = findViewByName(widget, name, nullptr)) found->addTouchEventListener(callback);
}

void GXHelper::removeNodeEvent(engine::Node* node) {
    // Removes every listener bound to this node, whoever added it; false leaves those of its
    // children in place.
    if (node) node->getEventDispatcher()->removeEventListenersForTarget(node, false);
}

void GXHelper::setWidgetsEvent(engine::Node* root, const WidgetTouchCallback& callback) {
    setFirstOfKindEvent<engine::ui::Widget>(root, callback);
}

void GXHelper::setButtonsEvent(engine::Node* root, const WidgetTouchCallback& callback) {
    setFirstOfKindEvent<engine::ui::Button>(root, callback);
}

// The walk includes the node itself and ends above the topmost parent, so a null node counts as
// visible.
bool GXHelper::isAncestorsVisible(engine::Node* node) const {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

engine::Rect GXHelper::getNodeRect(engine::Node* node) const {
    if (!node) return engine::Rect();
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size& size = node->getContentSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

bool GXHelper::isPointInNode(const engine::Vec2& worldPoint, engine::Node* node) const {
    return node && getNodeRect(node).containsPoint(worldPoint);
}

void GXHelper::setPositionBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPosition() + engine::Vec2(dx, dy));
}

// The rect's origin becomes the centre of the layer, not its corner: (100, 100, 50, 50) covers 75
// to 125 on both axes. debugRect and lockScreen set a corner anchor afterwards for that reason.
engine::LayerColor* GXHelper::createLayerColor(const engine::Rect& rect, const engine::Color4B& color) {
    engine::LayerColor* layer = engine::LayerColor::create(color);
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // A layer ignores its anchor for positioning by default; without this line the anchor would
    // not shift it.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setPosition(rect.origin);
    layer->setContentSize(rect.size);
    return layer;
}

void GXHelper::setLayerColorCenterOfScreen(engine::LayerColor* layer) {
    if (!layer) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layer->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    layer->setContentSize(visible);
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorPointForPosition(false);
}

void GXHelper::lockScreen(engine::Node* node) {
    engine::Node* parent = nodeOrRunningScene(node);
    // Locks are not counted: a second call on a locked parent adds nothing, and a single
    // unlockScreen ends the lock.
    if (!parent || parent->getChildByTag(kLockTag)) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Alpha 0 makes the layer invisible, yet it still takes touches, because the hit test looks at
    // the visible flag and the box, not at opacity.
    engine::LayerColor* lock =
        createLayerColor(engine::Rect(0, 0, visible.width, visible.height), engine::Color4B(255, 0, 0, 0));
    // Anchored at its corner, it covers the parent from (0, 0) to the visible size.
    lock->setAnchorPoint(engine::Vec2(0, 0));
    parent->addChild(lock, kLockZOrder, kLockTag);
    // With no callback and swallowing on, a touch that begins on the lock is claimed and goes no
    // further.
    addNodeEvent(lock, nullptr, true);
}

// Pass the same node as to lockScreen. Null is resolved to the scene running at this moment, so
// after a scene change the lock on the earlier scene is not found.
void GXHelper::unlockScreen(engine::Node* node) {
    engine::Node* parent = nodeOrRunningScene(node);
    if (parent) parent->removeChildByTag(kLockTag, true);
}
