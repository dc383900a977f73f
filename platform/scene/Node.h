// The scene-graph node: a tree of children kept in local z order (ties in the
// order they were added), a transform from position, anchor, scale and
// rotation, the enter/exit lifecycle, and access to timers and actions.
//
// Ownership: a parent retains its children. A removed child's reference is
// handed to the autorelease pool, so a node removed from inside its own
// callback, timer or action lives until the end of the frame.
//
// Opacity and colour do not cascade unless the parent enables it
// (setCascadeOpacityEnabled / setCascadeColorEnabled); by default a holder at
// opacity 0 still lets its children draw and be captured.
//
// Rotation is in degrees, positive clockwise; y points up.
//
// Transforms are cached: the node-to-parent transform is recomputed only after
// position, anchor, scale, rotation or content size change, and the
// node-to-world transform only after that or a change above it (a dirty node
// marks its whole subtree's world transforms dirty).
//
// Nodes (of every kind) are allocated from slabs of their own (NodeMemory.h),
// so the nodes of a tree lie close together for the walks over it.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/scene/NodeMemory.h"

namespace engine {

class Action;
class Component;
class Renderer;
class Scheduler;
class ActionManager;
class EventDispatcher;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    Node();
    static void* operator new(std::size_t size) { return nodememory::allocate(size); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        try {
            return nodememory::allocate(size);
        } catch (...) {
            return nullptr;
        }
    }
    static void operator delete(void* block, std::size_t size) noexcept { nodememory::release(block, size); }
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // The lookups a user of the node makes. A node that keeps its content in
    // an inner holder (the scroll view) answers them from that holder, as it
    // takes its added children there; walks of the real tree (drawing,
    // layout, touch order, dumps) use getOwnChildren instead.
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    virtual const std::vector<Node*>& getChildren() const { return _children; }
    virtual size_t getChildrenCount() const { return _children.size(); }
    // The node's own children in the tree, whatever the lookups above answer.
    const std::vector<Node*>& getOwnChildren() const { return _children; }
    // Depth-first search of the real tree: the node itself first, then each
    // child's whole subtree in child order.
    Node* findByName(const std::string& name);
    Node* getParent() const { return _parent; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore) {
        _ignoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale) {
        _scaleX = _scaleY = scale;
        markTransformDirty();
    }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float sx) {
        _scaleX = sx;
        markTransformDirty();
    }
    virtual void setScaleY(float sy) {
        _scaleY = sy;
        markTransformDirty();
    }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees) {
        _rotation = degrees;
        markTransformDirty();
    }
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // --- opacity and colour
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    // Own opacity times each cascading ancestor's.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { _cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { _cascadeColor = on; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // --- ordering and identity
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data);
    void* getUserData() const { return _attachments ? _attachments->userData : nullptr; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _attachments ? _attachments->userObject : nullptr; }
    // Components by name (Component.h). Adding replaces one of the same name.
    void addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);

    // Kind of node for dumps ("Node", "Sprite", "Button", ...).
    virtual std::string getDescription() const { return "Node"; }

    // --- transforms
    const AffineTransform& getNodeToParentTransform() const {
        return _transformDirty ? computeNodeToParentTransform() : _transform;
    }
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    // The parent's world transform times this node's, composed from the root down.
    const AffineTransform& getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // Bounding box of (0, 0, content size) in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;

    // --- lifecycle (engine order: enter, enter-transition-did-finish,
    // exit-transition-did-start, exit, cleanup, destructor)
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers and drops listeners, for this node and below.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- timers (scheduled paused while the node is not running)
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Member-function timers, keyed by the member.
    template <class T>
    void schedule(void (T::*member)(float), float interval = 0, unsigned repeat = 0xfffffffeu, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, member](float dt) { (self->*member)(dt); }, interval, repeat, delay, memberKey(member));
    }
    template <class T>
    void scheduleOnce(void (T::*member)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, member](float dt) { (self->*member)(dt); }, delay, memberKey(member));
    }
    template <class T>
    void unschedule(void (T::*member)(float)) { unschedule(memberKey(member)); }
    template <class T>
    bool isScheduled(void (T::*member)(float)) const { return isScheduled(memberKey(member)); }
    template <class M>
    static std::string memberKey(M member) {
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &member, sizeof(M));
        std::string key = "member:";
        for (unsigned char b : bytes) {
            key += "0123456789abcdef"[b >> 4];
            key += "0123456789abcdef"[b & 15];
        }
        return key;
    }

    // Per-frame update(dt).
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // Pauses and resumes this node's timers, actions and listeners.
    void pause();
    void resume();

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- drawing: visit() walks the tree in draw order (children below 0,
    // this node, the rest) and calls draw() on every visible node.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer* renderer, const AffineTransform& transform) {}

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    // Call after changing anything the node-to-parent transform depends on.
    void markTransformDirty() {
        _transformDirty = true;
        markWorldDirty();
    }

    // The first cache line holds what every walk reads of every node: the
    // enter, exit and cleanup walks touch nothing else of a node that has no
    // actions, and the draw walk adds only the transform on the next line.
    int _localZOrder = 0;
    std::vector<Node*> _children;
    Node* _parent = nullptr;
    bool _visible = true;
    bool _running = false;
    bool _transitionFinished = false;

private:
    friend class ActionManager;
    // Whether the action manager holds actions of this node: a node without
    // any (most of them) costs it no lookup when it pauses, resumes or goes.
    bool _hasActions = false;
    mutable bool _transformDirty = true;
    mutable bool _worldDirty = true;

protected:
    // Read by the searches of children by tag.
    int _tag = INVALID_TAG;
    unsigned _orderOfArrival = 0;
    // The second line: what the draw walk and the destructor read besides the first.
    std::string _name;

private:
    mutable AffineTransform _transform;
    // What few nodes have, kept aside so that it costs the others no memory
    // the walks pass over: made on the first use.
    struct Attachments {
        void* userData = nullptr;
        Ref* userObject = nullptr;             // holds one reference
        std::vector<Component*> components;  // each holds one reference
    };
    std::unique_ptr<Attachments> _attachments;
    Attachments& attachments();

protected:
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchorPointForPosition = false;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    float _globalZOrder = 0;

private:
    // A clean world transform implies clean ancestors, so a dirty node's
    // subtree is dirty already and the walk stops there.
    void markWorldDirty();
    const AffineTransform& computeNodeToParentTransform() const;

    mutable AffineTransform _worldTransform;
};

}  // namespace engine
