/*
 * Shows one character as a node with a skeleton as its child. initWithInfo looks up the
 * character's row through RoleManager and buildSkeleton loads the files it names; the animation,
 * tint, zoom and transform methods then act on the child, not on the node itself.
 */
#include "DressUp/RoleNode.h"

#include "DressUp/RoleConfig.h"
#include "DressUp/RoleManager.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {
// Separate from track 0, where playAnimation runs its loop.
constexpr int kMixTrack = 1;
constexpr float kMixSeconds = 0.3f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kHeadScale = 1.7f;
// Below this the figure counts as not zoomed.
constexpr float kZoomedScale = 1.5f;
const engine::Vec2 kHeadShift(0, -520);
const engine::Vec2 kOrigin(0, 0);
const engine::Color3B kGrey(166, 166, 166);
}  // namespace

// Null when the character table lacks the id. The node is autoreleased, so the caller has to add
// it to a parent or retain it.
RoleNode* RoleNode::create(int roleId) {
    auto* node = new RoleNode();
    if (node->initWithInfo(roleId)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

RoleNode::~RoleNode() {
    // The listener points back here; the skeleton may outlive us if someone retains it.
    if (_skeleton) _skeleton->setEndListener(nullptr);
}

bool RoleNode::initWithInfo(int roleId) {
    if (!Node::init()) return false;
    _roleCfg = RoleManager::getInstance()->getRoleConfig(roleId);
    if (!_roleCfg) return false;
    // The result is ignored on purpose: a missing row fails the node, a missing skeleton does not.
    buildSkeleton(_roleCfg);
    return true;
}

bool RoleNode::buildSkeleton(RoleConfig* role) {
    const std::string& res = role->getSpineRes();
    _skeleton = engine::skeleton::SkeletonAnimation::createWithFile(res + ".json", res + ".atlas", 1.0f);
    if (!_skeleton) {
        engine::log("RoleNode: the skeleton %s of character %d does not load; shown without it", res.c_str(),
                    role->getId());
        return false;
    }
    addChild(_skeleton);
    return true;
}

void RoleNode::flipx(FILPX_TYPE type) {
    if (!_skeleton || (type != FILPX_MIRRORED && type != FILPX_NORMAL)) return;
    // Bones only: the slots carry a dressed model's clothes.
    _skeleton->setBonesToSetupPose();
    _skeleton->setFlipX(type == FILPX_MIRRORED);
}

void RoleNode::playAnimation(const std::string& name) {
    if (!_skeleton) return;
    // Clears the other tracks too, so a mix queued on track 1 does not go on over the new loop.
    _skeleton->clearTracks();
    _skeleton->setAnimation(0, name, true);
}

void RoleNode::playMixAnimation(const std::string& a, const std::string& b, const std::string& c) {
    // Queues a and b once each, then c as a loop. While _mixing is set, further calls queue
    // nothing; the end listener resets it. It captures b and c by value because it runs after this
    // call has returned.
    if (_skeleton && !_mixing) {
        _skeleton->addAnimation(kMixTrack, a, false);
        _skeleton->addAnimation(kMixTrack, b, false);
        _skeleton->addAnimation(kMixTrack, c, true);
        _skeleton->setMix(a, b, kMixSeconds);
        _skeleton->setEndListener([this, b, c](engine::skeleton::TrackEntry*) {
            _skeleton->setMix(b, c, kMixSeconds);
            _mixing = false;
        });
    }
    _mixing = true;
}

void RoleNode::clearAniTracks() {
    if (_skeleton) _skeleton->clearTracks();
}

void RoleNode::setRoleState(ROLE_STATE state) {
    if (!_skeleton) return;
    if (state == ROLE_STATE_NORMAL) _skeleton->setColor(engine::Color3B(255, 255, 255));
    else if (state == ROLE_STATE_GREY) _skeleton->setColor(kGrey);
}

void RoleNode::foucusOnRoleHead() {
    // MoveBy is relative, so a second start would shift the figure by 520 again. The checks refuse
    // it while an action runs and, as the zoom ends at 1.7, once the scale has reached 1.5.
    if (!_skeleton || _skeleton->getNumberOfRunningActions() > 0 || _skeleton->getScale() >= kZoomedScale) return;
    _skeleton->runAction(engine::Spawn::create(engine::ScaleTo::create(kZoomSeconds, kHeadScale),
                                               engine::MoveBy::create(kZoomSeconds, kHeadShift)));
}

void RoleNode::backToNormalSight() {
    if (!_skeleton || _skeleton->getNumberOfRunningActions() > 0 || _skeleton->getScale() <= 1.0f) return;
    // Undoes the head shift: (0, 0) minus (0, -520) moves the figure up by 520, back to where the
    // zoom began.
    _skeleton->runAction(engine::Spawn::create(engine::ScaleTo::create(kZoomSeconds, 1.0f),
                                               engine::MoveBy::create(kZoomSeconds, kOrigin - kHeadShift)));
}

void RoleNode::loadTexture(const std::string&) {}

void RoleNode::updateDresses() {}

// Without a skeleton the scale and position setters drop the value, while the getters fall back to
// the node's own.
void RoleNode::setScaleX(float sx) {
    if (_skeleton) _skeleton->setScaleX(sx);
}

void RoleNode::setScaleY(float sy) {
    if (_skeleton) _skeleton->setScaleY(sy);
}

void RoleNode::setScale(float scale) {
    if (_skeleton) _skeleton->setScale(scale);
}

float RoleNode::getScaleX() const { return _skeleton ? _skeleton->getScaleX() : Node::getScaleX(); }

float RoleNode::getScaleY() const { return _skeleton ? _skeleton->getScaleY() : Node::getScaleY(); }

float RoleNode::getScale() const { return _skeleton ? _skeleton->getScale() : Node::getScale(); }

// Moves the skeleton inside the node, which itself stays put. The zoom moves the skeleton as well,
// so getPosition includes its shift.
void RoleNode::setPosition(const engine::Vec2& position) {
    if (_skeleton) _skeleton->setPosition(position);
}

const engine::Vec2& RoleNode::getPosition() const { return _skeleton ? _skeleton->getPosition() : Node::getPosition(); }
