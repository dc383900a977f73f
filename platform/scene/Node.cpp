/*
 * Keeps the scene tree and carries enter, exit, cleanup and drawing down through it. A parent owns
 * one reference to each child and the child points back without owning, so links are cleared
 * before references are given up. Children stay sorted by z order, which drawing relies on.
 * Transforms are cached behind dirty flags and worked out when asked for. Timers, actions and
 * listeners live in the Director's services under the node's address: they start paused while the
 * node is not running, onEnter resumes them, onExit pauses them, and cleanup or the destructor
 * removes them.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Action.h"
#include "platform/core/ActionManager.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/core/Scheduler.h"

namespace engine {
namespace {
// Shared by all nodes and raised on each insert or reorder, so a later arrival has a higher
// number. The position in the child list comes from the sorted insert, not from this.
unsigned gArrivalCounter = 0;
}

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // Asks for an existing Director only, so a node that dies after it does not bring a new one to
    // life. The services know the node by its bare address and must forget it before the memory
    // goes.
    Director* director = Director::getInstanceIfExists();
    if (director) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        Node* child = _children[i];
        if (i + 1 < _children.size()) __builtin_prefetch(_children[i + 1]);
        // A child may outlive its parent when others hold it. Its link is cleared and its world
        // transform marked stale first, because the release may destroy it.
        child->_parent = nullptr;
        child->markWorldDirty();
        child->release();
    }
    _children.clear();
    if (_attachments) {
        for (Component* component : _attachments->components) {
            component->_owner = nullptr;
            component->release();
        }
        if (_attachments->userObject) _attachments->userObject->release();
    }
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0, child ? child->_tag : INVALID_TAG); }

// A null child is passed on, so that the full overload logs it.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: child is null");
        return;
    }
    // A child is not moved between parents: it has to be removed from the old one first.
    if (child->_parent) {
        log("Node::addChild: child already has a parent");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    // The tag is set before the insert, because under a running parent the insert calls onEnter,
    // which may look at it.
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log("Node::addChild: child is null");
        return;
    }
    child->_name = name;
    addChild(child, localZOrder, child->_tag);
}

// Takes the parent's reference, which detachChild later gives up. The enter callbacks come last,
// when the child is fully linked and can reach its parent and siblings.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++gArrivalCounter;
    // Finds the place after all siblings of the same z order, so equals draw in order of arrival:
    // adding 0 to children at 0, 0 and 5 puts the new one at index 2. This needs a sorted list, so
    // the z order of an attached child must change through reorderChild.
    auto pos = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->_localZOrder; });
    _children.insert(pos, child);
    child->_parent = this;
    child->markWorldDirty();
    if (_running) {
        child->onEnter();
        // Skipped while the parent's own transition is still going; the child then gets the call
        // together with the parent's other children.
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children only and returns the first match in draw order.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

// Searches depth first, starting with the node itself. A match deep under an earlier child
// therefore wins over a direct child further on.
Node* Node::findByName(const std::string& name) {
    if (_name == name) return this;
    for (Node* child : _children)
        if (Node* found = child->findByName(name)) return found;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

// The exit callbacks and the cleanup run while the child is still linked, so they can use
// getParent(). The parent's reference goes to the autorelease pool instead of being dropped at
// once, which lets a node remove itself from inside its own callback.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = _children[index];
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit callbacks may have reordered the children: find it again
    // unless it is still where it was (removing the last child, as removing
    // all of them does, then costs no search).
    if (index < _children.size() && _children[index] == child) {
        _children.erase(_children.begin() + static_cast<long>(index));
    } else {
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it != _children.end()) _children.erase(it);
    }
    child->_parent = nullptr;
    child->markWorldDirty();
    child->autorelease();  // dropped at the end of the frame
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// The list is looked at afresh on each round, so children added by an exit callback are removed as
// well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.size() - 1, cleanup);
}

// Moves the list entry without touching the reference or calling enter and exit. The child goes
// behind its equals even when the number stays the same: with A and B both at 0, reordering A to 0
// gives B, A.
void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++gArrivalCounter;
    auto pos = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->_localZOrder; });
    _children.insert(pos, child);
}

void Node::setLocalZOrder(int z) {
    // An attached node goes through its parent, since writing the number alone would leave the
    // list unsorted.
    if (_parent) _parent->reorderChild(this, z);
    else _localZOrder = z;
}

void Node::addComponent(Component* component) {
    if (!component) return;
    // Retained before the removal because the component may already be held here under this name.
    // With one reference it goes to 2, back to 1, and survives; the other way round it would be
    // destroyed in between. The owner is set afterwards, as removal clears it.
    component->retain();
    removeComponent(component->getName());
    component->_owner = this;
    attachments().components.push_back(component);
}

Component* Node::getComponent(const std::string& name) const {
    if (!_attachments) return nullptr;
    for (Component* component : _attachments->components)
        if (component->getName() == name) return component;
    return nullptr;
}

bool Node::removeComponent(const std::string& name) {
    if (!_attachments) return false;
    std::vector<Component*>& components = _attachments->components;
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->getName() != name) continue;
        Component* component = components[i];
        components.erase(components.begin() + static_cast<long>(i));
        component->_owner = nullptr;
        // Released last, since this may destroy the component, and with it the string `name`
        // refers to if the caller passed the component's own name.
        component->release();
        return true;
    }
    return false;
}

// Made on first need, so a node without components or user data carries just an empty pointer.
Node::Attachments& Node::attachments() {
    if (!_attachments) _attachments = std::make_unique<Attachments>();
    return *_attachments;
}

void Node::setUserData(void* data) {
    // Storing null on a node that has no attachments allocates nothing.
    if (data || _attachments) attachments().userData = data;
}

void Node::setUserObject(Ref* object) {
    if (!object && !_attachments) return;
    // The new object is retained before the old one is released, so setting the same object again
    // does not destroy it.
    if (object) object->retain();
    Attachments& a = attachments();
    if (a.userObject) a.userObject->release();
    a.userObject = object;
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& position) {
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    markTransformDirty();
}

// May stop at a node that is already dirty, because everything below it is dirty too.
// getNodeToWorldTransform keeps that rule by bringing the parent up to date before the child.
void Node::markWorldDirty() {
    if (_worldDirty) return;
    _worldDirty = true;
    for (Node* child : _children) child->markWorldDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

// Multiplies upwards as long as each parent cascades, and stops at the first that does not. It
// stays in float and rounds once: 128 under a parent of 128 is 64.25, so 64.
uint8_t Node::getDisplayedOpacity() const {
    float value = _opacity;
    for (const Node* p = _parent; p && p->_cascadeOpacity; p = p->_parent) value = value * p->_opacity / 255.0f;
    return static_cast<uint8_t>(std::lround(value));
}

Color3B Node::getDisplayedColor() const {
    float r = _color.r, g = _color.g, b = _color.b;
    for (const Node* p = _parent; p && p->_cascadeColor; p = p->_parent) {
        r = r * p->_color.r / 255.0f;
        g = g * p->_color.g / 255.0f;
        b = b * p->_color.b / 255.0f;
    }
    return {static_cast<uint8_t>(std::lround(r)), static_cast<uint8_t>(std::lround(g)),
            static_cast<uint8_t>(std::lround(b))};
}

// Const, yet it refills the cached matrix and clears its dirty flag.
const AffineTransform& Node::computeNodeToParentTransform() const {
    _transformDirty = false;
    const Vec2 anchor = getAnchorPointInPoints();
    // Negated because rotation counts clockwise in degrees while the matrix turns
    // counter-clockwise: at 90 the point (1, 0) lands on (0, -1).
    const double radians = -static_cast<double>(_rotation) * M_PI / 180.0;
    // At rotation 0 the sine is the (signed) zero angle itself and the cosine 1.
    const float c = _rotation == 0 ? 1.0f : static_cast<float>(std::cos(radians));
    const float s = _rotation == 0 ? static_cast<float>(radians) : static_cast<float>(std::sin(radians));
    AffineTransform& t = _transform;
    t.a = c * _scaleX;
    t.b = s * _scaleX;
    t.c = -s * _scaleY;
    t.d = c * _scaleY;
    // The anchor point lands on the position, or on position + anchor when
    // the position refers to the lower-left corner.
    float x = _position.x, y = _position.y;
    if (_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    // Shifts the scaled and turned anchor onto x, y. For size 100 by 50, anchor 0.5, 0.5, position
    // 200, 100 and scale 2, tx is 200 - 100 = 100 and ty is 100 - 50 = 50. With the anchor ignored
    // for position, x and y start at 250 and 125, giving 150 and 75.
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

// Climbs to the nearest ancestor with a valid cache and multiplies on the way back; the node's own
// transform applies first, then the parent's. The reference is to the cache, so copy it if it must
// survive later changes.
const AffineTransform& Node::getNodeToWorldTransform() const {
    if (!_worldDirty) return _worldTransform;
    _worldTransform = _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform()
                              : getNodeToParentTransform();
    _worldDirty = false;
    return _worldTransform;
}

// In the parent's coordinates and from this node's own size; children that stick out are not
// counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
// Measured from the anchor point instead of the lower-left corner: a world point exactly on the
// anchor gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }

// ---------------------------------------------------------------- lifecycle

namespace {
// Children may add or remove siblings from inside their callbacks: walk a
// snapshot and skip those that left. A removed child stays alive in the
// autorelease pool until the end of the frame, so the snapshot needs no
// references of its own. Most nodes have a few children: their snapshot
// lives on the stack, so the walk allocates nothing for them.
template <class F>
void forEachChild(Node* parent, const std::vector<Node*>& children, F f) {
    constexpr size_t kOnStack = 16;
    const size_t n = children.size();
    if (n == 0) return;
    Node* onStack[kOnStack];
    std::vector<Node*> onHeap;
    Node* const* snapshot = onStack;
    if (n <= kOnStack) {
        std::copy(children.begin(), children.end(), onStack);
    } else {
        onHeap = children;
        snapshot = onHeap.data();
    }
    // As in the draw walk, the next sibling is fetched while this one's subtree is walked.
    for (size_t i = 0; i < n; ++i) {
        if (i + 1 < n) __builtin_prefetch(snapshot[i + 1]);
        // The parent test skips a node that an earlier callback removed or moved elsewhere.
        if (snapshot[i]->getParent() == parent) f(snapshot[i]);
    }
}
}  // namespace

// Children enter before this node's own timers and actions are resumed. An override has to call
// this version, or the subtree does not enter and the node never counts as running.
void Node::onEnter() {
    _transitionFinished = false;
    forEachChild(this, _children, [](Node* c) { c->onEnter(); });
    resume();
    _running = true;
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    forEachChild(this, _children, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(this, _children, [](Node* c) { c->onExitTransitionDidStart(); });
}

// Pauses without removing, so a node taken out without cleanup carries on where it was when it
// enters again.
void Node::onExit() {
    // Off the stage a node schedules and runs what it adds paused (it passes
    // !_running), so the scheduler need not remember it as paused.
    getScheduler()->pauseTimersOf(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
    _running = false;
    forEachChild(this, _children, [](Node* c) { c->onExit(); });
}

// Removes timers, actions and listeners for the whole subtree; after this a new onEnter has
// nothing left to resume.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    forEachChild(this, _children, [](Node* c) { c->cleanup(); });
}

// Affects this node alone: its children keep running.
void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---------------------------------------------------------------- timers

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // Passing !_running lets a node schedule before it enters a scene, for example in init: the
    // timer waits for the resume in onEnter.
    getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat count of 0 means no further runs after the first.
    getScheduler()->schedule(std::move(callback), this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, const_cast<Node*>(this)); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare `this`, which is sound because the destructor takes the node out
    // of the scheduler.
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: action is null");
        return nullptr;
    }
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// ---------------------------------------------------------------- drawing

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!_visible) return;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    // The walk is bound by fetching each node: ask for the next sibling
    // while the current one's subtree is walked.
    const size_t n = _children.size();
    size_t i = 0;
    // Relies on the sorted list: with children at -1, 0 and 3, the first is drawn behind this node
    // and the other two in front, the second loop going on from the same `i`. The count is taken
    // once, so drawing must not add or remove children of this node.
    for (; i < n && _children[i]->_localZOrder < 0; ++i) {
        if (i + 1 < n) __builtin_prefetch(_children[i + 1]);
        _children[i]->visit(renderer, transform);
    }
    draw(renderer, transform);
    for (; i < n; ++i) {
        if (i + 1 < n) __builtin_prefetch(_children[i + 1]);
        _children[i]->visit(renderer, transform);
    }
}

}  // namespace engine
