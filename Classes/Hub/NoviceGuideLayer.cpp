/*
 * Plays a list of guide steps over a screen, one at a time. Each step first waits out its delay
 * behind a mask that swallows touches, then shows its dialogue, hole or hand, and then listens for
 * the tap that completes it. Completing a step stores it as finished, posts it to the screen, and
 * leads to the next step or to the removal of the overlay. The hand, and with it the tappable
 * area, hangs on the target node outside this overlay, so both the hand and the listener have to
 * be taken down explicitly. One listener is in use at a time.
 */
#include "Hub/NoviceGuideLayer.h"

#include <algorithm>
#include <cmath>

#include "Hub/NoviceGuideManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"

namespace {

constexpr uint8_t kDarkOpacity = 200;
// Global z of the hand and of its tappable area, above the mask's local z,
// so both draw and take touches before anything of the screen.
constexpr int kHandZ = 100;
constexpr int kAreaZ = 200;
constexpr int kAreaLocalZ = 10;

// Does not bring a director into being when there is none, as may be the case during shutdown; the
// result is then null, as it is with no scene running.
engine::Node* runningScene() {
    engine::Director* director = engine::Director::getInstanceIfExists();
    return director ? director->getRunningScene() : nullptr;
}

// In the node's own coordinates, which suits positions of its children; the node's scale plays no
// part.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// The first node of that name below the node (the node itself not counted).
engine::Node* findDescendant(engine::Node* node, const std::string& name) {
    if (!node || name.empty()) return nullptr;
    // Going through the children keeps the node itself out of the search. A path that repeats a
    // name, such as "a/a", therefore has to find a second node below the first.
    for (engine::Node* child : node->getOwnChildren())
        if (engine::Node* found = child->findByName(name)) return found;
    return nullptr;
}

// The node's content rectangle as it lies on the screen, scales included.
engine::Rect worldRect(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // Opposite corners can swap sides when a node is mirrored, hence the minimum and the absolute
    // difference. Corners at (300, 100) and (180, 220) give the origin (180, 100) and a size of
    // 120 by 120.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

}  // namespace

NoviceGuideLayer* NoviceGuideLayer::showNoviceGuide(engine::Node* parent, int id) {
    return showGuide(parent, std::vector<int>{id});
}

NoviceGuideLayer* NoviceGuideLayer::showNoviceGuide(engine::Node* parent, std::vector<int> ids) {
    return showGuide(parent, std::move(ids));
}

// Null without a parent or when none of the ids is in the table, so callers must expect to go on
// without a guide. The parent holds the layer afterwards.
NoviceGuideLayer* NoviceGuideLayer::showGuide(engine::Node* parent, std::vector<int> ids) {
    if (!parent) {
        engine::log("NoviceGuideLayer: no parent to show the guide on");
        return nullptr;
    }
    NoviceGuideLayer* layer = create(std::move(ids));
    if (layer) parent->addChild(layer, kZOrder);
    return layer;
}

NoviceGuideLayer* NoviceGuideLayer::create(std::vector<int> ids) {
    auto* layer = new NoviceGuideLayer();
    if (layer->initWithConfigFile(std::move(ids))) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Unknown ids are logged and skipped: with 1, 999 and 3, where 999 is unknown, the guide has two
// steps. The order is kept and a repeated id is shown again.
bool NoviceGuideLayer::initWithConfigFile(std::vector<int> ids) {
    if (!Layer::init()) return false;
    NoviceGuideManager* manager = NoviceGuideManager::getInstance();
    for (int id : ids) {
        if (NoviceGuide* guide = manager->getGuideData(id)) _guides.pushBack(guide);
        else engine::log("NoviceGuideLayer: the guide table has no step %d", id);
    }
    // showCurGuide reads the next entry without a check of its own, so an empty list must stop
    // here.
    if (_guides.empty()) return false;
    showCurGuide();
    return true;
}

NoviceGuideLayer::~NoviceGuideLayer() {
    // The listener may sit on the hand's area, outside this overlay.
    if (_listener && engine::Director::getInstanceIfExists())
        getEventDispatcher()->removeEventListener(_listener.get());
}

// The hand is a child of the target, so removing the overlay alone would leave it on the screen.
void NoviceGuideLayer::cleanup() {
    removeHand();
    // The target may be the running scene or another ancestor, which holds
    // this overlay in turn: letting it go here breaks that cycle.
    _targetNode.reset();
    Layer::cleanup();
}

// The member is emptied before the node leaves its parent, and the local reference keeps the node
// alive until that is done. Calling this with no hand does nothing.
void NoviceGuideLayer::removeHand() {
    engine::RefPtr<engine::Node> hand = _hand;
    _hand.reset();
    if (hand && hand->getParent()) hand->removeFromParent();
}

// Clears what the previous step left, then starts the delay of the next. There must be a step left
// at _nextIndex: initWithConfigFile and completeStep both check this before they call.
void NoviceGuideLayer::showCurGuide() {
    removeHand();
    if (_dialogue) {
        _dialogue->removeFromParent();
        _dialogue = nullptr;
    }
    // From here on _nextIndex points past the step being shown. With three steps the third is read
    // at index 2 and leaves 3, which completeStep recognises as the end of the list.
    _curGuide = _guides.at(_nextIndex++);
    _targetNode.reset();

    if (!_mask) {
        _mask = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
        addChild(_mask);
    }
    // The mask is reused from step to step, so the previous step's hole is removed from it by
    // name.
    _mask->removeChildByName(kClippingName);
    // Only the plain conversation darkens the mask itself. For the steps with a hole the darkness
    // comes from the clipping node, because a dark mask would cover the hole as well.
    _mask->setOpacity(_curGuide->getGuideWay() == NoviceGuide::kWayConversation ? kDarkOpacity : 0);
    // Until the step shows, the mask takes every touch and does nothing with it.
    GXHelper::getInstance()->removeNodeEvent(_mask);
    GXHelper::getInstance()->addNodeEvent(_mask, nullptr, true);
    // Without this a tap during the delay would complete the new step before it was shown.
    if (_listener) {
        getEventDispatcher()->removeEventListener(_listener.get());
        _listener.reset();
    }
    // The target is looked up after the delay, not before, so a node that the screen adds in the
    // meantime can still be found.
    runAction(engine::Sequence::create(engine::DelayTime::create(_curGuide->getDelayDescTime()),
                                       engine::CallFunc::create([this] { showGuideWay(); })));
}

void NoviceGuideLayer::showGuideWay() {
    switch (_curGuide->getGuideWay()) {
        case NoviceGuide::kWayConversation: showConversation(); break;
        case NoviceGuide::kWayConversationHole: showConversationAndClick(false); break;
        case NoviceGuide::kWayConversationHoleHand: showConversationAndClick(true); break;
        case NoviceGuide::kWayHand: showClick(true); break;
        case NoviceGuide::kWayInvisible: showClick(false); break;
        default:
            // Showing nothing while the mask swallows every touch would leave a dead screen.
            engine::log("NoviceGuideLayer: step %d has the guide way %d; it waits for a tap anywhere",
                        _curGuide->getId(), _curGuide->getGuideWay());
            showClick(false);
            break;
    }
}

// The dialogue goes on the mask here and on the overlay in showConversationAndClick; _dialogue
// lets showCurGuide remove it from either.
void NoviceGuideLayer::showConversation() {
    _targetNode.reset(runningScene());
    addConversation(_mask);
    respondFullScreenClick();
}

// The target comes first because both the hole and the hand take their position from it.
void NoviceGuideLayer::showConversationAndClick(bool withHand) {
    _targetNode.reset(findTarget());
    addConversation(this);
    addHighlight();
    if (withHand) showHintClick(_targetNode.get(), _curGuide->getClickOffsetPos());
    else respondFullScreenClick();
}

void NoviceGuideLayer::showClick(bool withHand) {
    _targetNode.reset(findTarget());
    if (withHand) showHintClick(_targetNode.get(), _curGuide->getClickOffsetPos());
    else respondFullScreenClick();
}

// Each name is searched below the node found for the name before it, so a path can tell apart
// nodes of the same name in different panels. An empty path gives the running scene, and the
// result is null only when no scene runs.
engine::Node* NoviceGuideLayer::findTarget() const {
    engine::Node* scene = runningScene();
    engine::Node* node = scene;
    for (const std::string& name : _curGuide->getTargetName()) {
        node = findDescendant(node, name);
        engine::log("name------> %s  node = %p ", name.c_str(), static_cast<void*>(node));
        if (!node) {
            engine::log("NoviceGuideLayer: the path of step %d leads nowhere; the running scene stands in",
                        _curGuide->getId());
            return scene;
        }
    }
    return node;
}

void NoviceGuideLayer::addConversation(engine::Node* holder) {
    engine::Node* dialogue = GXHelper::getInstance()->loadCSB(kDialogueLayout, "");
    // A missing dialogue layout costs the step its text and nothing more; the callers go on to set
    // up the tap that completes it.
    if (!dialogue) return;
    holder->addChild(dialogue);
    _dialogue = dialogue;
    setConversationPos();
    if (auto* text = GXHelper::getInstance()->findViewByName<engine::ui::Text>(dialogue, kDialogueText, nullptr))
        text->setString(_curGuide->getDescription());
    else
        engine::log("NoviceGuideLayer: %s has no text \"%s\"", kDialogueLayout, kDialogueText);
}

// The letter picks the height as a share of the screen: at 1000 high, "T" is 700, "C" 500 and "B"
// 300, with the step's offset added. Any other value leaves the dialogue where the layout put it
// and the offset unused.
void NoviceGuideLayer::setConversationPos() {
    if (!_dialogue) return;
    const std::string layout = _curGuide->getDescLayout();
    float share = 0;
    if (layout == "T") share = 0.7f;
    else if (layout == "C") share = 0.5f;
    else if (layout == "B") share = 0.3f;
    else return;
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    _dialogue->setPosition(engine::Vec2(0.5f * screen.width, share * screen.height) + _curGuide->getDescOffsetPos());
}

// Covers the mask with a dark layer that has the stencil's shape cut out over the target. The dark
// layer is added even when there is no stencil, so a wrong shape name loses the hole and not the
// step.
void NoviceGuideLayer::addHighlight() {
    const std::string shape = _curGuide->getHighlightShap();
    const char* picture = shape == "C" ? kCircleStencil : shape == "R" ? kRectangleStencil : nullptr;
    engine::Sprite* stencil = picture ? engine::Sprite::create(picture) : nullptr;
    if (!picture)
        engine::log("NoviceGuideLayer: step %d has the highlight shape \"%s\"; no hole is drawn", _curGuide->getId(),
                    shape.c_str());
    else if (!stencil)
        engine::log("NoviceGuideLayer: no stencil picture %s; no hole is drawn", picture);

    if (stencil) {
        engine::Node* target = _targetNode.get();
        // Worked out in world coordinates because the target and the mask belong to different
        // parents. The step's offset is added there as well, before the point is converted to the
        // mask's space; without a target the middle of the screen is used.
        const engine::Vec2 world =
            target ? target->convertToWorldSpace(centreOf(target))
                   : engine::Vec2(tessoFramework::SCREEN_SIZE.width / 2, tessoFramework::SCREEN_SIZE.height / 2);
        const engine::Size scale = _curGuide->getHighlightShapScale();
        stencil->setScale(scale.width, scale.height);
        stencil->setPosition(_mask->convertToNodeSpace(world + _curGuide->getHighlightOffset()));
    }
    engine::ClippingNode* clipping = engine::ClippingNode::create();
    clipping->setName(kClippingName);
    // Inverted, the clipping draws its content outside the stencil, and that is what makes the
    // stencil a hole.
    clipping->setInverted(true);
    clipping->setAlphaThreshold(0);
    clipping->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarkOpacity)));
    if (stencil) clipping->setStencil(stencil);
    _mask->addChild(clipping);
}

// The offset is captured now, but the step and its target are read when the delay ends, so the
// hand goes to whatever target is current then.
void NoviceGuideLayer::delayShowHintClick(float delay, engine::Vec2 offset) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, offset] {
        if (_curGuide) showHintClick(_targetNode.get(), offset);
    })));
}

// Puts the hand on the target and waits for the tap that suits the guide way. With no target the
// running scene takes its place; with no scene either, a tap anywhere completes the step, so the
// guide cannot get stuck.
void NoviceGuideLayer::showHintClick(engine::Node* target, engine::Vec2 offset) {
    if (!target) target = runningScene();
    if (!target) {
        engine::log("NoviceGuideLayer: no running scene to put the hand on");
        respondFullScreenClick();
        return;
    }
    // For a target of 200 by 80 and an offset of (10, -5) the hand goes to (110, 35) in the
    // target's coordinates.
    showHandClickAnimaiton(target, centreOf(target) + offset);
    if (isPartClick()) respondPartClick(_hand.get());
    else respondFullScreenClick();
}

// Being a child of the target, the hand moves with it. It replaces an earlier hand, and _hand
// keeps hold of it for removeHand and for the tappable area.
void NoviceGuideLayer::showHandClickAnimaiton(engine::Node* target, engine::Vec2 position) {
    removeHand();
    engine::Node* hand = engine::skeleton::SkeletonAnimation::createWithFile(kHandSkeleton, kHandAtlas, 1.0f);
    if (auto* skeleton = dynamic_cast<engine::skeleton::SkeletonAnimation*>(hand)) {
        skeleton->setAnimation(0, kHandAnimation, true);
    } else {
        // The tappable area still goes where the hand would have been.
        engine::log("NoviceGuideLayer: no hand skeleton %s; the step shows no hand", kHandSkeleton);
        hand = engine::Node::create();
    }
    hand->setPosition(position);
    target->addChild(hand);
    // Local order would rank the hand within the target's branch, which lies under the overlay;
    // the global order lifts it out. A mask at local z 0 gives the hand 100.
    hand->setGlobalZOrder(static_cast<float>(_mask->getLocalZOrder() + kHandZ));
    // The tappable area is a child of the hand and scales with it: an area 100 wide at a hand
    // scale of 0.5 is 50 wide on the screen.
    hand->setScale(_curGuide->getHandClickScale());
    _hand.reset(hand);
}

// The swallowing handler that showCurGuide put on the mask has to go first, so that the mask's
// touches reach the listener that completes the step.
void NoviceGuideLayer::respondFullScreenClick() {
    GXHelper::getInstance()->removeNodeEvent(_mask);
    listen(_mask);
}

// The mask keeps its swallowing handler here, unlike in respondFullScreenClick, so the rest of the
// screen stays blocked while the area at the hand waits for the tap.
void NoviceGuideLayer::respondPartClick(engine::Node* hand) {
    const engine::Size size = _curGuide->getEventLayerSize();
    if (size.width <= 0 || size.height <= 0) {
        engine::log("NoviceGuideLayer: step %d has no tappable area; it waits for a tap anywhere", _curGuide->getId());
        respondFullScreenClick();
        return;
    }
    engine::LayerColor* area = engine::LayerColor::create(engine::Color4B(0, 255, 255, 0), size.width, size.height);
    hand->addChild(area, kAreaLocalZ);
    // Centres the area on the hand before the offset is added: a hand of 100 by 100 and an area of
    // 60 by 40 give (20, 30).
    area->setPosition(centreOf(hand) - engine::Vec2(size.width / 2, size.height / 2) +
                      _curGuide->getEventLayerOffset());
    area->setGlobalZOrder(static_cast<float>(hand->getLocalZOrder() + kAreaZ));
    listen(area);
}

// Moves the listening to the given node; the old listener is removed first, or one tap could
// complete two steps. Touches are swallowed, so the tap that completes a step does not also press
// what lies beneath.
void NoviceGuideLayer::listen(engine::Node* node) {
    if (_listener) getEventDispatcher()->removeEventListener(_listener.get());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    _listener.reset(listener);
}

bool NoviceGuideLayer::isPartClick() const {
    const int way = _curGuide ? _curGuide->getGuideWay() : 0;
    return way == NoviceGuide::kWayConversationHoleHand || way == NoviceGuide::kWayHand;
}

// Claims the touch wherever it lands, because a touch that is refused gets no end event. Whether
// it hit the area is decided in onTouchEnded.
bool NoviceGuideLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    _moved = false;
    return true;
}

void NoviceGuideLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // The movement since the previous event is compared, not the distance from where the touch
    // began. One quick jump in either direction is enough to make it a drag.
    const engine::Vec2 step = touch->getDelta();
    if (std::fabs(step.x) > kTapSlop || std::fabs(step.y) > kTapSlop) _moved = true;
}

// A cancelled touch completes nothing, and the next onTouchBegan resets the drag flag.
void NoviceGuideLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void NoviceGuideLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (_moved || !_curGuide) return;
    const bool partClick = isPartClick();
    if (partClick) {
        // The area is taken from the listener and not stored apart. If the step fell back to a tap
        // anywhere, the listener sits on the mask, so the same test then checks the mask's
        // rectangle.
        engine::Node* area = _listener ? _listener->getAssociatedNode() : nullptr;
        if (!area || !worldRect(area).containsPoint(touch->getLocation())) return;
    }
    completeStep(partClick);
}

// Stores the step as finished before posting it, so a handler that asks the manager already finds
// it done. The hub's handler, for one, may replace the scene from inside the notice.
void NoviceGuideLayer::completeStep(bool partClick) {
    // The screen's handler may take this overlay, its parent or the target
    // off the stage while the notice is posted.
    engine::RefPtr<NoviceGuideLayer> self(this);
    engine::RefPtr<NoviceGuide> guide(_curGuide);
    // Decided before the notice is posted, because the hand of the last step must be gone before
    // the handler acts. For the other steps showCurGuide removes it.
    const bool last = _nextIndex >= _guides.size();
    {
        // The finished step and what the handler grants for it (a guided
        // sweep, say) reach the file together: a kill between them would
        // leave the step done and its grant never given.
        engine::UserDefault::Batch batch;
        NoviceGuideManager::getInstance()->setFinishGuide(guide->getId(), true);
        engine::log(partClick ? "=====响应非非全屏点击=======" : "=====响应全屏点击=======");
        if (last) removeHand();
        engine::NotificationCenter::getInstance()->postNotification(kNotification, guide.get());
    }
    if (!isRunning()) {
        // The guided action closed the screen: no step is shown over nothing.
        removeHand();
        // The listener may be attached to the area outside this overlay, so it is dropped here and
        // not left to the destructor.
        if (_listener) {
            getEventDispatcher()->removeEventListener(_listener.get());
            _listener.reset();
        }
        return;
    }
    // Removal leads to cleanup, which lets go of the target; the reference held in self keeps this
    // object alive until the method returns.
    if (last) removeFromParent();
    else showCurGuide();
}
