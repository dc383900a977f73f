/*
 * Places a bone from its data and switches between its displays. _displays holds all of them,
 * while only the one at _current is attached as a child node, next to any child bones. Each switch
 * goes through changeDisplayWithIndex(), which detaches the old display before it moves _current.
 * The blend setting is stored so that pictures added later get it too.
 */
#include "platform/armature/Bone.h"

#include "platform/graphics/Sprite.h"

namespace engine {
namespace armature {

Bone* Bone::create(const BoneData& data) { return createAutoreleased<Bone>(data); }

Bone::~Bone() = default;

bool Bone::init(const BoneData& data) {
    if (!Node::init()) return false;
    _data = data;
    setName(data.name);
    setPosition(data.x, data.y);
    setScaleX(data.scaleX);
    setScaleY(data.scaleY);
    setRotation(data.rotation);
    setLocalZOrder(data.z);
    return true;
}

Node* Bone::getDisplay(int index) const {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. It
    // also lets _current = -1 stand for no display.
    return index >= 0 && static_cast<size_t>(index) < _displays.size() ? _displays.at(index) : nullptr;
}

void Bone::addDisplay(Node* display, int index) {
    if (!display) return;
    if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlendFunc(_blend);
    if (index < 0 || static_cast<size_t>(index) >= _displays.size()) {
        _displays.pushBack(display);
        return;
    }
    const bool shown = index == _current;
    // Must come before the erase: detachShown() finds the node through _displays, and afterwards
    // the index would lead to another display or none, leaving the old one attached.
    if (shown) detachShown();
    _displays.erase(index);
    _displays.insert(index, display);
    // Forced, because _current still equals this index and the call would otherwise return early.
    if (shown) changeDisplayWithIndex(index, true);
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    // An index without a display becomes -1 first, so asking for 7 and then 9 of two displays
    // counts as the same choice.
    if (!getDisplay(index)) index = -1;
    if (index == _current && !force) return;
    // Relies on _current still naming the old display, so it has to run before the assignment.
    detachShown();
    _current = index;
    if (Node* display = getDisplay(index)) addChild(display, 0);
}

void Bone::detachShown() {
    Node* shown = getDisplayRenderNode();
    // Kept, not cleaned up: the display may be shown again.
    if (shown && shown->getParent() == this) removeChild(shown, false);
}

void Bone::setBlendFunc(const BlendFunc& blend) {
    _blend = blend;
    // Reaches hidden displays as well, so a later switch needs no update; displays that are not
    // sprites are skipped.
    for (Node* display : _displays)
        if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlendFunc(blend);
}

}  // namespace armature
}  // namespace engine
